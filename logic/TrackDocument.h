#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Connection.h"
#include "CopRecords.h"
#include "DocumentObserver.h"
#include "Notifier.h"
#include "SlotSelection.h"
#include "TrackHistory.h"
#include "TrackState.h"

namespace tesslar {

// The shown file on disk, as far as the editor knows, while it differs from what was read.
enum class DiskState { AsRead, Changed, Removed };

// What the windows show of the editing beyond the slots: the caption, the Edit menu, the notice
// about the file on disk.
struct EditState {
    std::string trackName;        // empty while no track is shown
    std::string fileName;         // the cop file's name, as the path gives it
    bool readOnly = false;        // the shown track cannot be changed or saved
    bool writeProtected = false;  // its file cannot be replaced, by the writer's own rule
    bool modified = false;        // there are unsaved changes
    DiskState disk = DiskState::AsRead;
    std::optional<std::string> undo;  // what Undo would take back, nullopt when nothing
    std::optional<std::string> redo;
    friend bool operator==(const EditState&, const EditState&) = default;
};

// The one loaded track and everything about it: its slots, which catalogue track it is, what its
// file held, the history of its changes and the selected slot. Commands change it; views observe it.
class TrackDocument {
public:
    // A run of joined changes held open, as a drag holds its nudges: when it goes the run ends, so
    // that the next change is a step of its own, whatever the selection.
    class [[nodiscard]] Run {
    public:
        Run(Run&& other) noexcept : document_(std::exchange(other.document_, nullptr)) {}
        Run& operator=(Run&&) = delete;
        ~Run()
        {
            if (document_)
                document_->EndRun();
        }

    private:
        friend class TrackDocument;
        explicit Run(TrackDocument& document) : document_(&document) {}
        TrackDocument* document_;
    };

    // The observer is told until the connection it holds goes. Observers may connect or end
    // connections while they are told, as Notifier says; each call of a change is a pass of its own,
    // so one connected meanwhile hears the rest of the change. Observing changes nothing of the
    // document, so a view that only draws it holds it const.
    [[nodiscard]] Connection Observe(DocumentObserver& observer) const { return observers_.Connect(observer); }

    bool IsLoaded() const { return loaded_; }
    // An empty state while nothing is loaded.
    const TrackState& Track() const { return track_; }
    // The shown track's catalogue entry; nullopt when none is shown or nothing named one.
    std::optional<int> TrackIndex() const { return index_; }
    bool IsReadOnly() const;
    // What a save would write now differs from what it would have written right after the track
    // was last read or saved. The read-only track is never saved, so never has any.
    bool HasUnsavedChanges() const;
    // What the file held when it was last read or written; nullopt for a file not made yet.
    const std::optional<std::vector<std::uint8_t>>& FileBytes() const { return fileBytes_; }
    // Whether what a save would not write back of the file as FileBytes holds it has been told:
    // told once per file content, so that reading the same bytes again tells nothing new.
    bool IsDamageTold() const { return damageTold_; }
    // The current slot, where the cursor is: the slot a paste starts at, the one whose position
    // is edited. nullopt for none, or for the track itself; otherwise one of Selection().
    std::optional<std::size_t> Selected() const { return selection_.Current(); }
    // Every selected slot, in slot order: what the slot commands act on.
    const std::vector<std::size_t>& Selection() const { return selection_.Slots(); }
    bool IsSelected(std::size_t slot) const { return selection_.Contains(slot); }
    const EditState& Edit() const { return edit_; }

    // A track as its file gave it, in place of whatever was shown; its history starts afresh.
    // fileExists: false for a track whose file is not made yet (loaded then has no bytes).
    void Open(std::optional<int> index, LoadedTrack loaded, bool fileExists = true);
    // The shown track as its file holds it now, the selection kept. step: the text of the step
    // that Undo takes back; nullopt keeps the history as it is. A track that is not the shown one
    // opens instead.
    void Reload(LoadedTrack loaded, const std::optional<std::string>& step, bool fileExists = true);
    // The file on disk is no longer what was read; the shown track stays as it is.
    void MarkDisk(DiskState disk);
    // Whether a save would be refused before it writes anything (no write permission, a read-only
    // file system), as found when the file was last read.
    void MarkWriteProtected(bool writeProtected);
    // The file holds what a save of the shown track writes.
    void MarkSaved();
    // What the file holds has been told, or needs no telling.
    void MarkDamageTold() { damageTold_ = true; }
    // Nothing shown.
    void Close();
    // Another track was asked for and refused.
    void KeepTrack();

    // The selection, as SlotSelection says; slots the shown track does not use select nothing.
    void Select(std::optional<std::size_t> slot);
    void ExtendTo(std::size_t slot);
    void MoveBy(std::ptrdiff_t steps, bool extend);
    void Toggle(std::size_t slot);
    void SelectAll();
    void SelectSlots(std::vector<std::size_t> slots, std::optional<std::size_t> current);
    // The shown track with these slots changed, as one step of the history; undone or redone, it
    // selects them again. joinsRun: a run of such steps on the same slots is one step ("nudge at
    // 700", back to where the run began). A change that changes nothing is no step.
    void ChangeSlots(const std::vector<std::size_t>& slots, TrackState changed, std::string what, bool joinsRun);
    // The shown track's cops all at once (a kept version, another file's cops) as one step.
    void ChangeCops(const TrackState& cops, std::string what);
    // Holds the open run, or the one the next joined change starts, until the Run goes.
    Run HoldRun() { return Run(*this); }
    void Undo();
    void Redo();

private:
    // Ends the open run: the next change is a step of its own.
    void EndRun();

    // What one change of the document touched, for its observers.
    struct Changes {
        bool track = false;
        std::vector<std::size_t> slots;
        bool count = false;
        bool selection = false;
    };

    // Puts next in place of the shown track; what differs from it.
    Changes Replace(TrackState next, std::optional<int> index);
    void TakeFile(LoadedTrack& loaded, bool fileExists);
    void ApplyStep(const TrackState& state, const std::optional<SlotSelection>& selection);
    template <typename Change>
    void ChangeSelection(Change change);
    EditState CurrentEditState() const;
    // Tells the observers, once the whole change is made, so that each reads a settled document.
    void Publish(const Changes& changes);

    mutable Notifier<DocumentObserver> observers_;
    bool loaded_ = false;
    TrackState track_;
    std::optional<int> index_;
    std::optional<std::vector<std::uint8_t>> fileBytes_;
    bool damageTold_ = false;  // of fileBytes_
    DiskState disk_ = DiskState::AsRead;
    bool writeProtected_ = false;
    std::vector<std::uint8_t> savedImage_;  // what a save wrote, or would have written, at the last read or save
    TrackHistory history_;
    SlotSelection selection_;
    EditState edit_;
};

}  // namespace tesslar

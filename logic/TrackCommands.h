#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandView.h"
#include "CopRecords.h"
#include "FileDamage.h"
#include "GameDirectory.h"
#include "KeptVersions.h"
#include "ReplaceFile.h"
#include "SlotContent.h"
#include "TrackDocument.h"
#include "TrackState.h"

namespace tesslar {

// Every command of the main window. Each changes the document, which tells the views, and asks
// or tells the user through the view.
class TrackCommands {
public:
    TrackCommands(TrackDocument& document, GameDirectory& gameDir, CommandView& view, VersionStore& versions);

    // The track list's choice (an index that names no entry reloads the shown track), after the
    // question about unsaved changes.
    void ChooseTrack(int selectedIndex);
    // The game folder chosen anew from the menu, after the question about unsaved changes.
    void SetDir();
    // True when the program may end: nothing unsaved, or the user saved or discarded it.
    bool MayExit();

    // slots: the selection as it was when the button was pressed; a kind puts that cop into each,
    // nullopt takes the cops out. One step of the history, whatever the number of slots.
    void ApplyKind(const std::vector<std::size_t>& slots, std::optional<CopKind> kind);
    // The same for one slot, or none.
    void ApplyKind(std::optional<std::size_t> slot, std::optional<CopKind> kind);
    // Cycle and NudgeSlot act on every selected slot: each cycles from its own cop; each moves
    // that can, while those at their window's edge stay.
    void Cycle();
    void NudgeSlot(NudgeDirection direction);
    // The selected slots' cops as a layout, for the clipboard; empty when no slot is selected.
    std::string Copy() const;
    // Copy, then those cops taken out as one step; the read-only track gives nothing.
    std::string Cut();
    // A layout's cops put in from the first selected slot on, as one step; what does not fit is
    // told, and nothing changes.
    void Paste(std::string_view text);
    // The slot's cop at a position the user typed, as one step of its own. Taken is any whole
    // number that a reader places in that slot (its window, SlotWindow); anything else changes
    // nothing and gives false. Allowed wherever nudges are: on the read-only track and in an
    // empty slot, whose position a save does not write.
    bool SetPosition(std::size_t slot, std::string_view typed);
    // Reads the file again without a question: dropping the changes is what it is for, and Undo
    // brings them back.
    void Reset();
    void Save();
    void Undo();
    void Redo();

    // The shown file may have been changed by another program (a watch fired, the window came
    // back): read again when nothing is unsaved, marked when something is.
    void CheckFileOnDisk();
    // Another cop file's cops (a kept version, any cop file) put into the shown track as one step.
    void RestoreVersion(const std::string& path);
    void LoadFromFile(const std::string& path);
    // The shown track written where the user chose; the game folder and the unsaved state stay.
    void SaveCopyAs(const std::string& path);

private:
    // Reload: the file as another program left it, in place of the user's changes, as one step.
    enum class LoadKind { Choice, Reset, AfterSave, Reload };
    // Shows the track after a check of the game folder; false when it is not shown.
    bool LoadTrack(std::optional<int> index, LoadKind kind);
    struct Read {
        LoadedTrack loaded;
        bool fileExists;
    };
    // The file read, or after the missing-file question an empty track; nullopt after No.
    std::optional<Read> ReadOrAsk(const TrackState& track);
    // Tells once per content of the shown track's file what a save would not write back.
    void TellDamage(const FileDamage& damage, bool chosen);
    // Tells what a save would not write back of the file read.
    void ShowDamage(const FileDamage& damage, std::string_view fileName);
    // False when the file was not written: a failure, or the user's answer; the read-only track
    // counts as saved.
    bool SaveTrack();
    // Before a save: false when the file changed on disk and the user does not overwrite it.
    bool MayOverwrite(const std::optional<std::vector<std::uint8_t>>& onDisk);
    // Before a save: false when the bytes it replaces cannot be kept and the user stops.
    bool KeepBeforeSave(const std::string& path, const std::vector<std::uint8_t>& onDisk);
    // After a save: what it replaced was not what was compared, and where that went.
    void TellChangedMeanwhile(const std::string& path, const ReplaceOutcome& outcome);
    void PutCops(const std::string& path, std::string what);
    void ShowFailure(const std::string& path, std::error_code error);
    // Asks about unsaved changes; false when the action must not go on.
    bool MayDropChanges();
    // How a step on slots is named: by the slot's position, or by the count of slots.
    struct StepNames {
        std::string (CommandTexts::*one)(std::string_view position) const;
        std::string (CommandTexts::*many)(int slots) const;
    };
    std::string StepName(const StepNames& names, const std::vector<std::size_t>& slots) const;
    // Puts into each slot the cop kindOf gives it, or takes its cop out.
    void PutIn(const std::vector<std::size_t>& slots, const std::function<std::optional<CopKind>(std::size_t)>& kindOf,
               const StepNames& names);
    // The slots the shown track uses, of these.
    std::vector<std::size_t> ShownSlots(std::vector<std::size_t> slots) const;

    TrackDocument& document_;
    GameDirectory& gameDir_;
    CommandView& view_;
    VersionStore& versions_;
};

}  // namespace tesslar

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "CommandView.h"
#include "CopRecords.h"
#include "GameDirectory.h"
#include "SlotContent.h"
#include "TrackDocument.h"
#include "TrackState.h"

namespace tesslar {

// Every command of the main window. Each changes the document, which tells the views, and asks
// or tells the user through the view.
class TrackCommands {
public:
    TrackCommands(TrackDocument& document, GameDirectory& gameDir, CommandView& view);

    // The track list's choice (an index that names no entry reloads the shown track), after the
    // question about unsaved changes.
    void ChooseTrack(int selectedIndex);
    // The game folder chosen anew from the menu, after the question about unsaved changes.
    void SetDir();
    // True when the program may end: nothing unsaved, or the user saved or discarded it.
    bool MayExit();

    // slot: the selection as it was when the button was pressed; a kind puts that cop in,
    // nullopt takes the cop out.
    void ApplyKind(std::optional<std::size_t> slot, std::optional<CopKind> kind);
    // Cycle and NudgeSlot act on the selected slot.
    void Cycle();
    void NudgeSlot(NudgeDirection direction);
    // Reads the file again without a question: dropping the changes is what it is for, and Undo
    // brings them back.
    void Reset();
    void Save();
    void Undo();
    void Redo();

private:
    enum class LoadKind { Choice, Reset, AfterSave };
    // Shows the track after a check of the game folder; false when it is not shown.
    bool LoadTrack(std::optional<int> index, LoadKind kind);
    // The file read, or after the missing-file question an empty track; nullopt after No.
    std::optional<LoadedTrack> ReadOrAsk(const TrackState& track);
    // Tells once per chosen track what a save would drop.
    void TellDropped(std::int32_t dropped, bool chosen);
    // False only when the file could not be written; the read-only track counts as saved.
    bool SaveTrack();
    // Asks about unsaved changes; false when the action must not go on.
    bool MayDropChanges();
    void PutIn(std::optional<std::size_t> slot, std::optional<CopKind> kind, bool cycling);
    // The slot if the shown track uses it.
    std::optional<std::size_t> ShownSlot(std::optional<std::size_t> slot) const;

    TrackDocument& document_;
    GameDirectory& gameDir_;
    CommandView& view_;
    // The last dropped-records figure told, so a reload of the same file does not tell it again.
    std::optional<std::pair<std::string, std::int32_t>> toldDropped_;
};

}  // namespace tesslar

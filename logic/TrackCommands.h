#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "CommandView.h"
#include "GameDirectory.h"
#include "SlotContent.h"
#include "TrackHistory.h"
#include "TrackState.h"

namespace tesslar {

// Every command of the main window, on the loaded track and the view. The track state is the
// only truth: the view is written to, and read only for what the user chose.
class TrackCommands {
public:
    TrackCommands(TrackState& state, GameDirectory& gameDir, CommandView& view);

    // The track list's choice, after the question about unsaved changes.
    void ChooseTrack(int selectedIndex);
    // The game folder chosen anew from the menu, after the question about unsaved changes.
    void SetDir();
    // True when the program may end: nothing unsaved, or the user saved or discarded it.
    bool MayExit();

    void LoadTrack(int selectedIndex);
    void BuildTree();
    void RefreshView();
    // node is the selection taken when the button was pressed; a kind puts that cop in,
    // nullopt takes the cop out.
    void ApplyKind(TreeNode node, std::optional<CopKind> kind);
    void Cycle();
    void NudgeSlot(NudgeDirection direction);
    void Reset();
    void Save();
    // False only when the file could not be written; the read-only track counts as saved.
    bool SaveTrack();
    void Undo();
    void Redo();

    // The shown track differs from what was last read or saved.
    bool HasUnsavedChanges() const;

private:
    enum class LoadKind { Choice, Reset, AfterSave };
    void Load(int selectedIndex, LoadKind kind);
    void ChangeKind(TreeNode node, std::optional<CopKind> kind, bool cycling);
    // Asks about unsaved changes; false when the action must not go on.
    bool MayDropChanges();
    void ApplyStep(const TrackState& state, std::optional<std::size_t> slot);
    void Record(std::string what, const TrackState& before, std::size_t slot);
    void ShowEditState();
    // The slot a child node stands for; nullopt for the root, none, or a child the state has no slot for.
    std::optional<std::size_t> SlotOf(TreeNode node) const;

    TrackState& state_;
    GameDirectory& gameDir_;
    CommandView& view_;
    TrackState saved_;  // the track as last read or saved
    TrackHistory history_;
    std::optional<int> shownIndex_;  // the list entry of the shown track
    // The last dropped-records figure told, so a reload of the same file does not tell it again.
    std::optional<std::pair<std::string, std::int32_t>> toldDropped_;
};

}  // namespace tesslar

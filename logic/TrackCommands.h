#pragma once

#include <cstddef>
#include <optional>

#include "CommandView.h"
#include "GameDirectory.h"
#include "SlotContent.h"
#include "TrackState.h"

namespace tesslar {

// Every command of the main window, on the loaded track and the view. The track state is the
// only truth: the view is written to, and read only for what the user chose.
class TrackCommands {
public:
    TrackCommands(TrackState& state, GameDirectory& gameDir, CommandView& view);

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

private:
    // The slot a child node stands for; nullopt for the root, none, or a child the state has no slot for.
    std::optional<std::size_t> SlotOf(TreeNode node) const;

    TrackState& state_;
    GameDirectory& gameDir_;
    CommandView& view_;
};

}  // namespace tesslar

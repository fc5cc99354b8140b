#include "TrackCommands.h"

#include <string>
#include <utility>

#include "CopFile.h"
#include "CopRecords.h"
#include "Messages.h"
#include "TrackCatalogue.h"
#include "TrackInfo.h"

namespace tesslar {

TrackCommands::TrackCommands(TrackState& state, GameDirectory& gameDir, CommandView& view)
    : state_(state), gameDir_(gameDir), view_(view)
{
}

void TrackCommands::LoadTrack(int selectedIndex)
{
    if (!gameDir_.EnsureGameDir())
        return;

    // Work on a copy: a No to the missing-file question must leave the shown track whole.
    TrackState next = state_;
    ClearSlots(next);
    if (const TrackEntry* entry = LookupTrack(selectedIndex))
        SetIdentity(next, *entry, TrackFilePath(gameDir_.GameDir, *entry));

    const std::optional<PlacementReport> report = ReadTrackFile(next);
    if (!report) {
        if (!view_.AskYesNo(texts::TrackFileMissing(next.path, next.name), std::nullopt))
            return;
        next.count = 0;
    }
    FillEmptySlots(next);
    state_ = std::move(next);

    BuildTree();
    RefreshView();
    // The read-only track is never saved, so nothing of it is ever dropped.
    if (report && report->notKept > 0 && !IsReadOnlyTrack(state_.name))
        view_.ShowMessage(texts::RecordsDropped(report->notKept), std::string(texts::MessageCaption));
}

void TrackCommands::BuildTree()
{
    view_.TreeClear();
    view_.TreeAddRoot(state_.name);
    for (std::size_t i = 0; i < SlotsInUse(state_); ++i)
        view_.TreeAddChild(PositionText(state_.slots[i]));
    view_.TreeExpandRoot();
}

void TrackCommands::RefreshView()
{
    if (view_.TreeIsEmpty())
        return;

    view_.TreeSetImageIndex(TreeNode::Root(), TrackPicture);
    const int children = view_.TreeChildCount();
    for (int i = 0; i < children; ++i) {
        const TreeNode child = TreeNode::Child(i);
        const std::optional<std::size_t> slot = SlotOf(child);
        if (!slot)
            continue;
        view_.TreeSetImageIndex(child, KindOfSlot(state_, *slot));
        view_.TreeSetText(child, PositionText(state_.slots[*slot]));
    }
    view_.TreeRepaint();

    view_.InfoClear();
    for (const std::string& line : InformationLines(state_))
        view_.InfoAppendLine(line);
}

void TrackCommands::ApplyKind(TreeNode node, int kind)
{
    if (IsReadOnlyTrack(state_.name) || view_.TreeIsEmpty())
        return;
    view_.TreeSetFocus();
    if (!view_.TreeHasFocus())
        return;
    const std::optional<std::size_t> slot = SlotOf(node);
    if (!slot || kind < 0)
        return;

    if (kind < static_cast<int>(KindCount))
        SetKind(state_, *slot, static_cast<std::size_t>(kind));
    else
        RemoveCop(state_, *slot);
    RefreshView();
}

void TrackCommands::Cycle()
{
    if (view_.TreeIsEmpty())
        return;
    const TreeNode node = view_.TreeSelected();
    if (!node.isChild())
        return;

    const int picture = view_.TreeImageIndex(node);
    ApplyKind(node, picture >= NoCopPicture ? 0 : picture + 1);
    RefreshView();
}

void TrackCommands::NudgeSlot(int delta)
{
    if (view_.TreeIsEmpty())
        return;
    view_.TreeSetFocus();
    if (!view_.TreeHasFocus())
        return;
    // Taken only now: giving the tree the focus may have changed its selection.
    const std::optional<std::size_t> slot = SlotOf(view_.TreeSelected());
    if (!slot || delta == 0)
        return;

    // No read-only test: nudges are shown on every track, but only saved where saving is allowed.
    const bool moved = delta > 0 ? NudgeUp(state_, *slot) : NudgeDown(state_, *slot);
    if (moved)
        RefreshView();
}

void TrackCommands::Reset()
{
    if (view_.TreeIsEmpty() || view_.TrackListText().empty())
        return;
    LoadTrack(view_.TrackListSelectedIndex());
}

void TrackCommands::Save()
{
    if (view_.TreeIsEmpty() || view_.TrackListText().empty())
        return;
    // After a failed write the unsaved work stays on screen, so the user can fix the cause and try again.
    if (SaveTrack())
        LoadTrack(view_.TrackListSelectedIndex());
}

bool TrackCommands::SaveTrack()
{
    if (IsReadOnlyTrack(state_.name))
        return true;
    if (WriteTrackFile(state_))
        return true;
    view_.ShowMessage(std::string(texts::FileCannotOpen), std::string(texts::MessageCaption));
    return false;
}

std::optional<std::size_t> TrackCommands::SlotOf(TreeNode node) const
{
    if (!node.isChild() || node.index < 0)
        return std::nullopt;
    const auto slot = static_cast<std::size_t>(node.index);
    if (slot >= SlotsInUse(state_))
        return std::nullopt;
    return slot;
}

}  // namespace tesslar

#include "TrackCommands.h"

#include <string>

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

    // A list index that selects nothing reloads the track as it is named now.
    const TrackEntry* entry = LookupTrack(selectedIndex);
    const TrackState track = entry ? NewTrack(*entry, TrackFilePath(gameDir_.GameDir, *entry)) : state_;

    // The shown track stays whole until the load is sure to go on.
    Expected<LoadedTrack> loaded = ReadTrackFile(track);
    if (!loaded && !view_.AskYesNo(texts::TrackFileMissing(track.path, track.name), std::nullopt))
        return;
    state_ = loaded ? loaded->state : EmptyCopyOf(track);

    BuildTree();
    RefreshView();
    // The read-only track is never saved, so nothing of it is ever dropped.
    if (loaded && loaded->report.notKept > 0 && !IsReadOnlyTrack(state_.name))
        view_.ShowMessage(texts::RecordsDropped(loaded->report.notKept), std::string(texts::MessageCaption));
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

    for (std::size_t i = 0; i < SlotsInUse(state_); ++i)
        view_.TreeShowSlot(static_cast<int>(i), PositionText(state_.slots[i]), KindOfSlot(state_, i));
    view_.TreeRepaint();

    view_.InfoClear();
    for (const std::string& line : InformationLines(state_))
        view_.InfoAppendLine(line);
}

void TrackCommands::ApplyKind(TreeNode node, std::optional<CopKind> kind)
{
    if (IsReadOnlyTrack(state_.name) || view_.TreeIsEmpty())
        return;
    view_.TreeSetFocus();
    if (!view_.TreeHasFocus())
        return;
    const std::optional<std::size_t> slot = SlotOf(node);
    if (!slot)
        return;

    if (kind)
        SetKind(state_, *slot, *kind);
    else
        RemoveCop(state_, *slot);
    RefreshView();
}

void TrackCommands::Cycle()
{
    if (view_.TreeIsEmpty())
        return;
    const TreeNode node = view_.TreeSelected();
    const std::optional<std::size_t> slot = SlotOf(node);
    if (!slot)
        return;
    ApplyKind(node, NextInCycle(KindOfSlot(state_, *slot)));
}

void TrackCommands::NudgeSlot(NudgeDirection direction)
{
    if (view_.TreeIsEmpty())
        return;
    view_.TreeSetFocus();
    if (!view_.TreeHasFocus())
        return;
    // Taken only now: giving the tree the focus may have changed its selection.
    const std::optional<std::size_t> slot = SlotOf(view_.TreeSelected());
    if (!slot)
        return;

    // No read-only test: nudges are shown on every track, but only saved where saving is allowed.
    if (Nudge(state_, *slot, direction))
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
    if (!WriteTrackFile(state_))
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

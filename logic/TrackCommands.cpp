#include "TrackCommands.h"

#include <string>
#include <utility>

#include "CopFile.h"
#include "CopRecords.h"
#include "Messages.h"
#include "TrackCatalogue.h"
#include "TrackInfo.h"

namespace tesslar {

namespace {

// Runs at the end of a scope, however it is left: errors from the settings file pass through.
template <typename Action>
class AtExit {
public:
    explicit AtExit(Action action) : action_(std::move(action)) {}
    ~AtExit() { action_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    Action action_;
};

}  // namespace

TrackCommands::TrackCommands(TrackState& state, GameDirectory& gameDir, CommandView& view)
    : state_(state), gameDir_(gameDir), view_(view), saved_(state)
{
}

void TrackCommands::ChooseTrack(int selectedIndex)
{
    if (!MayDropChanges()) {
        // The list goes back to the track that is still shown.
        view_.TrackListShow(shownIndex_.value_or(-1));
        return;
    }
    LoadTrack(selectedIndex);
}

void TrackCommands::SetDir()
{
    if (!MayDropChanges())
        return;
    // The tree is cleared whatever the user decides, and with it the history.
    history_.Clear();
    const AtExit show([this] { ShowEditState(); });
    gameDir_.ChooseGameDir();
}

bool TrackCommands::MayExit()
{
    return MayDropChanges();
}

bool TrackCommands::MayDropChanges()
{
    if (!HasUnsavedChanges())
        return true;
    const CommandTexts& texts = view_.Texts();
    switch (view_.AskSaveChanges(texts.SaveChangesTo(state_.name), texts.MessageCaption())) {
    case SaveAnswer::Save:
        if (!SaveTrack())
            return false;
        saved_ = state_;
        ShowEditState();
        return true;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TrackCommands::HasUnsavedChanges() const
{
    if (view_.TreeIsEmpty() || IsReadOnlyTrack(state_.name))
        return false;
    return state_.count != saved_.count || state_.slots != saved_.slots;
}

void TrackCommands::LoadTrack(int selectedIndex)
{
    Load(selectedIndex, LoadKind::Choice);
}

void TrackCommands::Load(int selectedIndex, LoadKind kind)
{
    const AtExit show([this, wasShown = !view_.TreeIsEmpty()] {
        // Asking for the game folder may have cleared the tree: nothing is shown, nothing can be undone.
        if (wasShown && view_.TreeIsEmpty())
            history_.Clear();
        ShowEditState();
    });
    if (!gameDir_.EnsureGameDir())
        return;

    // A list index that selects nothing reloads the track as it is named now.
    const TrackEntry* entry = LookupTrack(selectedIndex);
    const TrackState track = entry ? NewTrack(*entry, TrackFilePath(gameDir_.GameDir, *entry)) : state_;

    // The shown track stays whole until the load is sure to go on.
    Expected<LoadedTrack> loaded = ReadTrackFile(track);
    const CommandTexts& texts = view_.Texts();
    if (!loaded && !view_.AskYesNo(texts.TrackFileMissing(track.path, track.name), std::nullopt))
        return;

    const TrackState before = state_;
    state_ = loaded ? loaded->state : EmptyCopyOf(track);
    saved_ = state_;
    if (entry)
        shownIndex_ = selectedIndex;
    if (kind == LoadKind::Reset)
        history_.Record({texts.ResetStep(), before, state_, std::nullopt});
    else if (kind == LoadKind::Choice)
        history_.Clear();

    BuildTree();
    RefreshView();
    // The read-only track is never saved, so nothing of it is ever dropped. A reload of the same
    // file tells it only when the figure has changed.
    const std::int32_t dropped = loaded ? loaded->report.dropped : 0;
    auto told = std::make_pair(state_.path, dropped);
    const bool chosen = kind == LoadKind::Choice && entry;
    if (dropped > 0 && !IsReadOnlyTrack(state_.name) && (chosen || toldDropped_ != told))
        view_.ShowMessage(texts.RecordsDropped(dropped), texts.MessageCaption(), {});
    toldDropped_ = std::move(told);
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
    ChangeKind(node, kind, false);
}

void TrackCommands::Cycle()
{
    if (view_.TreeIsEmpty())
        return;
    const TreeNode node = view_.TreeSelected();
    if (const std::optional<std::size_t> slot = SlotOf(node))
        ChangeKind(node, NextInCycle(KindOfSlot(state_, *slot)), true);
}

void TrackCommands::ChangeKind(TreeNode node, std::optional<CopKind> kind, bool cycling)
{
    if (IsReadOnlyTrack(state_.name) || view_.TreeIsEmpty())
        return;
    view_.TreeSetFocus();
    if (!view_.TreeHasFocus())
        return;
    const std::optional<std::size_t> slot = SlotOf(node);
    if (!slot)
        return;

    const TrackState before = state_;
    if (kind)
        SetKind(state_, *slot, *kind);
    else
        RemoveCop(state_, *slot);
    const std::string position = PositionText(state_.slots[*slot]);
    const CommandTexts& texts = view_.Texts();
    Record(cycling ? texts.CycleStep(position)
           : kind  ? texts.PutInStep(position)
                   : texts.TakeOutStep(position),
           before, *slot);
    RefreshView();
    ShowEditState();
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
    const TrackState before = state_;
    if (!Nudge(state_, *slot, direction))
        return;
    Record(view_.Texts().NudgeStep(PositionText(before.slots[*slot])), before, *slot);
    RefreshView();
    ShowEditState();
}

void TrackCommands::Reset()
{
    if (view_.TreeIsEmpty() || view_.TrackListText().empty())
        return;
    Load(view_.TrackListSelectedIndex(), LoadKind::Reset);
}

void TrackCommands::Save()
{
    if (view_.TreeIsEmpty() || view_.TrackListText().empty())
        return;
    // After a failed write the unsaved work stays on screen, so the user can fix the cause and try again.
    if (SaveTrack())
        Load(view_.TrackListSelectedIndex(), LoadKind::AfterSave);
}

bool TrackCommands::SaveTrack()
{
    if (IsReadOnlyTrack(state_.name))
        return true;
    const std::error_code error = WriteTrackFile(state_);
    if (!error)
        return true;
    const CommandTexts& texts = view_.Texts();
    view_.ShowMessage(texts.FileCannotOpen(), texts.MessageCaption(), FailureDetails(state_.path, error.message()));
    return false;
}

void TrackCommands::Undo()
{
    if (view_.TreeIsEmpty() || !history_.NextUndo())
        return;
    const TrackStep& step = history_.Undo();
    ApplyStep(step.before, step.slot);
}

void TrackCommands::Redo()
{
    if (view_.TreeIsEmpty() || !history_.NextRedo())
        return;
    const TrackStep& step = history_.Redo();
    ApplyStep(step.after, step.slot);
}

void TrackCommands::ApplyStep(const TrackState& state, std::optional<std::size_t> slot)
{
    state_ = state;
    RefreshView();
    if (slot)
        view_.TreeSelectChild(static_cast<int>(*slot));
    ShowEditState();
}

void TrackCommands::Record(std::string what, const TrackState& before, std::size_t slot)
{
    // Putting a cop where the same one stands, or taking out none, changes nothing to undo.
    if (state_ != before)
        history_.Record({std::move(what), before, state_, slot});
}

void TrackCommands::ShowEditState()
{
    EditState shown;
    if (!view_.TreeIsEmpty()) {
        shown.trackName = state_.name;
        shown.readOnly = IsReadOnlyTrack(state_.name);
        shown.modified = HasUnsavedChanges();
        if (const TrackStep* step = history_.NextUndo())
            shown.undo = step->what;
        if (const TrackStep* step = history_.NextRedo())
            shown.redo = step->what;
    }
    view_.ShowEditState(shown);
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

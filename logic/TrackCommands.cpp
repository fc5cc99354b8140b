#include "TrackCommands.h"

#include <string>
#include <utility>

#include "CopFile.h"
#include "Messages.h"
#include "TrackCatalogue.h"

namespace tesslar {

TrackCommands::TrackCommands(TrackDocument& document, GameDirectory& gameDir, CommandView& view)
    : document_(document), gameDir_(gameDir), view_(view)
{
}

void TrackCommands::ChooseTrack(int selectedIndex)
{
    if (!MayDropChanges() || !LoadTrack(selectedIndex, LoadKind::Choice))
        document_.KeepTrack();
}

void TrackCommands::SetDir()
{
    if (MayDropChanges())
        gameDir_.ChooseGameDir();
}

bool TrackCommands::MayExit()
{
    return MayDropChanges();
}

bool TrackCommands::MayDropChanges()
{
    if (!document_.HasUnsavedChanges())
        return true;
    const CommandTexts& texts = view_.Texts();
    switch (view_.AskSaveChanges(texts.SaveChangesTo(document_.Track().name), texts.MessageCaption())) {
    case SaveAnswer::Save:
        return SaveTrack();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

bool TrackCommands::LoadTrack(std::optional<int> index, LoadKind kind)
{
    if (!gameDir_.EnsureGameDir())
        return false;
    // An index that names no entry reloads the track as it is named now.
    const TrackEntry* entry = index ? LookupTrack(*index) : nullptr;
    const TrackState track = entry ? NewTrack(*entry, TrackFilePath(gameDir_.GameDir, *entry)) : document_.Track();
    std::optional<LoadedTrack> loaded = ReadOrAsk(track);
    if (!loaded)
        return false;

    const std::int32_t dropped = loaded->report.dropped;
    // Asking for the game folder may have closed the shown track: then there is nothing to reload.
    if (kind == LoadKind::Choice || !document_.IsLoaded())
        document_.Open(entry ? index : document_.TrackIndex(), std::move(*loaded));
    else
        document_.Reload(std::move(*loaded),
                         kind == LoadKind::Reset ? std::optional(view_.Texts().ResetStep()) : std::nullopt);
    TellDropped(dropped, kind == LoadKind::Choice && entry);
    return true;
}

std::optional<LoadedTrack> TrackCommands::ReadOrAsk(const TrackState& track)
{
    Expected<LoadedTrack> loaded = ReadTrackFile(track);
    if (loaded)
        return std::move(*loaded);
    if (!view_.AskYesNo(view_.Texts().TrackFileMissing(track.path, track.name), std::nullopt))
        return std::nullopt;
    return LoadedTrack{EmptyCopyOf(track), {}, {}};
}

void TrackCommands::TellDropped(std::int32_t dropped, bool chosen)
{
    // The read-only track is never saved, so nothing of it is ever dropped. A reload of the same
    // file tells it only when the figure has changed.
    auto told = std::make_pair(document_.Track().path, dropped);
    if (dropped > 0 && !document_.IsReadOnly() && (chosen || toldDropped_ != told)) {
        const CommandTexts& texts = view_.Texts();
        view_.ShowMessage(texts.RecordsDropped(dropped), texts.MessageCaption(), {});
    }
    toldDropped_ = std::move(told);
}

void TrackCommands::ApplyKind(std::optional<std::size_t> slot, std::optional<CopKind> kind)
{
    PutIn(slot, kind, false);
}

void TrackCommands::Cycle()
{
    const std::optional<std::size_t> slot = ShownSlot(document_.Selected());
    if (slot)
        PutIn(slot, NextInCycle(KindOfSlot(document_.Track(), *slot)), true);
}

void TrackCommands::PutIn(std::optional<std::size_t> slot, std::optional<CopKind> kind, bool cycling)
{
    slot = ShownSlot(slot);
    if (document_.IsReadOnly() || !slot)
        return;
    TrackState changed = document_.Track();
    if (kind)
        SetKind(changed, *slot, *kind);
    else
        RemoveCop(changed, *slot);
    const std::string position = PositionText(changed.slots[*slot]);
    const CommandTexts& texts = view_.Texts();
    document_.ChangeSlot(*slot, std::move(changed),
                         cycling ? texts.CycleStep(position)
                         : kind  ? texts.PutInStep(position)
                                 : texts.TakeOutStep(position),
                         false);
}

void TrackCommands::NudgeSlot(NudgeDirection direction)
{
    const std::optional<std::size_t> slot = ShownSlot(document_.Selected());
    if (!slot)
        return;
    // No read-only test: nudges are shown on every track, but only saved where saving is allowed.
    TrackState changed = document_.Track();
    const std::string from = PositionText(changed.slots[*slot]);
    if (Nudge(changed, *slot, direction))
        document_.ChangeSlot(*slot, std::move(changed), view_.Texts().NudgeStep(from), true);
}

void TrackCommands::Reset()
{
    if (document_.IsLoaded())
        LoadTrack(document_.TrackIndex(), LoadKind::Reset);
}

void TrackCommands::Save()
{
    // After a failed write the unsaved work stays on screen, so the user can fix the cause and try
    // again; after a good one the track is read back, so it shows what the file now holds.
    if (document_.IsLoaded() && SaveTrack())
        LoadTrack(document_.TrackIndex(), LoadKind::AfterSave);
}

bool TrackCommands::SaveTrack()
{
    if (document_.IsReadOnly())
        return true;
    const std::error_code error = WriteTrackFile(document_.Track());
    if (!error) {
        document_.MarkSaved();
        return true;
    }
    const CommandTexts& texts = view_.Texts();
    view_.ShowMessage(texts.FileCannotOpen(), texts.MessageCaption(),
                      FailureDetails(document_.Track().path, error.message()));
    return false;
}

void TrackCommands::Undo()
{
    document_.Undo();
}

void TrackCommands::Redo()
{
    document_.Redo();
}

std::optional<std::size_t> TrackCommands::ShownSlot(std::optional<std::size_t> slot) const
{
    if (!document_.IsLoaded() || !slot || *slot >= SlotsInUse(document_.Track()))
        return std::nullopt;
    return slot;
}

}  // namespace tesslar

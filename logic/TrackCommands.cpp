/*
 * Carries out the main window's commands on the TrackDocument. Slot commands build a changed copy
 * of the track state and hand it to the document, which records it as a history step; loads read a
 * track file and open or reload it. Questions and messages go through CommandView, and the game
 * folder comes from GameDirectory. MayDropChanges stands before any load that would lose unsaved
 * work, and its Save answer runs SaveTrack, so a failed save also stops the load. Slot lists from
 * the view are first cut by ShownSlots to the slots the track uses.
 */
#include "TrackCommands.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CopFile.h"
#include "DamageText.h"
#include "FileNames.h"
#include "TrackCatalogue.h"

namespace tesslar {

TrackCommands::TrackCommands(TrackDocument& document, GameDirectory& gameDir, CommandView& view, VersionStore& versions)
    : document_(document), gameDir_(gameDir), view_(view), versions_(versions)
{
}

void TrackCommands::ChooseTrack(int selectedIndex)
{
    // When the question is cancelled or the load fails, KeepTrack tells the observers that the
    // shown track stays, so the list can go back to it.
    if (!MayDropChanges() || !LoadTrack(selectedIndex, LoadKind::Choice))
        document_.KeepTrack();
}

void TrackCommands::SetDir()
{
    // The question is passed as a callback, so GameDirectory asks it only where its own steps call
    // for it.
    gameDir_.ChooseGameDir([this] { return MayDropChanges(); });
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
        // The load goes on only when the save wrote the file.
        return SaveTrack();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    // Cancel stops the action.
    return false;
}

bool TrackCommands::LoadTrack(std::optional<int> index, LoadKind kind)
{
    // A choice has asked about the shown work already; any other load asks before the folder's
    // dialog closes the track.
    if (!gameDir_.EnsureGameDir([this, kind] { return kind == LoadKind::Choice || MayDropChanges(); }))
        return false;
    // An index that names no entry reloads the track as it is named now.
    const TrackEntry* entry = index ? LookupTrack(*index) : nullptr;
    // A catalogue entry makes a fresh state at its path in the current game folder; without one
    // the shown state, path included, is read again.
    const TrackState track = entry ? NewTrack(*entry, TrackFilePath(gameDir_.GameDir(), *entry)) : document_.Track();
    std::optional<Read> read = ReadOrAsk(track);
    if (!read)
        return false;

    // A file made anew has no bytes to inspect, so it reports no damage.
    const FileDamage damage = read->fileExists ? InspectFile(read->loaded.bytes, read->loaded) : FileDamage();
    const CommandTexts& texts = view_.Texts();
    // Asking for the game folder may have closed the shown track: then there is nothing to reload.
    if (kind == LoadKind::Choice || !document_.IsLoaded()) {
        // Open clears the history; the shown index is kept when the given index named no entry.
        document_.Open(entry ? index : document_.TrackIndex(), std::move(read->loaded), read->fileExists);
    } else {
        // AfterSave passes no step name, and Reload records a history step only when it is given
        // one.
        const std::optional<std::string> step = kind == LoadKind::Reset ? std::optional(texts.ResetStep())
                                                : kind == LoadKind::Reload
                                                    ? std::optional(texts.ReloadStep(ShownFileName(track.path)))
                                                    : std::nullopt;
        document_.Reload(std::move(read->loaded), step, read->fileExists);
    }
    // Recomputed on each load, since a different file or changed permissions can change whether a
    // save is refused.
    document_.MarkWriteProtected(static_cast<bool>(SaveRefusal(document_.Track())));
    // What is left after a save is what a save writes: nothing new to tell.
    if (kind != LoadKind::AfterSave)
        TellDamage(damage, kind == LoadKind::Choice && entry);
    return true;
}

std::optional<TrackCommands::Read> TrackCommands::ReadOrAsk(const TrackState& track)
{
    Expected<LoadedTrack> loaded = ReadTrackFile(track);
    if (loaded)
        return Read{std::move(*loaded), true};
    // Only a file that is not there may be made anew; anything else at the path is told as it is.
    if (loaded.error() != std::errc::no_such_file_or_directory) {
        ShowFailure(track.path, loaded.error());
        return std::nullopt;
    }
    if (!view_.AskYesNo(view_.Texts().TrackFileMissing(track.path, track.name), std::nullopt))
        return std::nullopt;
    // fileExists false, so the document keeps no file bytes and a later check of the disk can tell
    // the file is still absent.
    return Read{{EmptyCopyOf(track), {}, {}}, false};
}

void TrackCommands::TellDamage(const FileDamage& damage, bool chosen)
{
    // The read-only track is never saved, so a save changes nothing of it. Told once per file
    // content: a Reset or the read-back after a save of the same bytes tells nothing new.
    if (!document_.IsReadOnly() && (chosen || !document_.IsDamageTold()))
        ShowDamage(damage, ShownFileName(document_.Track().path));
    // Marked even when nothing was shown, so later reloads of the same content stay silent.
    document_.MarkDamageTold();
}

void TrackCommands::ShowDamage(const FileDamage& damage, std::string_view fileName)
{
    if (!damage.Any())
        return;
    const CommandTexts& texts = view_.Texts();
    view_.ShowMessage(DamageReport(texts, fileName, damage, document_.Edit().writeProtected), texts.MessageCaption(),
                      {});
}

void TrackCommands::ApplyKind(const std::vector<std::size_t>& slots, std::optional<CopKind> kind)
{
    PutIn(
        slots, [kind](std::size_t) { return kind; },
        kind ? StepNames{&CommandTexts::PutInStep, &CommandTexts::PutInSlotsStep}
             : StepNames{&CommandTexts::TakeOutStep, &CommandTexts::TakeOutSlotsStep});
}

void TrackCommands::ApplyKind(std::optional<std::size_t> slot, std::optional<CopKind> kind)
{
    // No slot gives an empty list, which PutIn ignores.
    ApplyKind(slot ? std::vector{*slot} : std::vector<std::size_t>(), kind);
}

void TrackCommands::Cycle()
{
    const TrackState& track = document_.Track();
    // Each slot's next kind is read from the document's track, not from changed, so every slot
    // cycles from its cop before this command.
    PutIn(document_.Selection(), [&track](std::size_t slot) { return NextInCycle(KindOfSlot(track, slot)); },
          {&CommandTexts::CycleStep, &CommandTexts::CycleSlotsStep});
}

std::string TrackCommands::StepName(const StepNames& names, const std::vector<std::size_t>& slots) const
{
    const CommandTexts& texts = view_.Texts();
    if (slots.size() == 1)
        return (texts.*names.one)(PositionText(document_.Track().slots[slots.front()]));
    return (texts.*names.many)(static_cast<int>(slots.size()));
}

void TrackCommands::PutIn(const std::vector<std::size_t>& slots,
                          const std::function<std::optional<CopKind>(std::size_t)>& kindOf, const StepNames& names)
{
    const std::vector<std::size_t> shown = ShownSlots(slots);
    // Read-only or nothing in use selected: no step is recorded.
    if (document_.IsReadOnly() || shown.empty())
        return;
    TrackState changed = document_.Track();
    for (const std::size_t slot : shown) {
        if (const std::optional<CopKind> kind = kindOf(slot))
            SetKind(changed, slot, *kind);
        else
            RemoveCop(changed, slot);
    }
    document_.ChangeSlots(shown, std::move(changed), StepName(names, shown), false);
}

void TrackCommands::NudgeSlot(NudgeDirection direction)
{
    const std::vector<std::size_t> slots = ShownSlots(document_.Selection());
    // No read-only test: nudges are shown on every track, but only saved where saving is allowed.
    TrackState changed = document_.Track();
    bool moved = false;
    for (const std::size_t slot : slots)
        moved = Nudge(changed, slot, direction) || moved;
    if (moved)
        document_.ChangeSlots(slots, std::move(changed),
                              StepName({&CommandTexts::NudgeStep, &CommandTexts::NudgeSlotsStep}, slots), true);
}

bool TrackCommands::SetPosition(std::size_t slot, std::string_view typed)
{
    // A slot beyond those in use is refused before anything is parsed.
    if (ShownSlots({slot}).empty())
        return false;
    TrackState changed = document_.Track();
    // Parsed against this slot and the track's step; nullopt means the typed text is refused.
    const std::optional<std::int32_t> position = ParseSlotPosition(typed, slot, changed.step);
    if (!position)
        return false;
    CopSlot& cop = changed.slots[slot];
    // Taken before the change, so the step is named by the old position.
    const std::string from = PositionText(cop);
    cop.position = *position;
    document_.ChangeSlots({slot}, std::move(changed), view_.Texts().TypedPositionStep(from), false);
    return true;
}

void TrackCommands::Reset()
{
    if (document_.IsLoaded())
        LoadTrack(document_.TrackIndex(), LoadKind::Reset);
}

void TrackCommands::ShowFailure(const std::string& path, std::error_code error)
{
    const CommandTexts& texts = view_.Texts();
    view_.ShowMessage(texts.FileCannotOpen(), texts.MessageCaption(), FailureDetails(path, error.message()));
}

void TrackCommands::Undo()
{
    document_.Undo();
}

void TrackCommands::Redo()
{
    document_.Redo();
}

std::vector<std::size_t> TrackCommands::ShownSlots(std::vector<std::size_t> slots) const
{
    // Nothing loaded means no slot is in use, so every slot is dropped.
    const std::size_t inUse = document_.IsLoaded() ? SlotsInUse(document_.Track()) : 0;
    std::erase_if(slots, [inUse](std::size_t slot) { return slot >= inUse; });
    return slots;
}

}  // namespace tesslar

#include "TrackCommands.h"

#include <string>
#include <utility>

#include "CopFile.h"
#include "Messages.h"
#include "TrackCatalogue.h"

namespace tesslar {

namespace {

using OnDisk = std::optional<LoadedTrack>;

// What the track's file holds now: nullopt when there is no such file; an error when it cannot be read.
Expected<OnDisk> ReadOnDisk(const TrackState& track)
{
    Expected<LoadedTrack> loaded = ReadTrackFile(track);
    if (loaded)
        return OnDisk(std::move(*loaded));
    if (loaded.error() == std::errc::no_such_file_or_directory)
        return OnDisk();
    return loaded.error();
}

std::optional<std::vector<std::uint8_t>> BytesOf(const OnDisk& onDisk)
{
    return onDisk ? std::optional(onDisk->bytes) : std::nullopt;
}

// The cops a file written by a save holds: its records.
std::int32_t CopsIn(const std::vector<std::uint8_t>& written)
{
    return static_cast<std::int32_t>((written.size() - HeaderSize) / RecordSize);
}

std::string DamageReport(const CommandTexts& texts, std::string_view fileName, const FileDamage& damage)
{
    std::string text = texts.DamageIntro(fileName);
    const auto point = [&text](const std::string& line) { text += "\n\u2022 " + line; };
    if (damage.dropped > 0)
        point(texts.RecordsDropped(damage.dropped));
    if (damage.strayBytes > 0)
        point(texts.StrayBytes(damage.strayBytes));
    if (damage.headerCount)
        point(texts.HeaderDiffers(*damage.headerCount, damage.records));
    if (damage.unknownKinds > 0)
        point(texts.UnknownKinds(damage.unknownKinds));
    return text + "\n\n" + texts.DamageOutro();
}

}  // namespace

TrackCommands::TrackCommands(TrackDocument& document, GameDirectory& gameDir, CommandView& view, VersionStore& versions)
    : document_(document), gameDir_(gameDir), view_(view), versions_(versions)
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
    std::optional<Read> read = ReadOrAsk(track);
    if (!read)
        return false;

    const FileDamage damage = read->fileExists ? InspectFile(read->loaded.bytes, read->loaded) : FileDamage();
    const CommandTexts& texts = view_.Texts();
    // Asking for the game folder may have closed the shown track: then there is nothing to reload.
    if (kind == LoadKind::Choice || !document_.IsLoaded()) {
        document_.Open(entry ? index : document_.TrackIndex(), std::move(read->loaded), read->fileExists);
    } else {
        const std::optional<std::string> step = kind == LoadKind::Reset    ? std::optional(texts.ResetStep())
                                                : kind == LoadKind::Reload ? std::optional(texts.ReloadStep())
                                                                           : std::nullopt;
        document_.Reload(std::move(read->loaded), step, read->fileExists);
    }
    // What is left after a save is what a save writes: nothing new to tell.
    if (kind != LoadKind::AfterSave)
        TellDamage(damage, kind == LoadKind::Choice && entry);
    document_.MarkWriteProtected(static_cast<bool>(SaveRefusal(document_.Track())));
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
    return Read{{EmptyCopyOf(track), {}, {}}, false};
}

void TrackCommands::TellDamage(const FileDamage& damage, bool chosen)
{
    // The read-only track is never saved, so a save changes nothing of it. A reload of the same
    // file tells it only when something in it has changed.
    const TrackState& track = document_.Track();
    auto told = std::make_pair(track.path, damage);
    if (damage.Any() && !document_.IsReadOnly() && (chosen || toldDamage_ != told)) {
        const CommandTexts& texts = view_.Texts();
        view_.ShowMessage(DamageReport(texts, FileNameOf(track.path), damage), texts.MessageCaption(), {});
    }
    toldDamage_ = std::move(told);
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
    const TrackState& track = document_.Track();
    const CommandTexts& texts = view_.Texts();
    // A file that cannot be read now can be neither compared nor kept: the writer says why it
    // cannot replace it either, or replaces what nobody could read.
    const Expected<OnDisk> onDisk = ReadOnDisk(track);
    if (onDisk && (!MayOverwrite(BytesOf(*onDisk)) || (*onDisk && !KeepReplaced((*onDisk)->bytes))))
        return false;
    if (const std::error_code error = WriteTrackFile(track)) {
        ShowFailure(track.path, error);
        return false;
    }
    document_.MarkSaved();
    view_.ShowPassingMessage(texts.Saved(FileNameOf(track.path), CopsIn(*document_.FileBytes())));
    return true;
}

bool TrackCommands::MayOverwrite(const std::optional<std::vector<std::uint8_t>>& onDisk)
{
    // The editor's own saves leave what it wrote, so they never count as another program's change.
    if (onDisk == document_.FileBytes())
        return true;
    const CommandTexts& texts = view_.Texts();
    switch (view_.AskOverwrite(texts.ChangedOnDisk(FileNameOf(document_.Track().path)), texts.MessageCaption())) {
    case OverwriteAnswer::Overwrite:
        return true;
    case OverwriteAnswer::Reload:
        LoadTrack(document_.TrackIndex(), LoadKind::Reload);
        break;
    case OverwriteAnswer::Cancel:
        break;
    }
    return false;
}

bool TrackCommands::KeepReplaced(const std::vector<std::uint8_t>& onDisk)
{
    const std::error_code error = versions_.Keep(document_.Track().path, onDisk);
    if (!error)
        return true;
    const CommandTexts& texts = view_.Texts();
    return view_.AskYesNo(texts.VersionNotKept(error.message()), texts.MessageCaption());
}

void TrackCommands::CheckFileOnDisk()
{
    if (!document_.IsLoaded())
        return;
    Expected<OnDisk> onDisk = ReadOnDisk(document_.Track());
    // Unreadable for a moment (a save in progress elsewhere), or as it was read: nothing to do.
    if (!onDisk || BytesOf(*onDisk) == document_.FileBytes())
        return;
    if (!*onDisk) {
        document_.MarkDisk(DiskState::Removed);
        return;
    }
    if (document_.HasUnsavedChanges()) {
        document_.MarkDisk(DiskState::Changed);
        return;
    }
    // Read again as it is, without a step: there was nothing of the user's to bring back.
    LoadedTrack& loaded = **onDisk;
    const FileDamage damage = InspectFile(loaded.bytes, loaded);
    document_.Reload(std::move(loaded), std::nullopt);
    TellDamage(damage, false);
    document_.MarkWriteProtected(static_cast<bool>(SaveRefusal(document_.Track())));
    view_.ShowPassingMessage(view_.Texts().ReadAgain(FileNameOf(document_.Track().path)));
}

void TrackCommands::RestoreVersion(const std::string& path)
{
    PutCops(path, view_.Texts().RestoreStep());
}

void TrackCommands::LoadFromFile(const std::string& path)
{
    PutCops(path, view_.Texts().LoadFromFileStep());
}

void TrackCommands::PutCops(const std::string& path, std::string what)
{
    // The read-only track's kinds are locked, whatever brings them.
    if (!document_.IsLoaded() || document_.IsReadOnly())
        return;
    TrackState source = document_.Track();
    source.path = path;
    const Expected<LoadedTrack> loaded = ReadTrackFile(source);
    if (!loaded) {
        ShowFailure(path, loaded.error());
        return;
    }
    document_.ChangeCops(loaded->state, std::move(what));
}

void TrackCommands::SaveCopyAs(const std::string& path)
{
    if (!document_.IsLoaded())
        return;
    TrackState copy = document_.Track();
    copy.path = path;
    if (const std::error_code error = WriteTrackFile(copy)) {
        ShowFailure(path, error);
        return;
    }
    view_.ShowPassingMessage(view_.Texts().Saved(FileNameOf(path), CopsIn(EncodeRecords(copy))));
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

std::optional<std::size_t> TrackCommands::ShownSlot(std::optional<std::size_t> slot) const
{
    if (!document_.IsLoaded() || !slot || *slot >= SlotsInUse(document_.Track()))
        return std::nullopt;
    return slot;
}

}  // namespace tesslar

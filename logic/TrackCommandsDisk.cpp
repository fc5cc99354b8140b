// The commands that write the shown track's file or look at it on disk: Save, the question about
// another program's change, the kept versions, and other cop files.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CopFile.h"
#include "FileNames.h"
#include "NativeFile.h"
#include "TrackCommands.h"

namespace tesslar {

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
    // cannot replace it either, or replaces what nobody could read, which it then keeps.
    const OnDisk<LoadedTrack> onDisk = ReadTrackFileIfAny(track);
    if (!onDisk.IsUnreadable()) {
        if (!MayOverwrite(BytesOf(onDisk)))
            return false;
        if (const LoadedTrack* file = onDisk.Found(); file && !KeepBeforeSave(track.path, file->bytes))
            return false;
    }
    // After Overwrite the file as it is now is the one the user agreed to replace.
    const LastRead asRead = onDisk.IsUnreadable() ? document_.FileBytes() : BytesOf(onDisk);
    const ReplaceOutcome outcome = WriteTrackFile(track, asRead, KeepIn(versions_, track.path));
    if (outcome.error) {
        ShowFailure(track.path, outcome.error);
        return false;
    }
    document_.MarkSaved();
    view_.ShowPassingMessage(texts.Saved(ShownFileName(track.path), CountCops(track)));
    TellChangedMeanwhile(track.path, outcome);
    return true;
}

bool TrackCommands::MayOverwrite(const std::optional<std::vector<std::uint8_t>>& onDisk)
{
    // The editor's own saves leave what it wrote, so they never count as another program's change.
    if (onDisk == document_.FileBytes())
        return true;
    const CommandTexts& texts = view_.Texts();
    switch (view_.AskOverwrite(texts.ChangedOnDisk(ShownFileName(document_.Track().path)), texts.MessageCaption())) {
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

bool TrackCommands::KeepBeforeSave(const std::string& path, const std::vector<std::uint8_t>& onDisk)
{
    const std::error_code error = versions_.Keep(path, onDisk);
    if (!error)
        return true;
    const CommandTexts& texts = view_.Texts();
    return view_.AskYesNo(texts.VersionNotKept(error.message()), texts.MessageCaption());
}

void TrackCommands::TellChangedMeanwhile(const std::string& path, const ReplaceOutcome& outcome)
{
    if (!outcome.changedMeanwhile)
        return;
    const CommandTexts& texts = view_.Texts();
    const std::string fileName = ShownFileName(path);
    view_.ShowMessage(outcome.notKept ? texts.ChangedJustBeforeSaveNotKept(fileName, outcome.notKept.message(),
                                                                           Utf8FromPath(outcome.leftAt))
                                      : texts.ChangedJustBeforeSave(fileName),
                      texts.MessageCaption(), {});
}

void TrackCommands::CheckFileOnDisk()
{
    if (!document_.IsLoaded())
        return;
    // The watch fires on a change of permissions too.
    document_.MarkWriteProtected(static_cast<bool>(SaveRefusal(document_.Track())));
    OnDisk<LoadedTrack> onDisk = ReadTrackFileIfAny(document_.Track());
    // Unreadable for a moment (a save in progress elsewhere): nothing to do yet.
    if (onDisk.IsUnreadable())
        return;
    // As it was read, perhaps put back after a change.
    if (BytesOf(onDisk) == document_.FileBytes()) {
        document_.MarkDisk(DiskState::AsRead);
        return;
    }
    if (onDisk.IsMissing()) {
        document_.MarkDisk(DiskState::Removed);
        return;
    }
    if (document_.HasUnsavedChanges()) {
        document_.MarkDisk(DiskState::Changed);
        return;
    }
    // A step of its own, so that Undo takes back the other program's change and no more.
    LoadedTrack& loaded = *onDisk.Found();
    const FileDamage damage = InspectFile(loaded.bytes, loaded);
    const std::string fileName = ShownFileName(document_.Track().path);
    document_.Reload(std::move(loaded), view_.Texts().ReloadStep(fileName));
    TellDamage(damage, false);
    view_.ShowPassingMessage(view_.Texts().ReadAgain(fileName));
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
    // Read as the shown track's file: what its slots cannot take is lost by a save.
    ShowDamage(InspectFile(loaded->bytes, *loaded), ShownFileName(path));
}

void TrackCommands::SaveCopyAs(const std::string& path)
{
    if (!document_.IsLoaded())
        return;
    TrackState copy = document_.Track();
    copy.path = path;
    // The file dialog asked before a file there is replaced; what it held is kept all the same.
    const OnDisk<LoadedTrack> onDisk = ReadTrackFileIfAny(copy);
    if (onDisk.IsUnreadable()) {
        ShowFailure(path, onDisk.Why());
        return;
    }
    if (const LoadedTrack* file = onDisk.Found(); file && !KeepBeforeSave(path, file->bytes))
        return;
    const ReplaceOutcome outcome = WriteTrackFile(copy, BytesOf(onDisk), KeepIn(versions_, path));
    if (outcome.error) {
        ShowFailure(path, outcome.error);
        return;
    }
    // A copy over the shown track's own file is a save of it, not another program's change.
    if (IsSameFile(copy, document_.Track()))
        document_.MarkSaved();
    view_.ShowPassingMessage(view_.Texts().Saved(ShownFileName(path), CountCops(copy)));
    TellChangedMeanwhile(path, outcome);
}

}  // namespace tesslar

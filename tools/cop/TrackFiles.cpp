/*
 * Holds the steps shared by the commands that read or write a single cop file: reading with a
 * message on failure, making the path absolute, saving, and the two refusals. Write sets the
 * state's path from the file as given and then goes through SaveTold. SaveTold stores the bytes
 * being replaced in the kept-versions folder and reports when another program changed the file
 * just before the save.
 */
#include "TrackFiles.h"

#include <filesystem>

#include "Console.h"
#include "CopFile.h"
#include "FileDamage.h"
#include "KeptVersions.h"
#include "Messages.h"
#include "NativeFile.h"
#include "SaveKeeping.h"

namespace tesslar::cop {

std::optional<LoadedTrack> ReadGivenFile(const TrackState& track, const std::string& file)
{
    auto loaded = ReadTrackFile(track);
    if (!loaded) {
        CannotOpen(file, loaded.error());
        return std::nullopt;
    }
    return std::move(*loaded);
}

std::string WholePath(const std::string& given)
{
    // For example, "games/x/" made absolute and normalized still ends in a separator and has an
    // empty filename, so parent_path drops the separator. A root such as "/" has no relative path
    // and is kept as it is.
    std::filesystem::path path = std::filesystem::absolute(PathFromUtf8(given)).lexically_normal();
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return Utf8FromPath(path);
}

bool SaveTold(const TrackState& state, const LastRead& asRead, const std::string& shown)
{
    FolderVersionStore store(VersionsFolder());
    const ReplaceOutcome outcome = SaveKeeping(state, asRead, store);
    // On an error, false is returned after the message and no other report is made.
    if (outcome.error) {
        Print(stderr,
              "tesslar-cop: cannot write " + shown + ": " + outcome.error.message() + "; it was left as it was\n");
        return false;
    }
    // The save stands: only the other program's bytes needed a word.
    if (outcome.changedMeanwhile && outcome.notKept)
        Print(stderr, "tesslar-cop: another program changed " + shown +
                          " just before the save; its content cannot be "
                          "kept (" +
                          outcome.notKept.message() + ") and is left in " + Utf8FromPath(outcome.leftAt) + "\n");
    else if (outcome.changedMeanwhile)
        Print(stderr, "tesslar-cop: another program changed " + shown +
                          " just before the save; its content is kept in " + store.FolderOf(state.path) + "\n");
    return true;
}

int Write(TrackState state, const LastRead& asRead, const std::string& file)
{
    // The path is set from the file given, so the replaced content is kept under the same absolute
    // path that the editor's saves of that file use.
    state.path = WholePath(file);
    return SaveTold(state, asRead, file) ? 0 : 1;
}

bool RefusedAsReadOnly(const TrackState& track)
{
    if (!IsReadOnlyTrack(track.name))
        return false;
    Print(stderr, "tesslar-cop: " + track.name + " is read-only; nothing was written\n");
    return true;
}

bool RefusedAsDamaged(const LoadedTrack& loaded, const std::string& file, bool force)
{
    const FileDamage damage = InspectFile(loaded.bytes, loaded);
    // The file is inspected even when forced; force only skips the refusal.
    if (!damage.Any() || force)
        return false;
    Print(stderr, "tesslar-cop: " + file +
                      " holds what a save would not write back; nothing was written (--force writes it anyway)\n" +
                      DamageLines(damage));
    return true;
}

}  // namespace tesslar::cop

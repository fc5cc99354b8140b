#include "CopFile.h"

#include <cassert>
#include <utility>

#include "FileBytes.h"
#include "PathMatch.h"

namespace tesslar {

namespace fs = std::filesystem;

Expected<LoadedTrack> ReadTrackFile(const TrackState& track)
{
    // The exact path first: the case-blind search lists a folder per part of the path.
    const fs::path path = PathFromUtf8(track.path);
    auto bytes = ReadFileBytes(path);
    if (!bytes && bytes.error() == std::errc::no_such_file_or_directory) {
        if (const auto found = FindPathIgnoringCase(path); found && *found != path)
            bytes = ReadFileBytes(*found);
    }
    if (!bytes)
        return bytes.error();
    LoadedTrack loaded = PlaceRecords(*bytes, track);
    loaded.bytes = std::move(*bytes);
    return loaded;
}

OnDisk<LoadedTrack> ReadTrackFileIfAny(const TrackState& track)
{
    return ReadTrackFile(track);
}

LastRead BytesOf(const OnDisk<LoadedTrack>& onDisk)
{
    assert(!onDisk.IsUnreadable());
    const LoadedTrack* file = onDisk.Found();
    return file ? LastRead(file->bytes) : std::nullopt;
}

namespace {

// The file the game has, whatever its capitalisation; a new one named as built.
Expected<fs::path> SaveTarget(const TrackState& state)
{
    const fs::path built = PathFromUtf8(state.path);
    if (auto target = FindPathIgnoringCase(built))
        return *target;
    if (!built.has_filename())
        return std::make_error_code(std::errc::is_a_directory);
    const auto folder = FindPathIgnoringCase(built.parent_path());
    if (!folder)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    return *folder / built.filename();
}

}  // namespace

ReplaceOutcome WriteTrackFile(const TrackState& state, const LastRead& asRead, const KeepReplaced& keep)
{
    const Expected<fs::path> target = SaveTarget(state);
    if (!target)
        return ReplaceOutcome::Failed(target.error());
    return ReplaceFile(*target, EncodeRecords(state), PlacedSpan, asRead, keep);
}

std::error_code SaveRefusal(const TrackState& state)
{
    const Expected<fs::path> target = SaveTarget(state);
    // A file or folder that is not there yet is the writer's to report when it tries.
    return target ? SaveRefusal(*target) : std::error_code();
}

bool IsSameFile(const TrackState& a, const TrackState& b)
{
    const auto first = FindPathIgnoringCase(PathFromUtf8(a.path));
    const auto second = FindPathIgnoringCase(PathFromUtf8(b.path));
    std::error_code ec;
    return first && second && std::filesystem::equivalent(*first, *second, ec);
}

}  // namespace tesslar

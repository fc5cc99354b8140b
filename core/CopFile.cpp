#include "CopFile.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "FileBytes.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "SafeWrite.h"

namespace tesslar {

namespace fs = std::filesystem;

Expected<LoadedTrack> ReadTrackFile(const TrackState& track)
{
    // The exact path first: the case-blind search lists a folder per part of the path.
    fs::path path = PathFromUtf8(track.path);
    std::FILE* file = OpenFile(path, "rb");
    std::error_code error = file ? std::error_code() : LastFileError();
    if (!file) {
        if (const auto found = FindPathIgnoringCase(path)) {
            path = *found;
            file = OpenFile(path, "rb");
            error = file ? std::error_code() : LastFileError();
        }
    }
    if (!file)
        return error;
    // A read that fails ends the file, like its end would: what came before is kept.
    std::vector<std::uint8_t> bytes;
    const bool whole = ReadToEnd(file, bytes);
    std::fclose(file);
    // A folder at the path opens here too, and fails its first read: it is no cop file.
    std::error_code ec;
    if (!whole && bytes.empty() && fs::is_directory(path, ec))
        return std::make_error_code(std::errc::is_a_directory);
    LoadedTrack loaded = PlaceRecords(bytes, track);
    loaded.bytes = std::move(bytes);
    return loaded;
}

std::error_code WriteTrackFile(const TrackState& state)
{
    // Replace the file the game has, whatever its capitalisation; name a new one as built.
    const fs::path built = PathFromUtf8(state.path);
    auto target = FindPathIgnoringCase(built);
    if (!target) {
        if (!built.has_filename())
            return std::make_error_code(std::errc::is_a_directory);
        const auto folder = FindPathIgnoringCase(built.parent_path());
        if (!folder)
            return std::make_error_code(std::errc::no_such_file_or_directory);
        target = *folder / built.filename();
    }
    return SafeWriteFile(*target, EncodeRecords(state));
}

}  // namespace tesslar

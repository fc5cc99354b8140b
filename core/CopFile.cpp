#include "CopFile.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "FileBytes.h"
#include "PathMatch.h"
#include "SafeWrite.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

}  // namespace

Expected<LoadedTrack> ReadTrackFile(const TrackState& track)
{
    // The exact path first: the case-blind search lists a folder per part of the path.
    fs::path path(track.path);
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    std::error_code error = file ? std::error_code() : LastError();
    if (!file) {
        if (const auto found = FindPathIgnoringCase(track.path)) {
            path = *found;
            file = std::fopen(path.string().c_str(), "rb");
            error = file ? std::error_code() : LastError();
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
    return PlaceRecords(bytes, track);
}

std::error_code WriteTrackFile(const TrackState& state)
{
    // Replace the file the game has, whatever its capitalisation; name a new one as built.
    auto target = FindPathIgnoringCase(state.path);
    if (!target) {
        const fs::path built(state.path);
        if (!built.has_filename())
            return std::make_error_code(std::errc::is_a_directory);
        const auto folder = FindPathIgnoringCase(built.parent_path().string());
        if (!folder)
            return std::make_error_code(std::errc::no_such_file_or_directory);
        target = *folder / built.filename();
    }
    return SafeWriteFile(*target, EncodeRecords(state));
}

}  // namespace tesslar

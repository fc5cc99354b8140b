#include "CopFile.h"

#include <cstdio>
#include <system_error>
#include <vector>

#include "FileBytes.h"
#include "PathMatch.h"
#include "SafeWrite.h"

namespace tesslar {

namespace fs = std::filesystem;

std::optional<PlacementReport> ReadTrackFile(TrackState& state)
{
    // The exact path first: the case-blind search lists a folder per part of the path.
    fs::path path(state.path);
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file) {
        if (const auto found = FindPathIgnoringCase(state.path)) {
            path = *found;
            file = std::fopen(path.string().c_str(), "rb");
        }
    }
    if (!file)
        return std::nullopt;
    // A read that fails ends the file, like its end would: what came before is kept.
    std::vector<std::uint8_t> bytes;
    const bool whole = ReadToEnd(file, bytes);
    std::fclose(file);
    // A folder at the path opens here too, and fails its first read: it is no cop file.
    std::error_code ec;
    if (!whole && bytes.empty() && fs::is_directory(path, ec))
        return std::nullopt;
    return PlaceRecords(bytes, state);
}

bool WriteTrackFile(const TrackState& state)
{
    // Replace the file the game has, whatever its capitalisation; name a new one as built.
    auto target = FindPathIgnoringCase(state.path);
    if (!target) {
        const fs::path built(state.path);
        const auto folder = FindPathIgnoringCase(built.parent_path().string());
        if (!folder || !built.has_filename())
            return false;
        target = *folder / built.filename();
    }
    return SafeWriteFile(*target, EncodeRecords(state));
}

}  // namespace tesslar

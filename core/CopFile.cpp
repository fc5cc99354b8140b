#include "CopFile.h"

#include <cstdio>
#include <vector>

#include "PathMatch.h"
#include "SafeWrite.h"

namespace tesslar {

namespace fs = std::filesystem;

std::optional<PlacementReport> ReadTrackFile(TrackState& state)
{
    // The exact path first: the case-blind search lists a folder per part of the path.
    std::FILE* file = std::fopen(state.path.c_str(), "rb");
    if (!file) {
        if (const auto found = FindPathIgnoringCase(state.path))
            file = std::fopen(found->string().c_str(), "rb");
    }
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // A folder at the path opens but does not read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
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

#include "CopFile.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "PathMatch.h"
#include "SafeWrite.h"

namespace tesslar {

namespace fs = std::filesystem;

std::optional<PlacementReport> ReadTrackFile(TrackState& state)
{
    const auto found = FindPathIgnoringCase(state.path);
    std::error_code ec;
    if (!found || fs::is_directory(*found, ec))
        return std::nullopt;
    std::ifstream in(*found, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

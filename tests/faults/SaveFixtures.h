#pragma once

// What the tests of saves share: the files they save over, and what a reader makes of a file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "CopBytes.h"
#include "CopRecords.h"
#include "TrackCatalogue.h"

namespace tesslar::test {

// The two ways a save takes: through a temporary file, and in place where the folder takes none.
struct SavePath {
    const char* name;
    bool inPlace;
};
inline constexpr SavePath SavePaths[] = {{"ThroughATemporaryFile", false}, {"InPlace", true}};
inline void PrintTo(const SavePath& path, std::ostream* os)
{
    *os << path.name;
}

// A parameterised case's name: its param's name.
struct ParamName {
    template <typename Info>
    std::string operator()(const Info& param) const
    {
        return param.param.name;
    }
};

inline TrackState AlpsAt(const std::filesystem::path& file)
{
    return NewTrack(TrackCatalogue[0], file.string());
}

// What "tesslar-cop resave" makes of a file: its records placed and written back.
inline std::vector<std::uint8_t> Resaved(const std::vector<std::uint8_t>& file)
{
    return EncodeRecords(PlaceRecords(file, AlpsAt("alps.cop")).state);
}

// The cops a reader finds: the slots it fills, with their kinds and positions.
inline std::array<CopSlot, MaxSlots> CopsOf(const std::vector<std::uint8_t>& file)
{
    return PlaceRecords(file, AlpsAt("alps.cop")).state.slots;
}

// 55 records, so its bytes reach past what a reader places, and a save makes it far shorter:
// beyond Alps's slots the first record (slot 39) and a run of others (slot 44) are dropped.
// New records followed by this file's own beyond the fourth would place cops that are
// neither its nor the new file's.
inline std::vector<std::uint8_t> LongFileToShorten()
{
    std::vector<RecordSpec> records = {{4000, CopKindTable[2]},
                                       {300, CopKindTable[0], 0},
                                       {800, CopKindTable[3], 2},
                                       {1200, CopKindTable[5], 7},
                                       {1650, CopKindTable[1]}};
    while (records.size() < 55)
        records.push_back({4500, CopKindTable[4]});
    return CopBytes(99, records);
}

// The folder takes no new file while the file itself stays writable: a save must write in place.
// Root creates files anywhere, so the saver is then a child that has given root up.
inline ChildLimits MakeFolderRefuseNewFiles(const std::filesystem::path& file)
{
    HandToChild(file.string());
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms(0555));
    return {true, std::nullopt};
}

// tesslar-cop where an unprivileged child can run it, whatever the mode of the folders it was
// built in (a home folder of mode 700), with a data folder of its own for the versions it keeps.
struct ToolCopy {
    std::filesystem::path program;
    std::filesystem::path dataHome;
};

inline ToolCopy CopyToolInto(const std::filesystem::path& folder, bool unprivileged)
{
    namespace fs = std::filesystem;
    ToolCopy tool{folder / "bin" / "tesslar-cop", folder / "data"};
    fs::create_directories(tool.program.parent_path());
    fs::create_directories(tool.dataHome);
    fs::copy_file(COP_TOOL, tool.program, fs::copy_options::overwrite_existing);
    fs::permissions(tool.program, fs::perms(0755));
    if (unprivileged)
        HandToChild(tool.dataHome.string());
    return tool;
}

}  // namespace tesslar::test

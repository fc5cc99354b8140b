/*
 * Builds throw-away game directories and cop files for tests below the temporary root. Paths
 * travel as UTF-8 text and become native paths only at each file-system call.
 */
#include "GameFolder.h"

#include "CopBytes.h"
#include "NativeFile.h"
#include "TrackCatalogue.h"

namespace tesslar::test {

std::string GameFolder::MakeGame(const std::string& name, bool withCopsFolder) const
{
    const std::string dir = Utf8FromPath(root / PathFromUtf8(name));
    std::filesystem::create_directories(PathFromUtf8(withCopsFolder ? dir + std::string(CopsSubPath) : dir));
    return dir;
}

std::filesystem::path GameFolder::CopFile(const std::string& gameDir, const std::string& fileName) const
{
    // The path is joined as plain text: gameDir, then CopsSubPath, then the file name. It matches
    // the folder MakeGame creates for the same directory.
    return PathFromUtf8(gameDir + std::string(CopsSubPath) + fileName);
}

void GameFolder::WriteCops(const std::string& gameDir, const std::string& fileName, const std::vector<Cop>& cops) const
{
    // A kind at or past KindCount is written with this fixed code instead of a row of
    // CopKindTable.
    const KindCode unknown{2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
    std::vector<RecordSpec> records;
    for (const Cop& cop : cops)
        records.push_back({cop.position, cop.kind < KindCount ? CopKindTable.at(cop.kind) : unknown});
    // The header count is the number of cops given, so it always matches the records written.
    WriteBytes(CopFile(gameDir, fileName), CopBytes(static_cast<std::int32_t>(cops.size()), records));
}

}  // namespace tesslar::test

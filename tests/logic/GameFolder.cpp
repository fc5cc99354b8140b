/*
 * Gives each test its own temporary folder, named from the test and a random number and removed
 * with everything in it when the object is destroyed. Game directories are made beneath it, cop
 * files are written into their cops folder by encoding the given cops with EncodeRecords, and
 * ReadBytes returns a file's raw contents for comparison.
 */
#include "GameFolder.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "CopRecords.h"
#include "TrackCatalogue.h"

namespace tesslar::test {

namespace {

// Written for any cop whose kind is KindCount or above, so tests can store kinds the table does
// not hold.
const KindCode UnknownCode{2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};

std::filesystem::path UniqueRoot()
{
    std::random_device random;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "tesslar-logic-";
    if (test)
        name += std::string(test->name()) + "-";
    // Parameterised test names contain slashes, which would turn the name into nested directories.
    for (char& c : name)
        if (c == '/')
            c = '_';
    return std::filesystem::temp_directory_path() / (name + std::to_string(random()));
}

}  // namespace

GameFolder::GameFolder()
    : root(UniqueRoot())
{
    std::filesystem::create_directories(root);
}

GameFolder::~GameFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string GameFolder::MakeGame(const std::string& name, bool withCopsFolder) const
{
    const std::string dir = (root / name).string();
    // Joined as strings, not with the path operator, so the separators come from CopsSubPath
    // itself.
    std::filesystem::create_directories(withCopsFolder ? dir + std::string(CopsSubPath) : dir);
    return dir;
}

std::filesystem::path GameFolder::CopFile(const std::string& gameDir, const std::string& fileName) const
{
    return gameDir + std::string(CopsSubPath) + fileName;
}

void GameFolder::WriteCops(const std::string& gameDir, const std::string& fileName,
                           const std::vector<Cop>& cops) const
{
    // The encoder writes slots in order and never looks at where a position belongs,
    // so one slot per record gives any file we like.
    TrackState state;
    state.step = SlotStep;
    state.max = static_cast<std::uint32_t>(cops.size());
    for (std::size_t i = 0; i < cops.size(); ++i)
        state.slots.at(i) = {1, cops[i].position, cops[i].kind < KindCount ? CopKindTable.at(cops[i].kind) : UnknownCode};
    const std::vector<std::uint8_t> bytes = EncodeRecords(state);

    std::ofstream out(CopFile(gameDir, fileName), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failing ASSERT here returns only from WriteCops, and the calling test goes on.
    ASSERT_TRUE(out.good()) << "cannot write the test's cop file";
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in.is_open()) << file;
    // A file that cannot be opened gives an empty vector after the failed expectation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tesslar::test

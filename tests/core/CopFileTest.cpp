#include <algorithm>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "CopFile.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "SaveOver.h"
#include "TempDir.h"
#include "TrackCatalogue.h"

using namespace tesslar;
namespace fs = std::filesystem;

namespace {

class CopFile : public ::testing::Test {
protected:
    TrackState Canyon() const { return CanyonIn(dir.path()); }
    TrackState CanyonIn(const fs::path& game) const
    {
        TrackState state = EmptyTrack(24);
        state.name = "Canyon (Corsica)";
        state.path = TrackFilePath(Utf8FromPath(game), TrackCatalogue[4]);
        return state;
    }
    fs::path CanyonFile() const { return PathFromUtf8(Canyon().path); }
    fs::path CopsFolder() const { return PathFromUtf8(CopsFolderPath(Utf8FromPath(dir.path()))); }

    TempDir dir;
    const std::vector<std::uint8_t> original = CopBytes(2, {{700, CopKindTable[2]}, {1200, CopKindTable[5]}});
};

// Where the user keeps the game: a plain folder, or one named in Cyrillic with spaces, as many
// of the game's players on Windows have it.
struct GameCase {
    const char* name;
    const char* folder;  // UTF-8
};

class CopFileInGame : public CopFile, public ::testing::WithParamInterface<GameCase> {
protected:
    fs::path Game() const { return dir.path() / PathFromUtf8(GetParam().folder); }
};

}  // namespace

TEST_F(CopFile, MissingFileIsReportedAndNotCreated)
{
    TrackState state = Canyon();
    EXPECT_EQ(ReadTrackFile(state).error(), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(dir.Files().empty());
    state.path.clear();
    EXPECT_EQ(ReadTrackFile(state).error(), std::errc::no_such_file_or_directory);
    // A folder where the file should be is no cop file either.
    fs::create_directories(CanyonFile());
    EXPECT_EQ(ReadTrackFile(Canyon()).error(), std::errc::is_a_directory);
}

// Where no file is no failure, each outcome is told by its name, and only a file read gives bytes.
TEST_F(CopFile, ReadIfAnyNamesMissingUnreadableAndRead)
{
    const OnDisk<LoadedTrack> missing = ReadTrackFileIfAny(Canyon());
    EXPECT_TRUE(missing.IsMissing());
    EXPECT_FALSE(missing.IsUnreadable());
    EXPECT_FALSE(missing.Why());
    EXPECT_EQ(missing.Found(), nullptr);
    EXPECT_EQ(BytesOf(missing), std::nullopt);

    fs::create_directories(CanyonFile());
    const OnDisk<LoadedTrack> unreadable = ReadTrackFileIfAny(Canyon());
    EXPECT_FALSE(unreadable.IsMissing());
    EXPECT_TRUE(unreadable.IsUnreadable());
    EXPECT_EQ(unreadable.Why(), std::errc::is_a_directory);
    EXPECT_EQ(unreadable.Found(), nullptr);

    fs::remove(CanyonFile());
    WriteBytes(CanyonFile(), original);
    const OnDisk<LoadedTrack> read = ReadTrackFileIfAny(Canyon());
    EXPECT_FALSE(read.IsMissing());
    EXPECT_FALSE(read.IsUnreadable());
    ASSERT_NE(read.Found(), nullptr);
    EXPECT_EQ(read.Found()->report.records, 2);
    EXPECT_EQ(BytesOf(read), original);
}

TEST_F(CopFile, WriteThenReadGivesTheSameSlots)
{
    WriteBytes(CanyonFile(), original);
    auto loaded = ReadTrackFile(Canyon());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->report.records, 2);
    TrackState& state = loaded->state;
    SetKind(state, 0, CopKind::Blue);
    state.slots[0].position = 105;
    ASSERT_FALSE(SaveOver(state));
    EXPECT_EQ(ReadBytes(CanyonFile()),
              CopBytes(3, {{105, CopKindTable[1]}, {700, CopKindTable[2]}, {1200, CopKindTable[5]}}));
    EXPECT_EQ(dir.Files().size(), 1u);
}

TEST_P(CopFileInGame, NamesAreMatchedIgnoringCaseAndKeepTheirCapitals)
{
    const fs::path onDisk = Game() / "GameData" / "TRACK" / "Cops" / "CANYON.COP";
    WriteBytes(onDisk, original);
    EXPECT_TRUE(FolderExists(CopsFolderPath(Utf8FromPath(Game()))));
    EXPECT_FALSE(FolderExists(Utf8FromPath(Game() / "gamedata" / "nothing")));

    auto loaded = ReadTrackFile(CanyonIn(Game()));
    ASSERT_TRUE(loaded);
    TrackState& state = loaded->state;
    EXPECT_EQ(KindOfSlot(state, 6), SlotContent::Known(CopKind::Green));

    // The save replaces the game's file under its own name: on Windows too, where the path as
    // built names it as well.
    RemoveCop(state, 6);
    ASSERT_FALSE(SaveOver(state));
    EXPECT_EQ(ReadBytes(onDisk), CopBytes(1, {{1200, CopKindTable[5]}}));
    EXPECT_EQ(FolderNames(onDisk.parent_path()), std::vector<std::string>{"CANYON.COP"});

    // No such file yet: the catalogue's name, in the folder as it is spelt on disk.
    TrackState alps = CanyonIn(Game());
    alps.path = TrackFilePath(Utf8FromPath(Game()), TrackCatalogue[0]);
    ASSERT_FALSE(SaveOver(alps));
    EXPECT_EQ(FolderNames(onDisk.parent_path()), (std::vector<std::string>{"CANYON.COP", "alps.cop"}));
}

INSTANTIATE_TEST_SUITE_P(Folders, CopFileInGame,
                         ::testing::Values(GameCase{"Plain", "game"}, GameCase{"Cyrillic", "Игры/Гонки и трассы"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CopFile, ASaveRemovesWhatAKilledSaveLeftAndNothingElse)
{
    WriteBytes(CanyonFile(), original);
    // The short form, for paths too long for the other, may be any cop file's of the folder.
    const std::vector<std::string> leftovers = {".canyon.cop.tesslar-004217.tmp", ".tsl~421"};
    // What a save killed right after its exchange left: the bytes it replaced.
    const std::vector<std::uint8_t> setAside = CopBytes(1, {{300, CopKindTable[3]}});
    const std::vector<std::string> others = {
        ".alps.cop.tesslar-004217.tmp",     // another track's
        ".canyon.cop.tesslar-0042170.tmp",  // seven digits
        ".canyon.cop.tesslar-04217.tmp",    // five
        ".canyon.cop.tesslar-00x217.tmp",   // not a number
        "canyon.cop.tesslar-004217.tmp",    // not hidden
        ".canyon.cop.tesslar-004217.tmp~",  // another program's backup of one
        ".canyon.cop.004217.tmp",           // other programs' names
        ".canyon.cop.42.tmp",
        ".123456",
        ".tsl~42",
        ".tsl~4217",
    };
    for (const auto& name : leftovers)
        WriteBytes(CopsFolder() / name, original);
    WriteBytes(CopsFolder() / ".canyon.cop.tesslar-000001.tmp", setAside);
    WriteBytes(CopsFolder() / ".tsl~002", {});
    for (const auto& name : others)
        WriteBytes(CopsFolder() / name, original);

    std::vector<std::vector<std::uint8_t>> kept;
    const auto keep = [&kept](std::span<const std::uint8_t> bytes) {
        kept.emplace_back(bytes.begin(), bytes.end());
        return std::error_code();
    };
    ASSERT_FALSE(WriteTrackFile(Canyon(), original, keep).error);

    std::vector<std::string> expected = others;
    expected.push_back("canyon.cop");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(CopsFolder()), expected);
    // Only the leftover that differs from the file was worth keeping; an empty one holds nothing.
    EXPECT_EQ(kept, std::vector<std::vector<std::uint8_t>>{setAside});
}

TEST_F(CopFile, FailedWritesLeaveNothingBehind)
{
    // No cops folder at all.
    TrackState state = Canyon();
    EXPECT_EQ(SaveOver(state), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(fs::exists(dir.path() / "gamedata"));

    // A folder in place of the file.
    fs::create_directories(CanyonFile() / "inner");
    EXPECT_EQ(SaveOver(state), std::errc::is_a_directory);
    EXPECT_TRUE(dir.Files().empty());

    state.path.clear();
    EXPECT_TRUE(SaveOver(state));
}

#ifndef _WIN32

// Names that differ only in capitals live side by side only where names keep their case.
TEST_F(CopFile, OfSeveralNamesMatchingIgnoringCaseTheSmallestIsRead)
{
    // "CANYON.COP" < "Canyon.cop" < "canyoN.cop" byte for byte; the exact name is missing.
    WriteBytes(CopsFolder() / "Canyon.cop", CopBytes(1, {{300, CopKindTable[1]}}));
    WriteBytes(CopsFolder() / "CANYON.COP", CopBytes(1, {{300, CopKindTable[4]}}));
    WriteBytes(CopsFolder() / "canyoN.cop", CopBytes(1, {{300, CopKindTable[0]}}));
    auto loaded = ReadTrackFile(Canyon());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(KindOfSlot(loaded->state, 2), SlotContent::Known(CopKind::Red));

    // The save replaces the file that was read, and only that one.
    RemoveCop(loaded->state, 2);
    ASSERT_FALSE(SaveOver(loaded->state));
    EXPECT_EQ(ReadBytes(CopsFolder() / "CANYON.COP"), CopBytes(0, {}));
    EXPECT_EQ(ReadBytes(CopsFolder() / "Canyon.cop"), CopBytes(1, {{300, CopKindTable[1]}}));
    EXPECT_EQ(ReadBytes(CopsFolder() / "canyoN.cop"), CopBytes(1, {{300, CopKindTable[0]}}));
}

TEST_F(CopFile, AReplacedFileKeepsItsModeAndItsLink)
{
    // The game's file lives elsewhere; the cops folder only links to it.
    const fs::path real = dir.path() / "shared" / "canyon.cop";
    WriteBytes(real, original);
    fs::create_directories(CopsFolder());
    fs::create_symlink(real, CanyonFile());
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    auto loaded = ReadTrackFile(Canyon());
    ASSERT_TRUE(loaded);
    RemoveCop(loaded->state, 6);
    ASSERT_FALSE(SaveOver(loaded->state));

    EXPECT_TRUE(fs::is_symlink(CanyonFile()));
    EXPECT_EQ(ReadBytes(real), CopBytes(1, {{1200, CopKindTable[5]}}));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dir.Files().size(), 2u);  // the file and its link: no temporary file beside either
}

#endif

#ifdef __linux__

TEST_F(CopFile, APathWithoutRoomForTheUsualTemporaryNameIsSavedThroughTheShortOne)
{
    // 4,089 characters: the file's path fits the system's limit, ".canyon.cop.tesslar-NNNNNN.tmp"
    // beside it not.
    const std::size_t length = 4089;
    fs::path folder = dir.path();
    while (folder.native().size() + 1 + std::string("canyon.cop").size() < length) {
        const std::size_t room = length - folder.native().size() - std::string("/canyon.cop").size();
        folder /= std::string(room > 201 ? 100 : room - 1, 'd');
    }
    const fs::path file = folder / "canyon.cop";
    ASSERT_EQ(file.native().size(), length);
    WriteBytes(file, original);
    WriteBytes(folder / ".tsl~123", original);  // what a killed save of this kind left

    TrackState state = Canyon();
    state.path = file.native();
    auto loaded = ReadTrackFile(state);
    ASSERT_TRUE(loaded);
    RemoveCop(loaded->state, 6);
    EXPECT_FALSE(SaveOver(loaded->state));
    EXPECT_EQ(ReadBytes(file), CopBytes(1, {{1200, CopKindTable[5]}}));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"canyon.cop"});
}

TEST(CopFileRead, AReadThatFailsIsAFailureAndNoMissingFile)
{
    // Reading this file fails at once, though it opens.
    TrackState state = EmptyTrack(17);
    state.path = "/proc/self/mem";
    EXPECT_EQ(ReadTrackFile(state).error(), std::errc::io_error);
}

#endif

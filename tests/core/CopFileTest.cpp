#include <gtest/gtest.h>

#include "CopBytes.h"
#include "CopFile.h"
#include "PathMatch.h"
#include "SafeWrite.h"
#include "TempDir.h"
#include "TrackCatalogue.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tesslar;
namespace fs = std::filesystem;

namespace {

class CopFile : public ::testing::Test {
protected:
    TrackState Canyon() const
    {
        TrackState state = EmptyTrack(24);
        state.name = "Canyon (Corsica)";
        state.path = TrackFilePath(dir.path().string(), TrackCatalogue[4]);
        return state;
    }
    fs::path CopsFolder() const { return fs::path(CopsFolderPath(dir.path().string())); }

    TempDir dir;
    const std::vector<std::uint8_t> original = CopBytes(2, {{700, CopKindTable[2]}, {1200, CopKindTable[5]}});
};

}  // namespace

TEST_F(CopFile, MissingFileIsReportedAndNotCreated)
{
    TrackState state = Canyon();
    EXPECT_FALSE(ReadTrackFile(state).has_value());
    EXPECT_TRUE(dir.Files().empty());
    state.path.clear();
    EXPECT_FALSE(ReadTrackFile(state).has_value());
    // A folder where the file should be is no cop file either.
    fs::create_directories(Canyon().path);
    state = Canyon();
    EXPECT_FALSE(ReadTrackFile(state).has_value());
}

TEST_F(CopFile, WriteThenReadGivesTheSameSlots)
{
    WriteBytes(Canyon().path, original);
    TrackState state = Canyon();
    const auto report = ReadTrackFile(state);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->records, 2);
    SetKind(state, 0, 1);
    state.slots[0].position = 105;
    ASSERT_TRUE(WriteTrackFile(state));
    EXPECT_EQ(ReadBytes(Canyon().path),
              CopBytes(3, {{105, CopKindTable[1]}, {700, CopKindTable[2]}, {1200, CopKindTable[5]}}));
    EXPECT_EQ(dir.Files().size(), 1u);
}

TEST_F(CopFile, NamesAreMatchedIgnoringCaseWhereTheExactPathIsMissing)
{
    const fs::path onDisk = dir.path() / "GameData" / "TRACK" / "Cops" / "CANYON.COP";
    WriteBytes(onDisk, original);
    EXPECT_TRUE(FolderExists(CopsFolderPath(dir.path().string())));
    EXPECT_FALSE(FolderExists((dir.path() / "gamedata" / "nothing").string()));

    TrackState state = Canyon();
    ASSERT_TRUE(ReadTrackFile(state).has_value());
    EXPECT_EQ(KindOfSlot(state, 6), 2);

    RemoveCop(state, 6);
    ASSERT_TRUE(WriteTrackFile(state));
    EXPECT_EQ(ReadBytes(onDisk), CopBytes(1, {{1200, CopKindTable[5]}}));
    EXPECT_EQ(dir.Files(), std::vector<fs::path>{onDisk});

    // No such file yet: the catalogue's name, in the folder as it is spelt on disk.
    TrackState alps = Canyon();
    alps.path = TrackFilePath(dir.path().string(), TrackCatalogue[0]);
    ASSERT_TRUE(WriteTrackFile(alps));
    EXPECT_TRUE(fs::exists(onDisk.parent_path() / "alps.cop"));
}

TEST_F(CopFile, FailedWritesLeaveNothingBehind)
{
    // No cops folder at all.
    TrackState state = Canyon();
    EXPECT_FALSE(WriteTrackFile(state));
    EXPECT_FALSE(fs::exists(dir.path() / "gamedata"));

    // A folder in place of the file.
    fs::create_directories(fs::path(state.path) / "inner");
    EXPECT_FALSE(WriteTrackFile(state));
    EXPECT_TRUE(dir.Files().empty());

    state.path.clear();
    EXPECT_FALSE(WriteTrackFile(state));
}

#ifndef _WIN32

namespace {
// Runs body in a child process and gives its exit status.
template <typename Body>
int InChild(Body body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
}  // namespace

TEST_F(CopFile, AFullDiskLeavesTheOldFileWhole)
{
    WriteBytes(Canyon().path, original);
    TrackState state = Canyon();
    ASSERT_TRUE(ReadTrackFile(state).has_value());
    for (std::size_t i = 0; i < 24; ++i)
        SetKind(state, i, i % 6);

    // A file-size limit below the new file's size makes the write fail as a full disk would.
    const int status = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return WriteTrackFile(state) ? 0 : 1;
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ReadBytes(Canyon().path), original);
    EXPECT_EQ(dir.Files().size(), 1u);
}

TEST_F(CopFile, AFolderThatTakesNoNewFileIsWrittenInPlace)
{
    WriteBytes(Canyon().path, original);
    chmod(CopsFolder().c_str(), 0555);
    chmod(Canyon().path.c_str(), 0666);
    const auto replacement = CopBytes(1, {{300, CopKindTable[3]}});

    // Root may create files anywhere, so the write runs as an unprivileged user.
    const int status = InChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            return 2;
        return SafeWriteFile(Canyon().path, replacement) ? 0 : 1;
    });
    chmod(CopsFolder().c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(Canyon().path), replacement);
    EXPECT_EQ(dir.Files().size(), 1u);

    // And in place, a failure puts the old bytes back.
    chmod(CopsFolder().c_str(), 0555);
    const std::vector<std::uint8_t> large(4000, 0x42);
    const int failed = InChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            return 2;
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        return SafeWriteFile(Canyon().path, large) ? 0 : 1;
    });
    chmod(CopsFolder().c_str(), 0755);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ReadBytes(Canyon().path), replacement);
}

#endif

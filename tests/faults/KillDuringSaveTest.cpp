// Saves killed at random instants: whatever the instant, the file on disk is the old one or
// the new one, whole. A temporary file may be left by a kill; the cop file never suffers.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "CopBytes.h"
#include "CopRecords.h"
#include "GameFolder.h"
#include "TempDir.h"
#include "TrackCatalogue.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 200;

// What "tesslar-cop resave --force" makes of a file: its records placed and written back.
std::vector<std::uint8_t> Resaved(const std::vector<std::uint8_t>& file)
{
    return EncodeRecords(PlaceRecords(file, NewTrack(TrackCatalogue[0], "alps.cop")).state);
}

// Runs the tool over the file again and again in a process group of its own, so that one
// kill reaches whichever save is under way.
pid_t StartResaveLoop(const fs::path& file)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", "while \"$0\" resave --force 0 \"$1\"; do :; done", COP_TOOL, file.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

std::chrono::microseconds OneResave(const fs::path& file)
{
    const auto start = Clock::now();
    const std::string command = std::string(COP_TOOL) + " resave --force 0 '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

TEST(KillDuringSave, FileIsAlwaysTheOldOrTheNewOneWhole)
{
    GameFolder folder;
    const fs::path file = folder.root / "alps.cop";
    // Out of slot order, with a wrong header and odd first fields: every resave rewrites it.
    const std::vector<std::uint8_t> old = CopBytes(
        99,
        {{1200, CopKindTable[5], 7}, {300, CopKindTable[0], 0}, {800, CopKindTable[3], 2}, {1650, CopKindTable[1], 1}});
    const std::vector<std::uint8_t> fresh = Resaved(old);
    ASSERT_NE(fresh, old);

    std::vector<std::chrono::microseconds> runs;
    for (int i = 0; i < 5; ++i) {
        WriteBytes(file, old);
        runs.push_back(OneResave(file));
        ASSERT_EQ(ReadBytes(file), fresh) << "the tool does not save what the editor saves";
    }
    std::sort(runs.begin(), runs.end());
    // Kills spread over the first few saves of the loop, the first of which replaces the old file.
    std::uniform_int_distribution<long> delay(0, 3 * runs[2].count());
    std::mt19937 random(std::random_device{}());

    int sawOld = 0, sawNew = 0, tempsLeft = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        WriteBytes(file, old);
        const pid_t pid = StartResaveLoop(file);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(-pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        const std::vector<std::uint8_t> now = ReadBytes(file);
        ASSERT_TRUE(now == old || now == fresh) << "kill " << kill << " left " << now.size() << " bytes";
        (now == old ? sawOld : sawNew) += 1;
    }
    // What the kills left beside the file goes with the next save that completes, and nothing else.
    tempsLeft = static_cast<int>(FolderNames(folder.root).size()) - 1;
    const fs::path foreign = folder.root / ".alps.cop.notours.tmp";
    WriteBytes(foreign, old);
    OneResave(file);
    EXPECT_EQ(ReadBytes(file), fresh);
    EXPECT_EQ(FolderNames(folder.root), (std::vector<std::string>{".alps.cop.notours.tmp", "alps.cop"}));
    // Kills landed both before and after a save had put its file in place.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    RecordProperty("old", sawOld);
    RecordProperty("new", sawNew);
    RecordProperty("temporary_files_left", tempsLeft);
    std::cout << Kills << " kills: old file " << sawOld << " times, new file " << sawNew << " times, " << tempsLeft
              << " temporary files left by the kills, removed by the next save; one resave takes about "
              << runs[2].count() << " us\n";
}

}  // namespace
}  // namespace tesslar::test

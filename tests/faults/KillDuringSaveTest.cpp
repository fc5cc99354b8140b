// Saves killed at random instants, on both paths a save takes: through a temporary file, and in
// place where the folder takes no new file. Whatever the instant, a reader finds the old file's
// cops or the new file's; through a temporary file the cop file is even byte for byte the old
// one or the new one. A temporary file may be left by a kill; the cop file never suffers.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameFolder.h"
#include "SaveFixtures.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 200;

// Runs the shell line over the file in a process group of its own, so that one kill reaches
// whichever save is under way; as an unprivileged user when asked and started as root.
pid_t StartTool(const char* line, const ToolCopy& tool, const fs::path& file, bool unprivileged)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
            _exit(126);
        setenv("XDG_DATA_HOME", tool.dataHome.c_str(), 1);
        execl("/bin/sh", "sh", "-c", line, tool.program.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

// Waits until every process of the group has ended, the tool that sh started included: a killed
// save holds its temporary file until its process is gone, and a loaded machine takes its time.
void ReapGroup(pid_t group)
{
    int status = 0;
    while (waitpid(-group, &status, 0) > 0 || errno == EINTR) {}
}

std::chrono::microseconds OneResave(const ToolCopy& tool, const fs::path& file, bool unprivileged)
{
    const auto start = Clock::now();
    int status = 0;
    waitpid(StartTool("\"$0\" resave --force 0 \"$1\"", tool, file, unprivileged), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

struct Tally {
    int old = 0, fresh = 0, between = 0;  // between: neither file's bytes, one file's cops
};

// Kills a loop of resaves of old, again and again, each after a random delay spread over the
// first few saves of the loop (the first replaces the old file); sees what each kill left.
Tally KillResaves(const GameFolder& folder, const fs::path& file, const std::vector<std::uint8_t>& old,
                  bool unprivileged)
{
    // Orphans of the killed groups come to this process, which can then wait for them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const ToolCopy tool = CopyToolInto(folder.root, unprivileged);
    const std::vector<std::uint8_t> fresh = Resaved(old);
    std::vector<std::chrono::microseconds> runs;
    for (int i = 0; i < 5; ++i) {
        WriteBytes(file, old);
        runs.push_back(OneResave(tool, file, unprivileged));
        EXPECT_EQ(ReadBytes(file), fresh) << "the tool does not save what the editor saves";
    }
    std::sort(runs.begin(), runs.end());
    std::uniform_int_distribution<long> delay(0, 3 * runs[2].count());
    std::mt19937 random(std::random_device{}());

    Tally tally;
    for (int kill = 0; kill < Kills; ++kill) {
        WriteBytes(file, old);
        const pid_t pid = StartTool("while \"$0\" resave --force 0 \"$1\"; do :; done", tool, file, unprivileged);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(-pid, SIGKILL);
        ReapGroup(pid);

        const std::vector<std::uint8_t> now = ReadBytes(file);
        if (now == old || now == fresh) {
            (now == old ? tally.old : tally.fresh) += 1;
            continue;
        }
        tally.between += 1;
        EXPECT_TRUE(CopsOf(now) == CopsOf(old) || CopsOf(now) == CopsOf(fresh))
            << "kill " << kill << " left " << now.size() << " bytes whose cops are neither file's";
    }
    std::cout << Kills << " kills: old file " << tally.old << " times, new file " << tally.fresh
              << " times, the new cops before the cut " << tally.between << " times; one resave takes about "
              << runs[2].count() << " us\n";
    return tally;
}

TEST(KillDuringSave, FileIsAlwaysTheOldOrTheNewOneWhole)
{
    GameFolder folder;
    const fs::path file = folder.root / "alps.cop";
    // Out of slot order, with a wrong header and odd first fields: every resave rewrites it.
    const std::vector<std::uint8_t> old = CopBytes(
        99,
        {{1200, CopKindTable[5], 7}, {300, CopKindTable[0], 0}, {800, CopKindTable[3], 2}, {1650, CopKindTable[1], 1}});
    ASSERT_NE(Resaved(old), old);

    const Tally tally = KillResaves(folder, file, old, false);
    EXPECT_EQ(tally.between, 0);
    // Kills landed both before and after a save had put its file in place.
    EXPECT_GT(tally.old, 0);
    EXPECT_GT(tally.fresh, 0);

    // What the kills left beside the file goes with the next save that completes, and nothing else.
    const int tempsLeft = static_cast<int>(FolderNames(folder.root).size()) - 3;
    const fs::path foreign = folder.root / ".alps.cop.notours.tmp";
    WriteBytes(foreign, old);
    OneResave(CopyToolInto(folder.root, false), file, false);
    EXPECT_EQ(ReadBytes(file), Resaved(old));
    EXPECT_EQ(FolderNames(folder.root), (std::vector<std::string>{".alps.cop.notours.tmp", "alps.cop", "bin", "data"}));
    RecordProperty("temporary_files_left", tempsLeft);
}

TEST(KillDuringSave, InPlaceTheCopsAreAlwaysTheOldOrTheNewOnes)
{
    GameFolder folder;
    const fs::path file = folder.root / "cops" / "alps.cop";
    const std::vector<std::uint8_t> old = LongFileToShorten();
    WriteBytes(file, old);
    MakeFolderRefuseNewFiles(file);

    const Tally tally = KillResaves(folder, file, old, true);
    EXPECT_GT(tally.old, 0);
    EXPECT_GT(tally.fresh, 0);
    EXPECT_EQ(FolderNames(file.parent_path()), std::vector<std::string>{"alps.cop"});
}

}  // namespace
}  // namespace tesslar::test

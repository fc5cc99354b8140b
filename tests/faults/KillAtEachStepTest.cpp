// Saves killed exactly at each of their steps, on both paths, over a file the save makes much
// shorter: a reader finds the old cops or the new ones after every kill, and the save that
// follows puts the new file whole in place and leaves nothing else beside it.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopFile.h"
#include "FileSteps.h"
#include "SaveFixtures.h"
#include "SaveOver.h"
#include "TempDir.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

class KillAtEachStep : public ::testing::TestWithParam<SavePath> {};

TEST_P(KillAtEachStep, LeavesTheOldCopsOrTheNewOnes)
{
    TempDir dir;
    const fs::path file = dir.path() / "cops" / "alps.cop";
    const std::vector<std::uint8_t> old = LongFileToShorten();
    const std::vector<std::uint8_t> fresh = Resaved(old);
    WriteBytes(file, old);
    const ChildLimits limits = GetParam().inPlace ? MakeFolderRefuseNewFiles(file) : ChildLimits{};

    std::vector<std::string> left;  // what each kill left: "old", "new", or "new cops in N bytes"
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 20) << "the save never ends";
        WriteBytes(file, old);
        const std::string report = RunInChild(limits, [&] {
            int passed = 0;
            SetFileStepHook([&](FileStep) {
                if (++passed == step)
                    std::raise(SIGKILL);
                return std::error_code();
            });
            const std::error_code error = SaveOver(PlaceRecords(old, AlpsAt(file)).state);
            return error ? "save failed: " + error.message() : std::string();
        });
        if (report.empty())
            break;
        ASSERT_EQ(report, "child killed by signal 9") << "at step " << step;
        const std::vector<std::uint8_t> now = ReadBytes(file);
        if (now == old || now == fresh)
            left.push_back(now == old ? "old" : "new");
        else if (CopsOf(now) == CopsOf(fresh))
            left.push_back("new cops in " + std::to_string(now.size()) + " bytes");
        else
            ADD_FAILURE() << "a kill at step " << step << " left cops neither file has";
    }
    EXPECT_EQ(ReadBytes(file), fresh);
    EXPECT_EQ(FolderNames(file.parent_path()), std::vector<std::string>{"alps.cop"});

    // The first step is the caller's read. Through a temporary file the old file stays until the
    // exchange, after which the old file set aside is read to compare (the leftover of the kill
    // before adds a read of its own, by the clean-up); in place the old file is read under the
    // lock, the one write puts the new cops over the old, and the file is cut to length after that.
    const std::vector<std::string> expected =
        GetParam().inPlace
            ? std::vector<std::string>{"old", "old", "new cops in 1104 bytes", "new cops in 1104 bytes", "new", "new"}
            : std::vector<std::string>{"old", "old", "old", "old", "old", "old", "new"};
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(, KillAtEachStep, ::testing::ValuesIn(SavePaths), ParamName{});

}  // namespace
}  // namespace tesslar::test

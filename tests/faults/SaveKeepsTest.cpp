// What a save keeps when the system fails it or another user runs it: a save whose flush to disk
// fails leaves the old file exactly as it was and nothing beside it; a replace by root keeps the
// file's owner, group and mode.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CopFile.h"
#include "FileSteps.h"
#include "SaveFixtures.h"
#include "SaveOver.h"
#include "TempDir.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

class FailedSync : public ::testing::TestWithParam<SavePath> {};

TEST_P(FailedSync, FailsTheSaveAndLeavesTheOldFileExactly)
{
    TempDir dir;
    const fs::path file = dir.path() / "cops" / "alps.cop";
    const std::vector<std::uint8_t> old = LongFileToShorten();
    WriteBytes(file, old);
    const ChildLimits limits = GetParam().inPlace ? MakeFolderRefuseNewFiles(file) : ChildLimits{};

    // Each flush in turn fails, until the save needs no more of them than were failed.
    int syncs = 0;
    for (int failing = 1;; ++failing) {
        ASSERT_LT(failing, 10) << "the save never ends";
        const std::string report = RunInChild(limits, [&] {
            int passed = 0;
            SetFileStepHook([&](FileStep step) {
                const bool fail = step == FileStep::Sync && ++passed == failing;
                return fail ? std::make_error_code(std::errc::io_error) : std::error_code();
            });
            const std::error_code error = SaveOver(PlaceRecords(old, AlpsAt(file)).state);
            return passed < failing ? std::string("saved") : "failed: " + error.message();
        });
        if (report == "saved")
            break;
        ++syncs;
        EXPECT_EQ(report, "failed: Input/output error") << "flush " << failing;
        EXPECT_EQ(ReadBytes(file), old) << "flush " << failing;
        EXPECT_EQ(FolderNames(file.parent_path()), std::vector<std::string>{"alps.cop"}) << "flush " << failing;
    }
    // The temporary file is flushed once; in place, the new bytes and then the cut.
    EXPECT_EQ(syncs, GetParam().inPlace ? 2 : 1);
    EXPECT_EQ(ReadBytes(file), Resaved(old));
}

INSTANTIATE_TEST_SUITE_P(, FailedSync, ::testing::ValuesIn(SavePaths), ParamName{});

TEST(ReplaceByRoot, KeepsTheOwnerGroupAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root saves over another user's file";
    TempDir dir;
    const fs::path file = dir.path() / "alps.cop";
    const std::vector<std::uint8_t> old = LongFileToShorten();
    WriteBytes(file, old);
    ASSERT_EQ(chown(file.c_str(), NobodyId, NobodyId), 0);
    fs::permissions(file, fs::perms(0640));

    ASSERT_FALSE(SaveOver(PlaceRecords(old, AlpsAt(file)).state));
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, NobodyId);
    EXPECT_EQ(info.st_gid, NobodyId);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(file), Resaved(old));
}

}  // namespace
}  // namespace tesslar::test

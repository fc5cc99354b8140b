// Whatever stands where a cop file should be, the reader, the writer and tesslar-cop answer at
// once with its true reason and leave it as it was; only a file that is not there is missing.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "ChildProcess.h"
#include "CopBytes.h"
#include "CopFile.h"
#include "SaveFixtures.h"
#include "SaveOver.h"
#include "SpecialFiles.h"
#include "TempDir.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string err;
};

ToolRun ShowWithTool(const fs::path& file, const fs::path& errFile)
{
    const std::string command =
        std::string(COP_TOOL) + " show 0 '" + file.string() + "' >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    const auto err = ReadBytes(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {err.begin(), err.end()}};
}

// What a path holds, as far as telling a change goes.
std::string Kind(const fs::path& at)
{
    const fs::file_status status = fs::symlink_status(at);
    std::string kind = std::to_string(static_cast<int>(status.type()));
    // Appended piece by piece: GCC 12 at -O3 takes `" " + std::string` for an overlapping copy.
    if (fs::is_regular_file(status)) {
        kind += ' ';
        kind += std::to_string(fs::file_size(at));
    }
    return kind;
}

class HostileFile : public ::testing::TestWithParam<SpecialFile> {
protected:
    TempDir dir;
    const fs::path file = dir.path() / "alps.cop";
};

TEST_P(HostileFile, IsRefusedAtOnceWithItsReasonAndLeftAsItWas)
{
    GetParam().make(file);
    const std::error_code reason = GetParam().reason();
    const std::string before = Kind(file);

    EXPECT_EQ(ReadTrackFile(AlpsAt(file)).error(), reason);

    TrackState state = AlpsAt(file);
    SetKind(state, 2, CopKind::Red);
    EXPECT_EQ(SaveOver(state), reason);
    EXPECT_EQ(Kind(file), before);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"alps.cop"}) << "a temporary file was left";

    const ToolRun run = ShowWithTool(file, dir.path() / "err.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tesslar-cop: cannot open " + file.string() + ": " + reason.message() + "\n");
}

INSTANTIATE_TEST_SUITE_P(, HostileFile, ::testing::ValuesIn(SpecialFiles), ParamName{});

TEST(ReadFailure, OnlyAFileThatIsNotThereIsMissing)
{
    TempDir dir;
    const fs::path unreadable = dir.path() / "alps.cop";
    WriteBytes(unreadable, CopBytes(1, {{300, CopKindTable[0]}}));
    fs::permissions(unreadable, fs::perms::none);
    WriteBytes(dir.path() / "file", {});
    struct Case {
        fs::path path;
        std::errc reason;
    };
    const Case cases[] = {
        {dir.path() / "canyon.cop", std::errc::no_such_file_or_directory},
        {dir.path() / "nowhere" / "alps.cop", std::errc::no_such_file_or_directory},
        {dir.path() / "file" / "alps.cop", std::errc::not_a_directory},
        {unreadable, std::errc::permission_denied},
    };
    // Root reads any file: the reader runs as a user the mode keeps out.
    const std::string report = RunInChild({true, std::nullopt}, [&] {
        std::string failures;
        for (const Case& c : cases) {
            const std::error_code got = ReadTrackFile(AlpsAt(c.path)).error();
            if (got != c.reason)
                failures += c.path.string() + ": " + got.message() + "; ";
        }
        return failures;
    });
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace tesslar::test

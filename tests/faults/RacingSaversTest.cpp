// Two programs saving one file again and again at the same time: neither takes the other's
// temporary file away, so every save succeeds, and the file is whole at the end.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveFixtures.h"
#include "TempDir.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

constexpr int SavesEach = 150;

// A loop of resaves; each failure's message goes to errors.
pid_t StartSaver(const fs::path& file, const fs::path& errors)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string line =
            "i=0; while [ $i -lt " + std::to_string(SavesEach) +
            " ]; do \"$0\" resave --force 0 \"$1\" || echo \"status $?\" >&2; i=$((i+1)); done 2>\"$2\"";
        execl("/bin/sh", "sh", "-c", line.c_str(), COP_TOOL, file.c_str(), errors.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

TEST(RacingSavers, EverySaveSucceeds)
{
    TempDir dir;
    const fs::path folder = dir.path() / "cops";
    const fs::path file = folder / "alps.cop";
    const std::vector<std::uint8_t> old = LongFileToShorten();
    WriteBytes(file, old);

    const std::vector<fs::path> errors = {dir.path() / "first.err", dir.path() / "second.err"};
    std::vector<pid_t> savers;
    for (const fs::path& err : errors)
        savers.push_back(StartSaver(file, err));
    for (const pid_t pid : savers) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const fs::path& err : errors) {
        const std::vector<std::uint8_t> said = ReadBytes(err);
        EXPECT_EQ(std::string(said.begin(), said.end()), "") << err;
    }
    EXPECT_EQ(ReadBytes(file), Resaved(old));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"alps.cop"});
}

}  // namespace
}  // namespace tesslar::test

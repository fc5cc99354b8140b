// Saves racing other writers of the same file. Whatever the order, the file is always one
// writer's whole content, and no save takes away another's content unseen: what it replaces is
// what it read, or it is kept and told.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileBytes.h"
#include "GameFolder.h"
#include "ReplaceFile.h"
#include "SaveFixtures.h"
#include "TempDir.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int Rounds = 300;

// A content, told apart from every other by its first four bytes.
Bytes Content(std::int32_t id)
{
    Bytes bytes(24, static_cast<std::uint8_t>(id));
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(id) >> (8 * i));
    return bytes;
}

std::int32_t IdOf(const Bytes& bytes)
{
    return bytes.size() >= 4 ? ReadLe32(bytes) : -1;
}

// Another program that writes the file again and again, each time by an exchange of names, so
// that it knows what it replaced: it logs the id of each, until stop has no writer any more.
pid_t StartOtherWriter(const fs::path& file, const fs::path& log, const int (&stop)[2])
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    close(stop[1]);
    fcntl(stop[0], F_SETFL, O_NONBLOCK);
    FILE* out = std::fopen(log.c_str(), "w");
    const fs::path temp = file.parent_path() / "other.tmp";
    char ignored = 0;
    for (std::int32_t id = 1000000; read(stop[0], &ignored, 1) < 0 && errno == EAGAIN; ++id) {
        WriteBytes(temp, Content(id));
        if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0)
            _exit(2);
        std::fprintf(out, "%d\n", IdOf(ReadBytes(temp)));
        fs::remove(temp);
        usleep(1000);
    }
    std::fclose(out);
    _exit(0);
}

TEST(RacingSavers, NoSaveTakesAwayAnotherWritersContentUnseen)
{
    TempDir dir;
    const fs::path file = dir.path() / "cops" / "canyon.cop";
    WriteBytes(file, Content(0));
    const fs::path log = dir.path() / "other.log";
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    const pid_t other = StartOtherWriter(file, log, stop);
    close(stop[0]);

    std::set<std::int32_t> readBySaves, kept;
    int told = 0;
    for (std::int32_t round = 1; round <= Rounds; ++round) {
        const auto asRead = ReadFileBytes(file);
        ASSERT_TRUE(asRead);
        ASSERT_TRUE(IdOf(*asRead) >= 0) << "a reader found a file cut short";
        readBySaves.insert(IdOf(*asRead));
        const ReplaceOutcome outcome =
            ReplaceFile(file, Content(round), 1024, *asRead, [&kept](std::span<const std::uint8_t> bytes) {
                kept.insert(IdOf(Bytes(bytes.begin(), bytes.end())));
                return std::error_code();
            });
        ASSERT_FALSE(outcome.error) << outcome.error.message();
        told += outcome.changedMeanwhile ? 1 : 0;
    }
    close(stop[1]);
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Each of the other program's contents left the file through exactly one exchange: its own
    // next one (logged), or a save's, which must have read it or kept it.
    std::set<std::int32_t> replacedByOther;
    FILE* in = std::fopen(log.c_str(), "r");
    ASSERT_NE(in, nullptr);
    std::int32_t id = 0;
    std::int32_t written = 0;
    while (std::fscanf(in, "%d", &id) == 1) {
        replacedByOther.insert(id);
        ++written;
    }
    std::fclose(in);
    const std::int32_t final = IdOf(ReadBytes(file));
    int lostUnseen = 0;
    for (std::int32_t content = 1000000; content < 1000000 + written; ++content) {
        if (content != final && !replacedByOther.contains(content) && !readBySaves.contains(content) &&
            !kept.contains(content))
            ++lostUnseen;
    }
    std::cout << Rounds << " saves against " << written << " writes of another program: " << told
              << " replaced a change made after their read, and kept it\n";
    EXPECT_EQ(lostUnseen, 0);
    EXPECT_EQ(ReadBytes(file), Content(final)) << "the file is no writer's whole content";
    EXPECT_EQ(static_cast<int>(kept.size()), told);
    EXPECT_EQ(FolderNames(file.parent_path()).size(), 1u);
}

// One run of the tool, its standard error in a file; unprivileged when asked and started as root.
pid_t StartTool(const ToolCopy& tool, const char* track, const fs::path& file, const fs::path& errors,
                bool unprivileged)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0))
        _exit(126);
    const int err = open(errors.c_str(), O_WRONLY | O_TRUNC);
    if (err < 0 || dup2(err, 2) < 0)
        _exit(125);
    setenv("XDG_DATA_HOME", tool.dataHome.c_str(), 1);
    execl(tool.program.c_str(), "tesslar-cop", "resave", "--force", track, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

bool Holds(const fs::path& folder, const Bytes& bytes)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && ReadBytes(entry.path()) == bytes)
            return true;
    return false;
}

class RacingTools : public ::testing::TestWithParam<SavePath> {};

// The tool saving the file as Alps and as Foothills at once: each writes its own content (the
// second keeps fewer slots), so a revert would show. Alps's content can only be last where its
// save replaced Foothills's, which it never read: then it must have said so and kept it.
TEST_P(RacingTools, TheFileIsOneSavesAndTheOtherIsNeverLostUnseen)
{
    GameFolder folder;
    const fs::path file = folder.root / "cops" / "alps.cop";
    const Bytes old = LongFileToShorten();
    WriteBytes(file, old);
    const ToolCopy tool = CopyToolInto(folder.root, GetParam().inPlace);
    if (GetParam().inPlace)
        MakeFolderRefuseNewFiles(file);
    const Bytes alps = Resaved(old);
    const Bytes foothills = EncodeRecords(PlaceRecords(old, NewTrack(TrackCatalogue[7], "foothills.cop")).state);
    ASSERT_NE(alps, foothills);

    int alpsLast = 0, told = 0;
    for (int round = 0; round < Rounds; ++round) {
        WriteBytes(file, old);
        const fs::path alpsErrors = folder.root / "alps.err", foothillsErrors = folder.root / "foothills.err";
        for (const fs::path& errors : {alpsErrors, foothillsErrors}) {
            WriteBytes(errors, {});
            if (GetParam().inPlace)
                HandToChild(errors.string());
        }
        const pid_t first = StartTool(tool, "0", file, alpsErrors, GetParam().inPlace);
        const pid_t second = StartTool(tool, "7", file, foothillsErrors, GetParam().inPlace);
        for (const pid_t pid : {first, second}) {
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const Bytes now = ReadBytes(file);
        ASSERT_TRUE(now == alps || now == foothills) << "round " << round << " left a file of neither save";
        const auto said = [](const fs::path& errors) {
            const Bytes text = ReadBytes(errors);
            return std::string(text.begin(), text.end()).find("just before the save") != std::string::npos;
        };
        told += (said(alpsErrors) ? 1 : 0) + (said(foothillsErrors) ? 1 : 0);
        if (now == alps) {
            ++alpsLast;
            ASSERT_TRUE(said(alpsErrors)) << "round " << round << ": Alps's save replaced Foothills's unseen";
            ASSERT_TRUE(Holds(tool.dataHome, foothills)) << "round " << round << ": Foothills's content is lost";
        }
    }
    std::cout << Rounds << " rounds: Alps's save last " << alpsLast << " times; " << told
              << " saves replaced the other's content and kept it\n";
    EXPECT_EQ(FolderNames(file.parent_path()), std::vector<std::string>{"alps.cop"});
}

INSTANTIATE_TEST_SUITE_P(, RacingTools, ::testing::ValuesIn(SavePaths), ParamName{});

}  // namespace
}  // namespace tesslar::test

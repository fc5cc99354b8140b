/*
 * Runs the demo tool through the shell against a temporary folder and checks its exit status,
 * standard output and the standard error that RunTool leaves in err.txt. Help exits 0 with the
 * usage on standard output, and misuse exits 2 with a reason followed by the usage. A fresh folder
 * gets 14 cop files, none of them Monaco5. A folder that already holds game data is refused with
 * status 1 unless --force is given; forced, the tool writes into the capitalised folders already
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NativeFile.h"
#include "TempDir.h"
#include "ToolRun.h"

using tesslar::Utf8FromPath;

namespace {

// Runs the program named by DEMO_TOOL; its standard error ends up in err.txt inside dir, which Err
// reads back.
ToolRun Demo(const TempDir& dir, const std::vector<std::string>& args)
{
    return RunTool(DEMO_TOOL, dir, args);
}

}  // namespace

TEST(DemoTool, HelpAndWrongArguments)
{
    TempDir dir;
    const ToolRun help = Demo(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can only match at the start, so comparing its result with 0 checks
    // that the output begins with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: tesslar-demo [--force] FOLDER\n", 0), 0u) << help.out;
    EXPECT_EQ(Err(dir), "");

    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const Case cases[] = {
        {{}, "no FOLDER given"},
        {{"one", "two"}, "unexpected argument two"},
        {{"--frob", "one"}, "unknown option --frob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = Demo(dir, c.args);
        EXPECT_EQ(run.status, 2);
        // Each misuse exits 2, and standard error must begin with the tool's name, the reason on
        // its own line, then the usage.
        EXPECT_EQ(Err(dir).rfind("tesslar-demo: " + c.said + "\nUsage: ", 0), 0u) << Err(dir);
    }
    // Each run's 2> redirect creates err.txt, so it is the only entry: no run above made anything
    // else.
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"err.txt"});
}

TEST(DemoTool, WritesEveryTrackButOne)
{
    TempDir dir;
    const auto game = dir.path() / "Racer";
    const ToolRun run = Demo(dir, {Utf8FromPath(game)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Utf8FromPath(game) + "\n");
    const std::vector<std::string> written = FolderNames(game / "gamedata" / "track" / "cops");
    EXPECT_EQ(written.size(), 14u);
    EXPECT_EQ(std::count(written.begin(), written.end(), "Monaco5.cop"), 0);
}

// A user's game folder keeps its cop files unless the demo is forced over them; forced, it
// writes into the folders there, whatever their capitals.
TEST(DemoTool, LeavesAGameFolderAloneUnlessForced)
{
    TempDir dir;
    const auto game = dir.path() / "Racer";
    const auto cops = game / "GameData" / "Track" / "COPS";
    // Known bytes, so a later read can tell whether the tool overwrote the user's file.
    const std::vector<std::uint8_t> users{1, 0, 0, 0};
    WriteBytes(cops / "ALPS.COP", users);
    WriteBytes(cops / "MONACO5.COP", users);

    const ToolRun refused = Demo(dir, {Utf8FromPath(game)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(Err(dir).find(Utf8FromPath(game) + " already holds a gamedata folder"), std::string::npos) << Err(dir);
    EXPECT_EQ(FolderNames(cops), (std::vector<std::string>{"ALPS.COP", "MONACO5.COP"}));
    EXPECT_EQ(ReadBytes(cops / "ALPS.COP"), users);

    EXPECT_EQ(Demo(dir, {"--force", Utf8FromPath(game)}).status, 0);
    // Forcing reuses GameData rather than adding a lower-case gamedata beside it.
    EXPECT_EQ(FolderNames(game), std::vector<std::string>{"GameData"});
    const std::vector<std::string> written = FolderNames(cops);
    EXPECT_EQ(written.size(), 14u);
    EXPECT_EQ(std::count(written.begin(), written.end(), "MONACO5.COP"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "ALPS.COP"), 1);
    EXPECT_NE(ReadBytes(cops / "ALPS.COP"), users);
}

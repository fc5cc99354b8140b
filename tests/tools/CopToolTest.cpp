#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "CopBytes.h"
#include "TempDir.h"

namespace {

struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool with the given arguments; standard error goes to err.txt in dir.
ToolRun Tool(const TempDir& dir, const std::string& args)
{
    const std::string command = std::string(COP_TOOL) + " " + args + " 2>" + (dir.path() / "err.txt").string();
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Err(const TempDir& dir)
{
    const auto bytes = ReadBytes(dir.path() / "err.txt");
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(CopTool, ShowPrintsTheTrackAsTheEditorLoadsIt)
{
    TempDir dir;
    const auto file = dir.path() / "SKIDPAD.COP";
    // Slot 1 gets a kind-3 cop; a second record lands beyond the two slots in use.
    WriteBytes(file, CopBytes(0, {{215, tesslar::CopKindTable[2]}, {420, tesslar::CopKindTable[0]}}));
    const ToolRun run = Tool(dir, "show 3 '" + file.string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "Location: SkidPad\n"
              "Distance: 200\n"
              "Count cops: 2\n"
              "Count_max cops: 2\n"
              "0 100 6\n"
              "1 215 2\n"
              "Records not kept by Save: 1\n");
}

TEST(CopTool, ResaveWritesWhatSaveWrites)
{
    TempDir dir;
    const auto file = dir.path() / "alps.cop";
    WriteBytes(file, CopBytes(9, {{720, tesslar::CopKindTable[4], 0}, {130, tesslar::CopKindTable[1]}}));
    EXPECT_EQ(Tool(dir, "resave 0 " + file.string()).status, 0);
    EXPECT_EQ(ReadBytes(file), CopBytes(2, {{130, tesslar::CopKindTable[1]}, {720, tesslar::CopKindTable[4]}}));

    const auto before = ReadBytes(file);
    EXPECT_EQ(Tool(dir, "resave 2 " + file.string()).status, 1);  // the read-only track
    EXPECT_NE(Err(dir).find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), before);

    std::filesystem::permissions(file, std::filesystem::perms(0444));
    EXPECT_EQ(Tool(dir, "resave 0 " + file.string()).status, 1);
    EXPECT_EQ(Err(dir), "tesslar-cop: cannot write " + file.string() + ": Permission denied; it was left as it was\n");
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(CopTool, BadArgumentsAndMissingFiles)
{
    TempDir dir;
    const auto missing = (dir.path() / "none.cop").string();
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"", 2},
        {"show", 2},
        {"show 15 " + missing, 2},
        {"show -1 " + missing, 2},
        {"show 1x " + missing, 2},
        {"list 1 " + missing, 2},
        {"show 1 " + missing + " extra", 2},
        {"show 4 " + missing, 1},
        {"resave 4 " + missing, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Tool(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.empty());
        const std::string err = Err(dir);
        // A file that cannot be read is named, with the system's reason.
        const std::string said = c.status == 2 ? "Usage:" : missing + ": No such file or directory";
        EXPECT_NE(err.find(said), std::string::npos) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    const ToolRun help = Tool(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tesslar-cop show TRACK FILE\n", 0), 0u);
}

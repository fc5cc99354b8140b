#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "CopBytes.h"
#include "NativeFile.h"
#include "TempDir.h"

using tesslar::PathFromUtf8;
using tesslar::Utf8FromPath;

namespace {

struct ToolRun {
    int status;
    std::string out;
};

#ifdef _WIN32

// No Windows name holds a quote.
std::string Quoted(const std::string& arg)
{
    return "\"" + arg + "\"";
}

#else

std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

#endif

ToolRun RunCommand(const std::string& command)
{
#ifdef _WIN32
    // cmd.exe runs the line; the outer quotes keep it from taking the first and last quote as its
    // own. Wide, so that no letter of a path is lost to the ANSI code page.
    std::FILE* pipe = _wpopen(PathFromUtf8("\"" + command + "\"").c_str(), L"rb");
#else
    std::FILE* pipe = popen(command.c_str(), "r");
#endif
    ToolRun run{-1, {}};
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
#ifdef _WIN32
    run.status = _pclose(pipe);
#else
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
}

// Runs the tool with the given arguments; standard error goes to err.txt in dir.
ToolRun Tool(const TempDir& dir, const std::vector<std::string>& args)
{
    std::string command = Quoted(COP_TOOL);
    for (const std::string& arg : args)
        command += " " + Quoted(arg);
    return RunCommand(command + " 2>" + Quoted(Utf8FromPath(dir.path() / "err.txt")));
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
    const ToolRun run = Tool(dir, {"show", "3", Utf8FromPath(file)});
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
    const std::string path = Utf8FromPath(file);
    WriteBytes(file, CopBytes(9, {{720, tesslar::CopKindTable[4], 0}, {130, tesslar::CopKindTable[1]}}));
    EXPECT_EQ(Tool(dir, {"resave", "0", path}).status, 0);
    EXPECT_EQ(ReadBytes(file), CopBytes(2, {{130, tesslar::CopKindTable[1]}, {720, tesslar::CopKindTable[4]}}));

    const auto before = ReadBytes(file);
    EXPECT_EQ(Tool(dir, {"resave", "2", path}).status, 1);  // the read-only track
    EXPECT_NE(Err(dir).find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), before);

    std::filesystem::permissions(file, std::filesystem::perms(0444));
    EXPECT_EQ(Tool(dir, {"resave", "0", path}).status, 1);
    EXPECT_EQ(Err(dir), "tesslar-cop: cannot write " + path + ": Permission denied; it was left as it was\n");
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(CopTool, BadArgumentsAndMissingFiles)
{
    TempDir dir;
    const auto missing = Utf8FromPath(dir.path() / "none.cop");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{}, 2},
        {{"show"}, 2},
        {{"show", "15", missing}, 2},
        {{"show", "-1", missing}, 2},
        {{"show", "1x", missing}, 2},
        {{"list", "1", missing}, 2},
        {{"show", "1", missing, "extra"}, 2},
        {{"show", "4", missing}, 1},
        {{"resave", "4", missing}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = Tool(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.empty());
        const std::string err = Err(dir);
        // A file that cannot be read is named, with the system's reason.
        const std::string said = c.status == 2 ? "Usage:" : missing + ": No such file or directory";
        EXPECT_NE(err.find(said), std::string::npos) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(missing)));
    const ToolRun help = Tool(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tesslar-cop show TRACK FILE\n", 0), 0u);
}

TEST(CopTool, ANonAsciiPathArrivesWholeAndIsNamedWhole)
{
    TempDir dir;
    const auto folder = dir.path() / PathFromUtf8("Игры/Гонки и трассы");
    const std::string file = Utf8FromPath(folder / "ALPS.COP");
    WriteBytes(PathFromUtf8(file), CopBytes(1, {{720, tesslar::CopKindTable[4], 0}}));

    const ToolRun shown = Tool(dir, {"show", "0", file});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out.rfind("Location: Alps\nDistance: 1700\nCount cops: 1\n", 0), 0u) << shown.out;
    EXPECT_EQ(Tool(dir, {"resave", "0", file}).status, 0);
    EXPECT_EQ(ReadBytes(PathFromUtf8(file)), CopBytes(1, {{720, tesslar::CopKindTable[4]}}));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"ALPS.COP"});

    const std::string missing = Utf8FromPath(folder / "Монако.cop");
    EXPECT_EQ(Tool(dir, {"show", "0", missing}).status, 1);
    EXPECT_EQ(Err(dir), "tesslar-cop: cannot open " + missing + ": No such file or directory\n");
}

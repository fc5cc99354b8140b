// tesslar-cop export-all and import-all over whole game folders made by tesslar-demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CopBytes.h"
#include "CopFile.h"
#include "KeptVersions.h"
#include "LayoutText.h"
#include "NativeFile.h"
#include "TempDir.h"
#include "ToolRun.h"
#include "TrackCatalogue.h"

namespace fs = std::filesystem;
using tesslar::PathFromUtf8;
using tesslar::Utf8FromPath;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Text(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The demo's game folder, and a folder of its layouts as export-all first wrote them.
class DemoGame {
public:
    DemoGame()
    {
        EXPECT_EQ(RunTool(DEMO_TOOL, dir, {Utf8FromPath(game)}).status, 0);
        EXPECT_EQ(Cop({"export-all", Utf8FromPath(game), Utf8FromPath(layouts)}).status, 0);
    }

    ToolRun Cop(const std::vector<std::string>& args) const { return RunTool(COP_TOOL, dir, args); }
    ToolRun ImportAll(bool create = false) const
    {
        std::vector<std::string> args = {"import-all", Utf8FromPath(game), Utf8FromPath(layouts)};
        if (create)
            args.insert(args.begin() + 1, "--create");
        return Cop(args);
    }

    // A cop file's path as the tool names it and keeps its versions under.
    std::string CopPath(std::string_view fileName) const
    {
        return Utf8FromPath(fs::absolute(game).lexically_normal()) + std::string(tesslar::CopsSubPath) +
               std::string(fileName);
    }
    fs::path Layout(const std::string& fileName) const { return layouts / PathFromUtf8(fileName); }
    void WriteLayout(const std::string& fileName, const std::string& text) const
    {
        WriteBytes(Layout(fileName), Bytes(text.begin(), text.end()));
    }

    // Every cop file there is, by name.
    std::map<std::string, Bytes> CopFiles() const
    {
        std::map<std::string, Bytes> files;
        for (const auto& entry : fs::directory_iterator(PathFromUtf8(CopPath(""))))
            files[Utf8FromPath(entry.path().filename())] = ReadBytes(entry.path());
        return files;
    }
    std::size_t KeptVersions() const
    {
        tesslar::FolderVersionStore store(tesslar::VersionsFolder());
        std::size_t kept = 0;
        for (const tesslar::TrackEntry& entry : tesslar::TrackCatalogue)
            kept += store.List(CopPath(entry.fileName)).size();
        return kept;
    }
    // What the cop file holds now, as a layout.
    std::string LayoutNow(std::size_t track) const
    {
        const tesslar::TrackEntry& entry = tesslar::TrackCatalogue[track];
        const auto loaded = tesslar::ReadTrackFile(tesslar::NewTrack(entry, CopPath(entry.fileName)));
        return loaded ? tesslar::LayoutText(loaded->state) : "unreadable";
    }

    TempDir dir;
    const fs::path game = dir.path() / "game";
    const fs::path layouts = dir.path() / "layouts";
};

// The demo's layout of canyon.cop with a blue cop in its first slot, which the demo leaves empty.
std::string EditedCanyon(const DemoGame& demo)
{
    std::string text = Text(ReadBytes(demo.Layout("canyon.cop.txt")));
    return text.insert(text.find('\n') + 1, "120 blue\n");
}

}  // namespace

TEST(CopAllTool, ExportThenImportOfAGameFolderWritesNothing)
{
    DemoGame demo;
    std::vector<std::string> expected;
    for (const tesslar::TrackEntry& entry : tesslar::TrackCatalogue) {
        if (entry.fileName != "Monaco5.cop")  // the demo's track without a file
            expected.push_back(std::string(entry.fileName) + ".txt");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(demo.layouts), expected);
    EXPECT_EQ(Text(ReadBytes(demo.Layout("skidpad.cop.txt"))).rfind("# SkidPad\n", 0), 0u);

    const auto cops = demo.CopFiles();
    const ToolRun run = demo.ImportAll();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Err(demo.dir), "tesslar-cop: " + Utf8FromPath(demo.Layout("autobahn.cop.txt")) +
                                 ": Autobahn is read-only; its cop file is left alone\n");
    EXPECT_EQ(demo.CopFiles(), cops);
    EXPECT_EQ(demo.KeptVersions(), 0u);

    // The same folder gives the same texts.
    std::map<std::string, Bytes> texts;
    for (const std::string& name : expected)
        texts[name] = ReadBytes(demo.Layout(name));
    EXPECT_EQ(demo.Cop({"export-all", Utf8FromPath(demo.game), Utf8FromPath(demo.layouts)}).status, 0);
    for (const std::string& name : expected)
        EXPECT_EQ(ReadBytes(demo.Layout(name)), texts[name]) << name;
}

// Only the edited layout's cop file is written, keeping what it held; the read-only track's is
// left alone whatever its layout says.
TEST(CopAllTool, AnEditedLayoutChangesExactlyItsCopFile)
{
    DemoGame demo;
    const std::string canyon = EditedCanyon(demo);
    demo.WriteLayout("canyon.cop.txt", canyon);
    demo.WriteLayout("autobahn.cop.txt", "# Autobahn\n120 blue\n");
    auto cops = demo.CopFiles();

    const ToolRun run = demo.ImportAll();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, demo.CopPath("canyon.cop") + "\n");
    EXPECT_TRUE(Has(Err(demo.dir), "Autobahn is read-only")) << Err(demo.dir);
    EXPECT_EQ(demo.LayoutNow(4), canyon);

    const auto after = demo.CopFiles();
    tesslar::FolderVersionStore store(tesslar::VersionsFolder());
    const auto kept = store.List(demo.CopPath("canyon.cop"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept[0].path)), cops["canyon.cop"]);
    cops["canyon.cop"] = after.at("canyon.cop");
    EXPECT_EQ(after, cops);
}

// Every layout is checked before any cop file is written: one fault anywhere, and the good
// edit beside it is not written either.
TEST(CopAllTool, AnyFaultWritesNothingAndIsNamed)
{
    struct Case {
        const char* name;
        std::function<std::string(const DemoGame&)> fault;  // makes it, gives what is said of it
    };
    const Case cases[] = {
        {"a wrong line",
         [](const DemoGame& demo) {
             const std::string alps = Text(ReadBytes(demo.Layout("alps.cop.txt")));
             demo.WriteLayout("alps.cop.txt", alps + "9000 red\n");
             const auto line = std::count(alps.begin(), alps.end(), '\n') + 1;
             return Utf8FromPath(demo.Layout("alps.cop.txt")) + ":" + std::to_string(line) +
                    ": position 9000 is in none of Alps's slots\n";
         }},
        {"a missing cop file",
         [](const DemoGame& demo) {
             demo.WriteLayout("Monaco5.cop.txt", "130 red\n");
             return demo.CopPath("Monaco5.cop") + " does not exist; --create makes it\n";
         }},
        {"a write-protected cop file",
         [](const DemoGame& demo) {
             demo.WriteLayout("alps.cop.txt", "# Alps\n");
             fs::permissions(PathFromUtf8(demo.CopPath("alps.cop")), fs::perms(0444));
             return "cannot write " + demo.CopPath("alps.cop") + ": Permission denied\n";
         }},
        {"a layout that cannot be read",
         [](const DemoGame& demo) {
             fs::remove(demo.Layout("forest.cop.txt"));
             fs::create_directory(demo.Layout("forest.cop.txt"));
             return "cannot open " + Utf8FromPath(demo.Layout("forest.cop.txt")) + ": Is a directory\n";
         }},
#ifndef _WIN32
        {"two layouts of one track",
         [](const DemoGame& demo) {
             demo.WriteLayout("CANYON.COP.txt", "# Canyon (Corsica)\n");
             return Utf8FromPath(demo.Layout("CANYON.COP.txt")) + " and " +
                    Utf8FromPath(demo.Layout("canyon.cop.txt")) + " are both layouts of canyon.cop\n";
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoGame demo;
        demo.WriteLayout("canyon.cop.txt", EditedCanyon(demo));
        const std::string said = c.fault(demo);
        const auto cops = demo.CopFiles();
        const ToolRun run = demo.ImportAll();
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::string err = Err(demo.dir);
        EXPECT_TRUE(Has(err, "tesslar-cop: " + said)) << err;
        EXPECT_TRUE(err.ends_with("tesslar-cop: nothing was written\n")) << err;
        EXPECT_EQ(demo.CopFiles(), cops);
        EXPECT_EQ(demo.KeptVersions(), 0u);
    }
}

TEST(CopAllTool, CreateMakesAMissingCopFile)
{
    DemoGame demo;
    demo.WriteLayout("MONACO5.COP.TXT", "# Monte Carlo 5 (Monaco)\n130 red\n");
    const ToolRun run = demo.ImportAll(true);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, demo.CopPath("Monaco5.cop") + "\n");
    EXPECT_EQ(demo.LayoutNow(14), "# Monte Carlo 5 (Monaco)\n130 red\n");
}

// A write that fails stops the rest; what was written stays, and both lists are told.
TEST(CopAllTool, AWriteThatFailsMidwaySaysWhatWasWrittenAndWhatNot)
{
    DemoGame demo;
    demo.WriteLayout("alps.cop.txt", "# Alps\n");
    demo.WriteLayout("canyon.cop.txt", EditedCanyon(demo));
    demo.WriteLayout("farmland.cop.txt", "# Farmland\n");
    // No copy of canyon.cop can be kept, so it is not written.
    const tesslar::FolderVersionStore store(tesslar::VersionsFolder());
    WriteBytes(PathFromUtf8(store.FolderOf(demo.CopPath("canyon.cop"))), {});
    auto cops = demo.CopFiles();

    const ToolRun run = demo.ImportAll();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, demo.CopPath("alps.cop") + "\n");
    const std::string err = Err(demo.dir);
    EXPECT_TRUE(Has(err, "tesslar-cop: cannot write " + demo.CopPath("canyon.cop"))) << err;
    EXPECT_TRUE(err.ends_with("tesslar-cop: written before that: " + demo.CopPath("alps.cop") + "; not written: " +
                              demo.CopPath("canyon.cop") + ", " + demo.CopPath("farmland.cop") + "\n"))
        << err;
    EXPECT_EQ(demo.LayoutNow(0), "# Alps\n");
    const auto after = demo.CopFiles();
    cops["alps.cop"] = after.at("alps.cop");
    EXPECT_EQ(after, cops);
    fs::remove(PathFromUtf8(store.FolderOf(demo.CopPath("canyon.cop"))));
}

// The layout is named after the catalogue's name of the cop file, whatever its capitals on disk;
// a track without a cop file gets none, and other files in the folder are left as they are.
TEST(CopAllTool, ExportAllWritesALayoutPerCopFileAndLeavesTheRestAlone)
{
    TempDir dir;
    const fs::path cops = dir.path() / "game" / "GameData" / "Track" / "Cops";
    WriteBytes(cops / "ALPS.COP", CopBytes(1, {{720, tesslar::CopKindTable[4]}}));
    // Damaged: a second record for the same slot, which takes the place of the first.
    WriteBytes(cops / "skidpad.cop", CopBytes(2, {{130, tesslar::CopKindTable[0]}, {140, tesslar::CopKindTable[1]}}));
    const fs::path out = dir.path() / "out" / "layouts";
    WriteBytes(out / "alps.cop.txt", Bytes(3, 'x'));
    WriteBytes(out / "notes.md", Bytes(4, 'y'));

    const ToolRun run = RunTool(COP_TOOL, dir, {"export-all", Utf8FromPath(dir.path() / "game"), Utf8FromPath(out)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(FolderNames(out), (std::vector<std::string>{"alps.cop.txt", "notes.md", "skidpad.cop.txt"}));
    EXPECT_EQ(Text(ReadBytes(out / "alps.cop.txt")), "# Alps\n720 red\n");
    EXPECT_EQ(Text(ReadBytes(out / "skidpad.cop.txt")), "# SkidPad\n140 blue\n");
    EXPECT_EQ(ReadBytes(out / "notes.md"), Bytes(4, 'y'));
    const std::string err = Err(dir);
    // The folders' capitals are the disk's where names keep their case, the catalogue's on Windows.
    EXPECT_TRUE(Has(err, "skidpad.cop: records a save drops: 1\n")) << err;
    EXPECT_TRUE(Has(err, "canyon.cop does not exist; it has no layout\n")) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 14) << err;
}

#ifndef _WIN32  // links need a right there that a user seldom has
// A layout's name that links elsewhere, here to the game's own cop file, is not written through.
TEST(CopAllTool, ExportAllWritesNoLayoutThroughALink)
{
    const DemoGame demo;
    const fs::path cop = PathFromUtf8(demo.CopPath("canyon.cop"));
    const Bytes before = ReadBytes(cop);
    const fs::path out = demo.dir.path() / "linked";
    fs::create_directories(out);
    fs::create_symlink(cop, out / "canyon.cop.txt");

    const ToolRun run = demo.Cop({"export-all", Utf8FromPath(demo.game), Utf8FromPath(out)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadBytes(cop), before);
    EXPECT_TRUE(fs::is_symlink(out / "canyon.cop.txt"));
    EXPECT_TRUE(Has(Err(demo.dir), "canyon.cop.txt is a link; it is left alone\n")) << Err(demo.dir);
    EXPECT_EQ(Text(ReadBytes(out / "alps.cop.txt")), Text(ReadBytes(demo.Layout("alps.cop.txt"))));
}
#endif

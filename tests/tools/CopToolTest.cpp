/*
 * Runs the tesslar-cop tool on cop files in a temporary folder and checks its exit status,
 * standard output and standard error. It covers show, resave, export, import and set, bad
 * arguments and non-ASCII paths. Status 0 is success, 1 a failure with a file, and 2 a usage error
 * followed by the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CopBytes.h"
#include "KeptVersions.h"
#include "NativeFile.h"
#include "TempDir.h"
#include "ToolRun.h"

using tesslar::PathFromUtf8;
using tesslar::Utf8FromPath;

namespace {

// Each test passes its own TempDir, so runs of different tests share no files.
ToolRun Tool(const TempDir& dir, const std::vector<std::string>& args)
{
    return RunTool(COP_TOOL, dir, args);
}

}  // namespace

TEST(CopTool, ShowPrintsTheTrackAsTheEditorLoadsIt)
{
    TempDir dir;
    // The name is in capitals, yet show opens it as track 3, SkidPad.
    const auto file = dir.path() / "SKIDPAD.COP";
    // Slot 1 gets a kind-3 cop; a second record lands beyond the two slots in use.
    WriteBytes(file, CopBytes(0, {{215, tesslar::CopKindTable[2]}, {420, tesslar::CopKindTable[0]}}));
    const ToolRun run = Tool(dir, {"show", "3", Utf8FromPath(file)});
    EXPECT_EQ(run.status, 0);
    // Slot 0, with no record, shows position 100 and 6. Slot 1 shows the record at 215 with kind
    // row 2. The record past the two slots in use is counted as not kept.
    EXPECT_EQ(run.out,
              "Location: SkidPad\n"
              "Distance: 200\n"
              "Count cops: 2\n"
              "Count_max cops: 2\n"
              "0 100 6\n"
              "1 215 2\n"
              "Records not kept by Save: 1\n");
    // The header says 0 records while the file holds 2, so both faults are told.
    EXPECT_EQ(Err(dir), "records a save drops: 1\nheader count: 0, records in the file: 2\n");
}

// What a save would not write back is told on standard error, point by point; a sound file
// leaves it empty. (Standard output is as it always was: see the test above.)
TEST(CopTool, ShowTellsTheDamageOnStandardError)
{
    TempDir dir;
    const auto file = dir.path() / "skidpad.cop";
    const auto sound = CopBytes(1, {{215, tesslar::CopKindTable[2]}});
    auto strayBytes = sound;
    // Seven bytes after the last record make no whole record.
    strayBytes.insert(strayBytes.end(), 7, 0xAB);
    tesslar::KindCode foreign{};
    // A kind code of twelve 0x5A bytes, which these tests treat as a kind outside the table.
    foreign.fill(0x5A);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string err;
    };
    const Case cases[] = {
        {"sound", sound, ""},
        {"stray bytes", strayBytes, "bytes after the last whole record: 7\n"},
        // A save writes an unknown kind back as it is: nothing to tell.
        {"unknown kind", CopBytes(1, {{215, foreign}}), ""},
        {"all at once", CopBytes(5, {{130, foreign}, {420, tesslar::CopKindTable[0]}}),
         "records a save drops: 1\nheader count: 5, records in the file: 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so no case depends on the one before.
        WriteBytes(file, c.bytes);
        const ToolRun run = Tool(dir, {"show", "3", Utf8FromPath(file)});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(Err(dir), c.err);
    }
}

TEST(CopTool, ResaveWritesWhatSaveWrites)
{
    TempDir dir;
    const auto file = dir.path() / "alps.cop";
    const std::string path = Utf8FromPath(file);
    // The records are out of position order on purpose: resave writes them back sorted, 130 before
    // 720.
    WriteBytes(file, CopBytes(2, {{720, tesslar::CopKindTable[4], 0}, {130, tesslar::CopKindTable[1]}}));
    EXPECT_EQ(Tool(dir, {"resave", "0", path}).status, 0);
    EXPECT_EQ(ReadBytes(file), CopBytes(2, {{130, tesslar::CopKindTable[1]}, {720, tesslar::CopKindTable[4]}}));

    const auto before = ReadBytes(file);
    // Track 2 is refused as read-only with status 1, and the file keeps its bytes.
    EXPECT_EQ(Tool(dir, {"resave", "2", path}).status, 1);  // the read-only track
    EXPECT_NE(Err(dir).find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(file), before);

    // 0444 leaves read rights only, so the write fails with Permission denied and the file is
    // unchanged.
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    EXPECT_EQ(Tool(dir, {"resave", "0", path}).status, 1);
    EXPECT_EQ(Err(dir), "tesslar-cop: cannot write " + path + ": Permission denied; it was left as it was\n");
    EXPECT_EQ(ReadBytes(file), before);
}

// What resave replaces goes where the editor keeps what its saves replace, under the file's whole
// path; a file of an unknown kind is no reason to refuse, and a file a save leaves as it is stays so.
TEST(CopTool, ResaveKeepsWhatItReplacesAmongTheEditorsVersions)
{
    TempDir dir;
    const auto file = dir.path() / "alps.cop";
    tesslar::KindCode foreign{};
    foreign.fill(0x5A);
    // This file is out of order and holds an unknown kind, yet resave succeeds and standard error
    // stays empty.
    const auto before = CopBytes(2, {{720, tesslar::CopKindTable[4], 0}, {130, foreign}});
    WriteBytes(file, before);
    EXPECT_EQ(Tool(dir, {"resave", "0", Utf8FromPath(file)}).status, 0);
    EXPECT_EQ(Err(dir), "");
    const auto after = CopBytes(2, {{130, foreign}, {720, tesslar::CopKindTable[4]}});
    EXPECT_EQ(ReadBytes(file), after);

    tesslar::FolderVersionStore store(tesslar::VersionsFolder());
    const auto kept = store.List(Utf8FromPath(file));
    ASSERT_EQ(kept.size(), 1u);
    // The first kept version is marked original and holds exactly the bytes from before the
    // resave.
    EXPECT_TRUE(kept[0].original);
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept[0].path)), before);

    // Resaving the already sorted file leaves its bytes unchanged, yet it adds a second kept
    // version.
    EXPECT_EQ(Tool(dir, {"resave", "0", Utf8FromPath(file)}).status, 0);
    EXPECT_EQ(ReadBytes(file), after);
    EXPECT_EQ(store.List(Utf8FromPath(file)).size(), 2u);
}

// A layout exported and imported again gives the file back byte for byte; a wrong line is named
// and nothing is written.
TEST(CopTool, ExportThenImportGivesTheSameFileAndAWrongLineWritesNothing)
{
    TempDir dir;
    const auto file = dir.path() / "canyon.cop";
    const std::string path = Utf8FromPath(file);
    tesslar::KindCode foreign{};
    foreign.fill(0x5A);
    const auto bytes =
        CopBytes(3, {{190, tesslar::CopKindTable[4]}, {1010, foreign}, {2350, tesslar::CopKindTable[0]}});
    WriteBytes(file, bytes);
    const ToolRun exported = Tool(dir, {"export", "4", path});
    EXPECT_EQ(exported.status, 0);
    // The unknown kind is written as three integers: four 0x5A bytes read as a 32-bit integer give
    // 1515870810, whatever the byte order.
    EXPECT_EQ(exported.out,
              "# Canyon (Corsica)\n190 red\n1010 1515870810,1515870810,1515870810\n2350 black-and-white\n");

    const auto layout = dir.path() / "canyon.txt";
    WriteBytes(layout, std::vector<std::uint8_t>(exported.out.begin(), exported.out.end()));
    // Emptying the file first shows that the import rebuilds every byte, header included, from the
    // layout alone.
    WriteBytes(file, CopBytes(0, {}));
    EXPECT_EQ(Tool(dir, {"import", "--from", Utf8FromPath(layout), "4", path}).status, 0);
    EXPECT_EQ(ReadBytes(file), bytes);

    const std::string wrong = "190 red\n2350 purple\n";
    WriteBytes(layout, std::vector<std::uint8_t>(wrong.begin(), wrong.end()));
    EXPECT_EQ(Tool(dir, {"import", "--from", Utf8FromPath(layout), "4", path}).status, 1);
    EXPECT_EQ(Err(dir),
              "tesslar-cop: " + Utf8FromPath(layout) +
                  ", line 2: \"purple\" is no kind: black-and-white, blue, green, light-blue, red, yellow, or "
                  "a code such as 0,-1,0; nothing was written\n");
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(CopTool, SetPutsOneCopInOrTakesItOutAndSaysWhatIsWrongWithItsArguments)
{
    TempDir dir;
    const auto file = dir.path() / "canyon.cop";
    const std::string path = Utf8FromPath(file);
    WriteBytes(file, CopBytes(1, {{190, tesslar::CopKindTable[4]}}));
    // Three sets: slot 0 gets blue at 120, slot 3 gets kind 6 at its default position, and slot 1
    // is emptied by kind 0.
    EXPECT_EQ(Tool(dir, {"set", "4", path, "0", "blue", "120"}).status, 0);
    EXPECT_EQ(Tool(dir, {"set", "4", path, "3", "6"}).status, 0);
    EXPECT_EQ(Tool(dir, {"set", "4", path, "1", "0"}).status, 0);
    // The record at 190 lay outside slot 0's window of 51 to 150, sat in slot 1 and is gone. Kind
    // 6 became table row 5 at 400, and the header counts the two records left.
    EXPECT_EQ(ReadBytes(file), CopBytes(2, {{120, tesslar::CopKindTable[1]}, {400, tesslar::CopKindTable[5]}}));

    const struct {
        std::vector<std::string> args;
        const char* wrong;
    } cases[] = {
        {{"0", "blue", "151"}, "position 151 is not in slot 0's window, 51 to 150"},
        {{"24", "red"}, "slot 24 is not 0 to 23 on Canyon"},
        {{"1", "purple"}, "kind purple is none of 0 to 6, black-and-white, blue, green, light-blue, red, yellow"},
        {{"1", "7"}, "kind 7 is none of 0 to 6, black-and-white, blue, green, light-blue, red, yellow"},
        {{"1", "0", "190"}, "a POSITION needs a KIND of 1 to 6"},
        {{"1"}, "set needs TRACK, FILE, SLOT and KIND"},
    };
    // Every bad case exits 2 before the file is touched, which is checked once after the loop.
    const auto before = ReadBytes(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrong);
        std::vector<std::string> args = {"set", "4", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Tool(dir, args).status, 2);
        // Only the first line of standard error is compared, since the usage text follows it.
        EXPECT_EQ(Err(dir).substr(0, Err(dir).find('\n')), std::string("tesslar-cop: ") + c.wrong);
    }
    EXPECT_EQ(ReadBytes(file), before);
}

// Given the wrong track, a save would drop most of a file: resave leaves it whole unless forced.
TEST(CopTool, ResaveRefusesWhatItWouldNotWriteBackUnlessForced)
{
    TempDir dir;
    const auto file = dir.path() / "alps.cop";
    const std::string path = Utf8FromPath(file);
    // Nine blue records at 100, 200 and so on up to 900.
    std::vector<RecordSpec> alps;
    for (std::int32_t position = 100; position <= 900; position += 100)
        alps.push_back({position, tesslar::CopKindTable[1]});
    const auto bytes = CopBytes(9, alps);
    WriteBytes(file, bytes);

    // Track 3 has two slots, so seven of the nine records would be dropped, and resave refuses
    // with status 1.
    EXPECT_EQ(Tool(dir, {"resave", "3", path}).status, 1);  // SkidPad: two slots
    EXPECT_EQ(Err(dir), "tesslar-cop: " + path +
                            " holds what a save would not write back; nothing was written (--force writes it anyway)\n"
                            "records a save drops: 7\n");
    EXPECT_EQ(ReadBytes(file), bytes);

    EXPECT_EQ(Tool(dir, {"resave", "--force", "3", path}).status, 0);
    EXPECT_EQ(Err(dir), "");
    // When forced, only the first two records remain and the header becomes 2.
    EXPECT_EQ(ReadBytes(file), CopBytes(2, {{100, tesslar::CopKindTable[1]}, {200, tesslar::CopKindTable[1]}}));
}

TEST(CopTool, BadArgumentsSayWhatIsWrongAndMissingFilesAreNamed)
{
    TempDir dir;
    const auto missing = Utf8FromPath(dir.path() / "none.cop");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string said;  // the first line of standard error
    };
    // -1 and 1x fail the same range check as 15. An option is checked against the command it
    // follows, so --force is known to resave but not to show.
    const Case cases[] = {
        {{}, 2, "no command"},
        {{"show"}, 2, "show needs TRACK and FILE"},
        {{"show", "15", missing}, 2, "track 15 is not 0 to 14"},
        {{"show", "-1", missing}, 2, "track -1 is not 0 to 14"},
        {{"resave", "1x", missing}, 2, "track 1x is not 0 to 14"},
        {{"list", "1", missing}, 2, "unknown command list"},
        {{"--frob"}, 2, "unknown option --frob"},
        {{"resave", "--froce", "1", missing}, 2, "unknown option --froce for resave"},
        {{"show", "--force", "1", missing}, 2, "unknown option --force for show"},
        {{"show", "1", missing, "extra"}, 2, "unexpected argument extra"},
        {{"--help", "extra"}, 2, "unexpected argument extra"},
        {{"export-all", missing}, 2, "export-all needs GAMEDIR and OUTDIR"},
        {{"import-all", "--force", missing, missing}, 2, "unknown option --force for import-all"},
        {{"export-all", "--create", missing, missing}, 2, "unknown option --create for export-all"},
        {{"import-all", "--create", missing, missing, "extra"}, 2, "unexpected argument extra"},
        {{"show", "4", missing}, 1, "cannot open " + missing + ": No such file or directory"},
        {{"export-all", missing, missing}, 1, missing + " is no game folder: it holds no gamedata/track/cops folder"},
        {{"resave", "--force", "4", missing}, 1, "cannot open " + missing + ": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ToolRun run = Tool(dir, c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.empty());
        const std::string err = Err(dir);
        // Usage errors go on with the usage.
        EXPECT_EQ(err.rfind("tesslar-cop: " + c.said + (c.status == 2 ? "\nUsage: " : "\n"), 0), 0u) << err;
    }
    // No failing run creates the missing file.
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(missing)));
    const ToolRun help = Tool(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    // --help prints the usage on standard output and exits 0.
    EXPECT_EQ(help.out.rfind("Usage: tesslar-cop show TRACK FILE\n", 0), 0u);
}

TEST(CopTool, ANonAsciiPathArrivesWholeAndIsNamedWhole)
{
    TempDir dir;
    // The folder names are non-ASCII, and PathFromUtf8 turns the UTF-8 text into a native path.
    const auto folder = dir.path() / PathFromUtf8("Игры/Гонки и трассы");
    const std::string file = Utf8FromPath(folder / "ALPS.COP");
    WriteBytes(PathFromUtf8(file), CopBytes(1, {{720, tesslar::CopKindTable[4], 0}}));

    const ToolRun shown = Tool(dir, {"show", "0", file});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out.rfind("Location: Alps\nDistance: 1700\nCount cops: 1\n", 0), 0u) << shown.out;
    EXPECT_EQ(Tool(dir, {"resave", "0", file}).status, 0);
    EXPECT_EQ(ReadBytes(PathFromUtf8(file)), CopBytes(1, {{720, tesslar::CopKindTable[4]}}));
    // After the resave the folder holds only the file, so no temporary file is left beside it.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"ALPS.COP"});

    const std::string missing = Utf8FromPath(folder / "Монако.cop");
    EXPECT_EQ(Tool(dir, {"show", "0", missing}).status, 1);
    // The missing file's whole non-ASCII path appears unchanged in the message.
    EXPECT_EQ(Err(dir), "tesslar-cop: cannot open " + missing + ": No such file or directory\n");
}

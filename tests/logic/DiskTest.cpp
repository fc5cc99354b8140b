// The shown file and what other programs do to it: changes on disk, kept versions, other files.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "EditorTest.h"
#include "FileSteps.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

// Canyon shown, with a black-and-white cop in slot 2 (showing 300) in its file.
class DiskTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}});
        // The file's bytes as first written, compared later with what saves and kept versions
        // hold.
        original = ReadBytes(CopPath("canyon.cop"));
        Choose(Canyon);
    }

    // "3" into slot 6, not saved.
    void Edit() { commands.ApplyKind(6, CopKind::Green); }

    // What another program does: a new file put in the old one's place.
    void WriteFromOutside(const std::vector<Cop>& cops) const { folder.WriteCops(game, "canyon.cop", cops); }

    std::vector<KeptVersion> Kept() const { return versions.List(document.Track().path); }

    std::vector<std::uint8_t> original;
};

TEST_F(DiskTest, AChangeOnDiskIsReadAgainWhenNothingIsUnsaved)
{
    document.Select(2);
    // Showing 700 places the new cop in slot 6, so ChildKind(6) gives its kind 1 once the file is
    // read again.
    WriteFromOutside({{300, 0}, {700, 1}});

    commands.CheckFileOnDisk();

    EXPECT_EQ(shown.ChildKind(6), 1);
    EXPECT_EQ(shown.selection, 2u) << "the selected slot is kept";
    // The reload is an undo step of its own, and matching the disk it leaves nothing modified.
    EXPECT_EQ(shown.edit.undo, "reload of canyon.cop");
    EXPECT_FALSE(shown.edit.modified);
    EXPECT_EQ(view.passing, std::vector<std::string>{"canyon.cop was changed on disk and read again."});
}

// Each step takes back what it names and no more: the other program's cops go with the reload,
// the user's own cop with its step after that.
TEST_F(DiskTest, UndoTakesBackAReloadBeforeTheStepsThatCameBeforeIt)
{
    commands.ApplyKind(0, CopKind::BlackAndWhite);
    commands.Save();
    // Written after a save, so nothing is unsaved and the check reads the file again: 100 fills
    // slot 0, 300 slot 2 and 1500 slot 14.
    WriteFromOutside({{100, 0}, {300, 1}, {1500, 2}});
    commands.CheckFileOnDisk();
    const std::vector<std::uint8_t> theirs = ReadBytes(CopPath("canyon.cop"));
    ASSERT_EQ(shown.ChildKind(14), 2);

    commands.Undo();
    EXPECT_EQ(shown.ChildKind(14), NoCop);
    EXPECT_EQ(shown.ChildKind(2), 0);
    EXPECT_EQ(shown.ChildKind(0), 0);
    // After the reload is undone, the document no longer matches the file, which still holds the
    // other program's cops.
    EXPECT_TRUE(shown.edit.modified) << "the file holds the reloaded cops";
    EXPECT_EQ(shown.edit.undo, "cop at 100");
    EXPECT_EQ(shown.edit.redo, "reload of canyon.cop");

    commands.Undo();
    EXPECT_EQ(shown.ChildKind(0), NoCop);
    EXPECT_EQ(shown.ChildKind(2), 0);

    commands.Redo();
    // Both redos bring back the reloaded state, which matches the file again, so nothing is
    // modified; the save then writes the very bytes the other program wrote.
    commands.Redo();
    EXPECT_FALSE(shown.edit.modified);
    commands.Save();
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), theirs);
}

TEST_F(DiskTest, AFilePutBackAsItWasReadIsNoLongerMarked)
{
    Edit();
    WriteFromOutside({{300, 0}, {900, 1}});
    commands.CheckFileOnDisk();
    // The disk state compares the file with the bytes that were read: Changed and Removed both
    // return to AsRead once the original bytes are back.
    ASSERT_EQ(shown.edit.disk, DiskState::Changed);
    WriteBytes(CopPath("canyon.cop"), original);
    commands.CheckFileOnDisk();
    EXPECT_EQ(shown.edit.disk, DiskState::AsRead);

    fs::remove(CopPath("canyon.cop"));
    commands.CheckFileOnDisk();
    ASSERT_EQ(shown.edit.disk, DiskState::Removed);
    WriteBytes(CopPath("canyon.cop"), original);
    commands.CheckFileOnDisk();
    EXPECT_EQ(shown.edit.disk, DiskState::AsRead);
    EXPECT_TRUE(shown.edit.modified) << "the user's work stays";
}

TEST_F(DiskTest, WriteProtectionIsLookedAtOnEveryCheck)
{
    fs::permissions(CopPath("canyon.cop"), fs::perms(0444));
    commands.CheckFileOnDisk();
    EXPECT_TRUE(shown.edit.writeProtected);
    fs::permissions(CopPath("canyon.cop"), fs::perms(0644));
    commands.CheckFileOnDisk();
    EXPECT_FALSE(shown.edit.writeProtected);
}

// Keyed by the file's bytes: the same figures in another file are told, the same bytes are not.
TEST_F(DiskTest, DamageIsToldOncePerFileContent)
{
    WriteFromOutside({{300, 0}, {320, 1}});
    commands.CheckFileOnDisk();
    commands.Reset();
    EXPECT_EQ(view.messages, std::vector<std::string>{DamageMessage("canyon.cop", {DroppedPoint(1)})});

    WriteFromOutside({{300, 0}, {330, 2}});
    commands.CheckFileOnDisk();
    // The 330 cop is of another kind, so the bytes differ while the same record is dropped: a
    // second message.
    EXPECT_EQ(view.messages.size(), 2u) << "another file with the same figures";

    commands.Save();
    commands.Reset();
    // The save wrote the file without the dropped record, so reading it again finds nothing to
    // tell.
    EXPECT_EQ(view.messages.size(), 2u) << "the saved file holds nothing to tell";
}

TEST_F(DiskTest, OnAWriteProtectedFileTheDamageReportOffersSaveCopyAs)
{
    WriteFromOutside({{300, 0}, {320, 1}});
    fs::permissions(CopPath("canyon.cop"), fs::perms(0444));
    // Reset reads the file again, finding both the damage and the missing write permission in one
    // load.
    commands.Reset();
    EXPECT_EQ(view.messages, std::vector<std::string>{DamageMessage("canyon.cop", {DroppedPoint(1)}, true)});
}

TEST_F(DiskTest, CopsOfNoKnownKindAreNoDamageAndSaveBackByteForByte)
{
    WriteFromOutside({{300, 0}, {700, UnknownKind}});
    const std::vector<std::uint8_t> theirs = ReadBytes(CopPath("canyon.cop"));
    Choose(Canyon);
    EXPECT_EQ(shown.ChildKind(6), UnknownCop);
    commands.ApplyKind(9, CopKind::Red);
    // Setting slot 9 and clearing it again leaves the track as read, so the save writes the
    // unknown-kind record back unchanged.
    commands.ApplyKind(9, std::nullopt);
    commands.Save();
    commands.Reset();
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), theirs);
    EXPECT_TRUE(view.messages.empty()) << view.messages.front();
}

TEST_F(DiskTest, AChangeOnDiskIsOnlyMarkedWhileSomethingIsUnsaved)
{
    Edit();
    const TrackState edited = document.Track();
    WriteFromOutside({{300, 0}, {900, 1}});
    commands.CheckFileOnDisk();
    // With unsaved work nothing is read again: the track stays the edited one and only the disk
    // state changes.
    EXPECT_EQ(document.Track(), edited);
    EXPECT_EQ(shown.edit.disk, DiskState::Changed);

    fs::remove(CopPath("canyon.cop"));
    commands.CheckFileOnDisk();
    EXPECT_EQ(document.Track(), edited);
    EXPECT_EQ(shown.edit.disk, DiskState::Removed);
}

TEST_F(DiskTest, ARemovedFileIsNotReadAgain)
{
    fs::remove(CopPath("canyon.cop"));
    view.log.clear();
    commands.CheckFileOnDisk();
    EXPECT_EQ(shown.edit.disk, DiskState::Removed);
    EXPECT_EQ(shown.ChildKind(2), 0);
    // A single "Told:Edit" shows the removal only changed the edit state: no question and no read.
    EXPECT_EQ(view.log, std::vector<std::string>{"Told:Edit"}) << "nothing asked, nothing read";
}

TEST_F(DiskTest, TheEditorsOwnSaveIsNoChangeOnDisk)
{
    Edit();
    commands.Save();
    view.log.clear();
    commands.CheckFileOnDisk();
    EXPECT_TRUE(view.log.empty()) << view.log.front();
    // The editor's own save updates what counts as read, so checking afterwards finds no change
    // and logs nothing.
    EXPECT_EQ(shown.edit.disk, DiskState::AsRead);
}

struct OverwriteCase {
    const char* name;
    OverwriteAnswer answer;
    bool written;  // the user's work reached the file
    // The kinds expected in slot 6, where the user's green cop (2) goes, and in slot 8, where the
    // other program's 900 cop of kind 4 goes.
    int shownInSlot6;
    int shownInSlot8;
};

class SaveAfterAnotherProgram : public DiskTest, public ::testing::WithParamInterface<OverwriteCase> {};

// Save compares the file with what it read, whether or not a watch fired.
TEST_P(SaveAfterAnotherProgram, AsksFirst)
{
    const OverwriteCase& c = GetParam();
    Edit();
    WriteFromOutside({{300, 0}, {900, 4}});
    const std::vector<std::uint8_t> theirs = ReadBytes(CopPath("canyon.cop"));
    view.overwriteAnswers.push_back(c.answer);
    view.log.clear();

    commands.Save();

    // The question is the first thing logged, so nothing is written before the user answers.
    EXPECT_EQ(view.log.front(), "AskOverwrite:Message|canyon.cop was changed by another program after it was read.");
    // The user's work reached the file exactly when the file's bytes no longer equal the other
    // program's.
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")) != theirs, c.written);
    EXPECT_EQ(shown.ChildKind(6), c.shownInSlot6);
    EXPECT_EQ(shown.ChildKind(8), c.shownInSlot8);
    if (c.answer == OverwriteAnswer::Reload) {
        // One step, which brings the user's work back.
        EXPECT_EQ(shown.edit.undo, "reload of canyon.cop");
        // Undoing the reload brings back the user's green cop in slot 6, now unsaved.
        commands.Undo();
        EXPECT_EQ(shown.ChildKind(6), 2);
        EXPECT_TRUE(shown.edit.modified);
    }
}

INSTANTIATE_TEST_SUITE_P(, SaveAfterAnotherProgram,
                         ::testing::Values(OverwriteCase{"Overwrite", OverwriteAnswer::Overwrite, true, 2, NoCop},
                                           OverwriteCase{"Reload", OverwriteAnswer::Reload, false, NoCop, 4},
                                           OverwriteCase{"Cancel", OverwriteAnswer::Cancel, false, 2, NoCop}),
                         CaseName{});

TEST_F(DiskTest, EachSaveKeepsWhatItReplacesTheLast20AndTheOriginalForGood)
{
    EXPECT_TRUE(Kept().empty());
    for (int n = 0; n < 22; ++n) {
        // Each pass sets another slot, so every save writes different bytes and replaces a file;
        // 22 saves replace the original and 21 of the editor's own files, enough that the oldest
        // own copies fall away.
        commands.ApplyKind(static_cast<std::size_t>(n), n % 2 ? CopKind::Red : CopKind::Blue);
        commands.Save();
    }
    const std::vector<KeptVersion> kept = Kept();
    ASSERT_EQ(kept.size(), FolderVersionStore::VersionsKept + 1);
    EXPECT_TRUE(kept.back().original);
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept.back().path)), original);
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        EXPECT_FALSE(kept[i].original);
        EXPECT_GE(kept[i].time, kept[i + 1].time) << "newest first";
    }
    // The newest copy is what the last save replaced: the file as the save before it wrote it.
    TrackState beforeLast = document.Track();
    // The last pass set slot 21, so the track without that cop is what the save before it wrote.
    RemoveCop(beforeLast, 21);
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept.front().path)), EncodeRecords(beforeLast));
    // Nothing but the cop file is written into the game folder.
    EXPECT_EQ(FolderNames(CopPath("canyon.cop").parent_path()), std::vector<std::string>{"canyon.cop"});
}

TEST_F(DiskTest, ACopyThatCannotBeKeptIsAskedAbout)
{
    // A file where the copies' folder would be: nothing can be kept there.
    WriteBytes(versionsFolder, {1});
    Edit();
    view.answers.push_back(
        {"A copy of the file that Save replaces cannot be kept (Not a directory). Save without it?", "Message", false});
    commands.Save();
    // Answering no abandons the save: the file keeps its original bytes and the work stays
    // unsaved.
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), original);
    EXPECT_TRUE(shown.edit.modified);

    view.answers.push_back(
        {"A copy of the file that Save replaces cannot be kept (Not a directory). Save without it?", "Message", true});
    commands.Save();
    EXPECT_NE(ReadBytes(CopPath("canyon.cop")), original);
    EXPECT_FALSE(shown.edit.modified);
}

TEST_F(DiskTest, RestoringAKeptVersionOrAnotherFilesCopsIsOneStep)
{
    Edit();
    commands.Save();
    ASSERT_EQ(Kept().size(), 1u);
    // After one save the only kept version is the original, which has no cop in slot 6.
    const std::string theOriginal = Kept().back().path;

    commands.RestoreVersion(theOriginal);
    EXPECT_EQ(shown.ChildKind(6), NoCop);
    EXPECT_EQ(shown.edit.undo, "restore of a kept version");
    // Restoring puts the kept cops into the document as one undoable step; Undo returns to the
    // saved state, so nothing is modified.
    EXPECT_TRUE(shown.edit.modified) << "Save writes it";
    commands.Undo();
    EXPECT_EQ(shown.ChildKind(6), 2);
    EXPECT_FALSE(shown.edit.modified);

    const fs::path elsewhere = folder.root / "shared layout.cop";
    WriteBytes(elsewhere, CopBytes(1, {{1000, CopKindTable[5]}}));
    commands.LoadFromFile(Utf8FromPath(elsewhere));
    EXPECT_EQ(shown.ChildKind(9), 5);
    EXPECT_EQ(shown.ChildKind(2), NoCop);
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)") << "the track stays the shown one";
    EXPECT_EQ(shown.edit.undo, "cops from another file");
    commands.Save();
    // The cop showing 1000 lands in slot 9, and saving writes the same bytes as the other file.
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), ReadBytes(elsewhere));
}

struct PutCopsCase {
    const char* name;
    // The member pointer runs RestoreVersion and LoadFromFile through one test body, so both must
    // report the same.
    void (TrackCommands::*command)(const std::string&);
};

class PutCopsFromAFile : public DiskTest, public ::testing::WithParamInterface<PutCopsCase> {};

// Records at 100, 200, … 6800: Canyon's 24 slots take the first 24.
TEST_P(PutCopsFromAFile, TellsWhatTheTrackCannotTake)
{
    std::vector<Cop> cops;
    for (std::int32_t n = 1; n <= 68; ++n)
        cops.push_back({n * 100, static_cast<std::size_t>(n) % KindCount});
    folder.WriteCops(game, "many.cop", cops);

    (commands.*GetParam().command)(Utf8FromPath(CopPath("many.cop")));

    EXPECT_EQ(view.messages, std::vector<std::string>{DamageMessage("many.cop", {DroppedPoint(44)})});
    // The count is of records read, all 68, not of the 24 that fit.
    EXPECT_EQ(shown.info[2], "Count cops: 68") << "the records read";
    EXPECT_EQ(shown.ChildKind(23), 0);
}

INSTANTIATE_TEST_SUITE_P(, PutCopsFromAFile,
                         ::testing::Values(PutCopsCase{"Restore", &TrackCommands::RestoreVersion},
                                           PutCopsCase{"LoadFromFile", &TrackCommands::LoadFromFile}),
                         CaseName{});

TEST_F(DiskTest, AnotherTracksFileLoadedTellsTheCopsBeyondTheShownTracksSlots)
{
    // 1300 long: 13 slots, the last showing 1300.
    constexpr int Foothills = 7;
    folder.WriteCops(game, "foothills.cop", {});
    // Foothills ends at 1300, so the first record past it is the fourth, 1400, and the ones after
    // it go too.
    WriteFromOutside({{300, 0}, {700, 1}, {1300, 2}, {1400, 3}, {1700, 4}, {2000, 5}});
    const std::string canyon = Utf8FromPath(CopPath("canyon.cop"));
    Choose(Foothills);
    ASSERT_EQ(shown.root.text, "Foothills (Pyrenees)");
    commands.LoadFromFile(canyon);
    EXPECT_EQ(view.messages, std::vector<std::string>{DamageMessage("canyon.cop", {DroppedPoint(3)})});
}

TEST_F(DiskTest, SaveCopyAsWritesElsewhereAndLeavesTheWorkUnsaved)
{
    Edit();
    const fs::path copy = folder.root / "copy.cop";
    commands.SaveCopyAs(Utf8FromPath(copy));
    // The copy holds the edited track, while canyon.cop keeps its original bytes and the work
    // stays unsaved.
    EXPECT_EQ(ReadBytes(copy), EncodeRecords(document.Track()));
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), original);
    EXPECT_TRUE(shown.edit.modified);
    // Two cops: the 300 from the file and the one Edit put in slot 6.
    EXPECT_EQ(view.passing, std::vector<std::string>{"Saved copy.cop: 2 cop(s)"});
}

// Another program's change that lands after Save's comparison, between the new file's write and
// its putting in place: the save stands, and the other program's file is kept and named.
TEST_F(DiskTest, AChangeJustBeforeTheReplaceIsKeptAndTold)
{
    Edit();
    std::vector<std::uint8_t> theirs;
    SetFileStepHook([&](FileStep step) {
        // Run only on the first TempWritten, after Save's comparison, so the other program's file
        // arrives just before the new file takes its place.
        if (step == FileStep::TempWritten && theirs.empty()) {
            WriteFromOutside({{300, 0}, {900, 4}});
            theirs = ReadBytes(CopPath("canyon.cop"));
        }
        // An empty error lets every step go on, so only the timing is disturbed.
        return std::error_code();
    });
    view.log.clear();
    commands.Save();
    // Cleared so no later save in this test runs the hook.
    SetFileStepHook(nullptr);

    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), EncodeRecords(document.Track()));
    EXPECT_FALSE(shown.edit.modified);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Message|" + GivenTexts().ChangedJustBeforeSave("canyon.cop")});
    const std::vector<KeptVersion> kept = Kept();
    ASSERT_EQ(kept.size(), 2u);
    // The other program's file is the newest kept version and the original stays last: two copies
    // from one save.
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept.front().path)), theirs);
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept.back().path)), original);
}

// Onto a file that is there (the file dialog asked first), Save Copy As keeps what it replaces;
// onto the shown track's own file it is a save of the shown track, no change by another program.
TEST_F(DiskTest, SaveCopyAsOverAFileKeepsItAndOverTheShownFileSavesIt)
{
    folder.WriteCops(game, "alps.cop", {{500, 3}});
    const std::vector<std::uint8_t> alps = ReadBytes(CopPath("alps.cop"));
    Edit();
    const std::string alpsPath = Utf8FromPath(CopPath("alps.cop"));
    commands.SaveCopyAs(alpsPath);
    EXPECT_EQ(ReadBytes(CopPath("alps.cop")), EncodeRecords(document.Track()));
    const std::vector<KeptVersion> kept = versions.List(alpsPath);
    ASSERT_EQ(kept.size(), 1u);
    // Writing over alps.cop keeps its old bytes under alps.cop's own path, not the shown track's.
    EXPECT_EQ(ReadBytes(PathFromUtf8(kept.front().path)), alps);
    EXPECT_TRUE(shown.edit.modified);

    commands.SaveCopyAs(Utf8FromPath(CopPath("canyon.cop")));
    // Onto the shown track's own file, Save Copy As counts as a save: nothing modified, the disk
    // as read, and the original is what was kept.
    EXPECT_FALSE(shown.edit.modified);
    commands.CheckFileOnDisk();
    EXPECT_EQ(shown.edit.disk, DiskState::AsRead);
    EXPECT_EQ(ReadBytes(PathFromUtf8(Kept().front().path)), original);
}

TEST_F(DiskTest, AnyReadFailureButAMissingFileIsToldAndTheShownTrackStays)
{
    const fs::path alps = CopPath("alps.cop");
    // A folder where alps.cop should be makes reading it fail with "Is a directory", which the
    // details give after the path.
    fs::create_directory(alps);
    Choose(Alps);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Message|File cannot open!"});
    EXPECT_EQ(view.details, std::vector<std::string>{Utf8FromPath(alps) + ": Is a directory"});
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    // The failed read leaves Canyon shown, both as the root and in the list.
    EXPECT_EQ(shown.listText, "Canyon");
}

TEST_F(DiskTest, AFileWithoutWritePermissionIsWriteProtectedFromItsLoad)
{
    fs::permissions(CopPath("canyon.cop"), fs::perms(0444));
    // Reset loads the file again, and the load itself finds whether it can be written.
    commands.Reset();
    EXPECT_TRUE(shown.edit.writeProtected);
    fs::permissions(CopPath("canyon.cop"), fs::perms(0644));
    commands.Reset();
    EXPECT_FALSE(shown.edit.writeProtected);
}

}  // namespace
}  // namespace tesslar::test

// Saves that meet real faults of the file system: the user must lose nothing and be told.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "CopRecords.h"
#include "EditorTest.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

// Alps holds two cops on disk; the user has put a cop into every slot and nudged one, unsaved.
class SaveFaultTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        cops = CopPath("alps.cop").parent_path();
        file = CopPath("alps.cop");
        // Two cops on disk, so the file the save writes, with a cop in every slot, is longer than
        // the one it replaces.
        folder.WriteCops(game, "alps.cop", {{300, 0}, {800, 3}});
        old = ReadBytes(file);
        // The saves run as another user, who keeps the copies of what they replace there.
        fs::create_directories(versionsFolder);
        // Open to every user, so a child that dropped root to NobodyId can still create its copies
        // there.
        fs::permissions(versionsFolder, fs::perms::all);
        Choose(Alps);
        // Cycles the kinds: slot i gets button i % 6, so slots 0 to 5 get buttons 0 to 5 and slot
        // 6 starts again at 0.
        for (std::size_t i = 0; i < shown.children.size(); ++i)
            commands.ApplyKind(i, Button(static_cast<int>(i % 6)));
        document.Select(4);
        commands.NudgeSlot(NudgeDirection::Up);
        edited = document.Track();
        drawn = {shown.ChildTexts(), shown.ChildKinds(), shown.info};
        // Fails SetUp early if the nudge did not move slot 4 to the value the later checks compare
        // against.
        ASSERT_EQ(drawn.texts[4], "505");
        // Cleared so the view calls compared in SaveInChild are only those of the save.
        view.log.clear();
    }

    void TearDown() override
    {
        std::error_code ignored;
        // A case may leave the folder 0555 or remove it; adding owner rights back before the base
        // TearDown, with errors swallowed by the error_code, covers both.
        fs::permissions(cops, fs::perms::owner_all, fs::perm_options::add, ignored);
        EditorTest::TearDown();
    }

    // Saves in a child under the given limits; what the child's editor then holds and shows.
    std::string SaveInChild(const ChildLimits& limits, bool expectFailure)
    {
        // A file that has gone is another program's doing as far as the editor knows: it asks
        // first, and the user overwrites.
        std::vector<std::string> calls;
        // The missing-file case queues an Overwrite answer and expects the question to come before
        // the failure message.
        if (!fs::exists(file)) {
            view.overwriteAnswers.push_back(OverwriteAnswer::Overwrite);
            calls.push_back("AskOverwrite:Message|" + GivenTexts().ChangedOnDisk("alps.cop"));
        }
        calls.push_back("Message:File cannot open!");
        // The lambda runs in the forked child, so whatever Save changes in the editor, view and
        // document stays in the child's memory; only the failures string comes back, empty when
        // every check held.
        const std::string report = RunInChild(limits, [&] {
            commands.Save();
            std::string failures;
            const std::vector<std::string> told =
                expectFailure ? std::vector<std::string>{"Message|File cannot open!"} : std::vector<std::string>{};
            if (view.messages != told)
                failures += "messages: " + Joined(view.messages) + "; ";
            if (expectFailure && view.log != calls)
                failures += "view calls: " + Joined(view.log) + "; ";
            // The box says which file, and why.
            if (expectFailure &&
                (view.details.size() != 1 || !view.details[0].starts_with(document.Track().path + ": ") ||
                 view.details[0].size() <= document.Track().path.size() + 2))
                failures += "details: " + Joined(view.details) + "; ";
            // The editor must still hold the edited track, compared whole against the copy taken
            // in SetUp.
            if (expectFailure && !(document.Track() == edited))
                failures += "the unsaved changes were lost; ";
            if (expectFailure && !(Drawn{shown.ChildTexts(), shown.ChildKinds(), shown.info} == drawn))
                failures += "the view no longer shows the unsaved changes; ";
            return failures;
        });
        // Answered in the child.
        view.overwriteAnswers.clear();
        return report;
    }

    // Names in the cops folder; a temporary file left behind shows up here.
    std::optional<std::vector<std::string>> CopsFolderEntries() const
    {
        // nullopt tells a removed folder apart from an empty one, which AtPath::Nothing and
        // AtPath::NoCopsFolder need.
        if (!fs::is_directory(cops))
            return std::nullopt;
        return FolderNames(cops);
    }

    static std::string Joined(const std::vector<std::string>& items)
    {
        // For {"a", "b"} this gives "[a;b;]", and "[]" for none.
        std::string out = "[";
        for (const std::string& item : items)
            out += item + ";";
        return out + "]";
    }

    // Snapshot of what the view draws, compared field by field by the defaulted operator==.
    struct Drawn {
        std::vector<std::string> texts;
        std::vector<int> kinds;
        std::vector<std::string> info;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    fs::path cops;
    fs::path file;
    std::vector<std::uint8_t> old;
    TrackState edited;
    Drawn drawn;
};

enum class AtPath { OldFile, Nothing, EmptyFolder, NoCopsFolder };

struct SaveFault {
    const char* name;
    // Sets the fault up in the parent, before the child is forked, so it still acts as root when
    // the tests run as root.
    void (*make)(const fs::path& game, const fs::path& cops, const fs::path& file);
    ChildLimits limits;
    AtPath after;
};

class SaveFaultCase : public SaveFaultTest, public ::testing::WithParamInterface<SaveFault> {};

constexpr ChildLimits AsNobody{true, std::nullopt};
// Between the two sizes: the old file fits under the cap, while writing the new one fails with
// EFBIG partway.
constexpr rlim_t BelowTheNewFile = 100;  // the old file has 44 bytes, the new one 344

TEST_P(SaveFaultCase, OldFileStaysWholeAndTheWorkIsKept)
{
    const SaveFault& fault = GetParam();
    fault.make(game, cops, file);

    // Each case must fail the save; the empty report means the child saw the message, the details
    // and the kept work.
    EXPECT_EQ(SaveInChild(fault.limits, true), "");

    switch (fault.after) {
    case AtPath::OldFile:
        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_EQ(CopsFolderEntries(), std::vector<std::string>{"alps.cop"});
        break;
    // No file was there and none may appear, not even a temporary one.
    case AtPath::Nothing:
        EXPECT_EQ(CopsFolderEntries(), std::vector<std::string>{});
        break;
    case AtPath::EmptyFolder:
        EXPECT_TRUE(fs::is_directory(file));
        EXPECT_TRUE(fs::is_empty(file));
        EXPECT_EQ(CopsFolderEntries(), std::vector<std::string>{"alps.cop"});
        break;
    case AtPath::NoCopsFolder:
        EXPECT_EQ(CopsFolderEntries(), std::nullopt) << "the save made the folder again";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SaveFaultCase,
    ::testing::Values(SaveFault{"ReadOnlyFolderWithoutTheFile",
                                [](const fs::path&, const fs::path& cops, const fs::path& file) {
                                    fs::remove(file);
                                    // Nobody can create a file in a 0555 folder, so the save has
                                    // nowhere to write.
                                    fs::permissions(cops, fs::perms(0555));
                                },
                                AsNobody, AtPath::Nothing},
                      SaveFault{"ReadOnlyFolderAndFile",
                                [](const fs::path&, const fs::path& cops, const fs::path& file) {
                                    // The file belongs to the child's user yet is 0444, and the
                                    // folder is read-only too.
                                    HandToChild(file);
                                    fs::permissions(file, fs::perms(0444));
                                    fs::permissions(cops, fs::perms(0555));
                                },
                                AsNobody, AtPath::OldFile},
                      SaveFault{"ReadOnlyFileInWritableFolder",
                                [](const fs::path&, const fs::path& cops, const fs::path& file) {
                                    // Here the folder is the child's and writable, so only the
                                    // file's own mode refuses the save.
                                    HandToChild(cops);
                                    HandToChild(file);
                                    fs::permissions(file, fs::perms(0444));
                                },
                                AsNobody, AtPath::OldFile},
                      // Whoever runs the editor, root included: a file without write permission is read-only.
                      SaveFault{"WriteProtectedFileEvenForItsOwner",
                                [](const fs::path&, const fs::path&, const fs::path& file) {
                                    fs::permissions(file, fs::perms(0444));
                                },
                                {},
                                AtPath::OldFile},
                      SaveFault{"FolderAtTheFilesPath",
                                [](const fs::path&, const fs::path&, const fs::path& file) {
                                    // An empty directory stands where the file was; the save must
                                    // leave it in place and empty.
                                    fs::remove(file);
                                    fs::create_directory(file);
                                },
                                {},
                                AtPath::EmptyFolder},
                      SaveFault{"CopsFolderRemoved",
                                [](const fs::path&, const fs::path& cops, const fs::path&) { fs::remove_all(cops); },
                                {},
                                AtPath::NoCopsFolder},
                      SaveFault{"GameFolderVanished",
                                [](const fs::path& game, const fs::path&, const fs::path&) { fs::remove_all(game); },
                                {},
                                AtPath::NoCopsFolder},
                      SaveFault{"PastTheFileSizeLimit",
                                [](const fs::path&, const fs::path&, const fs::path&) {},
                                {false, BelowTheNewFile},
                                AtPath::OldFile},
                      SaveFault{"InPlaceInReadOnlyFolderPastTheFileSizeLimit",
                                [](const fs::path&, const fs::path& cops, const fs::path& file) {
                                    // A writable file in a read-only folder leaves only the
                                    // in-place path, where the size cap stops the write partway;
                                    // the old file must still read back whole.
                                    HandToChild(file);
                                    fs::permissions(cops, fs::perms(0555));
                                },
                                {true, BelowTheNewFile},
                                AtPath::OldFile}),
    CaseName{});

TEST_F(SaveFaultTest, ReadOnlyFolderWithAWritableFileIsSavedInPlace)
{
    // The child owns the file but cannot create anything in the folder, so the save must write
    // into the file itself, leaving no other entry.
    HandToChild(file);
    fs::permissions(cops, fs::perms(0555));

    EXPECT_EQ(SaveInChild(AsNobody, false), "");

    EXPECT_EQ(ReadBytes(file), EncodeRecords(edited));
    EXPECT_EQ(CopsFolderEntries(), std::vector<std::string>{"alps.cop"});
}

}  // namespace
}  // namespace tesslar::test

/*
 * Checks the game-directory logic against real folders under a temporary root. Each case stores a
 * starting directory in the fake settings, loads it as start-up does, scripts the yes/no answers
 * and dialog choices, shows a track, and then runs ChooseGameDir or EnsureGameDir. Afterwards it
 * compares the result, the directory and status bar, what was written to the settings, and whether
 * the shown track was cleared. NotSet and Wrong are the exact questions expected when no directory
 * is stored and when the stored one lacks the cops folder.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTest.h"
#include "TrackCatalogue.h"

namespace tesslar::test {
namespace {

const std::string NotSet = "Путь к директории с игрой не задан! Указать сейчас?";
const std::string Wrong = "Путь к директории с игрой задан не верно! Указать сейчас?";
// Nothing unsaved stands in the dialog's way.
const GameDirectory::MayCloseTrack MayClose = [] { return true; };

// Folders below the test's root: "game" has the cops folder, "cased" has it in other capitals,
// "bare" has none; "" is the empty directory.
class GameDirTest : public EditorTest {
protected:
    void SetUp() override
    {
        folder.MakeGame("game");
        folder.MakeGame("bare", false);
        std::filesystem::create_directories(folder.root / "cased" / "GameData" / "Track" / "COPS");
    }

    // An empty name stays empty rather than becoming the root itself, so a case can mean no
    // directory at all.
    std::string Dir(const std::string& name) const { return name.empty() ? "" : Utf8FromPath(folder.root / name); }

    // GameDir as start-up reads it from the settings.
    void StartWith(const std::string& name)
    {
        settings.dirName = Dir(name);
        gameDir.LoadGameDir();
        // Start-up puts the loaded directory on the status bar; if it did not, every later check
        // would rest on a wrong start, so this stops the test.
        ASSERT_EQ(status.text, Dir(name));
    }

    // A track shown, as a load leaves it.
    void ShowSomeTrack()
    {
        document.Open(0, {NewTrack(TrackCatalogue[0], "alps.cop"), {}, {}});
        ASSERT_TRUE(shown.hasRoot);
        // Cleared so that later checks on the log see only the calls made by the code under test.
        view.log.clear();
    }
};

struct ChooseCase {
    const char* name;
    std::string before;                 // GameDir
    std::string lastDialogDir;          // what the dialog held from its last use
    std::optional<std::string> choice;  // nullopt: Cancel
    bool result;
    std::string after;
    std::string preset;  // the folder the dialog opened on
    bool stored;
};

class ChooseGameDirTest : public GameDirTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseGameDirTest, ClearsTheViewAndStoresOnlyAChosenDirectory)
{
    const ChooseCase& c = GetParam();
    StartWith(c.before);
    view.dialogFolder = Dir(c.lastDialogDir);
    // Overwritten after start-up so that any write by ChooseGameDir shows up as a changed value.
    settings.dirName = "untouched";
    if (c.choice)
        view.dialogs.push_back(Dir(*c.choice));
    else
        view.dialogs.push_back(std::nullopt);
    ShowSomeTrack();

    EXPECT_EQ(gameDir.ChooseGameDir(MayClose), c.result);

    // The shown track is cleared in every case, Cancel included.
    EXPECT_FALSE(shown.hasRoot);
    EXPECT_TRUE(shown.info.empty());
    // Exactly one dialog, opened on the current directory, or on the dialog's last folder when
    // there is none: in EmptyDirKeepsDialogsLastFolder the directory is empty and the preset is
    // bare.
    EXPECT_EQ(view.dialogPresets, std::vector<std::string>{Dir(c.preset)});
    EXPECT_EQ(gameDir.GameDir(), Dir(c.after));
    EXPECT_EQ(status.text, Dir(c.after));
    EXPECT_EQ(settings.dirName, c.stored ? Dir(c.after) : "untouched");
}

// Choosing bare, which has no cops folder, is still stored, so ChooseGameDir does not inspect the
// folder; choosing the empty path returns false and leaves the directory empty in memory without
// writing it.
INSTANTIATE_TEST_SUITE_P(
    , ChooseGameDirTest,
    ::testing::Values(ChooseCase{"Cancel", "game", "", std::nullopt, false, "game", "game", false},
                      ChooseCase{"Ok", "game", "", "cased", true, "cased", "game", true},
                      ChooseCase{"OkWithoutCopsFolderStillStores", "", "", "bare", true, "bare", "", true},
                      ChooseCase{"OkWithEmptyDirIsNotStored", "game", "", "", false, "", "game", false},
                      ChooseCase{"EmptyDirKeepsDialogsLastFolder", "", "bare", std::nullopt, false, "", "bare", false}),
    CaseName{});

struct Question {
    std::string text;
    bool yes;
};

struct EnsureCase {
    const char* name;
    std::string before;
    std::vector<Question> questions;
    std::vector<std::optional<std::string>> dialogs;
    bool result;
    std::string after;
    int writes;
};

class EnsureGameDirTest : public GameDirTest, public ::testing::WithParamInterface<EnsureCase> {};

TEST_P(EnsureGameDirTest, AsksUntilTheCopsFolderIsFoundOrTheUserGivesUp)
{
    const EnsureCase& c = GetParam();
    StartWith(c.before);
    for (const Question& q : c.questions)
        view.answers.push_back({q.text, "Message", q.yes});
    for (const auto& d : c.dialogs)
        view.dialogs.push_back(d ? std::optional(Dir(*d)) : std::nullopt);
    ShowSomeTrack();

    EXPECT_EQ(gameDir.EnsureGameDir(MayClose), c.result);

    EXPECT_EQ(gameDir.GameDir(), Dir(c.after));
    EXPECT_EQ(status.text, Dir(c.after));
    EXPECT_EQ(settings.writes, c.writes);
    // Neither method shows a plain message in any case; all it shows are questions.
    EXPECT_TRUE(view.messages.empty());
    // The view is cleared only when the dialog was shown.
    EXPECT_EQ(shown.hasRoot, c.dialogs.empty());
}

// In NotSetThenWrongThenNo the chosen bare is written once, then found wrong, and No keeps bare;
// in WrongLoopsUntilGood each of the two choices is written, giving two writes though the first
// was wrong. Cancel or an empty choice ends with false and no write.
INSTANTIATE_TEST_SUITE_P(
    , EnsureGameDirTest,
    ::testing::Values(
        EnsureCase{"GoodDirAsksNothing", "game", {}, {}, true, "game", 0},
        EnsureCase{"CopsFolderInOtherCapitals", "cased", {}, {}, true, "cased", 0},
        EnsureCase{"NotSetNo", "", {{NotSet, false}}, {}, false, "", 0},
        EnsureCase{"NotSetYesCancel", "", {{NotSet, true}}, {std::nullopt}, false, "", 0},
        EnsureCase{"NotSetYesEmptyChoice", "", {{NotSet, true}}, {""}, false, "", 0},
        EnsureCase{"NotSetYesGood", "", {{NotSet, true}}, {"game"}, true, "game", 1},
        EnsureCase{"NotSetThenWrongThenNo", "", {{NotSet, true}, {Wrong, false}}, {"bare"}, false, "bare", 1},
        EnsureCase{"WrongNo", "bare", {{Wrong, false}}, {}, false, "bare", 0},
        EnsureCase{"WrongYesCancel", "bare", {{Wrong, true}}, {std::nullopt}, false, "bare", 0},
        EnsureCase{"WrongLoopsUntilGood", "bare", {{Wrong, true}, {Wrong, true}}, {"bare", "game"}, true, "game", 2}),
    CaseName{});

TEST_F(GameDirTest, ATrackThatMayNotCloseStopsTheDialog)
{
    StartWith("bare");
    view.answers.push_back({Wrong, "Message", true});
    ShowSomeTrack();

    // The question is answered yes, but the track may not close, so no dialog opens, the shown
    // track stays and the directory is unchanged.
    EXPECT_FALSE(gameDir.EnsureGameDir([] { return false; }));

    EXPECT_TRUE(shown.hasRoot);
    EXPECT_TRUE(view.dialogPresets.empty());
    EXPECT_EQ(gameDir.GameDir(), Dir("bare"));
}

}  // namespace
}  // namespace tesslar::test

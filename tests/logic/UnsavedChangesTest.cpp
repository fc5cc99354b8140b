#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "EditorTest.h"
#include "TrackCatalogue.h"

namespace tesslar::test {
namespace {

// Canyon shown, with a cop of kind 0 in slot 2 (showing 300) in its file, and Alps beside it.
class UnsavedChangesTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}});
        folder.WriteCops(game, "alps.cop", {{500, 1}});
        canyonFile = ReadBytes(CopPath("canyon.cop"));
        Choose(Canyon);
    }

    // "3" into slot 6, not saved.
    void Edit()
    {
        commands.ApplyKind(6, CopKind::Green);
        ASSERT_TRUE(document.HasUnsavedChanges());
        ASSERT_TRUE(shown.edit.modified);
        edited = document.Track();
    }

    std::vector<std::uint8_t> canyonFile;
    TrackState edited;
};

// The actions that would drop the shown work.
enum class Action { ChooseAnother, TypeIntoTheList, SetDir, ExitOrClose };

struct ActionCase {
    Action action;
    SaveAnswer answer;
    bool saveFails;
};

class DroppingActionTest : public UnsavedChangesTest, public ::testing::WithParamInterface<ActionCase> {
protected:
    // Exit and closing the window go on when the commands say the program may end.
    bool Run(Action action)
    {
        switch (action) {
        case Action::ChooseAnother:
            commands.ChooseTrack(Alps);
            return true;
        case Action::TypeIntoTheList:
            commands.ChooseTrack(-1);
            return true;
        case Action::SetDir:
            commands.SetDir();
            return true;
        case Action::ExitOrClose:
            mayExit_ = commands.MayExit();
            return mayExit_;
        }
        return false;
    }

    // What each action shows once it has gone on.
    bool WentOn(Action action) const
    {
        switch (action) {
        case Action::ChooseAnother:
            return shown.root.text == "Alps";
        case Action::TypeIntoTheList:  // the track read again, as chosen anew: its history starts afresh
            return shown.root.text == "Canyon (Corsica)" && !shown.edit.undo;
        case Action::SetDir:
            return !shown.hasRoot;
        case Action::ExitOrClose:
            return mayExit_;
        }
        return false;
    }

    bool mayExit_ = false;

    std::size_t SaveQuestions() const
    {
        return static_cast<std::size_t>(
            std::count(view.log.begin(), view.log.end(), "AskSave:Message|Save changes to Canyon (Corsica)?"));
    }
};

TEST_P(DroppingActionTest, WithoutChangesGoesOnWithoutAQuestion)
{
    const ActionCase& c = GetParam();
    // A step to undo, but nothing a save would write differently.
    document.Select(0);
    commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_TRUE(shown.edit.undo);
    if (c.action == Action::SetDir)
        view.dialogs.push_back(std::nullopt);
    view.log.clear();
    EXPECT_TRUE(Run(c.action));
    EXPECT_TRUE(WentOn(c.action));
    EXPECT_EQ(SaveQuestions(), 0u);
}

TEST_P(DroppingActionTest, WithChangesAsksFirst)
{
    namespace fs = std::filesystem;
    const ActionCase& c = GetParam();
    Edit();
    view.log.clear();
    // A cops folder that has gone fails the save, whoever runs the test.
    const fs::path cops = CopPath("canyon.cop").parent_path();
    fs::path away = cops;
    away += ".away";
    if (c.saveFails) {
        // The file is gone with its folder: the save asks first, and the user overwrites.
        fs::rename(cops, away);
        if (c.answer == SaveAnswer::Save)
            view.overwriteAnswers.push_back(OverwriteAnswer::Overwrite);
    }
    view.saveAnswers.push_back(c.answer);
    const bool goesOn = c.answer == SaveAnswer::Discard || (c.answer == SaveAnswer::Save && !c.saveFails);
    if (goesOn && c.action == Action::SetDir)
        view.dialogs.push_back(std::nullopt);

    Run(c.action);
    if (c.saveFails)
        fs::rename(away, cops);

    EXPECT_EQ(SaveQuestions(), 1u);
    EXPECT_EQ(WentOn(c.action), goesOn);
    const bool saved = c.answer == SaveAnswer::Save && !c.saveFails;
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")) != canyonFile, saved);
    if (c.saveFails) {
        EXPECT_EQ(view.messages, std::vector<std::string>{"Message|File cannot open!"});
    }
    if (!goesOn) {
        // Everything stays: the work, the tree, and the list showing the track that is loaded.
        EXPECT_EQ(document.Track(), edited);
        EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
        EXPECT_EQ(shown.ChildKind(6), 2);
        EXPECT_TRUE(shown.edit.modified);
        if (c.action == Action::ChooseAnother || c.action == Action::TypeIntoTheList) {
            EXPECT_EQ(shown.listIndex, Canyon);
            EXPECT_EQ(shown.listText, "Canyon");
        }
    }
}

std::vector<ActionCase> AllCases()
{
    std::vector<ActionCase> cases;
    for (const Action action : {Action::ChooseAnother, Action::TypeIntoTheList, Action::SetDir, Action::ExitOrClose}) {
        cases.push_back({action, SaveAnswer::Save, false});
        cases.push_back({action, SaveAnswer::Save, true});
        cases.push_back({action, SaveAnswer::Discard, false});
        cases.push_back({action, SaveAnswer::Cancel, false});
    }
    return cases;
}

std::string ActionCaseName(const ::testing::TestParamInfo<ActionCase>& p)
{
    static const char* const actions[] = {"ChooseAnother", "TypeIntoTheList", "SetDir", "ExitOrClose"};
    static const char* const answers[] = {"Save", "Discard", "Cancel"};
    return std::string(actions[static_cast<int>(p.param.action)]) + "_" + answers[static_cast<int>(p.param.answer)] +
           (p.param.saveFails ? "Failing" : "");
}

INSTANTIATE_TEST_SUITE_P(, DroppingActionTest, ::testing::ValuesIn(AllCases()), ActionCaseName);

// Unsaved means a save would write something else than it would have right after the last read.
TEST_F(UnsavedChangesTest, OnlyWhatASaveWouldWriteCounts)
{
    struct Case {
        const char* name;
        std::function<void()> edit;
        bool unsaved;
    };
    const auto nudge = [&](std::size_t slot, NudgeDirection direction) {
        document.Select(slot);
        commands.NudgeSlot(direction);
    };
    const Case cases[] = {
        {"an empty slot nudged", [&] { nudge(6, NudgeDirection::Up); }, false},
        {"a cop put in and taken out",
         [&] {
             commands.ApplyKind(6, CopKind::Red);
             commands.ApplyKind(6, std::nullopt);
         },
         false},
        {"a cop nudged there and back",
         [&] {
             nudge(2, NudgeDirection::Up);
             nudge(2, NudgeDirection::Down);
         },
         false},
        {"the same kind put over a cop", [&] { commands.ApplyKind(2, CopKind::BlackAndWhite); }, false},
        // The count stays the same in the two below.
        {"a cop nudged", [&] { nudge(2, NudgeDirection::Down); }, true},
        {"another kind over a cop", [&] { commands.ApplyKind(2, CopKind::Yellow); }, true},
        {"a cop put in", [&] { commands.ApplyKind(6, CopKind::Red); }, true},
        {"a cop taken out", [&] { commands.ApplyKind(2, std::nullopt); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands.Reset();
        ASSERT_FALSE(document.HasUnsavedChanges());
        c.edit();
        EXPECT_EQ(document.HasUnsavedChanges(), c.unsaved);
        EXPECT_EQ(shown.edit.modified, c.unsaved);
        if (!c.unsaved) {
            EXPECT_TRUE(commands.MayExit()) << "asked about a save that writes the same bytes";
        }
    }
}

// A file that a save would write differently is not unsaved work merely by being read.
TEST_F(UnsavedChangesTest, AFileASaveWouldRewriteIsNotUnsavedWhenRead)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;  // empty: no file, and Yes to the question
    };
    std::vector<std::uint8_t> headerZero = CopBytes(5, {{300, CopKindTable[0]}, {400, CopKindTable[1]}});
    headerZero[0] = 0;
    const Case cases[] = {
        {"a header of 0 before 5 records", headerZero},
        {"records a save drops",
         CopBytes(2, {{300, CopKindTable[0]}, {320, CopKindTable[1]}, {2600, CopKindTable[2]}})},
        {"bytes after the last record",
         [] {
             std::vector<std::uint8_t> bytes = CopBytes(1, {{300, CopKindTable[0]}});
             bytes.insert(bytes.end(), {1, 2, 3});
             return bytes;
         }()},
        {"no file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = CopPath("alps.cop");
        std::filesystem::remove(path);
        if (c.file.empty())
            view.answers.push_back({GivenTexts().TrackFileMissing(Utf8FromPath(path), "Alps"), std::nullopt, true});
        else
            WriteBytes(path, c.file);
        view.messages.clear();
        Choose(Alps);
        ASSERT_EQ(shown.root.text, "Alps");
        EXPECT_FALSE(document.HasUnsavedChanges());
        EXPECT_FALSE(shown.edit.modified);
        Choose(Canyon);
    }
}

// After a refused choice everything names the track still shown, and Reset and Undo act on it.
TEST_F(UnsavedChangesTest, ResetAndUndoAfterARefusedTrackActOnTheShownOne)
{
    Edit();
    view.saveAnswers.push_back(SaveAnswer::Discard);
    view.answers.push_back(
        {GivenTexts().TrackFileMissing(Utf8FromPath(CopPath("Monaco5.cop")), "Monte Carlo 5 (Monaco)"), std::nullopt,
         false});
    commands.ChooseTrack(14);
    EXPECT_EQ(shown.listText, "Canyon");

    commands.Reset();
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_EQ(shown.info[0], "Location: Canyon (Corsica)");
    EXPECT_EQ(shown.ChildKind(6), NoCop);
    commands.Undo();
    EXPECT_EQ(document.Track(), edited);
    EXPECT_EQ(shown.ChildKind(6), 2);
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_EQ(shown.listText, "Canyon");
}

// A run of nudges of one slot is one step, back to where the run began.
TEST_F(UnsavedChangesTest, NudgesOfOneSlotInARowAreOneStep)
{
    SelectShowing("300");
    for (int n = 0; n < 3; ++n)
        commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_EQ(shown.children[2].text, "315");
    EXPECT_EQ(shown.edit.undo, "nudge at 300");

    // Another slot's nudges are a step of their own, and so is a nudge after them.
    document.Select(4);
    commands.NudgeSlot(NudgeDirection::Down);
    document.Select(2);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(shown.edit.undo, "nudge at 315");

    commands.Undo();
    EXPECT_EQ(shown.children[2].text, "315");
    commands.Undo();
    EXPECT_EQ(shown.children[4].text, "500");
    commands.Undo();
    EXPECT_EQ(shown.children[2].text, "300");
    EXPECT_EQ(shown.edit.undo, std::nullopt);
    EXPECT_FALSE(shown.edit.modified);

    // A run back to where it began is no step; a save ends a run.
    document.Select(2);
    commands.NudgeSlot(NudgeDirection::Up);
    commands.NudgeSlot(NudgeDirection::Down);
    EXPECT_EQ(shown.edit.undo, std::nullopt);
    commands.NudgeSlot(NudgeDirection::Up);
    commands.Save();
    commands.NudgeSlot(NudgeDirection::Up);
    commands.Undo();
    EXPECT_EQ(shown.children[2].text, "305");
    EXPECT_EQ(shown.edit.undo, "nudge at 300");
}

TEST_F(UnsavedChangesTest, ResetDropsWithoutAQuestionAndUndoTakesItBack)
{
    Edit();
    commands.Reset();
    EXPECT_EQ(shown.ChildKind(6), NoCop);
    EXPECT_FALSE(shown.edit.modified);
    EXPECT_EQ(shown.edit.undo, "Reset");

    commands.Undo();
    EXPECT_EQ(document.Track(), edited);
    EXPECT_TRUE(shown.edit.modified);
    EXPECT_EQ(shown.ChildKind(6), 2);
}

TEST_F(UnsavedChangesTest, TheReadOnlyTrackNeverHasChanges)
{
    folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    Choose(Autobahn);
    document.Select(4);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(shown.children[4].text, "505");
    EXPECT_FALSE(document.HasUnsavedChanges());
    EXPECT_TRUE(shown.edit.readOnly);
    EXPECT_EQ(shown.edit.trackName, "Autobahn");
    EXPECT_TRUE(commands.MayExit());
}

TEST_F(UnsavedChangesTest, UndoAndRedoWalkThroughEveryKindOfChange)
{
    struct Step {
        std::function<void()> change;
        const char* undoText;
        std::size_t slot;
    };
    document.Select(1);
    const std::vector<Step> steps = {
        {[&] { commands.NudgeSlot(NudgeDirection::Up); }, "nudge at 200", 1},
        {[&] { commands.ApplyKind(3, CopKind::Red); }, "cop at 400", 3},
        {[&] { commands.ApplyKind(2, std::nullopt); }, "removal at 300", 2},
        {[&] {
             document.Select(5);
             commands.Cycle();
         },
         "cycle at 600", 5},
    };
    std::vector<TrackState> states{document.Track()};
    for (const Step& step : steps) {
        step.change();
        states.push_back(document.Track());
        EXPECT_EQ(shown.edit.undo, step.undoText);
        EXPECT_EQ(shown.edit.redo, std::nullopt);
    }
    for (std::size_t n = steps.size(); n-- > 0;) {
        SCOPED_TRACE(steps[n].undoText);
        document.Select(std::nullopt);
        commands.Undo();
        EXPECT_EQ(document.Track(), states[n]);
        EXPECT_EQ(shown.selection, steps[n].slot);
        EXPECT_EQ(shown.edit.redo, steps[n].undoText);
    }
    EXPECT_EQ(shown.edit.undo, std::nullopt);
    EXPECT_FALSE(shown.edit.modified);
    commands.Undo();  // nothing left: nothing happens
    EXPECT_EQ(document.Track(), states.front());

    for (std::size_t n = 0; n < steps.size(); ++n) {
        commands.Redo();
        EXPECT_EQ(document.Track(), states[n + 1]);
        EXPECT_EQ(shown.ChildTexts()[1], "205");
    }
    EXPECT_EQ(shown.edit.redo, std::nullopt);
    EXPECT_TRUE(shown.edit.modified);
}

TEST_F(UnsavedChangesTest, SaveKeepsTheHistoryAndAnotherTrackClearsIt)
{
    Edit();
    commands.Save();
    EXPECT_FALSE(shown.edit.modified);
    EXPECT_EQ(shown.edit.undo, "cop at 700");

    // Undone after the save, the track differs from its file again.
    commands.Undo();
    EXPECT_TRUE(shown.edit.modified);
    EXPECT_EQ(shown.ChildKind(6), NoCop);
    commands.Redo();
    EXPECT_FALSE(shown.edit.modified);

    Choose(Alps);
    EXPECT_EQ(shown.edit.undo, std::nullopt);
    EXPECT_EQ(shown.edit.redo, std::nullopt);
    commands.Undo();
    EXPECT_EQ(shown.root.text, "Alps");
}

TEST_F(UnsavedChangesTest, SetDirClearsTheHistory)
{
    Edit();
    view.saveAnswers.push_back(SaveAnswer::Discard);
    view.dialogs.push_back(game);
    commands.SetDir();
    EXPECT_EQ(shown.edit, EditState{});
    Choose(Canyon);
    EXPECT_EQ(shown.edit.undo, std::nullopt);
}

// With the cops folder gone, a load asks for the game folder, whose dialog closes the shown track.
struct WrongFolderCase {
    const char* name;
    bool reset;  // else another track chosen, which has asked about the work already
    SaveAnswer answer;
};

class WrongFolderTest : public UnsavedChangesTest, public ::testing::WithParamInterface<WrongFolderCase> {};

TEST_P(WrongFolderTest, TheWorkIsAskedAboutOnceBeforeTheDialogClosesIt)
{
    namespace fs = std::filesystem;
    const WrongFolderCase& c = GetParam();
    Edit();
    const fs::path cops = CopPath("canyon.cop").parent_path();
    const fs::path away = fs::path(cops) += ".away";
    fs::rename(cops, away);
    view.saveAnswers.push_back(c.answer);
    // The file went with its folder: Save asks before it writes, and then fails.
    if (c.answer == SaveAnswer::Save)
        view.overwriteAnswers.push_back(OverwriteAnswer::Overwrite);
    const bool closes = c.answer == SaveAnswer::Discard;
    if (c.reset || closes)
        view.answers.push_back({view.Texts().GameDirWrong(), "Message", true});
    if (closes)
        view.dialogs.push_back(std::nullopt);

    if (c.reset)
        commands.Reset();
    else
        commands.ChooseTrack(Alps);
    fs::rename(away, cops);

    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "AskSave:Message|Save changes to Canyon (Corsica)?"), 1);
    EXPECT_EQ(view.dialogPresets.size(), closes ? 1u : 0u);
    if (closes) {
        // Cleared as the dialog always clears, though it was cancelled.
        EXPECT_FALSE(shown.hasRoot);
        EXPECT_EQ(shown.edit, EditState{});
        return;
    }
    EXPECT_EQ(document.Track(), edited);
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_TRUE(shown.edit.modified);
    commands.Undo();
    EXPECT_EQ(shown.ChildKind(6), NoCop);
}

INSTANTIATE_TEST_SUITE_P(, WrongFolderTest,
                         ::testing::Values(WrongFolderCase{"ResetCancel", true, SaveAnswer::Cancel},
                                           WrongFolderCase{"ResetSaveFails", true, SaveAnswer::Save},
                                           WrongFolderCase{"ResetDiscard", true, SaveAnswer::Discard},
                                           WrongFolderCase{"ChooseDiscard", false, SaveAnswer::Discard},
                                           WrongFolderCase{"ChooseCancel", false, SaveAnswer::Cancel}),
                         CaseName{});

TEST_F(UnsavedChangesTest, DroppedRecordsAreToldOncePerChosenTrack)
{
    // Two records in slot 2: a save would drop one.
    folder.WriteCops(game, "canyon.cop", {{300, 0}, {320, 1}});
    const std::string told =
        DamageMessage("canyon.cop", {"1 cop record(s) in this file cannot be shown and will be dropped by Save."});
    Choose(Canyon);
    ASSERT_EQ(view.messages, std::vector<std::string>{told});

    commands.Reset();
    Choose(-1);
    Choose(-1);
    EXPECT_EQ(view.messages.size(), 1u) << "a reload of the same file told it again";

    // The reload after Save reads a file without the dropped record: nothing to tell.
    commands.Save();
    EXPECT_EQ(view.messages.size(), 1u);

    folder.WriteCops(game, "canyon.cop", {{300, 0}, {320, 1}, {330, 2}});
    commands.Reset();
    EXPECT_EQ(view.messages.size(), 2u) << "a new figure is told";
    Choose(Canyon);
    EXPECT_EQ(view.messages.size(), 3u) << "choosing the track tells it";
}

}  // namespace
}  // namespace tesslar::test

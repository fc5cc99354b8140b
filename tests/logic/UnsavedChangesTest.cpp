#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "EditorTest.h"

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
        Choose(Canyon, "Canyon");
    }

    // "3" into slot 6, not saved.
    void Edit()
    {
        commands.ApplyKind(TreeNode::Child(6), CopKind::Green);
        ASSERT_TRUE(commands.HasUnsavedChanges());
        ASSERT_TRUE(view.edit.modified);
        edited = state;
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
            view.listIndex = Alps;
            view.listText = "Alps";
            commands.ChooseTrack(Alps);
            return true;
        case Action::TypeIntoTheList:
            view.listIndex = -1;
            view.listText = "Canyonx";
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
            return view.root.text == "Alps";
        case Action::TypeIntoTheList:  // the track read again
            return view.hasRoot && std::count(view.log.begin(), view.log.end(), "TreeClear") == 1;
        case Action::SetDir:
            return !view.hasRoot;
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
    if (c.saveFails)
        fs::rename(cops, away);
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
        EXPECT_EQ(state, edited);
        EXPECT_EQ(view.root.text, "Canyon (Corsica)");
        EXPECT_EQ(view.ChildKind(6), 2);
        EXPECT_TRUE(view.edit.modified);
        if (c.action == Action::ChooseAnother || c.action == Action::TypeIntoTheList) {
            EXPECT_EQ(view.listIndex, Canyon);
            EXPECT_EQ(view.listText, "Canyon");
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

TEST_F(UnsavedChangesTest, ResetDropsWithoutAQuestionAndUndoTakesItBack)
{
    Edit();
    commands.Reset();
    EXPECT_EQ(view.ChildKind(6), NoCop);
    EXPECT_FALSE(view.edit.modified);
    EXPECT_EQ(view.edit.undo, "Reset");

    commands.Undo();
    EXPECT_EQ(state, edited);
    EXPECT_TRUE(view.edit.modified);
    EXPECT_EQ(view.ChildKind(6), 2);
}

TEST_F(UnsavedChangesTest, TheReadOnlyTrackNeverHasChanges)
{
    folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    Choose(Autobahn, "Autobahn");
    view.selection = TreeNode::Child(4);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(view.children[4].text, "505");
    EXPECT_FALSE(commands.HasUnsavedChanges());
    EXPECT_TRUE(view.edit.readOnly);
    EXPECT_EQ(view.edit.trackName, "Autobahn");
    EXPECT_TRUE(commands.MayExit());
}

TEST_F(UnsavedChangesTest, UndoAndRedoWalkThroughEveryKindOfChange)
{
    struct Step {
        std::function<void()> change;
        const char* undoText;
        std::size_t slot;
    };
    view.selection = TreeNode::Child(1);
    const std::vector<Step> steps = {
        {[&] { commands.NudgeSlot(NudgeDirection::Up); }, "nudge at 200", 1},
        {[&] { commands.ApplyKind(TreeNode::Child(3), CopKind::Red); }, "cop at 400", 3},
        {[&] { commands.ApplyKind(TreeNode::Child(2), std::nullopt); }, "removal at 300", 2},
        {[&] {
             view.selection = TreeNode::Child(5);
             commands.Cycle();
         },
         "cycle at 600", 5},
    };
    std::vector<TrackState> states{state};
    for (const Step& step : steps) {
        step.change();
        states.push_back(state);
        EXPECT_EQ(view.edit.undo, step.undoText);
        EXPECT_EQ(view.edit.redo, std::nullopt);
    }
    for (std::size_t n = steps.size(); n-- > 0;) {
        SCOPED_TRACE(steps[n].undoText);
        view.selection = TreeNode::None();
        commands.Undo();
        EXPECT_EQ(state, states[n]);
        EXPECT_EQ(view.selection, TreeNode::Child(static_cast<int>(steps[n].slot)));
        EXPECT_EQ(view.edit.redo, steps[n].undoText);
    }
    EXPECT_EQ(view.edit.undo, std::nullopt);
    EXPECT_FALSE(view.edit.modified);
    commands.Undo();  // nothing left: nothing happens
    EXPECT_EQ(state, states.front());

    for (std::size_t n = 0; n < steps.size(); ++n) {
        commands.Redo();
        EXPECT_EQ(state, states[n + 1]);
        EXPECT_EQ(view.ChildTexts()[1], "205");
    }
    EXPECT_EQ(view.edit.redo, std::nullopt);
    EXPECT_TRUE(view.edit.modified);
}

TEST_F(UnsavedChangesTest, SaveKeepsTheHistoryAndAnotherTrackClearsIt)
{
    Edit();
    commands.Save();
    EXPECT_FALSE(view.edit.modified);
    EXPECT_EQ(view.edit.undo, "cop at 700");

    // Undone after the save, the track differs from its file again.
    commands.Undo();
    EXPECT_TRUE(view.edit.modified);
    EXPECT_EQ(view.ChildKind(6), NoCop);
    commands.Redo();
    EXPECT_FALSE(view.edit.modified);

    Choose(Alps, "Alps");
    EXPECT_EQ(view.edit.undo, std::nullopt);
    EXPECT_EQ(view.edit.redo, std::nullopt);
    commands.Undo();
    EXPECT_EQ(view.root.text, "Alps");
}

TEST_F(UnsavedChangesTest, SetDirClearsTheHistory)
{
    Edit();
    view.saveAnswers.push_back(SaveAnswer::Discard);
    view.dialogs.push_back(game);
    commands.SetDir();
    EXPECT_EQ(view.edit, EditState{});
    Choose(Canyon, "Canyon");
    EXPECT_EQ(view.edit.undo, std::nullopt);
}

TEST_F(UnsavedChangesTest, DroppedRecordsAreToldOncePerChosenTrack)
{
    // Two records in slot 2: a save would drop one.
    folder.WriteCops(game, "canyon.cop", {{300, 0}, {320, 1}});
    const std::string told = "Message|1 cop record(s) in this file cannot be shown and will be dropped by Save.";
    Choose(Canyon, "Canyon");
    ASSERT_EQ(view.messages, std::vector<std::string>{told});

    commands.Reset();
    Choose(-1, "Canyo");
    Choose(-1, "Cany");
    EXPECT_EQ(view.messages.size(), 1u) << "a reload of the same file told it again";

    // The reload after Save reads a file without the dropped record: nothing to tell.
    commands.Save();
    EXPECT_EQ(view.messages.size(), 1u);

    folder.WriteCops(game, "canyon.cop", {{300, 0}, {320, 1}, {330, 2}});
    commands.Reset();
    EXPECT_EQ(view.messages.size(), 2u) << "a new figure is told";
    Choose(Canyon, "Canyon");
    EXPECT_EQ(view.messages.size(), 3u) << "choosing the track tells it";
}

}  // namespace
}  // namespace tesslar::test

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTest.h"

namespace tesslar::test {
namespace {

// Canyon with a cop of kind 0 in slot 2 (showing 300), and kind "3" put into slot 6 but not saved.
class SaveTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}});
        file = ReadBytes(CopPath("canyon.cop"));
        Choose(Canyon, "Canyon");
        commands.ApplyKind(TreeNode::Child(6), CopKind::Green);
        ASSERT_EQ(view.ChildKind(6), 2);
        edited = state;
    }

    std::vector<std::uint8_t> file;
    TrackState edited;
};

struct GuardCase {
    const char* name;
    bool save;  // else Reset
    bool clearTree;
    std::string listText;
};

class SaveResetGuardTest : public SaveTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(SaveResetGuardTest, DoesNothing)
{
    const GuardCase& c = GetParam();
    if (c.clearTree) {
        view.dialogs.push_back(std::nullopt);
        gameDir.ChooseGameDir();
    }
    view.listText = c.listText;
    view.log.clear();

    if (c.save)
        commands.Save();
    else
        commands.Reset();

    EXPECT_EQ(state, edited);
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), file);
    EXPECT_TRUE(view.log.empty()) << view.log.front();
}

INSTANTIATE_TEST_SUITE_P(, SaveResetGuardTest,
                         ::testing::Values(GuardCase{"SaveWithoutTree", true, true, "Canyon"},
                                           GuardCase{"SaveWithEmptyListText", true, false, ""},
                                           GuardCase{"ResetWithoutTree", false, true, "Canyon"},
                                           GuardCase{"ResetWithEmptyListText", false, false, ""}),
                         CaseName{});

TEST_F(SaveTest, ResetDropsUnsavedChanges)
{
    commands.Reset();

    EXPECT_EQ(view.ChildKind(6), NoCop);
    EXPECT_EQ(view.info[2], "Count cops: 1");
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), file);
}

TEST_F(SaveTest, SavedNudgeIsShownAfterTheReload)
{
    view.SelectChildShowing("300");
    for (int n = 0; n < 4; ++n)
        commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_EQ(view.children[2].text, "320");

    commands.Save();

    EXPECT_EQ(view.children[2].text, "320");
    EXPECT_EQ(view.ChildKind(2), 0);
    EXPECT_EQ(view.ChildKind(6), 2);
    EXPECT_EQ(state.slots[2].position, 320);
}

TEST_F(SaveTest, FailedWriteKeepsTheWorkUntilASaveSucceeds)
{
    // A folder where the file should be: no writer can put a file in its place, not even root's.
    const std::filesystem::path path = CopPath("canyon.cop");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    const std::vector<int> kinds = view.ChildKinds();
    view.log.clear();

    commands.Save();

    EXPECT_EQ(view.messages, std::vector<std::string>{"Message|File cannot open!"});
    EXPECT_EQ(state, edited);
    EXPECT_EQ(view.ChildKinds(), kinds);
    EXPECT_EQ(view.log, std::vector<std::string>{"Message:File cannot open!"}) << "the track was reloaded";

    std::filesystem::remove(path);
    commands.Save();

    EXPECT_EQ(view.messages.size(), 1U);
    EXPECT_EQ(view.ChildKinds(), kinds);
    EXPECT_EQ(view.info[2], "Count cops: 2");
    EXPECT_EQ(ReadBytes(path).size(), 4U + 2 * 20U);
}

}  // namespace
}  // namespace tesslar::test

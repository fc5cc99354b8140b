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
        Choose(Canyon);
        commands.ApplyKind(6, CopKind::Green);
        ASSERT_EQ(shown.ChildKind(6), 2);
        edited = document.Track();
    }

    std::vector<std::uint8_t> file;
    TrackState edited;
};

// After Set Dir, even cancelled, no track is shown: Save and Reset have nothing to act on.
TEST_F(SaveTest, SaveAndResetWithoutAShownTrackDoNothing)
{
    view.saveAnswers.push_back(SaveAnswer::Discard);
    view.dialogs.push_back(std::nullopt);
    commands.SetDir();
    ASSERT_FALSE(document.IsLoaded());
    view.log.clear();

    commands.Save();
    commands.Reset();

    EXPECT_FALSE(document.IsLoaded());
    EXPECT_FALSE(shown.hasRoot);
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), file);
    EXPECT_TRUE(view.log.empty()) << view.log.front();
}

TEST_F(SaveTest, ResetDropsUnsavedChanges)
{
    commands.Reset();

    EXPECT_EQ(shown.ChildKind(6), NoCop);
    EXPECT_EQ(shown.info[2], "Count cops: 1");
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), file);
}

TEST_F(SaveTest, SavedNudgeIsShownAfterTheReload)
{
    SelectShowing("300");
    for (int n = 0; n < 4; ++n)
        commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_EQ(shown.children[2].text, "320");

    commands.Save();

    EXPECT_EQ(shown.children[2].text, "320");
    EXPECT_EQ(shown.ChildKind(2), 0);
    EXPECT_EQ(shown.ChildKind(6), 2);
    EXPECT_EQ(document.Track().slots[2].position, 320);
}

TEST_F(SaveTest, FailedWriteKeepsTheWorkUntilASaveSucceeds)
{
    // A folder where the file should be: no writer can put a file in its place, not even root's.
    const std::filesystem::path path = CopPath("canyon.cop");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    const std::vector<int> kinds = shown.ChildKinds();
    view.log.clear();

    commands.Save();

    EXPECT_EQ(view.messages, std::vector<std::string>{"Message|File cannot open!"});
    EXPECT_EQ(document.Track(), edited);
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(view.log, std::vector<std::string>{"Message:File cannot open!"}) << "the track was reloaded";
    EXPECT_TRUE(document.HasUnsavedChanges());

    // The folder gone, the file is missing: another program's doing, as far as the editor knows.
    std::filesystem::remove(path);
    view.overwriteAnswers.push_back(OverwriteAnswer::Overwrite);
    commands.Save();

    EXPECT_EQ(view.messages.size(), 1U);
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info[2], "Count cops: 2");
    EXPECT_EQ(ReadBytes(path).size(), 4U + 2 * 20U);
}

}  // namespace
}  // namespace tesslar::test

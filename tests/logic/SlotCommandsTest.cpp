#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "EditorTest.h"

namespace tesslar::test {
namespace {

// Canyon with a cop of kind 0 in slot 2 (showing 300), the rest empty.
class SlotCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}});
        Choose(Canyon, "Canyon");
        ASSERT_EQ(view.children.size(), 24U);
    }

    std::string CountLine() const { return view.info.size() == 4 ? view.info[2] : "no information panel"; }
};

// Every slot command, as the window starts it.
struct SlotCommand {
    const char* name;
    std::function<void(TrackCommands&, const FakeView&)> run;
};

const SlotCommand SlotCommands[] = {
    {"SetKind", [](TrackCommands& c, const FakeView& v) { c.ApplyKind(v.selection, CopKind::LightBlue); }},
    {"Remove", [](TrackCommands& c, const FakeView& v) { c.ApplyKind(v.selection, std::nullopt); }},
    {"Cycle", [](TrackCommands& c, const FakeView&) { c.Cycle(); }},
    {"NudgeUp", [](TrackCommands& c, const FakeView&) { c.NudgeSlot(NudgeDirection::Up); }},
    {"NudgeDown", [](TrackCommands& c, const FakeView&) { c.NudgeSlot(NudgeDirection::Down); }},
};

enum class Situation { NoTree, RootSelected, NothingSelected, FocusRefused };

std::string GuardCaseName(const ::testing::TestParamInfo<std::tuple<Situation, SlotCommand>>& p)
{
    static const char* const situations[] = {"NoTree", "RootSelected", "NothingSelected", "FocusRefused"};
    return std::string(situations[static_cast<int>(std::get<0>(p.param))]) + "_" + std::get<1>(p.param).name;
}

class SlotGuardTest : public SlotCommandsTest,
                      public ::testing::WithParamInterface<std::tuple<Situation, SlotCommand>> {};

TEST_P(SlotGuardTest, CommandDoesNothing)
{
    const auto& [situation, command] = GetParam();
    view.selection = TreeNode::Child(2);  // the occupied slot, so every command could act on it
    switch (situation) {
    case Situation::NoTree:
        view.dialogs.push_back(std::nullopt);
        gameDir.ChooseGameDir();
        view.selection = TreeNode::Child(2);  // what a stale selection would pass
        break;
    case Situation::RootSelected:
        view.selection = TreeNode::Root();
        view.selectOnFocus = TreeNode::Root();
        break;
    case Situation::NothingSelected:
        view.selection = TreeNode::None();
        view.selectOnFocus = TreeNode::None();
        break;
    case Situation::FocusRefused:
        view.refuseFocus = true;
        break;
    }
    const TrackState before = state;
    const std::vector<std::string> texts = view.ChildTexts();
    const std::vector<int> kinds = view.ChildKinds();
    view.log.clear();

    command.run(commands, view);

    EXPECT_EQ(state, before);
    if (situation == Situation::NoTree) {
        EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "SetFocus"), 0) << "the empty tree comes first";
    }
    EXPECT_EQ(view.ChildTexts(), texts);
    EXPECT_EQ(view.ChildKinds(), kinds);
}

INSTANTIATE_TEST_SUITE_P(, SlotGuardTest,
                         ::testing::Combine(::testing::Values(Situation::NoTree, Situation::RootSelected,
                                                              Situation::NothingSelected, Situation::FocusRefused),
                                            ::testing::ValuesIn(SlotCommands)),
                         GuardCaseName);

TEST_F(SlotCommandsTest, KindOutsideTheTreeOrTheTableDoesNothing)
{
    const TrackState before = state;
    const TreeNode nodes[] = {TreeNode::Child(-1), TreeNode::Child(24), TreeNode::Child(49), TreeNode::Child(50),
                              TreeNode::Child(1000)};
    for (const TreeNode node : nodes) {
        SCOPED_TRACE(node.index);
        commands.ApplyKind(node, CopKind::BlackAndWhite);
        commands.ApplyKind(node, std::nullopt);
    }
    EXPECT_EQ(state, before);
}

TEST_F(SlotCommandsTest, KindsCountCopsInAndOut)
{
    struct Step {
        int kind;
        int shown;
        const char* count;
    };
    const Step steps[] = {
        {2, 2, "Count cops: 2"},      // "3" into the empty slot
        {4, 4, "Count cops: 2"},      // "5" over it
        {6, NoCop, "Count cops: 1"},  // "0" takes it out
        {6, NoCop, "Count cops: 1"},  // and again changes nothing
    };
    view.SelectChildShowing("700");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        commands.ApplyKind(view.selection, Button(step.kind));
        EXPECT_EQ(view.ChildKind(6), step.shown);
        EXPECT_EQ(CountLine(), step.count);
        EXPECT_EQ(view.children[6].text, "700");
    }
}

TEST_F(SlotCommandsTest, CycleWalksThroughEveryKindAndBackToNone)
{
    view.SelectChildShowing("700");
    const int kinds[] = {0, 1, 2, 3, 4, 5, NoCop, 0};
    const char* const counts[] = {"Count cops: 2", "Count cops: 2", "Count cops: 2", "Count cops: 2",
                                  "Count cops: 2", "Count cops: 2", "Count cops: 1", "Count cops: 2"};
    for (std::size_t n = 0; n < std::size(kinds); ++n) {
        SCOPED_TRACE(n);
        commands.Cycle();
        EXPECT_EQ(view.ChildKind(6), kinds[n]);
        EXPECT_EQ(KindOfSlot(state, 6),
                  kinds[n] == NoCop ? SlotContent::Empty() : Known(static_cast<std::size_t>(kinds[n])));
        EXPECT_EQ(CountLine(), counts[n]);
    }
}

TEST_F(SlotCommandsTest, UnknownCodeCountsAsOccupiedButCyclesFromNone)
{
    folder.WriteCops(game, "canyon.cop", {{300, 0}, {700, UnknownKind}});
    commands.Reset();
    ASSERT_EQ(view.ChildKind(6), UnknownCop);
    ASSERT_EQ(CountLine(), "Count cops: 2");

    view.SelectChildShowing("700");
    commands.Cycle();

    EXPECT_EQ(view.ChildKind(6), 0);
    EXPECT_EQ(CountLine(), "Count cops: 2");
}

TEST_F(SlotCommandsTest, NudgesStopInsideTheSlotsWindow)
{
    struct Case {
        NudgeDirection direction;
        const char* last;
    };
    for (const Case c : {Case{NudgeDirection::Up, "145"}, Case{NudgeDirection::Down, "55"}}) {
        SCOPED_TRACE(c.last);
        commands.Reset();
        view.SelectChildShowing("100");
        for (int n = 0; n < 9; ++n)
            commands.NudgeSlot(c.direction);
        EXPECT_EQ(view.children[0].text, c.last);

        view.log.clear();
        commands.NudgeSlot(c.direction);
        EXPECT_EQ(view.children[0].text, c.last);
        EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "Repaint"), 0) << "refreshed without a move";
    }
}

TEST_F(SlotCommandsTest, NudgeTakesTheSelectionTheFocusLeaves)
{
    view.selection = TreeNode::Child(0);
    view.selectOnFocus = TreeNode::Child(1);

    commands.NudgeSlot(NudgeDirection::Up);

    EXPECT_EQ(view.children[0].text, "100");
    EXPECT_EQ(view.children[1].text, "205");
}

TEST_F(SlotCommandsTest, KindTakesTheNodeGivenNotTheSelectionAfterFocus)
{
    view.selectOnFocus = TreeNode::Child(1);

    commands.ApplyKind(TreeNode::Child(6), CopKind::Blue);

    EXPECT_EQ(view.ChildKind(6), 1);
    EXPECT_EQ(view.ChildKind(1), NoCop);
}

using ReadOnlyTrackTest = EditorTest;

TEST_F(ReadOnlyTrackTest, AutobahnTakesNudgesButNoKindsAndSavesNothing)
{
    UseGame();
    folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    const std::vector<std::uint8_t> file = ReadBytes(CopPath("autobahn.cop"));
    Choose(Autobahn, "Autobahn");
    ASSERT_EQ(view.root.text, "Autobahn");
    ASSERT_EQ(view.children.size(), 41U);
    const TrackState loaded = state;
    view.log.clear();

    for (const int node : {4, 5}) {
        view.selection = TreeNode::Child(node);
        for (int kind = 0; kind <= 6; ++kind)
            commands.ApplyKind(view.selection, Button(kind));
        commands.Cycle();
    }
    EXPECT_EQ(state, loaded);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "SetFocus"), 0) << "read-only is tested first";
    EXPECT_EQ(view.ChildKind(4), 1);
    EXPECT_EQ(view.ChildKind(5), NoCop);

    view.selection = TreeNode::Child(4);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(view.children[4].text, "505");

    commands.Save();

    EXPECT_EQ(ReadBytes(CopPath("autobahn.cop")), file);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.children[4].text, "500");
    EXPECT_EQ(state, loaded);
}

TEST_F(ReadOnlyTrackTest, RecordsAutobahnCannotShowAreNotCalledDroppedBySave)
{
    UseGame();
    folder.WriteCops(game, "autobahn.cop", {{500, 1}, {510, 2}, {4900, 3}});
    Choose(Autobahn, "Autobahn");
    commands.Save();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(view.ChildKind(4), 2);
}

}  // namespace
}  // namespace tesslar::test

/*
 * Checks slot selection at two levels: a table of key and mouse moves run on a bare five-slot
 * SlotSelection, and the document's selection driving the slot commands on Canyon. Each MoveCase
 * holds closures built by the small factories below; they are applied in order, then the slots
 * held and the cursor are compared. The command tests select slots 1 to 3 and 6, run a command,
 * then select slot 0 before Undo and Redo, so the checks show that each step brings back its own
 * selection. Later tests cover the count line, slots beyond the track, how nudges join into one
 * step, and the read-only track.
 */
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTest.h"
#include "SlotSelection.h"

namespace tesslar::test {
namespace {

using Slots = std::vector<std::size_t>;

// A selection over a track of five slots, after a row of the moves the keys and the mouse make.
struct MoveCase {
    const char* name;
    // Applied in order to one fresh selection; only the state after the last move is compared.
    std::vector<std::function<void(SlotSelection&)>> moves;
    // Expected slots in ascending order without repeats, as the Band case turning {4, 1, 9, 1}
    // into {1, 4} shows.
    Slots slots;
    // The cursor slot; std::nullopt when nothing is selected.
    std::optional<std::size_t> current;
};

// Each factory captures its arguments by value and returns a move for the table, so one case can
// reuse a factory with different slots.
const auto Select = [](std::optional<std::size_t> slot) { return [slot](SlotSelection& s) { s.Select(slot); }; };
const auto Extend = [](std::size_t slot) { return [slot](SlotSelection& s) { s.ExtendTo(slot); }; };
// by is signed so one factory covers both directions; extend true acts as a held Shift, keeping
// the anchor and moving the far end. ShiftBackOverTheAnchor traces it: anchor 2, out to 4, then
// back past 2 to 1, leaving {1, 2}.
const auto Step = [](std::ptrdiff_t by, bool extend) {
    return [by, extend](SlotSelection& s) { s.MoveBy(by, extend); };
};
// A Ctrl click: adds or removes one slot, and an added slot becomes the anchor and cursor, which
// is why a Shift step after Toggle(3) gives {3, 4}.
const auto Toggle = [](std::size_t slot) { return [slot](SlotSelection& s) { s.Toggle(slot); }; };
const auto All = [](SlotSelection& s) { s.SelectAll(); };
// Sets a whole list at once with the cursor given; slots past the track are dropped, and with no
// cursor given the lowest slot kept becomes current.
const auto Band = [](Slots slots, std::optional<std::size_t> current) {
    return [slots, current](SlotSelection& s) { s.SelectSlots(slots, current); };
};

// CtrlOffTheCurrentBetweenTwoAsNearGoesLower selects 1, adds 3, adds 2 (now current), then removes
// 2; slots 1 and 3 are both one away, so the cursor lands on the lower, 1. StepFromNothingBack
// shows a step back with nothing selected starting at the last slot, 4.
const MoveCase MoveCases[] = {
    {"ShiftDownPastTheEnd", {Select(3), Step(1, true), Step(1, true), Step(1, true)}, {3, 4}, 4},
    {"ShiftUpPastTheStart", {Select(1), Step(-1, true), Step(-1, true), Step(-1, true)}, {0, 1}, 0},
    {"ShiftBackOverTheAnchor",
     {Select(2), Step(1, true), Step(1, true), Step(-1, true), Step(-1, true), Step(-1, true)},
     {1, 2},
     1},
    {"PlainStepLeavesOneSlot", {Select(1), Extend(3), Step(1, false)}, {4}, 4},
    {"PlainStepPastTheEnd", {Select(4), Step(1, false)}, {4}, 4},
    {"StepFromNothingForward", {Step(1, false)}, {0}, 0},
    {"StepFromNothingBack", {Step(-1, true)}, {4}, 4},
    {"ExtendFromNothingSelectsOne", {Extend(2)}, {2}, 2},
    {"ExtendReplacesWhatWasAdded", {Select(0), Toggle(4), Extend(2)}, {2, 3, 4}, 2},
    {"CtrlAddsAndBecomesTheAnchor", {Select(0), Toggle(3), Step(1, true)}, {3, 4}, 4},
    {"CtrlOffTheCurrentGoesToTheNearest", {Select(1), Toggle(3), Toggle(4), Toggle(3)}, {1, 4}, 4},
    {"CtrlOffTheCurrentBetweenTwoAsNearGoesLower", {Select(1), Toggle(3), Toggle(2), Toggle(2)}, {1, 3}, 1},
    {"CtrlOffTheLastSlotSelectedLeavesNothing", {Select(2), Toggle(2)}, {}, std::nullopt},
    {"CtrlOffAnotherSlotKeepsTheCursor", {Select(1), Extend(3), Toggle(2)}, {1, 3}, 3},
    {"SelectAllKeepsTheCursor", {Select(3), All}, {0, 1, 2, 3, 4}, 3},
    {"SelectAllFromNothing", {All}, {0, 1, 2, 3, 4}, 0},
    {"SlotsBeyondTheTrackSelectNothing", {Select(1), Select(5)}, {}, std::nullopt},
    {"SlotsBeyondTheTrackChangeNothing", {Select(1), Toggle(5), Extend(9)}, {1}, 1},
    {"BandInSlotOrderWithoutRepeatsOrStrays", {Band({4, 1, 9, 1}, std::nullopt)}, {1, 4}, 1},
    {"BandKeepsTheCurrentGiven", {Band({2, 3}, 3)}, {2, 3}, 3},
    {"EmptyBand", {Select(2), Band({}, 2)}, {}, std::nullopt},
};

class SelectionMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SelectionMoveTest, EndsAsExpected)
{
    // Five slots, so 0 to 4 are valid and the 5 and 9 used in the table fall outside.
    SlotSelection selection(5);
    for (const auto& move : GetParam().moves)
        move(selection);
    EXPECT_EQ(selection.Slots(), GetParam().slots);
    EXPECT_EQ(selection.Current(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(, SelectionMoveTest, ::testing::ValuesIn(MoveCases), CaseName());

// Canyon with a cop of kind 0 in slot 2 (showing 300), an unknown kind in slot 3 (400), the
// rest empty.
class SelectionCommandsTest : public EditorTest {
protected:
    // The cops sit in slots 2 and 3, so a selection of 1 to 3 and 6 mixes empty, known and unknown
    // slots; the 24 rows are Canyon's slots.
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}, {400, UnknownKind}});
        Choose(Canyon);
        ASSERT_EQ(shown.children.size(), 24U);
    }
};

// Without a loaded track, and then with a track of no slots, Select All and a step must leave the
// selection empty and send ShownTrack no notice.
TEST(SelectionWithoutTrack, NothingToSelect)
{
    TrackDocument document;
    std::vector<std::string> log;
    ShownTrack shown(document, log);
    document.SelectAll();
    document.MoveBy(1, true);
    EXPECT_TRUE(document.Selection().empty());
    EXPECT_TRUE(shown.told.empty());

    TrackState noSlots;
    noSlots.name = "Nothing";
    // Open gets no path and a state with no slots; told is cleared after it so only the notices of
    // the moves are checked.
    document.Open(std::nullopt, {noSlots, {}, {}});
    shown.told.clear();
    document.SelectAll();
    document.MoveBy(1, false);
    EXPECT_TRUE(document.Selection().empty());
    EXPECT_TRUE(shown.told.empty());
}

TEST_F(SelectionCommandsTest, SelectAllOnATrackWithoutCopsTakesEverySlot)
{
    // Rewriting the file and Reset reload Canyon with no cops; Select All still takes every slot,
    // puts the cursor on slot 0 and sends a single Selection notice.
    folder.WriteCops(game, "canyon.cop", {});
    commands.Reset();
    shown.told.clear();
    document.SelectAll();
    EXPECT_EQ(document.Selection().size(), 24U);
    EXPECT_EQ(document.Selected(), 0U);
    EXPECT_EQ(shown.told, std::vector<std::string>{"Selection"});
}

// Each slot command on slots 1, 2 (kind 0), 3 (unknown) and 6, the cursor on 6.
struct SelectionCommand {
    const char* name;
    // The kind commands take the slots they are given; Cycle and the nudges ignore them and read
    // the document's selection.
    std::function<void(TrackCommands&, const Slots&)> run;
    std::vector<int> kinds;  // what slots 1, 2, 3 and 6 show after it
    std::vector<std::string> texts;
    // The undo label the command leaves, naming how many slots it touched.
    std::string step;
};

// Kinds and texts are for slots 1, 2, 3 and 6, which show 200, 300, 400 and 700. Cycle sends the
// empty slots 1 and 6 and the unknown slot 3 to kind 0 and moves slot 2 from 0 to 1; a nudge moves
// every slot by 5 and keeps its kind.
const SelectionCommand SelectionCommands[] = {
    {"Kind",
     [](TrackCommands& c, const Slots& s) { c.ApplyKind(s, CopKind::Green); },
     {2, 2, 2, 2},
     {"200", "300", "400", "700"},
     "cops at 4 slots"},
    {"Remove",
     [](TrackCommands& c, const Slots& s) { c.ApplyKind(s, std::nullopt); },
     {NoCop, NoCop, NoCop, NoCop},
     {"200", "300", "400", "700"},
     "removal at 4 slots"},
    {"Cycle",
     [](TrackCommands& c, const Slots&) { c.Cycle(); },
     {0, 1, 0, 0},
     {"200", "300", "400", "700"},
     "cycle at 4 slots"},
    {"NudgeUp",
     [](TrackCommands& c, const Slots&) { c.NudgeSlot(NudgeDirection::Up); },
     {NoCop, 0, UnknownCop, NoCop},
     {"205", "305", "405", "705"},
     "nudge at 4 slots"},
    {"NudgeDown",
     [](TrackCommands& c, const Slots&) { c.NudgeSlot(NudgeDirection::Down); },
     {NoCop, 0, UnknownCop, NoCop},
     {"195", "295", "395", "695"},
     "nudge at 4 slots"},
};

// The helpers read back only the four slots the test selects, in the order the table lists them.
class SelectionCommandTest : public SelectionCommandsTest, public ::testing::WithParamInterface<SelectionCommand> {
protected:
    std::vector<int> Kinds() const
    {
        return {shown.ChildKind(1), shown.ChildKind(2), shown.ChildKind(3), shown.ChildKind(6)};
    }
    std::vector<std::string> Texts() const
    {
        const std::vector<std::string> all = shown.ChildTexts();
        return {all[1], all[2], all[3], all[6]};
    }
};

TEST_P(SelectionCommandTest, ActsOnEverySlotAsOneStep)
{
    const SelectionCommand& command = GetParam();
    // Select, Shift to 3, then Ctrl on 6 gives four slots with 6 as the cursor, which the undo
    // check expects back.
    document.Select(1);
    document.ExtendTo(3);
    document.Toggle(6);
    const Slots selection = document.Selection();
    ASSERT_EQ(selection, (Slots{1, 2, 3, 6}));
    const TrackState before = document.Track();

    command.run(commands, selection);
    const TrackState after = document.Track();
    EXPECT_EQ(Kinds(), command.kinds);
    EXPECT_EQ(Texts(), command.texts);
    EXPECT_EQ(shown.edit.undo, command.step);

    // Moving the selection away before Undo shows that undoing restores the selection the step was
    // made with, cursor on 6, rather than keeping the current one.
    document.Select(0);
    commands.Undo();
    EXPECT_EQ(document.Track(), before);
    EXPECT_EQ(shown.edit.undo, std::nullopt) << "one command, one step";
    EXPECT_EQ(document.Selection(), selection);
    EXPECT_EQ(shown.selection, 6U);

    document.Select(0);
    commands.Redo();
    EXPECT_EQ(document.Track(), after);
    EXPECT_EQ(document.Selection(), selection);
    EXPECT_EQ(shown.edit.undo, command.step);
}

INSTANTIATE_TEST_SUITE_P(, SelectionCommandTest, ::testing::ValuesIn(SelectionCommands), CaseName());

TEST_F(SelectionCommandsTest, CountFollowsEverySlotPutInOrTakenOut)
{
    // Slots 1 to 4 hold two cops at first; Red on all four raises the count from 2 to 4, and
    // removal empties all four down to 0.
    document.Select(1);
    document.ExtendTo(4);
    commands.ApplyKind(document.Selection(), CopKind::Red);
    EXPECT_EQ(shown.info[2], "Count cops: 4");
    commands.ApplyKind(document.Selection(), std::nullopt);
    EXPECT_EQ(shown.info[2], "Count cops: 0");
}

TEST_F(SelectionCommandsTest, SlotsBeyondTheTrackAreLeftOutOfTheStep)
{
    // Only slot 6 is inside the 24 slots, so the step gets the single-slot label, and applying a
    // kind selects nothing. Then a list with no slot inside the track makes no step at all, so the
    // label stays.
    commands.ApplyKind(Slots{6, 24, 49, 50}, CopKind::Blue);
    EXPECT_EQ(shown.ChildKind(6), 1);
    EXPECT_EQ(shown.edit.undo, "cop at 700");
    EXPECT_EQ(document.Selected(), std::nullopt);

    const TrackState before = document.Track();
    commands.ApplyKind(Slots{24, 30}, CopKind::Blue);
    EXPECT_EQ(document.Track(), before);
    EXPECT_EQ(shown.edit.undo, "cop at 700");
}

// Every slot that can move does, those at their window's edge stay, and a run of nudges of
// the same slots is one step, as of one slot.
TEST_F(SelectionCommandsTest, NudgesOfTheSameSlotsJoinAndStopSlotBySlot)
{
    // Eight nudges of slot 0 alone take it from 100 to 140; start is captured after them so the
    // later undos stop there.
    document.Select(0);
    for (int n = 0; n < 8; ++n)
        commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_EQ(shown.children[0].text, "140");
    const TrackState start = document.Track();

    document.ExtendTo(1);
    // With slots 0 and 1 selected, three nudges move slot 1 from 200 to 215 but slot 0 only once,
    // to 145, the top of its window, and all three join one step.
    for (int n = 0; n < 3; ++n)
        commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(shown.ChildTexts()[0], "145");
    EXPECT_EQ(shown.ChildTexts()[1], "215");
    EXPECT_EQ(shown.edit.undo, "nudge at 2 slots");

    // Slot 1 alone is another selection, so its nudge to 220 starts a new step, labelled with its
    // old position.
    document.Select(1);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(shown.edit.undo, "nudge at 215") << "another selection starts another step";
    // The first Undo takes slot 1 from 220 back to 215; the second takes both slots back to start
    // and restores the selection {0, 1}.
    commands.Undo();
    EXPECT_EQ(shown.ChildTexts()[1], "215");
    commands.Undo();
    EXPECT_EQ(document.Track(), start);
    EXPECT_EQ(document.Selection(), (Slots{0, 1}));
}

// A drag holds the run of its nudges: those before it on the same slots join it, as they join
// one another, and the nudge after it is let go is a step of its own, though the slot stays selected.
TEST_F(SelectionCommandsTest, AHeldRunEndsWhenItGoes)
{
    // Slot 0 goes 100, 105 after one nudge, 115 after the first drag, 120 after the second, 130
    // after the last two. Undo stops at 120, 115 and 100: the first nudge joined the first drag's
    // run, the second drag began a new one because the first run ended when its Run left scope,
    // and the nudges after that drag form a third step.
    document.Select(0);
    const auto nudges = [this](int count) {
        for (int n = 0; n < count; ++n)
            commands.NudgeSlot(NudgeDirection::Up);
    };
    nudges(1);
    {
        // The Run handle holds the run while it lives; leaving the block is what ends the drag.
        const TrackDocument::Run drag = document.HoldRun();
        nudges(2);
    }
    {
        const TrackDocument::Run drag = document.HoldRun();
        nudges(1);
    }
    nudges(2);
    ASSERT_EQ(shown.children[0].text, "130");

    for (const char* back : {"120", "115", "100"}) {
        commands.Undo();
        EXPECT_EQ(shown.children[0].text, back);
    }
    EXPECT_EQ(shown.edit.undo, std::nullopt);
}

TEST_F(SelectionCommandsTest, ReadOnlyTrackTakesNudgesOfASelectionButNoKinds)
{
    // Autobahn is read-only: kind buttons, removal and Cycle on slots 3 to 5 leave the track as
    // loaded, yet a nudge down moves all three by 5 as one step.
    folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    Choose(Autobahn);
    document.Select(3);
    document.ExtendTo(5);
    const TrackState loaded = document.Track();

    commands.ApplyKind(document.Selection(), CopKind::Red);
    commands.ApplyKind(document.Selection(), std::nullopt);
    commands.Cycle();
    EXPECT_EQ(document.Track(), loaded);

    commands.NudgeSlot(NudgeDirection::Down);
    EXPECT_EQ(shown.ChildTexts()[3], "395");
    EXPECT_EQ(shown.ChildTexts()[4], "495");
    EXPECT_EQ(shown.ChildTexts()[5], "595");
    EXPECT_EQ(shown.edit.undo, "nudge at 3 slots");
}

}  // namespace
}  // namespace tesslar::test

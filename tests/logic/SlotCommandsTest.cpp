/*
 * Checks each command acting on one slot of Canyon, which starts with a kind-0 cop in slot 2 among
 * 24 slots. A guard suite crosses two situations with the five slot commands to show that none
 * acts without a track or a selection. Further tests walk kind buttons and Cycle through the count
 * line, the nudge limits of a slot's window, the notices a view receives for each change, and
 * Autobahn, whose kinds are fixed and whose nudges are never saved.
 */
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
        Choose(Canyon);
        ASSERT_EQ(shown.children.size(), 24U);
    }

    // The count is the third of four info lines; with any other size a marker text is returned, so
    // a missing panel fails the comparison instead of indexing out of range.
    std::string CountLine() const { return shown.info.size() == 4 ? shown.info[2] : "no information panel"; }
};

// Every slot command, as the window starts it: the kind buttons pass the selection taken at the
// click; Cycle and the nudges take the document's.
struct SlotCommand {
    const char* name;
    // atClick is what a kind button captured when clicked, so it can name a slot the document no
    // longer selects; Cycle and the nudges ignore it.
    std::function<void(TrackCommands&, std::optional<std::size_t> atClick)> run;
};

const SlotCommand SlotCommands[] = {
    {"SetKind", [](TrackCommands& c, std::optional<std::size_t> at) { c.ApplyKind(at, CopKind::LightBlue); }},
    {"Remove", [](TrackCommands& c, std::optional<std::size_t> at) { c.ApplyKind(at, std::nullopt); }},
    {"Cycle", [](TrackCommands& c, std::optional<std::size_t>) { c.Cycle(); }},
    {"NudgeUp", [](TrackCommands& c, std::optional<std::size_t>) { c.NudgeSlot(NudgeDirection::Up); }},
    {"NudgeDown", [](TrackCommands& c, std::optional<std::size_t>) { c.NudgeSlot(NudgeDirection::Down); }},
};

// NoTrack: Set Dir closed the track, and a kind button passes the slot selected before.
// NothingSelected: the root, or nothing, is selected.
enum class Situation { NoTrack, NothingSelected };

std::string GuardCaseName(const ::testing::TestParamInfo<std::tuple<Situation, SlotCommand>>& p)
{
    // Indexed by the enum's value, so this order must match the order of Situation.
    static const char* const situations[] = {"NoTrack", "NothingSelected"};
    return std::string(situations[static_cast<int>(std::get<0>(p.param))]) + "_" + std::get<1>(p.param).name;
}

class SlotGuardTest : public SlotCommandsTest,
                      public ::testing::WithParamInterface<std::tuple<Situation, SlotCommand>> {};

TEST_P(SlotGuardTest, CommandDoesNothing)
{
    const auto& [situation, command] = GetParam();
    document.Select(2);  // the occupied slot, so every command could act on it
    // In NoTrack the button still carries slot 2 from before Set Dir; in NothingSelected both the
    // document's selection and the click's are cleared.
    std::optional<std::size_t> atClick = 2;
    if (situation == Situation::NoTrack) {
        // A cancelled folder dialog; Set Dir still closes the track, as the assert checks.
        view.dialogs.push_back(std::nullopt);
        commands.SetDir();
        ASSERT_FALSE(document.IsLoaded());
    } else {
        document.Select(std::nullopt);
        atClick.reset();
    }
    const TrackState before = document.Track();
    view.log.clear();

    command.run(commands, atClick);

    EXPECT_EQ(document.Track(), before);
    EXPECT_TRUE(view.log.empty()) << view.log.front();
}

// Two situations times five commands give ten tests.
INSTANTIATE_TEST_SUITE_P(, SlotGuardTest,
                         ::testing::Combine(::testing::Values(Situation::NoTrack, Situation::NothingSelected),
                                            ::testing::ValuesIn(SlotCommands)),
                         GuardCaseName);

TEST_F(SlotCommandsTest, SlotsOutsideTheTrackOrTheTableSelectAndChangeNothing)
{
    const TrackState before = document.Track();
    // 24 is one past Canyon's last slot and the others lie further out; each is used for both kind
    // calls and for Select, and none may change the track or leave a selection.
    for (const std::size_t slot : {24u, 49u, 50u, 1000u}) {
        SCOPED_TRACE(slot);
        commands.ApplyKind(slot, CopKind::BlackAndWhite);
        commands.ApplyKind(slot, std::nullopt);
        document.Select(slot);
        EXPECT_EQ(document.Selected(), std::nullopt);
    }
    EXPECT_EQ(document.Track(), before);
}

TEST_F(SlotCommandsTest, KindsCountCopsInAndOut)
{
    struct Step {
        int kind;
        int shown;
        const char* count;
    };
    // kind is the index passed to Button, shown the kind the row then shows. The cop in slot 2
    // keeps the count at least 1: a cop into empty slot 6 makes 2, another kind over it leaves 2,
    // button 6 empties it back to 1, and pressing it again on the empty slot changes nothing.
    const Step steps[] = {
        {2, 2, "Count cops: 2"},      // "3" into the empty slot
        {4, 4, "Count cops: 2"},      // "5" over it
        {6, NoCop, "Count cops: 1"},  // "0" takes it out
        {6, NoCop, "Count cops: 1"},  // and again changes nothing
    };
    SelectShowing("700");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        commands.ApplyKind(document.Selected(), Button(step.kind));
        EXPECT_EQ(shown.ChildKind(6), step.shown);
        EXPECT_EQ(CountLine(), step.count);
        // A kind never moves the slot's position.
        EXPECT_EQ(shown.children[6].text, "700");
    }
}

TEST_F(SlotCommandsTest, CycleWalksThroughEveryKindAndBackToNone)
{
    SelectShowing("700");
    // From empty, Cycle steps through kinds 0 to 5, then to none, then starts again at 0; the
    // count drops to 1 only on the empty step.
    const int kinds[] = {0, 1, 2, 3, 4, 5, NoCop, 0};
    const char* const counts[] = {"Count cops: 2", "Count cops: 2", "Count cops: 2", "Count cops: 2",
                                  "Count cops: 2", "Count cops: 2", "Count cops: 1", "Count cops: 2"};
    for (std::size_t n = 0; n < std::size(kinds); ++n) {
        SCOPED_TRACE(n);
        commands.Cycle();
        EXPECT_EQ(shown.ChildKind(6), kinds[n]);
        // The document's own slot content must agree with what the row shows.
        EXPECT_EQ(KindOfSlot(document.Track(), 6),
                  kinds[n] == NoCop ? SlotContent::Empty() : Known(static_cast<std::size_t>(kinds[n])));
        EXPECT_EQ(CountLine(), counts[n]);
    }
}

TEST_F(SlotCommandsTest, UnknownCodeCountsAsOccupiedButCyclesFromNone)
{
    // An unknown code at 700 counts as a cop, but Cycle takes it to kind 0, as it would an empty
    // slot.
    folder.WriteCops(game, "canyon.cop", {{300, 0}, {700, UnknownKind}});
    commands.Reset();
    ASSERT_EQ(shown.ChildKind(6), UnknownCop);
    ASSERT_EQ(CountLine(), "Count cops: 2");

    SelectShowing("700");
    commands.Cycle();

    EXPECT_EQ(shown.ChildKind(6), 0);
    EXPECT_EQ(CountLine(), "Count cops: 2");
}

TEST_F(SlotCommandsTest, NudgesStopInsideTheSlotsWindow)
{
    struct Case {
        NudgeDirection direction;
        const char* last;
    };
    // From 100, nine nudges of 5 reach 145 upward or 55 downward, and a tenth moves nothing and
    // must log nothing. Reset brings slot 0 back to 100 between the two directions.
    for (const Case c : {Case{NudgeDirection::Up, "145"}, Case{NudgeDirection::Down, "55"}}) {
        SCOPED_TRACE(c.last);
        commands.Reset();
        SelectShowing("100");
        for (int n = 0; n < 9; ++n)
            commands.NudgeSlot(c.direction);
        EXPECT_EQ(shown.children[0].text, c.last);

        view.log.clear();
        commands.NudgeSlot(c.direction);
        EXPECT_EQ(shown.children[0].text, c.last);
        EXPECT_TRUE(view.log.empty()) << "told of a move that did not happen: " << view.log.front();
    }
}

TEST_F(SlotCommandsTest, KindActsOnTheSlotGivenNotTheSelection)
{
    document.Select(1);

    // Slot 1 is selected, yet the kind lands on slot 6, the slot passed.
    commands.ApplyKind(6, CopKind::Blue);

    EXPECT_EQ(shown.ChildKind(6), 1);
    EXPECT_EQ(shown.ChildKind(1), NoCop);
}

// A view hears of the one slot a command changed, and of nothing it did not change.
TEST_F(SlotCommandsTest, EachCommandTellsTheViewsWhatItChanged)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> told;
    };
    // The cases run in order on one document with slot 6 selected, each checked on its own
    // notices. Count comes only when a slot turns occupied or empty; Edit is absent for another
    // kind over a cop and for a nudge joining its run. Undo brings the selection back to 6 after
    // slot 2 was selected, so Redo sends no Selection notice.
    const Case cases[] = {
        {"a cop into an empty slot", [&] { commands.ApplyKind(6, CopKind::Green); }, {"Slot:6", "Count", "Edit"}},
        {"another kind over it", [&] { commands.ApplyKind(6, CopKind::Red); }, {"Slot:6"}},
        {"the same kind again", [&] { commands.ApplyKind(6, CopKind::Red); }, {}},
        {"cycled", [&] { commands.Cycle(); }, {"Slot:6", "Edit"}},
        {"taken out", [&] { commands.ApplyKind(6, std::nullopt); }, {"Slot:6", "Count", "Edit"}},
        {"a first nudge", [&] { commands.NudgeSlot(NudgeDirection::Up); }, {"Slot:6", "Edit"}},
        {"a nudge of the same run", [&] { commands.NudgeSlot(NudgeDirection::Up); }, {"Slot:6"}},
        {"another slot selected", [&] { document.Select(2); }, {"Selection"}},
        {"undone", [&] { commands.Undo(); }, {"Slot:6", "Selection", "Edit"}},
        {"redone", [&] { commands.Redo(); }, {"Slot:6", "Edit"}},
    };
    document.Select(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.told.clear();
        c.run();
        EXPECT_EQ(shown.told, c.told);
    }
}

using ReadOnlyTrackTest = EditorTest;

TEST_F(ReadOnlyTrackTest, AutobahnTakesNudgesButNoKindsAndSavesNothing)
{
    // Autobahn shows 41 slots; slot 4 holds a kind-1 cop and slot 5 is empty. Every button 0 to 6
    // and Cycle on both leave the track as loaded.
    UseGame();
    folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    const std::vector<std::uint8_t> file = ReadBytes(CopPath("autobahn.cop"));
    Choose(Autobahn);
    ASSERT_EQ(shown.root.text, "Autobahn");
    ASSERT_EQ(shown.children.size(), 41U);
    const TrackState loaded = document.Track();
    view.log.clear();

    for (const std::size_t slot : {4u, 5u}) {
        document.Select(slot);
        for (int kind = 0; kind <= 6; ++kind)
            commands.ApplyKind(document.Selected(), Button(kind));
        commands.Cycle();
    }
    EXPECT_EQ(document.Track(), loaded);
    EXPECT_EQ(shown.ChildKind(4), 1);
    EXPECT_EQ(shown.ChildKind(5), NoCop);

    // The nudge is taken on screen, 500 to 505, but Save leaves the file unchanged byte for byte,
    // shows no message and brings the slot back to 500.
    document.Select(4);
    commands.NudgeSlot(NudgeDirection::Up);
    EXPECT_EQ(shown.children[4].text, "505");

    commands.Save();

    EXPECT_EQ(ReadBytes(CopPath("autobahn.cop")), file);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(shown.children[4].text, "500");
    EXPECT_EQ(document.Track(), loaded);
}

TEST_F(ReadOnlyTrackTest, RecordsAutobahnCannotShowAreNotCalledDroppedBySave)
{
    UseGame();
    // Records at 500 and 510 both fall in slot 4, which then shows kind 2; with the record at 4900
    // also in the file, Save must still show no message.
    folder.WriteCops(game, "autobahn.cop", {{500, 1}, {510, 2}, {4900, 3}});
    Choose(Autobahn);
    commands.Save();

    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(shown.ChildKind(4), 2);
}

}  // namespace
}  // namespace tesslar::test

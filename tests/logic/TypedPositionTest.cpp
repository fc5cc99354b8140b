#include <cstddef>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "EditorTest.h"

namespace tesslar::test {
namespace {

struct TypedCase {
    const char* name;
    int track;
    std::size_t slot;
    const char* typed;
    const char* shown;  // what the slot shows once taken; nullptr when refused
};

// Canyon's windows: slot 0 51 to 150, slot 2 251 to 350, slot 23 (the last) 2351 to 2450.
// Autobahn's slot 4: 451 to 550.
const TypedCase TypedCases[] = {
    {"FirstSlotLowEnd", Canyon, 0, "51", "51"},
    {"FirstSlotHighEnd", Canyon, 0, "150", "150"},
    {"FirstSlotBelow", Canyon, 0, "50", nullptr},
    {"FirstSlotAbove", Canyon, 0, "151", nullptr},
    {"LastSlotLowEnd", Canyon, 23, "2351", "2351"},
    {"LastSlotHighEnd", Canyon, 23, "2450", "2450"},
    {"LastSlotBelow", Canyon, 23, "2350", nullptr},
    {"LastSlotAbove", Canyon, 23, "2451", nullptr},
    {"OccupiedSlot", Canyon, 2, "333", "333"},
    {"EmptySlot", Canyon, 6, "745", "745"},
    {"ReadOnlyTrack", Autobahn, 4, "550", "550"},
    {"ReadOnlyTrackAbove", Autobahn, 4, "551", nullptr},
    {"NotANumber", Canyon, 2, "abc", nullptr},
    {"Empty", Canyon, 2, "", nullptr},
    {"Negative", Canyon, 2, "-300", nullptr},
    {"Plus", Canyon, 2, "+300", nullptr},
    {"LeadingSpace", Canyon, 2, " 300", nullptr},
    {"TrailingSpace", Canyon, 2, "301 ", nullptr},
    {"InnerSpace", Canyon, 2, "3 01", nullptr},
    {"Fraction", Canyon, 2, "301.5", nullptr},
    // 2^31 + 301: fits 32 bits unsigned, but a reader takes it as negative.
    {"BeyondTheSignedRange", Canyon, 2, "2147483949", nullptr},
    {"BeyondThirtyTwoBits", Canyon, 2, "4294967597", nullptr},
};

class TypedPositionTest : public EditorTest, public ::testing::WithParamInterface<TypedCase> {
protected:
    void SetUp() override
    {
        UseGame();
        folder.WriteCops(game, "canyon.cop", {{300, 0}});
        folder.WriteCops(game, "autobahn.cop", {{500, 1}});
    }
};

TEST_P(TypedPositionTest, TakesTheSlotsWindowAsOneStep)
{
    const TypedCase& c = GetParam();
    Choose(c.track);
    const TrackState before = document.Track();
    const std::string old = shown.children.at(c.slot).text;
    shown.told.clear();

    EXPECT_EQ(commands.SetPosition(c.slot, c.typed), c.shown != nullptr);

    if (!c.shown) {
        EXPECT_EQ(document.Track(), before);
        EXPECT_TRUE(shown.told.empty()) << shown.told.front();
        EXPECT_EQ(shown.edit.undo, std::nullopt);
        return;
    }
    EXPECT_EQ(shown.told.front(), "Slot:" + std::to_string(c.slot));
    EXPECT_EQ(shown.children[c.slot].text, c.shown);
    EXPECT_EQ(document.Track().slots[c.slot].flag, before.slots[c.slot].flag);
    EXPECT_EQ(document.Track().count, before.count);
    EXPECT_EQ(shown.edit.undo, "typed position at " + old);
    // Only a cop's position is saved: an empty slot's, as its nudges, changes nothing unsaved.
    EXPECT_EQ(shown.edit.modified, c.track == Canyon && before.slots[c.slot].flag != 0);

    commands.Undo();
    EXPECT_EQ(document.Track(), before);
    EXPECT_EQ(shown.children[c.slot].text, old);
    EXPECT_EQ(shown.edit.undo, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, TypedPositionTest, ::testing::ValuesIn(TypedCases), CaseName());

using TypedPositionStepsTest = TypedPositionTest;

// A typed position neither joins a run of nudges nor lets the next nudge join it.
TEST_F(TypedPositionStepsTest, EachTypedPositionIsAStepOfItsOwn)
{
    Choose(Canyon);
    document.Select(2);
    commands.NudgeSlot(NudgeDirection::Up);
    ASSERT_TRUE(commands.SetPosition(2, "340"));
    commands.NudgeSlot(NudgeDirection::Down);
    ASSERT_EQ(shown.children[2].text, "335");
    // The same position again changes nothing, so is no step.
    ASSERT_TRUE(commands.SetPosition(2, "335"));

    const char* const undone[] = {"340", "305", "300"};
    for (const char* position : undone) {
        commands.Undo();
        EXPECT_EQ(shown.children[2].text, position);
    }
    EXPECT_EQ(shown.edit.undo, std::nullopt);
}

TEST_F(TypedPositionStepsTest, NothingShownOrASlotBeyondTheTrackRefuses)
{
    EXPECT_FALSE(commands.SetPosition(0, "100"));
    Choose(Canyon);
    const TrackState before = document.Track();
    // Slot 24 would take 2451 to 2550, but Canyon has 24 slots.
    EXPECT_FALSE(commands.SetPosition(24, "2500"));
    EXPECT_EQ(document.Track(), before);
}

}  // namespace
}  // namespace tesslar::test

/*
 * Tests the per-slot editing rules of TrackState: the twelve-byte codes of the six kinds, how a
 * slot's flag and code decide its content, and the kind cycle. It also covers how count follows
 * SetKind and RemoveCop, the slots of a new track, and nudging a position in steps of 5 inside its
 * slot's window.
 */
#include <gtest/gtest.h>

#include "CopBytes.h"
#include "TrackState.h"

using namespace tesslar;

namespace {

// A bare track with step 100 and max slots in use, all other fields left at their defaults.
TrackState Track(std::uint32_t max = 17)
{
    TrackState state;
    state.step = 100;
    state.max = max;
    return state;
}

}  // namespace

TEST(Kinds, CodesAreTheGameBytes)
{
    // Each code is three little-endian 32-bit words, twelve bytes in all.
    const KindCode expected[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
        {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
    };
    for (std::size_t k = 0; k < KindCount; ++k)
        EXPECT_EQ(CopKindTable[k], expected[k]) << k;
}

TEST(Kinds, KindOfSlotRecognisesOnlyOccupiedKnownCodes)
{
    TrackState state = Track();
    EXPECT_EQ(KindOfSlot(state, 0), SlotContent::Empty());
    for (const CopKind kind : AllKinds) {
        SetKind(state, 3, kind);
        EXPECT_EQ(KindOfSlot(state, 3), SlotContent::Known(kind));
    }
    // {9,9,9} fills the first three bytes and leaves the rest zero, a code matching no table
    // entry.
    state.slots[4] = {1, 500, {9, 9, 9}};
    EXPECT_EQ(KindOfSlot(state, 4), SlotContent::Unknown());
    // A known code in an empty slot is still no cop.
    state.slots[5] = {0, 600, CopKindTable[2]};
    EXPECT_EQ(KindOfSlot(state, 5), SlotContent::Empty());
}

TEST(Kinds, CycleGoesThroughTheSixKindsAndOut)
{
    // Empty and unknown both start the cycle at BlackAndWhite, and Yellow, the last kind, leads
    // out of it with nullopt.
    EXPECT_EQ(NextInCycle(SlotContent::Empty()), CopKind::BlackAndWhite);
    EXPECT_EQ(NextInCycle(SlotContent::Unknown()), CopKind::BlackAndWhite);
    for (std::size_t k = 0; k + 1 < KindCount; ++k)
        EXPECT_EQ(NextInCycle(Known(k)), AllKinds[k + 1]) << k;
    EXPECT_EQ(NextInCycle(SlotContent::Known(CopKind::Yellow)), std::nullopt);
}

TEST(Kinds, CountFollowsOccupation)
{
    TrackState state = Track();
    state.count = 3;
    state.slots[6].position = 700;
    // SetKind on an empty slot occupies it and adds one to count.
    SetKind(state, 6, CopKind::Green);
    EXPECT_EQ(state.count, 4);
    SetKind(state, 6, CopKind::Red);  // only the code changes
    EXPECT_EQ(state.count, 4);
    EXPECT_EQ(state.slots[6].code, CopKindTable[4]);
    EXPECT_EQ(state.slots[6].position, 700);

    // RemoveCop clears only the flag and lowers count, and a second call on the now empty slot
    // changes nothing.
    RemoveCop(state, 6);
    EXPECT_EQ(state.count, 3);
    EXPECT_EQ(state.slots[6].flag, 0);
    EXPECT_EQ(state.slots[6].position, 700);  // still shows its last place
    EXPECT_EQ(state.slots[6].code, CopKindTable[4]);
    RemoveCop(state, 6);
    EXPECT_EQ(state.count, 3);

    state.slots[8] = {1, 900, {7}};  // unknown code: already counted
    // Setting a known kind on an occupied slot with an unknown code leaves count as it is.
    SetKind(state, 8, CopKind::BlackAndWhite);
    EXPECT_EQ(state.count, 3);
}

TEST(Tracks, ANewTrackHasEverySlotInUseAtItsNominalPlace)
{
    const TrackState canyon = NewTrack(TrackCatalogue[4], "canyon.cop");
    EXPECT_EQ(canyon.name, "Canyon (Corsica)");
    EXPECT_EQ(canyon.step, 100);
    EXPECT_EQ(canyon.max, 24u);
    EXPECT_EQ(canyon.count, 0);
    for (std::size_t i = 0; i < MaxSlots; ++i)
        EXPECT_EQ(canyon.slots[i], (CopSlot{0, i < 24 ? static_cast<std::int32_t>(i + 1) * 100 : 0, {}})) << i;

    TrackState edited = canyon;
    SetKind(edited, 3, CopKind::Red);
    edited.slots[5].position = 613;
    // EmptyCopyOf drops every cop and puts every position back at its nominal place, which equals
    // a fresh NewTrack.
    EXPECT_EQ(EmptyCopyOf(edited), canyon);
}

TEST(Nudge, StopsInsideTheSlotWindow)
{
    struct Case {
        std::size_t slot;
        std::int32_t start;
        std::int32_t highest;  // after nudging up until refused
        std::int32_t lowest;   // after nudging down until refused
    };
    // Nudges move 5 at a time and are refused when they would reach or pass an end of the window,
    // 51 to 150 for slot 0: up from 145 to 150 is refused, as is down from 56 to 51.
    const Case cases[] = {
        {0, 100, 145, 55},      {2, 300, 345, 255}, {0, 51, 146, 56},  // from the window's lower edge
        {0, 104, 144, 54},  // off its nominal place: the limits stay those of the window
        {0, 150, 150, 55},  // from its upper edge: already too high to move up
        {49, 5000, 5045, 4955},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        TrackState state = Track(50);
        state.slots[c.slot].position = c.start;
        // moves is not reset between the two loops, hence the larger bound when nudging down.
        int moves = 0;
        while (NudgeUp(state, c.slot))
            ASSERT_LT(++moves, 100);
        EXPECT_EQ(state.slots[c.slot].position, c.highest);
        while (NudgeDown(state, c.slot))
            ASSERT_LT(++moves, 200);
        EXPECT_EQ(state.slots[c.slot].position, c.lowest);
    }
}

TEST(Nudge, ComparesPositionsAsUnsigned)
{
    TrackState state = Track();
    state.slots[0].position = -10;  // a huge unsigned value: never up, always down
    EXPECT_FALSE(NudgeUp(state, 0));
    EXPECT_TRUE(NudgeDown(state, 0));
    EXPECT_EQ(state.slots[0].position, -15);
    // PositionText prints the position as an unsigned number.
    EXPECT_EQ(PositionText(state.slots[0]), "4294967281");

    state.slots[1].position = 0;  // below the window: moves up, never down
    EXPECT_FALSE(NudgeDown(state, 1));
    EXPECT_TRUE(NudgeUp(state, 1));
    EXPECT_EQ(state.slots[1].position, 5);
}

TEST(Nudge, MovesEmptySlotsToo)
{
    TrackState state = Track();
    state.slots[3].position = 400;
    // Nudging ignores the flag, so an empty slot moves and stays empty.
    EXPECT_TRUE(NudgeUp(state, 3));
    EXPECT_EQ(state.slots[3].position, 405);
    EXPECT_EQ(state.slots[3].flag, 0);
}

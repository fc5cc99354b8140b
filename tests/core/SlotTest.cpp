#include <gtest/gtest.h>

#include "TrackState.h"

using namespace tesslar;

namespace {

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
    const KindCode expected[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
        {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0},
    };
    for (std::size_t k = 0; k < KindCount; ++k)
        EXPECT_EQ(CopKindTable[k], expected[k]) << k;
}

TEST(Kinds, KindOfSlotRecognisesOnlyOccupiedKnownCodes)
{
    TrackState state = Track();
    EXPECT_EQ(KindOfSlot(state, 0), NoCopPicture);
    for (std::size_t k = 0; k < KindCount; ++k) {
        SetKind(state, 3, k);
        EXPECT_EQ(KindOfSlot(state, 3), static_cast<int>(k));
    }
    state.slots[4] = {1, 500, {9, 9, 9}};
    EXPECT_EQ(KindOfSlot(state, 4), NoCopPicture);
    // A known code in an empty slot is still no cop.
    state.slots[5] = {0, 600, CopKindTable[2]};
    EXPECT_EQ(KindOfSlot(state, 5), NoCopPicture);
}

TEST(Kinds, CountFollowsOccupation)
{
    TrackState state = Track();
    state.count = 3;
    state.slots[6].position = 700;
    SetKind(state, 6, 2);
    EXPECT_EQ(state.count, 4);
    SetKind(state, 6, 4);  // only the code changes
    EXPECT_EQ(state.count, 4);
    EXPECT_EQ(state.slots[6].code, CopKindTable[4]);
    EXPECT_EQ(state.slots[6].position, 700);

    RemoveCop(state, 6);
    EXPECT_EQ(state.count, 3);
    EXPECT_EQ(state.slots[6].flag, 0);
    EXPECT_EQ(state.slots[6].position, 700);  // still shows its last place
    EXPECT_EQ(state.slots[6].code, CopKindTable[4]);
    RemoveCop(state, 6);
    EXPECT_EQ(state.count, 3);

    state.slots[8] = {1, 900, {7}};  // unknown code: already counted
    SetKind(state, 8, 0);
    EXPECT_EQ(state.count, 3);
}

TEST(Kinds, ClearSlotsEmptiesAll)
{
    TrackState state = Track();
    SetKind(state, 49, 5);
    state.slots[0].position = 77;
    ClearSlots(state);
    for (const CopSlot& slot : state.slots)
        EXPECT_EQ(slot, CopSlot{});
}

TEST(Nudge, StopsInsideTheSlotWindow)
{
    struct Case {
        std::size_t slot;
        std::int32_t start;
        std::int32_t highest;  // after nudging up until refused
        std::int32_t lowest;   // after nudging down until refused
    };
    const Case cases[] = {
        {0, 100, 145, 55},
        {2, 300, 345, 255},
        {0, 51, 146, 56},    // from the window's lower edge
        {0, 150, 150, 55},   // from its upper edge: already too high to move up
        {49, 5000, 5045, 4955},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        TrackState state = Track(50);
        state.slots[c.slot].position = c.start;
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
    EXPECT_TRUE(NudgeUp(state, 3));
    EXPECT_EQ(state.slots[3].position, 405);
    EXPECT_EQ(state.slots[3].flag, 0);
}

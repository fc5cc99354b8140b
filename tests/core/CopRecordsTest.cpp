/*
 * Tests how PlaceRecords reads a cop file into a TrackState and how EncodeRecords writes a
 * TrackState back out. Going by the cases, a file is a four-byte header followed by twenty-byte
 * records. Each record goes into the slot whose window holds its position, whatever the header or
 * a record's first field says. Records that fall in no slot in use, or that a later record
 * replaces, are counted in report.dropped. EncodeRecords writes only occupied slots in use, in
 * slot order, under a header that counts them.
 */
#include <string>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "CopRecords.h"

using namespace tesslar;

namespace {
// Returns a reference into CopBytes' CopKindTable, so k must be below the number of entries it
// holds.
const KindCode& Kind(std::size_t k)
{
    return CopKindTable[k];
}
}  // namespace

TEST(Placement, PositionPicksTheNearestSlotHalfwayGoingLow)
{
    // EmptyTrack gives step 100, so slot i takes positions i*100+51 to i*100+150. 150 stays in
    // slot 0 and 151 goes to slot 1. -1 marks a record placed nowhere, such as 50 below slot 0 or
    // 5051 past slot 49.
    const std::pair<std::int32_t, int> cases[] = {
        {100, 0}, {51, 0}, {150, 0},  {151, 1},   {250, 1},   {251, 2},        {700, 6},        {5050, 49},
        {50, -1}, {0, -1}, {-30, -1}, {-151, -1}, {5051, -1}, {INT32_MAX, -1}, {INT32_MIN, -1},
    };
    for (const auto& [position, slot] : cases) {
        SCOPED_TRACE(position);
        // Each file holds one record, and the first argument of CopBytes is the header's count.
        const auto [state, report, bytes] = PlaceRecords(CopBytes(1, {{position, Kind(1)}}), EmptyTrack(50));
        EXPECT_EQ(state.count, 1);
        for (std::size_t i = 0; i < MaxSlots; ++i) {
            const bool here = static_cast<int>(i) == slot;
            EXPECT_EQ(state.slots[i].flag, here ? 1 : 0) << i;
            if (here) {
                EXPECT_EQ(state.slots[i].position, position);
                EXPECT_EQ(KindOfSlot(state, i), Known(1));
            }
        }
        // A record outside every window, the int32 extremes included, is only counted as dropped
        // and fills no slot.
        EXPECT_EQ(report.dropped, slot < 0 ? 1 : 0);
    }
}

// The window told to the user is exactly what the reader places: both ends in, the next position out.
TEST(Placement, SlotWindowEndsAreTheReadersOwn)
{
    // With step 100, slot 0 spans 51 to 150 and slot 49 ends at 5050, matching the placement cases
    // above.
    EXPECT_EQ(SlotWindow(0, 100).low, 51);
    EXPECT_EQ(SlotWindow(0, 100).high, 150);
    EXPECT_EQ(SlotWindow(49, 100).high, 5050);
    // For odd steps such as 7 and the smallest step 1 too, each window end must land in its own
    // slot, and the next position outside must land in the neighbouring slot.
    for (const std::int32_t step : {100, 7, 1}) {
        for (const std::size_t slot : {0u, 1u, 16u, 49u}) {
            SCOPED_TRACE(std::to_string(step) + " " + std::to_string(slot));
            const auto [low, high] = SlotWindow(slot, step);
            // Positions are taken as int64 so that low - 1 and high + 1 are formed without
            // overflow before narrowing to int32 for SlotIndexFor.
            const auto placed = [step](std::int64_t position) {
                return SlotIndexFor(static_cast<std::int32_t>(position), step);
            };
            const auto s = static_cast<std::int64_t>(slot);
            EXPECT_EQ(placed(low), s);
            EXPECT_EQ(placed(high), s);
            EXPECT_EQ(placed(low - 1), s - 1);
            EXPECT_EQ(placed(high + 1), s + 1);
        }
    }
}

TEST(Placement, ShortFilesAndTrailingBytes)
{
    // A three-record file, cut to each length in the cases below.
    const auto three = CopBytes(3, {{100, Kind(0)}, {200, Kind(1)}, {300, Kind(2)}});
    struct Case {
        std::size_t size;
        std::int32_t records;
    };
    // A file shorter than its four-byte header holds no records, and a record counts only when all
    // its bytes are there. 24 bytes are the header plus exactly one record, and one byte short of
    // the whole file leaves two.
    const Case cases[] = {{0, 0}, {3, 0}, {4, 0}, {23, 0}, {24, 1}, {three.size() - 1, 2}, {three.size(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        TrackState track = EmptyTrack(17);
        // A stale count of 99 must be replaced by the number of records read, not added to.
        track.count = 99;
        const auto [state, report, bytes] = PlaceRecords(std::span(three).first(c.size), track);
        EXPECT_EQ(report.records, c.records);
        EXPECT_EQ(state.count, c.records);
    }
    auto padded = three;
    // Seven bytes after the last whole record add no record; InspectFile reports them instead.
    padded.insert(padded.end(), 7, 0xAB);
    EXPECT_EQ(PlaceRecords(padded, EmptyTrack(17)).report.records, 3);
}

TEST(Placement, HeaderAndFirstFieldAreIgnored)
{
    // The header says 0 and two records carry a first field of 0 and 7, yet all five are placed by
    // their positions alone.
    const TrackState state =
        PlaceRecords(
            CopBytes(0, {{100, Kind(0), 0}, {200, Kind(1), 7}, {300, Kind(2)}, {400, Kind(3)}, {500, Kind(4)}}),
            EmptyTrack(17))
            .state;
    EXPECT_EQ(state.count, 5);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(state.slots[i].flag, 1);
        EXPECT_EQ(KindOfSlot(state, i), Known(i));
    }
}

TEST(Placement, RecordsASaveWouldDropAreCounted)
{
    // Same slot twice (the later wins), a slot at max, and one beyond the table.
    const auto [state, report, bytes] = PlaceRecords(
        CopBytes(9, {{100, Kind(0)}, {120, Kind(5)}, {300, Kind(2)}, {200, Kind(3)}, {9000, Kind(1)}}), EmptyTrack(2));
    // With two slots in use, 100 and 120 both fall in slot 0, so 120 replaces 100. 200 goes to
    // slot 1, 300 to slot 2 past the two in use, and 9000 to no slot, so three of the five are
    // dropped.
    EXPECT_EQ(report.records, 5);
    EXPECT_EQ(state.count, 5);
    EXPECT_EQ(report.dropped, 3);
    EXPECT_EQ(state.slots[0].position, 120);
    EXPECT_EQ(KindOfSlot(state, 0), Known(5));
    EXPECT_EQ(state.slots[2].flag, 1);  // held in memory, never shown or written
}

TEST(Placement, MoreRecordsThanTheTableHoldsAreNotPlaced)
{
    // Builds 55 records by appending each one's bytes after its four-byte header. The header stays
    // 0, which placement ignores.
    std::vector<std::uint8_t> file = CopBytes(0, {});
    for (std::int32_t r = 0; r < 55; ++r) {
        // Positions run 100 to 5000 and then start again, so records 51 to 55 fall back into slots
        // 0 to 4 with kinds r % 6 that differ from the ones already there.
        const auto one = CopBytes(0, {{(r % 50 + 1) * 100, Kind(static_cast<std::size_t>(r) % 6)}});
        file.insert(file.end(), one.begin() + 4, one.end());
    }
    file.push_back(0xEE);  // and a partial record
    const auto [state, report, bytes] = PlaceRecords(file, EmptyTrack(50));
    EXPECT_EQ(report.records, 55);
    EXPECT_EQ(state.count, 55);
    // Records beyond the first MaxSlots are not placed at all. So unlike the duplicate in the test
    // above, they cannot replace a slot, and the last stray byte adds nothing.
    EXPECT_EQ(report.dropped, 5);
    // Records 51 to 55 would have replaced slots 0 to 4 with other kinds.
    for (std::size_t i = 0; i < MaxSlots; ++i)
        EXPECT_EQ(KindOfSlot(state, i), Known(i % 6)) << i;
}

TEST(Placement, EmptySlotsInUseGetTheirNominalPositions)
{
    // Slot i of a track in use has nominal position (i+1)*100, here 100, 200 and 300.
    TrackState track = EmptyTrack(3);
    track.slots[0] = {1, 130, Kind(4)};  // what the track held before is not looked at
    const TrackState state = PlaceRecords(CopBytes(1, {{215, Kind(0)}}), track).state;
    EXPECT_EQ(state.slots[0], (CopSlot{0, 100, {}}));
    EXPECT_EQ(state.slots[0].position, 100);
    // A slot with no record gets flag 0 and its nominal position, while slot 1 takes the record's
    // 215 and slot 3, past the three in use, stays at 0.
    EXPECT_EQ(state.slots[1].position, 215);
    EXPECT_EQ(state.slots[2].position, 300);
    EXPECT_EQ(state.slots[3].position, 0);
}

TEST(Encoding, ReadThenWriteKeepsSlotsInUseInSlotOrder)
{
    const TrackState state =
        PlaceRecords(CopBytes(77, {{420, Kind(2), 5}, {95, Kind(0)}, {260, {1, 2, 3}}, {900, Kind(4)}}), EmptyTrack(4))
            .state;
    // Header 77 and first field 5 are ignored. 95, 260 and 420 land in slots 0, 2 and 3, and 900
    // lands in slot 8 past the four in use. The written file holds three records in slot order
    // under header 3, with the unknown code {1,2,3} as it was read.
    EXPECT_EQ(EncodeRecords(state), CopBytes(3, {{95, Kind(0)}, {260, {1, 2, 3}}, {420, Kind(2)}}));
}

TEST(Encoding, HeaderCountsTheRecordsWritten)
{
    TrackState state = EmptyTrack(2);
    state.count = 7;  // e.g. after a load with records beyond the slots in use
    SetKind(state, 1, CopKind::LightBlue);
    state.slots[1].position = 200;
    // Slot 5 is past the two in use, so its cop is not written although SetKind occupied it, and
    // the header counts written records, not state.count.
    SetKind(state, 5, CopKind::Blue);
    EXPECT_EQ(EncodeRecords(state), CopBytes(1, {{200, Kind(3)}}));
    // A track with no cops encodes as a bare header of 0.
    EXPECT_EQ(EncodeRecords(EmptyTrack(17)), CopBytes(0, {}));
}

TEST(Encoding, RoundTripPutsEveryNudgedCopBackInItsSlot)
{
    TrackState state = EmptyTrack(50);
    for (std::size_t i = 0; i < MaxSlots; ++i) {
        state.slots[i].position = static_cast<std::int32_t>((i + 1) * 100);
        SetKind(state, i, AllKinds[i % KindCount]);
        // Slot i is nudged i % 12 times, up for odd i and down for even i. Nudges stop inside the
        // slot's window, so every position reads back into the same slot.
        for (std::size_t n = 0; n < i % 12; ++n)
            (i % 2 ? NudgeUp : NudgeDown)(state, i);
    }
    const auto [reread, report, bytes] = PlaceRecords(EncodeRecords(state), EmptyTrack(50));
    EXPECT_EQ(report.dropped, 0);
    EXPECT_EQ(reread.slots, state.slots);
    EXPECT_EQ(reread.count, 50);
}

// A kept version against the shown track: which slots differ, and how.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "VersionDifferences.h"

namespace tesslar::test {
namespace {

// References to rows of the kind table, not copies; the row number is what Known(k) pairs with in
// the last test, so Blue is Known(1) and Yellow is Known(5).
const KindCode& Blue = CopKindTable[1];
const KindCode& Green = CopKindTable[2];
const KindCode& Red = CopKindTable[4];
const KindCode& Yellow = CopKindTable[5];
const KindCode Odd = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};  // 0,-1,0: none of the six
// A second code that the "two unknown codes" case needs to differ from Odd, so that two unknown
// codes can be compared.
const KindCode OtherOdd = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};

// One cop for Track to put into a slot; a flag of 0 leaves the slot empty yet still holding a code
// and a position.
struct Placed {
    std::size_t slot;
    KindCode code;
    std::int32_t shift = 0;  // from the slot's nominal place
    std::int32_t flag = 1;
};

// Builds a track of max slots from EmptyTrack and FillEmptySlots, then overwrites each listed
// slot; the count rises by each cop's flag, so flag-0 entries leave it unchanged.
TrackState Track(std::uint32_t max, std::initializer_list<Placed> cops)
{
    TrackState track = EmptyTrack(max);
    FillEmptySlots(track);
    for (const Placed& cop : cops) {
        // The position is the slot's nominal place plus the shift, e.g. slot 6 with shift 5 gives
        // 7 * 100 + 5 = 705.
        track.slots[cop.slot] = {cop.flag, static_cast<std::int32_t>(cop.slot + 1) * 100 + cop.shift, cop.code};
        track.count += cop.flag;
    }
    return track;
}

// "700 kind position": each differing slot by its place, with what differs there.
std::string Summary(const std::vector<SlotDifference>& differences)
{
    // Each difference adds its nominal place and then its words in a fixed order, e.g. slot 6
    // differing in kind and place gives "700 kind position".
    std::string text;
    for (const SlotDifference& d : differences) {
        // Only entries after the first get the separator.
        text += text.empty() ? "" : ", ";
        text += std::to_string(d.nominal);
        text += d.Added() ? " added" : "";
        text += d.Removed() ? " removed" : "";
        text += d.OtherKind() ? " kind" : "";
        text += d.OtherPosition() ? " position" : "";
    }
    return text;
}

struct Case {
    const char* name;
    TrackState shown;
    TrackState version;
    std::string expected;
};

TEST(VersionDifferences, EachSlotThatDiffersIsNamedWithWhatRestoreWouldChange)
{
    // In the fewer-slots case, slot 14 holds Red on both sides, yet it reads as removed because a
    // 13-slot version has no slot 14.
    const Case cases[] = {
        {"same cops", Track(16, {{6, Red}, {2, Odd, 5}}), Track(16, {{6, Red}, {2, Odd, 5}}), ""},
        // A save writes no empty slot, so where one stands is no difference.
        {"empty slots apart", Track(16, {{3, Red, 10, 0}}), Track(16, {{3, Blue, -20, 0}}), ""},
        {"added", Track(16, {}), Track(16, {{11, Yellow}}), "1200 added"},
        {"removed", Track(16, {{4, Green}}), Track(16, {}), "500 removed"},
        {"other kind", Track(16, {{6, Red}}), Track(16, {{6, Blue}}), "700 kind"},
        {"other position", Track(16, {{2, Red, 5}}), Track(16, {{2, Red, 20}}), "300 position"},
        {"unknown code against a known kind", Track(16, {{6, Odd}}), Track(16, {{6, Blue}}), "700 kind"},
        {"two unknown codes", Track(16, {{6, Odd}}), Track(16, {{6, OtherOdd}}), "700 kind"},
        {"several at once", Track(16, {{0, Red}, {2, Blue, 5}, {6, Green}, {9, Yellow}}),
         Track(16, {{2, Blue, -10}, {6, Red, 10}, {9, Yellow}, {12, Green}}),
         "100 removed, 300 position, 700 kind position, 1300 added"},
        // A cop in a slot beyond a track's slot count is none of that track's.
        {"version of fewer slots", Track(16, {{1, Red}, {14, Red}, {15, Blue}}), Track(13, {{1, Red}, {14, Red}}),
         "1500 removed, 1600 removed"},
        {"version of more slots", Track(13, {{15, Red}}), Track(16, {{15, Red}}), "1600 added"},
    };
    // SCOPED_TRACE puts the case name on any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Summary(CompareTracks(c.shown, c.version)), c.expected);
    }
}

TEST(VersionDifferences, BothSidesCarryTheCopAsItStands)
{
    // Slot 6 differs in kind and position, and slot 11 exists only in the version, so exactly two
    // entries are expected.
    const std::vector<SlotDifference> differences =
        CompareTracks(Track(16, {{6, Odd, 5}}), Track(16, {{6, Blue, -15}, {11, Yellow, 10}}));

    // ASSERT rather than EXPECT, so that differences[1] is read only when two entries exist.
    ASSERT_EQ(differences.size(), 2u);
    // Each side carries its content, its raw code and its position: an unknown code shows as
    // Unknown with 700 + 5 = 705, Blue at -15 gives 685, and a side with no cop is nullopt.
    EXPECT_EQ(differences[0], (SlotDifference{6, 700, ComparedCop{SlotContent::Unknown(), Odd, 705},
                                              ComparedCop{Known(1), Blue, 685}}));
    EXPECT_EQ(differences[1], (SlotDifference{11, 1200, std::nullopt, ComparedCop{Known(5), Yellow, 1210}}));
}

}  // namespace
}  // namespace tesslar::test

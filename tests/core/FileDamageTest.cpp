/*
 * Checks InspectFile, which compares a cop file's bytes with what PlaceRecords made of them and
 * reports what a save would not write back. Going by the cases, the expected damage holds, in
 * order, the records dropped, the bytes that form no whole header or record, the header when it
 * differs from the records read, and the records read. Any() is true when any of the first three
 * shows something lost.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "FileDamage.h"

using namespace tesslar;

namespace {

// Twelve bytes matching no table entry, so placement keeps them as an unknown code that a save
// writes back unchanged.
const KindCode Unknown = {9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0};

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> WithTail(std::vector<std::uint8_t> bytes, std::size_t extra)
{
    // Padding after the last record, fewer bytes than a whole record.
    bytes.insert(bytes.end(), extra, 0xAB);
    return bytes;
}

struct DamageCase {
    const char* name;
    std::vector<std::uint8_t> file;
    FileDamage expected;
    bool lost = false;  // a save would not write the file back as it is
};

class InspectFileTest : public ::testing::TestWithParam<DamageCase> {};

// Read as a track of 24 slots, like Canyon.
TEST_P(InspectFileTest, NamesEachThingASaveWouldNotWriteBack)
{
    const DamageCase& c = GetParam();
    // 24 slots in use, so in AnotherTracksFile, 3500 falls in slot 33 past the last slot in use
    // and counts as dropped.
    const LoadedTrack loaded = PlaceRecords(c.file, EmptyTrack(24));
    const FileDamage damage = InspectFile(c.file, loaded);
    EXPECT_EQ(damage, c.expected);
    EXPECT_EQ(damage.Any(), c.lost);
}

const auto two = CopBytes(2, {{300, CopKindTable[0]}, {700, CopKindTable[4]}});

// The case name becomes the test name. Eight bytes of text give a header from the first four and
// leave four, too few for a record.
INSTANTIATE_TEST_SUITE_P(
    , InspectFileTest,
    ::testing::Values(DamageCase{"AsASaveWritesIt", two, {0, 0, std::nullopt, 2}}, DamageCase{"Empty", {}, {}},
                      DamageCase{"ShorterThanAHeader", {1, 2}, {0, 2, std::nullopt, 0}, true},
                      DamageCase{"HeaderZeroBeforeFiveRecords",
                                 CopBytes(0, {{100, CopKindTable[0]},
                                              {200, CopKindTable[1]},
                                              {300, CopKindTable[2]},
                                              {400, CopKindTable[3]},
                                              {500, CopKindTable[4]}}),
                                 {0, 0, 0, 5},
                                 true},
                      DamageCase{"CutShort", CopBytes(9, {{300, CopKindTable[0]}}), {0, 0, 9, 1}, true},
                      DamageCase{"BytesAfterTheLastRecord", WithTail(two, 7), {0, 7, std::nullopt, 2}, true},
                      DamageCase{"NotACopFile", Bytes("garbage!"), {0, 4, 0x62726167, 0}, true},
                      DamageCase{"AnotherTracksFile",
                                 CopBytes(2, {{300, CopKindTable[0]}, {3500, CopKindTable[1]}}),
                                 {1, 0, std::nullopt, 2},
                                 true},
                      // Written back unchanged: nothing is lost.
                      DamageCase{
                          "UnknownKinds", CopBytes(2, {{300, Unknown}, {700, Unknown}}), {0, 0, std::nullopt, 2}}),
    [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

}  // namespace

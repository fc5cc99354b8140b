/*
 * Checks the fixed track catalogue: each row's label, file name, shown name, length and slot count
 * in list order; how LookupTrack narrows an index to a signed byte; how paths are joined; and that
 * only the exact name Autobahn is read-only.
 */
#include <gtest/gtest.h>

#include "TrackCatalogue.h"

using namespace tesslar;

TEST(Catalogue, RowsInListOrder)
{
    struct Row {
        const char* label;
        const char* file;
        const char* name;
        std::int32_t length;
        std::uint32_t slots;
    };
    const Row expected[] = {
        {"Alps", "alps.cop", "Alps", 1700, 17},
        {"Industrial", "industrial.cop", "Zone Industriale", 1600, 16},
        {"Autobahn", "autobahn.cop", "Autobahn", 4100, 41},
        {"SkidPad", "skidpad.cop", "SkidPad", 200, 2},
        {"Canyon", "canyon.cop", "Canyon (Corsica)", 2400, 24},
        {"Coastal", "coastal.cop", "Coastal (Cote d`Azur)", 1300, 13},
        {"Forest", "forest.cop", "Forest (Schwarzwald)", 1700, 17},
        {"Foothills", "foothills.cop", "Foothills (Pyrenees)", 1300, 13},
        {"Castle", "castle.cop", "Castle (Auvergne)", 3700, 37},
        {"Farmland", "farmland.cop", "Farmland (Normandie)", 1500, 15},
        {"Monaco1", "Monaco1.cop", "Monte Carlo 1 (Monaco)", 1600, 16},
        {"Monaco2", "Monaco2.cop", "Monte Carlo 2 (Monaco)", 1600, 16},
        {"Monaco3", "Monaco3.cop", "Monte Carlo 3 (Monaco)", 1600, 16},
        {"Monaco4", "Monaco4.cop", "Monte Carlo 4 (Monaco)", 1600, 16},
        {"Monaco5", "Monaco5.cop", "Monte Carlo 5 (Monaco)", 1600, 16},
    };
    ASSERT_EQ(std::size(expected), TrackCatalogue.size());
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const TrackEntry* entry = LookupTrack(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->label, expected[i].label);
        EXPECT_EQ(entry->fileName, expected[i].file);
        EXPECT_EQ(entry->displayName, expected[i].name);
        EXPECT_EQ(entry->length, expected[i].length);
        EXPECT_EQ(entry->slotCount, expected[i].slots);
        // Each length is its slot count times SlotStep, so a row whose length and count disagree
        // fails here.
        EXPECT_EQ(entry->slotCount * SlotStep, static_cast<std::uint32_t>(entry->length));
    }
}

TEST(Catalogue, IndexIsNarrowedToASignedByte)
{
    // Only the low byte counts, read as signed. 256+14 narrows to 14 and -253 to 3. 128 and 255
    // narrow to negative bytes, and 15 and 127 lie past the 15 rows, so all four give nullptr.
    const std::pair<int, int> cases[] = {
        {-1, -1}, {15, -1}, {127, -1}, {128, -1}, {255, -1}, {256, 0}, {256 + 14, 14}, {-256 + 3, 3},
    };
    for (const auto& [index, row] : cases) {
        SCOPED_TRACE(index);
        const TrackEntry* entry = LookupTrack(index);
        if (row < 0)
            EXPECT_EQ(entry, nullptr);
        else
            EXPECT_EQ(entry, &TrackCatalogue[static_cast<std::size_t>(row)]);
    }
}

TEST(Catalogue, PathIsPlainConcatenation)
{
    // The separator is taken from CopsSubPath's first character, so the expected paths use
    // whatever separator the sub-path starts with.
    const std::string sep(1, CopsSubPath.front());
    const auto& alps = TrackCatalogue[0];
    EXPECT_EQ(TrackFilePath("games" + sep + "racer", alps),
              "games" + sep + "racer" + sep + "gamedata" + sep + "track" + sep + "cops" + sep + "alps.cop");
    // A root directory keeps its separator, which doubles before "gamedata".
    EXPECT_EQ(CopsFolderPath(sep), sep + sep + "gamedata" + sep + "track" + sep + "cops" + sep);
    // An empty root gives the sub-path alone, with no leading separator.
    EXPECT_EQ(TrackFilePath("", TrackCatalogue[10]), std::string(CopsSubPath) + "Monaco1.cop");
}

TEST(Catalogue, OnlyAutobahnIsReadOnly)
{
    EXPECT_TRUE(IsReadOnlyTrack("Autobahn"));
    // The match is exact: other capitals, a trailing space and the empty name all fail.
    for (const char* name : {"autobahn", "Autobahn ", "", "Alps", "AUTOBAHN"})
        EXPECT_FALSE(IsReadOnlyTrack(name)) << name;
}

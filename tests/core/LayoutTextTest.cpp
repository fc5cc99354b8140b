// Layouts as text: stable, read back to the same file, and every wrong line named.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "CopRecords.h"
#include "LayoutText.h"
#include "TrackCatalogue.h"

using namespace tesslar;

namespace {

// Canyon has 24 slots at step 100, so slot i takes positions i*100+51 to i*100+150.
const TrackState Canyon = NewTrack(TrackCatalogue[4], "canyon.cop");

KindCode Unknown()
{
    // Three little-endian 32-bit words, 0, -1 and 0, make a twelve-byte code in no table entry,
    // which the text writes as 0,-1,0.
    std::vector<std::uint8_t> words;
    for (const std::int32_t word : {0, -1, 0})
        PutLe32(words, word);
    KindCode code{};
    std::copy(words.begin(), words.end(), code.begin());
    return code;
}

TEST(LayoutText, IsOneLinePerCopInSlotOrderAfterTheTracksName)
{
    const auto file = CopBytes(3, {{1010, Unknown()}, {190, CopKindTable[4]}, {2350, CopKindTable[3]}});
    // Lines follow slot order, not file order: 190, 1010 and 2350 fall in slots 1, 9 and 22, and
    // the unknown code is written as its three words.
    EXPECT_EQ(LayoutText(PlaceRecords(file, Canyon).state),
              "# Canyon (Corsica)\n190 red\n1010 0,-1,0\n2350 light-blue\n");
}

// Every file that a save leaves as it is comes back byte for byte.
TEST(LayoutText, ReadsBackToTheSameFile)
{
    std::vector<RecordSpec> full;
    for (std::int32_t slot = 0; slot < 24; ++slot)
        full.push_back({slot * 100 + 100 + (slot % 3) * 20 - 20, CopKindTable[static_cast<std::size_t>(slot) % 6]});
    const std::vector<std::vector<std::uint8_t>> files = {
        CopBytes(0, {}),
        CopBytes(1, {{151, CopKindTable[0]}}),
        CopBytes(2, {{190, CopKindTable[4]}, {1010, Unknown()}}),
        CopBytes(24, full),
    };
    for (const auto& file : files) {
        const TrackState state = PlaceRecords(file, Canyon).state;
        // Only a file that a save leaves unchanged can read back byte for byte, so that is checked
        // first.
        ASSERT_EQ(EncodeRecords(state), file) << "a save would change this file";
        const auto read = ReadLayoutText(LayoutText(state), Canyon);
        ASSERT_TRUE(std::holds_alternative<TrackState>(read)) << std::get<LayoutError>(read).what;
        EXPECT_EQ(EncodeRecords(std::get<TrackState>(read)), file);
        EXPECT_EQ(std::get<TrackState>(read), state);
    }
}

TEST(LayoutText, CommentsBlankLinesAndWindowsByteOrderMarkAndLineEndsAreRead)
{
    // A byte order mark, CRLF ends, blank lines, tabs and surrounding spaces are skipped, and a #
    // line is ignored even when it holds a valid cop.
    const auto read = ReadLayoutText("\xEF\xBB\xBF# mine\r\n\r\n  190\tred  \r\n# 300 blue\n1010 2,2,2", Canyon);
    ASSERT_TRUE(std::holds_alternative<TrackState>(read));
    const TrackState& state = std::get<TrackState>(read);
    EXPECT_EQ(state.count, 2);
    EXPECT_EQ(KindOfSlot(state, 1), SlotContent::Known(CopKind::Red));
    // 2,2,2 is read as a code of three words and occupies slot 9 as an unknown kind.
    EXPECT_TRUE(KindOfSlot(state, 9).IsUnknown());
    EXPECT_EQ(state.slots[2].position, 300);  // an empty slot at its nominal place
}

TEST(LayoutText, TheFirstWrongLineIsNamedWithWhatIsWrong)
{
    // Line counts from 1 and includes blank and comment lines. word is the whole line, the bad
    // position or kind token, or, for SlotTaken, the number of the earlier line.
    const struct {
        const char* text;
        std::size_t line;
        const char* what;
        LayoutFault fault;
        const char* word;
    } cases[] = {
        {"190 red extra", 1, "a line is a position and a kind, such as \"300 blue\"", LayoutFault::NotPositionAndKind,
         "190 red extra"},
        {"# x\n190", 2, "a line is a position and a kind, such as \"300 blue\"", LayoutFault::NotPositionAndKind,
         "190"},
        {"-5 red", 1, "\"-5\" is no position", LayoutFault::NoPosition, "-5"},
        {"1e3 red", 1, "\"1e3\" is no position", LayoutFault::NoPosition, "1e3"},
        {"190 purple", 1,
         "\"purple\" is no kind: black-and-white, blue, green, light-blue, red, yellow, or a code such as 0,-1,0",
         LayoutFault::NoKind, "purple"},
        {"190 0,1", 1,
         "\"0,1\" is no kind: black-and-white, blue, green, light-blue, red, yellow, or a code such as 0,-1,0",
         LayoutFault::NoKind, "0,1"},
        {"190 0,1,2,3", 1,
         "\"0,1,2,3\" is no kind: black-and-white, blue, green, light-blue, red, yellow, or a code such as 0,-1,0",
         LayoutFault::NoKind, "0,1,2,3"},
        {"50 red", 1, "position 50 is in none of Canyon (Corsica)'s slots", LayoutFault::InNoSlot, "50"},
        {"2451 red", 1, "position 2451 is in none of Canyon (Corsica)'s slots", LayoutFault::InNoSlot, "2451"},
        {"190 red\n\n210 blue", 3, "its slot holds the cop of line 1 already", LayoutFault::SlotTaken, "1"},
    };
    // Negative and exponent positions are refused, a code needs exactly three comma-separated
    // numbers, and 50 and 2451 lie below slot 0 and past slot 23.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadLayoutText(c.text, Canyon);
        ASSERT_TRUE(std::holds_alternative<LayoutError>(read));
        EXPECT_EQ(std::get<LayoutError>(read).line, c.line);
        EXPECT_EQ(std::get<LayoutError>(read).what, c.what);
        EXPECT_EQ(std::get<LayoutError>(read).fault, c.fault);
        EXPECT_EQ(std::get<LayoutError>(read).word, c.word);
    }
}

}  // namespace

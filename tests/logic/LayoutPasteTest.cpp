// Pasting a layout: every cop lands as many slots after the paste's slot as it was after the
// first, or nothing is pasted.
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "LayoutPaste.h"
#include "TrackCatalogue.h"

namespace tesslar {
namespace {

// Reads the layout onto a fresh track for the catalogue entry; std::get throws if the text is
// refused, so these layouts must be accepted.
TrackState WithCops(const TrackEntry& entry, const std::string& layout)
{
    return std::get<TrackState>(ReadLayoutText(layout, NewTrack(entry, std::string(entry.fileName))));
}

const TrackState Canyon = WithCops(TrackCatalogue[4], "300 black-and-white\n2350 red\n");  // 24 slots
const TrackState Foothills = WithCops(TrackCatalogue[7], "# Foothills\n700 blue\n");       // 13 slots

TEST(LayoutPaste, CopsLandFromThePastedSlotOnKeepingTheirPlaceInTheirWindows)
{
    // In the first case 190 and 420 lie two slots apart, so pasted at slot 5 they land in slots 5
    // and 7 as 590 and 820. In the third, 1960 leads although written second: it goes to slot 0 as
    // 60 and 2150 to slot 1 as 250, both moved by 1900. Slot 12 is the last of Foothills' 13.
    const struct {
        const char* name;
        const TrackState& into;
        const char* text;
        std::size_t at;
        const char* after;  // the whole track's layout
        std::vector<std::size_t> slots;
    } cases[] = {
        {"a run moved later",
         Foothills,
         "# Canyon (Corsica)\n190 red\n420 0,-1,0\n",
         5,
         "# Foothills (Pyrenees)\n590 red\n700 blue\n820 0,-1,0\n",
         {5, 7}},
        {"onto a cop, which it replaces", Foothills, "810 green\n", 6, "# Foothills (Pyrenees)\n710 green\n", {6}},
        {"moved earlier, written out of order",
         Canyon,
         "2150 yellow\n1960 red\n",
         0,
         "# Canyon (Corsica)\n60 red\n250 yellow\n300 black-and-white\n2350 red\n",
         {0, 1}},
        {"into the last slot", Foothills, "151 blue\n", 12, "# Foothills (Pyrenees)\n700 blue\n1251 blue\n", {12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pasted = PasteLayout(c.text, c.into, c.at);
        ASSERT_TRUE(std::holds_alternative<Pasted>(pasted));
        EXPECT_EQ(LayoutText(std::get<Pasted>(pasted).track), c.after);
        EXPECT_EQ(std::get<Pasted>(pasted).slots, c.slots);
    }
}

TEST(LayoutPaste, WhatCannotBePastedIsNamedAndNothingIsPasted)
{
    using Why = PasteRefusal::Why;
    // 420 pasted with 190 at slot 11 would need slot 13, past Foothills' last slot 12, so the
    // refusal names 420; 2147483748 is above the largest 32-bit signed value, and the position is
    // reported as typed.
    const struct {
        const char* text;
        std::size_t at;
        Why why;
        std::string position;
        std::size_t line;
    } cases[] = {
        {"# only a comment\n", 0, Why::NoCops, "", 0},
        {"", 0, Why::NoCops, "", 0},
        {"Dear modder, here is my layout", 0, Why::NotALayout, "", 1},
        {"190 red\n210 blue\n", 0, Why::NotALayout, "", 2},  // two cops for one slot
        {"190 red\n420 blue\n", 11, Why::DoesNotFit, "420", 0},
        {"1350 red\n", 13, Why::DoesNotFit, "1350", 0},
        {"20 red\n", 0, Why::DoesNotFit, "20", 0},
        {"2147483748 red\n", 0, Why::DoesNotFit, "2147483748", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto pasted = PasteLayout(c.text, Foothills, c.at);
        ASSERT_TRUE(std::holds_alternative<PasteRefusal>(pasted));
        const PasteRefusal& refusal = std::get<PasteRefusal>(pasted);
        EXPECT_EQ(refusal.why, c.why);
        EXPECT_EQ(refusal.position, c.position);
        // 0 stands for a refusal with no layout position attached.
        EXPECT_EQ(refusal.layout ? refusal.layout->line : 0, c.line);
    }
}

}  // namespace
}  // namespace tesslar

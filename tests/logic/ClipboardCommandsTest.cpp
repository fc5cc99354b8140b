// Copy, cut and paste: layouts between slots and tracks, one step each, or nothing and a message.
#include <string>

#include <gtest/gtest.h>

#include "EditorTest.h"
#include "LayoutText.h"

namespace tesslar::test {
namespace {

// Foothills's number as Choose takes it, beside the Canyon and Autobahn that the fixture gives.
constexpr int Foothills = 7;

// Canyon with a black-and-white cop showing 300 and a red one showing 2350; Foothills with a
// blue one showing 700.
class ClipboardCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        UseGame();
        // Each pair is the figure a slot shows and a kind's index: 0 is black-and-white, 4 red and
        // 1 blue, as the layouts below print them.
        folder.WriteCops(game, "canyon.cop", {{300, 0}, {2350, 4}});
        folder.WriteCops(game, "foothills.cop", {{700, 1}});
    }

    // A layout is "# " and the track's name, then a line of figure and kind per cop; Copy, Cut and
    // Paste exchange this same text.
    std::string Layout() const { return LayoutText(document.Track()); }
};

TEST_F(ClipboardCommandsTest, CopyInOneTrackAndPasteInAnotherIsOneStep)
{
    Choose(Canyon);
    SelectShowing("300");
    const std::string copied = commands.Copy();
    EXPECT_EQ(copied, "# Canyon (Corsica)\n300 black-and-white\n");

    Choose(Foothills);
    // A single copied cop lands on the selected slot: copied from 300 in Canyon, it shows 600 in
    // Foothills, beside the 700 already there.
    SelectShowing("600");
    commands.Paste(copied);
    EXPECT_EQ(Layout(), "# Foothills (Pyrenees)\n600 black-and-white\n700 blue\n");
    EXPECT_EQ(document.Edit().undo, "paste of 1 cop");
    commands.Undo();
    EXPECT_EQ(Layout(), "# Foothills (Pyrenees)\n700 blue\n");
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(ClipboardCommandsTest, CutTakesTheCopOutAsOneStepAndGivesItsLayout)
{
    Choose(Canyon);
    SelectShowing("2350");
    EXPECT_EQ(commands.Cut(), "# Canyon (Corsica)\n2350 red\n");
    EXPECT_EQ(Layout(), "# Canyon (Corsica)\n300 black-and-white\n");
    EXPECT_EQ(document.Edit().undo, "cut of 1 cop");

    // Nothing selected gives nothing; an empty slot only the track's name, and no step.
    document.Select(std::nullopt);
    EXPECT_EQ(commands.Copy(), "");
    document.Select(22);
    EXPECT_EQ(commands.Cut(), "# Canyon (Corsica)\n");
    // The undo text is still the earlier cut's, which shows that cutting the empty slot 22 added
    // no step; the Undo that follows brings 2350 back.
    EXPECT_EQ(document.Edit().undo, "cut of 1 cop");
    commands.Undo();
    EXPECT_EQ(Layout(), "# Canyon (Corsica)\n300 black-and-white\n2350 red\n");
}

// Several slots go as one layout, come back as one step, and what was pasted is selected.
TEST_F(ClipboardCommandsTest, SeveralSlotsAreCutAndPastedAsOneStepEach)
{
    Choose(Canyon);
    SelectShowing("300");
    // Slots 2 to 4 are selected but only slot 2 holds a cop, so the undo text counts cops, not
    // slots.
    document.ExtendTo(4);
    EXPECT_EQ(commands.Cut(), "# Canyon (Corsica)\n300 black-and-white\n");
    EXPECT_EQ(document.Edit().undo, "cut of 1 cop");
    commands.Undo();
    EXPECT_EQ(document.Selection(), (std::vector<std::size_t>{2, 3, 4}));

    document.Select(23);
    // Extending from 23 down to 0 selects every slot, and Copy gives both cops in slot order.
    document.ExtendTo(0);
    const std::string all = commands.Copy();
    EXPECT_EQ(all, "# Canyon (Corsica)\n300 black-and-white\n2350 red\n");
    document.Select(1);
    // The layout keeps the slots' distance from each other: copied from slots 2 and 22 and pasted
    // at 1, each moves one slot back, to 1 (200) and 21 (2250), beside the cops still at 2 and 22.
    commands.Paste(all);
    EXPECT_EQ(Layout(), "# Canyon (Corsica)\n200 black-and-white\n300 black-and-white\n2250 red\n2350 red\n");
    EXPECT_EQ(document.Edit().undo, "paste of 2 cops");
    EXPECT_EQ(document.Selection(), (std::vector<std::size_t>{1, 21}));
    commands.Undo();
    EXPECT_EQ(Layout(), "# Canyon (Corsica)\n300 black-and-white\n2350 red\n");
}

TEST_F(ClipboardCommandsTest, APasteThatCannotBeDoneIsToldAndChangesNothing)
{
    const struct {
        const char* name;
        const char* text;
        const char* at;
        const char* message;
    } cases[] = {
        {"past the last slot", "190 red\n420 blue\n", "1200", "420 does not fit into Foothills (Pyrenees) from 1200"},
        {"no cop", "# Canyon (Corsica)\n", "100", "no cops to paste"},
        {"not a layout", "Hello", "100", "line 1 is wrong (0): Hello"},
        {"an unknown kind's name", "# x\n300 purple\n", "100", "line 2 is wrong (2): purple"},
    };
    Choose(Foothills);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are cleared per case, so each case must give exactly its one message.
        view.messages.clear();
        SelectShowing(c.at);
        commands.Paste(c.text);
        // Each refused paste gives one message, leaves the layout as it was and makes no undo
        // step.
        EXPECT_EQ(view.messages, std::vector<std::string>{std::string("Message|") + c.message});
        EXPECT_EQ(Layout(), "# Foothills (Pyrenees)\n700 blue\n");
        EXPECT_FALSE(document.Edit().undo.has_value());
    }
}

TEST_F(ClipboardCommandsTest, TheReadOnlyTrackIsCopiedButNeverChanged)
{
    folder.WriteCops(game, "autobahn.cop", {{300, 3}});
    Choose(Autobahn);
    SelectShowing("300");
    EXPECT_EQ(commands.Copy(), "# Autobahn\n300 light-blue\n");
    // A Cut on the read-only track gives "" and removes nothing; the Paste below is refused the
    // same way, with no undo step.
    EXPECT_EQ(commands.Cut(), "");
    SelectShowing("400");
    commands.Paste("300 red\n");
    EXPECT_EQ(Layout(), "# Autobahn\n300 light-blue\n");
    EXPECT_FALSE(document.Edit().undo.has_value());
}

}  // namespace
}  // namespace tesslar::test

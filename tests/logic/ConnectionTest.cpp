#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CopBytes.h"
#include "EditorTest.h"
#include "TrackDocument.h"

namespace tesslar::test {
namespace {

// Logs what it is told; the first time it hears a call it runs what the test gave for that call.
class Listener : public DocumentObserver {
public:
    std::vector<std::string> told;
    std::function<void()> onTrack;
    std::function<void()> onKept;

    int Kept() const { return static_cast<int>(std::ranges::count(told, std::string("Kept"))); }

    void TrackChanged() override { Hear("Track", onTrack); }
    void EditStateChanged() override { told.emplace_back("Edit"); }
    void TrackKept() override { Hear("Kept", onKept); }

private:
    void Hear(const char* what, std::function<void()>& action)
    {
        told.emplace_back(what);
        if (action)
            std::exchange(action, nullptr)();
    }
};

TEST(Connection, TellsItsObserverUntilItGoes)
{
    TrackDocument document;
    Listener listener;
    {
        const Connection connection = document.Observe(listener);
        document.KeepTrack();
        EXPECT_EQ(listener.Kept(), 1);
    }
    document.KeepTrack();
    EXPECT_EQ(listener.Kept(), 1);
}

TEST(Connection, MovedItTellsUntilItsNewPlaceGoes)
{
    TrackDocument document;
    Listener first;
    Listener second;
    Connection held = document.Observe(first);
    {
        const Connection moved = std::move(held);
        document.KeepTrack();
        EXPECT_EQ(first.Kept(), 1);
    }
    // What it was moved from keeps nothing alive.
    document.KeepTrack();
    EXPECT_EQ(first.Kept(), 1);

    // Moved onto a live connection, it ends the one it replaces.
    held = document.Observe(first);
    held = document.Observe(second);
    document.KeepTrack();
    EXPECT_EQ(first.Kept(), 1);
    EXPECT_EQ(second.Kept(), 1);
}

TEST(Connection, OutlivesItsDocument)
{
    Listener old;
    Listener current;
    std::optional<TrackDocument> document(std::in_place);
    Connection kept = document->Observe(old);
    document.reset();
    // A document made where the last one was must not be reached through the old connection,
    // moved or ended.
    document.emplace();
    const Connection connection = document->Observe(current);
    Connection moved = std::move(kept);
    moved = Connection();
    document->KeepTrack();
    EXPECT_EQ(old.Kept(), 0);
    EXPECT_EQ(current.Kept(), 1);
}

// Three listeners connected in order and a fourth not yet; the second, when first told, changes
// the connections. Then the document tells them once more.
struct Listeners {
    TrackDocument document;
    std::array<Listener, 4> listeners;
    std::array<Connection, 4> connections;
};

struct WhileToldCase {
    const char* name;
    std::function<void(Listeners&)> change;
    std::array<int, 4> kept;  // how often each listener heard TrackKept over both passes
};

const WhileToldCase WhileToldCases[] = {
    {"EndsItsOwn", [](Listeners& l) { l.connections[1] = Connection(); }, {2, 1, 2, 0}},
    {"EndsOneNotYetTold", [](Listeners& l) { l.connections[2] = Connection(); }, {2, 2, 0, 0}},
    {"EndsOneAlreadyTold", [](Listeners& l) { l.connections[0] = Connection(); }, {1, 2, 2, 0}},
    // A new one hears from the next call on, not the one being made.
    {"ConnectsAnother", [](Listeners& l) { l.connections[3] = l.document.Observe(l.listeners[3]); }, {2, 2, 2, 1}},
};

class WhileToldTest : public ::testing::TestWithParam<WhileToldCase> {};

TEST_P(WhileToldTest, ChangesOnlyWhoHearsWhatFollows)
{
    Listeners l;
    for (std::size_t i = 0; i < 3; ++i)
        l.connections[i] = l.document.Observe(l.listeners[i]);
    l.listeners[1].onKept = [&l] { GetParam().change(l); };
    l.document.KeepTrack();
    l.document.KeepTrack();
    for (std::size_t i = 0; i < l.listeners.size(); ++i)
        EXPECT_EQ(l.listeners[i].Kept(), GetParam().kept[i]) << "listener " << i;
}

INSTANTIATE_TEST_SUITE_P(, WhileToldTest, ::testing::ValuesIn(WhileToldCases), CaseName());

// A change that makes several calls: one whose connection ends while it hears the first hears
// none of the rest; one connected meanwhile hears the rest.
TEST(Connection, ChangedWhileToldOfAChangeOfSeveralParts)
{
    TrackDocument document;
    Listener leaving;
    Listener staying;
    Listener joining;
    Connection leavingConnection = document.Observe(leaving);
    const Connection stayingConnection = document.Observe(staying);
    Connection joiningConnection;
    leaving.onTrack = [&] {
        leavingConnection = Connection();
        joiningConnection = document.Observe(joining);
    };
    TrackState track = EmptyTrack(3);
    track.name = "Ring";
    document.Open(std::nullopt, {track, {}, {}});
    EXPECT_EQ(leaving.told, std::vector<std::string>{"Track"});
    EXPECT_EQ(staying.told, (std::vector<std::string>{"Track", "Edit"}));
    EXPECT_EQ(joining.told, std::vector<std::string>{"Edit"});
}

}  // namespace
}  // namespace tesslar::test

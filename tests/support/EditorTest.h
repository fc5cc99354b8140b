#pragma once

#include <concepts>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "FakeView.h"
#include "GameDirectory.h"
#include "GameFolder.h"
#include "TrackCommands.h"
#include "TrackState.h"

namespace tesslar::test {

inline constexpr int Canyon = 4;
inline constexpr int Autobahn = 2;
inline constexpr int Alps = 0;

// The kind buttons by the tests' numbering: a kind's row puts that cop in, NoCop takes it out.
inline std::optional<CopKind> Button(int kind)
{
    return kind >= 0 && kind < static_cast<int>(KindCount) ? std::optional(AllKinds[static_cast<std::size_t>(kind)])
                                                           : std::nullopt;
}

// Failure output names a table case instead of dumping its bytes. Unnamed, so that lookup
// finds it beside the cases, which each test file keeps in its own unnamed namespace.
namespace {
template <class Case>
requires requires(const Case& c)
{
    {
        c.name
        } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}
}  // namespace

// Names table cases after their name field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const
    {
        return p.param.name;
    }
};

// The editor as start-up wires it, over a fake view and a temporary game folder.
class EditorTest : public ::testing::Test {
protected:
    void TearDown() override { view.ExpectScriptsUsed(); }

    // A game directory with its cops folder, remembered in the settings as at start-up.
    std::string UseGame()
    {
        game = folder.MakeGame("game");
        settings.dirName = game;
        gameDir.LoadGameDir();
        return game;
    }

    // What the track list does when the user picks an entry.
    void Choose(int index, const std::string& label)
    {
        view.listIndex = index;
        view.listText = label;
        commands.LoadTrack(index);
    }

    std::filesystem::path CopPath(const std::string& fileName) const { return folder.CopFile(game, fileName); }

    GameFolder folder;
    std::string game;
    FakeView view;
    MemorySettings settings;
    TrackState state;
    GameDirectory gameDir{view, settings};
    TrackCommands commands{state, gameDir, view};
};

}  // namespace tesslar::test

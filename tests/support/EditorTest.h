#pragma once

#include <concepts>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeView.h"
#include "GameDirState.h"
#include "GameDirectory.h"
#include "GameFolder.h"
#include "ShownGameDir.h"
#include "ShownTrack.h"
#include "TrackCommands.h"
#include "TrackDocument.h"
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

// The message that tells what a chosen file holds that a save would not write back.
inline std::string DamageMessage(const std::string& fileName, const std::vector<std::string>& points,
                                 bool writeProtected = false)
{
    const GivenTexts texts;
    std::string text = "Message|" + texts.DamageIntro(fileName);
    for (const std::string& point : points)
        text += "\n\u2022 " + point;
    return text + "\n\n" + (writeProtected ? texts.DamageOutroWriteProtected() : texts.DamageOutro());
}

// The damage report's line for records a save drops.
inline std::string DroppedPoint(int records)
{
    return std::to_string(records) + " cop record(s) in this file cannot be shown and will be dropped by Save.";
}

// Names table cases after their name field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const
    {
        return p.param.name;
    }
};

// The editor as start-up wires it, over a fake view, views of the document and of the game
// folder drawn from their notifications alone, and a temporary game folder.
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
    void Choose(int index) { commands.ChooseTrack(index); }

    // What the tree does when the user selects the child showing this position.
    void SelectShowing(const std::string& text)
    {
        for (std::size_t i = 0; i < shown.children.size(); ++i) {
            if (shown.children[i].text == text) {
                document.Select(i);
                return;
            }
        }
        ADD_FAILURE() << "no slot shows " << text;
    }

    std::filesystem::path CopPath(const std::string& fileName) const { return folder.CopFile(game, fileName); }

    GameFolder folder;
    std::string game;
    FakeView view;
    MemorySettings settings;
    TrackDocument document;
    ShownTrack shown{document, view.log};
    GameDirState gameDirState;
    ShownGameDir status{gameDirState, view.log};
    GameDirectory gameDir{document, gameDirState, view, settings};
    std::filesystem::path versionsFolder = folder.root / "versions";
    FolderVersionStore versions{versionsFolder};
    TrackCommands commands{document, gameDir, view, versions};
};

}  // namespace tesslar::test

#pragma once

#include <functional>
#include <string>

#include "CommandView.h"
#include "GameDirState.h"
#include "SettingsStore.h"
#include "TrackDocument.h"

namespace tesslar {

// The game-directory commands: GameDir remembered, chosen, and checked before a load. They alone
// change the folder that the views observe.
class GameDirectory {
public:
    GameDirectory(TrackDocument& document, GameDirState& state, CommandView& view, SettingsStore& settings);

    // Asked before the shown track is closed for the dialog: false keeps it, and nothing is chosen.
    using MayCloseTrack = std::function<bool()>;

    void LoadGameDir();
    bool ChooseGameDir(const MayCloseTrack& mayClose);
    bool EnsureGameDir(const MayCloseTrack& mayClose);

    const std::string& GameDir() const { return state_.GameDir(); }

private:
    TrackDocument& document_;
    GameDirState& state_;
    CommandView& view_;
    SettingsStore& settings_;
};

}  // namespace tesslar

#pragma once

#include <functional>
#include <string>

#include "CommandView.h"
#include "SettingsStore.h"
#include "TrackDocument.h"

namespace tesslar {

// The host game's installation directory: remembered, chosen, and checked before a load.
class GameDirectory {
public:
    GameDirectory(TrackDocument& document, CommandView& view, SettingsStore& settings);

    // Asked before the shown track is closed for the dialog: false keeps it, and nothing is chosen.
    using MayCloseTrack = std::function<bool()>;

    void LoadGameDir();
    bool ChooseGameDir(const MayCloseTrack& mayClose);
    bool EnsureGameDir(const MayCloseTrack& mayClose);

    std::string GameDir;

private:
    TrackDocument& document_;
    CommandView& view_;
    SettingsStore& settings_;
};

}  // namespace tesslar

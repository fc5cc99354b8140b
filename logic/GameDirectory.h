#pragma once

#include <string>

#include "CommandView.h"
#include "SettingsStore.h"
#include "TrackDocument.h"

namespace tesslar {

// The host game's installation directory: remembered, chosen, and checked before a load.
class GameDirectory {
public:
    GameDirectory(TrackDocument& document, CommandView& view, SettingsStore& settings);

    void LoadGameDir();
    bool ChooseGameDir();
    bool EnsureGameDir();

    std::string GameDir;

private:
    TrackDocument& document_;
    CommandView& view_;
    SettingsStore& settings_;
};

}  // namespace tesslar

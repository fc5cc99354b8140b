#pragma once

#include <string>

#include "Connection.h"
#include "Notifier.h"

namespace tesslar {

// What a view of the game folder hears; the call comes after the folder has changed.
class GameDirObserver {
public:
    virtual ~GameDirObserver() = default;
    virtual void GameDirChanged() = 0;
};

// GameDir, the host game's installation folder, as the views observe it. Only the game-directory
// commands change it; a view holds it const.
class GameDirState {
public:
    GameDirState() = default;
    GameDirState(const GameDirState&) = delete;
    GameDirState& operator=(const GameDirState&) = delete;

    // Told until the connection the observer holds goes, as TrackDocument::Observe says.
    [[nodiscard]] Connection Observe(GameDirObserver& observer) const { return observers_.Connect(observer); }
    // Empty while no folder is set.
    const std::string& GameDir() const { return gameDir_; }

private:
    friend class GameDirectory;
    void Set(std::string dir);

    mutable Notifier<GameDirObserver> observers_;
    std::string gameDir_;
};

}  // namespace tesslar

/*
 * Set changes the folder and tells the observers, but only when the new value differs.
 */
#include "GameDirState.h"

#include <utility>

namespace tesslar {

void GameDirState::Set(std::string dir)
{
    if (dir == gameDir_)
        return;
    gameDir_ = std::move(dir);
    observers_.Notify([](GameDirObserver& observer) { observer.GameDirChanged(); });
}

}  // namespace tesslar

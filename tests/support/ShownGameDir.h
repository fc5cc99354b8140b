#pragma once

#include <string>
#include <vector>

#include "Connection.h"
#include "GameDirState.h"

namespace tesslar::test {

// The status bar's game folder, drawn only from what it is told, as the window's is; each
// drawing is logged as "Status:<folder>" in the log it shares with the fake view.
class ShownGameDir : public GameDirObserver {
public:
    ShownGameDir(const GameDirState& state, std::vector<std::string>& log)
        : state_(state), log_(log), observing_(state.Observe(*this))
    {
    }
    ShownGameDir(const ShownGameDir&) = delete;
    ShownGameDir& operator=(const ShownGameDir&) = delete;

    std::string text;

    void GameDirChanged() override
    {
        text = state_.GameDir();
        log_.push_back("Status:" + text);
    }

private:
    const GameDirState& state_;
    std::vector<std::string>& log_;
    Connection observing_;
};

}  // namespace tesslar::test

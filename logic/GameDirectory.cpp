#include "GameDirectory.h"

#include <optional>

#include "PathMatch.h"
#include "TrackCatalogue.h"

namespace tesslar {

GameDirectory::GameDirectory(TrackDocument& document, GameDirState& state, CommandView& view, SettingsStore& settings)
    : document_(document), state_(state), view_(view), settings_(settings)
{
}

void GameDirectory::LoadGameDir()
{
    state_.Set(settings_.ReadDirName());
}

bool GameDirectory::ChooseGameDir(const MayCloseTrack& mayClose)
{
    if (!mayClose())
        return false;
    // The shown track may be one of the old directory; it goes whatever the user decides.
    document_.Close();
    // Without a folder the dialog opens where it was last left.
    const std::optional<std::string> chosen =
        view_.ChooseGameFolder(GameDir().empty() ? std::nullopt : std::optional(GameDir()));
    if (!chosen)
        return false;
    state_.Set(*chosen);
    if (chosen->empty())
        return false;
    // May throw; GameDir, and so the status bar, keeps the new value, as the user sees it.
    settings_.WriteDirName(*chosen);
    return true;
}

bool GameDirectory::EnsureGameDir(const MayCloseTrack& mayClose)
{
    const CommandTexts& texts = view_.Texts();
    const std::string caption = texts.MessageCaption();
    if (GameDir().empty()) {
        if (!view_.AskYesNo(texts.GameDirNotSet(), caption) || !ChooseGameDir(mayClose))
            return false;
    }
    while (!FolderExists(CopsFolderPath(GameDir()))) {
        if (!view_.AskYesNo(texts.GameDirWrong(), caption) || !ChooseGameDir(mayClose))
            return false;
    }
    return true;
}

}  // namespace tesslar

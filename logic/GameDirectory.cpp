#include "GameDirectory.h"

#include "PathMatch.h"
#include "TrackCatalogue.h"

namespace tesslar {

GameDirectory::GameDirectory(TrackDocument& document, CommandView& view, SettingsStore& settings)
    : document_(document), view_(view), settings_(settings)
{
}

void GameDirectory::LoadGameDir()
{
    GameDir = settings_.ReadDirName();
}

bool GameDirectory::ChooseGameDir(const MayCloseTrack& mayClose)
{
    if (!mayClose())
        return false;
    // The shown track may be one of the old directory; it goes whatever the user decides.
    document_.Close();
    if (!GameDir.empty())
        view_.SetDirDialogSelectedDir(GameDir);
    if (!view_.ExecDirDialog())
        return false;
    GameDir = view_.DirDialogSelectedDir();
    view_.SetStatusText(GameDir);
    if (GameDir.empty())
        return false;
    // May throw; GameDir and the status bar keep the new value, as the user sees it.
    settings_.WriteDirName(GameDir);
    return true;
}

bool GameDirectory::EnsureGameDir(const MayCloseTrack& mayClose)
{
    const CommandTexts& texts = view_.Texts();
    const std::string caption = texts.MessageCaption();
    if (GameDir.empty()) {
        if (!view_.AskYesNo(texts.GameDirNotSet(), caption) || !ChooseGameDir(mayClose))
            return false;
    }
    while (!FolderExists(CopsFolderPath(GameDir))) {
        if (!view_.AskYesNo(texts.GameDirWrong(), caption) || !ChooseGameDir(mayClose))
            return false;
    }
    return true;
}

}  // namespace tesslar

#pragma once

#include <QCoreApplication>
#include <QString>

#include "GamePlaces.h"

// The texts the windows show beyond the commands' own (TranslatedTexts) and the controls' given
// captions, in the language the program was started in.
namespace tesslar::uitexts {

inline QString Tr(const char* source)
{
    return QCoreApplication::translate("UiTexts", source);
}

inline QString CannotOpenFolder(const QString& path)
{
    return QCoreApplication::translate("UiTexts", "Cannot open the folder %1").arg(path);
}
inline QString UnknownError()
{
    return QCoreApplication::translate("UiTexts", "Unknown error");
}
// The same in every language, as the user has always seen it.
inline constexpr const char* SettingsNotWritten = "Unable to write to tesslar.ini";

// The directory dialog beyond its given texts.
inline QString SetTip()
{
    return QCoreApplication::translate("UiTexts",
                                       "Take the opened folder, whose path shows under the list, as the game folder, "
                                       "or the game folder that the line below names");
}
inline QString PathFieldTip()
{
    return QCoreApplication::translate("UiTexts",
                                       "Type or paste a folder (~ is your home folder) and press Enter to open it "
                                       "(Ctrl+L). A folder dropped on this window opens too.");
}
inline QString HoldsCops()
{
    return QCoreApplication::translate("UiTexts", "This folder holds the game's cop files.");
}
inline QString NoCops()
{
    return QCoreApplication::translate("UiTexts", "No gamedata/track/cops folder here.");
}
// The opened folder holds no cops folder, but the highlighted one or the one above does.
inline QString SetTakes(const QString& gameFolder)
{
    return QCoreApplication::translate("UiTexts", "Set takes %1, which holds the game's cop files.").arg(gameFolder);
}
// An entry of the volume box for a place where games live; the path is written from ~ where it can be.
inline QString GamePlaceText(GamePlaceKind kind, const QString& path)
{
    const auto text = [&path](const char* what) { return QStringLiteral("%1 (%2)").arg(path, Tr(what)); };
    switch (kind) {
    case GamePlaceKind::Home:
        return text(QT_TRANSLATE_NOOP("UiTexts", "home folder"));
    case GamePlaceKind::Wine:
        return text(QT_TRANSLATE_NOOP("UiTexts", "Wine"));
    case GamePlaceKind::Steam:
        return text(QT_TRANSLATE_NOOP("UiTexts", "Steam library"));
    case GamePlaceKind::Proton:
        return text(QT_TRANSLATE_NOOP("UiTexts", "Proton"));
    case GamePlaceKind::Lutris:
        return text(QT_TRANSLATE_NOOP("UiTexts", "Lutris"));
    case GamePlaceKind::Bottles:
        return text(QT_TRANSLATE_NOOP("UiTexts", "Bottles"));
    case GamePlaceKind::PlayOnLinux:
        return text(QT_TRANSLATE_NOOP("UiTexts", "PlayOnLinux"));
    }
    return path;
}

// Label2 beside the track list.
inline QString Dedication()
{
    return QCoreApplication::translate("UiTexts", "Made for the track-modding community");
}

// The buttons' tooltips: what each does, and its key in the slot tree.
inline QString RemoveTip()
{
    return QCoreApplication::translate("UiTexts", "Take the cop out of the selected slot — key 0");
}
// colour is one of the QT_TRANSLATE_NOOP("UiTexts", ...) colour words.
inline QString KindTip(const char* colour, int button)
{
    return QCoreApplication::translate("UiTexts", "Put a %1 police car (%2) into the selected slot — key %2")
        .arg(Tr(colour))
        .arg(button);
}
inline QString NudgeDownTip()
{
    return QCoreApplication::translate("UiTexts", "Move the selected slot's cop 5 units back — key -");
}
inline QString NudgeUpTip()
{
    return QCoreApplication::translate("UiTexts", "Move the selected slot's cop 5 units on — key +");
}
inline QString ResetTip()
{
    return QCoreApplication::translate(
        "UiTexts", "Read the track's file again, dropping the changes not saved (Ctrl+R); Undo takes it back");
}
inline QString SaveTip()
{
    return QCoreApplication::translate("UiTexts", "Write the track's file (Ctrl+S)");
}
inline QString ExitTip()
{
    return QCoreApplication::translate("UiTexts", "Quit (Ctrl+X), asking first about changes not saved");
}
inline QString ReadOnlyTip(const QString& trackName)
{
    return QCoreApplication::translate("UiTexts", "%1 is read-only: its cops cannot be changed or saved")
        .arg(trackName);
}

// The main window's caption: Qt puts the modified marker where [*] stands.
inline QString MainCaption()
{
    return QStringLiteral("Tesslar[*]");
}
// Captions, menus and their items stay English in every language, as the given ones are.
inline QString ReadOnlyCaption(const QString& trackName)
{
    return QStringLiteral("Tesslar — %1 (read-only)[*]").arg(trackName);
}
inline QString WriteProtectedCaption(const QString& trackName)
{
    return QStringLiteral("Tesslar — %1 (write-protected)[*]").arg(trackName);
}

// The status bar, while the shown file on disk is not what the editor read.
inline QString ChangedOnDiskNotice(const QString& fileName)
{
    return QCoreApplication::translate("UiTexts", "%1 was changed on disk: Save asks first, Reset reads it.")
        .arg(fileName);
}
inline QString RemovedFromDiskNotice(const QString& fileName)
{
    return QCoreApplication::translate("UiTexts", "%1 was removed from disk.").arg(fileName);
}
inline QString GameFolderGoneNotice()
{
    return QCoreApplication::translate("UiTexts", "The game folder was moved or removed.");
}
inline QString CopsFolderGoneNotice()
{
    return QCoreApplication::translate("UiTexts", "The game folder's cops folder was moved or removed.");
}

// Painted on the empty slot tree until a track is shown.
inline QString ChooseTrackHint()
{
    return QCoreApplication::translate("UiTexts", "Choose a track in the list above");
}

// The slot tree's field for a slot's exact position: its name for accessibility tools, and what
// it says when it refuses what was typed.
inline QString PositionFieldName()
{
    return QCoreApplication::translate("UiTexts", "Exact position");
}
inline QString PositionAllowed(qint64 low, qint64 high, const QString& stays)
{
    //: %1 and %2: the slot's lowest and highest position, %3 the position it keeps.
    return QCoreApplication::translate("UiTexts", "Allowed: whole numbers from %1 to %2. The position stays at %3.")
        .arg(low)
        .arg(high)
        .arg(stays);
}

// The file dialogs of Save Copy As and Load From File.
inline QString CopFileFilter()
{
    return QCoreApplication::translate("UiTexts", "Cop files (*.cop *.COP);;All files (*)");
}

// The Versions dialog.
inline QString NoVersionsKept()
{
    return QCoreApplication::translate("UiTexts",
                                       "No copy of this file has been kept yet: each save keeps the file it replaces.");
}
inline QString GamesOriginal()
{
    return QCoreApplication::translate("UiTexts", "the game's original");
}
inline QString RestoreTip()
{
    return QCoreApplication::translate("UiTexts",
                                       "Put the chosen version's cops into the editor; Undo takes them back, Save "
                                       "writes them");
}
inline QString CopyPathTip()
{
    return QCoreApplication::translate("UiTexts", "Copy the folder's path, to open it in a file manager");
}

// The Edit menu and its items, with what they would undo or redo.
inline QString EditMenu()
{
    return QStringLiteral(" &Edit ");
}
inline QString UndoCaption(const QString& what)
{
    return what.isEmpty() ? QStringLiteral(" &Undo") : QStringLiteral(" &Undo %1").arg(what);
}
inline QString RedoCaption(const QString& what)
{
    return what.isEmpty() ? QStringLiteral(" Re&do") : QStringLiteral(" Re&do %1").arg(what);
}

}  // namespace tesslar::uitexts

#pragma once

#include <QString>

#include "GamePlaces.h"

// The messages the windows show beyond the commands' own (logic's Messages.h).
namespace tesslar::uitexts {

inline QString CannotOpenFolder(const QString& path)
{
    return QStringLiteral("Cannot open the folder %1").arg(path);
}
inline constexpr const char* UnknownError = "Unknown error";
inline constexpr const char* SettingsNotWritten = "Unable to write to tesslar.ini";

// The directory dialog beyond its given texts.
inline QString SetTip()
{
    return QStringLiteral("Take the opened folder, whose path shows under the list, as the game folder");
}
inline QString PathFieldTip()
{
    return QStringLiteral(
        "Type or paste a folder (~ is your home folder) and press Enter to open it (Ctrl+L)."
        " A folder dropped on this window opens too.");
}
inline QString HoldsCops()
{
    return QStringLiteral("This folder holds the game's cop files.");
}
inline QString NoCops()
{
    return QStringLiteral("No gamedata/track/cops folder here.");
}
// An entry of the volume box for a place where games live; the path is written from ~ where it can be.
inline QString GamePlaceText(GamePlaceKind kind, const QString& path)
{
    const auto text = [&path](const char* what) {
        return QStringLiteral("%1 (%2)").arg(path, QString::fromLatin1(what));
    };
    switch (kind) {
    case GamePlaceKind::Home:
        return text("home folder");
    case GamePlaceKind::Wine:
        return text("Wine");
    case GamePlaceKind::Steam:
        return text("Steam library");
    case GamePlaceKind::Proton:
        return text("Proton");
    case GamePlaceKind::Lutris:
        return text("Lutris");
    case GamePlaceKind::Bottles:
        return text("Bottles");
    case GamePlaceKind::PlayOnLinux:
        return text("PlayOnLinux");
    }
    return path;
}

// Label2 beside the track list.
inline QString Dedication()
{
    return QStringLiteral("Made for the track-modding community");
}

// The buttons' tooltips: what each does, and its key in the slot tree.
inline QString RemoveTip()
{
    return QStringLiteral("Take the cop out of the selected slot \u2014 key 0");
}
inline QString KindTip(const char* colour, int button)
{
    return QStringLiteral("Put a %1 police car (%2) into the selected slot \u2014 key %2")
        .arg(QString::fromLatin1(colour))
        .arg(button);
}
inline QString NudgeDownTip()
{
    return QStringLiteral("Move the selected slot's cop 5 units back \u2014 key -");
}
inline QString NudgeUpTip()
{
    return QStringLiteral("Move the selected slot's cop 5 units on \u2014 key +");
}
inline QString ResetTip()
{
    return QStringLiteral("Read the track's file again, dropping the changes not saved (Ctrl+R); Undo takes it back");
}
inline QString SaveTip()
{
    return QStringLiteral("Write the track's file (Ctrl+S)");
}
inline QString ExitTip()
{
    return QStringLiteral("Quit (Ctrl+X), asking first about changes not saved");
}
inline QString ReadOnlyTip(const QString& trackName)
{
    return QStringLiteral("%1 is read-only: its cops cannot be changed or saved").arg(trackName);
}

// The main window's caption: Qt puts the modified marker where [*] stands.
inline QString MainCaption()
{
    return QStringLiteral("Tesslar[*]");
}
inline QString ReadOnlyCaption(const QString& trackName)
{
    return QStringLiteral("Tesslar \u2014 %1 (read-only)[*]").arg(trackName);
}

// The Edit menu's items, with what they would undo or redo.
inline QString UndoCaption(const QString& what)
{
    return what.isEmpty() ? QStringLiteral(" &Undo") : QStringLiteral(" &Undo %1").arg(what);
}
inline QString RedoCaption(const QString& what)
{
    return what.isEmpty() ? QStringLiteral(" Re&do") : QStringLiteral(" Re&do %1").arg(what);
}

}  // namespace tesslar::uitexts

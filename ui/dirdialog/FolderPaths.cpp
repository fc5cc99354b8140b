/*
 * Turns paths the directory dialog meets into folders it can open, and picks the game folder that
 * Set takes. NearestFolder climbs from a path towards the root until CanEnter accepts a folder,
 * falling back to home and then the root. TypedFolder normalises typed text before it is opened.
 * MeantGameFolder tries the opened folder, then the highlighted one, then GameFolderAbove, which
 * strips trailing cops, track and gamedata names case-blindly and checks the result with
 * HoldsCopsFolder.
 */
#include "FolderPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <array>

#include "PathMatch.h"
#include "TrackCatalogue.h"

namespace tesslar {

namespace {

// ASCII letters only, as the game's Windows origin and the loader match them.
bool SameNameIgnoringCase(const QString& name, QLatin1StringView wanted)
{
    // Only the name's letters are lowered, so `wanted` must be given in lower case, as every entry
    // of `way` is.
    if (name.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
        if (lower != char16_t(wanted[i].unicode()))
            return false;
    }
    return true;
}

// The game folder whose gamedata, gamedata/track or gamedata/track/cops the folder is; empty
// when it is none of them or the folder above holds no cops folder.
QString GameFolderAbove(const QString& folder)
{
    static constexpr std::array<QLatin1StringView, 3> way{QLatin1StringView("cops"), QLatin1StringView("track"),
                                                          QLatin1StringView("gamedata")};
    QString above = QDir::cleanPath(folder);
    bool onTheWay = false;
    // From the deepest part up: those below the folder are skipped, the rest must follow.
    for (const QLatin1StringView part : way) {
        if (SameNameIgnoringCase(QFileInfo(above).fileName(), part)) {
            above = QFileInfo(above).path();
            onTheWay = true;
        } else if (onTheWay) {
            return {};
        }
    }
    return onTheWay && HoldsCopsFolder(above) ? above : QString();
}

}  // namespace

bool CanEnter(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isDir() && QDir(info.absoluteFilePath()).isReadable();
}

QString NearestFolder(const QString& path)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder)) {
        while (!CanEnter(folder)) {
            const QString above = QFileInfo(folder).path();
            // The path of "/" is "/" itself, so the climb stops at the root.
            if (above == folder)
                break;  // the root itself cannot be entered
            folder = above;
        }
        if (CanEnter(folder))
            return folder;
    }
    // Reached for an empty or relative path, or when not even the root can be entered.
    return CanEnter(QDir::homePath()) ? QDir::cleanPath(QDir::homePath()) : QDir::rootPath();
}

QString TypedFolder(const QString& text, const QString& openedFolder)
{
    QString path = text.trimmed();
    if (path.startsWith(QStringLiteral("file://")))
        path = QUrl(path).toLocalFile();
    path = QDir::fromNativeSeparators(path);
    // Only a bare ~ or ~/ is replaced; "~name" stays as typed, relative to the opened folder.
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
        path.replace(0, 1, QDir::homePath());
    // An absolute path ignores the opened folder; cleanPath resolves any "..", so "../x" typed in
    // "/a/b" gives "/a/x".
    return QDir::cleanPath(QDir(openedFolder).absoluteFilePath(path));
}

bool HoldsCopsFolder(const QString& folder)
{
    return FolderExists(CopsFolderPath(QDir::toNativeSeparators(folder).toStdString()));
}

QString MeantGameFolder(const QString& opened, const QString& highlighted)
{
    if (HoldsCopsFolder(opened))
        return opened;
    if (!highlighted.isEmpty() && HoldsCopsFolder(highlighted))
        return highlighted;
    const QString above = GameFolderAbove(opened);
    return above.isEmpty() ? opened : above;
}

QString TildePath(const QString& path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return QStringLiteral("~");
    // Matching home plus '/' keeps "/home/u2" from being written from a home of "/home/u";
    // "/home/u/Games" gives "~/Games".
    if (home != QDir::rootPath() && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

}  // namespace tesslar

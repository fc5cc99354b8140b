#include "FolderPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tesslar {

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
            if (above == folder)
                break;  // the root itself cannot be entered
            folder = above;
        }
        if (CanEnter(folder))
            return folder;
    }
    return CanEnter(QDir::homePath()) ? QDir::cleanPath(QDir::homePath()) : QDir::rootPath();
}

QString TypedFolder(const QString& text, const QString& openedFolder)
{
    QString path = text.trimmed();
    if (path.startsWith(QStringLiteral("file://")))
        path = QUrl(path).toLocalFile();
    path = QDir::fromNativeSeparators(path);
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
        path.replace(0, 1, QDir::homePath());
    return QDir::cleanPath(QDir(openedFolder).absoluteFilePath(path));
}

QString TildePath(const QString& path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return QStringLiteral("~");
    if (home != QDir::rootPath() && path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

}  // namespace tesslar

#include "FileWatch.h"

#include <chrono>

#include "NativeFile.h"
#include "PathMatch.h"
#include "TrackDocument.h"
#include "Utf8.h"

namespace tesslar {

FileWatch::FileWatch(const TrackDocument& document, QObject* parent) : QObject(parent), document_(document)
{
    settle_.setSingleShot(true);
    settle_.setInterval(std::chrono::milliseconds(200));
    connect(&settle_, &QTimer::timeout, this, [this] {
        // A file replaced by a rename is a new file: the watch on the old one has ended.
        watch();
        Q_EMIT Changed();
    });
    const auto changed = [this] { settle_.start(); };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    document_.AddObserver(*this);
}

FileWatch::~FileWatch()
{
    document_.RemoveObserver(*this);
}

void FileWatch::TrackChanged()
{
    watch();
}

void FileWatch::watch()
{
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    if (!document_.IsLoaded() || document_.Track().path.empty())
        return;
    // The file as the game has it, whatever its capitalisation; one not made yet has its folder watched.
    const std::filesystem::path built = PathFromUtf8(document_.Track().path);
    if (const auto file = FindPathIgnoringCase(built))
        watcher_.addPath(FromUtf8(Utf8FromPath(*file)));
    if (const auto folder = FindPathIgnoringCase(built.parent_path()))
        watcher_.addPath(FromUtf8(Utf8FromPath(*folder)));
}

}  // namespace tesslar

#include "moc_FileWatch.cpp"

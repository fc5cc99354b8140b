#include "FileWatch.h"

#include <chrono>

#include "NativeFile.h"
#include "PathMatch.h"
#include "TrackDocument.h"
#include "Utf8.h"

namespace tesslar {

namespace {

// From a cop file up: cops, track, gamedata, the game folder.
constexpr int GameFolderUp = 4;

}  // namespace

Gone WhatIsGone(const std::string& trackPath)
{
    std::filesystem::path folder = PathFromUtf8(trackPath).parent_path();
    const std::filesystem::path cops = folder;
    for (int up = 1; up < GameFolderUp; ++up)
        folder = folder.parent_path();
    if (!FindPathIgnoringCase(folder))
        return Gone::GameFolder;
    return FindPathIgnoringCase(cops) ? Gone::File : Gone::CopsFolder;
}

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
    observing_ = document_.Observe(*this);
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
    // The file and its folders as the game has them, whatever their capitalisation; of those that
    // are gone, the folder above is watched for their return.
    std::filesystem::path path = PathFromUtf8(document_.Track().path);
    QStringList paths;
    for (int up = 0; up <= GameFolderUp + 1; ++up) {
        if (const auto found = FindPathIgnoringCase(path))
            paths.append(FromUtf8(Utf8FromPath(*found)));
        path = path.parent_path();
    }
    paths.removeDuplicates();
    if (!paths.isEmpty())
        watcher_.addPaths(paths);
}

}  // namespace tesslar

#include "moc_FileWatch.cpp"

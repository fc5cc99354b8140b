#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <string>

#include "Connection.h"
#include "DocumentObserver.h"

namespace tesslar {

class TrackDocument;

// What is gone of the way to a track's file: the game folder, a folder below it on the way to the
// cops folder, or no more than the file.
enum class Gone { File, CopsFolder, GameFolder };
Gone WhatIsGone(const std::string& trackPath);

// Watches the shown track's file, and its folder, since other programs save by putting a new file
// in the old one's place; and the folders above up to the game folder's own, so that the game
// folder or its cops folder moved away, or back, is noticed too. Changed is raised once a burst
// of changes has settled.
class FileWatch : public QObject, public DocumentObserver {
    Q_OBJECT

public:
    FileWatch(const TrackDocument& document, QObject* parent);

    void TrackChanged() override;

Q_SIGNALS:
    void Changed();

private:
    void watch();

    const TrackDocument& document_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    Connection observing_;
};

}  // namespace tesslar

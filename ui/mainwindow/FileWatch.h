#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "DocumentObserver.h"

namespace tesslar {

class TrackDocument;

// Watches the shown track's file, and its folder, since other programs save by putting a new file
// in the old one's place. Changed is raised once a burst of changes has settled.
class FileWatch : public QObject, public DocumentObserver {
    Q_OBJECT

public:
    FileWatch(const TrackDocument& document, QObject* parent);
    ~FileWatch() override;

    void TrackChanged() override;

Q_SIGNALS:
    void Changed();

private:
    void watch();

    const TrackDocument& document_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace tesslar

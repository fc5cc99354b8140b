#pragma once

#include <QStatusBar>
#include <QTimer>

#include "Connection.h"
#include "DocumentObserver.h"
#include "GameDirState.h"

namespace tesslar {

class ElidedLabel;
class TrackDocument;

// StatusBar1: the game folder as its lasting text; beside it, never in its place, a message for a
// few seconds (saved, read again) and, while it holds, what became of the shown file on disk.
// None of them widens the window: each is elided where the window is too narrow for it.
class StatusLine : public QStatusBar, public DocumentObserver, public GameDirObserver {
    Q_OBJECT

public:
    StatusLine(const TrackDocument& document, const GameDirState& gameDir, QWidget* parent);

    void ShowPassing(const QString& message);

    void EditStateChanged() override;
    void GameDirChanged() override;
    // What became of the shown file on disk; a folder on the way to it may have gone meanwhile.
    void ShowDiskState();

private:
    const TrackDocument& document_;
    const GameDirState& gameDir_;
    ElidedLabel* gameFolder_;
    ElidedLabel* disk_;
    ElidedLabel* passing_;
    QTimer passingTimer_;
    Connection observing_;
    Connection observingGameDir_;
};

}  // namespace tesslar

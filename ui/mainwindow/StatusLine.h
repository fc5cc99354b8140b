#pragma once

#include <QStatusBar>
#include <QTimer>

#include "Connection.h"
#include "DocumentObserver.h"

namespace tesslar {

class ElidedLabel;
class TrackDocument;

// StatusBar1: the game folder as its lasting text; beside it, never in its place, a message for a
// few seconds (saved, read again) and, while it holds, what became of the shown file on disk.
// None of them widens the window: each is elided where the window is too narrow for it.
class StatusLine : public QStatusBar, public DocumentObserver {
    Q_OBJECT

public:
    StatusLine(const TrackDocument& document, QWidget* parent);

    void SetGameFolder(const QString& folder);
    QString GameFolder() const;
    void ShowPassing(const QString& message);

    void EditStateChanged() override;
    // What became of the shown file on disk; a folder on the way to it may have gone meanwhile.
    void ShowDiskState();

private:
    const TrackDocument& document_;
    ElidedLabel* gameFolder_;
    ElidedLabel* disk_;
    ElidedLabel* passing_;
    QTimer passingTimer_;
    Connection observing_;
};

}  // namespace tesslar

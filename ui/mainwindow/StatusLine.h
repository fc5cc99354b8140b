#pragma once

#include <QStatusBar>
#include <QTimer>

#include "DocumentObserver.h"

class QLabel;

namespace tesslar {

class TrackDocument;

// StatusBar1: the game folder as its lasting text; beside it, never in its place, a message for a
// few seconds (saved, read again) and, while it holds, what became of the shown file on disk.
class StatusLine : public QStatusBar, public DocumentObserver {
    Q_OBJECT

public:
    StatusLine(const TrackDocument& document, QWidget* parent);
    ~StatusLine() override;

    void SetGameFolder(const QString& folder);
    QString GameFolder() const;
    void ShowPassing(const QString& message);

    void EditStateChanged() override;

private:
    const TrackDocument& document_;
    QLabel* gameFolder_;
    QLabel* disk_;
    QLabel* passing_;
    QTimer passingTimer_;
};

}  // namespace tesslar

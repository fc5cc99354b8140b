#pragma once

#include <QPlainTextEdit>
#include <QSize>

#include "DocumentObserver.h"

namespace tesslar {

class TrackDocument;

// Memo1: the shown track's name, length, cops and slots in use, four lines that can be selected
// and copied, and nothing while no track is shown.
class InformationPanel : public QPlainTextEdit, public DocumentObserver {
    Q_OBJECT

public:
    InformationPanel(const TrackDocument& document, QWidget* parent);
    ~InformationPanel() override;

    // What shows the four lines of every track whole, in the panel's font.
    QSize WholeLinesSize() const;

    void TrackChanged() override;
    void CountChanged() override;

private:
    void draw();

    const TrackDocument& document_;
};

}  // namespace tesslar

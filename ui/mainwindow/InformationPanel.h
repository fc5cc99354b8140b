#pragma once

#include <QPlainTextEdit>
#include <QSize>

#include <cstddef>

#include "Connection.h"
#include "DocumentObserver.h"

namespace tesslar {

class TrackDocument;

// Memo1: the shown track's name, length, cops and slots in use, four lines that can be selected
// and copied, and nothing while no track is shown. While several slots are selected a fifth line
// says how many, and how many cops stand in them.
class InformationPanel : public QPlainTextEdit, public DocumentObserver {
    Q_OBJECT

public:
    InformationPanel(const TrackDocument& document, QWidget* parent);

    // What shows the lines of every track and selection whole, in the panel's font.
    QSize WholeLinesSize() const;

    void TrackChanged() override;
    void SlotChanged(std::size_t slot) override;
    void CountChanged() override;
    void SelectionChanged() override;

private:
    void draw();

    const TrackDocument& document_;
    Connection observing_;
};

}  // namespace tesslar

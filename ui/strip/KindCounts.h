#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

#include "Connection.h"
#include "DocumentObserver.h"
#include "SlotContent.h"

namespace tesslar {

class TrackDocument;

// KindCounts1, the line under the track strip: how many cops of each kind the shown track holds,
// each figure beside its kind's picture, then the cops of no known kind (only when there are any)
// and the empty slots; while several slots are selected, how many of each are among them, in the
// selection's colour. Each figure's tooltip, and the line's accessible description, say it in words.
class KindCounts : public QWidget, public DocumentObserver {
    Q_OBJECT

public:
    KindCounts(const TrackDocument& document, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void TrackChanged() override;
    void SlotChanged(std::size_t slot) override;
    void SelectionChanged() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Figure {
        SlotContent content;
        int count;
        std::optional<int> selected;  // while several slots are selected
        friend bool operator==(const Figure&, const Figure&) = default;
    };

    void recount();
    // Each figure's place, picture and numbers together.
    std::vector<QRect> places() const;
    static QString selectedText(const Figure& figure);

    const TrackDocument& document_;
    std::vector<Figure> figures_;  // as drawn; none while no track is shown
    Connection observing_;
};

}  // namespace tesslar

#pragma once

#include <QAbstractScrollArea>

class QRubberBand;

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Connection.h"
#include "DocumentObserver.h"
#include "StripGeometry.h"
#include "StripGhosts.h"
#include "TrackState.h"

namespace tesslar {

class TrackDocument;

// TrackStrip1: the whole shown track at a glance under a ruler: every slot's window as a faint
// band and the tree's picture of its cop at the cop's exact position. It selects through the
// document as the tree does: a click one slot, Shift and Ctrl a range or one more, a drag from the
// ruler or from between the pictures every slot whose cop its band covers. What changes the track
// (a double-click, the 5-unit steps of a drag that starts on a cop) it asks of the main window,
// which runs the commands.
class TrackStrip : public QAbstractScrollArea, public DocumentObserver {
    Q_OBJECT

public:
    TrackStrip(TrackDocument& document, QWidget* parent);

    // Where a track position is drawn, in the viewport's coordinates.
    int PositionX(std::int64_t position) const;
    double PixelsPerUnit() const { return geometry_.PixelsPerUnit(); }

    // Another version's cops, drawn faintly until set empty again.
    void SetGhosts(std::vector<GhostCop> ghosts);
    const std::vector<GhostCop>& Ghosts() const { return ghosts_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void TrackChanged() override;
    void SlotChanged(std::size_t slot) override;
    void SelectionChanged() override;

Q_SIGNALS:
    void DoubleClicked();
    // A drag starts beyond a hand's tremor, makes its steps, and ends when it is let go.
    void DragStarted();
    void Dragged(tesslar::NudgeDirection direction);
    void DragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Drag {
        std::size_t slot;
        int pressX;
        std::int64_t pressPosition;
        bool started = false;
    };

    int rulerHeight() const;
    void updateView();
    // The slot under a point; nullopt while no track is shown.
    std::optional<std::size_t> nearestSlot(QPoint at) const;
    void moveBand(int x);
    void paintRuler(QPainter& painter) const;
    void paintBand(QPainter& painter, std::size_t slot) const;
    void paintCop(QPainter& painter, std::size_t slot) const;
    void paintGhosts(QPainter& painter) const;
    void updateSlot(std::size_t slot);
    void updateSelection();
    void updateScrollBar();

    TrackDocument& document_;
    StripGeometry geometry_;
    std::vector<std::size_t> shownSelection_;  // what is drawn as selected, to be drawn again when it changes
    std::optional<Drag> drag_;
    std::optional<int> bandFrom_;  // where a press that may draw a band was
    QRubberBand* band_;
    // Where each cop was last drawn, so that a change draws both where it was and where it is.
    std::array<std::int64_t, MaxSlots> drawnPositions_{};
    std::vector<GhostCop> ghosts_;
    Connection observing_;
};

}  // namespace tesslar

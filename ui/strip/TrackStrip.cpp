/*
 * Draws one track as a strip in a scroll area's viewport and turns mouse and keys into selection
 * changes on the document and into nudge signals. Every coordinate comes from a StripGeometry over
 * the document's track. The document reports changes through TrackChanged, SlotChanged and
 * SelectionChanged, which repaint only the rectangles concerned. updateScrollBar and
 * scrollContentsBy keep the horizontal scroll bar and the geometry's offset equal. A plain press
 * selects the nearest slot, then either opens a rubber band that selects the slots it covers or
 * starts a drag sent out as 5-unit nudges.
 */
#include "TrackStrip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "SlotPicture.h"
#include "StripTexts.h"
#include "TrackDocument.h"
#include "Utf8.h"

namespace tesslar {

namespace {

constexpr int TickLength = 4;

}  // namespace

TrackStrip::TrackStrip(TrackDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), geometry_(document.Track()),
      band_(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setObjectName(QStringLiteral("TrackStrip1"));
    // The same in every language, so that accessibility tools and scripts find it.
    setAccessibleName(QStringLiteral("Track strip"));
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);  // as the tree's
    viewport()->setPalette(palette);
    // No taller than the preferred height: the ruler, two whole rows and a scroll bar.
    setMaximumHeight(sizeHint().height());
    setToolTip(uitexts::StripTip());
    observing_ = document_.Observe(*this);
}

QSize TrackStrip::sizeHint() const
{
    // The tree's pictures whole, in two rows, and under them room for the scroll bar of a zoom,
    // which so never takes the rows' height.
    return {400, 2 * frameWidth() + rulerHeight() + StripGeometry::WholeRowsHeight() +
                     horizontalScrollBar()->sizeHint().height()};
}

QSize TrackStrip::minimumSizeHint() const
{
    return {8 * StripGeometry::SmallPicture, 2 * frameWidth() + rulerHeight() + StripGeometry::SmallestRowsHeight()};
}

int TrackStrip::PositionX(std::int64_t position) const
{
    return geometry_.X(position);
}

int TrackStrip::rulerHeight() const
{
    return fontMetrics().height() + StripGeometry::PictureGap;
}

void TrackStrip::updateView()
{
    // The scroll bar's range and page step depend on the view's width, so they follow every
    // SetView.
    geometry_.SetView(viewport()->size(), rulerHeight());
    updateScrollBar();
}

std::optional<std::size_t> TrackStrip::nearestSlot(QPoint at) const
{
    // No slot while nothing is loaded, so presses and double clicks select nothing and tooltips
    // fall back to the strip's own.
    return document_.IsLoaded() ? geometry_.NearestSlot(at) : std::nullopt;
}

void TrackStrip::TrackChanged()
{
    geometry_.TrackChanged();
    // Every slot's drawn position is refreshed, not just those in use, so a later SlotChanged on
    // any slot repaints from the right place.
    for (std::size_t slot = 0; slot < MaxSlots; ++slot)
        drawnPositions_[slot] = geometry_.SlotPosition(slot);
    shownSelection_ = document_.Selection();
    drag_.reset();
    bandFrom_.reset();
    band_->hide();
    updateScrollBar();
    viewport()->update();
}

void TrackStrip::SlotChanged(std::size_t slot)
{
    // A step of Undo may take a cop far from where it was drawn.
    viewport()->update(geometry_.SlotRect(slot, drawnPositions_[slot]));
    // The old place is painted over before drawnPositions_ moves on, so both rectangles are
    // redrawn.
    drawnPositions_[slot] = geometry_.SlotPosition(slot);
    viewport()->update(geometry_.SlotRect(slot, drawnPositions_[slot]));
}

void TrackStrip::SelectionChanged()
{
    // The old selection's slots are repainted, then the new one's, so slots that leave the
    // selection and slots that join it are both redrawn.
    updateSelection();
    shownSelection_ = document_.Selection();
    updateSelection();
    const std::optional<std::size_t> current = document_.Selected();
    if (!current)
        return;
    // A selection made in the tree comes into sight.
    if (const std::optional<int> offset = geometry_.OffsetShowing(geometry_.SlotPosition(*current)))
        horizontalScrollBar()->setValue(*offset);
}

void TrackStrip::updateSlot(std::size_t slot)
{
    if (document_.IsLoaded())
        viewport()->update(geometry_.SlotRect(slot, geometry_.SlotPosition(slot)));
}

void TrackStrip::updateSelection()
{
    for (const std::size_t slot : shownSelection_)
        updateSlot(slot);
}

// The selection is drawn stronger while the keys act on it.
void TrackStrip::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // paintBand picks its colour group and alpha by hasFocus, so only the selected slots need
    // repainting.
    updateSelection();
}

void TrackStrip::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    updateSelection();
}

void TrackStrip::updateScrollBar()
{
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, geometry_.MostOffset());
    bar->setPageStep(viewport()->width());
    bar->setSingleStep(geometry_.TickStep());
    // Set after the range, so the value is not clamped to an old range; its change reaches
    // scrollContentsBy, which finds the geometry already at that offset.
    bar->setValue(geometry_.Offset());
}

void TrackStrip::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateView();
}

// The ruler's height follows the font.
void TrackStrip::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateView();
}

void TrackStrip::scrollContentsBy(int dx, int /*dy*/)
{
    const int before = geometry_.Offset();
    // The geometry follows the bar; the viewport's pixels shift only when its clamped offset
    // really changed.
    geometry_.SetOffset(horizontalScrollBar()->value());
    if (geometry_.Offset() != before)
        viewport()->scroll(dx, 0);
}

void TrackStrip::paintEvent(QPaintEvent* event)
{
    if (!document_.IsLoaded())
        return;
    QPainter painter(viewport());
    if (event->rect().top() < rulerHeight())
        paintRuler(painter);
    const std::size_t count = SlotsInUse(document_.Track());
    std::vector<std::size_t> exposed;
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (event->region().intersects(geometry_.SlotRect(slot, geometry_.SlotPosition(slot))))
            exposed.push_back(slot);
    }
    // The bands first, so that no band covers a neighbour's picture that reaches into it.
    for (const std::size_t slot : exposed)
        paintBand(painter, slot);
    // Ghosts are drawn whole on every paint, clipped to the exposed region, between the bands and
    // the cops.
    paintGhosts(painter);
    for (const std::size_t slot : exposed)
        paintCop(painter, slot);
}

void TrackStrip::paintRuler(QPainter& painter) const
{
    const std::int64_t length = document_.Track().length;
    const int base = rulerHeight() - 1;
    const QFontMetrics metrics = fontMetrics();
    // Labels as often as the widest of them fits between two.
    const std::int64_t labelEvery =
        geometry_.LabelEvery(metrics.horizontalAdvance(QString::number(length)) + 3 * StripGeometry::PictureGap);

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(PositionX(0), base, PositionX(length), base);
    for (const std::int64_t position : geometry_.Ticks()) {
        const int x = PositionX(position);
        // A labelled tick runs the ruler's whole height; the others stand TickLength pixels above
        // the base line.
        const bool labelled = position % labelEvery == 0;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x, labelled ? 0 : base - TickLength, x, base);
        if (labelled) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(x + StripGeometry::PictureGap, metrics.ascent(), QString::number(position));
        }
    }
}

void TrackStrip::paintBand(QPainter& painter, std::size_t slot) const
{
    if (!document_.IsSelected(slot)) {
        painter.fillRect(geometry_.BandRect(slot), QColor(0, 0, 0, 14));
        return;
    }
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QColor highlight = palette().color(group, QPalette::Highlight);
    // A selected band takes the highlight colour of the focus state, at alpha 90 with focus and 60
    // without.
    highlight.setAlpha(hasFocus() ? 90 : 60);
    painter.fillRect(geometry_.BandRect(slot), highlight);
}

void TrackStrip::paintCop(QPainter& painter, std::size_t slot) const
{
    const QRect picture = geometry_.PictureRect(slot);
    const SlotContent content = KindOfSlot(document_.Track(), slot);
    if (content == SlotContent::Empty()) {
        // An empty slot is a dot a fifth of the picture's width, but at least 4 pixels: a 32-pixel
        // picture gets 6.
        const int dot = std::max(4, picture.width() / 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Mid));
        painter.drawEllipse(QRectF(picture).center(), dot / 2.0, dot / 2.0);
    } else {
        PaintSlotPicture(painter, picture, content);
    }
    if (document_.IsSelected(slot)) {
        // Among several, the current slot's frame is the stronger.
        const bool current = slot == document_.Selected() && document_.Selection().size() > 1;
        painter.setPen(QPen(palette().color(QPalette::Highlight), current ? 2.5 : 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(picture).adjusted(-1, -1, 1, 1), 3, 3);
    }
}

void TrackStrip::SetGhosts(std::vector<GhostCop> ghosts)
{
    ghosts_ = std::move(ghosts);
    // The whole viewport is repainted, since ghosts can stand anywhere on the track.
    viewport()->update();
}

void TrackStrip::paintGhosts(QPainter& painter) const
{
    // What differs is drawn less faintly.
    painter.save();
    for (const GhostCop& ghost : ghosts_) {
        painter.setOpacity(ghost.differs ? 0.5 : 0.22);
        PaintSlotPicture(painter, geometry_.GhostRect(ghost.slot, ghost.position), ghost.content);
    }
    painter.restore();
}

bool TrackStrip::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<std::size_t> slot = nearestSlot(help->pos());
    const int gap = StripGeometry::PictureGap;
    // A slot's own tip shows only on its picture grown by the gap, and passing that rectangle
    // keeps the tip up while the pointer stays inside it; elsewhere the strip's general tip shows.
    const QRect picture = slot ? geometry_.PictureRect(*slot).adjusted(-gap, -gap, gap, gap) : QRect();
    if (slot && picture.contains(help->pos())) {
        const TrackState& track = document_.Track();
        const QString tip = uitexts::SlotTip(track.slots[*slot], KindOfSlot(track, *slot));
        QToolTip::showText(help->globalPos(), tip, viewport(), picture);
    } else {
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
    }
    return true;
}

void TrackStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const std::optional<std::size_t> slot = nearestSlot(point);
    if (event->button() != Qt::LeftButton || !slot) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Ctrl and Shift only change the selection; neither starts a band or a drag.
    if (event->modifiers() & Qt::ControlModifier) {
        document_.Toggle(*slot);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        document_.ExtendTo(*slot);
        return;
    }
    document_.Select(slot);
    // After a plain press selects the slot, a press off its picture starts a band from this x; on
    // the picture it arms a drag from the cop's present position.
    if (geometry_.StartsBand(point, *slot))
        bandFrom_ = point.x();
    else
        drag_ = Drag{*slot, point.x(), geometry_.SlotPosition(*slot)};
}

void TrackStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int x = event->position().toPoint().x();
    if (bandFrom_) {
        moveBand(x);
        return;
    }
    if (!drag_)
        return;
    // A hand's tremor in a click is no drag: it starts beyond a few pixels, or a nudge when zoomed in.
    const double nudge = 5 * geometry_.PixelsPerUnit();
    if (!drag_->started && std::abs(x - drag_->pressX) < std::max(3.0, nudge))
        return;
    if (!drag_->started) {
        drag_->started = true;
        Q_EMIT DragStarted();
    }
    // Whole 5-unit nudges from where the cop stood at the press, as far as its window lets it go.
    const double moved = (x - drag_->pressX) / geometry_.PixelsPerUnit();
    // From a press at 700 and a move of 12.4 units, 12.4 / 5 rounds to 2, so the cop is wanted at
    // 710.
    const std::int64_t wanted = drag_->pressPosition + std::llround(moved / 5) * 5;
    // One nudge signal per step, reading the position again after each; the loop ends at the
    // wanted place, when a nudge leaves the cop where it was, or when the selection leaves the
    // dragged slot.
    while (document_.Selected() == drag_->slot) {
        const std::int64_t now = geometry_.SlotPosition(drag_->slot);
        if (now == wanted)
            break;
        Q_EMIT Dragged(now < wanted ? NudgeDirection::Up : NudgeDirection::Down);
        if (geometry_.SlotPosition(drag_->slot) == now)
            break;
    }
}

void TrackStrip::moveBand(int x)
{
    // The band appears only once the pointer has moved 3 pixels from the press.
    if (band_->isHidden() && std::abs(x - *bandFrom_) < 3)
        return;
    const int left = std::min(x, *bandFrom_);
    const int right = std::max(x, *bandFrom_);
    // The band always covers the viewport's full height; only its x range selects.
    band_->setGeometry(QRect(QPoint(left, 0), QPoint(right, viewport()->height() - 1)));
    band_->show();
    // The slots whose cops stand in the band; the cursor on the one at its moving edge.
    std::vector<std::size_t> covered = geometry_.SlotsBetween(left, right);
    std::optional<std::size_t> current;
    if (!covered.empty())
        current = x < *bandFrom_ ? covered.front() : covered.back();
    document_.SelectSlots(std::move(covered), current);
}

void TrackStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // DragEnded follows only a drag that sent DragStarted, so the two come in pairs.
    const bool dragged = drag_ && drag_->started;
    drag_.reset();
    bandFrom_.reset();
    band_->hide();
    if (dragged)
        Q_EMIT DragEnded();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TrackStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<std::size_t> slot = nearestSlot(event->position().toPoint());
    // With Shift or Ctrl the second click of a pair changes the selection again, as the first did.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        mousePressEvent(event);
        return;
    }
    // A plain double click selects the slot and then announces it; other buttons, or no slot, do
    // nothing.
    if (event->button() != Qt::LeftButton || !slot)
        return;
    document_.Select(slot);
    Q_EMIT DoubleClicked();
}

void TrackStrip::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A notch zooms by a quarter, around the pointer.
        geometry_.ZoomAround(event->position().x(), std::pow(1.25, event->angleDelta().y() / 120.0));
        updateScrollBar();
        viewport()->update();
        event->accept();
    } else if (horizontalScrollBar()->maximum() > 0) {
        QApplication::sendEvent(horizontalScrollBar(), event);
    } else {
        event->ignore();
    }
}

void TrackStrip::keyPressEvent(QKeyEvent* event)
{
    const std::size_t count = document_.IsLoaded() ? SlotsInUse(document_.Track()) : 0;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const auto selectOrExtend = [this, extend](std::size_t slot) {
        if (extend)
            document_.ExtendTo(slot);
        else
            document_.Select(slot);
    };
    if (event->matches(QKeySequence::SelectAll)) {
        document_.SelectAll();
    } else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        document_.MoveBy(event->key() == Qt::Key_Left ? -1 : 1, extend);
    } else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        if (count > 0)
            selectOrExtend(event->key() == Qt::Key_Home ? 0 : count - 1);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

}  // namespace tesslar

#include "moc_TrackStrip.cpp"

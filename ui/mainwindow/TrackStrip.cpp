/*
 * Draws the loaded track as a horizontal strip: a ruler of positions, a shaded band for each slot
 * over the range its cop may be nudged within, and each slot's picture, alternating between two
 * rows when there is height for them. scale_ maps track positions to viewport x and back, and both
 * the horizontal scroll bar and Ctrl+wheel zoom feed its offset and zoom. The strip reads
 * everything from the document and repaints through the observer calls, keeping drawnPositions_ so
 * that a moved cop's old place is cleared as well. Mouse and keys change the document's selection
 * or sweep a rubber band over slots, and the strip emits Dragged nudges, DragEnded and
 * DoubleClicked for the window to act on.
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
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Pictures.h"
#include "SlotPicture.h"
#include "StripTexts.h"
#include "TrackDocument.h"
#include "Utf8.h"

namespace tesslar {

namespace {

constexpr int SmallPicture = 16;
constexpr int PictureGap = 2;                           // around a picture
constexpr int Margin = ImageListSize / 2 + PictureGap;  // so a cop at either end shows whole
constexpr int TickLength = 4;
// Ticks every 100 units; a scroll bar step also covers this many units.
constexpr int TickEvery = 100;
// Candidate label spacings, tried smallest first; each is a multiple of TickEvery, so labels
// always fall on ticks.
constexpr std::array<int, 6> LabelSteps = {100, 200, 500, 1000, 2000, 5000};
constexpr int WholeRows = 2 * (ImageListSize + 2 * PictureGap);  // two rows of the tree's pictures

std::int64_t Span(const TrackState& track)
{
    // The last slot's window reaches half a step beyond its nominal place.
    const std::int64_t lastWindow = static_cast<std::int64_t>(SlotsInUse(track)) * track.step + track.step / 2;
    // For example, 10 slots with a step of 100 give 1050, and a track length of 1200 would win
    // instead.
    return std::max<std::int64_t>(track.length, lastWindow);
}

}  // namespace

TrackStrip::TrackStrip(TrackDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), band_(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setObjectName(QStringLiteral("TrackStrip1"));
    // The same in every language, so that accessibility tools and scripts find it.
    setAccessibleName(QStringLiteral("Track strip"));
    setFocusPolicy(Qt::StrongFocus);
    // The height is capped at the size hint and always fits the rows, so nothing scrolls
    // vertically.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);  // as the tree's
    viewport()->setPalette(palette);
    scale_.SetMargin(Margin);
    // The strip never grows taller than its hint, so extra window height goes to other widgets.
    setMaximumHeight(sizeHint().height());
    setToolTip(uitexts::StripTip());
    observing_ = document_.Observe(*this);
}

QSize TrackStrip::sizeHint() const
{
    // The tree's pictures whole, in two rows, and under them room for the scroll bar of a zoom,
    // which so never takes the rows' height.
    return {400, 2 * frameWidth() + rulerHeight() + WholeRows + horizontalScrollBar()->sizeHint().height()};
}

QSize TrackStrip::minimumSizeHint() const
{
    // At least eight small pictures wide, and tall enough below the ruler for one row of small
    // pictures with their gaps.
    return {8 * SmallPicture, 2 * frameWidth() + rulerHeight() + SmallPicture + 2 * PictureGap};
}

int TrackStrip::PositionX(std::int64_t position) const
{
    // Rounded to the nearest pixel, so ticks, bands and pictures at one position share an x.
    return static_cast<int>(std::lround(scale_.X(position)));
}

int TrackStrip::rulerHeight() const
{
    return fontMetrics().height() + PictureGap;
}

QRect TrackStrip::belowRuler() const
{
    return viewport()->rect().adjusted(0, rulerHeight(), 0, 0);
}

QRect TrackStrip::picturesArea() const
{
    const QRect all = belowRuler();
    // Capped at two full rows, so any height beyond that stays blank below the pictures.
    return {all.topLeft(), QSize(all.width(), std::min(all.height(), WholeRows))};
}

int TrackStrip::rows() const
{
    // Two rows as soon as each can hold a small picture with its gaps, otherwise one row.
    return picturesArea().height() >= 2 * (SmallPicture + 2 * PictureGap) ? 2 : 1;
}

int TrackStrip::pictureSize() const
{
    // For example, a step of 100 at 0.5 pixels per unit in two rows puts neighbours 100 pixels
    // apart, so fitsBeside is 98 and the size is the smallest of that, the row's room and
    // ImageListSize.
    const int fitsRow = picturesArea().height() / rows() - 2 * PictureGap;
    // Neighbours in a row stand rows() steps apart; they may overlap only at the smallest size.
    const double apart = rows() * document_.Track().step * scale_.PixelsPerUnit();
    const int fitsBeside = std::max(SmallPicture, static_cast<int>(apart) - PictureGap);
    // The lower bound of 1 keeps the size positive when the viewport is too short to hold a row.
    return std::max(1, std::min({ImageListSize, fitsRow, fitsBeside}));
}

std::int64_t TrackStrip::slotPosition(std::size_t slot) const
{
    // The stored position is read as an unsigned 32-bit value and then widened, so it is never
    // negative here.
    return static_cast<std::uint32_t>(document_.Track().slots[slot].position);
}

QRect TrackStrip::pictureRect(std::size_t slot, std::int64_t position) const
{
    const QRect area = picturesArea();
    const int rowHeight = area.height() / rows();
    const int size = pictureSize();
    // Slots alternate rows by index, so with two rows even slots stand in the top row and odd
    // slots below; each picture is centred on its position's x and vertically within its row.
    const int top = area.top() + static_cast<int>(slot % static_cast<std::size_t>(rows())) * rowHeight;
    return {PositionX(position) - size / 2, top + (rowHeight - size) / 2, size, size};
}

QRect TrackStrip::bandRect(std::size_t slot) const
{
    // The band runs across the slot's nudge limits and down the whole height below the ruler.
    const NudgeLimits limits = SlotNudgeLimits(document_.Track(), slot);
    const QRect area = belowRuler();
    return {QPoint(PositionX(limits.low), area.top()), QPoint(PositionX(limits.high), area.bottom())};
}

// Serves as the repaint area and as the test for which slots a paint exposes, so it covers the
// band and the picture together.
QRect TrackStrip::slotRect(std::size_t slot, std::int64_t position) const
{
    // The selection's frame reaches a little beyond the picture.
    return bandRect(slot)
        .united(pictureRect(slot, position))
        .adjusted(-PictureGap, -PictureGap, PictureGap, PictureGap);
}

std::optional<std::size_t> TrackStrip::nearestSlot(QPoint at) const
{
    if (!document_.IsLoaded())
        return std::nullopt;
    // On a picture, that picture's slot; elsewhere the slot whose cop stands nearest along the
    // track, so that a click on a band under a neighbour's row still finds the band's slot.
    std::optional<std::size_t> nearest;
    bool onPicture = false;
    double best = 0;
    for (std::size_t slot = 0; slot < SlotsInUse(document_.Track()); ++slot) {
        const QRect picture = pictureRect(slot);
        const bool on = picture.contains(at);
        const double distance = std::abs(QRectF(picture).center().x() - at.x());
        // A picture under the point beats any distance; otherwise a strictly smaller distance
        // wins, so a tie keeps the earlier slot.
        if (!nearest || (on && !onPicture) || (on == onPicture && distance < best)) {
            nearest = slot;
            onPicture = on;
            best = distance;
        }
    }
    return nearest;
}

bool TrackStrip::startsBand(QPoint at, std::size_t nearest) const
{
    // A press on the ruler, or in the pictures area off the nearest picture, starts a rubber band;
    // a press on that picture, or in the blank below the rows, drags its cop.
    return at.y() < rulerHeight() || (picturesArea().contains(at) && !pictureRect(nearest).contains(at));
}

void TrackStrip::TrackChanged()
{
    const TrackState& track = document_.Track();
    // The span gives scale_ its content width; the steps below drop any drag, band or cached
    // position left over from the previous track.
    scale_.SetSpan(Span(track));
    // All MaxSlots entries are refreshed, not only those in use, so a slot that comes into use
    // later starts from its stored place.
    for (std::size_t slot = 0; slot < MaxSlots; ++slot)
        drawnPositions_[slot] = slotPosition(slot);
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
    viewport()->update(slotRect(slot, drawnPositions_[slot]));
    // The old place is invalidated before the cache is updated and the new place after it; without
    // the first, the cop's old picture would stay on screen.
    drawnPositions_[slot] = slotPosition(slot);
    viewport()->update(slotRect(slot, drawnPositions_[slot]));
}

void TrackStrip::SelectionChanged()
{
    // Repainting the old selection and then the new one clears highlights from slots that left it
    // and draws them on slots that joined it.
    updateSelection();
    shownSelection_ = document_.Selection();
    updateSelection();
    const std::optional<std::size_t> current = document_.Selected();
    if (!current)
        return;
    // A selection made in the tree comes into sight.
    const int x = PositionX(slotPosition(*current));
    // Scrolls only when the current cop is within Margin of either edge or beyond it, and then
    // centres it; for example, with a viewport 400 wide, offset 1000 and x 600, the bar is set to
    // 1000 + 600 − 200 = 1400.
    if (x < Margin || x > viewport()->width() - Margin)
        horizontalScrollBar()->setValue(scale_.Offset() + x - viewport()->width() / 2);
}

void TrackStrip::updateSlot(std::size_t slot)
{
    // Skipped while no track is loaded, when paintEvent draws nothing anyway.
    if (document_.IsLoaded())
        viewport()->update(slotRect(slot, slotPosition(slot)));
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
    const int width = viewport()->width();
    // The range is the content beyond one viewport's width; it is zero when everything fits, which
    // hides the as-needed bar.
    bar->setRange(0, std::max(scale_.ContentWidth() - width, 0));
    bar->setPageStep(width);
    // One single step scrolls one tick interval at the current zoom, and never less than a pixel.
    bar->setSingleStep(std::max(1, static_cast<int>(TickEvery * scale_.PixelsPerUnit())));
    // A changed value makes Qt call scrollContentsBy, which copies it back into scale_.
    bar->setValue(scale_.Offset());
}

void TrackStrip::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // scale_ learns the new width first, then the bar is rebuilt from scale_'s values.
    scale_.SetViewWidth(viewport()->width());
    updateScrollBar();
}

void TrackStrip::scrollContentsBy(int dx, int /*dy*/)
{
    const int before = scale_.Offset();
    scale_.SetOffset(horizontalScrollBar()->value());
    // The pixels are shifted only when scale_'s offset actually moved, so the viewport's contents
    // stay in step with the offset scale_ reports; dy is ignored because the strip never scrolls
    // vertically.
    if (scale_.Offset() != before)
        viewport()->scroll(dx, 0);
}

void TrackStrip::paintEvent(QPaintEvent* event)
{
    if (!document_.IsLoaded())
        return;
    QPainter painter(viewport());
    // The ruler is skipped when the exposed area lies wholly below it.
    if (event->rect().top() < rulerHeight())
        paintRuler(painter);
    const std::size_t count = SlotsInUse(document_.Track());
    std::vector<std::size_t> exposed;
    // Only slots whose full area touches the exposed region are painted.
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (event->region().intersects(slotRect(slot, slotPosition(slot))))
            exposed.push_back(slot);
    }
    // The bands first, so that no band covers a neighbour's picture that reaches into it.
    for (const std::size_t slot : exposed)
        paintBand(painter, slot);
    // Ghosts are drawn after the bands and before the cops, so today's pictures lie over them; the
    // painter clips them to the exposed region.
    paintGhosts(painter);
    for (const std::size_t slot : exposed)
        paintCop(painter, slot);
}

void TrackStrip::paintRuler(QPainter& painter) const
{
    const std::int64_t length = document_.Track().length;
    const int base = rulerHeight() - 1;
    const QFontMetrics metrics = fontMetrics();
    const double pixelsPerUnit = scale_.PixelsPerUnit();
    // Labels as often as the widest of them fits between two.
    const int widest = metrics.horizontalAdvance(QString::number(length)) + 3 * PictureGap;
    const auto fits =
        std::find_if(LabelSteps.begin(), LabelSteps.end(), [&](int step) { return step * pixelsPerUnit >= widest; });
    // Zoomed out beyond every step, the largest step is used even if its labels crowd.
    const std::int64_t labelEvery = fits == LabelSteps.end() ? LabelSteps.back() : *fits;

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(PositionX(0), base, PositionX(length), base);
    // Ticks run from the last multiple of TickEvery at or left of the viewport's left edge, never
    // below 0, up to the last position on screen, never beyond the track length.
    const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(scale_.Position(0)) / TickEvery * TickEvery);
    const auto last = std::min<std::int64_t>(length, static_cast<std::int64_t>(scale_.Position(viewport()->width())));
    for (std::int64_t position = first; position <= last; position += TickEvery) {
        const int x = PositionX(position);
        // Labelled ticks run the ruler's full height, the others only TickLength above the base
        // line.
        const bool labelled = position % labelEvery == 0;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x, labelled ? 0 : base - TickLength, x, base);
        if (labelled) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(x + PictureGap, metrics.ascent(), QString::number(position));
        }
    }
}

void TrackStrip::paintBand(QPainter& painter, std::size_t slot) const
{
    if (!document_.IsSelected(slot)) {
        // An unselected band gets a faint grey wash.
        painter.fillRect(bandRect(slot), QColor(0, 0, 0, 14));
        return;
    }
    // A selected band uses the active highlight at alpha 90 while the strip has the focus,
    // otherwise the inactive one at 60.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QColor highlight = palette().color(group, QPalette::Highlight);
    highlight.setAlpha(hasFocus() ? 90 : 60);
    painter.fillRect(bandRect(slot), highlight);
}

void TrackStrip::paintCop(QPainter& painter, std::size_t slot) const
{
    const QRect picture = pictureRect(slot);
    const SlotContent content = KindOfSlot(document_.Track(), slot);
    if (content == SlotContent::Empty()) {
        // An empty slot is shown as a grey dot a fifth of the picture's width, at least 4 pixels,
        // in place of a picture.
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
        // The frame sits a pixel outside the picture, with rounded corners.
        painter.drawRoundedRect(QRectF(picture).adjusted(-1, -1, 1, 1), 3, 3);
    }
}

void TrackStrip::SetGhosts(std::vector<GhostCop> ghosts)
{
    // The caller replaces the whole list each time, so the whole viewport is repainted.
    ghosts_ = std::move(ghosts);
    viewport()->update();
}

void TrackStrip::paintGhosts(QPainter& painter) const
{
    // In the other row of the slot's band, so that today's cop stays in sight, and no larger than
    // keeps clear of that row's own cops. What differs is drawn less faintly.
    const QRect area = picturesArea();
    const int rowHeight = area.height() / rows();
    // Ghosts shrink to the room of one step between neighbouring slots, but never below half a
    // small picture nor above the cops' own size.
    const int room = static_cast<int>(document_.Track().step * scale_.PixelsPerUnit()) - PictureGap;
    const int size = std::min(pictureSize(), std::max(SmallPicture / 2, room));
    painter.save();
    for (const GhostCop& ghost : ghosts_) {
        // (slot + 1) modulo rows is the row the slot's own cop does not use; with one row the
        // ghost shares the cop's row.
        const int row = static_cast<int>((ghost.slot + 1) % static_cast<std::size_t>(rows()));
        const QRect picture(PositionX(ghost.position) - size / 2, area.top() + row * rowHeight + (rowHeight - size) / 2,
                            size, size);
        // A ghost that differs is drawn at half opacity, one that matches at 0.22.
        painter.setOpacity(ghost.differs ? 0.5 : 0.22);
        PaintSlotPicture(painter, picture, ghost.content);
    }
    painter.restore();
}

bool TrackStrip::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<std::size_t> slot = nearestSlot(help->pos());
    // The tip's area is the picture grown by the gap; passed to showText, it makes Qt hide the tip
    // once the pointer leaves it.
    const QRect picture =
        slot ? pictureRect(*slot).adjusted(-PictureGap, -PictureGap, PictureGap, PictureGap) : QRect();
    if (slot && picture.contains(help->pos())) {
        const TrackState& track = document_.Track();
        const QString tip = uitexts::SlotTip(track.slots[*slot], KindOfSlot(track, *slot));
        QToolTip::showText(help->globalPos(), tip, viewport(), picture);
    } else {
        // Elsewhere the strip's general tip shows.
        QToolTip::showText(help->globalPos(), toolTip(), viewport());
    }
    return true;
}

void TrackStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const std::optional<std::size_t> slot = nearestSlot(point);
    // Other buttons, and any press while no track is loaded, go to the base class.
    if (event->button() != Qt::LeftButton || !slot) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Ctrl is checked first, so Ctrl+Shift toggles, as in the tree, and neither modifier starts a
    // drag or a band.
    if (event->modifiers() & Qt::ControlModifier) {
        document_.Toggle(*slot);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        document_.ExtendTo(*slot);
        return;
    }
    // A plain press first selects the nearest slot, then starts either a band or a drag of that
    // slot's cop, which records the press x and the cop's position at the press.
    document_.Select(slot);
    if (startsBand(point, *slot))
        bandFrom_ = point.x();
    else
        drag_ = Drag{*slot, point.x(), slotPosition(*slot)};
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
    const double nudge = 5 * scale_.PixelsPerUnit();
    // For example, at 2 pixels per unit the nudge is 10 pixels, so a drag starts after 10 pixels;
    // far zoomed out it starts after 3.
    if (!drag_->started && std::abs(x - drag_->pressX) < std::max(3.0, nudge))
        return;
    drag_->started = true;
    // Whole 5-unit nudges from where the cop stood at the press, as far as its window lets it go.
    const double moved = (x - drag_->pressX) / scale_.PixelsPerUnit();
    // For example, 23 pixels to the right at 0.5 pixels per unit is 46 units, which rounds to 45,
    // so the cop aims 45 above its position at the press.
    const std::int64_t wanted = drag_->pressPosition + std::llround(moved / 5) * 5;
    // Each Dragged asks for one nudge; the loop stops when the cop arrives, when a nudge leaves it
    // where it was, or once the dragged slot is no longer the selected one.
    while (document_.Selected() == drag_->slot) {
        const std::int64_t now = slotPosition(drag_->slot);
        if (now == wanted)
            break;
        Q_EMIT Dragged(now < wanted ? NudgeDirection::Up : NudgeDirection::Down);
        if (slotPosition(drag_->slot) == now)
            break;
    }
}

void TrackStrip::moveBand(int x)
{
    // The band appears only after 3 pixels of movement; once shown, it follows every move, even
    // back within that distance.
    if (band_->isHidden() && std::abs(x - *bandFrom_) < 3)
        return;
    const int left = std::min(x, *bandFrom_);
    const int right = std::max(x, *bandFrom_);
    band_->setGeometry(QRect(QPoint(left, 0), QPoint(right, viewport()->height() - 1)));
    band_->show();
    // The slots whose cops stand in the band; the cursor on the one at its moving edge.
    std::vector<std::size_t> covered;
    for (std::size_t slot = 0; slot < SlotsInUse(document_.Track()); ++slot) {
        const int at = PositionX(slotPosition(slot));
        // A slot is covered by its cop's position alone, not by the width of its picture.
        if (left <= at && at <= right)
            covered.push_back(slot);
    }
    std::optional<std::size_t> current;
    if (!covered.empty())
        current = x < *bandFrom_ ? covered.front() : covered.back();
    // Every move replaces the document's selection with the covered slots; when none is covered,
    // it passes an empty list and no current slot.
    document_.SelectSlots(std::move(covered), current);
}

void TrackStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // DragEnded follows only a drag that passed its threshold, so a click on a cop emits nothing.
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
    if (event->button() != Qt::LeftButton || !slot)
        return;
    // Qt delivers the second press of a pair as this event rather than as a press, so the slot is
    // selected here before DoubleClicked, and no drag or band starts.
    document_.Select(slot);
    Q_EMIT DoubleClicked();
}

void TrackStrip::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A notch zooms by a quarter, around the pointer.
        scale_.ZoomAround(event->position().x(), std::pow(1.25, event->angleDelta().y() / 120.0));
        updateScrollBar();
        viewport()->update();
        event->accept();
    } else if (horizontalScrollBar()->maximum() > 0) {
        // Without Ctrl the wheel scrolls sideways through the bar, but only when there is
        // something to scroll; otherwise the ignored event goes on to the parent.
        QApplication::sendEvent(horizontalScrollBar(), event);
    } else {
        event->ignore();
    }
}

void TrackStrip::keyPressEvent(QKeyEvent* event)
{
    // count is 0 while no track is loaded, so Home and End then do nothing.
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
    // Only the keys handled above are accepted; every other key has gone to the base class.
    event->accept();
}

}  // namespace tesslar

#include "moc_TrackStrip.cpp"

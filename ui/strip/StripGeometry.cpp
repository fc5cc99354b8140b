/*
 * Turns track positions into the strip viewport's pixels and lays out what the strip paints. A
 * StripScale, given the margin once, does the mapping, fed the track's span by TrackChanged and
 * the view's width by SetView; the view's height and the ruler's height are kept here. Every
 * rectangle is computed afresh on each call, and the hit tests walk the slots in use.
 */
#include "StripGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Pictures.h"
#include "TrackState.h"

namespace tesslar {

namespace {

constexpr int Margin = ImageListSize / 2 + StripGeometry::PictureGap;  // so a cop at either end shows whole
constexpr int TickEvery = 100;
// Label spacings in track units, tried from the smallest; when none is wide enough on screen,
// every 5000th unit is labelled.
constexpr std::array<int, 6> LabelSteps = {100, 200, 500, 1000, 2000, 5000};

std::int64_t Span(const TrackState& track)
{
    // The last slot's window reaches half a step beyond its nominal place.
    const std::int64_t lastWindow = static_cast<std::int64_t>(SlotsInUse(track)) * track.step + track.step / 2;
    // For example, 10 slots in use at a step of 70 give 10 · 70 + 35 = 735, which wins over a
    // length of 700; the span is never shorter than the length.
    return std::max<std::int64_t>(track.length, lastWindow);
}

}  // namespace

int StripGeometry::WholeRowsHeight()
{
    return 2 * (ImageListSize + 2 * PictureGap);
}

StripGeometry::StripGeometry(const TrackState& track) : track_(track)
{
    scale_.SetMargin(Margin);
}

void StripGeometry::TrackChanged()
{
    scale_.SetSpan(Span(track_));
}

void StripGeometry::SetView(QSize viewport, int rulerHeight)
{
    view_ = viewport;
    rulerHeight_ = rulerHeight;
    scale_.SetViewWidth(viewport.width());
}

std::int64_t StripGeometry::SlotPosition(std::size_t slot) const
{
    return static_cast<std::uint32_t>(track_.slots[slot].position);
}

int StripGeometry::X(std::int64_t position) const
{
    return static_cast<int>(std::lround(scale_.X(position)));
}

double StripGeometry::Position(int x) const
{
    return scale_.Position(x);
}

int StripGeometry::MostOffset() const
{
    return std::max(scale_.ContentWidth() - view_.width(), 0);
}

std::optional<int> StripGeometry::OffsetShowing(std::int64_t position) const
{
    const int x = X(position);
    // Inside the margins the position already shows. Otherwise, with offset 100, x at 900 and a
    // view 800 wide, the answer is 100 + 900 − 400 = 600, which puts the position in the middle.
    if (x >= Margin && x <= view_.width() - Margin)
        return std::nullopt;
    return scale_.Offset() + x - view_.width() / 2;
}

std::vector<std::int64_t> StripGeometry::Ticks() const
{
    const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(Position(0)) / TickEvery * TickEvery);
    const auto last = std::min<std::int64_t>(track_.length, static_cast<std::int64_t>(Position(view_.width())));
    std::vector<std::int64_t> ticks;
    for (std::int64_t position = first; position <= last; position += TickEvery)
        ticks.push_back(position);
    return ticks;
}

std::int64_t StripGeometry::LabelEvery(int widestLabel) const
{
    // At 0.3 pixels per unit and a label 50 pixels wide, 100 units take 30 pixels and 200 take 60,
    // so every 200th unit is labelled.
    const auto fits = std::find_if(LabelSteps.begin(), LabelSteps.end(),
                                   [&](int step) { return step * PixelsPerUnit() >= widestLabel; });
    return fits == LabelSteps.end() ? LabelSteps.back() : *fits;
}

int StripGeometry::TickStep() const
{
    return std::max(1, static_cast<int>(TickEvery * PixelsPerUnit()));
}

QRect StripGeometry::belowRuler() const
{
    return QRect(QPoint(0, 0), view_).adjusted(0, rulerHeight_, 0, 0);
}

QRect StripGeometry::PicturesArea() const
{
    const QRect all = belowRuler();
    return {all.topLeft(), QSize(all.width(), std::min(all.height(), WholeRowsHeight()))};
}

int StripGeometry::Rows() const
{
    // Each row must hold a small picture with its gaps, 20 pixels: an area 39 high gets one row,
    // 40 gets two.
    return PicturesArea().height() >= 2 * SmallestRowsHeight() ? 2 : 1;
}

int StripGeometry::PictureSize() const
{
    // The smallest of the full size, the row's height less its gaps, and the room to the next
    // picture in the same row, which never counts below SmallPicture. Two rows, a step of 70 and
    // 0.2 pixels per unit give 28 pixels apart and room for 26.
    const int fitsRow = PicturesArea().height() / Rows() - 2 * PictureGap;
    // Neighbours in a row stand Rows() steps apart; they may overlap only at the smallest size.
    const double apart = Rows() * track_.step * PixelsPerUnit();
    const int fitsBeside = std::max(SmallPicture, static_cast<int>(apart) - PictureGap);
    return std::max(1, std::min({ImageListSize, fitsRow, fitsBeside}));
}

QRect StripGeometry::PictureRect(std::size_t slot, std::int64_t position) const
{
    const QRect area = PicturesArea();
    const int rowHeight = area.height() / Rows();
    const int size = PictureSize();
    // Even slots take the top row and odd ones the bottom; with one row all share it.
    const int top = area.top() + static_cast<int>(slot % static_cast<std::size_t>(Rows())) * rowHeight;
    return {X(position) - size / 2, top + (rowHeight - size) / 2, size, size};
}

QRect StripGeometry::BandRect(std::size_t slot) const
{
    const NudgeLimits limits = SlotNudgeLimits(track_, slot);
    const QRect area = belowRuler();
    return {QPoint(X(limits.low), area.top()), QPoint(X(limits.high), area.bottom())};
}

QRect StripGeometry::SlotRect(std::size_t slot, std::int64_t position) const
{
    // The selection's frame reaches a little beyond the picture.
    return BandRect(slot)
        .united(PictureRect(slot, position))
        .adjusted(-PictureGap, -PictureGap, PictureGap, PictureGap);
}

QRect StripGeometry::GhostRect(std::size_t slot, std::int64_t position) const
{
    // In the other row, so that today's cop stays in sight, and no larger than keeps clear of
    // that row's own cops.
    const QRect area = PicturesArea();
    const int rowHeight = area.height() / Rows();
    // The room to the next cop in the other row: one step in pixels less a gap, but never under
    // half a small picture.
    const int room = static_cast<int>(track_.step * PixelsPerUnit()) - PictureGap;
    const int size = std::min(PictureSize(), std::max(SmallPicture / 2, room));
    // With one row, (slot + 1) % 1 is 0 and the ghost shares the slot's own row.
    const int row = static_cast<int>((slot + 1) % static_cast<std::size_t>(Rows()));
    return {X(position) - size / 2, area.top() + row * rowHeight + (rowHeight - size) / 2, size, size};
}

std::optional<std::size_t> StripGeometry::NearestSlot(QPoint at) const
{
    // Nearest along the track, so that a click on a band under a neighbour's row still finds the
    // band's slot.
    std::optional<std::size_t> nearest;
    bool onPicture = false;
    double best = 0;
    for (std::size_t slot = 0; slot < SlotsInUse(track_); ++slot) {
        const QRect picture = PictureRect(slot);
        const bool on = picture.contains(at);
        const double distance = std::abs(QRectF(picture).center().x() - at.x());
        // A slot whose picture holds the point beats any that does not; among equals the smaller
        // horizontal distance wins, and a tie keeps the lower slot.
        if (!nearest || (on && !onPicture) || (on == onPicture && distance < best)) {
            nearest = slot;
            onPicture = on;
            best = distance;
        }
    }
    return nearest;
}

bool StripGeometry::StartsBand(QPoint at, std::size_t nearest) const
{
    // Only the nearest slot's picture needs testing: NearestSlot prefers a picture holding the
    // point, so on any picture that picture's slot is the one passed in.
    return at.y() < rulerHeight_ || (PicturesArea().contains(at) && !PictureRect(nearest).contains(at));
}

std::vector<std::size_t> StripGeometry::SlotsBetween(int left, int right) const
{
    std::vector<std::size_t> slots;
    for (std::size_t slot = 0; slot < SlotsInUse(track_); ++slot) {
        const int at = X(SlotPosition(slot));
        if (left <= at && at <= right)
            slots.push_back(slot);
    }
    return slots;
}

}  // namespace tesslar

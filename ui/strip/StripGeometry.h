#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "StripScale.h"

namespace tesslar {

struct TrackState;

// Where the track strip draws each part of a track, in its viewport's coordinates, and which slot
// lies under a point: the ruler along the top, each slot's window as a band under it, and the cops'
// pictures in two rows that neighbouring slots take turns in. It paints nothing.
class StripGeometry {
public:
    static constexpr int SmallPicture = 16;
    static constexpr int PictureGap = 2;  // around a picture
    // Two rows of the tree's pictures, and one row of small ones: the strip at its largest and smallest.
    static int WholeRowsHeight();
    static int SmallestRowsHeight() { return SmallPicture + 2 * PictureGap; }

    // The track must outlive the geometry; TrackChanged draws it whole again, at zoom 1.
    explicit StripGeometry(const TrackState& track);
    void TrackChanged();
    void SetView(QSize viewport, int rulerHeight);

    std::int64_t SlotPosition(std::size_t slot) const;

    // Positions beyond the track are drawn at its ends.
    int X(std::int64_t position) const;
    double Position(int x) const;
    double PixelsPerUnit() const { return scale_.PixelsPerUnit(); }

    // Multiplies the zoom around x, within the whole track in view and a limit.
    void ZoomAround(double x, double factor) { scale_.ZoomAround(x, factor); }
    // How far the zoomed track is scrolled, and how far it can be.
    int Offset() const { return scale_.Offset(); }
    void SetOffset(int offset) { scale_.SetOffset(offset); }
    int MostOffset() const;
    // The offset that brings a position out of the margins to the middle; nullopt when it shows.
    std::optional<int> OffsetShowing(std::int64_t position) const;

    // The ruler's ticks from the first to the last shown, and which of them are labelled so that
    // labels of widestLabel pixels fit between.
    std::vector<std::int64_t> Ticks() const;
    std::int64_t LabelEvery(int widestLabel) const;
    // A scroll bar's step: from one tick to the next.
    int TickStep() const;

    // The two rows of pictures; the room under them is the zoom's scroll bar's.
    QRect PicturesArea() const;
    int Rows() const;
    int PictureSize() const;
    // A slot's picture with the cop at position; all that is drawn for the slot: its band and its
    // picture; the faint picture of another version's cop, in the row the slot's own is not in.
    QRect PictureRect(std::size_t slot, std::int64_t position) const;
    QRect PictureRect(std::size_t slot) const { return PictureRect(slot, SlotPosition(slot)); }
    QRect BandRect(std::size_t slot) const;
    QRect SlotRect(std::size_t slot, std::int64_t position) const;
    QRect GhostRect(std::size_t slot, std::int64_t position) const;

    // On a picture, that picture's slot; elsewhere the slot whose cop stands nearest along the
    // track. nullopt while the track has no slots.
    std::optional<std::size_t> NearestSlot(QPoint at) const;
    // A press here draws a band: on the ruler, or in the rows off every picture. Under the rows a
    // press takes the nearest cop, as on it.
    bool StartsBand(QPoint at, std::size_t nearest) const;
    // The slots whose cops stand from x left to x right, both included.
    std::vector<std::size_t> SlotsBetween(int left, int right) const;

private:
    QRect belowRuler() const;

    const TrackState& track_;
    StripScale scale_;
    QSize view_{1, 1};
    int rulerHeight_ = 0;
};

}  // namespace tesslar

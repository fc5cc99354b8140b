#pragma once

#include <cstdint>

namespace tesslar {

// Where the track strip draws a track position. At zoom 1 the whole span fits the view's width;
// zoomed in, the span is wider than the view and the offset says which part of it shows.
class StripScale {
public:
    // Positions from 0 to span, with a margin of pixels at either end; the zoom starts at 1.
    void SetSpan(std::int64_t span);
    void SetMargin(int margin);
    void SetViewWidth(int width);

    // In view coordinates; positions beyond the span are drawn at its ends.
    double X(std::int64_t position) const;
    double Position(double x) const;
    double PixelsPerUnit() const;

    double Zoom() const { return zoom_; }
    // Multiplies the zoom, within 1 and a limit, keeping the position under x where it was.
    void ZoomAround(double x, double factor);
    // The width of the whole span as drawn, and how far it is scrolled.
    int ContentWidth() const;
    int Offset() const { return offset_; }
    void SetOffset(int offset);

private:
    double MaxZoom() const;
    int InnerWidth() const;

    std::int64_t span_ = 1;
    int margin_ = 0;
    int viewWidth_ = 1;
    double zoom_ = 1;
    int offset_ = 0;
};

}  // namespace tesslar

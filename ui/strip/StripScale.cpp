/*
 * Maps track positions to view pixels: the inner width, which is the view less both margins, times
 * the zoom is spread over the span, shifted right by the margin and left by the scroll offset.
 * Each setter clamps the offset again to what the content width allows.
 */
#include "StripScale.h"

#include <algorithm>
#include <cmath>

namespace tesslar {

namespace {
// Zoomed in no further than a nudge of 5 units is 15 pixels wide: enough to aim a drag.
constexpr double MostPixelsPerUnit = 3;
}  // namespace

void StripScale::SetSpan(std::int64_t span)
{
    // At least 1, so PixelsPerUnit never divides by zero.
    span_ = std::max<std::int64_t>(span, 1);
    zoom_ = 1;
    offset_ = 0;
}

void StripScale::SetMargin(int margin)
{
    margin_ = margin;
    SetOffset(offset_);
}

void StripScale::SetViewWidth(int width)
{
    viewWidth_ = std::max(width, 1);
    zoom_ = std::clamp(zoom_, 1.0, MaxZoom());
    SetOffset(offset_);
}

int StripScale::InnerWidth() const
{
    return std::max(viewWidth_ - 2 * margin_, 1);
}

double StripScale::PixelsPerUnit() const
{
    return InnerWidth() * zoom_ / static_cast<double>(span_);
}

double StripScale::X(std::int64_t position) const
{
    const auto shown = static_cast<double>(std::clamp<std::int64_t>(position, 0, span_));
    return margin_ + shown * PixelsPerUnit() - offset_;
}

double StripScale::Position(double x) const
{
    return (x + offset_ - margin_) / PixelsPerUnit();
}

double StripScale::MaxZoom() const
{
    // The zoom at which a unit takes 3 pixels: a span of 1000 over an inner width of 600 allows
    // zoom 5, while a short span allows only 1.
    return std::max(1.0, MostPixelsPerUnit * static_cast<double>(span_) / InnerWidth());
}

void StripScale::ZoomAround(double x, double factor)
{
    const double position = Position(x);
    zoom_ = std::clamp(zoom_ * factor, 1.0, MaxZoom());
    // Solves X(position) = x for the offset under the new zoom, so the position stays under the
    // pointer.
    SetOffset(static_cast<int>(std::lround(margin_ + position * PixelsPerUnit() - x)));
}

int StripScale::ContentWidth() const
{
    return static_cast<int>(std::lround(InnerWidth() * zoom_)) + 2 * margin_;
}

void StripScale::SetOffset(int offset)
{
    offset_ = std::clamp(offset, 0, std::max(ContentWidth() - viewWidth_, 0));
}

}  // namespace tesslar

/*
 * Shrinks the frame to the available size, then clamps its corner so the whole rectangle lies
 * inside.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace tesslar {

QRect FitWithin(const QRect& frame, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size());
    // Bounding the size first keeps each clamp's upper limit at or above its lower one; for
    // example, x 1900 and width 400 inside 0 to 1920 give x 1520.
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(frame.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

}  // namespace tesslar

#pragma once

#include <QRect>

namespace tesslar {

// A window's outer rectangle moved, and shrunk where it must be, to lie within the screen's
// available area: at a large scale factor the given place and size reach beyond a small screen.
QRect FitWithin(const QRect& frame, const QRect& available);

}  // namespace tesslar

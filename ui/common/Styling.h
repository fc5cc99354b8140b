#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tesslar {

// The colours the windows' captions are drawn in, in a namespace of their own: three share their
// names with cop kinds.
namespace colours {
inline const QColor Grey(0x80, 0x80, 0x80);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor Green(0x00, 0x80, 0x00);
inline const QColor Teal(0x00, 0x80, 0x80);
inline const QColor Maroon(0x80, 0x00, 0x00);
// The "6" keeps its yellow hue, in a shade dark enough to read on the button face: pure yellow
// stood out from it at 1.1:1.
inline const QColor Yellow(0x80, 0x80, 0x00);
inline const QColor Navy(0x00, 0x00, 0x80);
}  // namespace colours

// An invalid colour leaves the style's own.
void SetCaptionColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
void SetBold(QWidget* widget);

}  // namespace tesslar

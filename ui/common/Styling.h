#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace tesslar {

// The colours the windows' captions are drawn in.
inline const QColor Grey(0x80, 0x80, 0x80);
inline const QColor Blue(0x00, 0x00, 0xFF);
inline const QColor Green(0x00, 0x80, 0x00);
inline const QColor Teal(0x00, 0x80, 0x80);
inline const QColor Maroon(0x80, 0x00, 0x00);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor Navy(0x00, 0x00, 0x80);

// An invalid colour leaves the style's own.
void SetCaptionColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
void SetBold(QWidget* widget);

}  // namespace tesslar

#pragma once

#include <QIcon>
#include <QRect>

#include "SlotContent.h"

class QPainter;

namespace tesslar {

// The tree's picture of what stands in a slot, painted into rect at any size: a cop of no known
// kind is the no-cop picture with a question mark, so that it is not taken for an empty slot.
void PaintSlotPicture(QPainter& painter, const QRect& rect, SlotContent content);
// The same as an icon, for the slot tree.
QIcon SlotIcon(SlotContent content);

}  // namespace tesslar

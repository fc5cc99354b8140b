#include "SlotPicture.h"

#include <QPainter>

#include <algorithm>

#include "Pictures.h"
#include "Styling.h"

namespace tesslar {

void PaintSlotPicture(QPainter& painter, const QRect& rect, SlotContent content)
{
    ImageListPicture(ImageIndexOf(content)).paint(&painter, rect);
    if (!content.IsUnknown())
        return;
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(rect.height() / 2, 8));
    painter.setFont(font);
    painter.setPen(Maroon);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop, QStringLiteral("?"));
    painter.restore();
}

}  // namespace tesslar

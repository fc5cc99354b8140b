/*
 * Paints a slot's picture from the image list and, for a cop of unknown kind, draws a bold maroon
 * question mark in its top-right corner. SlotIcon returns the plain image-list icon for every
 * other content. For the unknown case it wraps the same painting in an icon engine, so the mark is
 * drawn afresh at whatever size the icon is asked for.
 */
#include "SlotPicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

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
    // Half the picture's height, never under 8 pixels, so a 16-pixel picture gets an 8-pixel mark.
    font.setPixelSize(std::max(rect.height() / 2, 8));
    painter.setFont(font);
    painter.setPen(colours::Maroon);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop, QStringLiteral("?"));
    painter.restore();
}

namespace {

// The picture of a cop of no known kind, drawn at whatever size the tree asks for.
class UnknownCopEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintSlotPicture(*painter, rect, SlotContent::Unknown());
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }
    QIconEngine* clone() const override { return new UnknownCopEngine; }
};

}  // namespace

QIcon SlotIcon(SlotContent content)
{
    if (!content.IsUnknown())
        return ImageListPicture(ImageIndexOf(content));
    // Built once on first use and then shared; the icon takes ownership of the engine.
    static const QIcon unknown(new UnknownCopEngine);
    return unknown;
}

}  // namespace tesslar

#include "Styling.h"

#include <QFont>
#include <QWidget>

namespace tesslar {

void SetCaptionColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    // A disabled control keeps the style's greyed text, so that it looks disabled.
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

void SetBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

}  // namespace tesslar

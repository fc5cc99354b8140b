/*
 * Shows a label's text cut short, with an ellipsis placed by the label's mode, to fit whatever
 * width the layout gives it, while text() stays whole. The cut is worked out again at each paint
 * from the current contents rect, so a resize only needs a repaint. sizeHint asks for the whole
 * text's width, but minimumSizeHint asks for only four average characters, so a layout may squeeze
 * it that far.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace tesslar {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode)
{
    // Fixed vertically: a single line high, whatever the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A folder's name is no markup.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetWholeText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QString ElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), mode_, room().width());
}

QSize ElidedLabel::sizeHint() const
{
    return withMargins(fontMetrics().horizontalAdvance(text()));
}

QSize ElidedLabel::minimumSizeHint() const
{
    return withMargins(4 * fontMetrics().averageCharWidth());
}

QRect ElidedLabel::room() const
{
    // The contents rect inset by margin() on every side. The cut and the drawing both use this
    // rectangle, so they agree.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QSize ElidedLabel::withMargins(int textWidth) const
{
    const QMargins margins = contentsMargins();
    return {textWidth + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = ShownText();
    // When nothing is cut, QLabel paints as usual.
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Draws only the cut text, with the alignment mirrored for right-to-left layouts.
    style()->drawItemText(&painter, room(), static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace tesslar

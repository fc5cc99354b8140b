/*
 * Stacks the strip over the line of figures, both made its children, giving the line its preferred
 * height at the bottom of the area.
 */
#include "StripArea.h"

namespace tesslar {

StripArea::StripArea(QWidget* strip, QWidget* line, QWidget* parent) : QWidget(parent), strip_(strip), line_(line)
{
    strip_->setParent(this);
    line_->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMaximumHeight(strip_->maximumHeight() + line_->sizeHint().height());
}

QSize StripArea::sizeHint() const
{
    return strip_->sizeHint() + QSize(0, line_->sizeHint().height());
}

QSize StripArea::minimumSizeHint() const
{
    return strip_->minimumSizeHint();
}

void StripArea::resizeEvent(QResizeEvent* /*event*/)
{
    const int lineHeight = line_->sizeHint().height();
    // The line shows only while the strip keeps its smallest height above it; otherwise the strip
    // takes the whole height and the line hides.
    const bool withLine = height() >= strip_->minimumSizeHint().height() + lineHeight;
    strip_->setGeometry(0, 0, width(), height() - (withLine ? lineHeight : 0));
    line_->setGeometry(0, height() - lineHeight, width(), lineHeight);
    line_->setVisible(withLine);
}

}  // namespace tesslar

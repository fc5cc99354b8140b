/*
 * A top-level label with a tooltip's look, placed under a widget's rectangle. It hides when its
 * single-shot timer runs out or when Hide is called. Each Show restarts the timer, so the note
 * stays eight seconds after its latest text.
 */
#include "PassingNote.h"

#include <QScreen>
#include <QToolTip>

#include <chrono>

namespace tesslar {

PassingNote::PassingNote(QWidget* owner) : QLabel(owner, Qt::ToolTip)
{
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void PassingNote::Show(const QString& text, const QWidget* widget, const QRect& spot)
{
    using namespace std::chrono_literals;
    setText(text);
    adjustSize();
    QPoint at = widget->mapToGlobal(spot.bottomLeft() + QPoint(0, 2));
    const QRect screen = widget->screen()->availableGeometry();
    // If the note would pass the bottom of the screen's free area, it goes above the spot instead,
    // again with a 2-pixel gap.
    if (at.y() + height() > screen.bottom())
        at.setY(widget->mapToGlobal(spot.topLeft()).y() - height() - 2);
    // Clamped sideways so that its whole width stays on the screen.
    at.setX(qBound(screen.left(), at.x(), screen.right() - width()));
    move(at);
    show();
    raise();
    timer_.start(8s);
}

void PassingNote::Hide()
{
    timer_.stop();
    hide();
}

}  // namespace tesslar

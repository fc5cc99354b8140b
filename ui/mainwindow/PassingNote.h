#pragma once

#include <QLabel>
#include <QTimer>

namespace tesslar {

// A line of text under a spot of a widget, drawn as a tooltip is, that stays for some seconds
// whatever the mouse and the focus do meanwhile: a tooltip would go with the very focus change
// that leaving a field makes. The widget owns it.
class PassingNote : public QLabel {
public:
    explicit PassingNote(QWidget* owner);

    // Under spot, a rectangle of widget's; above it where the screen ends below.
    void Show(const QString& text, const QWidget* widget, const QRect& spot);
    void Hide();

private:
    QTimer timer_;
};

}  // namespace tesslar

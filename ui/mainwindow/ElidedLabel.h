#pragma once

#include <QLabel>

namespace tesslar {

// A line of the status bar whose text never decides the window's width: where its room is too
// narrow, the text is drawn elided. The label's text, its tooltip and what Select All copies stay
// the whole text.
class ElidedLabel : public QLabel {
public:
    ElidedLabel(Qt::TextElideMode mode, QWidget* parent);

    void SetWholeText(const QString& text);
    // The text as drawn in the room the label has now.
    QString ShownText() const;

    // The whole text's width is only a wish; a few characters are the least.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect room() const;
    QSize withMargins(int textWidth) const;

    Qt::TextElideMode mode_;
};

}  // namespace tesslar

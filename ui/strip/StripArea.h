#pragma once

#include <QWidget>

namespace tesslar {

// The track strip with the line of figures under it, across the window. Made small, the area gives
// up the line first: at its smallest it is the strip's ruler and one row of small pictures, so the
// window's smallest size grows by no more than that.
class StripArea : public QWidget {
public:
    StripArea(QWidget* strip, QWidget* line, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* strip_;
    QWidget* line_;
};

}  // namespace tesslar

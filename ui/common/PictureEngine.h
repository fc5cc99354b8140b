#pragma once

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <utility>

namespace tesslar {

// Draws one SVG picture at any size. Qt's own SVG icon engine reads a picture as the icon is
// made, to check it, and again for each size it draws; this one reads it only when first drawn at
// a size, through Qt's SVG image reader, so that making the main window's icons costs nothing.
// Every mode but Disabled shows the picture itself: a selected item keeps its colours.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QString path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    // size in device pixels, as QIcon::pixmap asks for it
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    // A picture that is not among the resources, as Qt's own engine tells it.
    bool isNull() override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QPixmap draw(const QSize& size) const;
    // The picture as a square of that side.
    QImage read(int side) const;

    QString path_;
    QHash<std::pair<quint64, bool>, QPixmap> drawn_;  // by size, and disabled or not: buttons repaint often
};

}  // namespace tesslar

#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <utility>

namespace tesslar {

// Draws one SVG picture at any size. Qt's own SVG icon engine reads a picture as the icon is
// made, and again each time it draws it; this one reads it when first drawn at a size, through
// Qt's SVG image reader, so that making the main window's icons costs nothing before it shows.
// Every mode but Disabled shows the picture itself: a selected item keeps its colours.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QString path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QPixmap draw(const QSize& size) const;

    QString path_;
    QHash<std::pair<quint64, bool>, QPixmap> drawn_;  // by size, and disabled or not: buttons repaint often
};

}  // namespace tesslar

#include "PictureEngine.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace tesslar {

PictureEngine::PictureEngine(QString path) : path_(std::move(path))
{
}

void PictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), drawn);
}

bool PictureEngine::isNull()
{
    return !QFile::exists(path_);
}

QPixmap PictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    if (size.isEmpty())
        return {};
    const bool disabled = mode == QIcon::Disabled;
    const std::pair key(quint64(quint32(size.width())) << 32 | quint32(size.height()), disabled);
    auto it = drawn_.find(key);
    if (it == drawn_.end()) {
        QPixmap picture = draw(size);
        if (disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        }
        it = drawn_.insert(key, picture);
    }
    return *it;
}

QPixmap PictureEngine::draw(const QSize& size) const
{
    // Square, as every picture is, and centred: a wide or tall space does not stretch it.
    const int side = std::min(size.width(), size.height());
    // The format named, so that Qt loads its SVG reader alone, not every reader it has to ask.
    QImageReader reader(path_, "svg");
    reader.setScaledSize(QSize(side, side));
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(QPoint((size.width() - side) / 2, (size.height() - side) / 2), reader.read());
    return picture;
}

QIconEngine* PictureEngine::clone() const
{
    auto* copy = new PictureEngine(path_);
    copy->drawn_ = drawn_;
    return copy;
}

QString PictureEngine::key() const
{
    return QStringLiteral("tesslar-picture");
}

}  // namespace tesslar

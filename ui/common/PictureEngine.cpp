#include "PictureEngine.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace tesslar {

#ifdef TESSLAR_PNG_SIZES
namespace {

// Where Qt has no SVG reader, the build draws every picture ahead at these sizes (ui/CMakeLists.txt).
constexpr std::array DrawnSizes{TESSLAR_PNG_SIZES};

// ":/pictures/save.svg" drawn at 32: ":/pictures/save-32.png".
QString DrawnFile(QString svg, int side)
{
    svg.chop(int(std::size(".svg")) - 1);
    return svg + QLatin1Char('-') + QString::number(side) + QStringLiteral(".png");
}

}  // namespace
#endif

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
#ifdef TESSLAR_PNG_SIZES
    return !QFile::exists(DrawnFile(path_, DrawnSizes.front()));
#else
    return !QFile::exists(path_);
#endif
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
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(QPoint((size.width() - side) / 2, (size.height() - side) / 2), read(side));
    return picture;
}

#ifdef TESSLAR_PNG_SIZES
QImage PictureEngine::read(int side) const
{
    // The nearest size drawn ahead that is not smaller, made smaller smoothly where it differs.
    const auto* larger = std::lower_bound(DrawnSizes.begin(), DrawnSizes.end(), side);
    const int drawn = larger == DrawnSizes.end() ? DrawnSizes.back() : *larger;
    const QImage image(DrawnFile(path_, drawn), "png");
    return drawn == side ? image : image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
#else
QImage PictureEngine::read(int side) const
{
    // The format named, so that Qt loads its SVG reader alone, not every reader it has to ask.
    QImageReader reader(path_, "svg");
    reader.setScaledSize(QSize(side, side));
    return reader.read();
}
#endif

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

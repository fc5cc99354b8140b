#include "Pictures.h"

#include <array>

// Resources compiled into a static library need an explicit hook, outside any namespace.
static void InitPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace tesslar {

QIcon Picture(const QString& fileName)
{
    InitPictureResources();
    return QIcon(QStringLiteral(":/pictures/") + fileName);
}

QIcon ImageListPicture(int index)
{
    static const std::array<const char*, ImageListCount> files = {
        "cop0.svg", "cop1.svg", "cop2.svg", "cop3.svg", "cop4.svg", "cop5.svg", "nocop.svg", "track.svg",
    };
    if (index < 0 || index >= ImageListCount)
        return {};
    // The same picture when selected, not the style's tinted copy.
    QIcon icon = Picture(QString::fromLatin1(files[static_cast<std::size_t>(index)]));
    icon.addFile(QStringLiteral(":/pictures/") + QString::fromLatin1(files[static_cast<std::size_t>(index)]), QSize(),
                 QIcon::Selected);
    return icon;
}

}  // namespace tesslar

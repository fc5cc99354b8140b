#include "Pictures.h"

#include <QHash>

#include <array>

#include "PictureEngine.h"

namespace tesslar {

namespace {

QString resourcePath(const QString& fileName)
{
    return QStringLiteral(":/pictures/") + fileName;
}

}  // namespace

QIcon Picture(const QString& fileName)
{
    // One engine a picture: several controls and windows show the same picture, drawn once a size.
    static QHash<QString, QIcon> loaded;
    auto it = loaded.find(fileName);
    if (it == loaded.end())
        it = loaded.insert(fileName, QIcon(new PictureEngine(resourcePath(fileName))));
    return *it;
}

int ImageIndexOf(SlotContent content)
{
    const std::optional<CopKind> kind = content.Kind();
    return kind ? static_cast<int>(KindIndex(*kind)) : NoCopImage;
}

QIcon ImageListPicture(int index)
{
    // Built once: the tree asks for a picture per node at every refresh.
    static const std::array<QIcon, ImageListCount> icons = [] {
        const std::array<const char*, ImageListCount> files = {
            "cop0.svg", "cop1.svg", "cop2.svg", "cop3.svg", "cop4.svg", "cop5.svg", "nocop.svg", "track.svg",
        };
        std::array<QIcon, ImageListCount> loaded;
        for (std::size_t i = 0; i < ImageListCount; ++i)
            loaded[i] = Picture(QString::fromLatin1(files[i]));
        return loaded;
    }();
    if (index < 0 || index >= ImageListCount)
        return {};
    return icons[static_cast<std::size_t>(index)];
}

}  // namespace tesslar

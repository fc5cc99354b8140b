#pragma once

#include <QIcon>
#include <QString>

namespace tesslar {

// ImageList1: the six cop kinds (0-5), the empty slot (6) and the track (7), 36 x 36.
inline constexpr int ImageListCount = 8;
inline constexpr int ImageListSize = 36;
QIcon ImageListPicture(int index);

// One of the compiled-in pictures by file name, e.g. "save.svg".
QIcon Picture(const QString& fileName);

}  // namespace tesslar

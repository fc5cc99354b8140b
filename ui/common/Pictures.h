#pragma once

#include <QIcon>
#include <QString>

#include "SlotContent.h"

namespace tesslar {

// ImageList1: the six cop kinds (0-5), the empty slot (6) and the track (7), 36 x 36.
inline constexpr int ImageListCount = 8;
inline constexpr int ImageListSize = 36;
inline constexpr int NoCopImage = 6;  // an empty slot, or a cop of a code none of the six
inline constexpr int TrackImage = 7;
QIcon ImageListPicture(int index);

// The picture a slot shows for what stands in it.
int ImageIndexOf(SlotContent content);

// A tree node keeps its picture's index under this role, so that tests and tools can tell which it shows.
inline constexpr int ImageIndexRole = Qt::UserRole;

// One of the compiled-in pictures by file name, e.g. "save.svg".
QIcon Picture(const QString& fileName);

}  // namespace tesslar

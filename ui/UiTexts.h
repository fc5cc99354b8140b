#pragma once

#include <QString>

// The messages the windows show beyond the commands' own (logic's Messages.h).
namespace tesslar::uitexts {

inline QString CannotOpenFolder(const QString& path)
{
    return QStringLiteral("Cannot open the folder %1").arg(path);
}
inline constexpr const char* UnknownError = "Unknown error";

// Label2 beside the track list.
inline QString Dedication()
{
    return QStringLiteral("Made for the track-modding community");
}

}  // namespace tesslar::uitexts

#pragma once

#include <QString>

#include <string>

namespace tesslar {

// Texts come from core/ and logic/ as UTF-8.
inline QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tesslar

#include "Credit.h"

namespace tesslar {

namespace {

constexpr CreditTable A = {0xA5, 0x4D, 0xCA, 0x18, 0x25, 0x30, 0xBB, 0x1D, 0x6D, 0x13, 0x2C, 0xDE, 0xD6, 0x23, 0x7B};
constexpr CreditTable B = {0xA8, 0x14, 0x9A, 0x4D, 0xFB, 0x32, 0xBE, 0x03, 0xF9, 0x4E, 0x42, 0x95, 0x2A, 0x2E, 0xD9};

}  // namespace

std::string DecodeCredit(const CreditTable& a, const CreditTable& b)
{
    std::string text;
    for (std::size_t i = 0; i < 14; ++i) {
        // The sum wraps modulo 256, e.g. 0xF0 + 0x20 = 0x110 gives 0x10; a zero sum ends the text
        // early.
        const auto c = static_cast<char>((a[i] + b[i]) % 256);
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

std::string CreditLine()
{
    return DecodeCredit(A, B);
}

}  // namespace tesslar

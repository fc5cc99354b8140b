#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tesslar {

using CreditTable = std::array<std::uint8_t, 15>;

// Character i is (a[i] + b[i]) mod 256 for i in 0..13, up to the first zero.
std::string DecodeCredit(const CreditTable& a, const CreditTable& b);

// The About box's credit line, kept in two tables so it is not one plain string in the binary.
std::string CreditLine();

}  // namespace tesslar

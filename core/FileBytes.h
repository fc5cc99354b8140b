#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace tesslar {

// Appends what the file holds from where it stands; false when a read failed before the end.
bool ReadToEnd(std::FILE* file, std::vector<std::uint8_t>& bytes);

}  // namespace tesslar

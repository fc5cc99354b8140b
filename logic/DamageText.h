#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CommandTexts.h"
#include "FileDamage.h"

namespace tesslar {

// What a file holds that a save would not write back, a line a point; none for a sound file.
std::vector<std::string> DamagePoints(const CommandTexts& texts, const FileDamage& damage);

// The whole message about a damaged file: what it holds, point by point, and what a save does.
std::string DamageReport(const CommandTexts& texts, std::string_view fileName, const FileDamage& damage,
                         bool writeProtected);

}  // namespace tesslar

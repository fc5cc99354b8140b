#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CommandTexts.h"
#include "FileDamage.h"

namespace tesslar {

// The file a failure concerns, as it is named on disk, and the system's reason:
// "/games/racer/GameData/.../ALPS.COP: Permission denied".
std::string FailureDetails(std::string_view path, std::string_view reason);

// The file's name as it is on disk, for the messages that name it.
std::string ShownFileName(const std::string& path);

// What a file holds that a save would not write back, a line a point; none for a sound file.
std::vector<std::string> DamagePoints(const CommandTexts& texts, const FileDamage& damage);

}  // namespace tesslar

#pragma once

#include <string>
#include <string_view>

namespace tesslar {

// The file a failure concerns, as it is named on disk, and the system's reason:
// "/games/racer/GameData/.../ALPS.COP: Permission denied".
std::string FailureDetails(std::string_view path, std::string_view reason);

// The file's name as it is on disk, for the messages that name it.
std::string ShownFileName(const std::string& path);

}  // namespace tesslar

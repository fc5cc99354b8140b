#pragma once

#include <string>
#include <string_view>

namespace tesslar {

// How messages name files. Paths are UTF-8.

// The last part of a path as the catalogue builds it, either separator.
std::string FileNameOf(std::string_view path);

// The file's name as it is on disk, for the messages that name it.
std::string ShownFileName(const std::string& path);

// The file a failure concerns, as it is named on disk, and the system's reason:
// "/games/racer/GameData/.../ALPS.COP: Permission denied".
std::string FailureDetails(std::string_view path, std::string_view reason);

}  // namespace tesslar

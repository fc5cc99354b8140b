#pragma once

#include <string>
#include <string_view>

namespace tesslar {

// The file a failure concerns and the system's reason: "/games/racer/.../alps.cop: Permission denied".
std::string FailureDetails(std::string_view path, std::string_view reason);

}  // namespace tesslar

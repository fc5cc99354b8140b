#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Request.h"

namespace tesslar::cop {

// The request the arguments (the program's name first) make, or what is wrong with them.
std::variant<Request, std::string> ParseArguments(const std::vector<std::string>& args);

}  // namespace tesslar::cop

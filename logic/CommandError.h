#pragma once

#include <stdexcept>

namespace tesslar {

// Raised by a command and shown by the window's error guard.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tesslar

#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tesslar {

// Raised by a command and shown by the window's error guard; the details say where and why.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message, std::string details = {})
        : std::runtime_error(message), details_(std::move(details))
    {
    }
    const std::string& details() const { return details_; }

private:
    std::string details_;
};

}  // namespace tesslar

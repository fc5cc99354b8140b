#pragma once

#include <cassert>
#include <system_error>
#include <utility>
#include <variant>

#include "Expected.h"

namespace tesslar {

// What a read found where a missing file is no failure: no file, a file that could not be read
// (and why), or what was read. Each case is asked for by its name.
template <typename T>
class [[nodiscard]] OnDisk {
public:
    // A read as it came: a file that is not there is Missing, any other failure Unreadable.
    OnDisk(Expected<T> read)
    {
        if (read)
            content_ = std::move(*read);
        else if (read.error() != std::errc::no_such_file_or_directory)
            content_ = read.error();
    }

    bool IsMissing() const { return std::holds_alternative<std::monostate>(content_); }
    bool IsUnreadable() const { return std::holds_alternative<std::error_code>(content_); }
    // Why it could not be read; empty when it was read or is missing.
    std::error_code Why() const
    {
        const auto* why = std::get_if<std::error_code>(&content_);
        return why ? *why : std::error_code();
    }
    // What was read; nullptr when the file is missing or unreadable.
    T* Found() { return std::get_if<T>(&content_); }
    const T* Found() const { return std::get_if<T>(&content_); }

private:
    std::variant<std::monostate, std::error_code, T> content_;
};

}  // namespace tesslar

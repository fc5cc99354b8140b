#pragma once

#include <cstddef>
#include <system_error>
#include <type_traits>

namespace tesslar {

// Every file this program reads is small: a cop file places at most 1,004 bytes, the settings
// file holds one folder. Anything larger is refused unread, so no file costs more memory than this.
inline constexpr std::size_t MaxFileSize = std::size_t{1} << 20;

// Reasons of our own for refusing a file, beside the system's.
enum class FileError {
    NotRegularFile = 1,  // a pipe, socket or device: opening or reading one could wait for ever
    TooLarge,            // over MaxFileSize
    NoExchange,          // the file system cannot swap two names, or refuse to replace, in one step
};

const std::error_category& FileErrorCategory();

inline std::error_code make_error_code(FileError error)
{
    return {static_cast<int>(error), FileErrorCategory()};
}

}  // namespace tesslar

template <>
struct std::is_error_code_enum<tesslar::FileError> : std::true_type {
};

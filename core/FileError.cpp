/*
 * Gives FileError its own error category, so that an error_code made from a FileError prints its
 * own message and never equals a system code of the same number.
 */
#include "FileError.h"

#include <string>

namespace tesslar {

namespace {

class Category : public std::error_category {
public:
    const char* name() const noexcept override { return "tesslar file"; }
    std::string message(int value) const override
    {
        switch (static_cast<FileError>(value)) {
        case FileError::NotRegularFile:
            return "Not a regular file";
        case FileError::TooLarge:
            return "File too large to read (over 1 MiB)";
        case FileError::NoExchange:
            return "The file system cannot exchange two files in one step";
        }
        // Reached by a number that names no FileError, such as one cast from another category's
        // code.
        return "Unknown file error";
    }
};

}  // namespace

const std::error_category& FileErrorCategory()
{
    // One instance for the process; error codes of this category compare by its address.
    static const Category category;
    return category;
}

}  // namespace tesslar

/*
 * Holds either a T or a nonzero error_code in one variant, and the bool conversion tells which.
 * Dereferencing without a value throws std::bad_variant_access from std::get. Both constructors
 * are implicit, so a function can return either one directly.
 */
#pragma once

#include <cassert>
#include <system_error>
#include <utility>
#include <variant>

namespace tesslar {

// A value, or the reason there is none.
template <typename T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : content_(std::move(value)) {}
    // The error must be nonzero, because error() returns an empty code to mean that a value is
    // held.
    Expected(std::error_code error) : content_(error) { assert(error); }

    explicit operator bool() const { return std::holds_alternative<T>(content_); }
    T& operator*() { return std::get<T>(content_); }
    const T& operator*() const { return std::get<T>(content_); }
    T* operator->() { return &std::get<T>(content_); }
    const T* operator->() const { return &std::get<T>(content_); }
    // Empty when there is a value.
    std::error_code error() const
    {
        const auto* error = std::get_if<std::error_code>(&content_);
        return error ? *error : std::error_code();
    }

private:
    std::variant<T, std::error_code> content_;
};

}  // namespace tesslar

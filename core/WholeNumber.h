#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace tesslar {

// The text as a whole number of that type and nothing else: no spaces, no sign where the type
// has none, no value beyond its range.
template <typename Number>
std::optional<Number> ParseWholeNumber(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace tesslar

#include "IniValue.h"

#include <algorithm>
#include <optional>

namespace tesslar {

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// The string QSettings would have written as text, or nullopt when it would never write it so.
// It quotes a value that holds a comma, semicolon or equals sign or starts or ends with a space,
// and escapes backslashes and double quotes; any other escape stands for a control character,
// which no folder of Windows holds, so it is taken as a hand-written backslash instead
// (C:\tools\racer).
std::optional<std::string> Unescaped(std::string_view text)
{
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    if (quoted)
        text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 == text.size() || (text[i + 1] != '\\' && text[i + 1] != '"'))
                return std::nullopt;
            value += text[++i];
        } else if (c == '"' || (!quoted && (c == ',' || c == ';' || c == '='))) {
            return std::nullopt;
        } else {
            value += c;
        }
    }
    // A leading @ marks QSettings' own types; it doubles one that a string begins with.
    if (value.starts_with("@@"))
        value.erase(0, 1);
    return value;
}

// A hand-written value in double quotes loses them, as Windows' INI functions take it.
std::string AsWritten(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return std::string(text);
}

}  // namespace

std::string IniValue(std::string_view text, std::string_view section, std::string_view key)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::optional<std::string_view> found;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.starts_with('[') && line.ends_with(']')) {
            inSection = SameName(Trimmed(line.substr(1, line.size() - 2)), section);
        } else if (const std::size_t equals = line.find('='); inSection && equals != std::string_view::npos) {
            if (SameName(Trimmed(line.substr(0, equals)), key))
                found = Trimmed(line.substr(equals + 1));
        }
    }
    if (!found)
        return {};
    return Unescaped(*found).value_or(AsWritten(*found));
}

}  // namespace tesslar

#include "TempNames.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tesslar {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t Digits = 6;

using Text = fs::path::string_type;
using TextView = std::basic_string_view<fs::path::value_type>;

// ".<name>.", the start of each long one.
fs::path LongPrefix(const fs::path& target)
{
    fs::path prefix = ".";
    prefix += target.filename();
    prefix += ".";
    return prefix;
}

bool AllDigits(TextView text)
{
    return std::all_of(text.begin(), text.end(), [](auto c) { return c >= '0' && c <= '9'; });
}

}  // namespace

fs::path TempPathFor(const fs::path& target, std::uint32_t number, bool shortForm)
{
    std::string digits = std::to_string(number % 1000000);
    digits.insert(0, Digits - digits.size(), '0');
    fs::path name = shortForm ? fs::path(".") : LongPrefix(target);
    name += shortForm ? digits : digits + ".tmp";
    fs::path path = target;
    path.replace_filename(name);
    return path;
}

bool IsTempNameFor(const fs::path& entry, const fs::path& target)
{
    const Text& name = entry.native();
    if (name.size() == 1 + Digits && name[0] == '.')
        return AllDigits(TextView(name).substr(1));
    const Text prefix = LongPrefix(target).native();
    const Text suffix = fs::path(".tmp").native();
    if (name.size() <= prefix.size() + suffix.size() || name.size() > prefix.size() + Digits + suffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    // Earlier versions wrote the number without leading zeros.
    return AllDigits(TextView(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
}

}  // namespace tesslar

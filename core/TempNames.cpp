/*
 * Builds the two forms of temporary name a save uses beside its target, and recognises them again
 * among a folder's entries. A long name puts the target's file name between a dot prefix and a
 * fixed suffix, with six digits before the suffix. A short name is a fixed prefix followed by
 * three digits. Names are built and matched in the path's native string type, so an entry read
 * from the folder is compared without conversion.
 */
#include "TempNames.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tesslar {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LongDigits = 6;
constexpr std::size_t ShortDigits = 3;

using Text = fs::path::string_type;
using TextView = std::basic_string_view<fs::path::value_type>;

// ".<name>.tesslar-", the start of each long one.
Text LongPrefix(const fs::path& target)
{
    fs::path prefix = ".";
    prefix += target.filename();
    prefix += ".tesslar-";
    return prefix.native();
}

const Text& LongSuffix()
{
    static const Text suffix = fs::path(".tmp").native();
    return suffix;
}

const Text& ShortPrefix()
{
    static const Text prefix = fs::path(".tsl~").native();
    return prefix;
}

// Keeps only the last count decimal digits and pads them with leading zeros: 1234567 with count 6
// gives "234567", and 42 with count 3 gives "042". For count 6 the limit is 1000000, which fits in
// 32 bits.
std::string Digits(std::uint32_t number, std::size_t count)
{
    std::uint32_t limit = 1;
    for (std::size_t i = 0; i < count; ++i)
        limit *= 10;
    std::string digits = std::to_string(number % limit);
    digits.insert(0, count - digits.size(), '0');
    return digits;
}

// prefix, exactly count digits, suffix.
bool Matches(TextView name, const Text& prefix, std::size_t count, const Text& suffix)
{
    // The length test comes first, so the digit run sits exactly between prefix and suffix and
    // substr below cannot overrun.
    if (name.size() != prefix.size() + count + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    const TextView digits = name.substr(prefix.size(), count);
    return std::all_of(digits.begin(), digits.end(), [](auto c) { return c >= '0' && c <= '9'; });
}

}  // namespace

fs::path TempPathFor(const fs::path& target, std::uint32_t number, bool shortForm)
{
    fs::path name = shortForm ? fs::path(ShortPrefix()) : fs::path(LongPrefix(target));
    // The short form gets no suffix; the long form appends ".tmp", the same text LongSuffix
    // matches.
    name += shortForm ? Digits(number, ShortDigits) : Digits(number, LongDigits) + ".tmp";
    fs::path path = target;
    // replace_filename keeps target's folder, so the temporary file lands beside the target.
    path.replace_filename(name);
    return path;
}

bool IsTempNameFor(const fs::path& entry, const fs::path& target)
{
    const TextView name = entry.native();
    // The short form is matched with an empty suffix, and its prefix does not depend on target.
    return Matches(name, ShortPrefix(), ShortDigits, {}) || Matches(name, LongPrefix(target), LongDigits, LongSuffix());
}

}  // namespace tesslar

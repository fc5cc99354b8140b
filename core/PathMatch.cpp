#include "PathMatch.h"

#include <algorithm>
#include <system_error>

#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

// In the system's own characters: names read from a folder are never converted.
bool EqualsIgnoringAsciiCase(const fs::path::string_type& a, const fs::path::string_type& b)
{
    using Char = fs::path::value_type;
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](Char x, Char y) { return lower(x) == lower(y); });
}

// The entry of folder whose name matches part; the smallest name when several do.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const fs::path& part)
{
    std::error_code ec;
    std::optional<fs::path> best;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        fs::path name = it->path().filename();
        if (EqualsIgnoringAsciiCase(name.native(), part.native()) && (!best || name < *best))
            best = std::move(name);
    }
    return best;
}

}  // namespace

std::optional<fs::path> FindPathIgnoringCase(const fs::path& wanted)
{
    if (wanted.empty())
        return std::nullopt;
    std::error_code ec;
    if (fs::exists(wanted, ec))
        return wanted;

    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        if (part.empty() || part == "." || part == "..") {
            found /= part;
            continue;
        }
        if (fs::exists(found / part, ec)) {
            found /= part;
            continue;
        }
        const auto match = MatchInFolder(found, part);
        if (!match)
            return std::nullopt;
        found /= *match;
    }
    return found;
}

std::string PathOnDisk(const std::string& path)
{
    const auto found = FindPathIgnoringCase(PathFromUtf8(path));
    return found ? Utf8FromPath(*found) : path;
}

bool FolderExists(const std::string& path)
{
    std::error_code ec;
    const auto found = FindPathIgnoringCase(PathFromUtf8(path));
    return found && fs::is_directory(*found, ec);
}

}  // namespace tesslar

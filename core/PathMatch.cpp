/*
 * Resolves a path against the disk case-blind, one part at a time. FindPathIgnoringCase keeps each
 * part that exists as written and asks MatchInFolder for the others, which compares names with
 * SameNameIgnoringCase. PathOnDisk and FolderExists wrap it for UTF-8 strings.
 */
#include "PathMatch.h"

#include <algorithm>
#include <system_error>

#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

// The entry of folder whose name matches part; the smallest name when several do.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const fs::path& part)
{
    std::error_code ec;
    std::optional<fs::path> best;
    // An empty folder stands for the current one, as when a relative path is walked from its
    // start.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        fs::path name = it->path().filename();
        // When several names match, the smallest wins, so "DATA" is chosen over "Data" on every
        // run.
        if (SameNameIgnoringCase(name, part) && (!best || name < *best))
            best = std::move(name);
    }
    return best;
}

}  // namespace

// In the system's own characters: names read from a folder are never converted.
bool SameNameIgnoringCase(const fs::path& a, const fs::path& b)
{
    using Char = fs::path::value_type;
    // Only ASCII letters are folded; any other character must match exactly.
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; };
    const fs::path::string_type& x = a.native();
    const fs::path::string_type& y = b.native();
    // Names of different lengths are never equal, since both ends are given.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&](Char p, Char q) { return lower(p) == lower(q); });
}

std::optional<fs::path> FindPathIgnoringCase(const fs::path& wanted)
{
    if (wanted.empty())
        return std::nullopt;
    std::error_code ec;
    if (fs::exists(wanted, ec))
        return wanted;

    fs::path found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        // An empty part, from a trailing separator, is carried over unchanged.
        if (part.empty() || part == "." || part == "..") {
            found /= part;
            continue;
        }
        if (fs::exists(found / part, ec)) {
            found /= part;
            continue;
        }
        // For "gamedata/alps.cop" with "GameData/ALPS.COP" on disk, "GameData" is found, then
        // "ALPS.COP" inside it.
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
    // Where nothing matches, the path comes back as given.
    return found ? Utf8FromPath(*found) : path;
}

bool FolderExists(const std::string& path)
{
    std::error_code ec;
    const auto found = FindPathIgnoringCase(PathFromUtf8(path));
    // Any failure to stat the found path counts as no folder.
    return found && fs::is_directory(*found, ec);
}

}  // namespace tesslar

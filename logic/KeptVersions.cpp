/*
 * Keeps a copy of a cop file's bytes before a save replaces them, with one folder per cop file
 * under a root, and lists those copies. Keep writes path.txt once and stores the first bytes ever
 * kept as the original. After that it adds a version stamped with a millisecond time, unless the
 * bytes equal the newest version, and prunes the versions to VersionsKept. The times are carried
 * in the file names: StampOf reads them back and CopiesIn gathers and orders them newest first, so
 * listing and pruning need no index file. KeepIn wraps a store as the callback that a replace
 * calls with the bytes it takes away.
 */
#include "KeptVersions.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "FileBytes.h"
#include "FileNames.h"
#include "NativeFile.h"
#include "ReplaceFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view OriginalPrefix = "original-";
constexpr std::string_view Suffix = ".cop";
constexpr std::size_t StampDigits = 13;  // milliseconds since 1970, until the year 2286

// FNV-1a: the same name for the same path on every machine and every run.
std::uint64_t PathHash(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string Stamp(std::chrono::system_clock::time_point time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    std::ostringstream out;
    out << std::setw(static_cast<int>(StampDigits)) << std::setfill('0') << ms;
    return out.str();
}

// The time in a copy's name (after prefix), nullopt for any other file.
std::optional<std::chrono::system_clock::time_point> StampOf(const std::string& name, std::string_view prefix)
{
    // Only names of the exact length match; with an empty prefix that is 13 digits plus ".cop", 17
    // characters, so original copies never count as versions.
    if (name.size() != prefix.size() + StampDigits + Suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(Suffix))
        return std::nullopt;
    const std::string digits = name.substr(prefix.size(), StampDigits);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(std::stoll(digits)));
}

using Copies = std::vector<std::pair<std::chrono::system_clock::time_point, fs::path>>;

// The copies named with prefix, newest first.
Copies CopiesIn(const fs::path& folder, std::string_view prefix)
{
    Copies copies;
    std::error_code ec;
    // A missing or unreadable folder, or an error partway through, just ends the listing, so the
    // result is empty or partial instead of an error.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const auto time = StampOf(Utf8FromPath(it->path().filename()), prefix))
            copies.emplace_back(*time, it->path());
    }
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return copies;
}

// A copy is a new file in a folder of ours, so it is never written in place.
std::error_code WriteCopy(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    return ReplaceWholeFile(path, bytes, std::nullopt).error;
}

std::vector<std::uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

}  // namespace

fs::path VersionsFolder()
{
    return UserDataFolder() / "Tesslar" / "versions";
}

KeepReplaced KeepIn(VersionStore& store, std::string copPath)
{
    // The store is held by reference, so it must outlive the returned callback; copPath is held by
    // value.
    return [&store, copPath = std::move(copPath)](std::span<const std::uint8_t> bytes) {
        return store.Keep(copPath, bytes);
    };
}

FolderVersionStore::FolderVersionStore(fs::path root) : root_(std::move(root))
{
}

fs::path FolderVersionStore::Folder(const std::string& copPath) const
{
    std::ostringstream name;
    // The 16 hex digits of the path's hash keep apart two cop files that share a name but sit in
    // different folders.
    name << FileNameOf(copPath) << '-' << std::hex << std::setw(16) << std::setfill('0') << PathHash(copPath);
    return root_ / PathFromUtf8(name.str());
}

std::string FolderVersionStore::FolderOf(const std::string& copPath) const
{
    return Utf8FromPath(Folder(copPath));
}

std::error_code FolderVersionStore::Keep(const std::string& copPath, std::span<const std::uint8_t> bytes)
{
    const fs::path folder = Folder(copPath);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return error;
    if (!fs::exists(folder / "path.txt", error)) {
        if ((error = WriteCopy(folder / "path.txt", Text(copPath + '\n'))))
            return error;
    }
    auto versions = CopiesIn(folder, {});
    auto time = std::chrono::system_clock::now();
    // Names must stay unique and ordered: if the newest version is stamped 1000 ms and now reads
    // 1000 or earlier, the new version is stamped 1001.
    if (!versions.empty() && time <= versions.front().first)
        time = versions.front().first + std::chrono::milliseconds(1);
    const std::string stamp = Stamp(time) + std::string(Suffix);
    // The first bytes replaced are the original, and not a version besides.
    if (CopiesIn(folder, OriginalPrefix).empty())
        return WriteCopy(folder / PathFromUtf8(std::string(OriginalPrefix) + stamp), bytes);
    // A save that changed nothing replaces what the newest copy already holds.
    if (!versions.empty()) {
        const Expected<std::vector<std::uint8_t>> newest = ReadFileBytes(versions.front().second);
        // If the newest copy cannot be read, a new version is written anyway.
        if (newest && std::equal(newest->begin(), newest->end(), bytes.begin(), bytes.end()))
            return {};
    }
    if ((error = WriteCopy(folder / PathFromUtf8(stamp), bytes)))
        return error;
    versions = CopiesIn(folder, {});
    // After the write, versions past the twentieth, which are the oldest, are removed; with 21
    // present, index 20 goes. A failed removal does not fail the keep.
    for (std::size_t i = VersionsKept; i < versions.size(); ++i)
        fs::remove(versions[i].second, error);
    return {};
}

std::vector<KeptVersion> FolderVersionStore::List(const std::string& copPath) const
{
    const fs::path folder = Folder(copPath);
    std::vector<KeptVersion> list;
    for (const auto& [time, path] : CopiesIn(folder, {}))
        list.push_back({Utf8FromPath(path), time, false});
    for (const auto& [time, path] : CopiesIn(folder, OriginalPrefix))
        list.push_back({Utf8FromPath(path), time, true});
    return list;
}

}  // namespace tesslar

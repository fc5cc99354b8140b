#include "SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FileBytes.h"
#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

std::error_code WriteAll(std::FILE* file, std::span<const std::uint8_t> bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return LastFileError();
    return SyncFile(file);
}

// Closes the file; the first of the two errors, if any, is the one that counts.
std::error_code Close(std::FILE* file, std::error_code error)
{
    errno = 0;
    if (std::fclose(file) != 0 && !error)
        return LastFileError();
    return error;
}

struct TempFile {
    fs::path path;
    std::FILE* file = nullptr;
    std::error_code error;  // why it could not be made
};

// ".<name>.NNNNNN.tmp": ours, and only ours, for that cop file.
constexpr std::size_t TempDigits = 6;

// ".<name>.", the start of each of them.
fs::path TempPrefix(const fs::path& target)
{
    fs::path prefix = ".";
    prefix += target.filename();
    prefix += ".";
    return prefix;
}

fs::path TempName(const fs::path& target, std::uint32_t number)
{
    std::string digits = std::to_string(number % 1000000);
    digits.insert(0, TempDigits - digits.size(), '0');
    fs::path name = TempPrefix(target);
    name += digits + ".tmp";
    return name;
}

// Compared in the system's own characters: a name read from the folder is never converted.
bool IsTempNameFor(const fs::path& entry, const fs::path& target)
{
    const fs::path prefixPath = TempPrefix(target);
    const fs::path::string_type& name = entry.native();
    const fs::path::string_type& prefix = prefixPath.native();
    const fs::path::string_type suffix = fs::path(".tmp").native();
    if (name.size() <= prefix.size() + suffix.size() || name.size() > prefix.size() + TempDigits + suffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    // Earlier versions wrote the number without leading zeros.
    const auto digits = std::basic_string_view<fs::path::value_type>(name).substr(
        prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](auto c) { return c >= '0' && c <= '9'; });
}

// What a save that was killed midway left beside the file; nothing else is touched.
void RemoveLeftovers(const fs::path& target)
{
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTempNameFor(it->path().filename(), target) && it->is_regular_file(ec))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, ec);
}

// A file without any write permission is read-only, as it is on the game's first platform,
// whoever runs the editor: root could open it all the same.
bool IsWriteProtected(fs::perms perms)
{
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (perms & anyWrite) == fs::perms::none;
}

TempFile CreateTempBeside(const fs::path& target)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = target;
        candidate.replace_filename(TempName(target, static_cast<std::uint32_t>(random())));
        // Never reuse a file that is already there.
        if (std::FILE* file = CreateNewFile(candidate))
            return {candidate, file, {}};
        if (errno != EEXIST)
            return {{}, nullptr, LastFileError()};
    }
    return {{}, nullptr, std::make_error_code(std::errc::file_exists)};
}

std::error_code CanOpenForWriting(const fs::path& target)
{
    std::FILE* file = OpenFile(target, "r+b");
    if (!file)
        return LastFileError();
    std::fclose(file);
    return {};
}

std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path)
{
    std::FILE* file = OpenFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    const bool whole = ReadToEnd(file, bytes);
    std::fclose(file);
    if (!whole)
        return std::nullopt;
    return bytes;
}

std::error_code OverwriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    std::FILE* file = OpenFile(target, "r+b");
    if (!file)
        return LastFileError();
    std::error_code error = Close(file, WriteAll(file, bytes));
    if (!error)
        fs::resize_file(target, bytes.size(), error);
    return error;
}

std::error_code WriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    // Without the old bytes in hand a failure could not be undone.
    const auto old = ReadAll(target);
    if (!old)
        return std::make_error_code(std::errc::io_error);
    const std::error_code error = OverwriteInPlace(target, bytes);
    if (error)
        OverwriteInPlace(target, *old);
    return error;
}

}  // namespace

std::error_code SafeWriteFile(const fs::path& given, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    // A linked cop file is written where the link points, and the link stays.
    const bool linked = fs::is_symlink(fs::symlink_status(given, ec));
    const fs::path target = linked ? fs::canonical(given, ec) : given;
    if (linked && ec)
        return ec;
    const auto status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        return std::make_error_code(std::errc::is_a_directory);
    // Replacing through a new file would get past the file's own write protection.
    if (exists) {
        if (IsWriteProtected(status.permissions()))
            return std::make_error_code(std::errc::permission_denied);
        if (const std::error_code refused = CanOpenForWriting(target))
            return refused;
    }

    RemoveLeftovers(target);
    TempFile temp = CreateTempBeside(target);
    if (!temp.file) {
        // In place only where the folder refuses new files; elsewhere failing to make one fails the save.
        const bool folderRefuses =
            temp.error == std::errc::permission_denied || temp.error == std::errc::operation_not_permitted;
        return exists && folderRefuses ? WriteInPlace(target, bytes) : temp.error;
    }

    std::error_code error = Close(temp.file, WriteAll(temp.file, bytes));
    if (!error && exists)
        fs::permissions(temp.path, status.permissions(), error);
    if (!error)
        error = MoveIntoPlace(temp.path, target);
    if (error)
        fs::remove(temp.path, ec);
    return error;
}

}  // namespace tesslar

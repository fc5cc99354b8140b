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

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "FileBytes.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

std::error_code LastError()
{
    // A failing stdio call need not set errno; it still failed.
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::error_code SyncToDisk(std::FILE* file)
{
    errno = 0;
    if (std::fflush(file) != 0)
        return LastError();
#ifdef _WIN32
    if (_commit(_fileno(file)) != 0)
#else
    if (fsync(fileno(file)) != 0)
#endif
        return LastError();
    return {};
}

std::error_code WriteAll(std::FILE* file, std::span<const std::uint8_t> bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return LastError();
    return SyncToDisk(file);
}

// Closes the file; the first of the two errors, if any, is the one that counts.
std::error_code Close(std::FILE* file, std::error_code error)
{
    errno = 0;
    if (std::fclose(file) != 0 && !error)
        return LastError();
    return error;
}

struct TempFile {
    fs::path path;
    std::FILE* file = nullptr;
    std::error_code error;  // why it could not be made
};

// ".<name>.NNNNNN.tmp": ours, and only ours, for that cop file.
constexpr std::size_t TempDigits = 6;

std::string TempName(const fs::path& target, std::uint32_t number)
{
    std::string digits = std::to_string(number % 1000000);
    digits.insert(0, TempDigits - digits.size(), '0');
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += digits;
    name += ".tmp";
    return name;
}

bool IsTempNameFor(const std::string& name, const fs::path& target)
{
    const std::string prefix = "." + target.filename().string() + ".";
    const std::string suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.size() > prefix.size() + TempDigits + suffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    // Earlier versions wrote the number without leading zeros.
    const std::string_view digits =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a save that was killed midway left beside the file; nothing else is touched.
void RemoveLeftovers(const fs::path& target)
{
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTempNameFor(it->path().filename().string(), target) && it->is_regular_file(ec))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, ec);
}

// Once renamed, the new name is on disk only when the folder is synced too. The file is in place
// by then, so a folder that cannot be synced does not make the save a failure.
void SyncFolder([[maybe_unused]] const fs::path& target)
{
#ifndef _WIN32
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#endif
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
        // "x": never reuse a file that is already there.
        if (std::FILE* file = std::fopen(candidate.string().c_str(), "wbx"))
            return {candidate, file, {}};
        if (errno != EEXIST)
            return {{}, nullptr, LastError()};
    }
    return {{}, nullptr, std::make_error_code(std::errc::file_exists)};
}

std::error_code CanOpenForWriting(const fs::path& target)
{
    std::FILE* file = std::fopen(target.string().c_str(), "r+b");
    if (!file)
        return LastError();
    std::fclose(file);
    return {};
}

std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path)
{
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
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
    std::FILE* file = std::fopen(target.string().c_str(), "r+b");
    if (!file)
        return LastError();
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
        fs::rename(temp.path, target, error);
    if (error) {
        fs::remove(temp.path, ec);
        return error;
    }
    SyncFolder(target);
    return {};
}

}  // namespace tesslar

#include "SafeWrite.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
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

TempFile CreateTempBeside(const fs::path& target)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(random() % 1000000);
        name += ".tmp";
        fs::path candidate = target;
        candidate.replace_filename(name);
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
        if (const std::error_code refused = CanOpenForWriting(target))
            return refused;
    }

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
    if (error)
        fs::remove(temp.path, ec);
    return error;
}

}  // namespace tesslar

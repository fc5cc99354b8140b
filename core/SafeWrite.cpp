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

bool SyncToDisk(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool WriteAll(std::FILE* file, std::span<const std::uint8_t> bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && SyncToDisk(file);
}

struct TempFile {
    fs::path path;
    std::FILE* file = nullptr;
    int error = 0;  // why it could not be made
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
            return {candidate, file, 0};
        if (errno != EEXIST)
            return {{}, nullptr, errno};
    }
    return {{}, nullptr, EEXIST};
}

bool CanOpenForWriting(const fs::path& target)
{
    std::FILE* file = std::fopen(target.string().c_str(), "r+b");
    if (!file)
        return false;
    std::fclose(file);
    return true;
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

bool OverwriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    std::FILE* file = std::fopen(target.string().c_str(), "r+b");
    if (!file)
        return false;
    bool ok = WriteAll(file, bytes);
    ok = std::fclose(file) == 0 && ok;
    if (ok)
        fs::resize_file(target, bytes.size(), ec);
    return ok && !ec;
}

bool WriteInPlace(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    // Without the old bytes in hand a failure could not be undone.
    const auto old = ReadAll(target);
    if (!old)
        return false;
    if (OverwriteInPlace(target, bytes))
        return true;
    OverwriteInPlace(target, *old);
    return false;
}

}  // namespace

bool SafeWriteFile(const fs::path& given, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    // A linked cop file is written where the link points, and the link stays.
    const bool linked = fs::is_symlink(fs::symlink_status(given, ec));
    const fs::path target = linked ? fs::canonical(given, ec) : given;
    if (linked && ec)
        return false;
    const auto status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        return false;
    // Replacing through a new file would get past the file's own write protection.
    if (exists && !CanOpenForWriting(target))
        return false;

    TempFile temp = CreateTempBeside(target);
    // In place only where the folder refuses new files; elsewhere failing to make one fails the save.
    if (!temp.file)
        return exists && (temp.error == EACCES || temp.error == EPERM) && WriteInPlace(target, bytes);

    bool ok = WriteAll(temp.file, bytes);
    ok = std::fclose(temp.file) == 0 && ok;
    if (ok && exists) {
        fs::permissions(temp.path, status.permissions(), ec);
        ok = !ec;
    }
    if (ok)
        fs::rename(temp.path, target, ec);
    if (!ok || ec) {
        fs::remove(temp.path, ec);
        return false;
    }
    return true;
}

}  // namespace tesslar

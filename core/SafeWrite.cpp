#include "SafeWrite.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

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
            return {candidate, file};
        std::error_code ec;
        if (!fs::exists(candidate, ec))
            break;  // the folder takes no new file: retrying will not help
    }
    return {};
}

bool CanOpenForWriting(const fs::path& target)
{
    std::FILE* file = std::fopen(target.string().c_str(), "r+b");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

std::vector<std::uint8_t> ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    const std::vector<std::uint8_t> old = ReadAll(target);
    if (OverwriteInPlace(target, bytes))
        return true;
    OverwriteInPlace(target, old);
    return false;
}

}  // namespace

bool SafeWriteFile(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    std::error_code ec;
    const auto status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status))
        return false;
    // Replacing through a new file would get past the file's own write protection.
    if (exists && !CanOpenForWriting(target))
        return false;

    TempFile temp = CreateTempBeside(target);
    if (!temp.file)
        return exists && WriteInPlace(target, bytes);

    bool ok = WriteAll(temp.file, bytes);
    ok = std::fclose(temp.file) == 0 && ok;
    if (ok && exists)
        fs::permissions(temp.path, status.permissions(), ec);
    if (ok)
        fs::rename(temp.path, target, ec);
    if (!ok || ec) {
        fs::remove(temp.path, ec);
        return false;
    }
    return true;
}

}  // namespace tesslar

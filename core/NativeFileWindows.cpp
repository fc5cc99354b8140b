#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

// Texts past INT_MAX bytes are no paths; they convert to nothing.
int Length(std::size_t size)
{
    return size <= static_cast<std::size_t>(INT_MAX) ? static_cast<int>(size) : 0;
}

std::error_code LastSystemError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

}  // namespace

// Through the system's own converters: a malformed sequence becomes U+FFFD instead of the
// exception that path::u8string() and path(std::u8string) throw.
fs::path PathFromUtf8(std::string_view text)
{
    const int length = Length(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return fs::path(std::move(wide));
}

std::string Utf8FromPath(const fs::path& path)
{
    const std::wstring& wide = path.native();
    const int length = Length(wide.size());
    std::string text(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

std::FILE* OpenFile(const fs::path& path, const char* mode)
{
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* file = _wfopen(path.c_str(), wideMode.c_str());
    if (!file && errno == EACCES) {
        std::error_code ec;
        errno = fs::is_directory(path, ec) ? EISDIR : EACCES;
    }
    return file;
}

std::FILE* CreateNewFile(const fs::path& path)
{
    // _O_EXCL, not fopen's "x": Wine's C library ignores "x" and truncates the file that is there.
    const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file)
        _close(fd);
    return file;
}

std::error_code SyncFile(std::FILE* file)
{
    errno = 0;
    if (std::fflush(file) != 0)
        return LastFileError();
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    if (!FlushFileBuffers(handle))
        return LastSystemError();
    return {};
}

std::error_code MoveIntoPlace(const fs::path& from, const fs::path& to)
{
    // The name as found case-blind may differ from the one on disk ("ALPS.COP"); replacing
    // under the found spelling would rename the game's file.
    fs::path destination = to;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(to.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        destination.replace_filename(found.cFileName);
    }
    // Write-through: the call returns once the new entry is on disk.
    if (!MoveFileExW(from.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastSystemError();
    return {};
}

}  // namespace tesslar

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "FileError.h"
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

std::error_code RefusalFor(unsigned short mode)
{
    if ((mode & _S_IFMT) == _S_IFREG)
        return {};
    if ((mode & _S_IFMT) == _S_IFDIR)
        return std::make_error_code(std::errc::is_a_directory);
    return FileError::NotRegularFile;
}

FileFacts FactsOf(const struct _stat64& info)
{
    return {static_cast<std::uint64_t>(info.st_size), static_cast<fs::perms>(info.st_mode & 0777), 0, 0};
}

// Bytes per call: the runtime counts them in an unsigned int.
constexpr std::size_t Chunk = 1u << 30;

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

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        _close(fd_);
}

Expected<FileFacts> RegularFileFacts(const fs::path& path)
{
    struct _stat64 info {};
    errno = 0;
    if (_wstat64(path.c_str(), &info) != 0)
        return LastFileError();
    if (const std::error_code refused = RefusalFor(info.st_mode))
        return refused;
    return FactsOf(info);
}

Expected<OpenedFile> OpenRegularFile(const fs::path& path, FileAccess access)
{
    if (const auto facts = RegularFileFacts(path); !facts)
        return facts.error();
    const int flags = (access == FileAccess::Read ? _O_RDONLY : _O_RDWR) | _O_BINARY | _O_NOINHERIT;
    int fd = -1;
    errno = 0;
    const errno_t opened = _wsopen_s(&fd, path.c_str(), flags, _SH_DENYNO, 0);
    FileHandle file(opened == 0 ? fd : -1);
    struct _stat64 info {};
    if (!file || _fstat64(file.fd(), &info) != 0)
        return LastFileError();
    // The path may have changed since it was looked at: what was opened is what counts.
    if (const std::error_code refused = RefusalFor(info.st_mode))
        return refused;
    return OpenedFile{std::move(file), FactsOf(info)};
}

Expected<FileHandle> CreateNewFile(const fs::path& path)
{
    // _O_EXCL, not fopen's "x": Wine's C library ignores "x" and truncates the file that is there.
    // The runtime opens without FILE_SHARE_DELETE, so no clean-up can remove the file while it is held.
    int fd = -1;
    errno = 0;
    if (_wsopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                  _S_IREAD | _S_IWRITE) != 0)
        return LastFileError();
    return FileHandle(fd);
}

Expected<std::size_t> ReadAt(const FileHandle& file, std::uint64_t offset, std::span<std::uint8_t> bytes)
{
    errno = 0;
    if (_lseeki64(file.fd(), static_cast<__int64>(offset), SEEK_SET) < 0)
        return LastFileError();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int n =
            _read(file.fd(), bytes.data() + done, static_cast<unsigned>(std::min(bytes.size() - done, Chunk)));
        if (n < 0)
            return LastFileError();
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::error_code WriteAt(const FileHandle& file, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    errno = 0;
    if (_lseeki64(file.fd(), static_cast<__int64>(offset), SEEK_SET) < 0)
        return LastFileError();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int n =
            _write(file.fd(), bytes.data() + done, static_cast<unsigned>(std::min(bytes.size() - done, Chunk)));
        if (n <= 0)
            return LastFileError();
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::error_code Resize(const FileHandle& file, std::uint64_t size)
{
    const errno_t error = _chsize_s(file.fd(), static_cast<__int64>(size));
    return error == 0 ? std::error_code() : std::error_code(error, std::generic_category());
}

std::error_code SyncFile(const FileHandle& file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.fd()));
    if (!FlushFileBuffers(handle))
        return LastSystemError();
    return {};
}

// A file that could be written has no read-only attribute to keep, and owners here are ACLs,
// which a new file takes from its folder.
std::error_code KeepOwnerAndMode(const FileHandle&, const FileFacts&)
{
    return {};
}

std::error_code MoveIntoPlace(FileHandle temp, const fs::path& from, const fs::path& to)
{
    // Windows moves no open file; the handle goes first.
    temp = FileHandle();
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

// Windows deletes no file another program holds open.
void RemoveIfUnheld(const fs::path& path)
{
    std::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(path, ignored)))
        fs::remove(path, ignored);
}

}  // namespace tesslar

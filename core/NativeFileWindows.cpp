#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shlobj.h>

#include "FileError.h"
#include "NativeFile.h"
#include "TempNames.h"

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

// The system's reason, with the two that callers tell apart as portable codes.
std::error_code SystemError(DWORD error)
{
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return std::make_error_code(std::errc::file_exists);
    return {static_cast<int>(error), std::system_category()};
}

// The name as found case-blind may differ from the one on disk ("ALPS.COP"); replacing under
// the found spelling would rename the game's file.
fs::path AsSpeltOnDisk(const fs::path& path)
{
    fs::path spelt = path;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        spelt.replace_filename(found.cFileName);
    }
    return spelt;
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

// Where Qt keeps an application's data on Windows, so that the program and its tools agree.
fs::path UserDataFolder()
{
    PWSTR folder = nullptr;
    fs::path path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        path = folder;
    CoTaskMemFree(folder);
    return path;
}

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        _close(fd_);
}

Expected<FileFacts> RegularFileFacts(const fs::path& path, Links links)
{
    std::error_code ec;
    if (links == Links::Refused && fs::is_symlink(fs::symlink_status(path, ec)))
        return make_error_code(FileError::NotRegularFile);
    struct _stat64 info {};
    errno = 0;
    if (_wstat64(path.c_str(), &info) != 0)
        return LastFileError();
    if (const std::error_code refused = RefusalFor(info.st_mode))
        return refused;
    return FactsOf(info);
}

Expected<OpenedFile> OpenRegularFile(const fs::path& path, FileAccess access, Links links)
{
    if (const auto facts = RegularFileFacts(path, links); !facts)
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

std::error_code LockForWriting(const FileHandle& file)
{
    // A byte far beyond any file's end: readers, who lock nothing, are never stopped.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.fd()));
    OVERLAPPED at{};
    at.OffsetHigh = 0x40000000;
    if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at))
        return LastSystemError();
    return {};
}

Expected<fs::path> SwapIntoPlace(FileHandle& temp, const fs::path& from, const fs::path& to)
{
    temp = FileHandle();
    const fs::path destination = AsSpeltOnDisk(to);
    // Beside the file, so on its volume, and in the pattern the clean-up knows; as short as the
    // temporary file's name where that had to be short.
    const bool shortForm = from.native().size() < TempPathFor(to, 0, false).native().size();
    const fs::path backup = TempPathFor(to, std::random_device()(), shortForm);
    if (ReplaceFileW(destination.c_str(), from.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                     nullptr))
        return backup;
    const DWORD error = GetLastError();
    // The old file went to the backup's name and the new one could not follow: the old one goes back.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2)
        MoveFileExW(backup.c_str(), destination.c_str(), MOVEFILE_WRITE_THROUGH);
    return SystemError(error);
}

std::error_code PutIntoPlace(FileHandle& temp, const fs::path& from, const fs::path& to)
{
    temp = FileHandle();
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return SystemError(GetLastError());
    return {};
}

std::error_code RenameIntoPlace(FileHandle& temp, const fs::path& from, const fs::path& to)
{
    temp = FileHandle();
    // Write-through: the call returns once the new entry is on disk.
    if (!MoveFileExW(from.c_str(), AsSpeltOnDisk(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return SystemError(GetLastError());
    return {};
}

// Windows opens no file for sole use while another program holds it, and deletes none it holds.
Expected<OpenedFile> HoldLeftover(const fs::path& path, bool wait)
{
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)))
        return make_error_code(FileError::NotRegularFile);
    int fd = -1;
    // Another save lets go of its file within moments; a wait that goes on longer gives up, so
    // that no other program holds a save for ever.
    for (int attempt = 0;; ++attempt) {
        errno = 0;
        if (_wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYRW, 0) == 0)
            break;
        if (!wait || errno != EACCES || attempt == 500)
            return LastFileError();
        Sleep(10);
    }
    FileHandle file(fd);
    struct _stat64 info {};
    if (_fstat64(file.fd(), &info) != 0)
        return LastFileError();
    return OpenedFile{std::move(file), FactsOf(info)};
}

void RemoveLeftover(FileHandle held, const fs::path& path)
{
    held = FileHandle();
    DeleteFileW(path.c_str());
}

}  // namespace tesslar

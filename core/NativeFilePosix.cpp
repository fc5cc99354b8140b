#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileError.h"
#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

std::error_code RefusalFor(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return std::make_error_code(std::errc::is_a_directory);
    return FileError::NotRegularFile;
}

FileFacts FactsOf(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_size), static_cast<fs::perms>(info.st_mode & 07777), info.st_uid,
            info.st_gid};
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a file system answers for an exchange, or a rename that may not replace, that it cannot do.
bool Unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// The new name is on disk only once the folder is synced too. The file is in place by then, so
// a folder that cannot be synced does not make the replace a failure.
void SyncFolderOf(const fs::path& path)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const FileHandle dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        fsync(dir.fd());
}

}  // namespace

// Names are bytes here, and the text is taken as it is.
fs::path PathFromUtf8(std::string_view text)
{
    return fs::path(text);
}

std::string Utf8FromPath(const fs::path& path)
{
    return path.native();
}

fs::path UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir ? user->pw_dir : "/";
    }
    return fs::path(home) / ".local" / "share";
}

FileHandle::~FileHandle()
{
    if (fd_ >= 0)
        close(fd_);
}

Expected<FileFacts> RegularFileFacts(const fs::path& path, Links links)
{
    struct stat info {};
    errno = 0;
    if ((links == Links::Followed ? stat(path.c_str(), &info) : lstat(path.c_str(), &info)) != 0)
        return LastFileError();
    if (const std::error_code refused = RefusalFor(info.st_mode))
        return refused;
    return FactsOf(info);
}

Expected<OpenedFile> OpenRegularFile(const fs::path& path, FileAccess access, Links links)
{
    // Looked at first, so that a device is never opened at all.
    if (const auto facts = RegularFileFacts(path, links); !facts)
        return facts.error();
    // Without O_NONBLOCK a pipe put there meanwhile would hold the open until a writer came.
    // A regular file takes no notice of it, so it can stay.
    const int flags = (access == FileAccess::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY |
                      (links == Links::Refused ? O_NOFOLLOW : 0);
    errno = 0;
    FileHandle file(open(path.c_str(), flags | O_NONBLOCK));
    struct stat info {};
    if (!file || fstat(file.fd(), &info) != 0)
        return LastFileError();
    if (const std::error_code refused = RefusalFor(info.st_mode))
        return refused;
    return OpenedFile{std::move(file), FactsOf(info)};
}

Expected<FileHandle> CreateNewFile(const fs::path& path)
{
    errno = 0;
    FileHandle file(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file)
        return LastFileError();
    // Held while the save works: a clean-up removes only files nobody holds. One may have taken
    // this file before the lock did; then the name is no longer this file's, and another is needed.
    struct stat opened {
    }, named{};
    if (flock(file.fd(), LOCK_EX) == 0 && fstat(file.fd(), &opened) == 0 &&
        (lstat(path.c_str(), &named) != 0 || !SameFile(opened, named)))
        return std::make_error_code(std::errc::file_exists);
    return file;
}

Expected<std::size_t> ReadAt(const FileHandle& file, std::uint64_t offset, std::span<std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n = pread(file.fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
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
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n =
            pwrite(file.fd(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return LastFileError();
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::error_code Resize(const FileHandle& file, std::uint64_t size)
{
    errno = 0;
    return ftruncate(file.fd(), static_cast<off_t>(size)) == 0 ? std::error_code() : LastFileError();
}

std::error_code SyncFile(const FileHandle& file)
{
    errno = 0;
    return fsync(file.fd()) == 0 ? std::error_code() : LastFileError();
}

std::error_code KeepOwnerAndMode(const FileHandle& file, const FileFacts& facts)
{
    // Only root may give a file to another user; an owner may still pass it to a group of theirs.
    if (fchown(file.fd(), facts.owner, facts.group) != 0) {
        // Where neither is allowed the file stays the saver's, as any new file would be.
        const int groupOnly = fchown(file.fd(), static_cast<uid_t>(-1), facts.group);
        static_cast<void>(groupOnly);
    }
    // After the owner: a change of owner may clear mode bits.
    errno = 0;
    return fchmod(file.fd(), static_cast<mode_t>(facts.perms)) == 0 ? std::error_code() : LastFileError();
}

std::error_code LockForWriting(const FileHandle& file)
{
    for (;;) {
        errno = 0;
        if (flock(file.fd(), LOCK_EX) == 0)
            return {};
        if (errno != EINTR)
            return LastFileError();
    }
}

Expected<fs::path> SwapIntoPlace(FileHandle&, const fs::path& from, const fs::path& to)
{
    errno = 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0)
        return Unsupported(errno) ? make_error_code(FileError::NoExchange) : LastFileError();
    SyncFolderOf(to);
    return from;
}

std::error_code PutIntoPlace(FileHandle&, const fs::path& from, const fs::path& to)
{
    errno = 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return Unsupported(errno) ? make_error_code(FileError::NoExchange) : LastFileError();
    SyncFolderOf(to);
    return {};
}

std::error_code RenameIntoPlace(FileHandle&, const fs::path& from, const fs::path& to)
{
    errno = 0;
    if (rename(from.c_str(), to.c_str()) != 0)
        return LastFileError();
    SyncFolderOf(to);
    return {};
}

Expected<OpenedFile> HoldLeftover(const fs::path& path, bool wait)
{
    errno = 0;
    FileHandle file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat opened {
    }, named{};
    if (!file || fstat(file.fd(), &opened) != 0)
        return LastFileError();
    if (!S_ISREG(opened.st_mode))
        return make_error_code(FileError::NotRegularFile);
    // Another save lets go of its file within moments; a wait that goes on longer gives up, so
    // that no other program's lock holds a save for ever.
    for (int attempt = 0;; ++attempt) {
        errno = 0;
        if (flock(file.fd(), LOCK_EX | LOCK_NB) == 0)
            break;
        if (!wait || errno != EWOULDBLOCK || attempt == 500)
            return LastFileError();
        usleep(10000);
    }
    // The name must still be the file locked: a save may have made a new one under it meanwhile.
    if (lstat(path.c_str(), &named) != 0 || !SameFile(opened, named))
        return std::make_error_code(std::errc::device_or_resource_busy);
    return OpenedFile{std::move(file), FactsOf(opened)};
}

void RemoveLeftover(FileHandle held, const fs::path& path)
{
    struct stat opened {
    }, named{};
    if (fstat(held.fd(), &opened) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(opened, named))
        unlink(path.c_str());
}

}  // namespace tesslar

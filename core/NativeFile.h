#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "Expected.h"

namespace tesslar {

// Paths travel through core/, logic/ and the tools as UTF-8 text. Every file is reached through
// these calls: on Windows the narrow ones pass names through the ANSI code page, which loses
// most letters ("Игры" becomes "????"), so names go to the system in UTF-16 there.

// The system's path for UTF-8 text, and back. Malformed UTF-8 never throws: it names no file.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// The user's own data folder: on Windows the roaming application data folder; elsewhere
// XDG_DATA_HOME where it names a folder from the root (the XDG rules ignore a relative one), else
// .local/share in the home folder, which HOME names, or else the password database.
std::filesystem::path UserDataFolder();

// Why the last file call failed; a failing call that set no errno still failed.
inline std::error_code LastFileError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// An open file (the C runtime's descriptor on either system), closed when it goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileHandle();

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// What a replace keeps of the file it replaces, and what a reader needs to know first.
struct FileFacts {
    std::uint64_t size = 0;
    std::filesystem::perms perms = std::filesystem::perms::none;
    unsigned owner = 0;  // user and group; POSIX only
    unsigned group = 0;
};

struct OpenedFile {
    FileHandle handle;
    FileFacts facts;
};

enum class FileAccess { Read, ReadWrite };

// Whether a link at the path itself leads to its file or is refused as no regular file.
enum class Links { Followed, Refused };

// A regular file at path, without opening it. Anything else is refused with its reason: EISDIR
// for a folder, FileError::NotRegularFile for a pipe, socket or device (or a refused link), and
// the system's own (ENOENT only where nothing is there, ELOOP, EACCES, ...).
Expected<FileFacts> RegularFileFacts(const std::filesystem::path& path, Links links = Links::Followed);

// Opens an existing regular file as RegularFileFacts would accept it. Opening never waits: what
// was opened is looked at again, in case the path changed in between. Where links are refused,
// a link put there in between is refused too (on Windows it may slip through that moment).
Expected<OpenedFile> OpenRegularFile(const std::filesystem::path& path, FileAccess access,
                                     Links links = Links::Followed);

// A new file for reading and writing; file_exists where a file of that name is there, which is
// neither opened nor truncated. While the handle lives no clean-up removes it (HoldLeftover).
Expected<FileHandle> CreateNewFile(const std::filesystem::path& path);

// Reads into bytes from offset; fewer bytes than asked for only at the end of the file.
Expected<std::size_t> ReadAt(const FileHandle& file, std::uint64_t offset, std::span<std::uint8_t> bytes);
// Writes all of bytes at offset, in one call where the system takes them so.
std::error_code WriteAt(const FileHandle& file, std::uint64_t offset, std::span<const std::uint8_t> bytes);
std::error_code Resize(const FileHandle& file, std::uint64_t size);
// Has the system put the file's bytes on disk.
std::error_code SyncFile(const FileHandle& file);

// Gives the file the permissions of facts and, where the system allows it, their owner and group.
std::error_code KeepOwnerAndMode(const FileHandle& file, const FileFacts& facts);

// Waits until no other writer of ours holds file, then holds it until the handle goes; readers
// are never stopped. Writers in place take it before they read what they compare.
std::error_code LockForWriting(const FileHandle& file);

// The three ways a new file (at from, held as temp) goes into place, each in one step and on disk,
// the folder's entry included. An existing to keeps its name as spelt on disk. temp stays held
// where the system allows it: a file that failed to go into place is still the caller's.
//
// In place of the existing file at to; what to held is then at the returned path beside it, a
// temporary name of ours. FileError::NoExchange where the file system cannot do it in one step;
// no_such_file_or_directory where to is gone.
Expected<std::filesystem::path> SwapIntoPlace(FileHandle& temp, const std::filesystem::path& from,
                                              const std::filesystem::path& to);
// Where no file is at to; file_exists where one is, and FileError::NoExchange where the file
// system cannot tell in the same step.
std::error_code PutIntoPlace(FileHandle& temp, const std::filesystem::path& from, const std::filesystem::path& to);
// Over whatever is at to, unseen: only where the file system can do neither of the above.
std::error_code RenameIntoPlace(FileHandle& temp, const std::filesystem::path& from, const std::filesystem::path& to);

// A file a killed save left, or a replace set aside, held so that no other clean-up takes it
// meanwhile; an error where a running save holds it (wait: for some seconds, until it lets go),
// or it is a link, a folder or gone.
Expected<OpenedFile> HoldLeftover(const std::filesystem::path& path, bool wait);
// Removes the held leftover, unless its name has been given to another file meanwhile.
void RemoveLeftover(FileHandle held, const std::filesystem::path& path);

}  // namespace tesslar

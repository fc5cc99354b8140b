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

// A regular file at path, through links, without opening it. Anything else is refused with its
// reason: EISDIR for a folder, FileError::NotRegularFile for a pipe, socket or device, and the
// system's own (ENOENT only where nothing is there, ELOOP, EACCES, ...).
Expected<FileFacts> RegularFileFacts(const std::filesystem::path& path);

// Opens an existing regular file as RegularFileFacts would accept it. Opening never waits: what
// was opened is looked at again, in case the path changed in between.
Expected<OpenedFile> OpenRegularFile(const std::filesystem::path& path, FileAccess access);

// A new file for reading and writing; file_exists where a file of that name is there, which is
// neither opened nor truncated. While the handle lives no clean-up removes it (RemoveIfUnheld).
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

// Puts the file at from (open as temp) in place of to in one step and on disk, the folder's
// entry included, and closes it. An existing to keeps its name as spelt on disk.
std::error_code MoveIntoPlace(FileHandle temp, const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file unless a running save holds it (CreateNewFile); never a link or a folder.
void RemoveIfUnheld(const std::filesystem::path& path);

}  // namespace tesslar

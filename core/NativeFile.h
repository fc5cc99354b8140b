#pragma once

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tesslar {

// Paths travel through core/, logic/ and the tools as UTF-8 text. Every file is reached through
// these calls: on Windows the narrow ones pass names through the ANSI code page, which loses
// most letters ("Игры" becomes "????"), so names go to the system in UTF-16 there.

// The system's path for UTF-8 text, and back. Malformed UTF-8 never throws: it names no file.
std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8FromPath(const std::filesystem::path& path);

// Why the last file call failed; a failing stdio call need not set errno, it still failed.
inline std::error_code LastFileError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

// std::fopen by the system's path; a folder is refused as EISDIR where the system opens none.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// A new file for writing; where a file of that name exists it is neither opened nor truncated
// and errno is EEXIST.
std::FILE* CreateNewFile(const std::filesystem::path& path);

// Flushes the stream and has the system put its bytes on disk.
std::error_code SyncFile(std::FILE* file);

// Puts from in place of to in one step and on disk, the folder's entry included. An existing
// to keeps its name as spelt on disk.
std::error_code MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tesslar

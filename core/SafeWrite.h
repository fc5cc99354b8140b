#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace tesslar {

// Puts bytes in place of target only once every byte is written and flushed to disk, through a
// temporary file in the same folder that takes the old file's mode and, where allowed, its owner.
// Only a regular file of at most MaxFileSize bytes is replaced; a link is written through.
// On any failure target is as it was, no temporary file is left, and the error says why.
//
// Where the folder takes no new file but target itself is writable, target is written in place,
// for readers that look at its first `readerSpan` bytes only and take zero bytes there as nothing
// (bytes must fit that span): one write puts the new bytes and zeros over that span, then the file
// is cut to length. A save killed between the two leaves the new bytes, then zeros and the old
// file's bytes beyond the span: what such a reader makes of it is the new file.
// Why SafeWriteFile would refuse to replace the file at target before writing anything: it is
// no regular file, has no write permission (whoever runs it), lies on a read-only file system,
// cannot be opened for writing, or is too large. Empty when a save may go ahead.
std::error_code SaveRefusal(const std::filesystem::path& target);

std::error_code SafeWriteFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                              std::size_t readerSpan);

}  // namespace tesslar

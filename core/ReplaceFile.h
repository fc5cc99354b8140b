#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "OnDisk.h"

namespace tesslar {

// What the caller last read of the file it replaces: its bytes, or nullopt where there was none.
using LastRead = std::optional<std::vector<std::uint8_t>>;

// The same of a read that did not fail.
LastRead BytesOf(const OnDisk<std::vector<std::uint8_t>>& onDisk);

// Keeps bytes that a replace took away although the caller had not read them; an error where
// they cannot be kept.
using KeepReplaced = std::function<std::error_code(std::span<const std::uint8_t>)>;

// What a replace did.
struct ReplaceOutcome {
    std::error_code error;  // nothing was put in place: the file is as it was
    // What was replaced is not what the caller read: another program changed the file meanwhile.
    // Those bytes were kept, unless notKept says why not; they are then at leftAt, beside it.
    bool changedMeanwhile = false;
    std::error_code notKept;
    std::filesystem::path leftAt;

    static ReplaceOutcome Failed(std::error_code reason)
    {
        ReplaceOutcome outcome;
        outcome.error = reason;
        return outcome;
    }
};

// Why ReplaceFile would refuse to replace the file at target before writing anything: it is
// no regular file, has no write permission (whoever runs it), lies on a read-only file system,
// cannot be opened for writing, or is too large. Empty when a save may go ahead.
std::error_code SaveRefusal(const std::filesystem::path& target);

// Puts bytes in place of target only once every byte is written and flushed to disk, through a
// temporary file in the same folder that takes the old file's mode and, where allowed, its owner.
// Only a regular file of at most MaxFileSize bytes is replaced; a link is written through.
// On any failure target is as it was, no temporary file is left, and the error says why.
//
// What it replaces is captured in the same step as the new file goes in (an exchange of names),
// and compared with asRead; bytes that differ go to keep. Where the file system cannot exchange,
// the file is compared just before a plain rename, and a change in between goes unseen.
//
// Where the folder takes no new file but target itself is writable, target is written in place,
// for readers that look at its first `readerSpan` bytes only and take zero bytes there as nothing
// (bytes must fit that span): under a lock that every writer in place takes, it is compared, then
// one write puts the new bytes and zeros over that span, then the file is cut to length. A save
// killed between the two leaves the new bytes, then zeros and the old file's bytes beyond the
// span: what such a reader makes of it is the new file.
//
// What killed saves left beside target goes first; one that holds other bytes than target goes
// to keep before.
ReplaceOutcome ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::size_t readerSpan, const LastRead& asRead, const KeepReplaced& keep);

// A file that its readers take whole (a kept copy, a layout) put in place of target as above:
// every byte counts as what a reader looks at. A link at target is refused, never written
// through: such a file goes only into its own folder, wherever the link points.
ReplaceOutcome ReplaceWholeFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                const LastRead& asRead);

}  // namespace tesslar

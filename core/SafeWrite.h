#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace tesslar {

// Puts bytes in place of target only once every byte is written and flushed to disk,
// through a temporary file in the same folder. Where the folder takes no new file but
// target itself is writable, writes in place and restores the old bytes on failure.
// On any failure target is as it was, no temporary file is left, and the error says why.
std::error_code SafeWriteFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace tesslar

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "Expected.h"
#include "NativeFile.h"
#include "OnDisk.h"

namespace tesslar {

// What the file holds, from its start: at most MaxFileSize bytes are ever taken in, and a file
// that holds more is refused as FileError::TooLarge. A read that fails midway fails with the
// system's reason.
Expected<std::vector<std::uint8_t>> ReadWhole(const OpenedFile& file);

// The same for the regular file at path, opened as OpenRegularFile does (never waiting).
Expected<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// The same, where nothing at path is no failure.
OnDisk<std::vector<std::uint8_t>> ReadFileBytesIfAny(const std::filesystem::path& path);

}  // namespace tesslar

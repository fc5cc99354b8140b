#pragma once

#include <cstdint>
#include <filesystem>

namespace tesslar {

// The temporary file a save writes beside target, and the name under which a replace sets the
// replaced file aside: ".<name>.tesslar-NNNNNN.tmp", a pattern no other program uses. Where the
// path has no room for that name, the short form ".tsl~NNN": never longer than a catalogue's file
// name, so it fits wherever the cop file's own path does.
std::filesystem::path TempPathFor(const std::filesystem::path& target, std::uint32_t number, bool shortForm);

// Whether a name in target's folder is one of them, in either form; compared in the system's
// own characters, so a name read from the folder is never converted. The short form names no
// file, so every one in the folder counts.
bool IsTempNameFor(const std::filesystem::path& name, const std::filesystem::path& target);

}  // namespace tesslar

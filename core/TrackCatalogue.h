#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tesslar {

// One row of the compiled-in list of the game's tracks.
struct TrackEntry {
    std::string_view label;        // shown in the track list
    std::string_view fileName;     // inside the cops folder
    std::string_view displayName;  // the loaded track's name
    std::int32_t length;
    std::uint32_t slotCount;
};

inline constexpr std::int32_t SlotStep = 100;
inline constexpr std::size_t TrackCount = 15;

extern const std::array<TrackEntry, TrackCount> TrackCatalogue;

// The cops folder below the game directory, with the native separator at both ends.
#ifdef _WIN32
inline constexpr std::string_view CopsSubPath = "\\gamedata\\track\\cops\\";
#else
inline constexpr std::string_view CopsSubPath = "/gamedata/track/cops/";
#endif

// The entry for a track list index, which arrives narrowed to a signed 8-bit value;
// nullptr when it selects nothing (-1 while the user types, or out of range).
const TrackEntry* LookupTrack(int selectedIndex);

// Plain concatenation: nothing is added, removed or normalised.
std::string TrackFilePath(std::string_view gameDir, const TrackEntry& entry);
std::string CopsFolderPath(std::string_view gameDir);

bool IsReadOnlyTrack(std::string_view displayName);

}  // namespace tesslar

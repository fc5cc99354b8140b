#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "TrackState.h"

namespace tesslar {

inline constexpr std::size_t HeaderSize = 4;
inline constexpr std::size_t RecordSize = 20;
// The bytes a reader places: the header and the first MaxSlots records. Later records are
// counted but never placed, and neither is a record of zeros, whose position no slot takes.
inline constexpr std::size_t PlacedSpan = HeaderSize + MaxSlots * RecordSize;

// A field of the file: 4 bytes, little-endian, signed.
std::int32_t ReadLe32(std::span<const std::uint8_t> bytes);

// What a load tells its caller beyond the slots themselves.
struct PlacementReport {
    std::int32_t records = 0;  // complete records in the file
    std::int32_t dropped = 0;  // records a save would not write back
};

// A track as a file made it: the slots placed, the empty ones at their nominal positions.
struct LoadedTrack {
    TrackState state;
    PlacementReport report;
    std::vector<std::uint8_t> bytes;  // the file as read; empty for a track that has no file yet
};

// The slot whose window holds the position, as a reader places it: (s * step + step/2,
// (s + 1) * step + step/2]; step > 0. Negative, or beyond the table, for no slot.
std::int64_t SlotIndexFor(std::int32_t position, std::int32_t step);

// The positions a reader places in slot s, both ends included: its window.
struct PositionRange {
    std::int64_t low;
    std::int64_t high;
};
PositionRange SlotWindow(std::size_t slot, std::int32_t step);

// Typed text as a position a reader places in the slot: a whole number of its window, written
// without sign or spaces; nullopt for anything else.
std::optional<std::int32_t> ParseSlotPosition(std::string_view text, std::size_t slot, std::int32_t step);

// Bytes of a whole cop file -> a fresh state of the same track as `track` (whose slots are
// not looked at). Count is the records read; records that do not fit the slot table are not placed.
LoadedTrack PlaceRecords(std::span<const std::uint8_t> file, const TrackState& track);

// Slots -> bytes of a cop file: the header is the number of records that follow.
std::vector<std::uint8_t> EncodeRecords(const TrackState& state);

}  // namespace tesslar

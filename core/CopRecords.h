#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "TrackState.h"

namespace tesslar {

inline constexpr std::size_t HeaderSize = 4;
inline constexpr std::size_t RecordSize = 20;

// What a load tells its caller beyond the slots themselves.
struct PlacementReport {
    std::int32_t records = 0;  // complete records in the file
    std::int32_t notKept = 0;  // records a save would not write back
};

// Bytes of a whole cop file -> slots. Expects step and max set and the slots cleared;
// sets count. Records that do not fit the slot table are not placed.
PlacementReport PlaceRecords(std::span<const std::uint8_t> file, TrackState& state);

// Gives every empty slot in use its nominal position.
void FillEmptySlots(TrackState& state);

// Slots -> bytes of a cop file: the header is the number of records that follow.
std::vector<std::uint8_t> EncodeRecords(const TrackState& state);

}  // namespace tesslar

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "CopRecords.h"

namespace tesslar {

// What a cop file holds that a save would not write back as it is: the signs of a file that is
// damaged, cut short, or not a cop file of this track at all.
struct FileDamage {
    std::int32_t dropped = 0;     // records a save drops: beyond the track's slots, or a second one for a slot
    std::int64_t strayBytes = 0;  // bytes after the last whole record, or too few for a header
    std::optional<std::int32_t> headerCount;  // what the header says, where it differs from the records
    std::int32_t records = 0;                 // whole records in the file
    // Something a save would lose.
    bool Any() const { return dropped > 0 || strayBytes > 0 || headerCount; }
    friend bool operator==(const FileDamage&, const FileDamage&) = default;
};

// The damage of a file as read into loaded (file: its bytes).
FileDamage InspectFile(std::span<const std::uint8_t> file, const LoadedTrack& loaded);

}  // namespace tesslar

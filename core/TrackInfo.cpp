#include "TrackInfo.h"

#include <cstdint>

namespace tesslar {

std::array<std::string, 4> InformationLines(const TrackState& state)
{
    return {
        "Location: " + state.name,
        "Distance: " + std::to_string(state.length),
        "Count cops: " + std::to_string(state.count),
        // All four numbers are shown signed, max included.
        "Count_max cops: " + std::to_string(static_cast<std::int32_t>(state.max)),
    };
}

}  // namespace tesslar

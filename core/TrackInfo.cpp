#include "TrackInfo.h"

namespace tesslar {

std::array<std::string, 4> InformationLines(const TrackState& state)
{
    return {
        "Location: " + state.name,
        "Distance: " + std::to_string(state.length),
        "Count cops: " + std::to_string(state.count),
        "Count_max cops: " + std::to_string(state.max),
    };
}

}  // namespace tesslar

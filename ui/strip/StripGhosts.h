#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SlotContent.h"
#include "TrackState.h"
#include "VersionDifferences.h"

namespace tesslar {

// A cop of another version of the track, drawn faintly on the strip beside today's.
struct GhostCop {
    std::size_t slot = 0;
    std::int64_t position = 0;
    SlotContent content = SlotContent::Empty();  // empty: the version has no cop where today's stands
    bool differs = false;                        // from the shown track's cop in that slot
    friend bool operator==(const GhostCop&, const GhostCop&) = default;
};

// The version's cops, and where it has none in place of a cop of the shown track, the no-cop
// picture at that cop's place; differences: the version against the shown track.
std::vector<GhostCop> GhostsOf(const TrackState& version, const std::vector<SlotDifference>& differences);

}  // namespace tesslar

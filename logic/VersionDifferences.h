#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "SlotContent.h"
#include "TrackState.h"

namespace tesslar {

// A cop as it stands in one of the two tracks compared.
struct ComparedCop {
    SlotContent content;
    KindCode code;  // what tells cops of no known kind apart
    std::uint32_t position = 0;
    friend bool operator==(const ComparedCop&, const ComparedCop&) = default;
};

// A slot where a kept version differs from the shown track, told the way Restore would change
// the shown track: "added" is a cop the version would put in, "removed" one it would take out.
struct SlotDifference {
    std::size_t slot = 0;
    std::int64_t nominal = 0;            // the slot's own place, which names it
    std::optional<ComparedCop> shown;    // nullopt: no cop there now
    std::optional<ComparedCop> version;  // nullopt: none after Restore

    bool Added() const { return !shown && version; }
    bool Removed() const { return shown && !version; }
    bool OtherKind() const { return shown && version && shown->code != version->code; }
    bool OtherPosition() const { return shown && version && shown->position != version->position; }
    friend bool operator==(const SlotDifference&, const SlotDifference&) = default;
};

// The slots, in order, where version differs from shown. Empty slots are alike wherever they
// stand, since no save writes them; a slot beyond a track's slot count holds no cop of it.
std::vector<SlotDifference> CompareTracks(const TrackState& shown, const TrackState& version);

}  // namespace tesslar

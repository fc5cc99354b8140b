/*
 * Builds the faint cops of another version in two passes: one empty picture for each difference
 * that reports Removed, at the shown track's cop position, then one ghost for each of the
 * version's slots in use with a nonzero flag, marked as differing when any difference names that
 * slot.
 */
#include "StripGhosts.h"

#include <algorithm>

namespace tesslar {

std::vector<GhostCop> GhostsOf(const TrackState& version, const std::vector<SlotDifference>& differences)
{
    std::vector<GhostCop> ghosts;
    for (const SlotDifference& difference : differences) {
        if (difference.Removed())
            ghosts.push_back({difference.slot, difference.shown->position, SlotContent::Empty(), true});
    }
    for (std::size_t slot = 0; slot < SlotsInUse(version); ++slot) {
        if (version.slots[slot].flag == 0)
            continue;
        const bool differs = std::any_of(differences.begin(), differences.end(),
                                         [slot](const SlotDifference& difference) { return difference.slot == slot; });
        ghosts.push_back(
            {slot, static_cast<std::uint32_t>(version.slots[slot].position), KindOfSlot(version, slot), differs});
    }
    return ghosts;
}

}  // namespace tesslar

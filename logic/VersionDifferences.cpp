/*
 * Compares a kept version with the shown track slot by slot, each side reduced to its cop's kind,
 * code and position or to none, and keeps only the slots that differ.
 */
#include "VersionDifferences.h"

#include <algorithm>

namespace tesslar {

namespace {

std::optional<ComparedCop> CopIn(const TrackState& track, std::size_t slot)
{
    if (slot >= SlotsInUse(track) || track.slots[slot].flag == 0)
        return std::nullopt;
    const CopSlot& cop = track.slots[slot];
    return ComparedCop{KindOfSlot(track, slot), cop.code, static_cast<std::uint32_t>(cop.position)};
}

}  // namespace

std::vector<SlotDifference> CompareTracks(const TrackState& shown, const TrackState& version)
{
    std::vector<SlotDifference> differences;
    const std::size_t slots = std::max(SlotsInUse(shown), SlotsInUse(version));
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // Named by the shown track's step even past its slots: slot 6 with a step of 100 gives
        // 700.
        SlotDifference difference{slot, static_cast<std::int64_t>(slot + 1) * shown.step, CopIn(shown, slot),
                                  CopIn(version, slot)};
        if (difference.shown != difference.version)
            differences.push_back(difference);
    }
    return differences;
}

}  // namespace tesslar

/*
 * Pastes a copied layout into a track. The text is read into cops, and the cops are shifted as a
 * group so that the lowest slot lands at at. They are placed in a copy of the track, so a refusal
 * leaves the caller's track unchanged.
 */
#include "LayoutPaste.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "CopRecords.h"

namespace tesslar {

std::variant<Pasted, PasteRefusal> PasteLayout(std::string_view text, const TrackState& track, std::size_t at)
{
    const auto read = ReadLayoutCops(text);
    if (const auto* wrong = std::get_if<LayoutError>(&read))
        return PasteRefusal{PasteRefusal::Why::NotALayout, *wrong, {}};
    const std::vector<LaidCop>& cops = std::get<std::vector<LaidCop>>(read);
    // A track with a step of zero or less is also refused with NoCops.
    if (cops.empty() || track.step <= 0)
        return PasteRefusal{PasteRefusal::Why::NoCops, std::nullopt, {}};

    const auto slotOf = [&](const LaidCop& cop) { return SlotIndexFor(cop.position, track.step); };
    // A cop in no slot of its own track has no place relative to the others.
    for (const LaidCop& cop : cops) {
        if (slotOf(cop) < 0)
            return PasteRefusal{PasteRefusal::Why::DoesNotFit, std::nullopt,
                                std::to_string(static_cast<std::uint32_t>(cop.position))};
    }
    const std::int64_t first = slotOf(*std::min_element(
        cops.begin(), cops.end(), [&](const LaidCop& a, const LaidCop& b) { return slotOf(a) < slotOf(b); }));
    // Cops in slots 3 and 5, pasted at 10 with a step of 100, give a shift of 700 and land in
    // slots 10 and 12.
    const std::int64_t shift = (static_cast<std::int64_t>(at) - first) * track.step;

    Pasted pasted{track, {}};
    if (std::optional<LayoutError> wrong = PlaceLaidCops(cops, shift, pasted.track)) {
        // Only InNoSlot becomes DoesNotFit; every other fault reports the text as not a layout.
        if (wrong->fault == LayoutFault::InNoSlot)
            return PasteRefusal{PasteRefusal::Why::DoesNotFit, std::nullopt, wrong->word};
        return PasteRefusal{PasteRefusal::Why::NotALayout, *std::move(wrong), {}};
    }
    for (const LaidCop& cop : cops)
        pasted.slots.push_back(static_cast<std::size_t>(slotOf(cop) + static_cast<std::int64_t>(at) - first));
    std::sort(pasted.slots.begin(), pasted.slots.end());
    return pasted;
}

}  // namespace tesslar

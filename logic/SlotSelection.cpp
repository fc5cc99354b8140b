/*
 * Holds the selected slots as a sorted vector without duplicates, together with the current slot
 * and the anchor. Contains searches that vector by bisection, so each method that changes it keeps
 * it sorted: ExtendTo and SelectAll rebuild it with iota, Toggle inserts and erases in sorted
 * place, and SelectSlots sorts and deduplicates its input. Select, Toggle and SelectSlots move the
 * anchor to the new current slot, while ExtendTo leaves it so that repeated Shift moves all grow
 * from the same slot.
 */
#include "SlotSelection.h"

#include <algorithm>
#include <numeric>

namespace tesslar {

bool SlotSelection::Contains(std::size_t slot) const
{
    // Correct only because slots_ is kept sorted.
    return std::binary_search(slots_.begin(), slots_.end(), slot);
}

void SlotSelection::Select(std::optional<std::size_t> slot)
{
    if (slot && !InTrack(*slot))
        slot.reset();
    slots_.clear();
    if (slot)
        slots_.push_back(*slot);
    current_ = slot;
    anchor_ = slot;
}

void SlotSelection::ExtendTo(std::size_t slot)
{
    if (!InTrack(slot))
        return;
    if (!anchor_) {
        Select(slot);
        return;
    }
    // Anchor 5 and slot 2 give first 2 and last 5, so slots_ becomes 2, 3, 4, 5 with current 2 and
    // the anchor still 5.
    const auto [first, last] = std::minmax(*anchor_, slot);
    slots_.resize(last - first + 1);
    std::iota(slots_.begin(), slots_.end(), first);
    current_ = slot;
}

void SlotSelection::MoveBy(std::ptrdiff_t steps, bool extend)
{
    if (count_ == 0)
        return;
    // With nothing current the step count itself is not applied: on a track of 10 slots, steps 3
    // gives slot 0 and steps -1 gives slot 9.
    std::size_t next = steps > 0 ? 0 : count_ - 1;
    if (current_) {
        const auto last = static_cast<std::ptrdiff_t>(count_ - 1);
        // Done in signed arithmetic so a step back past the start clamps rather than wrapping:
        // current 1 and steps -3 give -2, clamped to 0.
        next = static_cast<std::size_t>(
            std::clamp(static_cast<std::ptrdiff_t>(*current_) + steps, std::ptrdiff_t{0}, last));
    }
    if (extend)
        ExtendTo(next);
    else
        Select(next);
}

void SlotSelection::Toggle(std::size_t slot)
{
    if (!InTrack(slot))
        return;
    const auto at = std::lower_bound(slots_.begin(), slots_.end(), slot);
    if (at == slots_.end() || *at != slot) {
        slots_.insert(at, slot);
        current_ = slot;
        anchor_ = slot;
        return;
    }
    const auto next = slots_.erase(at);
    if (slots_.empty()) {
        Select(std::nullopt);
        return;
    }
    if (current_ != slot)
        return;
    // The nearer neighbour still selected; the lower one when both are as near.
    const bool lower = next == slots_.end() || (next != slots_.begin() && slot - *(next - 1) <= *next - slot);
    current_ = lower ? *(next - 1) : *next;
    anchor_ = current_;
}

void SlotSelection::SelectAll()
{
    if (count_ == 0)
        return;
    slots_.resize(count_);
    std::iota(slots_.begin(), slots_.end(), std::size_t{0});
    // A current slot and anchor already set are kept, so Select All does not move the cursor.
    if (!current_)
        current_ = 0;
    if (!anchor_)
        anchor_ = current_;
}

void SlotSelection::SelectSlots(std::vector<std::size_t> slots, std::optional<std::size_t> current)
{
    std::erase_if(slots, [this](std::size_t slot) { return !InTrack(slot); });
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    slots_ = std::move(slots);
    if (slots_.empty())
        current_.reset();
    else if (!current || !Contains(*current))
        current_ = slots_.front();
    else
        current_ = current;
    anchor_ = current_;
}

}  // namespace tesslar

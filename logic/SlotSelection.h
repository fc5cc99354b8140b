#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tesslar {

// Which slots of the shown track are selected: any set of them, the current slot (where the
// cursor is, always one of the set) and the anchor that Shift extends from. Slots at or beyond
// the track's count select nothing.
class SlotSelection {
public:
    SlotSelection() = default;
    explicit SlotSelection(std::size_t count) : count_(count) {}

    // In slot order; empty when nothing is selected.
    const std::vector<std::size_t>& Slots() const { return slots_; }
    // nullopt exactly when nothing is selected.
    std::optional<std::size_t> Current() const { return current_; }
    bool Contains(std::size_t slot) const;

    // That slot alone, which becomes the anchor; nullopt selects nothing.
    void Select(std::optional<std::size_t> slot);
    // Every slot from the anchor to this one, which becomes current.
    void ExtendTo(std::size_t slot);
    // The current slot moved by steps, stopping at the track's ends: alone, or extending from
    // the anchor. With nothing selected a step forward starts at the first slot, back at the last.
    void MoveBy(std::ptrdiff_t steps, bool extend);
    // In or out of the set. Taken out, the cursor goes to the nearest slot still selected.
    void Toggle(std::size_t slot);
    void SelectAll();
    // Exactly these slots, current the given one or else the first of them.
    void SelectSlots(std::vector<std::size_t> slots, std::optional<std::size_t> current);

    friend bool operator==(const SlotSelection&, const SlotSelection&) = default;

private:
    bool InTrack(std::size_t slot) const { return slot < count_; }

    std::size_t count_ = 0;
    std::vector<std::size_t> slots_;
    std::optional<std::size_t> current_;
    std::optional<std::size_t> anchor_;
};

}  // namespace tesslar

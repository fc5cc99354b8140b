/*
 * Works on the one loaded track: builds fresh or cleared copies, counts cops, reads and sets a
 * slot's kind, and nudges a cop within its slot's window. Slots past SlotsInUse stay in the table,
 * but counting and filling skip them. SetKind and RemoveCop change state.count only when a flag
 * goes between 0 and 1. Positions are handled as unsigned 32-bit values and widened to 64 bits
 * before any arithmetic or comparison.
 */
#include "TrackState.h"

#include <algorithm>
#include <utility>

namespace tesslar {

namespace {
// Writes each word as its low byte followed by three high bytes: Code(0, Minus1, 1) gives 00 00 00
// 00, FF FF FF FF, 01 00 00 00.
constexpr KindCode Code(std::uint8_t w1, std::uint8_t w2, std::uint8_t w3)
{
    // Each word is 0, 1 or -1: the byte repeats across the word for -1.
    const auto high = [](std::uint8_t w) { return w == 0xFF ? std::uint8_t{0xFF} : std::uint8_t{0}; };
    return {w1, high(w1), high(w1), high(w1), w2, high(w2), high(w2), high(w2), w3, high(w3), high(w3), high(w3)};
}
constexpr std::uint8_t Minus1 = 0xFF;
}  // namespace

// The rows follow CopKind order, so KindIndex indexes this table directly. All six codes differ,
// so a slot's code matches at most one kind.
const std::array<KindCode, KindCount> CopKindTable = {
    Code(0, 0, 1), Code(0, 1, 0), Code(0, 1, 1), Code(0, Minus1, 1), Code(1, 1, 0), Code(1, Minus1, 1),
};

TrackState NewTrack(const TrackEntry& entry, std::string path)
{
    TrackState state;
    state.path = std::move(path);
    state.name = entry.displayName;
    state.length = entry.length;
    state.step = SlotStep;
    state.max = entry.slotCount;
    // Slots start with flag 0, so every slot in use gets its nominal position (i + 1) * 100.
    FillEmptySlots(state);
    return state;
}

TrackState BareCopyOf(const TrackState& track)
{
    TrackState state;
    state.path = track.path;
    state.name = track.name;
    state.length = track.length;
    state.step = track.step;
    // count stays 0, and every slot is zeroed in flag, position and code, so nothing from the
    // source's slots survives.
    state.max = track.max;
    return state;
}

TrackState EmptyCopyOf(const TrackState& track)
{
    TrackState state = BareCopyOf(track);
    FillEmptySlots(state);
    return state;
}

std::size_t SlotsInUse(const TrackState& state)
{
    // Any max above 50 is capped here, so loops over the slots in use never run past the table.
    return std::min<std::size_t>(state.max, MaxSlots);
}

std::int32_t CountCops(const TrackState& state)
{
    const auto inUse = static_cast<std::ptrdiff_t>(SlotsInUse(state));
    // Counts any nonzero flag over the slots in use, not only 1. state.count, by contrast, is
    // adjusted by SetKind and RemoveCop only when a flag goes between 0 and 1.
    return static_cast<std::int32_t>(std::count_if(state.slots.begin(), state.slots.begin() + inUse,
                                                   [](const CopSlot& slot) { return slot.flag != 0; }));
}

std::int32_t CountCopsAmong(const TrackState& state, const std::vector<std::size_t>& slots)
{
    // Each index is used unchecked and must be below MaxSlots; slots outside those in use are
    // counted too.
    return static_cast<std::int32_t>(
        std::count_if(slots.begin(), slots.end(), [&state](std::size_t slot) { return state.slots[slot].flag != 0; }));
}

void FillEmptySlots(TrackState& state)
{
    const std::size_t inUse = SlotsInUse(state);
    for (std::size_t i = 0; i < inUse; ++i)
        if (state.slots[i].flag == 0)
            state.slots[i].position = static_cast<std::int32_t>(static_cast<std::int64_t>(i + 1) * state.step);
}

SlotContent KindOfSlot(const TrackState& state, std::size_t i)
{
    // at throws std::out_of_range for i of 50 or more.
    const CopSlot& slot = state.slots.at(i);
    if (slot.flag == 0)
        return SlotContent::Empty();
    // Any nonzero flag counts as a cop. Its code is compared byte for byte with each row of the
    // table.
    for (const CopKind kind : AllKinds)
        if (slot.code == CopKindTable[KindIndex(kind)])
            return SlotContent::Known(kind);
    return SlotContent::Unknown();
}

void SetKind(TrackState& state, std::size_t i, CopKind kind)
{
    CopSlot& slot = state.slots.at(i);
    // The code is replaced before the flag is checked, so changing the kind of an existing cop
    // leaves count unchanged.
    slot.code = CopKindTable.at(KindIndex(kind));
    if (slot.flag == 0)
        ++state.count;
    slot.flag = 1;
}

void RemoveCop(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    // Only a flag of exactly 1 lowers count; a slot with any other nonzero flag is cleared without
    // changing count.
    if (slot.flag == 1)
        --state.count;
    slot.flag = 0;
}

namespace {
// Widened so that no product or unsigned/signed comparison can wrap.
std::int64_t UnsignedPosition(const CopSlot& slot)
{
    // Reads the int32 bit pattern as unsigned: -1 becomes 4294967295, which lies above every
    // slot's window.
    return static_cast<std::uint32_t>(slot.position);
}
void Move(CopSlot& slot, std::int64_t by)
{
    // Adds in 64 bits and wraps back through uint32: a position of 0 moved by -5 becomes
    // 4294967291.
    slot.position = static_cast<std::int32_t>(static_cast<std::uint32_t>(UnsignedPosition(slot) + by));
}
}  // namespace

NudgeLimits SlotNudgeLimits(const TrackState& state, std::size_t i)
{
    const std::int64_t step = state.step;
    const std::int64_t nominal = static_cast<std::int64_t>(i + 1) * step;
    // For slot 0 with step 100, the nominal position is 100 and the window runs from 56 to 144.
    return {nominal - step / 2 + 6, nominal + step / 2 - 6};
}

bool NudgeUp(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    // With step 100, a cop in slot 0 at 140 is still below 144 and moves to 145, then moves no
    // further.
    if (UnsignedPosition(slot) >= SlotNudgeLimits(state, i).high)
        return false;
    Move(slot, 5);
    return true;
}

bool NudgeDown(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    // From 100, a cop in slot 0 steps down to 55 at most: at 60 it is above 56 and moves, and at
    // 55 it stops.
    if (UnsignedPosition(slot) <= SlotNudgeLimits(state, i).low)
        return false;
    Move(slot, -5);
    return true;
}

bool Nudge(TrackState& state, std::size_t i, NudgeDirection direction)
{
    return direction == NudgeDirection::Up ? NudgeUp(state, i) : NudgeDown(state, i);
}

std::string PositionText(const CopSlot& slot)
{
    // Shows the same unsigned reading as UnsignedPosition: a position of -1 prints as 4294967295.
    return std::to_string(static_cast<std::uint32_t>(slot.position));
}

}  // namespace tesslar

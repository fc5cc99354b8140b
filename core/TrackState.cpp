#include "TrackState.h"

#include <algorithm>
#include <utility>

namespace tesslar {

namespace {
constexpr KindCode Code(std::uint8_t w1, std::uint8_t w2, std::uint8_t w3)
{
    // Each word is 0, 1 or -1: the byte repeats across the word for -1.
    const auto high = [](std::uint8_t w) { return w == 0xFF ? std::uint8_t{0xFF} : std::uint8_t{0}; };
    return {w1, high(w1), high(w1), high(w1), w2, high(w2), high(w2), high(w2), w3, high(w3), high(w3), high(w3)};
}
constexpr std::uint8_t Minus1 = 0xFF;
}  // namespace

const std::array<KindCode, KindCount> CopKindTable = {
    Code(0, 0, 1), Code(0, 1, 0), Code(0, 1, 1), Code(0, Minus1, 1), Code(1, 1, 0), Code(1, Minus1, 1),
};

void SetIdentity(TrackState& state, const TrackEntry& entry, std::string path)
{
    state.path = std::move(path);
    state.name = entry.displayName;
    state.length = entry.length;
    state.step = SlotStep;
    state.max = entry.slotCount;
}

std::size_t SlotsInUse(const TrackState& state)
{
    return std::min<std::size_t>(state.max, MaxSlots);
}

void ClearSlots(TrackState& state)
{
    state.slots.fill(CopSlot{});
}

int KindOfSlot(const TrackState& state, std::size_t i)
{
    const CopSlot& slot = state.slots.at(i);
    if (slot.flag == 0)
        return NoCopPicture;
    for (std::size_t k = 0; k < KindCount; ++k)
        if (slot.code == CopKindTable[k])
            return static_cast<int>(k);
    return NoCopPicture;
}

void SetKind(TrackState& state, std::size_t i, std::size_t kind)
{
    CopSlot& slot = state.slots.at(i);
    slot.code = CopKindTable.at(kind);
    if (slot.flag == 0)
        ++state.count;
    slot.flag = 1;
}

void RemoveCop(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    if (slot.flag == 1)
        --state.count;
    slot.flag = 0;
}

namespace {
// Widened so that no product or unsigned/signed comparison can wrap.
std::int64_t UnsignedPosition(const CopSlot& slot)
{
    return static_cast<std::uint32_t>(slot.position);
}
void Move(CopSlot& slot, std::int64_t by)
{
    slot.position = static_cast<std::int32_t>(static_cast<std::uint32_t>(UnsignedPosition(slot) + by));
}
}  // namespace

bool NudgeUp(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    const std::int64_t step = state.step;
    const std::int64_t limit = static_cast<std::int64_t>(i + 1) * step + step / 2 - 6;
    if (UnsignedPosition(slot) >= limit)
        return false;
    Move(slot, 5);
    return true;
}

bool NudgeDown(TrackState& state, std::size_t i)
{
    CopSlot& slot = state.slots.at(i);
    const std::int64_t step = state.step;
    const std::int64_t limit = static_cast<std::int64_t>(i + 1) * step - step / 2 + 6;
    if (UnsignedPosition(slot) <= limit)
        return false;
    Move(slot, -5);
    return true;
}

std::string PositionText(const CopSlot& slot)
{
    return std::to_string(static_cast<std::uint32_t>(slot.position));
}

}  // namespace tesslar

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SlotContent.h"
#include "TrackCatalogue.h"

namespace tesslar {

inline constexpr std::size_t MaxSlots = 50;

// Three little-endian 32-bit words; only ever copied and compared byte for byte.
using KindCode = std::array<std::uint8_t, 12>;

extern const std::array<KindCode, KindCount> CopKindTable;

// Same fields as a record of the cop file.
struct CopSlot {
    std::int32_t flag = 0;      // 1 when a cop stands here
    std::int32_t position = 0;  // shown as unsigned
    KindCode code{};
    friend bool operator==(const CopSlot&, const CopSlot&) = default;
};

// The one loaded track: its identity (path to max) and its slots. A small value: copies are
// cheap, and two states compare equal when everything in them does.
struct TrackState {
    std::string path;
    std::string name;
    std::int32_t length = 0;
    std::int32_t step = 0;
    std::int32_t count = 0;
    std::uint32_t max = 0;
    std::array<CopSlot, MaxSlots> slots{};
    friend bool operator==(const TrackState&, const TrackState&) = default;
};

// A catalogue track at a path, with no cops: every slot in use at its nominal position.
TrackState NewTrack(const TrackEntry& entry, std::string path);

// The same track as `track` (path, name, length, step, slot count) with every slot cleared.
TrackState BareCopyOf(const TrackState& track);

// The same track with no cops: count 0, every slot in use at its nominal position.
TrackState EmptyCopyOf(const TrackState& track);

// The slots shown and saved: max, never beyond the table.
std::size_t SlotsInUse(const TrackState& state);

// The cops standing in the slots in use: those the views show and a save writes.
std::int32_t CountCops(const TrackState& state);
// The cops standing in these of its slots.
std::int32_t CountCopsAmong(const TrackState& state, const std::vector<std::size_t>& slots);

// Gives every empty slot in use its nominal position.
void FillEmptySlots(TrackState& state);

// Slot indexes below are 0 to MaxSlots - 1; callers check the range.
SlotContent KindOfSlot(const TrackState& state, std::size_t i);
void SetKind(TrackState& state, std::size_t i, CopKind kind);
void RemoveCop(TrackState& state, std::size_t i);

enum class NudgeDirection { Up, Down };
// The slot's window: a cop at or below low moves no further down, at or above high no further up.
// Widened, as positions are compared unsigned.
struct NudgeLimits {
    std::int64_t low;
    std::int64_t high;
};
NudgeLimits SlotNudgeLimits(const TrackState& state, std::size_t i);
// Five units along the track, never out of the slot's window; false when it would leave it.
bool NudgeUp(TrackState& state, std::size_t i);
bool NudgeDown(TrackState& state, std::size_t i);
bool Nudge(TrackState& state, std::size_t i, NudgeDirection direction);

// The unsigned decimal form in which positions are shown.
std::string PositionText(const CopSlot& slot);

}  // namespace tesslar

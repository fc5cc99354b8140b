#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "TrackCatalogue.h"

namespace tesslar {

inline constexpr std::size_t MaxSlots = 50;
inline constexpr std::size_t KindCount = 6;

// Picture indexes beyond the six kinds.
inline constexpr int NoCopPicture = 6;
inline constexpr int TrackPicture = 7;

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

// The one loaded track.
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

// Takes path, name, length, step and slot count from the catalogue; the slots are left alone.
void SetIdentity(TrackState& state, const TrackEntry& entry, std::string path);

// The slots shown and saved: max, never beyond the table.
std::size_t SlotsInUse(const TrackState& state);

// Slot indexes below are 0 to MaxSlots - 1; callers check the range.
void ClearSlots(TrackState& state);
int KindOfSlot(const TrackState& state, std::size_t i);
void SetKind(TrackState& state, std::size_t i, std::size_t kind);
void RemoveCop(TrackState& state, std::size_t i);
// Both return whether the position moved.
bool NudgeUp(TrackState& state, std::size_t i);
bool NudgeDown(TrackState& state, std::size_t i);

// The unsigned decimal form in which positions are shown.
std::string PositionText(const CopSlot& slot);

}  // namespace tesslar

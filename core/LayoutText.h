#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "TrackState.h"

namespace tesslar {

// A kind's name in layouts and on the command line: "black-and-white", "blue", ...
std::string_view KindName(CopKind kind);

// A track's cops as text that people, diff and version control read: a first comment naming the
// track, then one line per cop in slot order, "position kind", the kind by its name
// ("black-and-white blue green light-blue red yellow") or, for a code of none of them, its three
// words ("0,-1,0"). Lines starting with # are comments; an empty slot has no line.
std::string LayoutText(const TrackState& track);
// The same, for the cops of the given slots only.
std::string LayoutText(const TrackState& track, const std::vector<std::size_t>& slots);

// What is wrong with a line of a layout, for a message in the user's language.
enum class LayoutFault { NotPositionAndKind, NoPosition, NoKind, InNoSlot, SlotTaken };

// The first wrong line of a layout, counted from 1, and what is wrong with it.
struct LayoutError {
    std::size_t line;
    std::string what;  // in English, for the command line
    LayoutFault fault;
    std::string word;  // the word at fault; for SlotTaken, the line that took the slot
};

// One cop line of a layout, as written.
struct LaidCop {
    std::size_t line;
    std::int32_t position;
    KindCode code;
};

// A layout's cops in the order written, each line checked on its own; or the first wrong line.
std::variant<std::vector<LaidCop>, LayoutError> ReadLayoutCops(std::string_view text);

// Puts each cop, moved by shift units, into the slot a reader places it in, in place of the slot's
// cop if any. The first line whose cop lands in none of the slots in use, or in a slot another of
// these cops took; into is then left half-changed, so callers pass a copy.
std::optional<LayoutError> PlaceLaidCops(const std::vector<LaidCop>& cops, std::int64_t shift, TrackState& into);

// The cops a layout puts into track, each in the slot a reader places its position in, as a fresh
// state of the same track; or the first wrong line. For every file that a save writes back as
// it is, reading its LayoutText gives the same file.
std::variant<TrackState, LayoutError> ReadLayoutText(std::string_view text, const TrackState& track);

}  // namespace tesslar

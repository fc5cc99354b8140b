#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "TrackState.h"

namespace tesslar {

// A kind's name in layouts and on the command line: "black-and-white", "blue", ...
std::string_view KindName(CopKind kind);

// A track's cops as text that people, diff and version control read: a first comment naming the
// track, then one line per cop in slot order, "position kind", the kind by its name
// ("black-and-white blue green light-blue red yellow") or, for a code of none of them, its three
// words ("0,-1,0"). Lines starting with # are comments; an empty slot has no line.
std::string LayoutText(const TrackState& track);

// The first wrong line of a layout, counted from 1, and what is wrong with it.
struct LayoutError {
    std::size_t line;
    std::string what;
};

// The cops a layout puts into track, each in the slot a reader places its position in, as a fresh
// state of the same track; or the first wrong line. For every file that a save writes back as
// it is, reading its LayoutText gives the same file.
std::variant<TrackState, LayoutError> ReadLayoutText(std::string_view text, const TrackState& track);

}  // namespace tesslar

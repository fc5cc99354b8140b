#pragma once

#include <array>
#include <string>

#include "TrackState.h"

namespace tesslar {

// The four lines that describe the loaded track: name, length, cops, slots in use.
std::array<std::string, 4> InformationLines(const TrackState& state);

}  // namespace tesslar

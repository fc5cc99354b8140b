#pragma once

#include <optional>

#include "CopRecords.h"
#include "TrackState.h"

namespace tesslar {

// Reads the file at state.path into the slots; nullopt when it cannot be opened.
std::optional<PlacementReport> ReadTrackFile(TrackState& state);

// Writes the slots to state.path without ever leaving a half-written file;
// false on any failure, with the old file as it was.
bool WriteTrackFile(const TrackState& state);

}  // namespace tesslar

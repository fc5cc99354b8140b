#pragma once

#include <system_error>

#include "CopRecords.h"
#include "Expected.h"
#include "TrackState.h"

namespace tesslar {

// Reads the file at track.path into a fresh state of the same track, or says why it could not
// be opened (a missing file among other reasons).
Expected<LoadedTrack> ReadTrackFile(const TrackState& track);

// Writes the slots to state.path without ever leaving a half-written file. On failure the old
// file is as it was, and the error says why.
std::error_code WriteTrackFile(const TrackState& state);

// Why a save of state would be refused by the writer's own rule before it writes anything (see
// SaveRefusal in SafeWrite.h); empty when it may go ahead.
std::error_code SaveRefusal(const TrackState& state);

}  // namespace tesslar

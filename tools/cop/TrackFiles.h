#pragma once

#include <optional>
#include <string>

#include "CopRecords.h"
#include "ReplaceFile.h"
#include "TrackState.h"

namespace tesslar::cop {

// The track's file as the editor reads it; nullopt after saying why it cannot be read.
std::optional<LoadedTrack> ReadGivenFile(const TrackState& track, const std::string& file);

// Writes state to file in place of what it held (asRead), as the editor's Save does, keeping
// what it replaces; the exit status, after saying what went wrong.
int Write(TrackState state, const LastRead& asRead, const std::string& file);

// True after saying why: the editor writes no file of the read-only track.
bool RefusedAsReadOnly(const TrackState& track);

// True after saying why: a file that holds what a save would not write back is left as it is
// unless forced.
bool RefusedAsDamaged(const LoadedTrack& loaded, const std::string& file, bool force);

}  // namespace tesslar::cop

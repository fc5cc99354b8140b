#pragma once

#include <optional>
#include <string>

#include "CopRecords.h"
#include "ReplaceFile.h"
#include "TrackState.h"

namespace tesslar::cop {

// The track's file as the editor reads it; nullopt after saying why it cannot be read.
std::optional<LoadedTrack> ReadGivenFile(const TrackState& track, const std::string& file);

// The path from the root, with no separator at its end, as the editor keeps its game folder:
// what is saved is kept under the same path as the editor's saves of that file.
std::string WholePath(const std::string& given);

// Writes state to state.path in place of what it held (asRead), as the editor's Save does,
// keeping what it replaces; false after saying what went wrong. Messages name the file as shown.
bool SaveTold(const TrackState& state, const LastRead& asRead, const std::string& shown);

// The same for file, given on the command line; the exit status.
int Write(TrackState state, const LastRead& asRead, const std::string& file);

// True after saying why: the editor writes no file of the read-only track.
bool RefusedAsReadOnly(const TrackState& track);

// True after saying why: a file that holds what a save would not write back is left as it is
// unless forced.
bool RefusedAsDamaged(const LoadedTrack& loaded, const std::string& file, bool force);

}  // namespace tesslar::cop

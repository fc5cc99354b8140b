#pragma once

#include <system_error>

#include "CopRecords.h"
#include "Expected.h"
#include "OnDisk.h"
#include "ReplaceFile.h"
#include "TrackState.h"

namespace tesslar {

// Reads the file at track.path into a fresh state of the same track, or says why it could not
// be opened (a missing file among other reasons).
Expected<LoadedTrack> ReadTrackFile(const TrackState& track);

// What the track's file holds now, as ReadTrackFile reads it, where no such file is no failure.
OnDisk<LoadedTrack> ReadTrackFileIfAny(const TrackState& track);

// What a replace is told was read of a file that was not unreadable: its bytes, nullopt for none.
LastRead BytesOf(const OnDisk<LoadedTrack>& onDisk);

// Writes the slots to state.path without ever leaving a half-written file, through ReplaceFile:
// asRead is what the caller last read there, and bytes replaced that differ from it go to keep.
// On failure the old file is as it was, and the error says why.
ReplaceOutcome WriteTrackFile(const TrackState& state, const LastRead& asRead, const KeepReplaced& keep);

// Why a save of state would be refused by the writer's own rule before it writes anything (see
// SaveRefusal in ReplaceFile.h); empty when it may go ahead.
std::error_code SaveRefusal(const TrackState& state);

// Whether the two tracks' paths name one file on disk, whatever the capitalisation.
bool IsSameFile(const TrackState& a, const TrackState& b);

}  // namespace tesslar

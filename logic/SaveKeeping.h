#pragma once

#include "CopFile.h"
#include "KeptVersions.h"
#include "TrackState.h"

namespace tesslar {

// A save for a program that asks nothing: the file's bytes as the caller read them (asRead) are
// kept as a version first, and the save does not go ahead where they cannot be; bytes another
// program put there meanwhile are kept as well (see ReplaceFile).
ReplaceOutcome SaveKeeping(const TrackState& state, const LastRead& asRead, VersionStore& store);

}  // namespace tesslar

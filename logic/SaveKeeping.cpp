/*
 * Keeps the bytes the caller read as a version before writing, and stops with the keep's error
 * when that fails.
 */
#include "SaveKeeping.h"

namespace tesslar {

ReplaceOutcome SaveKeeping(const TrackState& state, const LastRead& asRead, VersionStore& store)
{
    if (asRead) {
        if (const std::error_code error = store.Keep(state.path, *asRead))
            return ReplaceOutcome::Failed(error);
    }
    return WriteTrackFile(state, asRead, KeepIn(store, state.path));
}

}  // namespace tesslar

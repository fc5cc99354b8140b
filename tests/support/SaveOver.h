#pragma once

#include <system_error>

#include "CopFile.h"

// A save of state over what its file holds now, as a caller that has just read it makes it;
// nothing it replaces is kept.
inline std::error_code SaveOver(const tesslar::TrackState& state)
{
    const auto loaded = tesslar::ReadTrackFile(state);
    const tesslar::LastRead asRead = loaded ? tesslar::LastRead(loaded->bytes) : std::nullopt;
    return tesslar::WriteTrackFile(state, asRead, nullptr).error;
}

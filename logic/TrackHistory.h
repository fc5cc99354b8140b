#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TrackState.h"

namespace tesslar {

// One change of the loaded track, as Undo takes it back and Redo makes it again.
struct TrackStep {
    std::string what;  // "nudge at 700", shown in the Edit menu
    TrackState before;
    TrackState after;
    std::optional<std::size_t> slot;  // the slot it changed, selected when it is undone or redone
};

// The loaded track's changes: a history of whole states, which are small values.
class TrackHistory {
public:
    void Record(TrackStep step);
    void Clear();

    // The step the next Undo or Redo would take; nullptr when there is none.
    const TrackStep* NextUndo() const;
    const TrackStep* NextRedo() const;
    // Move the step between the two lists and give it; the caller checked there was one.
    const TrackStep& Undo();
    const TrackStep& Redo();

private:
    std::vector<TrackStep> done_;
    std::vector<TrackStep> undone_;
};

}  // namespace tesslar

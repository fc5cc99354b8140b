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
    // run: a step that a following step of the same run joins, as one nudge after another of one
    // slot does, so that Undo takes the whole run back at once. nullopt joins nothing.
    void Record(TrackStep step, std::optional<std::size_t> run = std::nullopt);
    // Ends the open run: the next step starts a step of its own.
    void EndRun();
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
    std::optional<std::size_t> openRun_;  // the run the last step belongs to, while it may grow
};

}  // namespace tesslar

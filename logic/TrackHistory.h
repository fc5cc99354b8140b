#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SlotSelection.h"
#include "TrackState.h"

namespace tesslar {

// One change of the loaded track, as Undo takes it back and Redo makes it again.
struct TrackStep {
    std::string what;  // "nudge at 700", shown in the Edit menu
    TrackState before;
    TrackState after;
    // The slots it changed as they were selected, selected again when it is undone or redone;
    // nullopt for a change of the whole track.
    std::optional<SlotSelection> selection;
};

// The loaded track's changes: a history of whole states, which are small values.
class TrackHistory {
public:
    // joinsRun: a step that a following step of the same run joins, as one nudge after another of
    // the same slots does, so that Undo takes the whole run back at once.
    void Record(TrackStep step, bool joinsRun = false);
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
    bool openRun_ = false;  // the last step may grow by a step on the same slots
};

}  // namespace tesslar

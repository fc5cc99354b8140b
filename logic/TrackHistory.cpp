#include "TrackHistory.h"

#include <utility>

namespace tesslar {

namespace {

bool SameSlots(const std::optional<SlotSelection>& a, const std::optional<SlotSelection>& b)
{
    return a && b && a->Slots() == b->Slots();
}

}  // namespace

void TrackHistory::Record(TrackStep step, bool joinsRun)
{
    // A new change ends the line of changes that were undone.
    undone_.clear();
    if (joinsRun && openRun_ && !done_.empty() && SameSlots(done_.back().selection, step.selection)) {
        // The run's step keeps its text and where it began; a run back to its start is no step.
        done_.back().after = std::move(step.after);
        if (done_.back().after == done_.back().before) {
            done_.pop_back();
            openRun_ = false;
        }
        return;
    }
    done_.push_back(std::move(step));
    openRun_ = joinsRun;
}

void TrackHistory::EndRun()
{
    openRun_ = false;
}

void TrackHistory::Clear()
{
    done_.clear();
    undone_.clear();
    openRun_ = false;
}

const TrackStep* TrackHistory::NextUndo() const
{
    return done_.empty() ? nullptr : &done_.back();
}

const TrackStep* TrackHistory::NextRedo() const
{
    return undone_.empty() ? nullptr : &undone_.back();
}

const TrackStep& TrackHistory::Undo()
{
    openRun_ = false;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return undone_.back();
}

const TrackStep& TrackHistory::Redo()
{
    openRun_ = false;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back();
}

}  // namespace tesslar

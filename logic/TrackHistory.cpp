#include "TrackHistory.h"

#include <utility>

namespace tesslar {

void TrackHistory::Record(TrackStep step, std::optional<std::size_t> run)
{
    // A new change ends the line of changes that were undone.
    undone_.clear();
    if (run && run == openRun_ && !done_.empty()) {
        // The run's step keeps its text and where it began; a run back to its start is no step.
        done_.back().after = std::move(step.after);
        if (done_.back().after == done_.back().before) {
            done_.pop_back();
            openRun_.reset();
        }
        return;
    }
    done_.push_back(std::move(step));
    openRun_ = run;
}

void TrackHistory::EndRun()
{
    openRun_.reset();
}

void TrackHistory::Clear()
{
    done_.clear();
    undone_.clear();
    openRun_.reset();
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
    openRun_.reset();
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return undone_.back();
}

const TrackStep& TrackHistory::Redo()
{
    openRun_.reset();
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back();
}

}  // namespace tesslar

#include "TrackHistory.h"

#include <utility>

namespace tesslar {

void TrackHistory::Record(TrackStep step)
{
    done_.push_back(std::move(step));
    // A new change ends the line of changes that were undone.
    undone_.clear();
}

void TrackHistory::Clear()
{
    done_.clear();
    undone_.clear();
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
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return undone_.back();
}

const TrackStep& TrackHistory::Redo()
{
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back();
}

}  // namespace tesslar

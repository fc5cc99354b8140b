#pragma once

#include <cstddef>

namespace tesslar {

// What a view of the track document hears: each call names the part that changed, so that the
// view redraws that part alone. Every call comes after the document has changed.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    // Another track is shown, or none: everything is drawn anew, the selection included.
    virtual void TrackChanged() {}
    // The cop in one slot of the shown track, or its position.
    virtual void SlotChanged(std::size_t /*slot*/) {}
    virtual void CountChanged() {}
    virtual void SelectionChanged() {}
    // Unsaved changes, read-only, what Undo and Redo would do.
    virtual void EditStateChanged() {}
    // Another track was asked for and is not shown: whatever names a track names this one again.
    virtual void TrackKept() {}
};

}  // namespace tesslar

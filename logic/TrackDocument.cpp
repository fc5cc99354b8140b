/*
 * Holds the shown track state, its index, the file's bytes as last read, the encoded records a
 * save is compared with, the disk and write-protect marks, the undo history and the selection.
 * Track changes pass through Replace, which works out whether the whole track, some slots or the
 * count changed, and then Publish, which recomputes the EditState and notifies observers: track,
 * slots, count, selection, then edit state. Open and Reload take in a file through TakeFile, while
 * ChangeSlots and ChangeCops record a history step before they replace the state. Undo and Redo
 * reapply a step's before or after state and its selection.
 */
#include "TrackDocument.h"

#include <utility>

#include "FileNames.h"
#include "TrackCatalogue.h"

namespace tesslar {

namespace {

// The same track of the same game folder, whatever stands in its slots.
bool SameTrack(const TrackState& a, const TrackState& b)
{
    // Slots and count are left out, so a track whose cops changed is still the same track.
    return a.path == b.path && a.name == b.name && a.length == b.length && a.step == b.step && a.max == b.max;
}

}  // namespace

bool TrackDocument::IsReadOnly() const
{
    // Read-only follows from the track's name alone, and only while a track is loaded.
    return loaded_ && IsReadOnlyTrack(track_.name);
}

bool TrackDocument::HasUnsavedChanges() const
{
    // Compared as a save writes them: empty slots, and a cop put in and taken out again, are no change.
    return loaded_ && !IsReadOnly() && EncodeRecords(track_) != savedImage_;
}

void TrackDocument::Open(std::optional<int> index, LoadedTrack loaded, bool fileExists)
{
    history_.Clear();
    TakeFile(loaded, fileExists);
    Publish(Replace(std::move(loaded.state), index));
}

void TrackDocument::Reload(LoadedTrack loaded, const std::optional<std::string>& step, bool fileExists)
{
    // A different track or nothing loaded turns the reload into an Open, which clears the history.
    if (!loaded_ || !SameTrack(track_, loaded.state)) {
        Open(index_, std::move(loaded), fileExists);
        return;
    }
    // A step is recorded only when it is named and the content differs, so reading back after a
    // save adds nothing to Undo.
    if (step && loaded.state != track_)
        history_.Record({*step, track_, loaded.state, std::nullopt});
    // What the file holds now is where the next run of changes starts.
    history_.EndRun();
    TakeFile(loaded, fileExists);
    Publish(Replace(std::move(loaded.state), index_));
}

void TrackDocument::MarkSaved()
{
    savedImage_ = EncodeRecords(track_);
    // The file is taken to hold exactly the encoded records, so the next comparison with the disk
    // finds the editor's own save unchanged.
    fileBytes_ = savedImage_;
    // Cleared, so the content just written counts as not yet told.
    damageTold_ = false;
    disk_ = DiskState::AsRead;
    history_.EndRun();
    Publish({});
}

void TrackDocument::MarkWriteProtected(bool writeProtected)
{
    // An unchanged flag publishes nothing.
    if (!loaded_ || writeProtected == writeProtected_)
        return;
    writeProtected_ = writeProtected;
    Publish({});
}

void TrackDocument::MarkDisk(DiskState disk)
{
    if (!loaded_)
        return;
    disk_ = disk;
    Publish({});
}

void TrackDocument::Close()
{
    if (!loaded_)
        return;
    loaded_ = false;
    track_ = {};
    index_.reset();
    fileBytes_.reset();
    damageTold_ = false;
    savedImage_.clear();
    disk_ = DiskState::AsRead;
    writeProtected_ = false;
    history_.Clear();
    // An empty selection over a track of no slots.
    selection_ = {};
    Changes changes;
    // Only the track flag is set; Publish adds the edit state if that changed too.
    changes.track = true;
    Publish(changes);
}

void TrackDocument::KeepTrack()
{
    observers_.Notify([](DocumentObserver& observer) { observer.TrackKept(); });
}

template <typename Change>
void TrackDocument::ChangeSelection(Change change)
{
    // The change is made on a copy and published only when it differs, so repeating a selection
    // notifies nobody.
    SlotSelection next = selection_;
    change(next);
    if (next == selection_)
        return;
    selection_ = std::move(next);
    Changes changes;
    changes.selection = true;
    Publish(changes);
}

void TrackDocument::Select(std::optional<std::size_t> slot)
{
    ChangeSelection([slot](SlotSelection& s) { s.Select(slot); });
}

void TrackDocument::ExtendTo(std::size_t slot)
{
    ChangeSelection([slot](SlotSelection& s) { s.ExtendTo(slot); });
}

void TrackDocument::MoveBy(std::ptrdiff_t steps, bool extend)
{
    ChangeSelection([steps, extend](SlotSelection& s) { s.MoveBy(steps, extend); });
}

void TrackDocument::Toggle(std::size_t slot)
{
    ChangeSelection([slot](SlotSelection& s) { s.Toggle(slot); });
}

void TrackDocument::SelectAll()
{
    ChangeSelection([](SlotSelection& s) { s.SelectAll(); });
}

void TrackDocument::SelectSlots(std::vector<std::size_t> slots, std::optional<std::size_t> current)
{
    // slots is captured by reference and moved, which holds because ChangeSelection calls the
    // lambda once, before this returns.
    ChangeSelection([&slots, current](SlotSelection& s) { s.SelectSlots(std::move(slots), current); });
}

void TrackDocument::ChangeSlots(const std::vector<std::size_t>& slots, TrackState changed, std::string what,
                                bool joinsRun)
{
    // A change that leaves the track as it is records no step.
    if (!loaded_ || changed == track_)
        return;
    // A kind button's slots, taken at its click, may differ from the selection now: the step
    // selects the slots it changed when it comes back.
    SlotSelection selection = selection_;
    // Slots 2 and 3 taken at a click while the selection is now slot 5: the step keeps slots 2 and
    // 3, current 2.
    if (slots != selection.Slots())
        selection.SelectSlots(slots, std::nullopt);
    // Recorded with the state before and after, so Undo and Redo can apply either one.
    history_.Record({std::move(what), track_, changed, std::move(selection)}, joinsRun);
    Publish(Replace(std::move(changed), index_));
}

void TrackDocument::ChangeCops(const TrackState& cops, std::string what)
{
    if (!loaded_)
        return;
    // The cops only: the shown track keeps its name, path and slot count.
    TrackState changed = track_;
    // Only count and slots are taken; path, name, length, step and max stay, so Replace sees the
    // same track.
    changed.count = cops.count;
    changed.slots = cops.slots;
    if (changed == track_)
        return;
    history_.Record({std::move(what), track_, changed, std::nullopt});
    Publish(Replace(std::move(changed), index_));
}

void TrackDocument::EndRun()
{
    history_.EndRun();
}

void TrackDocument::Undo()
{
    if (!loaded_ || !history_.NextUndo())
        return;
    const TrackStep& step = history_.Undo();
    ApplyStep(step.before, step.selection);
}

void TrackDocument::Redo()
{
    if (!loaded_ || !history_.NextRedo())
        return;
    const TrackStep& step = history_.Redo();
    ApplyStep(step.after, step.selection);
}

void TrackDocument::ApplyStep(const TrackState& state, const std::optional<SlotSelection>& selection)
{
    Changes changes = Replace(state, index_);
    // The slots the step changed are selected, so the user sees what came back.
    if (selection && selection != selection_) {
        selection_ = *selection;
        changes.selection = true;
    }
    Publish(changes);
}

TrackDocument::Changes TrackDocument::Replace(TrackState next, std::optional<int> index)
{
    // Same track only when loaded, at the same index and with SameTrack; otherwise the selection
    // is reset for the new slot count and only the track flag is set.
    const bool sameTrack = loaded_ && index == index_ && SameTrack(track_, next);
    const TrackState before = std::exchange(track_, std::move(next));
    index_ = index;
    loaded_ = true;
    Changes changes;
    if (!sameTrack) {
        selection_ = SlotSelection(SlotsInUse(track_));
        changes.track = true;
        return changes;
    }
    // Slots are compared one by one up to the new track's slots in use; each that differs is
    // reported by index.
    for (std::size_t i = 0; i < SlotsInUse(track_); ++i) {
        if (before.slots[i] != track_.slots[i])
            changes.slots.push_back(i);
    }
    changes.count = before.count != track_.count;
    return changes;
}

void TrackDocument::TakeFile(LoadedTrack& loaded, bool fileExists)
{
    // The state as read counts as saved, so HasUnsavedChanges is false right after a load.
    savedImage_ = EncodeRecords(loaded.state);
    std::optional<std::vector<std::uint8_t>> bytes;
    // A missing file keeps no bytes, leaving fileBytes_ empty.
    if (fileExists)
        bytes = std::move(loaded.bytes);
    // The same content of the same file was told already; the shown track is still track_.
    damageTold_ = damageTold_ && loaded.state.path == track_.path && bytes == fileBytes_;
    fileBytes_ = std::move(bytes);
    disk_ = DiskState::AsRead;
}

EditState TrackDocument::CurrentEditState() const
{
    EditState state;
    if (!loaded_)
        return state;
    state.trackName = track_.name;
    state.fileName = FileNameOf(track_.path);
    state.readOnly = IsReadOnly();
    state.disk = disk_;
    state.writeProtected = writeProtected_;
    state.modified = HasUnsavedChanges();
    if (const TrackStep* step = history_.NextUndo())
        state.undo = step->what;
    if (const TrackStep* step = history_.NextRedo())
        state.redo = step->what;
    return state;
}

void TrackDocument::Publish(const Changes& changes)
{
    EditState edit = CurrentEditState();
    // Compared with the edit state last published, so EditStateChanged fires only when a shown
    // field differs.
    const bool editChanged = edit != edit_;
    edit_ = std::move(edit);
    // A pass for each call, so that an observer whose connection ends while it is told hears
    // nothing more of the change.
    if (changes.track)
        observers_.Notify([](DocumentObserver& observer) { observer.TrackChanged(); });
    for (const std::size_t slot : changes.slots)
        observers_.Notify([slot](DocumentObserver& observer) { observer.SlotChanged(slot); });
    if (changes.count)
        observers_.Notify([](DocumentObserver& observer) { observer.CountChanged(); });
    if (changes.selection)
        observers_.Notify([](DocumentObserver& observer) { observer.SelectionChanged(); });
    if (editChanged)
        observers_.Notify([](DocumentObserver& observer) { observer.EditStateChanged(); });
}

}  // namespace tesslar

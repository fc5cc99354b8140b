/*
 * Holds the two commands that change a cop file through its own content. Both refuse the read-only
 * track and, unless forced, a file holding what a save would not write back. Each then passes the
 * new state to Write together with the bytes read.
 */
#include <utility>

#include "Commands.h"
#include "CopFile.h"
#include "Messages.h"
#include "TrackFiles.h"

namespace tesslar::cop {

int Resave(const Request& request)
{
    auto loaded = ReadGivenFile(NewTrack(TrackCatalogue[request.track], request.file), request.file);
    if (!loaded)
        return 1;
    if (RefusedAsReadOnly(loaded->state) || RefusedAsDamaged(*loaded, request.file, request.force))
        return 1;
    return Write(std::move(loaded->state), loaded->bytes, request.file);
}

int Set(const Request& request)
{
    const TrackState track = NewTrack(TrackCatalogue[request.track], request.file);
    if (RefusedAsReadOnly(track))
        return 1;
    // A file that is not there yet is made, as the editor's Save makes it.
    const auto onDisk = ReadTrackFileIfAny(track);
    if (onDisk.IsUnreadable())
        return CannotOpen(request.file, onDisk.Why());
    // A missing file starts from an empty copy of the track, with no bytes and an empty report.
    const LoadedTrack loaded = onDisk.Found() ? *onDisk.Found() : LoadedTrack{EmptyCopyOf(track), {}, {}};
    if (RefusedAsDamaged(loaded, request.file, request.force))
        return 1;
    TrackState changed = loaded.state;
    // With no kind, the cop in the slot is taken out.
    if (!request.kind) {
        RemoveCop(changed, request.slot);
    } else {
        SetKind(changed, request.slot, *request.kind);
        // The position is changed only when one is given; otherwise the slot keeps the position it
        // has after SetKind.
        if (request.position)
            changed.slots[request.slot].position = *request.position;
    }
    return Write(std::move(changed), BytesOf(onDisk), request.file);
}

}  // namespace tesslar::cop

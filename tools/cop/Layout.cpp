/*
 * Moves a track's cops between its cop file and a text layout. Export reads the given file as the
 * editor does, prints the layout on standard output and prints on standard error what a save would
 * not write back. Import refuses the read-only track first, then reads and parses the whole layout
 * against that track. Only after that does it read the file on disk, so a wrong layout line stops
 * the import before the disk is touched.
 */
#include <cstdio>
#include <variant>

#include "Commands.h"
#include "Console.h"
#include "CopFile.h"
#include "FileBytes.h"
#include "FileError.h"
#include "LayoutText.h"
#include "Messages.h"
#include "NativeFile.h"
#include "TrackFiles.h"

namespace tesslar::cop {

namespace {

// The layout's text, from its file or standard input; nullopt after saying why not.
std::optional<std::string> ReadLayout(const std::optional<std::string>& from)
{
    if (from) {
        const auto bytes = ReadFileBytes(PathFromUtf8(*from));
        if (!bytes) {
            CannotOpen(*from, bytes.error());
            return std::nullopt;
        }
        return std::string(bytes->begin(), bytes->end());
    }
    std::string text;
    char buffer[4096];
    // fread returns 0 at the end of input or on a read error, and either one ends the loop. The
    // size is checked after each append, so at most one 4096-byte chunk beyond MaxFileSize is held
    // before giving up.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        text.append(buffer, n);
        if (text.size() > MaxFileSize) {
            Print(stderr, "tesslar-cop: the layout on standard input is larger than 1 MiB\n");
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace

int Export(const Request& request)
{
    const auto loaded = ReadGivenFile(NewTrack(TrackCatalogue[request.track], request.file), request.file);
    if (!loaded)
        return 1;
    Print(stdout, LayoutText(loaded->state));
    Print(stderr, DamageLines(InspectFile(loaded->bytes, *loaded)));
    return 0;
}

int Import(const Request& request)
{
    const TrackState track = NewTrack(TrackCatalogue[request.track], request.file);
    if (RefusedAsReadOnly(track))
        return 1;
    const std::optional<std::string> text = ReadLayout(request.layout);
    if (!text)
        return 1;
    auto laid = ReadLayoutText(*text, track);
    if (const auto* wrong = std::get_if<LayoutError>(&laid)) {
        Print(stderr, "tesslar-cop: " + request.layout.value_or("standard input") + ", line " +
                          std::to_string(wrong->line) + ": " + wrong->what + "; nothing was written\n");
        return 1;
    }
    // A file that is not there yet is made, as the editor's Save makes it.
    const auto onDisk = ReadTrackFileIfAny(track);
    if (onDisk.IsUnreadable())
        return CannotOpen(request.file, onDisk.Why());
    // The bytes as read go along so that the save keeps what it replaces.
    return Write(std::get<TrackState>(std::move(laid)), BytesOf(onDisk), request.file);
}

}  // namespace tesslar::cop

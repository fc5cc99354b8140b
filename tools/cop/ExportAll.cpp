#include <filesystem>
#include <sstream>

#include "Commands.h"
#include "Console.h"
#include "CopFile.h"
#include "FileBytes.h"
#include "FileDamage.h"
#include "Folders.h"
#include "LayoutText.h"
#include "Messages.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "ReplaceFile.h"

namespace tesslar::cop {

namespace fs = std::filesystem;

namespace {

// Puts text in place of the track's layout file in folder, the one there in any capitals, through
// the one replace; one that holds it already is left as it is. False after saying why not.
bool WriteLayoutFile(const fs::path& folder, const TrackEntry& entry, const std::string& text)
{
    const fs::path built = folder / PathFromUtf8(LayoutFileName(entry));
    const fs::path target = FindPathIgnoringCase(built).value_or(built);
    const std::string shown = Utf8FromPath(target);
    // A link may point at anything, a game's cop file among them. The replace refuses to write
    // through one; this says why in plain words.
    std::error_code notLinked;
    if (fs::is_symlink(fs::symlink_status(target, notLinked))) {
        Print(stderr, "tesslar-cop: " + shown + " is a link; it is left alone\n");
        return false;
    }
    const auto before = ReadFileBytesIfAny(target);
    if (before.IsUnreadable()) {
        CannotOpen(shown, before.Why());
        return false;
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (before.Found() && *before.Found() == bytes)
        return true;
    const ReplaceOutcome outcome = ReplaceWholeFile(target, bytes, BytesOf(before));
    if (outcome.error) {
        Print(stderr, "tesslar-cop: cannot write " + shown + ": " + outcome.error.message() + "\n");
        return false;
    }
    if (outcome.changedMeanwhile)
        Print(stderr, "tesslar-cop: another program changed " + shown + " just before it was replaced\n");
    return true;
}

// Each point of damage on a line of its own that names the file.
void TellDamage(const std::string& shown, const FileDamage& damage)
{
    std::istringstream lines(DamageLines(damage));
    for (std::string line; std::getline(lines, line);)
        Print(stderr, "tesslar-cop: " + shown + ": " + line + '\n');
}

}  // namespace

int ExportAll(const Request& request)
{
    const auto gameDir = GameFolder(request.gameDir);
    if (!gameDir)
        return 1;
    const fs::path folder = PathFromUtf8(request.folder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Print(stderr, "tesslar-cop: cannot create " + request.folder + ": " + error.message() + "\n");
        return 1;
    }
    bool failed = false;
    for (const TrackEntry& entry : TrackCatalogue) {
        const TrackState track = NewTrack(entry, TrackFilePath(*gameDir, entry));
        const std::string shown = PathOnDisk(track.path);
        const auto onDisk = ReadTrackFileIfAny(track);
        if (onDisk.IsUnreadable()) {
            CannotOpen(shown, onDisk.Why());
            failed = true;
            continue;
        }
        const LoadedTrack* file = onDisk.Found();
        if (!file) {
            Print(stderr, "tesslar-cop: " + shown + " does not exist; it has no layout\n");
            continue;
        }
        TellDamage(shown, InspectFile(file->bytes, *file));
        if (!WriteLayoutFile(folder, entry, LayoutText(file->state)))
            failed = true;
    }
    return failed ? 1 : 0;
}

}  // namespace tesslar::cop

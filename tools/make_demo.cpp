// tesslar-demo: writes a game folder to try the editor on, with cops on every track but one.
#include <filesystem>
#include <string>
#include <vector>

#include "Console.h"
#include "CopFile.h"
#include "CopRecords.h"
#include "KeptVersions.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "SaveKeeping.h"
#include "TrackCatalogue.h"
#include "TrackState.h"

using namespace tesslar;

namespace {

// The track left without a file, so the editor's question about a missing file can be tried.
constexpr std::string_view TrackWithoutFile = "Monaco5.cop";

// Every third slot holds a cop; the kinds rotate and some stand off their nominal place.
TrackState DemoTrack(const std::string& gameDir, std::size_t trackIndex)
{
    const TrackEntry& entry = TrackCatalogue[trackIndex];
    TrackState state = NewTrack(entry, TrackFilePath(gameDir, entry));
    for (std::size_t slot = trackIndex % 3; slot < entry.slotCount; slot += 3) {
        SetKind(state, slot, AllKinds[(slot / 3 + trackIndex) % KindCount]);
        const int offset = static_cast<int>(slot % 5) * 10 - 20;  // -20 to +20, inside the slot's window
        state.slots[slot].position += offset;
    }
    return state;
}

std::string Usage()
{
    return "Usage: tesslar-demo [--force] FOLDER\n"
           "       tesslar-demo --help\n"
           "Writes FOLDER/gamedata/track/cops/ with a cop file for every track but " +
           std::string(TrackWithoutFile) +
           ".\n"
           "A FOLDER that holds a gamedata folder already is left as it is, unless --force is given.\n";
}

int WrongArguments(const std::string& what)
{
    Print(stderr, "tesslar-demo: " + what + '\n' + Usage());
    return 2;
}

// Every track's cop file but one, written into the cops folder that is there, whatever its
// capitals, as the editor would. False after saying what failed.
bool WriteDemoFolder(const std::string& gameDir)
{
    std::error_code ec;
    if (!FolderExists(CopsFolderPath(gameDir)))
        std::filesystem::create_directories(PathFromUtf8(CopsFolderPath(gameDir)), ec);
    if (ec) {
        Print(stderr, "tesslar-demo: cannot create " + CopsFolderPath(gameDir) + ": " + ec.message() + '\n');
        return false;
    }
    // What --force writes over is kept, as the editor keeps what its saves replace.
    FolderVersionStore store(VersionsFolder());
    for (std::size_t i = 0; i < TrackCount; ++i) {
        const TrackState state = DemoTrack(gameDir, i);
        const auto onDisk = ReadTrackFileIfAny(state);
        std::error_code error = onDisk.Why();
        if (!error && TrackCatalogue[i].fileName == TrackWithoutFile) {
            if (const LoadedTrack* file = onDisk.Found(); file && !(error = store.Keep(state.path, file->bytes)))
                std::filesystem::remove(*FindPathIgnoringCase(PathFromUtf8(state.path)), error);
        } else if (!error) {
            error = SaveKeeping(state, BytesOf(onDisk), store).error;
        }
        if (error) {
            Print(stderr, "tesslar-demo: cannot write " + state.path + ": " + error.message() + '\n');
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    if (args.size() == 2 && args[1] == "--help") {
        Print(stdout, Usage());
        return 0;
    }
    bool force = false;
    std::vector<std::string> folders;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--force")
            force = true;
        else if (args[i].size() > 1 && args[i].starts_with('-'))
            return WrongArguments("unknown option " + args[i]);
        else
            folders.push_back(args[i]);
    }
    if (folders.size() != 1)
        return WrongArguments(folders.empty() ? "no FOLDER given" : "unexpected argument " + folders[1]);
    const std::string gameDir = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(folders[0])));
    // A game folder copied from Windows may spell it "GameData".
    if (FolderExists(Utf8FromPath(PathFromUtf8(gameDir) / "gamedata")) && !force) {
        Print(stderr, "tesslar-demo: " + gameDir +
                          " already holds a gamedata folder; nothing was written (--force writes the demo's cop files "
                          "over its own)\n");
        return 1;
    }
    if (!WriteDemoFolder(gameDir))
        return 1;
    Print(stdout, gameDir + '\n');
    return 0;
}

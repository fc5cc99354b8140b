// tesslar-demo: writes a game folder to try the editor on, with cops on every track but one.
#include <filesystem>
#include <string>
#include <vector>

#include "Console.h"
#include "CopFile.h"
#include "CopRecords.h"
#include "NativeFile.h"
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

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args = Utf8Arguments(argc, argv);
    if (args.size() != 2) {
        Print(stderr,
              "Usage: tesslar-demo FOLDER\nWrites FOLDER/gamedata/track/cops/ with a cop file for every track but " +
                  std::string(TrackWithoutFile) + ".\n");
        return 2;
    }
    std::error_code ec;
    const std::string gameDir = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(args[1])));
    std::filesystem::create_directories(PathFromUtf8(CopsFolderPath(gameDir)), ec);
    if (ec) {
        Print(stderr, "tesslar-demo: cannot create " + CopsFolderPath(gameDir) + ": " + ec.message() + '\n');
        return 1;
    }
    for (std::size_t i = 0; i < TrackCount; ++i) {
        const TrackState state = DemoTrack(gameDir, i);
        if (TrackCatalogue[i].fileName == TrackWithoutFile) {
            std::filesystem::remove(PathFromUtf8(state.path), ec);
            continue;
        }
        if (const std::error_code error = WriteTrackFile(state)) {
            Print(stderr, "tesslar-demo: cannot write " + state.path + ": " + error.message() + '\n');
            return 1;
        }
    }
    Print(stdout, gameDir + '\n');
    return 0;
}

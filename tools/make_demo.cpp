// tesslar-demo: writes a game folder to try the editor on, with cops on every track but one.
#include <filesystem>
#include <iostream>
#include <string>

#include "CopFile.h"
#include "CopRecords.h"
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
    if (argc != 2) {
        std::cerr << "Usage: tesslar-demo FOLDER\n"
                     "Writes FOLDER/gamedata/track/cops/ with a cop file for every track but "
                  << TrackWithoutFile << ".\n";
        return 2;
    }
    const std::string gameDir = std::filesystem::absolute(argv[1]).string();
    std::error_code ec;
    std::filesystem::create_directories(CopsFolderPath(gameDir), ec);
    if (ec) {
        std::cerr << "tesslar-demo: cannot create " << CopsFolderPath(gameDir) << ": " << ec.message() << '\n';
        return 1;
    }
    for (std::size_t i = 0; i < TrackCount; ++i) {
        const TrackState state = DemoTrack(gameDir, i);
        if (TrackCatalogue[i].fileName == TrackWithoutFile) {
            std::filesystem::remove(state.path, ec);
            continue;
        }
        if (const std::error_code error = WriteTrackFile(state)) {
            std::cerr << "tesslar-demo: cannot write " << state.path << ": " << error.message() << '\n';
            return 1;
        }
    }
    std::cout << gameDir << '\n';
    return 0;
}

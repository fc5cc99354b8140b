// tesslar-cop: shows or rewrites a cop file from scripts, exactly as the editor reads and saves it.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "CopFile.h"
#include "TrackCatalogue.h"
#include "TrackInfo.h"

using namespace tesslar;

namespace {

constexpr const char* Usage =
    "Usage: tesslar-cop show TRACK FILE\n"
    "       tesslar-cop resave TRACK FILE\n"
    "       tesslar-cop --help | --version\n"
    "TRACK is the track's number in the editor's list, 0 to 14.\n"
    "show    prints the track's information lines, one line per slot (index position kind)\n"
    "        and how many records a save would drop.\n"
    "resave  writes FILE back exactly as the editor's Save does.\n";

std::optional<std::size_t> ParseTrack(const char* text)
{
    std::size_t index = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, index);
    if (ec != std::errc{} || ptr != end || ptr == text || index >= TrackCount)
        return std::nullopt;
    return index;
}

// Scripts read a kind as its row in the kind table, 6 for no cop or an unknown one.
int KindNumber(SlotContent content)
{
    const std::optional<CopKind> kind = content.Kind();
    return kind ? static_cast<int>(KindIndex(*kind)) : static_cast<int>(KindCount);
}

int Show(const LoadedTrack& loaded)
{
    for (const std::string& line : InformationLines(loaded.state))
        std::cout << line << '\n';
    for (std::size_t i = 0; i < SlotsInUse(loaded.state); ++i)
        std::cout << i << ' ' << PositionText(loaded.state.slots[i]) << ' ' << KindNumber(KindOfSlot(loaded.state, i))
                  << '\n';
    std::cout << "Records not kept by Save: " << loaded.report.notKept << '\n';
    return 0;
}

int Resave(const LoadedTrack& loaded, const std::string& file)
{
    if (IsReadOnlyTrack(loaded.state.name)) {
        std::cerr << "tesslar-cop: " << loaded.state.name << " is read-only; nothing was written\n";
        return 1;
    }
    if (const std::error_code error = WriteTrackFile(loaded.state)) {
        std::cerr << "tesslar-cop: cannot write " << file << ": " << error.message() << "; it was left as it was\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << Usage;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tesslar-cop " << TESSLAR_VERSION << '\n';
        return 0;
    }
    const std::string command = argc == 4 ? argv[1] : "";
    const auto track = argc == 4 ? ParseTrack(argv[2]) : std::nullopt;
    if ((command != "show" && command != "resave") || !track) {
        std::cerr << Usage;
        return 2;
    }
    const std::string file = argv[3];
    const auto loaded = ReadTrackFile(NewTrack(TrackCatalogue[*track], file));
    if (!loaded) {
        std::cerr << "tesslar-cop: cannot open " << file << ": " << loaded.error().message() << '\n';
        return 1;
    }
    return command == "show" ? Show(*loaded) : Resave(*loaded, file);
}

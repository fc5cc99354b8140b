// tesslar-cop: shows or rewrites a cop file from scripts, exactly as the editor reads and saves it.
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Console.h"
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

std::optional<std::size_t> ParseTrack(const std::string& text)
{
    std::size_t index = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, index);
    if (ec != std::errc{} || ptr != end || ptr == text.data() || index >= TrackCount)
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
    std::ostringstream out;
    for (const std::string& line : InformationLines(loaded.state))
        out << line << '\n';
    for (std::size_t i = 0; i < SlotsInUse(loaded.state); ++i)
        out << i << ' ' << PositionText(loaded.state.slots[i]) << ' ' << KindNumber(KindOfSlot(loaded.state, i))
            << '\n';
    out << "Records not kept by Save: " << loaded.report.dropped << '\n';
    Print(stdout, out.str());
    return 0;
}

int Resave(const LoadedTrack& loaded, const std::string& file)
{
    if (IsReadOnlyTrack(loaded.state.name)) {
        Print(stderr, "tesslar-cop: " + loaded.state.name + " is read-only; nothing was written\n");
        return 1;
    }
    if (const std::error_code error = WriteTrackFile(loaded.state)) {
        Print(stderr, "tesslar-cop: cannot write " + file + ": " + error.message() + "; it was left as it was\n");
        return 1;
    }
    return 0;
}

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[1] == "--help") {
        Print(stdout, Usage);
        return 0;
    }
    if (args.size() == 2 && args[1] == "--version") {
        Print(stdout, std::string("tesslar-cop ") + TESSLAR_VERSION + '\n');
        return 0;
    }
    const std::string command = args.size() == 4 ? args[1] : "";
    const auto track = args.size() == 4 ? ParseTrack(args[2]) : std::nullopt;
    if ((command != "show" && command != "resave") || !track) {
        Print(stderr, Usage);
        return 2;
    }
    const std::string& file = args[3];
    const auto loaded = ReadTrackFile(NewTrack(TrackCatalogue[*track], file));
    if (!loaded) {
        Print(stderr, "tesslar-cop: cannot open " + file + ": " + loaded.error().message() + '\n');
        return 1;
    }
    return command == "show" ? Show(*loaded) : Resave(*loaded, file);
}

}  // namespace

// Scripts get a message and status 1 for any failure; an abort would leave them a core dump.
int main(int argc, char** argv)
{
    try {
        return Run(Utf8Arguments(argc, argv));
    } catch (const std::exception& error) {
        // Nothing here allocates: the failure may be that memory ran out.
        std::fprintf(stderr, "tesslar-cop: %s\n", error.what());
    } catch (...) {
        std::fputs("tesslar-cop: unknown failure\n", stderr);
    }
    return 1;
}

// tesslar-cop: shows or rewrites a cop file from scripts, exactly as the editor reads and saves it.
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Console.h"
#include "CopFile.h"
#include "FileBytes.h"
#include "FileDamage.h"
#include "FileError.h"
#include "KeptVersions.h"
#include "LayoutText.h"
#include "NativeFile.h"
#include "SaveKeeping.h"
#include "TrackCatalogue.h"
#include "TrackInfo.h"
#include "WholeNumber.h"

using namespace tesslar;

namespace {

constexpr const char* Usage =
    "Usage: tesslar-cop show TRACK FILE\n"
    "       tesslar-cop resave [--force] TRACK FILE\n"
    "       tesslar-cop export TRACK FILE\n"
    "       tesslar-cop import [--from LAYOUT] TRACK FILE\n"
    "       tesslar-cop set [--force] TRACK FILE SLOT KIND [POSITION]\n"
    "       tesslar-cop --help | --version\n"
    "TRACK is the track's number in the editor's list, 0 to 14.\n"
    "show    prints the track's information lines, one line per slot (index position kind)\n"
    "        and how many records a save would drop; what a save would not write back is\n"
    "        told on standard error, one line per point.\n"
    "resave  writes FILE back exactly as the editor's Save does, and keeps what it replaces\n"
    "        among the editor's kept versions. A file that holds anything the save would not\n"
    "        write back is left as it is, unless --force is given.\n"
    "export  prints the track's cops as a layout: one line per cop, \"position kind\", the kind\n"
    "        by its name (black-and-white blue green light-blue red yellow) or an unknown\n"
    "        code as three numbers (0,-1,0); # starts a comment.\n"
    "import  writes FILE with the cops of a layout, read from standard input or from\n"
    "        --from LAYOUT, as a save does; a wrong line is named and nothing is written.\n"
    "set     puts a cop of KIND (a kind's name or its button, 1 to 6; 0 takes the cop out)\n"
    "        into SLOT (the index show prints, 0 for the first), at POSITION if given (inside\n"
    "        the slot's window), and writes FILE as resave does.\n";

std::optional<std::size_t> ParseTrack(const std::string& text)
{
    const auto index = ParseWholeNumber<std::size_t>(text);
    return index && *index < TrackCount ? index : std::nullopt;
}

struct Request {
    std::string command;  // show, resave, export or import
    std::size_t track = 0;
    std::string file;
    bool force = false;
    std::optional<std::string> layout;  // import's --from; standard input without it
    // set's slot, kind (nullopt: take the cop out) and position
    std::size_t slot = 0;
    std::optional<CopKind> kind;
    std::optional<std::int32_t> position;
};

// A kind's name or its button, 1 to 6, as its button; 0 for no cop.
std::optional<std::size_t> ParseButton(const std::string& text)
{
    for (const CopKind kind : AllKinds) {
        if (text == KindName(kind))
            return KindIndex(kind) + 1;
    }
    const auto button = ParseWholeNumber<std::size_t>(text);
    return button && *button <= KindCount ? button : std::nullopt;
}

// set's SLOT KIND [POSITION], checked against the track; what is wrong, or nothing.
std::optional<std::string> ParseSetOperands(Request& request, const std::vector<std::string>& operands)
{
    const TrackEntry& entry = TrackCatalogue[request.track];
    const auto slot = ParseWholeNumber<std::size_t>(operands[2]);
    if (!slot || *slot >= entry.slotCount)
        return "slot " + operands[2] + " is not 0 to " + std::to_string(entry.slotCount - 1) + " on " +
               std::string(entry.label);
    request.slot = *slot;
    const auto button = ParseButton(operands[3]);
    if (!button)
        return "kind " + operands[3] + " is none of 0 to 6, black-and-white, blue, green, light-blue, red, yellow";
    if (*button > 0)
        request.kind = AllKinds[*button - 1];
    if (operands.size() < 5)
        return std::nullopt;
    if (!request.kind)
        return std::string("a POSITION needs a KIND of 1 to 6");
    const std::optional<std::int32_t> position = ParseSlotPosition(operands[4], request.slot, SlotStep);
    const auto [low, high] = SlotWindow(request.slot, SlotStep);
    if (!position)
        return "position " + operands[4] + " is not in slot " + operands[2] + "'s window, " + std::to_string(low) +
               " to " + std::to_string(high);
    request.position = *position;
    return std::nullopt;
}

// An option, as opposed to a track number such as -1, which is wrong in its own way.
bool IsOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

// The request the arguments make, or what is wrong with them.
std::variant<Request, std::string> ParseArguments(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return std::string("no command");
    if ((args[1] == "--help" || args[1] == "--version") && args.size() > 2)
        return "unexpected argument " + args[2];
    if (IsOption(args[1]))
        return "unknown option " + args[1];
    Request request;
    request.command = args[1];
    if (request.command != "show" && request.command != "resave" && request.command != "export" &&
        request.command != "import" && request.command != "set")
        return "unknown command " + request.command;
    std::vector<std::string> operands;
    for (auto arg = args.begin() + 2; arg != args.end(); ++arg) {
        if (*arg == "--force" && (request.command == "resave" || request.command == "set")) {
            request.force = true;
        } else if (*arg == "--from" && request.command == "import") {
            if (++arg == args.end())
                return std::string("--from needs a LAYOUT file");
            request.layout = *arg;
        } else if (IsOption(*arg)) {
            return "unknown option " + *arg + " for " + request.command;
        } else {
            operands.push_back(*arg);
        }
    }
    const bool set = request.command == "set";
    if (operands.size() < (set ? 4u : 2u))
        return request.command + (set ? " needs TRACK, FILE, SLOT and KIND" : " needs TRACK and FILE");
    if (operands.size() > (set ? 5u : 2u))
        return "unexpected argument " + operands[set ? 5 : 2];
    const auto track = ParseTrack(operands[0]);
    if (!track)
        return "track " + operands[0] + " is not 0 to " + std::to_string(TrackCount - 1);
    request.track = *track;
    request.file = operands[1];
    if (set) {
        if (auto wrong = ParseSetOperands(request, operands))
            return *wrong;
    }
    return request;
}

// One line per point, each with its figure; scripts read them.
std::string DamageLines(const FileDamage& damage)
{
    std::ostringstream out;
    if (damage.dropped > 0)
        out << "records a save drops: " << damage.dropped << '\n';
    if (damage.strayBytes > 0)
        out << "bytes after the last whole record: " << damage.strayBytes << '\n';
    if (damage.headerCount)
        out << "header count: " << *damage.headerCount << ", records in the file: " << damage.records << '\n';
    return out.str();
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
    Print(stderr, DamageLines(InspectFile(loaded.bytes, loaded)));
    return 0;
}

int Export(const LoadedTrack& loaded)
{
    Print(stdout, LayoutText(loaded.state));
    Print(stderr, DamageLines(InspectFile(loaded.bytes, loaded)));
    return 0;
}

// Writes state to file in place of what it held (asRead), as the editor's Save does.
int Write(TrackState state, const LastRead& asRead, const std::string& file)
{
    // Kept under the file's whole path, as the editor keeps the files it saves.
    state.path = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(file)).lexically_normal());
    FolderVersionStore store(VersionsFolder());
    const ReplaceOutcome outcome = SaveKeeping(state, asRead, store);
    if (outcome.error) {
        Print(stderr,
              "tesslar-cop: cannot write " + file + ": " + outcome.error.message() + "; it was left as it was\n");
        return 1;
    }
    // The save stands: only the other program's bytes needed a word.
    if (outcome.changedMeanwhile && outcome.notKept)
        Print(stderr, "tesslar-cop: another program changed " + file +
                          " just before the save; its content cannot be "
                          "kept (" +
                          outcome.notKept.message() + ") and is left in " + Utf8FromPath(outcome.leftAt) + "\n");
    else if (outcome.changedMeanwhile)
        Print(stderr, "tesslar-cop: another program changed " + file +
                          " just before the save; its content is kept in " + store.FolderOf(state.path) + "\n");
    return 0;
}

bool RefusedAsReadOnly(const TrackState& track)
{
    if (!IsReadOnlyTrack(track.name))
        return false;
    Print(stderr, "tesslar-cop: " + track.name + " is read-only; nothing was written\n");
    return true;
}

// A file that holds what a save would not write back is left as it is unless forced.
bool RefusedAsDamaged(const LoadedTrack& loaded, const std::string& file, bool force)
{
    const FileDamage damage = InspectFile(loaded.bytes, loaded);
    if (!damage.Any() || force)
        return false;
    Print(stderr, "tesslar-cop: " + file +
                      " holds what a save would not write back; nothing was written (--force writes it anyway)\n" +
                      DamageLines(damage));
    return true;
}

int Resave(LoadedTrack loaded, const std::string& file, bool force)
{
    if (RefusedAsReadOnly(loaded.state) || RefusedAsDamaged(loaded, file, force))
        return 1;
    return Write(std::move(loaded.state), loaded.bytes, file);
}

int CannotOpen(const std::string& file, std::error_code error)
{
    Print(stderr, "tesslar-cop: cannot open " + file + ": " + error.message() + '\n');
    return 1;
}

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
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        text.append(buffer, n);
        if (text.size() > MaxFileSize) {
            Print(stderr, "tesslar-cop: the layout on standard input is larger than 1 MiB\n");
            return std::nullopt;
        }
    }
    return text;
}

int Set(const Request& request)
{
    const TrackState track = NewTrack(TrackCatalogue[request.track], request.file);
    if (RefusedAsReadOnly(track))
        return 1;
    // A file that is not there yet is made, as the editor's Save makes it.
    const auto onDisk = ReadTrackFileIfAny(track);
    if (!onDisk)
        return CannotOpen(request.file, onDisk.error());
    const LoadedTrack loaded = *onDisk ? **onDisk : LoadedTrack{EmptyCopyOf(track), {}, {}};
    if (RefusedAsDamaged(loaded, request.file, request.force))
        return 1;
    TrackState changed = loaded.state;
    if (!request.kind) {
        RemoveCop(changed, request.slot);
    } else {
        SetKind(changed, request.slot, *request.kind);
        if (request.position)
            changed.slots[request.slot].position = *request.position;
    }
    return Write(std::move(changed), BytesOf(*onDisk), request.file);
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
    if (!onDisk)
        return CannotOpen(request.file, onDisk.error());
    return Write(std::get<TrackState>(std::move(laid)), BytesOf(*onDisk), request.file);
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
    const auto parsed = ParseArguments(args);
    if (const auto* wrong = std::get_if<std::string>(&parsed)) {
        Print(stderr, "tesslar-cop: " + *wrong + '\n' + Usage);
        return 2;
    }
    const Request& request = std::get<Request>(parsed);
    if (request.command == "import")
        return Import(request);
    if (request.command == "set")
        return Set(request);
    const std::string& file = request.file;
    const auto loaded = ReadTrackFile(NewTrack(TrackCatalogue[request.track], file));
    if (!loaded)
        return CannotOpen(file, loaded.error());
    if (request.command == "export")
        return Export(*loaded);
    return request.command == "show" ? Show(*loaded) : Resave(std::move(*loaded), file, request.force);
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

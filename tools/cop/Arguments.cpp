/*
 * Turns the argument list into a Request. Argument 1 names a command looked up in Commands.
 * ParseOperands splits the rest into the options that command's Syntax allows and operands counted
 * against its needs. Then track and file, or game folder and folder, are filled in, and set's
 * slot, kind and position are checked against the track's catalogue entry. Any fault returns a
 * message in place of the request.
 */
#include "Arguments.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "CopRecords.h"
#include "LayoutText.h"
#include "TrackCatalogue.h"
#include "WholeNumber.h"

namespace tesslar::cop {

namespace {

std::optional<std::size_t> ParseTrack(const std::string& text)
{
    const auto index = ParseWholeNumber<std::size_t>(text);
    // An index at or past TrackCount gives nothing, as a non-number does.
    return index && *index < TrackCount ? index : std::nullopt;
}

// A kind's name or its button, 1 to 6, as its button; 0 for no cop.
std::optional<std::size_t> ParseButton(const std::string& text)
{
    for (const CopKind kind : AllKinds) {
        // A name gives its KindIndex plus one, so a name and its button number parse to the same
        // value; 0 means no cop.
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
    // operands[2] and operands[3] exist: set needs four operands and ParseOperands checked that.
    const auto slot = ParseWholeNumber<std::size_t>(operands[2]);
    if (!slot || *slot >= entry.slotCount)
        return "slot " + operands[2] + " is not 0 to " + std::to_string(entry.slotCount - 1) + " on " +
               std::string(entry.label);
    request.slot = *slot;
    const auto button = ParseButton(operands[3]);
    if (!button)
        return "kind " + operands[3] + " is none of 0 to 6, black-and-white, blue, green, light-blue, red, yellow";
    // Button 0 leaves request.kind empty, which the POSITION check below relies on.
    if (*button > 0)
        request.kind = AllKinds[*button - 1];
    if (operands.size() < 5)
        return std::nullopt;
    if (!request.kind)
        return std::string("a POSITION needs a KIND of 1 to 6");
    const std::optional<std::int32_t> position = ParseSlotPosition(operands[4], request.slot, SlotStep);
    // The window is computed before the check so the message can give its bounds.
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
    // A lone "-" and "-1" count as operands; "-1" then fails as a track number rather than as an
    // unknown option.
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

// What a command takes: the operands it needs, how many more it may have, its options.
struct Syntax {
    std::string_view command;
    std::vector<std::string_view> needs;
    // How many operands may follow the needed ones.
    std::size_t optional = 0;
    bool force = false;   // --force
    bool from = false;    // --from LAYOUT
    bool create = false;  // --create
};

// Fields in order: command, operands needed, optional count, then --force, --from, --create. So
// resave and set take --force, import takes --from and import-all takes --create.
const Syntax Commands[] = {
    {"show", {"TRACK", "FILE"}},
    {"resave", {"TRACK", "FILE"}, 0, true},
    {"export", {"TRACK", "FILE"}},
    {"import", {"TRACK", "FILE"}, 0, false, true},
    {"set", {"TRACK", "FILE", "SLOT", "KIND"}, 1, true},
    {"export-all", {"GAMEDIR", "OUTDIR"}},
    {"import-all", {"GAMEDIR", "INDIR"}, 0, false, false, true},
};

// "TRACK and FILE", "TRACK, FILE, SLOT and KIND"
std::string Listed(const std::vector<std::string_view>& names)
{
    std::string text(names.front());
    for (std::size_t i = 1; i < names.size(); ++i)
        (text += i + 1 < names.size() ? ", " : " and ") += names[i];
    return text;
}

// The request's options and operands; what is wrong, or nothing.
std::optional<std::string> ParseOperands(Request& request, const Syntax& syntax, std::vector<std::string>& operands,
                                         const std::vector<std::string>& args)
{
    // Starts past the program name and the command, which ParseArguments has already checked.
    for (auto arg = args.begin() + 2; arg != args.end(); ++arg) {
        if (*arg == "--force" && syntax.force) {
            request.force = true;
        } else if (*arg == "--create" && syntax.create) {
            request.create = true;
        } else if (*arg == "--from" && syntax.from) {
            // The argument after --from is taken as the layout file even when it looks like an
            // option.
            if (++arg == args.end())
                return std::string("--from needs a LAYOUT file");
            request.layout = *arg;
        } else if (IsOption(*arg)) {
            return "unknown option " + *arg + " for " + request.command;
        } else {
            operands.push_back(*arg);
        }
    }
    if (operands.size() < syntax.needs.size())
        return request.command + " needs " + Listed(syntax.needs);
    if (operands.size() > syntax.needs.size() + syntax.optional)
        return "unexpected argument " + operands[syntax.needs.size() + syntax.optional];
    return std::nullopt;
}

}  // namespace

std::variant<Request, std::string> ParseArguments(const std::vector<std::string>& args)
{
    if (args.size() < 2)
        return std::string("no command");
    // Anything after --help or --version is reported before the option check.
    if ((args[1] == "--help" || args[1] == "--version") && args.size() > 2)
        return "unexpected argument " + args[2];
    if (IsOption(args[1]))
        return "unknown option " + args[1];
    Request request;
    request.command = args[1];
    const auto syntax = std::find_if(std::begin(Commands), std::end(Commands),
                                     [&](const Syntax& known) { return known.command == request.command; });
    if (syntax == std::end(Commands))
        return "unknown command " + request.command;
    std::vector<std::string> operands;
    if (auto wrong = ParseOperands(request, *syntax, operands, args))
        return *wrong;
    // The commands on a whole game folder take no track; their two operands are the folders.
    if (syntax->needs.front() == "GAMEDIR") {
        request.gameDir = operands[0];
        request.folder = operands[1];
        return request;
    }
    const auto track = ParseTrack(operands[0]);
    if (!track)
        return "track " + operands[0] + " is not 0 to " + std::to_string(TrackCount - 1);
    request.track = *track;
    request.file = operands[1];
    // Only set takes a slot, kind and position.
    if (request.command == "set") {
        if (auto wrong = ParseSetOperands(request, operands))
            return *wrong;
    }
    return request;
}

}  // namespace tesslar::cop

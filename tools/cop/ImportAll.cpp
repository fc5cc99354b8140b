#include <algorithm>
#include <filesystem>
#include <map>
#include <variant>
#include <vector>

#include "Commands.h"
#include "Console.h"
#include "CopFile.h"
#include "FileBytes.h"
#include "Folders.h"
#include "LayoutText.h"
#include "Messages.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "TrackFiles.h"

namespace tesslar::cop {

namespace fs = std::filesystem;

namespace {

// The layout files in folder, by the track they name, in the catalogue's order; nullopt after
// saying why the folder cannot be read. Other files are told of and passed over; hidden files
// and folders, such as a version control's, silently. Two files for one track are wrong.
std::optional<std::map<const TrackEntry*, fs::path>> LayoutFilesIn(const std::string& folder, bool& wrong)
{
    std::error_code error;
    std::vector<fs::path> names;
    for (fs::directory_iterator it(PathFromUtf8(folder), error), end; !error && it != end; it.increment(error))
        names.push_back(it->path());
    if (error) {
        CannotOpen(folder, error);
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    std::map<const TrackEntry*, fs::path> layouts;
    for (const fs::path& path : names) {
        const TrackEntry* entry = TrackOfLayoutFile(path.filename());
        if (!entry) {
            std::error_code notFolder;
            if (!Utf8FromPath(path.filename()).starts_with('.') && !fs::is_directory(path, notFolder))
                Print(stderr, "tesslar-cop: " + Utf8FromPath(path) + " names no track; it is passed over\n");
        } else if (const auto [first, added] = layouts.emplace(entry, path); !added) {
            Print(stderr, "tesslar-cop: " + Utf8FromPath(first->second) + " and " + Utf8FromPath(path) +
                              " are both layouts of " + std::string(entry->fileName) + "\n");
            wrong = true;
        }
    }
    return layouts;
}

// A cop file to write, as checked.
struct Planned {
    TrackState state;
    LastRead asRead;
    std::string shown;
};

// Checks the layout at path against its track and the cop file it is for, and adds the write it
// asks for to plan: none for a file that would not change, nor for the read-only track. False
// after saying what is wrong.
bool Check(const TrackEntry& entry, const fs::path& path, const std::string& gameDir, bool create,
           std::vector<Planned>& plan)
{
    const std::string layout = Utf8FromPath(path);
    const TrackState track = NewTrack(entry, TrackFilePath(gameDir, entry));
    if (IsReadOnlyTrack(track.name)) {
        Print(stderr, "tesslar-cop: " + layout + ": " + track.name + " is read-only; its cop file is left alone\n");
        return true;
    }
    const auto text = ReadFileBytes(path);
    if (!text) {
        CannotOpen(layout, text.error());
        return false;
    }
    auto laid = ReadLayoutText(std::string(text->begin(), text->end()), track);
    if (const auto* wrong = std::get_if<LayoutError>(&laid)) {
        Print(stderr, "tesslar-cop: " + layout + ":" + std::to_string(wrong->line) + ": " + wrong->what + "\n");
        return false;
    }
    const std::string shown = PathOnDisk(track.path);
    const auto onDisk = ReadTrackFileIfAny(track);
    if (onDisk.IsUnreadable()) {
        CannotOpen(shown, onDisk.Why());
        return false;
    }
    if (onDisk.IsMissing() && !create) {
        Print(stderr, "tesslar-cop: " + shown + " does not exist; --create makes it\n");
        return false;
    }
    if (const std::error_code refused = SaveRefusal(track)) {
        Print(stderr, "tesslar-cop: cannot write " + shown + ": " + refused.message() + "\n");
        return false;
    }
    TrackState& state = std::get<TrackState>(laid);
    if (const LoadedTrack* file = onDisk.Found(); file && EncodeRecords(state) == file->bytes)
        return true;
    plan.push_back({std::move(state), BytesOf(onDisk), shown});
    return true;
}

std::string Listed(const std::vector<Planned>& plan, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (text.empty() ? "" : ", ") + plan[i].shown;
    return text.empty() ? "none" : text;
}

}  // namespace

int ImportAll(const Request& request)
{
    const auto gameDir = GameFolder(request.gameDir);
    if (!gameDir)
        return 1;
    bool wrong = false;
    const auto layouts = LayoutFilesIn(request.folder, wrong);
    if (!layouts)
        return 1;
    if (layouts->empty())
        Print(stderr, "tesslar-cop: " + request.folder + " holds no layout file, such as alps.cop.txt\n");
    std::vector<Planned> plan;
    for (const auto& [entry, path] : *layouts) {
        if (!Check(*entry, path, *gameDir, request.create, plan))
            wrong = true;
    }
    if (wrong) {
        Print(stderr, "tesslar-cop: nothing was written\n");
        return 1;
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (!SaveTold(plan[i].state, plan[i].asRead, plan[i].shown)) {
            Print(stderr, "tesslar-cop: written before that: " + Listed(plan, 0, i) +
                              "; not written: " + Listed(plan, i, plan.size()) + "\n");
            return 1;
        }
        Print(stdout, plan[i].shown + '\n');
    }
    return 0;
}

}  // namespace tesslar::cop

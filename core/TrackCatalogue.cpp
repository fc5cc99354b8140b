/*
 * Defines the fixed table of fifteen tracks and maps a track-list index into it. The index is
 * narrowed to a signed byte first, so indexes that agree in their low eight bits pick the same
 * entry. The file also joins a game directory with the cops folder, and with a track's file name,
 * to give paths.
 */
#include "TrackCatalogue.h"

namespace tesslar {

// In each row the slot count is the length divided by SlotStep (1700 / 100 = 17), so the last
// slot's nominal position equals the track's length.
const std::array<TrackEntry, TrackCount> TrackCatalogue = {{
    {"Alps", "alps.cop", "Alps", 1700, 17},
    {"Industrial", "industrial.cop", "Zone Industriale", 1600, 16},
    {"Autobahn", "autobahn.cop", "Autobahn", 4100, 41},
    {"SkidPad", "skidpad.cop", "SkidPad", 200, 2},
    {"Canyon", "canyon.cop", "Canyon (Corsica)", 2400, 24},
    {"Coastal", "coastal.cop", "Coastal (Cote d`Azur)", 1300, 13},
    {"Forest", "forest.cop", "Forest (Schwarzwald)", 1700, 17},
    {"Foothills", "foothills.cop", "Foothills (Pyrenees)", 1300, 13},
    {"Castle", "castle.cop", "Castle (Auvergne)", 3700, 37},
    {"Farmland", "farmland.cop", "Farmland (Normandie)", 1500, 15},
    {"Monaco1", "Monaco1.cop", "Monte Carlo 1 (Monaco)", 1600, 16},
    {"Monaco2", "Monaco2.cop", "Monte Carlo 2 (Monaco)", 1600, 16},
    {"Monaco3", "Monaco3.cop", "Monte Carlo 3 (Monaco)", 1600, 16},
    {"Monaco4", "Monaco4.cop", "Monte Carlo 4 (Monaco)", 1600, 16},
    {"Monaco5", "Monaco5.cop", "Monte Carlo 5 (Monaco)", 1600, 16},
}};

const TrackEntry* LookupTrack(int selectedIndex)
{
    // The list's index reaches the catalogue as a signed byte, so 256 means 0.
    const auto narrowed = static_cast<std::int8_t>(selectedIndex);
    // Worked numbers: 3 selects SkidPad, and 259 narrows to 3 as well. 200 narrows to -56 and is
    // refused, as are -1 and any value from 15 upward.
    if (narrowed < 0 || static_cast<std::size_t>(narrowed) >= TrackCount)
        return nullptr;
    return &TrackCatalogue[static_cast<std::size_t>(narrowed)];
}

std::string CopsFolderPath(std::string_view gameDir)
{
    std::string path(gameDir);
    path += CopsSubPath;
    return path;
}

std::string TrackFilePath(std::string_view gameDir, const TrackEntry& entry)
{
    // The folder path already ends in a separator, so the file name is appended directly.
    return CopsFolderPath(gameDir) + std::string(entry.fileName);
}

bool IsReadOnlyTrack(std::string_view displayName)
{
    // The test is on the loaded track's display name, not its label or file name; only the exact
    // text "Autobahn" matches.
    return displayName == "Autobahn";
}

}  // namespace tesslar

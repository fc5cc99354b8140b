#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "TrackCatalogue.h"

// The two folders export-all and import-all work between: a game folder and a folder of layouts.
namespace tesslar::cop {

// A track's layout file: the catalogue's name of its cop file with ".txt" appended
// ("alps.cop.txt", "Monaco1.cop.txt"), whatever the capitals of the cop file on disk.
std::string LayoutFileName(const TrackEntry& entry);

// The track whose layout file bears this name, in any capitals; nullptr for none.
const TrackEntry* TrackOfLayoutFile(const std::filesystem::path& name);

// The game folder given, from the root; nullopt after saying that it holds no cops folder.
std::optional<std::string> GameFolder(const std::string& given);

}  // namespace tesslar::cop

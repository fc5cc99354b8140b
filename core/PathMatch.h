#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tesslar {

// Whether two names in one folder are the same to Windows: equal but for the case of ASCII letters.
bool SameNameIgnoringCase(const std::filesystem::path& a, const std::filesystem::path& b);

// Game folders copied from Windows keep any capitalisation ("GameData", "ALPS.COP").
// Where the exact path does not exist, each part is matched ASCII-case-blind against
// its parent folder. nullopt when no such path exists.
std::optional<std::filesystem::path> FindPathIgnoringCase(const std::filesystem::path& wanted);

// The path as it is on disk, capitals and all, so that it can be copied into a terminal; as
// given where nothing is there yet. path: UTF-8.
std::string PathOnDisk(const std::string& path);

// path: UTF-8.
bool FolderExists(const std::string& path);

}  // namespace tesslar

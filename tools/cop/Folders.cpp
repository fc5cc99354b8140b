/*
 * Maps each track to its layout file, the cop file's name plus ".txt", and back, matching in any
 * capitals. GameFolder accepts a path only when it holds a cops folder and otherwise says why on
 * standard error.
 */
#include "Folders.h"

#include "Console.h"
#include "NativeFile.h"
#include "PathMatch.h"
#include "TrackFiles.h"

namespace tesslar::cop {

std::string LayoutFileName(const TrackEntry& entry)
{
    return std::string(entry.fileName) + ".txt";
}

const TrackEntry* TrackOfLayoutFile(const std::filesystem::path& name)
{
    for (const TrackEntry& entry : TrackCatalogue) {
        // The first catalogue entry that matches wins; nullptr when none does.
        if (SameNameIgnoringCase(name, PathFromUtf8(LayoutFileName(entry))))
            return &entry;
    }
    return nullptr;
}

std::optional<std::string> GameFolder(const std::string& given)
{
    std::string folder = WholePath(given);
    if (FolderExists(CopsFolderPath(folder)))
        return folder;
    Print(stderr, "tesslar-cop: " + given + " is no game folder: it holds no gamedata/track/cops folder\n");
    return std::nullopt;
}

}  // namespace tesslar::cop

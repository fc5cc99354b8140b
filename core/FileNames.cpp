/*
 * Builds the file names that messages show, each taken from the path as PathOnDisk spells it.
 */
#include "FileNames.h"

#include "PathMatch.h"

namespace tesslar {

std::string FileNameOf(std::string_view path)
{
    // Either separator counts, so "a\b/C.COP" gives "C.COP"; with none, the whole path is the
    // name.
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ShownFileName(const std::string& path)
{
    return FileNameOf(PathOnDisk(path));
}

std::string FailureDetails(std::string_view path, std::string_view reason)
{
    std::string text = PathOnDisk(std::string(path));
    text += ": ";
    text += reason;
    return text;
}

}  // namespace tesslar

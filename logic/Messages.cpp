#include "Messages.h"

#include "PathMatch.h"
#include "TrackDocument.h"

namespace tesslar {

std::string FailureDetails(std::string_view path, std::string_view reason)
{
    std::string text = PathOnDisk(std::string(path));
    text += ": ";
    text += reason;
    return text;
}

std::string ShownFileName(const std::string& path)
{
    return FileNameOf(PathOnDisk(path));
}

}  // namespace tesslar

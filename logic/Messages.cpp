/*
 * Builds the parts of messages that name files. FailureDetails joins the on-disk path and the
 * reason with ": ", ShownFileName keeps only the on-disk name, and DamagePoints gives one line per
 * kind of damage present, in a fixed order.
 */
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

std::vector<std::string> DamagePoints(const CommandTexts& texts, const FileDamage& damage)
{
    std::vector<std::string> points;
    if (damage.dropped > 0)
        points.push_back(texts.RecordsDropped(damage.dropped));
    if (damage.strayBytes > 0)
        points.push_back(texts.StrayBytes(damage.strayBytes));
    if (damage.headerCount)
        points.push_back(texts.HeaderDiffers(*damage.headerCount, damage.records));
    return points;
}

}  // namespace tesslar

/*
 * Turns a file's damage into text. DamagePoints gives one line for each kind of damage present:
 * dropped records, stray bytes, then a differing header count. DamageReport joins the intro, each
 * point as a bullet line, a blank line, and a closing line chosen by writeProtected.
 */
#include "DamageText.h"

namespace tesslar {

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

std::string DamageReport(const CommandTexts& texts, std::string_view fileName, const FileDamage& damage,
                         bool writeProtected)
{
    std::string text = texts.DamageIntro(fileName);
    for (const std::string& point : DamagePoints(texts, damage))
        text += "\n\u2022 " + point;
    return text + "\n\n" + (writeProtected ? texts.DamageOutroWriteProtected() : texts.DamageOutro());
}

}  // namespace tesslar

#include "VersionRows.h"

#include <QDateTime>
#include <QLocale>

#include <chrono>

#include "CopFile.h"
#include "FileDamage.h"
#include "Messages.h"
#include "TranslatedTexts.h"
#include "Utf8.h"
#include "VersionDifferences.h"
#include "VersionTexts.h"

namespace {

QString WhenText(std::chrono::system_clock::time_point time)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
}

// The cops a copy would put into the shown track: the occupied slots it shows.
int CopsShown(const tesslar::TrackState& track)
{
    int cops = 0;
    for (std::size_t i = 0; i < tesslar::SlotsInUse(track); ++i)
        cops += track.slots[i].flag != 0 ? 1 : 0;
    return cops;
}

// What the row says of the copy, and what it draws on the strip.
void CompareWithShown(VersionRow& row, const tesslar::TrackState& shown)
{
    namespace texts = tesslar::uitexts;
    tesslar::TrackState source = shown;
    source.path = row.path;
    const tesslar::Expected<tesslar::LoadedTrack> loaded = tesslar::ReadTrackFile(source);
    if (!loaded) {
        row.heading = texts::VersionUnreadable(tesslar::FromUtf8(loaded.error().message()));
        return;
    }
    row.cops = CopsShown(loaded->state);
    const tesslar::FileDamage damage = tesslar::InspectFile(loaded->bytes, *loaded);
    if (damage.Any()) {
        row.heading = texts::VersionDamaged();
        for (const std::string& point : tesslar::DamagePoints(tesslar::TranslatedTexts(), damage))
            row.lines << tesslar::FromUtf8(point);
        return;
    }
    const std::vector<tesslar::SlotDifference> differences = tesslar::CompareTracks(shown, loaded->state);
    row.heading =
        differences.empty() ? texts::SameCops() : texts::RestoreWouldChange(static_cast<int>(differences.size()));
    for (const tesslar::SlotDifference& difference : differences)
        row.lines << texts::DifferenceLine(difference);
    row.ghosts = tesslar::GhostsOf(loaded->state, differences);
}

}  // namespace

std::vector<VersionRow> VersionRows(const tesslar::TrackState& shown, const std::vector<tesslar::KeptVersion>& kept)
{
    std::vector<VersionRow> rows;
    for (const tesslar::KeptVersion& version : kept) {
        VersionRow& row = rows.emplace_back();
        row.when = WhenText(version.time);
        row.original = version.original;
        row.path = version.path;
        CompareWithShown(row, shown);
    }
    return rows;
}

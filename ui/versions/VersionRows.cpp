/*
 * Turns each kept version into a VersionRow for the Versions dialog: its time in the locale's
 * short format, its original flag and path, then what reading it and comparing it with the shown
 * track found. An unreadable copy gets a heading only, a damaged one a heading and its damage
 * points, and a sound one a heading, one line per differing slot, and ghosts.
 */
#include "VersionRows.h"

#include <QDateTime>
#include <QLocale>

#include <chrono>

#include "CopFile.h"
#include "DamageText.h"
#include "FileDamage.h"
#include "TranslatedTexts.h"
#include "Utf8.h"
#include "VersionDifferences.h"
#include "VersionTexts.h"

namespace {

QString WhenText(std::chrono::system_clock::time_point time)
{
    // QDateTime takes milliseconds since the epoch, so the time point is cut to that precision.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms), QLocale::ShortFormat);
}

// What the row says of the copy, and what it draws on the strip.
void CompareWithShown(VersionRow& row, const tesslar::TrackState& shown)
{
    namespace texts = tesslar::uitexts;
    // Only the path is swapped, so the copy is read with every other setting the shown track
    // carries.
    tesslar::TrackState source = shown;
    source.path = row.path;
    const tesslar::Expected<tesslar::LoadedTrack> loaded = tesslar::ReadTrackFile(source);
    if (!loaded) {
        row.heading = texts::VersionUnreadable(tesslar::FromUtf8(loaded.error().message()));
        return;
    }
    // The cops the copy would put into the shown track.
    row.cops = tesslar::CountCops(loaded->state);
    // A damaged copy keeps its cop count but gets no ghosts, since it is never compared.
    const tesslar::FileDamage damage = tesslar::InspectFile(loaded->bytes, *loaded);
    if (damage.Any()) {
        row.heading = texts::VersionDamaged();
        for (const std::string& point : tesslar::DamagePoints(tesslar::TranslatedTexts(), damage))
            row.lines << tesslar::FromUtf8(point);
        return;
    }
    const std::vector<tesslar::SlotDifference> differences = tesslar::CompareTracks(shown, loaded->state);
    // Three differing slots, for example, give the plural heading with a count of 3 and three
    // lines below it.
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

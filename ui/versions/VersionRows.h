#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "KeptVersions.h"
#include "StripGhosts.h"
#include "TrackState.h"

// One kept copy of a cop file as the Versions dialog lists it.
struct VersionRow {
    QString when;  // date and time, in the user's way of writing them
    int cops = 0;
    bool original = false;
    std::string path;  // the copy, UTF-8
    // What Restore would change in the shown track, a line a slot under a heading; or, in place
    // of the lines, why the copy is not compared.
    QString heading;
    QStringList lines;
    std::vector<tesslar::GhostCop> ghosts;  // its cops as the strip draws them while it is chosen
};

// The kept copies, each read as Restore reads it and compared with the shown track as it is now,
// unsaved changes included.
std::vector<VersionRow> VersionRows(const tesslar::TrackState& shown, const std::vector<tesslar::KeptVersion>& kept);

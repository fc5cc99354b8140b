#pragma once

#include <QString>

#include <vector>

namespace tesslar {

// On Linux a game made for Windows lives in a Wine, Proton, Lutris or Bottles prefix or a Steam
// library, mostly below hidden folders.
enum class GamePlaceKind { Home, Wine, Steam, Proton, Lutris, Bottles, PlayOnLinux };

struct GamePlace {
    GamePlaceKind kind;
    QString path;  // '/' separators
};

// The usual places that exist below `home`, and the Steam libraries that Steam's own list names:
// each is looked at where it usually is, nothing is searched for. A place reached twice (Steam's
// folders are often links to each other) is given once, as first reached.
std::vector<GamePlace> FindGamePlaces(const QString& home);

}  // namespace tesslar

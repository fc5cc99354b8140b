#pragma once

#include <QString>

namespace tesslar {

// What the directory dialog asks of a folder before it opens it: that it is a folder whose
// entries can be read.
bool CanEnter(const QString& path);

// The folder the dialog opens for a path that may no longer be there (a game folder moved or
// deleted): the path itself or the nearest folder above it that can be entered; the home folder
// for an empty or relative path ('/' separators).
QString NearestFolder(const QString& path);

// The folder meant by what the user typed or pasted into the path field, with '/' separators:
// a leading ~ is the home folder, a file:// address its local path, and a relative path starts
// at the opened folder. Blanks around it are dropped: a pasted line often brings its line break.
QString TypedFolder(const QString& text, const QString& openedFolder);

// Whether the folder holds the game's cops folder, looked for as a load looks for it: case-blind.
bool HoldsCopsFolder(const QString& folder);

// The game folder that Set takes ('/' separators): the opened folder when it holds the cops
// folder; else the highlighted one (empty for none) when that holds it; else, when the opened
// folder is the cops folder or a folder on the way to it, the game folder above; else the opened
// folder after all.
QString MeantGameFolder(const QString& opened, const QString& highlighted);

// A path below the home folder written from ~, as the user would type it; others as they are.
QString TildePath(const QString& path);

}  // namespace tesslar

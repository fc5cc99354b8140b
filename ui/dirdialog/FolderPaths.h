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

// A path below the home folder written from ~, as the user would type it; others as they are.
QString TildePath(const QString& path);

}  // namespace tesslar

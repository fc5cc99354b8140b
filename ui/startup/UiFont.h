#pragma once

#include <QString>
#include <QStringList>

namespace tesslar {

// The family the windows' text is drawn in: the system's own interface font where the system has
// it as a face, else the first of the sans-serif faces systems commonly ship that it has; empty
// when it has none of them, for Qt's own choice.
QString UiFontFamily(const QString& systemFamily, const QStringList& available);

// On Windows, Qt draws in the old dialog font "MS Shell Dlg", a name Windows maps to a face; Wine
// without its own fonts maps it to whatever face comes first, often a serif. The windows take the
// face Windows draws its messages in instead. Elsewhere Qt's choice stays.
void UseSystemUiFont();

}  // namespace tesslar

/*
 * Picks the font family for the windows and, on Windows only, applies it. UseSystemUiFont reads
 * the face of the system's message font and passes it, with the installed families, to
 * UiFontFamily. UiFontFamily keeps that face if it is installed and not one of Windows' mapped
 * aliases; otherwise it takes the first installed face from a fixed sans-serif list. An empty
 * result leaves Qt's font as it is.
 */
#include "UiFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tesslar {

QString UiFontFamily(const QString& systemFamily, const QStringList& available)
{
    // Names that Windows maps to a face rather than faces: Wine gives one as its message font.
    static const QStringList mapped = {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")};
    // Case is ignored: "segoe ui" matches an installed "Segoe UI". An installed "MS Shell Dlg 2"
    // is still passed over.
    if (!systemFamily.isEmpty() && !mapped.contains(systemFamily, Qt::CaseInsensitive) &&
        available.contains(systemFamily, Qt::CaseInsensitive))
        return systemFamily;
    static const QStringList sansSerif = {
        QStringLiteral("Segoe UI"),  QStringLiteral("Tahoma"),      QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),     QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
        QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans"),
    };
    // List order is preference: with Tahoma and Arial both installed, Tahoma wins.
    for (const QString& family : sansSerif) {
        if (available.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

void UseSystemUiFont()
{
#ifdef Q_OS_WIN
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    QString systemFamily;
    // If the call fails, systemFamily stays empty and only the list is tried.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        systemFamily = QString::fromWCharArray(metrics.lfMessageFont.lfFaceName);
    const QString family = UiFontFamily(systemFamily, QFontDatabase::families());
    if (family.isEmpty())
        return;
    QFont font = QApplication::font();
    // Only the family changes; the current font's size and other attributes stay.
    font.setFamilies({family});
    QApplication::setFont(font);
#endif
}

}  // namespace tesslar

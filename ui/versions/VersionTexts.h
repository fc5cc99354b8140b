/*
 * Builds the translated sentences the Versions dialog shows for the chosen version, all in the
 * "VersionTexts" translation context. DifferenceLine composes one slot's line from KindWord and
 * AddedOrRemoved, depending on whether the slot was added, removed or changed; the remaining
 * functions give the heading above those lines. QT_TRANSLATE_NOOP only marks each source so it can
 * be extracted; the lookup happens in VersionTr.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

#include "StripTexts.h"
#include "VersionDifferences.h"

// What the Versions dialog says of the chosen version against the shown track.
namespace tesslar::uitexts {

// The markers name the same context, and a mismatch between the two would leave the text
// untranslated.
inline QString VersionTr(const char* source)
{
    return QCoreApplication::translate("VersionTexts", source);
}

// A cop by its kind: "red", or for a code of none of the six kinds, "unknown (0,-1,0)".
inline QString KindWord(const ComparedCop& cop)
{
    // With no known kind, the raw code words stand in for a name.
    const std::optional<CopKind> kind = cop.content.Kind();
    if (!kind)
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "unknown (%1)")).arg(CodeWords(cop.code));
    switch (*kind) {
    case CopKind::BlackAndWhite:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "black-and-white"));
    case CopKind::Blue:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "blue"));
    case CopKind::Green:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "green"));
    case CopKind::LightBlue:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "light-blue"));
    case CopKind::Red:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "red"));
    case CopKind::Yellow:
        return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "yellow"));
    }
    // This is reached for a value that no case names, and the word is then empty.
    return {};
}

// A cop put in or taken out, with its place where it stands off the slot's own.
inline QString AddedOrRemoved(const char* source, const ComparedCop& cop, std::int64_t nominal)
{
    QString text = VersionTr(source).arg(KindWord(cop));
    // The position is named only when it differs from the slot's nominal one, so a red cop at 705
    // in slot 700 reads "red added, position 705".
    if (cop.position != nominal)
        text += QStringLiteral(", ") + VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "position %1")).arg(cop.position);
    return text;
}

// One slot as Restore would change it: "at 700: red → blue, position 705 → 690".
inline QString DifferenceLine(const SlotDifference& difference)
{
    QString what;
    // An added cop exists only in the version and a removed one only in the shown track, so each
    // branch dereferences the side that holds it.
    if (difference.Added()) {
        what = AddedOrRemoved(QT_TRANSLATE_NOOP("VersionTexts", "%1 added"), *difference.version, difference.nominal);
    } else if (difference.Removed()) {
        what = AddedOrRemoved(QT_TRANSLATE_NOOP("VersionTexts", "%1 removed"), *difference.shown, difference.nominal);
    } else {
        QStringList changes;
        // The kind change has no words to translate, only the arrow, and it comes before the
        // position change in the joined text.
        if (difference.OtherKind())
            changes << QStringLiteral("%1 \u2192 %2").arg(KindWord(*difference.shown), KindWord(*difference.version));
        if (difference.OtherPosition())
            changes << VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "position %1 \u2192 %2"))
                           .arg(difference.shown->position)
                           .arg(difference.version->position);
        what = changes.join(QStringLiteral(", "));
    }
    // The nominal position fills %1 and the composed change fills %2.
    return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "at %1: %2")).arg(difference.nominal).arg(what);
}

inline QString RestoreWouldChange(int changed)
{
    // The %n form chooses the plural by count, which VersionTr cannot pass, so translate is called
    // directly.
    return QCoreApplication::translate("VersionTexts", "Restore would change %n slot(s) of the shown track:", nullptr,
                                       changed);
}
inline QString SameCops()
{
    return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "Same cops as the shown track."));
}
inline QString VersionUnreadable(const QString& reason)
{
    return VersionTr(QT_TRANSLATE_NOOP("VersionTexts", "This version cannot be read: %1")).arg(reason);
}
inline QString VersionDamaged()
{
    return VersionTr(QT_TRANSLATE_NOOP("VersionTexts",
                                       "This version is damaged, so it is not compared with the shown "
                                       "track:"));
}

}  // namespace tesslar::uitexts

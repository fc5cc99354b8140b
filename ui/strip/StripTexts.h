#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "CopRecords.h"
#include "SlotContent.h"
#include "TrackState.h"
#include "UiTexts.h"
#include "Utf8.h"

// The track strip's texts.
namespace tesslar::uitexts {

inline QString StripTip()
{
    return QCoreApplication::translate("UiTexts",
                                       "The whole track, with each slot's cop at its place. Neighbouring slots take "
                                       "turns in two rows, so that their pictures never cover each other. "
                                       "Ctrl+wheel zooms. A drag from the ruler selects the slots it passes; Shift "
                                       "and Ctrl with a click select more.");
}

// What stands in a slot, as the track strip names it: one of it, and how many slots hold it.
struct ContentNames {
    const char* one;
    const char* count;  // %1: the figure
};
inline ContentNames NamesOf(SlotContent content)
{
    if (content.IsUnknown())
        return {QT_TRANSLATE_NOOP("UiTexts", "police car of an unknown kind"),
                QT_TRANSLATE_NOOP("UiTexts", "Police cars of an unknown kind: %1")};
    if (!content.Kind())
        return {QT_TRANSLATE_NOOP("UiTexts", "empty slot"), QT_TRANSLATE_NOOP("UiTexts", "Empty slots: %1")};
    switch (*content.Kind()) {
    case CopKind::BlackAndWhite:
        return {QT_TRANSLATE_NOOP("UiTexts", "black-and-white police car"),
                QT_TRANSLATE_NOOP("UiTexts", "Black-and-white police cars: %1")};
    case CopKind::Blue:
        return {QT_TRANSLATE_NOOP("UiTexts", "blue police car"), QT_TRANSLATE_NOOP("UiTexts", "Blue police cars: %1")};
    case CopKind::Green:
        return {QT_TRANSLATE_NOOP("UiTexts", "green police car"),
                QT_TRANSLATE_NOOP("UiTexts", "Green police cars: %1")};
    case CopKind::LightBlue:
        return {QT_TRANSLATE_NOOP("UiTexts", "light-blue police car"),
                QT_TRANSLATE_NOOP("UiTexts", "Light-blue police cars: %1")};
    case CopKind::Red:
        return {QT_TRANSLATE_NOOP("UiTexts", "red police car"), QT_TRANSLATE_NOOP("UiTexts", "Red police cars: %1")};
    case CopKind::Yellow:
        return {QT_TRANSLATE_NOOP("UiTexts", "yellow police car"),
                QT_TRANSLATE_NOOP("UiTexts", "Yellow police cars: %1")};
    }
    return {"", "%1"};
}
// A kind code as its three words: "0,-1,0".
inline QString CodeWords(const KindCode& code)
{
    QStringList words;
    for (std::size_t at = 0; at < code.size(); at += 4)
        words << QString::number(ReadLe32(std::span(code).subspan(at, 4)));
    return words.join(QLatin1Char(','));
}
// A slot's tooltip in the strip and the tree: "700 · green police car"; a code of none of the six
// kinds is given too, since it is all that tells such cops apart.
inline QString SlotTip(const CopSlot& slot, SlotContent content)
{
    QString tip = QStringLiteral("%1 \u00b7 %2").arg(FromUtf8(PositionText(slot)), Tr(NamesOf(content).one));
    if (content.IsUnknown())
        tip += QLatin1Char('\n') + Tr(QT_TRANSLATE_NOOP("UiTexts", "Kind code: %1")).arg(CodeWords(slot.code));
    return tip;
}
// The tooltip of one figure in the line under the strip; selected: how many of them are among
// several slots selected.
inline QString CountTip(SlotContent content, int count, std::optional<int> selected)
{
    const QString tip = Tr(NamesOf(content).count).arg(count);
    return selected ? tip + Tr(QT_TRANSLATE_NOOP("UiTexts", ", selected: %1")).arg(*selected) : tip;
}
// The information panel's line while several slots are selected: "5 slots selected, with 3 cops".
inline QString SelectionLine(int selected, int cops)
{
    return QCoreApplication::translate("UiTexts", "%n slot(s) selected, with %1", nullptr, selected)
        .arg(QCoreApplication::translate("UiTexts", "%n cop(s)", nullptr, cops));
}

}  // namespace tesslar::uitexts

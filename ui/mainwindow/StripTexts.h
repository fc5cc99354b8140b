#pragma once

#include <QString>

#include "SlotContent.h"
#include "UiTexts.h"

// The track strip's texts. Apart from UiTexts.h, which the windows include beside Styling.h:
// its colours Blue, Green and Yellow share their names with cop kinds.
namespace tesslar::uitexts {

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
// The strip's tooltip of a slot: "700 · green police car".
inline QString SlotTip(const QString& position, SlotContent content)
{
    return QStringLiteral("%1 \u00b7 %2").arg(position, Tr(NamesOf(content).one));
}
// The tooltip of one figure in the line under the strip.
inline QString CountTip(SlotContent content, int count)
{
    return Tr(NamesOf(content).count).arg(count);
}

}  // namespace tesslar::uitexts

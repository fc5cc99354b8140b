/*
 * Builds the UTF-8 texts the program shows for commands: messages and questions go through Qt's
 * translation lookup in the "CommandTexts" context, while the names of undo steps for the Edit
 * menu are formed in English. Each value is put in only after the lookup, so the lookup always
 * sees the bare source text. Texts that carry a count use Qt's %n form, so a translation can
 * choose the plural form its language needs. Texts with several values fill them in one arg call,
 * so a value that holds a marker such as "%2" is not filled in a second time.
 */
#include "TranslatedTexts.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <climits>
#include <string>

namespace tesslar {

namespace {

// The length is passed explicitly, so a view that is not null-terminated, such as a slice of a
// longer string, converts only its own bytes.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each QT_TRANSLATE_NOOP in this file marks its text under this same context, so the entries the
// extraction tool gathers match this lookup; a text with no translation comes back unchanged, and
// toStdString gives UTF-8.
std::string Translated(const char* source)
{
    return QCoreApplication::translate("CommandTexts", source).toStdString();
}

// One argument, put in after the translation so that no part of it is taken for a marker.
std::string Translated(const char* source, std::string_view argument)
{
    return QCoreApplication::translate("CommandTexts", source).arg(FromUtf8(argument)).toStdString();
}

// The steps name items of the Edit menu, which stay English in every language as the given
// menus do.
std::string English(const char* source, std::string_view argument)
{
    // The source is read as Latin-1 and only the argument as UTF-8, so a position or a file name
    // with non-ASCII characters keeps them.
    return QString::fromLatin1(source).arg(FromUtf8(argument)).toStdString();
}

// A count of cops in an Edit menu item.
std::string EnglishCount(const char* source, std::int32_t cops)
{
    // With "cut of %1", 1 gives "cut of 1 cop" and 3 gives "cut of 3 cops"; 0 and negative counts
    // also take "cops".
    return English(source, std::to_string(cops) + (cops == 1 ? " cop" : " cops"));
}

}  // namespace

std::string TranslatedTexts::MessageCaption() const
{
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields it unchanged; the lookup
    // itself happens in Translated.
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "Message"));
}

std::string TranslatedTexts::GameDirNotSet() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "The path to the game directory is not set! Set it now?"));
}

std::string TranslatedTexts::GameDirWrong() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "The path to the game directory is wrong! Set it now?"));
}

std::string TranslatedTexts::FileCannotOpen() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "File cannot open!"));
}

// Path and name go in through one arg call, so a path that holds "%2" is not then filled with the
// track's name.
std::string TranslatedTexts::TrackFileMissing(std::string_view path, std::string_view name) const
{
    //: %1 is the cop file's path, %2 the track's name.
    return QCoreApplication::translate("CommandTexts",
                                       "File: '%1' - not found!\nCreate a new settings file for the track %2")
        .arg(FromUtf8(path), FromUtf8(name))
        .toStdString();
}

std::string TranslatedTexts::RecordsDropped(std::int32_t records) const
{
    // Passing the count to translate fills %n and picks the plural form that the language's
    // translation gives for that number.
    return QCoreApplication::translate("CommandTexts",
                                       "%n cop record(s) in this file cannot be shown and will be dropped by Save.",
                                       nullptr, records)
        .toStdString();
}

std::string TranslatedTexts::SaveChangesTo(std::string_view trackName) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "Save changes to %1?"), trackName);
}

std::string TranslatedTexts::DamageIntro(std::string_view fileName) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "%1 holds what a save will not write back as it is:"),
                      fileName);
}

std::string TranslatedTexts::StrayBytes(std::int64_t bytes) const
{
    // %n takes an int, so the 64-bit count is capped: any count above INT_MAX is shown as INT_MAX.
    const auto count = static_cast<int>(std::min<std::int64_t>(bytes, INT_MAX));
    return QCoreApplication::translate("CommandTexts", "%n byte(s) that make no whole record.", nullptr, count)
        .toStdString();
}

// translate fills %n with header, and arg then fills %1 with records; a header of 10 and 8 records
// give "counts 10 record(s); it holds 8" in the source text.
std::string TranslatedTexts::HeaderDiffers(std::int32_t header, std::int32_t records) const
{
    //: %n is the count the file's header gives, %1 the records the file holds.
    return QCoreApplication::translate("CommandTexts", "Its header counts %n record(s); it holds %1.", nullptr, header)
        .arg(records)
        .toStdString();
}

std::string TranslatedTexts::DamageOutro() const
{
    return Translated(QT_TRANSLATE_NOOP(
        "CommandTexts", "Save will rewrite the file; the bytes it replaces are kept as a version (File › Versions…)."));
}

std::string TranslatedTexts::ChangedOnDisk(std::string_view fileName) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "%1 was changed by another program after it was read."),
                      fileName);
}

std::string TranslatedTexts::ReadAgain(std::string_view fileName) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "%1 was changed on disk and read again."), fileName);
}

std::string TranslatedTexts::VersionNotKept(std::string_view reason) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts",
                                        "A copy of the file that Save replaces cannot be kept (%1). Save without it?"),
                      reason);
}

// %n is filled with cops inside translate, before the file name goes into %1, so a name that holds
// "%n" is shown as it is.
std::string TranslatedTexts::Saved(std::string_view fileName, std::int32_t cops) const
{
    return QCoreApplication::translate("CommandTexts", "Saved %1: %n cop(s)", nullptr, cops)
        .arg(FromUtf8(fileName))
        .toStdString();
}

std::string TranslatedTexts::PutInStep(std::string_view position) const
{
    // For the position text "300", this gives "cop at 300"; the other position steps below differ
    // only in their leading words.
    return English("cop at %1", position);
}

std::string TranslatedTexts::TakeOutStep(std::string_view position) const
{
    return English("removal at %1", position);
}

std::string TranslatedTexts::CycleStep(std::string_view position) const
{
    return English("cycle at %1", position);
}

std::string TranslatedTexts::NudgeStep(std::string_view position) const
{
    return English("nudge at %1", position);
}

std::string TranslatedTexts::TypedPositionStep(std::string_view position) const
{
    return English("typed position at %1", position);
}

// Several slots are always more than one: the English plural is the only form.
std::string TranslatedTexts::PutInSlotsStep(int slots) const
{
    return English("cops at %1 slots", std::to_string(slots));
}

std::string TranslatedTexts::TakeOutSlotsStep(int slots) const
{
    return English("removal at %1 slots", std::to_string(slots));
}

std::string TranslatedTexts::CycleSlotsStep(int slots) const
{
    return English("cycle at %1 slots", std::to_string(slots));
}

std::string TranslatedTexts::NudgeSlotsStep(int slots) const
{
    return English("nudge at %1 slots", std::to_string(slots));
}

// Returned as it stands, with no value to put in.
std::string TranslatedTexts::ResetStep() const
{
    return "Reset";
}

std::string TranslatedTexts::ReloadStep(std::string_view fileName) const
{
    return English("reload of %1", fileName);
}

std::string TranslatedTexts::RestoreStep() const
{
    return "restore of a kept version";
}

std::string TranslatedTexts::LoadFromFileStep() const
{
    return "cops from another file";
}

std::string TranslatedTexts::CutStep(std::int32_t cops) const
{
    // The count's noun is chosen in EnglishCount, so a cut of 2 cops reads "cut of 2 cops".
    return EnglishCount("cut of %1", cops);
}

std::string TranslatedTexts::PasteStep(std::int32_t cops) const
{
    return EnglishCount("paste of %1", cops);
}

std::string TranslatedTexts::PasteNoCops() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts",
                                        "The clipboard holds no cops to paste: copy slots in Tesslar, "
                                        "or text with one line per cop, such as \"300 blue\"."));
}

std::string TranslatedTexts::PasteWrongLine(std::size_t line, LayoutFault fault, std::string_view word) const
{
    const char* text = nullptr;
    switch (fault) {
    case LayoutFault::NotPositionAndKind:
        text = QT_TRANSLATE_NOOP("CommandTexts",
                                 "Line %1 of the clipboard is no cop: a line is a position and a kind, "
                                 "such as \"300 blue\". Nothing was pasted.");
        break;
    case LayoutFault::NoPosition:
        text =
            QT_TRANSLATE_NOOP("CommandTexts", "Line %1 of the clipboard: \"%2\" is no position. Nothing was pasted.");
        break;
    case LayoutFault::NoKind:
        text = QT_TRANSLATE_NOOP("CommandTexts",
                                 "Line %1 of the clipboard: \"%2\" is no kind (black-and-white, blue, green, "
                                 "light-blue, red, yellow, or a code such as 0,-1,0). Nothing was pasted.");
        break;
    case LayoutFault::InNoSlot:
        text = QT_TRANSLATE_NOOP("CommandTexts",
                                 "Line %1 of the clipboard: position %2 is in no slot. Nothing was pasted.");
        break;
    case LayoutFault::SlotTaken:
        //: %2 is the number of an earlier line.
        text = QT_TRANSLATE_NOOP(
            "CommandTexts", "Line %1 of the clipboard puts a cop into the slot of line %2's cop. Nothing was pasted.");
        break;
    }
    // arg fills the lowest-numbered marker, so the line number takes %1 and the word can then go
    // only into %2.
    QString told = QCoreApplication::translate("CommandTexts", text).arg(line);
    // The NotPositionAndKind text has no %2, so word is left out for it.
    return (fault == LayoutFault::NotPositionAndKind ? told : told.arg(FromUtf8(word))).toStdString();
}

// The three values go in through one arg call, so a track name holding "%2" or "%3" is not filled
// with the later values.
std::string TranslatedTexts::PasteDoesNotFit(std::string_view trackName, std::string_view from,
                                             std::string_view position) const
{
    //: %1 is the track's name, %2 the position of the slot the paste starts at, %3 a cop's position.
    return QCoreApplication::translate("CommandTexts",
                                       "The cops do not fit into %1 from %2 on: the cop at %3 would "
                                       "land outside its slots. Nothing was pasted.")
        .arg(FromUtf8(trackName), FromUtf8(from), FromUtf8(position))
        .toStdString();
}

std::string TranslatedTexts::ChangedJustBeforeSave(std::string_view fileName) const
{
    // The file name is put in after the lookup, as in every Translated call with one value.
    return Translated(QT_TRANSLATE_NOOP("CommandTexts",
                                        "Another program changed %1 just before the save; its "
                                        "content is kept in File › Versions…."),
                      fileName);
}

std::string TranslatedTexts::ChangedJustBeforeSaveNotKept(std::string_view fileName, std::string_view reason,
                                                          std::string_view path) const
{
    // All three at once, so that no argument is taken for a marker of the next.
    return QCoreApplication::translate("CommandTexts",
                                       "Another program changed %1 just before the save; its content cannot be kept "
                                       "(%2) and is left in %3.")
        .arg(FromUtf8(fileName), FromUtf8(reason), FromUtf8(path))
        .toStdString();
}

std::string TranslatedTexts::DamageOutroWriteProtected() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts",
                                        "Save cannot write the file: it is write-protected. File › Save Copy As… "
                                        "writes the track where you choose."));
}

}  // namespace tesslar

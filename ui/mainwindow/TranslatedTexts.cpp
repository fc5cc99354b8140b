#include "TranslatedTexts.h"

#include <QCoreApplication>
#include <QString>

namespace tesslar {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Translated(const char* source)
{
    return QCoreApplication::translate("CommandTexts", source).toStdString();
}

// One argument, put in after the translation so that no part of it is taken for a marker.
std::string Translated(const char* source, std::string_view argument)
{
    return QCoreApplication::translate("CommandTexts", source).arg(FromUtf8(argument)).toStdString();
}

}  // namespace

std::string TranslatedTexts::MessageCaption() const
{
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
    return QCoreApplication::translate("CommandTexts",
                                       "%n cop record(s) in this file cannot be shown and will be dropped by Save.",
                                       nullptr, records)
        .toStdString();
}

std::string TranslatedTexts::SaveChangesTo(std::string_view trackName) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "Save changes to %1?"), trackName);
}

std::string TranslatedTexts::PutInStep(std::string_view position) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "cop at %1"), position);
}

std::string TranslatedTexts::TakeOutStep(std::string_view position) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "removal at %1"), position);
}

std::string TranslatedTexts::CycleStep(std::string_view position) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "cycle at %1"), position);
}

std::string TranslatedTexts::NudgeStep(std::string_view position) const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "nudge at %1"), position);
}

std::string TranslatedTexts::ResetStep() const
{
    return Translated(QT_TRANSLATE_NOOP("CommandTexts", "Reset"));
}

}  // namespace tesslar

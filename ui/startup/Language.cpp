#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <clocale>

namespace tesslar {

namespace {

// The system's own messages, such as the reason an error's details give, in the same language
// where the system has it: the C library's message locale.
void FollowInSystemMessages(const std::optional<std::string>& language)
{
#ifdef LC_MESSAGES
    const char* locale = !language ? "" : *language == "ru" ? "ru_RU.UTF-8" : "C";
    if (!std::setlocale(LC_MESSAGES, locale))
        std::setlocale(LC_MESSAGES, "");
#else
    (void)language;
#endif
}

}  // namespace

void InstallTranslations(const std::optional<std::string>& language)
{
    FollowInSystemMessages(language);
    const QLocale locale = language ? QLocale(QString::fromStdString(*language)) : QLocale::system();
    // Dates, such as the kept versions', in the same language.
    QLocale::setDefault(locale);
    // Alive for as long as the program: the application keeps only pointers to them.
    static QTranslator program;
    static QTranslator qt;
    // A language chosen again replaces the one before.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    // English is the language of the sources, but its plurals ("1 cop", "8 cops") come from a
    // translation too, which every language without one of its own gets.
    if (!program.load(locale, QStringLiteral("tesslar"), QStringLiteral("_"), QStringLiteral(":/i18n")) &&
        !program.load(QStringLiteral("tesslar_en"), QStringLiteral(":/i18n")))
        return;
    QCoreApplication::installTranslator(&program);
    // Qt's own buttons are English already: the start is spared reading Qt's translation files.
    if (program.language().startsWith(QStringLiteral("en")))
        return;
    // Qt's own buttons (Yes, No, Save, Discard, Cancel ...), from the system's translations.
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

}  // namespace tesslar

#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace tesslar {

void InstallTranslations(const std::optional<std::string>& language)
{
    const QLocale locale = language ? QLocale(QString::fromStdString(*language)) : QLocale::system();
    // Alive for as long as the program: the application keeps only pointers to them.
    static QTranslator program;
    static QTranslator qt;
    // A language chosen again replaces the one before.
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
    if (program.load(locale, QStringLiteral("tesslar"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&program);
    // Qt's own buttons (Yes, No, Save, Discard, Cancel ...), from the system's translations.
    if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

}  // namespace tesslar

// The texts the program was given, looked up as the program looks them up under a Russian locale:
// through the translation built into it. What each must read is copied here from the texts as
// given, byte for byte with their odd spaces, and never from the translation file, so a slip of
// one letter there shows. Our own sentences are left to the translations' completeness check.
#include <QCoreApplication>
#include <QTest>

#include "Language.h"

class GivenTranslationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tesslar::InstallTranslations("ru"); }

    void theGivenTextsReadAsGiven_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("given");
        // Given in Russian. In the missing file's question %1 stands for the path and %2 for the
        // track's name: two spaces before "не найден!", a space at each end of the second line's text.
        row("CommandTexts", "The path to the game directory is not set! Set it now?",
            "Путь к директории с игрой не задан! Указать сейчас?");
        row("CommandTexts", "The path to the game directory is wrong! Set it now?",
            "Путь к директории с игрой задан не верно! Указать сейчас?");
        row("CommandTexts", "File: '%1' - not found!\nCreate a new settings file for the track %2",
            "Файл: '%1' -  не найден!\n Создать новый файл настроек для трассы %2");
        row("TFormSetDir", "Specify the path to the game directory", "Укажите путь к директории с игрой");
        // Given in English, and English they stay.
        for (const char* message : {"Message", "File cannot open!"})
            row("CommandTexts", message, message);
        for (const char* caption : {" &File ", " Set&Dir", " &Reset", " &Save ", " &Exit", " &Help", " &About", "Reset",
                                    "Save", "Exit  ", "Informations:"})
            row("TFormTesslar", caption, caption);
        for (const char* caption : {"Set Dir", "Set", "Cancel"})
            row("TFormSetDir", caption, caption);
        for (const char* caption : {"About", "OK"})
            row("TFormAbout", caption, caption);
    }

    void theGivenTextsReadAsGiven()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, given);
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), given);
    }

private:
    static void row(const char* context, const char* source, const char* given)
    {
        const QByteArray name = QByteArray(context) + ": " + QByteArray(source).replace('\n', ' ');
        QTest::newRow(name.constData()) << QByteArray(context) << QByteArray(source) << QString::fromUtf8(given);
    }
};

QTEST_GUILESS_MAIN(GivenTranslationTest)
#include "GivenTranslationTest.moc"

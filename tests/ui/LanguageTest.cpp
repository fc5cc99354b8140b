// The same windows in English and in Russian: under a Russian locale the given texts are exactly
// as they have always been and ours are Russian; under any other, everything is English.
#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "Language.h"
#include "StartUp.h"
#include "TranslatedTexts.h"
#include "UiFixture.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// Track indices as in the editor's list; Monaco5's question names it "Monte Carlo 5 (Monaco)".
constexpr int Canyon = 4;
constexpr int Monaco5 = 14;  // never given a file here

// The texts one language must show; editMenu and tracksTitle read the same in both, and savedOne
// and savedEight check the plural forms that a count of 1 and of 8 take.
struct Expected {
    QString notSet;
    QString missingFile;  // with %1 the path and %2 the track's name
    QString yes;          // Qt's own button
    QString editMenu;
    QString dirLabel;
    QString tracksTitle;
    QString savedOne;  // the passing message after a save of one cop, and of eight
    QString savedEight;
    QString march;  // the start of the month's name in dates
};

// Only exactly "ru" gets the Russian set; any other code falls to English, as under any other
// locale.
Expected ForLanguage(const QString& language)
{
    if (language == QLatin1String("ru"))
        return {QStringLiteral("Путь к директории с игрой не задан! Указать сейчас?"),
                QStringLiteral("Файл: '%1' -  не найден!\n Создать новый файл настроек для трассы %2"),
                QStringLiteral("&Да"),
                QStringLiteral(" &Edit "),
                QStringLiteral("Укажите путь к директории с игрой"),
                QStringLiteral("Tracks"),
                QStringLiteral("Сохранён canyon.cop: 1 машина"),
                QStringLiteral("Сохранён canyon.cop: 8 машин"),
                QStringLiteral("мар")};
    return {QStringLiteral("The path to the game directory is not set! Set it now?"),
            QStringLiteral("File: '%1' - not found!\nCreate a new settings file for the track %2"),
            QStringLiteral("&Yes"),
            QStringLiteral(" &Edit "),
            QStringLiteral("Specify the path to the game directory"),
            QStringLiteral("Tracks"),
            QStringLiteral("Saved canyon.cop: 1 cop"),
            QStringLiteral("Saved canyon.cop: 8 cops"),
            QStringLiteral("March")};
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tesslar::SetApplicationTitle(); }

    // Every test function reads the row's language here, so each needs a _data function that calls
    // languages(); translations are installed anew for each row.
    void init()
    {
        QFETCH(QString, language);
        tesslar::InstallTranslations(language.toStdString());
        expected_ = ForLanguage(language);
    }

    void theQuestionsSpeakTheLanguage_data() { languages(); }
    void theQuestionsSpeakTheLanguage()
    {
        // With no game folder set, choosing a track asks whether to set it; the box is answered No
        // after its title, text and Yes caption are recorded, the Yes coming from Qt's own
        // translation.
        ConfigHome config;  // no game folder yet
        Editor editor(config);
        QStringList seen;  // caption, text, and Qt's own Yes
        {
            // The poll lives in this block so it is gone before the comparison.
            const ModalPoll poll(
                [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box)
                        return false;
                    seen << box->windowTitle() << box->text() << box->button(QMessageBox::Yes)->text();
                    box->button(QMessageBox::No)->click();
                    return true;
                },
                true);
            editor.chooseTrack(Canyon);
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("Message"), expected_.notSet, expected_.yes}));
    }

    void theMissingFileQuestionKeepsItsSpacing_data() { languages(); }
    void theMissingFileQuestionKeepsItsSpacing()
    {
        TestGame game;
        ConfigHome config;
        config.setDirName(game.path());
        Editor editor(config);
        // Monaco5 has no file in the game folder, so choosing it asks the missing-file question,
        // which is answered No.
        const auto boxes = answerBoxes([&] { editor.chooseTrack(Monaco5); }, QMessageBox::No);
        QCOMPARE(boxes.size(), 1u);
        // arg fills %1 with the track file's path and %2 with the track's name, keeping the given
        // spacing around them.
        QCOMPARE(boxes[0].text, expected_.missingFile.arg(QString::fromStdString(game.trackPath(Monaco5)),
                                                          QStringLiteral("Monte Carlo 5 (Monaco)")));
    }

    void theWindowsCaptions_data() { languages(); }
    void theWindowsCaptions()
    {
        ConfigHome config;
        Editor editor(config);
        // The given captions are the same in both languages.
        const std::pair<const char*, const char*> given[] = {
            {"File1", " &File "}, {"SetDir1", " Set&Dir"}, {"Reset1", " &Reset"}, {"Save1", " &Save "},
            {"Exit1", " &Exit"},  {"Help1", " &Help"},     {"About1", " &About"},
        };
        for (const auto& [name, caption] : given) {
            // Menus and actions share this list, so each name is found as a plain QObject and read
            // by title if it is a menu, else by text.
            QObject* control = editor.form().findChild<QObject*>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            const QString text = qobject_cast<QMenu*>(control) ? qobject_cast<QMenu*>(control)->title()
                                                               : qobject_cast<QAction*>(control)->text();
            QCOMPARE(text, QString::fromUtf8(caption));
        }
        QCOMPARE(editor.find<QPushButton>("BitBtnExit")->text(), QStringLiteral("Exit  "));
        QCOMPARE(editor.find<QLabel>("Label1")->text(), QStringLiteral("Informations:"));
        QCOMPARE(editor.find<QMenu>("Edit1")->title(), expected_.editMenu);
        QCOMPARE(editor.find<QWidget>("ToolBar2")->windowTitle(), expected_.tracksTitle);

        // The Set Dir dialog keeps its given title and button captions in both languages; only its
        // label is translated.
        auto* setDir = editor.form().FormSetDir();
        QCOMPARE(setDir->windowTitle(), QStringLiteral("Set Dir"));
        QCOMPARE(setDir->findChild<QLabel*>(QStringLiteral("Label1"))->text(), expected_.dirLabel);
        QCOMPARE(setDir->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("Set"));
        QCOMPARE(setDir->findChild<QPushButton*>(QStringLiteral("Button2"))->text(), QStringLiteral("Cancel"));
    }

    void pluralsAndDatesSpeakTheLanguage_data() { languages(); }
    void pluralsAndDatesSpeakTheLanguage()
    {
        const tesslar::TranslatedTexts texts;
        // One cop takes the singular form, and eight take the plural form the language uses for
        // that count.
        QCOMPARE(QString::fromStdString(texts.Saved("canyon.cop", 1)), expected_.savedOne);
        QCOMPARE(QString::fromStdString(texts.Saved("canyon.cop", 8)), expected_.savedEight);
        // The kept versions' dates are written by the default locale.
        const QString date = QLocale().toString(QDate(2026, 3, 1), QStringLiteral("d MMMM yyyy"));
        QVERIFY2(date.contains(expected_.march), qPrintable(date));
    }

private:
    static void languages()
    {
        // The column init reads; one row per language, so every test runs in English and in
        // Russian.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("Russian") << QStringLiteral("ru");
    }

    // Filled by init for the current row.
    Expected expected_;
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"

// The directory dialog on its own and as the first run reaches it through the main window.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStorageInfo>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include "ErrorGuard.h"
#include "Language.h"
#include "StartUp.h"
#include "UiFixture.h"
#include "UiTexts.h"
#include "Unit2.h"

using namespace tesslar;

namespace {

using tesslar::uitexts::HoldsCops;
using tesslar::uitexts::NoCops;
using tesslar::uitexts::SetTakes;

// Finds the folder list by its object name; every helper below locates its control this way, so
// renaming a control breaks them.
QTreeView* folderList(QWidget* dialog)
{
    return dialog->findChild<QTreeView*>("DirectoryListBox1");
}

// Moves the list's cursor to a folder and opens it with Enter, as the keyboard would.
void openWithEnter(QWidget* dialog, const QString& folder)
{
    QTreeView* list = folderList(dialog);
    // The list's model is taken to be a QFileSystemModel, whose index(path) gives the row for a
    // folder path; Return on that current row opens it.
    list->setCurrentIndex(static_cast<QFileSystemModel*>(list->model())->index(folder));
    QTest::keyClick(list, Qt::Key_Return);
}

bool waitForFolder(const TFormSetDir& dialog, const QString& folder)
{
    // Polls within qWaitFor's default timeout until the dialog's current folder equals folder in
    // native separators. On a timeout it returns false rather than failing, so callbacks running
    // inside a modal exec can record the result.
    return QTest::qWaitFor([&] { return dialog.CurrentFolder() == QDir::toNativeSeparators(folder); });
}

void click(QWidget* dialog, const char* button)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

QLineEdit* pathField(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>("pathEdit");
}

QString hint(QWidget* dialog)
{
    return dialog->findChild<QLabel*>("copsHint")->text();
}

QComboBox* volumeBox(QWidget* dialog)
{
    return dialog->findChild<QComboBox*>("DriveComboBox1");
}

void showAndWait(QWidget* dialog)
{
    dialog->show();
    // Waits for the window to be exposed, so that work done when the dialog is shown, such as
    // listing the volumes, has run before the caller goes on.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

// Highlights a folder's row as the user would: a click, or Up from the opened folder's row.
void highlight(QWidget* dialog, const QString& folder, bool byKey)
{
    QTreeView* list = folderList(dialog);
    // Persistent, so the index keeps pointing at the folder's row while the model fills in and
    // sorts rows during the waits below.
    const QPersistentModelIndex row = static_cast<QFileSystemModel*>(list->model())->index(folder);
    // Up reaches the target only when it is the row directly above the current one, as with the
    // folder just above the opened one; the retry waits until the listing and sorting put it
    // there.
    if (byKey) {
        // Once the folders are listed and sorted.
        QTRY_COMPARE(list->indexAbove(list->currentIndex()), QModelIndex(row));
        QTest::keyClick(list, Qt::Key_Up);
    } else {
        // On the name, near its start: the column is as wide as the longest name beside it.
        const auto onName = [&] { return list->visualRect(row).topLeft() + QPoint(24, 8); };
        // 24 by 8 pixels in from the row's top-left corner lands on the name text rather than past
        // its end. The point is recomputed on each try because the rect moves as rows load, and
        // the retry waits until it lies in the visible viewport.
        QTRY_VERIFY(list->viewport()->rect().contains(onName()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onName());
    }
    // Either way, the folder's row must end up selected, not merely current.
    QVERIFY(list->selectionModel()->isSelected(row));
}

// Folders below a fake home for Set to choose among.
struct GameFolders {
    // Builds six trees below the fake home: Racer with lower-case cops and a docs folder, Copied
    // with Windows capitals, Plain with gamedata only, a bare Games/cops outside gamedata/track,
    // and a second Racer under Pair.
    GameFolders()
    {
        for (const char* below :
             {"Games/Racer/gamedata/track/cops", "Games/Racer/docs", "Games/Copied/GameData/Track/COPS",
              "Games/Plain/gamedata", "Games/cops", "Pair/Racer/gamedata/track/cops"})
            home.mkpath(QLatin1String(below));
    }
    // Joins with '/', so the result uses forward slashes whatever the platform.
    QString path(const QString& below) const { return home.path() + QLatin1Char('/') + below; }
    FakeHome home;
};

// A Wine prefix below a fake home, the game installed in it.
struct WineHome {
    // The cops folder sits under .wine/drive_c/Games/Racer, so the game folder lies beneath a
    // hidden folder.
    WineHome() { home.mkpath(QStringLiteral(".wine/drive_c/Games/Racer/gamedata/track/cops")); }
    FakeHome home;
    // Initialised from home, which is declared above it; members initialise in declaration order,
    // so swapping the two would read home before it exists.
    QString game = home.path() + QStringLiteral("/.wine/drive_c/Games/Racer");
};

}  // namespace

// Each private slot runs as one Qt test function, with initTestCase run once before all of them.
// The tests drive a TFormSetDir either on its own or through an Editor's main window.
class DirDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Under a Russian locale the program is exactly as it has always been.
    void initTestCase()
    {
        // Installed once for every test; the expected strings below, such as the first-run prompt,
        // are the ones this setup produces.
        SetApplicationTitle();
        InstallTranslations("ru");
    }

    void opensAtThePresetFolderAndSetGivesItBack()
    {
        TestGame game;
        TFormSetDir dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Dir"));
        // Set before exec, so the dialog opens on that folder.
        dialog.SelectedDir = game.path();
        bool reached = false;
        QString shownPath;
        // exec runs its own event loop, so the checks and the Set click happen in this callback
        // once the dialog is active. Results are carried out through the captured locals and
        // verified after exec returns.
        const ModalPoll set = whenActive(&dialog, [&](QWidget*) {
            reached = waitForFolder(dialog, game.path());
            // The tooltip holds the full path, because the label's text may be elided.
            shownPath = dialog.findChild<QLabel*>("Label2")->toolTip();
            click(&dialog, "Button1");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(reached);
        QCOMPARE(shownPath, QDir::toNativeSeparators(game.path()));
        // Set hands the folder back with native separators, whatever separators it was given.
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(game.path()));
    }

    void pathLabelIsElidedToTheListsWidth()
    {
        TestGame game;
        const QString deep = game.path() + QStringLiteral("/a-rather-long-folder-name/and-another-one-below-it");
        QVERIFY(QDir().mkpath(deep));
        TFormSetDir dialog;
        // Opened without being shown; the elision depends only on the list's width.
        dialog.OpenFolder(deep);
        const auto* label = dialog.findChild<QLabel*>("Label2");
        // U+2026 is the ellipsis. The label keeps the end of the path, and its text must fit
        // within the list's width.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().endsWith(QStringLiteral("below-it")));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= folderList(&dialog)->width());
    }

    void enterOpensEscAndEnterDoNotCloseCancelKeepsTheFolder()
    {
        TestGame game;
        const QString inside = game.path() + QStringLiteral("/gamedata");
        TFormSetDir dialog;
        dialog.SelectedDir = game.path();
        bool startedThere = false;
        bool entered = false;
        bool stayedOpen = false;
        const ModalPoll browse = whenActive(&dialog, [&](QWidget*) {
            startedThere = waitForFolder(dialog, game.path());
            openWithEnter(&dialog, inside);
            entered = waitForFolder(dialog, inside);
            // Escape, Return on the volume box and Return in the path field must each leave the
            // dialog open; only Cancel closes it.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(volumeBox(&dialog), Qt::Key_Return);
            QTest::keyClick(pathField(&dialog), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            click(&dialog, "Button2");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(startedThere);
        QVERIFY(entered);
        QVERIFY(stayedOpen);
        // Rejected leaves SelectedDir exactly as it was set, not converted to native separators.
        QCOMPARE(dialog.SelectedDir, game.path());
    }

    void reopeningGoesBackToTheSelectedFolder()
    {
        TestGame game;
        const QString inside = game.path() + QStringLiteral("/gamedata");
        TFormSetDir dialog;
        dialog.SelectedDir = game.path();
        bool entered = false;
        {
            const ModalPoll browseAndCancel = whenActive(&dialog, [&](QWidget*) {
                openWithEnter(&dialog, inside);
                entered = waitForFolder(dialog, inside);
                click(&dialog, "Button2");
            });
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        QVERIFY(entered);

        bool back = false;
        QString shownPath;
        const ModalPoll look = whenActive(&dialog, [&](QWidget*) {
            // Reopening must show SelectedDir again, not the gamedata folder browsed last time.
            back = waitForFolder(dialog, game.path());
            shownPath = dialog.findChild<QLabel*>("Label2")->toolTip();
            click(&dialog, "Button2");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(back);
        QCOMPARE(shownPath, QDir::toNativeSeparators(game.path()));
    }

    void choosingAVolumeShowsItsRoot()
    {
        TFormSetDir dialog;
        showAndWait(&dialog);  // the volumes are listed when the dialog is shown
        auto* drives = volumeBox(&dialog);
        // The temporary folder's volume root is a volume known to exist. The box's items carry
        // their root path as data, which findData matches.
        const QString root = QStorageInfo(QDir::tempPath()).rootPath();
        const int item = drives->findData(root);
        QVERIFY2(item >= 0, qPrintable(root));
        chooseItem(drives, item);
        QVERIFY(waitForFolder(dialog, root));
    }

    // A game folder moved or deleted since it was chosen must not lock the user out: no error,
    // an existing folder opened, the volumes listed, and Set gives that folder.
    void opensOnAnExistingFolderWhateverWasSelected_data()
    {
        // Each row gives the folder expected to open. A selection two missing levels deep opens
        // its nearest existing ancestor, Games/Racer. An empty selection or a Windows drive path,
        // which cannot exist here, opens the fake home. With HOME pointing nowhere, the dialog
        // opens the root.
        QTest::addColumn<QString>("selected");  // %1: the fake home
        QTest::addColumn<bool>("homeExists");
        QTest::addColumn<QString>("opened");
        QTest::newRow("the folder was deleted") << "%1/Games/Racer/gone/deeper" << true << "%1/Games/Racer";
        QTest::newRow("nothing selected: home") << "" << true << "%1";
        QTest::newRow("a Windows path: home") << "D:\\Games\\Racer" << true << "%1";
        QTest::newRow("no home either: the root") << "" << false << "/";
    }

    void opensOnAnExistingFolderWhateverWasSelected()
    {
        QFETCH(QString, selected);
        QFETCH(bool, homeExists);
        QFETCH(QString, opened);
        FakeHome home;
        home.mkpath(QStringLiteral("Games/Racer"));
        const auto inHome = [&home](const QString& path) {
            // Only values containing %1 get the home path, so the empty string, "/" and the drive
            // path pass through unchanged.
            return path.contains(QStringLiteral("%1")) ? path.arg(home.path()) : path;
        };
        const QString expected = inHome(opened);
        // HOME is pointed at a folder that does not exist, so the dialog can fall back on neither
        // the selection nor home.
        if (!homeExists)
            qputenv("HOME", (home.path() + QStringLiteral("/gone")).toUtf8());

        TFormSetDir dialog;
        dialog.SelectedDir = inHome(selected);
        bool reached = false;
        int volumeItem = -1;
        // answerBoxes runs the body, answers any message box with Ok and returns the boxes shown;
        // none may appear.
        const auto boxes = answerBoxes(
            [&] {
                const ModalPoll set = whenActive(&dialog, [&](QWidget*) {
                    reached = waitForFolder(dialog, expected);
                    // Captured while the dialog is open: the volume holding the opened folder must
                    // be among the listed items.
                    volumeItem = volumeBox(&dialog)->findData(QStorageInfo(expected).rootPath());
                    click(&dialog, "Button1");
                });
                QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            },
            QMessageBox::Ok);
        QCOMPARE(boxes.size(), 0u);
        QVERIFY(reached);
        QVERIFY(volumeItem >= 0);
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(expected));
    }

    void aDeletedGameFolderInTheSettingsIsReplacedBySet()
    {
        TestGame game;
        const QString gone = game.path() + QStringLiteral("/moved-away");
        ConfigHome config;
        // The stored game folder no longer exists. Ctrl+D below opens Set Dir from the main
        // window, which must open on the folder's existing parent, the game folder.
        config.setDirName(gone);
        Editor editor(config);
        TFormSetDir* dialog = editor.form().FormSetDir();
        bool reached = false;
        const ModalPoll set = whenActive(dialog, [&](QWidget*) {
            reached = waitForFolder(*dialog, game.path());
            click(dialog, "Button1");
        });
        const auto boxes = answerBoxes([&] { editor.keys(QKeySequence(Qt::CTRL | Qt::Key_D)); }, QMessageBox::Ok);
        QCOMPARE(boxes.size(), 0u);
        QVERIFY(reached);
        // Set replaces both the status bar's path and the DirGame/DirName value in the INI
        // settings file.
        QCOMPARE(editor.statusText(), game.path());
        QCOMPARE(QSettings(config.settingsFile(), QSettings::IniFormat).value("DirGame/DirName").toString(),
                 game.path());
    }

    // Set takes the game folder the user evidently means, and the hint says which beforehand.
    void setTakesTheGameFolderMeant_data()
    {
        // In the expected hints, SetTakes names the folder Set will take, with home shown as ~,
        // when that differs from the opened folder. HoldsCops appears when the opened folder is
        // itself the game folder. NoCops appears when no game folder is found, and Set then takes
        // the opened folder.
        QTest::addColumn<QString>("opened");  // below the fake home
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("hint");
        const QString racer = QStringLiteral("Games/Racer");
        const QString takesRacer = SetTakes(QStringLiteral("~/Games/Racer"));
        QTest::newRow("a game folder clicked") << "Games" << racer << false << racer << takesRacer;
        QTest::newRow("the game folder above, by key") << "Games/Racer/docs" << racer << true << racer << takesRacer;
        // Opened inside the cops folder, Set must take Racer, three levels up.
        QTest::newRow("the cops folder opened") << "Games/Racer/gamedata/track/cops"
                                                << "" << false << racer << takesRacer;
        // Windows capitals in GameData/Track still lead up to Copied.
        QTest::newRow("GameData/Track opened")
            << "Games/Copied/GameData/Track"
            << "" << false << "Games/Copied" << SetTakes(QStringLiteral("~/Games/Copied"));
        // Plain has no cops, so clicking it does not override the game folder found above the
        // opened cops folder.
        QTest::newRow("the cops folder opened, a folder without cops clicked")
            << "Games/Racer/gamedata/track/cops"
            << "Games/Plain" << false << racer << takesRacer;
        // Copied also holds cops, but an opened game folder wins over a clicked one.
        QTest::newRow("the opened game folder before a clicked one")
            << racer << "Games/Copied" << false << racer << HoldsCops();
        QTest::newRow("no cops folder anywhere") << "Games"
                                                 << "Games/Plain" << false << "Games" << NoCops();
        QTest::newRow("a gamedata folder without cops") << "Games/Plain/gamedata"
                                                        << "" << false << "Games/Plain/gamedata" << NoCops();
        // Games/cops is not under gamedata/track, so it marks no game folder.
        QTest::newRow("a cops folder off the way") << "Games/cops"
                                                   << "" << false << "Games/cops" << NoCops();
    }

    void setTakesTheGameFolderMeant()
    {
        QFETCH(QString, opened);
        QFETCH(QString, highlighted);
        QFETCH(bool, byKey);
        QFETCH(QString, taken);
        QFETCH(QString, hint);
        // Each row builds its own folders under a fresh fake home.
        const GameFolders folders;
        TFormSetDir dialog;
        showAndWait(&dialog);
        dialog.OpenFolder(folders.path(opened));
        // An empty highlighted string means no row is clicked or keyed, so only the opened folder
        // counts.
        if (!highlighted.isEmpty())
            highlight(&dialog, folders.path(highlighted), byKey);
        // Qualified with :: because the QString named hint fetched above hides the helper of the
        // same name.
        QCOMPARE(::hint(&dialog), hint);
        click(&dialog, "Button1");
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(folders.path(taken)));
    }

    // Qt moves the current row, and the selection, by itself when the folder under them vanishes,
    // here onto the game folder beside it; only what the user highlights counts.
    void aRowQtMadeCurrentIsNotTaken()
    {
        const GameFolders folders;
        const QString gone = folders.path(QStringLiteral("Pair/Zed"));
        // Pair then holds Racer and Zed, the two rows awaited below.
        QVERIFY(QDir().mkpath(gone));
        TFormSetDir dialog;
        showAndWait(&dialog);
        dialog.OpenFolder(folders.path(QStringLiteral("Pair")));
        QTreeView* list = folderList(&dialog);
        const auto* model = static_cast<QFileSystemModel*>(list->model());
        QTRY_COMPARE(model->rowCount(model->index(folders.path(QStringLiteral("Pair")))), 2);
        highlight(&dialog, gone, false);
        // Deleting the highlighted folder makes Qt move the current row to Pair/Racer, which holds
        // cops; the hint and Set must still go by the opened Pair alone.
        QVERIFY(QDir(gone).removeRecursively());
        QTRY_COMPARE(model->filePath(list->currentIndex()), folders.path(QStringLiteral("Pair/Racer")));
        QCOMPARE(hint(&dialog), NoCops());
        click(&dialog, "Button1");
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(folders.path(QStringLiteral("Pair"))));
    }

    void hiddenFoldersAreListedAndOpenWithTheKeyboard()
    {
        const WineHome wine;
        TFormSetDir dialog;
        showAndWait(&dialog);
        // With nothing selected, the dialog is expected to open at the fake home.
        QVERIFY(waitForFolder(dialog, wine.home.path()));
        QString folder = wine.home.path();
        // Each step is opened with Enter, so the hidden .wine must be both listed and reachable by
        // keyboard.
        for (const char* step : {".wine", "drive_c", "Games", "Racer"}) {
            folder += QLatin1Char('/') + QLatin1String(step);
            openWithEnter(&dialog, folder);
            QVERIFY2(waitForFolder(dialog, folder), step);
        }
        QCOMPARE(hint(&dialog), HoldsCops());
        click(&dialog, "Button1");
        QCOMPARE(dialog.SelectedDir, QDir::toNativeSeparators(wine.game));
    }

    void aFolderTypedOrPastedIntoThePathFieldOpens_data()
    {
        QTest::addColumn<QString>("text");  // %1: the fake home
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("opened");  // below the fake home
        QTest::newRow("a hidden folder's full path") << "%1/.wine/drive_c" << false << ".wine/drive_c";
        QTest::newRow("~ for home") << "~/.wine/drive_c/Games" << false << ".wine/drive_c/Games";
        QTest::newRow("~ alone") << "~" << false << "";
        QTest::newRow("relative to the opened folder") << "drive_c/Games/Racer" << false << ".wine/drive_c/Games/Racer";
        // arg fills only the lowest-numbered marker, %1, so the URL's %20 stays and must be
        // decoded to the space in Program Files.
        QTest::newRow("a file address") << "file://%1/.wine/drive_c/Program%20Files" << true
                                        << ".wine/drive_c/Program Files";
        // The leading spaces and trailing newline of a pasted line must be ignored.
        QTest::newRow("a pasted line") << "  ~/.wine/drive_c\n" << true << ".wine/drive_c";
    }

    void aFolderTypedOrPastedIntoThePathFieldOpens()
    {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, opened);
        const WineHome wine;
        wine.home.mkpath(QStringLiteral(".wine/drive_c/Program Files"));
        // cleanPath drops the trailing slash left by the empty opened value of the "~ alone" row.
        const QString expected = QDir::cleanPath(wine.home.path() + QLatin1Char('/') + opened);
        TFormSetDir dialog;
        showAndWait(&dialog);
        // Opening .wine first gives the relative row its base, so drive_c/Games/Racer resolves
        // below .wine.
        dialog.OpenFolder(wine.home.path() + QStringLiteral("/.wine"));

        QLineEdit* field = pathField(&dialog);
        field->setFocus();
        // Selecting all makes the typed or pasted text replace the path the field already shows.
        field->selectAll();
        if (paste) {
            QApplication::clipboard()->setText(text.arg(wine.home.path()));
            QTest::keySequence(field, QKeySequence::Paste);
        } else {
            QTest::keyClicks(field, text.arg(wine.home.path()));
        }
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(waitForFolder(dialog, expected));
        // Once the folder is open, the field and the label's tooltip both show its full native
        // path.
        QCOMPARE(field->text(), QDir::toNativeSeparators(expected));
        QCOMPARE(dialog.findChild<QLabel*>("Label2")->toolTip(), QDir::toNativeSeparators(expected));
        QVERIFY(dialog.isVisible());
    }

    void aTypedFolderThatCannotBeEnteredShowsTheErrorAndTheListStays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("missing") << "~/gone";
        QTest::newRow("a file") << "~/notes.txt";
    }

    void aTypedFolderThatCannotBeEnteredShowsTheErrorAndTheListStays()
    {
        QFETCH(QString, typed);
        const WineHome wine;
        // The temporary QFile creates the empty file and closes it when the statement ends.
        QFile(wine.home.path() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
        TFormSetDir dialog;
        showAndWait(&dialog);
        dialog.OpenFolder(wine.game);
        QLineEdit* field = pathField(&dialog);
        field->selectAll();
        QTest::keyClicks(field, typed);
        const auto boxes = answerBoxes([&] { QTest::keyClick(field, Qt::Key_Return); }, QMessageBox::Ok);
        QCOMPARE(boxes.size(), 1u);
        // mid(2) drops the "~/" prefix, because the message must name the expanded path.
        QCOMPARE(boxes[0].title + QStringLiteral(": ") + boxes[0].text,
                 QStringLiteral("Tesslar: ") + tesslar::ErrorBoxText(tesslar::uitexts::CannotOpenFolder(
                                                   wine.home.path() + QLatin1Char('/') + typed.mid(2))));
        QCOMPARE(boxes[0].icon, static_cast<int>(QMessageBox::Critical));
        // The failed entry changes nothing: the game folder stays open and its hint stays.
        QCOMPARE(dialog.CurrentFolder(), QDir::toNativeSeparators(wine.game));
        QCOMPARE(hint(&dialog), HoldsCops());
        QCOMPARE(field->text(), typed);  // left for the user to mend
        QVERIFY(dialog.isVisible());
    }

    // Whether the opened folder holds the cops folder, as a load looks for it: case-blind.
    void theHintSaysWhetherTheFolderHoldsTheCops_data()
    {
        // The Windows-capitals row must still count as holding cops; a file named cops in place of
        // the folder must not.
        QTest::addColumn<QString>("made");  // below the opened folder
        QTest::addColumn<bool>("asFile");   // the last part made as a file
        QTest::addColumn<QString>("shown");
        QTest::newRow("lower case") << "gamedata/track/cops" << false << HoldsCops();
        QTest::newRow("as copied from Windows") << "GameData/Track/COPS" << false << HoldsCops();
        QTest::newRow("no cops folder") << "gamedata/track" << false << NoCops();
        QTest::newRow("cops is a file") << "gamedata/track/cops" << true << NoCops();
    }

    void theHintSaysWhetherTheFolderHoldsTheCops()
    {
        QFETCH(QString, made);
        QFETCH(bool, asFile);
        QFETCH(QString, shown);
        TestGame game;  // holds the cops folder
        // A sibling of the game folder named opened; cleanPath resolves the .. so the path
        // compares plainly.
        const QString folder = QDir::cleanPath(game.path() + QStringLiteral("/../opened"));
        // For a file row, section(…, 0, -2) drops the last part, so only the parents are made as
        // folders and the last part is then created as a file.
        QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + (asFile ? made.section(QLatin1Char('/'), 0, -2) : made)));
        if (asFile)
            QVERIFY(QFile(folder + QLatin1Char('/') + made).open(QIODevice::WriteOnly));
        TFormSetDir dialog;
        // From a folder with the cops folder and from one without, so the hint must follow each time.
        for (const QString& before : {game.path(), game.path() + QStringLiteral("/gamedata")}) {
            dialog.OpenFolder(before);
            dialog.OpenFolder(folder);
            QCOMPARE(hint(&dialog), shown);
        }
    }

    void thePlacesWhereGamesLiveAreOfferedBesideTheVolumes()
    {
        const WineHome wine;
        // Steam's common folder exists, so a Steam entry is expected among the places listed last
        // in the box.
        wine.home.mkpath(QStringLiteral(".local/share/Steam/steamapps/common"));
        TFormSetDir dialog;
        showAndWait(&dialog);
        QComboBox* box = volumeBox(&dialog);
        QVERIFY(box->findData(QStorageInfo(wine.home.path()).rootPath()) >= 0);
        QStringList entries;
        for (int item = 0; item < box->count(); ++item)
            entries << box->itemText(item);
        using tesslar::GamePlaceKind;
        using tesslar::uitexts::GamePlaceText;
        const QStringList places{
            GamePlaceText(GamePlaceKind::Home, QStringLiteral("~")),
            GamePlaceText(GamePlaceKind::Wine, QStringLiteral("~/.wine/drive_c")),
            GamePlaceText(GamePlaceKind::Steam, QStringLiteral("~/.local/share/Steam/steamapps/common"))};
        QCOMPARE(entries.mid(entries.size() - places.size()), places);
        // The dialog opens at home, so the Home place is the one shown.
        QCOMPARE(box->currentText(), places[0]);

        // Chosen, a place opens; inside it the box names it, not the home folder or the volume.
        chooseItem(box, box->findText(places[1]));
        QVERIFY(waitForFolder(dialog, wine.home.path() + QStringLiteral("/.wine/drive_c")));
        dialog.OpenFolder(wine.game);
        QCOMPARE(box->currentText(), places[1]);
        // .local lies under home but inside neither the Wine nor the Steam place, so the box shows
        // the Home entry again.
        dialog.OpenFolder(wine.home.path() + QStringLiteral("/.local"));
        QCOMPARE(box->currentText(), places[0]);
    }

    void droppingAFolderOpensIt_data()
    {
        QTest::addColumn<QString>("dropped");  // %1: the fake home
        QTest::addColumn<bool>("opens");
        QTest::newRow("a folder") << "file://%1/.wine/drive_c/Games/Racer" << true;
        QTest::newRow("a file") << "file://%1/notes.txt" << false;
        QTest::newRow("a web address") << "https://example.org/Racer" << false;
    }

    void droppingAFolderOpensIt()
    {
        QFETCH(QString, dropped);
        QFETCH(bool, opens);
        const WineHome wine;
        QFile(wine.home.path() + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
        TFormSetDir dialog;
        showAndWait(&dialog);
        QVERIFY(waitForFolder(dialog, wine.home.path()));

        QMimeData data;
        // The URL comes from the row's text with the home path filled in; only the local folder's
        // address may be accepted.
        data.setUrls({QUrl(dropped.arg(wine.home.path()))});
        const QPoint at = folderList(&dialog)->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
        // Drag enter must be accepted exactly when a drop would open the folder. The drop is sent
        // only then; otherwise the dialog must stay at home.
        QCOMPARE(enter.isAccepted(), opens);
        if (opens) {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &drop);
        }
        QCOMPARE(dialog.CurrentFolder(), QDir::toNativeSeparators(opens ? wine.game : wine.home.path()));
    }

    void longFolderNamesShowWhole()
    {
        TestGame game;
        // 150 characters is far wider than the list, so the row can show in full only by widening
        // its column and scrolling.
        const QString name(150, QLatin1Char('n'));
        QVERIFY(QDir(game.path()).mkdir(name));
        TFormSetDir dialog;
        showAndWait(&dialog);
        dialog.OpenFolder(game.path());
        QTreeView* list = folderList(&dialog);
        const QModelIndex index =
            static_cast<QFileSystemModel*>(list->model())->index(game.path() + QLatin1Char('/') + name);
        QTRY_VERIFY(list->visualRect(index).isValid());
        // A rect at least as wide as the row's size hint means the name is not cut. A positive
        // scroll maximum shows that the column overflows the viewport.
        QTRY_VERIFY(list->visualRect(index).width() >= list->sizeHintForIndex(index).width());
        QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    }

    void theDialogResizesWithTheListAndFitsTheScreen()
    {
        TFormSetDir dialog;
        showAndWait(&dialog);
        // The whole frame, title bar included, must fit within the screen's available area.
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        QTreeView* list = folderList(&dialog);
        const QSize before = list->size();
        dialog.resize(dialog.size() + QSize(120, 90));
        // All the extra width and height go to the list.
        QTRY_COMPARE(list->size(), before + QSize(120, 90));

        // At its smallest every control still shows whole.
        dialog.resize(1, 1);
        // resize(1, 1) is clamped to the minimum size, at which every named control is checked.
        QTRY_COMPARE(dialog.size(), dialog.minimumSize());
        for (const char* name : {"Label1", "pathEdit", "DirectoryListBox1", "DriveComboBox1", "Label2", "copsHint",
                                 "Button1", "Button2"}) {
            const auto* control = dialog.findChild<QWidget*>(name);
            QVERIFY2(shownWhole(control), name);
        }
    }

    void firstRunAsksForTheFolderStoresItAndLoads()
    {
        // On a first run no game folder is configured, so choosing a track asks whether to set
        // one. Answering Yes must lead to Set Dir, where the poll opens the game folder and clicks
        // Set.
        TestGame game;
        game.writeTrack(4, {{3, 2}});
        ConfigHome config;
        Editor editor(config);
        TFormSetDir* dialog = editor.form().FormSetDir();
        bool reached = false;
        const ModalPoll pick = whenActive(dialog, [&](QWidget*) {
            openWithEnter(dialog, game.path());
            reached = waitForFolder(*dialog, game.path());
            click(dialog, "Button1");
        });
        const auto boxes = answerBoxes([&] { editor.chooseTrack(4); }, QMessageBox::Yes);
        QVERIFY(reached);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QStringLiteral("Message"));
        QCOMPARE(boxes[0].text, QStringLiteral("Путь к директории с игрой не задан! Указать сейчас?"));

        QCOMPARE(editor.statusText(), game.path());
        QCOMPARE(QSettings(config.settingsFile(), QSettings::IniFormat).value("DirGame/DirName").toString(),
                 game.path());
        // After loading, the track shows 24 slots and slot 3 holds picture 2, matching the pair
        // written above.
        QCOMPARE(editor.slotCount(), 24);
        QCOMPARE(editor.slotPicture(3), 2);
    }
};

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DirDialogTest)
#include "DirDialogTest.moc"

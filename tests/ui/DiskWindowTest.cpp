// The window and the files on disk: changes from outside, kept versions, copies and other files.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include "Language.h"
#include "Pictures.h"
#include "StartUp.h"
#include "TrackStrip.h"
#include "UiFixture.h"
#include "Unit1.h"

namespace {

constexpr int Canyon = 4;
constexpr int Alps = 0;

}  // namespace

class DiskWindowTest : public WindowTest {
    Q_OBJECT

private:
    QString copPath(int index) const { return QString::fromStdString(game_->trackPath(index)); }
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Picks a file in whichever file dialog opens while body runs.
    void inFileDialog(const QString& path, const std::function<void()>& body)
    {
        const ModalPoll poll(
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog)
                    return false;
                // Typed, as a user would: selectFile leaves the name field alone while it has the
                // focus, which it gains at a moment of its own.
                const QFileInfo file(path);
                dialog->setDirectory(file.path());
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file.fileName());
                static_cast<QDialog*>(dialog)->accept();
                return true;
            },
            true);
        body();
    }

    struct Box {
        QString text;
        QString informative;
    };

    // Clicks the named button of the message box that body brings up (nullptr: its only button);
    // gives what the box said.
    Box answerWith(const char* button, const std::function<void()>& body)
    {
        Box seen;
        const ModalPoll poll(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box)
                    return false;
                seen = {box->text(), box->informativeText()};
                if (button)
                    box->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
                else
                    box->accept();
                return true;
            },
            true);
        body();
        return seen;
    }

    // Opens File › Versions… and hands the dialog to action, which closes it.
    void inVersionsDialog(const std::function<void(QWidget*)>& action)
    {
        const ModalPoll poll(
            [&](QWidget* modal) {
                if (!modal || modal->objectName() != QLatin1String("FormVersions"))
                    return false;
                action(modal);
                return true;
            },
            true);
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_H));
    }

private Q_SLOTS:
    void initTestCase()
    {
        tesslar::SetApplicationTitle();
        tesslar::InstallTranslations("en");
        // The tests fill in Qt's own file dialog; Windows' takes no input from them.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void init()
    {
        startEditor();
        game_->writeTrack(Canyon, {{1, 4}, {7, 0}});
        game_->writeTrack(Alps, {{0, 1}});
        editor_->chooseTrack(Canyon);
    }

    void cleanup() { stopEditor(); }

    // Another program saves as most do: a new file renamed over the old one.
    void theWindowFollowsAFileReplacedFromOutside()
    {
        // Written as another track's file first, which the editor does not watch.
        constexpr int Industrial = 1;
        game_->writeTrack(Industrial, {{2, 3}});
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        std::filesystem::rename(game_->trackPath(Industrial), game_->trackPath(Canyon));

        // The watch reacts within moments; the bound is only there so a broken watch fails.
        QTRY_COMPARE_WITH_TIMEOUT(editor_->slotPicture(2), 3, 5000);
        QCOMPARE(editor_->slotPicture(1), tesslar::NoCopImage);
        QVERIFY(editor_->find<QLabel>("StatusMessage")->text().contains(QStringLiteral("read again")));
        // The game folder stays the lasting text.
        QCOMPARE(editor_->statusText(), game_->path());
    }

    void saveAfterAnotherProgramsChangeAsksAndReloadIsOneStep()
    {
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        game_->writeTrack(Canyon, {{9, 5}});
        const QString asked = answerWith("ButtonReload", [&] { editor_->click("BitBtnSave"); }).text;
        QCOMPARE(asked, QStringLiteral("canyon.cop was changed by another program after it was read."));
        QCOMPARE(editor_->slotPicture(9), 5);
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        editor_->find<QAction>("Undo1")->trigger();
        QCOMPARE(editor_->slotPicture(2), 2);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
    }

    // The scenario of another program's change read in between the user's own steps.
    void undoTakesBackAReloadBeforeTheStepsBeforeIt()
    {
        editor_->selectSlot(0);
        editor_->click("SpeedButton1");
        editor_->click("BitBtnSave");
        game_->writeTrack(Canyon, {{0, 0}, {2, 1}, {14, 2}});
        QTRY_COMPARE_WITH_TIMEOUT(editor_->slotPicture(14), 2, 5000);
        auto* undo = editor_->find<QAction>("Undo1");
        QCOMPARE(undo->text(), QStringLiteral(" &Undo reload of canyon.cop"));
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));

        undo->trigger();
        QCOMPARE(editor_->slotPicture(14), tesslar::NoCopImage);
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        QCOMPARE(editor_->slotPicture(0), 0);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        QCOMPARE(undo->text(), QStringLiteral(" &Undo cop at 100"));
        undo->trigger();
        QCOMPARE(editor_->slotPicture(0), tesslar::NoCopImage);
    }

    void aFileRemovedOrMadeWriteProtectedIsToldAtOnce()
    {
        QFile::setPermissions(copPath(Canyon), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QTRY_COMPARE_WITH_TIMEOUT(editor_->caption(), QStringLiteral("Tesslar — Canyon (Corsica) (write-protected)"),
                                  5000);
        QFile::remove(copPath(Canyon));
        auto* notice = editor_->find<QLabel>("StatusDisk");
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 5000);
        QCOMPARE(notice->text(), QStringLiteral("canyon.cop was removed from disk."));
    }

    // Moving the game folder, or its cops folder, away is told at once, and so is their return.
    void aGameOrCopsFolderMovedAwayIsToldAtOnce_data()
    {
        QTest::addColumn<int>("up");  // folders above the cop file
        QTest::addColumn<QString>("notice");
        QTest::newRow("cops folder") << 1 << QStringLiteral("The game folder's cops folder was moved or removed.");
        QTest::newRow("game folder") << 4 << QStringLiteral("The game folder was moved or removed.");
    }

    void aGameOrCopsFolderMovedAwayIsToldAtOnce()
    {
        QFETCH(int, up);
        QFETCH(QString, notice);
        std::filesystem::path folder = game_->trackPath(Canyon);
        for (int i = 0; i < up; ++i)
            folder = folder.parent_path();
        const std::filesystem::path away = folder.string() + "-away";
        auto* shown = editor_->find<QLabel>("StatusDisk");
        std::filesystem::rename(folder, away);
        QTRY_VERIFY_WITH_TIMEOUT(shown->isVisible(), 5000);
        QCOMPARE(shown->text(), notice);
        std::filesystem::rename(away, folder);
        QTRY_VERIFY_WITH_TIMEOUT(!shown->isVisible(), 5000);
    }

    // 68 records at 100, 200, … 6800: Canyon's 24 slots take 24 of them.
    void restoreAndLoadFromFileTellWhatTheTrackCannotTake()
    {
        std::map<std::size_t, std::size_t> many;
        for (std::size_t slot = 0; slot < 68; ++slot)
            many[slot] = slot % 6;
        const QString lost = QStringLiteral("44 cop records in this file cannot be shown and will be dropped by Save.");

        // Kept as a version by the save that replaces it.
        game_->writeTrack(Canyon, many);
        answerBoxes([&] { QTRY_COMPARE_WITH_TIMEOUT(editor_->slotPicture(23), 5, 5000); }, QMessageBox::Ok);
        editor_->click("BitBtnSave");
        std::vector<SeenBox> told = answerBoxes(
            [&] {
                inVersionsDialog([&](QWidget* modal) {
                    auto* list = modal->findChild<QTreeWidget*>("VersionList");
                    list->setCurrentItem(list->topLevelItem(0));
                    modal->findChild<QPushButton*>("ButtonRestore")->click();
                });
            },
            QMessageBox::Ok);
        QCOMPARE(told.size(), std::size_t{1});
        QVERIFY2(told.front().text.contains(lost), qPrintable(told.front().text));
        QVERIFY(editor_->infoLines().contains(QStringLiteral("Count cops: 68")));

        game_->writeTrack(Alps, many);
        told = answerBoxes(
            [&] {
                inFileDialog(copPath(Alps), [&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)); });
            },
            QMessageBox::Ok);
        QCOMPARE(told.size(), std::size_t{1});
        QVERIFY(told.front().text.startsWith(QStringLiteral("alps.cop holds what a save will not write back")));
        QVERIFY(told.front().text.contains(lost));
    }

    void aCopOfNoKnownKindLoadsWithoutAWordAndSavesBackAsItWas()
    {
        game_->writeTrack(Alps, {{0, 1}, {3, tesslar::test::UnknownKind}});
        const QByteArray before = readAll(copPath(Alps));
        QVERIFY(answerBoxes([&] { editor_->chooseTrack(Alps); }, QMessageBox::Ok).empty());
        QCOMPARE(editor_->slotPicture(3), tesslar::NoCopImage);
        auto* tree = editor_->find<QTreeWidget>("TreeView1");
        QVERIFY(tree->topLevelItem(0)->child(3)->toolTip(0).endsWith(QStringLiteral("Kind code: 2,2,2")));
        QVERIFY(answerBoxes([&] { editor_->click("BitBtnSave"); }, QMessageBox::Ok).empty());
        QCOMPARE(readAll(copPath(Alps)), before);
    }

    void theVersionsDialogListsAndRestores()
    {
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        editor_->click("BitBtnSave");
        editor_->click("SpeedButton5");
        editor_->click("BitBtnSave");
        QCOMPARE(editor_->slotPicture(2), 4);

        QStringList rows;
        QString folder;
        QString title;
        inVersionsDialog([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* list = modal->findChild<QTreeWidget*>("VersionList");
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                rows << list->topLevelItem(i)->text(1) + QLatin1Char('|') + list->topLevelItem(i)->text(2);
            folder = modal->findChild<QLineEdit*>("VersionsFolder")->text();
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            modal->findChild<QPushButton*>("ButtonRestore")->click();
        });

        QCOMPARE(title, QStringLiteral("Versions"));
        // Newest first: Canyon with the green cop, then the game's original with two cops.
        QCOMPARE(rows, (QStringList{"3|", "2|the game's original"}));
        QVERIFY(QDir(folder).exists());
        QVERIFY(folder.startsWith(editor_->dataHome.path()));
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        editor_->find<QAction>("Undo1")->trigger();
        QCOMPARE(editor_->slotPicture(2), 4);
    }

    // What the Versions dialog shows of its chosen row: the heading, then the lines under it.
    static QStringList chosenAccount(QWidget* dialog)
    {
        QStringList seen{dialog->findChild<QLabel*>("DifferenceHeading")->text()};
        auto* lines = dialog->findChild<QListWidget*>("DifferenceList");
        for (int i = 0; lines->isVisible() && i < lines->count(); ++i)
            seen << lines->item(i)->text();
        return seen;
    }

    // The strip's ghosts as "slot:picture:differs", the no-cop picture for a cop Restore takes out.
    QStringList ghosts() const
    {
        QStringList seen;
        for (const tesslar::GhostCop& ghost : editor_->find<tesslar::TrackStrip>("TrackStrip1")->Ghosts())
            seen << QStringLiteral("%1:%2:%3")
                        .arg(ghost.slot)
                        .arg(tesslar::ImageIndexOf(ghost.content))
                        .arg(ghost.differs ? 1 : 0);
        return seen;
    }

    // The kept versions against the shown track with its unsaved changes: each row's differences
    // in words and its cops on the strip, following the arrow keys, until the dialog closes; the
    // dialog opens clear of the strip.
    void theVersionsDialogTellsWhatRestoreWouldChangeAndTheStripShowsIt()
    {
        // Kept: the original (red at 200, black-and-white at 800), then the first save's file
        // (green at 300 besides).
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        editor_->click("BitBtnSave");
        editor_->selectSlot(1);
        editor_->click("SpeedButton2");
        editor_->selectSlot(7);
        editor_->click("SpeedButton8");
        editor_->click("BitBtnSave");
        // Not saved: green out, yellow in at 1200.
        editor_->selectSlot(2);
        editor_->click("SpeedButton4");
        editor_->selectSlot(11);
        editor_->click("SpeedButton6");

        QStringList newest, original, ghostsNewest, ghostsOriginal;
        bool clearOfStrip = false;
        inVersionsDialog([&](QWidget* modal) {
            newest = chosenAccount(modal);
            ghostsNewest = ghosts();
            const QWidget* strip = editor_->find<QWidget>("TrackStrip1");
            clearOfStrip = !modal->frameGeometry().intersects(QRect(strip->mapToGlobal(QPoint()), strip->size()));
            QTest::keyClick(modal->findChild<QTreeWidget*>("VersionList"), Qt::Key_Down);
            original = chosenAccount(modal);
            ghostsOriginal = ghosts();
            QTest::keyClick(modal, Qt::Key_Escape);
        });

        QCOMPARE(newest,
                 (QStringList{"Restore would change 4 slots of the shown track:", "at 200: blue \u2192 red",
                              "at 300: green added", "at 800: position 805 \u2192 800", "at 1200: yellow removed"}));
        QCOMPARE(ghostsNewest, (QStringList{"11:6:1", "1:4:1", "2:2:1", "7:0:1"}));
        QCOMPARE(original, (QStringList{"Restore would change 3 slots of the shown track:", "at 200: blue \u2192 red",
                                        "at 800: position 805 \u2192 800", "at 1200: yellow removed"}));
        QCOMPARE(ghostsOriginal, (QStringList{"11:6:1", "1:4:1", "7:0:1"}));
        QVERIFY(clearOfStrip);
        // Closed without Restore: no ghosts, and the track as it was.
        QVERIFY(ghosts().isEmpty());
        QCOMPARE(editor_->slotPicture(11), 5);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
    }

    void aVersionThatIsTheShownTrackSaysSo()
    {
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        editor_->click("BitBtnSave");
        // Back to the original's cops, unsaved: the only copy kept holds just these.
        editor_->selectSlot(2);
        editor_->click("SpeedButton4");
        QStringList account;
        QStringList drawn;
        inVersionsDialog([&](QWidget* modal) {
            account = chosenAccount(modal);
            drawn = ghosts();
            modal->findChild<QPushButton*>("ButtonClose")->click();
        });
        QCOMPARE(account, QStringList{"Same cops as the shown track."});
        // Faint twins of the same cops.
        QCOMPARE(drawn, (QStringList{"1:4:0", "7:0:0"}));
        QVERIFY(ghosts().isEmpty());
    }

    // A damaged copy and one that cannot be read say so in place of the differences, and draw nothing.
    void aDamagedOrUnreadableVersionSaysSo()
    {
        std::map<std::size_t, std::size_t> many;
        for (std::size_t slot = 0; slot < 30; ++slot)
            many[slot] = slot % 6;
        game_->writeTrack(Canyon, many);
        answerBoxes([&] { QTRY_COMPARE_WITH_TIMEOUT(editor_->slotPicture(23), 5, 5000); }, QMessageBox::Ok);
        editor_->click("BitBtnSave");
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        editor_->click("BitBtnSave");
        // The newest copy is no longer a file.
        const QString folder = QString::fromStdString(
            tesslar::FolderVersionStore(editor_->versionsFolder()).FolderOf(game_->trackPath(Canyon)));
        const QFileInfoList copies = QDir(folder).entryInfoList({"1*.cop"}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(QFile::remove(copies.front().filePath()) && QDir().mkdir(copies.front().filePath()));

        QStringList unreadable, damaged;
        bool drawn = false;
        inVersionsDialog([&](QWidget* modal) {
            unreadable = chosenAccount(modal);
            QTest::keyClick(modal->findChild<QTreeWidget*>("VersionList"), Qt::Key_Down);
            damaged = chosenAccount(modal);
            drawn = !ghosts().isEmpty();
            modal->close();
        });
        QCOMPARE(unreadable.size(), 1);
        QVERIFY2(unreadable.front().startsWith(QStringLiteral("This version cannot be read: ")),
                 qPrintable(unreadable.front()));
        QCOMPARE(damaged, (QStringList{"This version is damaged, so it is not compared with the shown track:",
                                       "6 cop records in this file cannot be shown and will be dropped by Save."}));
        QVERIFY(!drawn);
    }

    void saveCopyAsWritesElsewhereAndLeavesTheWorkUnsaved()
    {
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        const QString copy = game_->path() + QStringLiteral("/../copy.cop");
        inFileDialog(copy, [&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)); });
        QVERIFY(QFile::exists(copy));
        // The work is still not saved, and the game's file is as it was.
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        QCOMPARE(game_->readTrack(Canyon).count, 2);
    }

    void saveCopyAsProposesTheTracksNameAndAddsTheSuffix()
    {
        const FakeHome home;
        const QString documents = home.mkpath(QStringLiteral("Documents"));
        const QString elsewhere = home.mkpath(QStringLiteral("copies"));
        QString openedIn;
        QString proposed;
        const auto saveCopy = [&](const QString& typed) {
            const ModalPoll poll(
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    if (!dialog)
                        return false;
                    openedIn = dialog->directory().absolutePath();
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    proposed = name->text();
                    dialog->setDirectory(elsewhere);
                    name->setText(typed);
                    static_cast<QDialog*>(dialog)->accept();
                    return true;
                },
                true);
            editor_->keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        };

        saveCopy(QStringLiteral("mine"));
        QCOMPARE(openedIn, documents);
        QCOMPARE(proposed, QStringLiteral("canyon.cop"));
        QVERIFY(QFile::exists(elsewhere + QStringLiteral("/mine.cop")));

        // The next copy starts where the last one went; a suffix typed is kept.
        saveCopy(QStringLiteral("other.bak"));
        QCOMPARE(openedIn, elsewhere);
        QVERIFY(QFile::exists(elsewhere + QStringLiteral("/other.bak")));
    }

    void aFailedSaveShowsWhyWithoutAClick()
    {
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        // A folder in the file's place: no writer can replace it, not even root's.
        QVERIFY(QFile::remove(copPath(Canyon)));
        QVERIFY(QDir().mkdir(copPath(Canyon)));
        const Box box = answerWith(nullptr, [&] { editor_->click("BitBtnSave"); });
        QCOMPARE(box.text, QStringLiteral("File cannot open!"));
        QCOMPARE(box.informative, copPath(Canyon) + QStringLiteral(": Is a directory"));
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
    }

    void loadFromFilePutsAnotherFilesCopsIn()
    {
        const QString other = copPath(Alps);
        inFileDialog(other, [&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)); });
        QCOMPARE(editor_->slotPicture(0), 1);
        QCOMPARE(editor_->slotPicture(1), tesslar::NoCopImage);
        QCOMPARE(editor_->find<QTreeWidget>("TreeView1")->topLevelItem(0)->text(0), QStringLiteral("Canyon (Corsica)"));
        editor_->find<QAction>("Undo1")->trigger();
        QCOMPARE(editor_->slotPicture(1), 4);
    }

    void aWriteProtectedFileSaysSoInTheCaption()
    {
        QFile::setPermissions(copPath(Alps), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        editor_->chooseTrack(Alps);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar — Alps (write-protected)"));
    }
};

QTEST_MAIN(DiskWindowTest)
#include "DiskWindowTest.moc"

// The main window driven as a user drives it, by its controls' names.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "ElidedLabel.h"
#include "Language.h"
#include "Pictures.h"
#include "StartUp.h"
#include "TrackCatalogue.h"
#include "TrackListBox.h"
#include "UiFixture.h"
#include "Unit1.h"
#include "Unit2.h"

using namespace tesslar;

namespace {

// Index of Canyon in the track list, as startsWithNothingChosen checks with itemText(4). init
// writes its file with two cops, in slots 1 and 7.
constexpr int Canyon = 4;
// The first track in the list. init writes its file with a single cop in slot 0, so Alps loads
// without a question.
constexpr int Alps = 0;
// The list's entry at index 14. Choosing it raises the missing-file question, answered Yes or No
// by each test that picks it.
constexpr int Monaco5 = 14;  // never given a file here

}  // namespace

// Each test slot runs against a fresh editor and game folder: init starts both and cleanup stops
// them. The slots use editor_, game_ and config_ and the helpers answerBoxes, whenActive and
// shownWhole through WindowTest.
class MainWindowTest : public WindowTest {
    Q_OBJECT

private:
private Q_SLOTS:
    // Under a Russian locale the program is exactly as it has always been.
    void initTestCase()
    {
        // Runs once before the first init. Because of the Russian translations installed next,
        // question and error texts below are compared in Russian, while menu captions and
        // information lines stay English.
        SetApplicationTitle();
        InstallTranslations("ru");
    }

    // Runs before every test slot. The track files are written after the editor starts but before
    // any track is chosen, so each chooseTrack in a slot reads these two files. Each pair is a
    // slot and a picture index: Canyon gets picture 4 in slot 1 and picture 0 in slot 7.
    void init()
    {
        startEditor();
        // Canyon: a red cop in slot 1 and a black-and-white one in slot 7.
        game_->writeTrack(Canyon, {{1, 4}, {7, 0}});
        game_->writeTrack(Alps, {{0, 1}});
    }

    // Runs after every slot, so the next init builds a new editor instead of inheriting state.
    void cleanup() { stopEditor(); }

    // One row per named control: its object name, the caption it must show, spaces and & mnemonics
    // included, and a shortcut. The shortcut is an empty QKeySequence where the control has none.
    void controlsCarryTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        // The object name doubles as the row's tag, so a failing row names the control at fault.
        const auto row = [](const char* name, const char* caption, QKeySequence key = {}) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << key;
        };
        row("File1", " &File ");
        row("SetDir1", " Set&Dir", QKeySequence(Qt::CTRL | Qt::Key_D));
        row("Reset1", " &Reset", QKeySequence(Qt::CTRL | Qt::Key_R));
        row("Save1", " &Save ", QKeySequence(Qt::CTRL | Qt::Key_S));
        row("Exit1", " &Exit", QKeySequence(Qt::CTRL | Qt::Key_X));
        row("Help1", " &Help");
        row("About1", " &About");
        // The speed buttons' numbers do not follow their captions. SpeedButton4 shows "0",
        // SpeedButton7 "4", SpeedButton9 "-" and SpeedButton8 "+"; the kind tests below rely on
        // this mapping.
        row("SpeedButton4", "0");
        row("SpeedButton1", "1");
        row("SpeedButton2", "2");
        row("SpeedButton3", "3");
        row("SpeedButton7", "4");
        row("SpeedButton5", "5");
        row("SpeedButton6", "6");
        row("SpeedButton9", "-");
        row("SpeedButton8", "+");
        row("BitBtnReset", "Reset");
        row("BitBtnSave", "Save");
        row("BitBtnExit", "Exit  ");
        row("Label1", "Informations:");
    }

    // Finds the control anywhere under the form by object name and checks the caption where its
    // type keeps it: a menu's title, an action's text and shortcut, a button's text and icon, or
    // else the generic "text" property.
    void controlsCarryTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QObject* control = editor_->form().findChild<QObject*>(name);
        // A missing control fails here with its name rather than crashing on the null pointer
        // below.
        QVERIFY2(control, qPrintable(name));
        // Menus are tried before actions and buttons, so a menu's title is never confused with the
        // text of its menuAction.
        if (auto* menu = qobject_cast<QMenu*>(control)) {
            QCOMPARE(menu->title(), caption);
        } else if (auto* action = qobject_cast<QAction*>(control)) {
            QCOMPARE(action->text(), caption);
            QCOMPARE(action->shortcut(), shortcut);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->icon().isNull());
            // Speed buttons never take the focus away from the tree.
            if (qobject_cast<QToolButton*>(button))
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        } else {
            // Reaching a label through the "text" property avoids casting to each label class in
            // turn. This is the branch Label1 takes.
            QCOMPARE(control->property("text").toString(), caption);
        }
    }

    // The state straight after startup: the full list with no entry chosen, an empty tree that
    // paints a hint, the game folder in the status bar and a read-only information panel.
    void startsWithNothingChosen()
    {
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));
        auto* list = editor_->find<QComboBox>("ComboBox1");
        // The list holds every catalogue entry, including those like Monaco5 that have no file.
        QCOMPARE(list->count(), static_cast<int>(TrackCount));
        QCOMPARE(list->itemText(4), QStringLiteral("Canyon"));
        QCOMPARE(list->itemText(14), QStringLiteral("Monaco5"));
        // -1 means no track has been chosen yet, even though the list already holds every entry.
        QCOMPARE(editor_->listIndex(), -1);
        QCOMPARE(list->currentText(), QString());
        QVERIFY(editor_->treeIsEmpty());
        QVERIFY(editor_->treeHasFocus());
        // The empty tree says what to do: painted on it, and to accessibility tools.
        auto* tree = editor_->find<QTreeWidget>("TreeView1");
        QCOMPARE(tree->accessibleDescription(), QStringLiteral("Выберите трассу в списке выше"));
        // Counts the viewport pixels that differ from the palette's Base colour. An empty tree
        // with no hint painted would leave nearly every pixel at Base.
        const QImage empty = tree->viewport()->grab().toImage();
        const QRgb base = tree->palette().color(QPalette::Base).rgb();
        int painted = 0;
        for (int y = 0; y < empty.height(); ++y)
            for (int x = 0; x < empty.width(); ++x)
                painted += empty.pixel(x, y) != base ? 1 : 0;
        // More than 50 differing pixels is taken as proof that the hint text was drawn.
        QVERIFY(painted > 50);
        // The status bar shows the game folder from the start, before any track is loaded.
        QCOMPARE(editor_->statusText(), game_->path());
        QVERIFY(editor_->find<QPlainTextEdit>("Memo1")->isReadOnly());
        // The dialogs are made when first opened, so that the window shows sooner.
        QCOMPARE(editor_->form().findChildren<QDialog*>(), QList<QDialog*>());
    }

    // Tabbing from the tree, which holds the focus at start, reaches each focusable control once
    // and comes back to the tree after six presses. Memo1 never appears in the order.
    void tabSkipsTheInformationPanel()
    {
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 (QStringList{"BitBtnReset", "BitBtnSave", "BitBtnExit", "ComboBox1", "TrackStrip1", "TreeView1"}));
    }

    void choosingATrackShowsItsSlots()
    {
        // answerBoxes returns every message box raised while the lambda runs and answers each one
        // with the given button. None is expected here, because Canyon's file exists.
        QCOMPARE(answerBoxes([&] { editor_->chooseTrack(Canyon); }, QMessageBox::Yes).size(), 0u);
        auto* tree = editor_->find<QTreeWidget>("TreeView1");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QVERIFY(root);
        QCOMPARE(root->text(0), QStringLiteral("Canyon (Corsica)"));
        QVERIFY(root->isExpanded());
        QCOMPARE(root->data(0, ImageIndexRole).toInt(), TrackImage);
        // Canyon has 24 slots. Slot i is labelled (i + 1) * 100, so slot 0 reads 100 and slot 23
        // reads 2400, the distance shown below.
        QCOMPARE(root->childCount(), 24);
        QCOMPARE(tree->accessibleDescription(), QString());
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(editor_->slotText(i), QString::number((i + 1) * 100));
            QVERIFY(!root->child(i)->icon(0).isNull());
        }
        // The pictures come from init's file: 4 for slot 1 and 0 for slot 7. An empty slot shows
        // NoCopImage instead of a picture index.
        QCOMPARE(editor_->slotPicture(1), 4);
        QCOMPARE(editor_->slotPicture(7), 0);
        QCOMPARE(editor_->slotPicture(2), NoCopImage);
        // "Count cops: 2" counts the two cops init wrote, and "Count_max cops: 24" equals the slot
        // count.
        QCOMPARE(editor_->infoLines(),
                 (QStringList{"Location: Canyon (Corsica)", "Distance: 2400", "Count cops: 2", "Count_max cops: 24"}));
    }

    // Slot 1 starts with picture 4 and slot 2 starts empty. A kind button captioned n gives
    // picture n - 1, so "1" gives 0 and "6" gives 5. Filling empty slot 2 raises the count from 2
    // to 3, "0" on slot 1 lowers it to 1, and changing slot 1's kind keeps the count at 2.
    void kindButtonsPutAndRemoveCops_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("count");
        QTest::newRow("0 takes the cop out") << "SpeedButton4" << 1 << NoCopImage << 1;
        QTest::newRow("1 into an empty slot") << "SpeedButton1" << 2 << 0 << 3;
        QTest::newRow("2") << "SpeedButton2" << 2 << 1 << 3;
        QTest::newRow("3") << "SpeedButton3" << 2 << 2 << 3;
        QTest::newRow("4") << "SpeedButton7" << 2 << 3 << 3;
        QTest::newRow("5") << "SpeedButton5" << 2 << 4 << 3;
        QTest::newRow("6") << "SpeedButton6" << 2 << 5 << 3;
        QTest::newRow("2 over a 5 keeps the count") << "SpeedButton2" << 1 << 1 << 2;
    }

    // Each row presses one button on one slot, checks the window, saves with Ctrl+S, then reads
    // the file back to confirm the kind and the count were written.
    void kindButtonsPutAndRemoveCops()
    {
        QFETCH(QString, button);
        QFETCH(int, slot);
        QFETCH(int, picture);
        QFETCH(int, count);
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(slot);
        editor_->click(qPrintable(button));
        QCOMPARE(editor_->slotPicture(slot), picture);
        QCOMPARE(editor_->infoLines().value(2), QStringLiteral("Count cops: %1").arg(count));

        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_S));
        const TrackState saved = game_->readTrack(Canyon);
        // KindOfSlot reads the saved kind and ImageIndexOf maps it to a picture index, so the file
        // and the tree are compared on the same scale.
        QCOMPARE(ImageIndexOf(KindOfSlot(saved, static_cast<std::size_t>(slot))), picture);
        QCOMPARE(saved.count, count);
        // Save reloads, so the window shows what the file now holds.
        QCOMPARE(editor_->slotPicture(slot), picture);
    }

    // Each double-click on empty slot 2 moves it to the next picture: 0 through 5, then back to
    // NoCopImage after the seventh click. Ending empty brings the count back to 2.
    void doubleClickCyclesThroughTheKinds()
    {
        editor_->chooseTrack(Canyon);
        QList<int> seen;
        for (int i = 0; i < 7; ++i) {
            editor_->doubleClickSlot(2);
            seen << editor_->slotPicture(2);
        }
        QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 4, 5, NoCopImage}));
        QCOMPARE(editor_->infoLines().value(2), QStringLiteral("Count cops: 2"));
    }

    // Slot 1 starts at 200 and each nudge moves it by 5: two presses of "+" reach 210, one "-"
    // goes back to 205. Saving writes 205, and the reload after saving still shows it.
    void nudgesMoveTheCopAndSaveKeepsThem()
    {
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(1);
        editor_->click("SpeedButton8");
        editor_->click("SpeedButton8");
        QCOMPARE(editor_->slotText(1), QStringLiteral("210"));
        editor_->click("SpeedButton9");
        QCOMPARE(editor_->slotText(1), QStringLiteral("205"));
        editor_->click("BitBtnSave");
        QCOMPARE(game_->readTrack(Canyon).slots[1].position, 205);
        QCOMPARE(editor_->slotText(1), QStringLiteral("205"));
    }

    // Reset reloads the file, so the unsaved cop in slot 2 disappears. The file was never written,
    // so its count stays 2.
    void resetDropsTheChanges()
    {
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        QCOMPARE(editor_->slotPicture(2), 2);
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(editor_->slotPicture(2), NoCopImage);
        QCOMPARE(editor_->infoLines().value(2), QStringLiteral("Count cops: 2"));
        QCOMPARE(game_->readTrack(Canyon).count, 2);
    }

    // With no track chosen, every slot command, Save, Reset and a double-click must do nothing at
    // all. Any box raised would be answered No, but none is expected.
    void commandsDoNothingBeforeATrackIsChosen()
    {
        const auto boxes = answerBoxes(
            [&] {
                for (const char* button : {"SpeedButton4", "SpeedButton1", "SpeedButton6", "SpeedButton8",
                                           "SpeedButton9", "BitBtnSave", "BitBtnReset"})
                    editor_->click(button);
                editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_S));
                editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_R));
                auto* tree = editor_->find<QTreeWidget>("TreeView1");
                // (20, 20) lies inside the empty viewport, where a loaded tree would have its
                // first row.
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
            },
            QMessageBox::No);
        QCOMPARE(boxes.size(), 0u);
        QVERIFY(editor_->treeIsEmpty());
        QCOMPARE(editor_->find<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    }

    // A click on the root row selects it in the tree, but the document has no selected slot. Kind
    // and nudge buttons must then leave every slot and info line as they were.
    void slotCommandsIgnoreTheRoot()
    {
        editor_->chooseTrack(Canyon);
        auto* tree = editor_->find<QTreeWidget>("TreeView1");
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->topLevelItem(0)).center());
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->topLevelItem(0)});
        QCOMPARE(editor_->document.Selected(), std::nullopt);
        const QStringList before = editor_->infoLines();
        for (const char* button : {"SpeedButton4", "SpeedButton1", "SpeedButton8", "SpeedButton9"})
            editor_->click(button);
        QCOMPARE(editor_->infoLines(), before);
        for (int i = 0; i < 24; ++i)
            QCOMPARE(editor_->slotText(i), QString::number((i + 1) * 100));
    }

    // Monaco5 has no file. Answering Yes shows its 16 empty slots, with 0 cops, and showing them
    // creates no file on disk.
    void missingFileYesShowsEmptySlots()
    {
        const auto boxes = answerBoxes([&] { editor_->chooseTrack(Monaco5); }, QMessageBox::Yes);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QStringLiteral("Tesslar"));
        // The question starts with a Russian prefix followed by the missing file's full path.
        QVERIFY(
            boxes[0].text.startsWith(QStringLiteral("Файл: '") + QString::fromStdString(game_->trackPath(Monaco5))));
        auto* root = editor_->find<QTreeWidget>("TreeView1")->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Monte Carlo 5 (Monaco)"));
        QCOMPARE(root->childCount(), 16);
        QCOMPARE(editor_->slotText(15), QStringLiteral("1600"));
        QCOMPARE(editor_->infoLines().value(2), QStringLiteral("Count cops: 0"));
        QVERIFY(!game_->hasFile(Monaco5));
    }

    // Answering No to the missing-file question leaves the previous track, Canyon, in both the
    // tree and the info panel.
    void missingFileNoKeepsTheShownTrack()
    {
        editor_->chooseTrack(Canyon);
        QCOMPARE(answerBoxes([&] { editor_->chooseTrack(Monaco5); }, QMessageBox::No).size(), 1u);
        QCOMPARE(editor_->find<QTreeWidget>("TreeView1")->topLevelItem(0)->text(0), QStringLiteral("Canyon (Corsica)"));
        QCOMPARE(editor_->infoLines().value(0), QStringLiteral("Location: Canyon (Corsica)"));
    }

    // Typing into the list chooses nothing until Enter, and then through the question about
    // unsaved changes; a text that names no track brings back the shown track's label.
    void typingChoosesATrackOnlyOnEnter()
    {
        // Making Alps unsaved first means that confirming a new track must pass through the save
        // question.
        editor_->chooseTrack(Alps);
        editor_->selectSlot(5);
        editor_->click("SpeedButton3");
        auto* list = editor_->find<TrackListBox>("ComboBox1");
        // Every emission of Changed is one load of a track, so the spy counts loads.
        QSignalSpy loads(list, &TrackListBox::Changed);
        list->setFocus();
        list->lineEdit()->selectAll();

        // Typing "can" only completes the field to "Canyon". No load happens and no box appears,
        // listIndex reads -1 and the panel still shows Alps.
        const auto typed =
            answerBoxes([&] { QTest::keyClicks(list->lineEdit(), QStringLiteral("can")); }, QMessageBox::Cancel);
        QCOMPARE(typed.size(), 0u);
        QCOMPARE(loads.size(), 0);
        QCOMPARE(list->currentText(), QStringLiteral("Canyon"));
        QCOMPARE(editor_->listIndex(), -1);
        QCOMPARE(editor_->infoLines().value(0), QStringLiteral("Location: Alps"));

        // Enter confirms the typed track. The question about Alps' changes appears once, and
        // Discard lets Canyon load exactly once.
        const auto entered =
            answerBoxes([&] { QTest::keyClick(list->lineEdit(), Qt::Key_Return); }, QMessageBox::Discard);
        QCOMPARE(entered.size(), 1u);
        QCOMPARE(entered[0].text, QStringLiteral("Сохранить изменения в Alps?"));
        QCOMPARE(loads.size(), 1);
        QCOMPARE(editor_->infoLines().value(0), QStringLiteral("Location: Canyon (Corsica)"));
        QCOMPARE(editor_->listIndex(), Canyon);

        // No track starts with "zz": Enter brings back the shown track's label, and so does leaving the field.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("zz"));
        // "zz" matches nothing, so Enter restores "Canyon" and triggers no load.
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        QCOMPARE(list->currentText(), QStringLiteral("Canyon"));
        QCOMPARE(editor_->listIndex(), Canyon);
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("mon"));
        // A click elsewhere closes the completion list, then moves the focus.
        list->findChild<QCompleter*>()->popup()->hide();
        editor_->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor_->form()));
        editor_->find<QTreeWidget>("TreeView1")->setFocus();
        QCOMPARE(list->currentText(), QStringLiteral("Canyon"));
        // Leaving the field also restores the shown track's label, and the load count stays at the
        // one from Enter.
        QCOMPARE(loads.size(), 1);
    }

    // One Escape closes the completion list and gives up what was typed.
    void oneEscapeInTheCompletionListShowsTheShownTrack()
    {
        // Typing "a" opens the completion popup. A single Escape sent to the popup must both close
        // it and restore "Canyon" with Canyon still chosen.
        editor_->chooseTrack(Canyon);
        auto* list = editor_->find<TrackListBox>("ComboBox1");
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("a"));
        QAbstractItemView* popup = list->findChild<QCompleter*>()->popup();
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Canyon"));
        QCOMPARE(editor_->listIndex(), Canyon);
    }

    // Ctrl+X cuts the text selected in the track list's field; with none selected it is Exit.
    void ctrlXCutsSelectedTextInTheTrackList()
    {
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");  // unsaved, so that Exit asks before it ends the test
        auto* list = editor_->find<TrackListBox>("ComboBox1");
        list->setFocus();
        // Selects the first three characters, "Can", of the field's "Canyon".
        list->lineEdit()->setSelection(0, 3);
        const auto ctrlX = [&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_X)); };
        // With text selected, Ctrl+X cuts instead of exiting: no box appears, the clipboard gets
        // "Can" and the field keeps "yon".
        QCOMPARE(answerBoxes(ctrlX, QMessageBox::Cancel).size(), 0u);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Can"));
        QCOMPARE(list->lineEdit()->text(), QStringLiteral("yon"));

        list->lineEdit()->deselect();
        // With nothing selected, Ctrl+X is Exit. Because of the unsaved change it asks about
        // saving, and Cancel keeps the program and the test running.
        const auto asked = answerBoxes(ctrlX, QMessageBox::Cancel);
        QCOMPARE(asked.size(), 1u);
        QCOMPARE(asked[0].text, QStringLiteral("Сохранить изменения в Canyon (Corsica)?"));
    }

    // Three picks, the second repeating the first, give three loads: a repeated pick is not
    // skipped. No box appears, since both files exist and nothing changed.
    void eachPickFromTheListLoadsOnce()
    {
        auto* tree = editor_->find<QTreeWidget>("TreeView1");
        QSignalSpy loads(editor_->find<TrackListBox>("ComboBox1"), &TrackListBox::Changed);
        const auto boxes = answerBoxes(
            [&] {
                editor_->chooseTrack(Canyon);
                editor_->chooseTrack(Canyon);
                editor_->chooseTrack(Alps);
            },
            QMessageBox::No);
        QCOMPARE(boxes.size(), 0u);
        QCOMPARE(loads.size(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Alps"));
    }

    // "Location: Monte Carlo 5 (Monaco)" once wrapped and scrolled "Location:" out of sight.
    void informationPanelShowsEveryTrackWhole()
    {
        // Chooses every catalogue track in turn, answering Yes for those without a file. Each time
        // the panel must show four lines, stay scrolled to the top left, and hold each line on one
        // visual row inside the viewport.
        auto* memo = editor_->find<QPlainTextEdit>("Memo1");
        const QRect view = memo->viewport()->rect();
        for (int track = 0; track < static_cast<int>(TrackCount); ++track) {
            const auto boxes = answerBoxes([&] { editor_->chooseTrack(track); }, QMessageBox::Yes);
            // The catalogue label serves only to name the track in failure messages.
            const QString name = QString::fromLatin1(TrackCatalogue[static_cast<std::size_t>(track)].label.data());
            QCOMPARE(editor_->infoLines().size(), 4);
            QVERIFY2(editor_->infoLines().value(0).startsWith(QStringLiteral("Location: ")), qPrintable(name));
            QCOMPARE(memo->verticalScrollBar()->value(), 0);
            QCOMPARE(memo->horizontalScrollBar()->value(), 0);
            for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next()) {
                QTextCursor start(line);
                QTextCursor end(line);
                end.movePosition(QTextCursor::EndOfBlock);
                const QRect first = memo->cursorRect(start);
                const QRect last = memo->cursorRect(end);
                const QString where = name + QStringLiteral(": ") + line.text();
                // A line that wraps puts its end on a lower row than its start, so equal tops mean
                // it fits on one row.
                QVERIFY2(first.top() == last.top(), qPrintable(where + QStringLiteral(" wraps")));
                QVERIFY2(view.contains(first) && view.contains(last), qPrintable(where + QStringLiteral(" is cut")));
            }
        }
    }

    // The key is stored as an int and cast back to Qt::Key when pressed. Reset drops the unsaved
    // cop, leaving the file at 2 cops; Save keeps picture 2 and writes 3.
    void enterOrSpacePressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("picture");  // of the changed slot afterwards
        QTest::addColumn<int>("saved");    // cops in the file afterwards
        QTest::newRow("Enter on Reset") << "BitBtnReset" << int(Qt::Key_Return) << NoCopImage << 2;
        QTest::newRow("Enter on Save") << "BitBtnSave" << int(Qt::Key_Return) << 2 << 3;
        QTest::newRow("keypad Enter on Save") << "BitBtnSave" << int(Qt::Key_Enter) << 2 << 3;
        QTest::newRow("Space on Reset") << "BitBtnReset" << int(Qt::Key_Space) << NoCopImage << 2;
    }

    void enterOrSpacePressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, picture);
        QFETCH(int, saved);
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(2);
        editor_->click("SpeedButton3");
        // Focus is given as if by Tab, so the key goes to the button the way a keyboard user would
        // reach it.
        auto* focused = editor_->find<QPushButton>(qPrintable(button));
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
        QCOMPARE(editor_->slotPicture(2), picture);
        QCOMPARE(game_->readTrack(Canyon).count, saved);
    }

    // Also run at QT_SCALE_FACTOR=2 on a 1280 x 1024 screen, where the given place and size
    // reach beyond it.
    void windowFitsTheScreenAndShowsEveryControlAtItsSmallest()
    {
        // The frame must fit the available screen area at start and again at the smallest size. At
        // that size each main control, Panel2 and every widget inside Panel2 must still be shown
        // whole.
        TFormTesslar& form = editor_->form();
        QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        form.resize(1, 1);
        // Asking for 1 x 1 is clamped to the minimum size. QTRY_COMPARE retries until the size
        // settles or its timeout passes.
        QTRY_COMPARE(form.size(), form.minimumSize());
        QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        const QStringList names{"TreeView1", "ComboBox1", "Label2", "Label1", "Memo1", "TrackStrip1", "Panel2"};
        QList<QWidget*> controls;
        for (const QString& name : names)
            controls << editor_->find<QWidget>(qPrintable(name));
        controls << editor_->find<QWidget>("Panel2")->findChildren<QWidget*>();
        for (const QWidget* control : controls)
            QVERIFY2(shownWhole(control), qPrintable(control->objectName()));
    }

    // Steam and Proton folders run to hundreds of characters: the status bar elides the game
    // folder in the middle, and neither it nor a passing message decides the window's width.
    void aLongGameFolderOrMessageNeverWidensTheWindow()
    {
        // The current editor is dropped so that the new one starts with the long folder already in
        // the settings.
        editor_.reset();
        QString below = QStringLiteral("Steam/steamapps/compatdata/1234567/pfx/drive_c/Program Files (x86)");
        // Adds 23-character segments until the config path plus the folder reaches 300 characters.
        // With a 40-character config path, the 66-character start gives 106, and nine segments
        // bring it to 313.
        while (config_->path().size() + below.size() < 300)
            below += QStringLiteral("/Racing Game Collection");
        const QString folder = config_->mkpath(below);
        config_->setDirName(folder);
        editor_ = std::make_unique<Editor>(*config_);
        TFormTesslar& form = editor_->form();
        const QRect screen = form.screen()->availableGeometry();
        QVERIFY(screen.contains(form.frameGeometry()));
        // The minimum width stays under the screen width, so the folder's length never sets the
        // window's minimum.
        QVERIFY(form.minimumSizeHint().width() < screen.width());

        auto* status = editor_->find<ElidedLabel>("StatusGameFolder");
        QCOMPARE(status->toolTip(), folder);
        const QString shown = status->ShownText();
        // U+2026 is the ellipsis. The shown text must be shorter than the folder and contain one.
        QVERIFY2(shown.size() < folder.size() && shown.contains(QChar(0x2026)), qPrintable(shown));
        // The part before the ellipsis begins the folder and the part after ends it, so the
        // elision is in the middle.
        QVERIFY(folder.startsWith(shown.section(QChar(0x2026), 0, 0)));
        QVERIFY(folder.endsWith(shown.section(QChar(0x2026), 1)));

        const int width = form.width();
        const int least = form.minimumSizeHint().width();
        // A message repeated six times is far wider than the window. sendPostedEvents applies the
        // resulting layout requests before the widths are read.
        form.ShowPassingMessage(
            QStringLiteral("canyon.cop был изменён на диске; Saved canyon.cop: 3 cop(s). ").repeated(6).toStdString());
        QCoreApplication::sendPostedEvents();
        auto* message = editor_->find<ElidedLabel>("StatusMessage");
        QVERIFY(message->isVisible());
        // The message is cut at its end, while the window's width and its minimum width stay as
        // they were.
        QVERIFY(message->ShownText().endsWith(QChar(0x2026)));
        QCOMPARE(form.width(), width);
        QCOMPARE(form.minimumSizeHint().width(), least);
    }

    // A larger window gives its width to the strip and its height to the tree, whose width stays.
    void aLargerWindowGoesToTheStripAndTheTree()
    {
        // Growing the window by 300 x 120 must give all the extra width to the strip and all the
        // extra height to the tree. The strip's height and the tree's width stay the same.
        TFormTesslar& form = editor_->form();
        const auto* tree = editor_->find<QWidget>("TreeView1");
        const auto* strip = editor_->find<QWidget>("TrackStrip1");
        const QSize treeBefore = tree->size();
        const QSize stripBefore = strip->size();
        const QSize wanted = form.size() + QSize(300, 120);
        form.resize(wanted);
        QTRY_COMPARE(form.size(), wanted);
        QCOMPARE(strip->width(), stripBefore.width() + 300);
        QCOMPARE(strip->height(), stripBefore.height());
        QCOMPARE(tree->width(), treeBefore.width());
        QCOMPARE(tree->height(), treeBefore.height() + 120);
    }

    // Position 2 lies inside "Location", the first word of the panel's first line. The click gives
    // the panel the focus, the double-click selects that word and Copy puts it on the clipboard.
    void informationPanelTextCanBeSelectedAndCopied()
    {
        editor_->chooseTrack(Canyon);
        auto* memo = editor_->find<QPlainTextEdit>("Memo1");
        QTextCursor inFirstWord(memo->document());
        inFirstWord.setPosition(2);
        const QPoint at = memo->cursorRect(inFirstWord).center();
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, at);
        editor_->keys(QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Location"));
    }

    // With the settings file replaced by a folder, confirming Set Dir fails to write. The failure
    // must show as one critical box, its text ending with an added full stop, and afterwards the
    // folder and track loading must still work.
    void anErrorInAHandlerIsShownAndTheProgramGoesOn()
    {
        // A folder where the settings file was: writing it must fail.
        QVERIFY(QFile::remove(config_->settingsFile()) && QDir().mkdir(config_->settingsFile()));

        // The poll is kept in a named const so it lives until the slot returns. Its lambda clicks
        // Button1 in the dialog it is handed.
        const ModalPoll set = whenActive(editor_->form().FormSetDir(), [](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        const auto boxes = answerBoxes([&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_D)); }, QMessageBox::Ok);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QStringLiteral("Tesslar"));
        QCOMPARE(boxes[0].icon, static_cast<int>(QMessageBox::Critical));
        QCOMPARE(boxes[0].text, QStringLiteral("Unable to write to tesslar.ini."));

        QCOMPARE(editor_->statusText(), game_->path());
        editor_->chooseTrack(Canyon);
        QCOMPARE(editor_->slotCount(), 24);
    }

    // Cancelling Set Dir with Button2 empties the tree and the panel but keeps the same game
    // folder, from which Canyon then loads again.
    void setDirCancelledEmptiesTheView()
    {
        editor_->chooseTrack(Canyon);
        const ModalPoll cancel = whenActive(editor_->form().FormSetDir(), [](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        });
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(editor_->treeIsEmpty());
        QCOMPARE(editor_->find<QPlainTextEdit>("Memo1")->toPlainText(), QString());
        QCOMPARE(editor_->statusText(), game_->path());
        editor_->chooseTrack(Canyon);
        QCOMPARE(editor_->slotCount(), 24);
    }

    // Clicking Label2 hides it. The About box is then opened twice, and each time it must show the
    // same title and credit. Closing it the second time brings Label2 back.
    void aboutBoxShowsTheSameCreditAndBringsBackTheLabel()
    {
        auto* label2 = editor_->find<QLabel>("Label2");
        QVERIFY(label2->isVisible());
        QTest::mouseClick(label2, Qt::LeftButton);
        QTRY_VERIFY(!label2->isVisible());

        QStringList seen;
        for (int i = 0; i < 2; ++i) {
            const ModalPoll ok(
                [&](QWidget* modal) {
                    // Returns false for a null widget or any modal that is not FormAbout, so only
                    // the About box is read and closed.
                    if (!modal || modal->objectName() != QLatin1String("FormAbout"))
                        return false;
                    seen << modal->windowTitle() + QStringLiteral(": ") +
                                modal->findChild<QLabel*>("StaticText4")->text();
                    QTest::mouseClick(modal->findChild<QPushButton*>("Button2"), Qt::LeftButton);
                    return true;
                },
                true);
            // Triggering the action directly opens the box without going through the menu.
            editor_->find<QAction>("About1")->trigger();
        }
        QCOMPARE(seen, (QStringList{"About: Made by fans", "About: Made by fans"}));
        QTRY_VERIFY(label2->isVisible());
    }

    // In a child process of its own: Windows has no fork.
#ifdef Q_OS_UNIX
    void exitWithNothingUnsavedEndsAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Enter on the focused button") << "enter";
        QTest::newRow("Ctrl+X in the tree") << "tree";
        QTest::newRow("Ctrl+X while typing a track name") << "list";
    }

    void exitWithNothingUnsavedEndsAtOnce()
    {
        QFETCH(QString, how);
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(2);
        auto* list = editor_->find<QComboBox>("ComboBox1");
        if (how == "list") {
            list->setFocus();
            // End moves the cursor and clears the selection, so the Ctrl+X below is Exit rather
            // than cut.
            QTest::keyClick(list, Qt::Key_End);
        }
        // Exit ends the whole process, so it runs in a forked child while the parent survives to
        // check how the child ended.
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);  // a question or a hang would show as a signal, not as status 0
            if (how == "button")
                editor_->click("BitBtnExit");
            else if (how == "enter")
                QTest::keyClick(editor_->find<QPushButton>("BitBtnExit"), Qt::Key_Return);
            else
                editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_X));
            // Reached only if Exit returned instead of ending the process, and status 3 then fails
            // the check below.
            _exit(3);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // Selecting a slot changes nothing, so Exit asks nothing and the file still holds 2 cops.
        QCOMPARE(game_->readTrack(Canyon).count, 2);
    }
#endif
};

// Provides main, which creates the application and runs every private slot above in order.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

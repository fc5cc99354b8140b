// The main window's keys, questions before dropping work, undo and redo, and the read-only track.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <vector>

#include "KindCounts.h"
#include "Language.h"
#include "Pictures.h"
#include "StartUp.h"
#include "UiFixture.h"
#include "Unit1.h"

namespace {

// Track indices for writeTrack and chooseTrack; init writes Canyon, Alps and Autobahn, and
// Foothills is written only in the clipboard test.
constexpr int Alps = 0;
constexpr int Autobahn = 2;
constexpr int Canyon = 4;
constexpr int Foothills = 7;

// Pictures run one below the digit keys: key 3 sets picture 2, just as the digit test's rows map
// key 1 + kind to picture kind.
constexpr int Green = 2;  // the kind of button "3"

using Slots = std::vector<std::size_t>;

// Buttons the read-only test expects disabled on Autobahn and enabled again on Canyon;
// SpeedButton8, the nudge, is left out because nudges still work on a read-only track.
const char* const EditButtons[] = {"SpeedButton4", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                   "SpeedButton7", "SpeedButton5", "SpeedButton6", "BitBtnSave"};

}  // namespace

// Each test starts from init: Canyon loaded with cops at slots 1 and 7, and slot 2 selected, empty
// and reading "300"; editor_ and game_ come from WindowTest.
class EditingTest : public WindowTest {
    Q_OBJECT

private:
    QTreeWidget* tree() const { return editor_->find<QTreeWidget>("TreeView1"); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(tree(), key, modifiers);
    }
    // The selection as the document holds it; tests compare it with treeSelection to check that
    // the widget agrees.
    Slots selection() const { return editor_->document.Selection(); }
    // The slots the tree draws as selected.
    Slots treeSelection() const
    {
        Slots slots;
        // Only slot items have a parent: the top-level track item, reading like "Canyon
        // (Corsica)", is skipped, and a slot's number is its row under it.
        for (QTreeWidgetItem* item : tree()->selectedItems()) {
            if (item->parent())
                slots.push_back(static_cast<std::size_t>(item->parent()->indexOfChild(item)));
        }
        // Sorted so the comparison does not depend on the order selectedItems returns.
        std::sort(slots.begin(), slots.end());
        return slots;
    }
    void clickSlot(int index, Qt::KeyboardModifiers modifiers)
    {
        QTreeWidgetItem* item = tree()->topLevelItem(0)->child(index);
        // Scrolling first brings the item into the viewport, so the centre of its visual rect is a
        // point the click can hit.
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, tree()->visualItemRect(item).center());
    }
    // The text names the last step, e.g. " &Undo nudge at 300", and is a bare " &Undo" when
    // nothing is left.
    QString undoText() const { return editor_->find<QAction>("Undo1")->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        tesslar::SetApplicationTitle();
        tesslar::InstallTranslations("en");
    }

    void init()
    {
        startEditor();
        // Slot and kind pairs: later checks find slot 1 red (picture 4, "200 red" on the
        // clipboard) and slot 7 the one black-and-white car.
        game_->writeTrack(Canyon, {{1, 4}, {7, 0}});
        game_->writeTrack(Alps, {{0, 1}});
        game_->writeTrack(Autobahn, {{3, 2}});
        editor_->chooseTrack(Canyon);
        // A slot's figure before any nudge is (number + 1) × 100: slot 2 reads "300", slot 23
        // "2400".
        editor_->selectSlot(2);
    }

    void cleanup() { stopEditor(); }

    void keysInTheTreeActAsTheButtons()
    {
        press(Qt::Key_3);
        QCOMPARE(editor_->slotPicture(2), 2);
        press(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(editor_->slotPicture(2), 4);
        // Each nudge adds 5, from either + key: 300 → 305 → 310.
        press(Qt::Key_Plus);
        press(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(editor_->slotText(2), QStringLiteral("310"));
        // The + key without Shift.
        press(Qt::Key_Equal);
        QCOMPARE(editor_->slotText(2), QStringLiteral("315"));
        // Each minus takes 5 off: 315 → 310 → 305.
        press(Qt::Key_Minus);
        press(Qt::Key_Minus);
        QCOMPARE(editor_->slotText(2), QStringLiteral("305"));
        press(Qt::Key_Space);  // cycles on from red to yellow
        QCOMPARE(editor_->slotPicture(2), 5);
        // Key 0 empties the slot; the info line then counts only the cops at slots 1 and 7.
        press(Qt::Key_0);
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        QCOMPARE(editor_->infoLines().value(2), QStringLiteral("Count cops: 2"));
        // Any other key keeps the tree's search by a node's first characters.
        press(Qt::Key_9);
        // Slot 8 is the first whose text starts with 9.
        QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("900"));
    }

    // Each digit key does what the button with its caption does.
    void eachDigitKeyActsAsItsButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("picture");
        // Key 0 needs a cop to remove, so its row uses slot 1, where init put the red one; slot 2
        // starts empty.
        QTest::addRow("0 takes the red cop out") << int(Qt::Key_0) << 1 << tesslar::NoCopImage;
        // Qt::Key_1 to Key_6 are consecutive codes, so Key_1 + kind is the digit kind + 1, which
        // is expected to set picture kind.
        for (int kind = 0; kind < 6; ++kind)
            QTest::addRow("%d", kind + 1) << int(Qt::Key_1) + kind << 2 << kind;
    }

    void eachDigitKeyActsAsItsButton()
    {
        QFETCH(int, key);
        QFETCH(int, slot);
        QFETCH(int, picture);
        editor_->selectSlot(slot);
        press(static_cast<Qt::Key>(key));
        QCOMPARE(editor_->slotPicture(slot), picture);
    }

    // The tree's commands act only once the tree holds the focus.
    void nothingChangesWhileTheTreeCannotTakeTheFocus()
    {
        // A disabled tree cannot take the focus; SpeedButton3 is the green button and SpeedButton8
        // the nudge, so slot 2 keeps its empty picture and "300".
        tree()->setEnabled(false);
        editor_->click("SpeedButton3");
        editor_->click("SpeedButton8");
        QCOMPARE(editor_->slotPicture(2), tesslar::NoCopImage);
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        tree()->setEnabled(true);
        editor_->click("SpeedButton3");
        QCOMPARE(editor_->slotPicture(2), 2);
    }

    void everyButtonSaysWhatItDoesAndItsKey()
    {
        // Only the green button's tooltip is checked word for word; the rest need only to have
        // one.
        auto* green = editor_->find<QAbstractButton>("SpeedButton3");
        QCOMPARE(green->toolTip(), QStringLiteral("Put a green police car (3) into the selected slot \u2014 key 3"));
        for (const char* name :
             {"SpeedButton4", "SpeedButton9", "SpeedButton8", "BitBtnReset", "BitBtnSave", "BitBtnExit"})
            QVERIFY2(!editor_->find<QAbstractButton>(name)->toolTip().isEmpty(), name);
    }

    void theCaptionMarksUnsavedChanges()
    {
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));
        editor_->click("SpeedButton3");
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));
    }

    void undoAndRedoFromTheMenuAndTheKeys()
    {
        auto* undo = editor_->find<QAction>("Undo1");
        auto* redo = editor_->find<QAction>("Redo1");
        // A freshly loaded track has nothing to undo or redo.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        editor_->click("SpeedButton8");
        QCOMPARE(editor_->slotText(2), QStringLiteral("305"));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral(" &Undo nudge at 300"));

        // Moving away first shows that undo reselects the slot it changed.
        editor_->selectSlot(5);
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("300"));  // the changed slot is selected
        // Undoing back to the saved state drops the asterisk.
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));
        QCOMPARE(redo->text(), QStringLiteral(" Re&do nudge at 300"));
        QVERIFY(!undo->isEnabled());

        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(editor_->slotText(2), QStringLiteral("305"));
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Ctrl+Shift+Z redoes just as Ctrl+Y does.
        editor_->keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(editor_->slotText(2), QStringLiteral("305"));
    }

    // The clipboard carries cops between tracks as text; the track list's field keeps its own keys.
    void copyInOneTrackCutAndPasteInAnother()
    {
        // One cop at slot 6, which the clipboard later reads as "700 blue".
        game_->writeTrack(Foothills, {{6, 1}});
        editor_->selectSlot(1);
        const int red = editor_->slotPicture(1);
        press(Qt::Key_C, Qt::ControlModifier);
        // A header line names the track, then one line per cop gives the slot's figure and its
        // colour.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("# Canyon (Corsica)\n200 red\n"));

        editor_->chooseTrack(Foothills);
        editor_->selectSlot(4);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor_->slotPicture(4), red);
        QCOMPARE(editor_->find<QAction>("Undo1")->text(), QStringLiteral(" &Undo paste of 1 cop"));

        editor_->selectSlot(6);
        // Shift+Delete cuts: the cop goes to the clipboard and slot 6 ends empty.
        press(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("# Foothills (Pyrenees)\n700 blue\n"));
        QCOMPARE(editor_->slotPicture(6), editor_->slotPicture(5));  // empty, as its neighbour

        QLineEdit* field = editor_->find<QComboBox>("ComboBox1")->lineEdit();
        field->setFocus();
        field->selectAll();
        // Ctrl+C and Ctrl+V in the list's field act on its text: the paste puts back the same
        // name, slot 4 keeps its cop, and the last undo step is still the cut.
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Foothills"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("Foothills"));
        QCOMPARE(editor_->slotPicture(4), red);
        QCOMPARE(editor_->find<QAction>("Undo1")->text(), QStringLiteral(" &Undo cut of 1 cop"));
    }

    void theReadOnlyTrackShowsItsButtonsDisabled()
    {
        editor_->chooseTrack(Autobahn);
        // Autobahn is the read-only track, and the caption says so next to its name.
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar \u2014 Autobahn (read-only)"));
        for (const char* name : EditButtons) {
            auto* button = editor_->find<QAbstractButton>(name);
            QVERIFY2(!button->isEnabled(), name);
            QVERIFY2(button->toolTip().contains(QStringLiteral("read-only")), name);
        }
        QVERIFY(!editor_->find<QAction>("Save1")->isEnabled());
        // Nudges still move positions on screen.
        editor_->selectSlot(3);
        editor_->click("SpeedButton8");
        // Slot 3 read "400"; one nudge makes it "405".
        QCOMPARE(editor_->slotText(3), QStringLiteral("405"));

        editor_->chooseTrack(Canyon);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));
        for (const char* name : EditButtons)
            QVERIFY2(editor_->find<QAbstractButton>(name)->isEnabled(), name);
    }

    void cancelKeepsTheWorkAndTheListShowsTheLoadedTrack_data()
    {
        QTest::addColumn<bool>("typed");
        // Two ways of leaving Canyon with unsaved work: choosing from the list, or typing into its
        // field and pressing Enter.
        QTest::newRow("another track from the list") << false;
        QTest::newRow("a track typed into the list, and Enter") << true;
    }

    void cancelKeepsTheWorkAndTheListShowsTheLoadedTrack()
    {
        QFETCH(bool, typed);
        editor_->click("SpeedButton3");
        auto* list = editor_->find<QComboBox>("ComboBox1");
        // answerBoxes runs the code and answers each message box with the given button, returning
        // each box's title and text; Cancel must leave the list, tree, green cop and asterisk as
        // they were.
        const auto boxes = answerBoxes(
            [&] {
                if (typed) {
                    list->setFocus();
                    list->lineEdit()->selectAll();
                    QTest::keyClicks(list->lineEdit(), QStringLiteral("al"));
                    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
                } else {
                    editor_->chooseTrack(Alps);
                }
            },
            QMessageBox::Cancel);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].title, QStringLiteral("Message"));
        QCOMPARE(boxes[0].text, QStringLiteral("Save changes to Canyon (Corsica)?"));
        QCOMPARE(list->currentText(), QStringLiteral("Canyon"));
        QCOMPARE(list->currentIndex(), Canyon);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Canyon (Corsica)"));
        QCOMPARE(editor_->slotPicture(2), 2);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
    }

    // Reset with the cops folder gone asks for the game folder, whose dialog would close the work.
    void resetInAWrongFolderAsksAboutTheWorkBeforeTheDialog()
    {
        editor_->click("SpeedButton3");
        // The folder holding the track files is moved away so the game folder looks wrong, then
        // moved back right after the click so a failing compare below cannot leave it renamed.
        const QString cops = QFileInfo(QString::fromStdString(game_->trackPath(Canyon))).path();
        QVERIFY(QDir().rename(cops, cops + QStringLiteral(".away")));
        QStringList asked;
        const ModalPoll poll(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                // Only message boxes count, and each text only once, so a box still open after its
                // click is not answered again.
                if (!box || asked.contains(box->text()))
                    return false;
                asked << box->text();
                // Yes to the folder question, Cancel to the one about the work.
                box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Cancel)->click();
                return asked.size() == 2;
            },
            true);
        editor_->click("BitBtnReset");
        QVERIFY(QDir().rename(cops + QStringLiteral(".away"), cops));

        // The folder question comes first; the second must be the save question, whose Cancel
        // keeps the track, green cop, asterisk and undo history.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1], QStringLiteral("Save changes to Canyon (Corsica)?"));
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Canyon (Corsica)"));
        QCOMPARE(editor_->slotPicture(2), 2);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        QVERIFY(editor_->find<QAction>("Undo1")->isEnabled());
    }

    void theWheelTurnsTheListOnlyWithTheFocus()
    {
        auto* list = editor_->find<QComboBox>("ComboBox1");
        const auto turn = [list] {
            const QPointF at = list->rect().center();
            // One wheel notch down: angle delta -120, no pixel delta.
            QWheelEvent wheel(at, list->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(list, &wheel);
        };
        // The next index gets a track file with no cops, so turning onto it has a track to load.
        game_->writeTrack(Canyon + 1, {});
        tree()->setFocus();
        turn();
        QCOMPARE(list->currentIndex(), Canyon);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Canyon (Corsica)"));

        list->setFocus();
        QVERIFY(list->hasFocus());
        // With the focus, one notch moves to the next track and the tree loads it.
        turn();
        QCOMPARE(list->currentIndex(), Canyon + 1);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Coastal (Cote d`Azur)"));
    }

    void closingWithChangesAsksAndCancelKeepsTheWindow()
    {
        editor_->click("SpeedButton3");
        // Starts true so the check below proves close() returned false.
        bool closed = true;
        const auto boxes = answerBoxes([&] { closed = editor_->form().close(); }, QMessageBox::Cancel);
        QCOMPARE(boxes.size(), 1u);
        QVERIFY(!closed);
        QVERIFY(editor_->form().isVisible());

        // Save this time: close() succeeds and the file read back from disk holds picture 2 at
        // slot 2.
        const auto again = answerBoxes([&] { closed = editor_->form().close(); }, QMessageBox::Save);
        QCOMPARE(again.size(), 1u);
        QVERIFY(closed);
        QCOMPARE(tesslar::ImageIndexOf(KindOfSlot(game_->readTrack(Canyon), 2)), 2);
    }

    void shiftDownThenAKeyChangesEverySlotAndOneUndoTakesThemBack()
    {
        editor_->selectSlot(1);
        // Shift+Down three times from slot 1 extends the selection to slots 1 to 4.
        for (int n = 0; n < 3; ++n)
            QTest::keyClick(tree(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selection(), (Slots{1, 2, 3, 4}));
        QCOMPARE(treeSelection(), selection());

        QTest::keyClick(tree(), Qt::Key_3);
        for (int slot = 1; slot <= 4; ++slot)
            QCOMPARE(editor_->slotPicture(slot), Green);
        QCOMPARE(undoText(), QStringLiteral(" &Undo cops at 4 slots"));

        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The one Ctrl+Z restores every slot, red at 1 and empty at 2 to 4, keeps the four
        // selected and leaves nothing to undo.
        QCOMPARE(editor_->slotPicture(1), 4);
        for (int slot = 2; slot <= 4; ++slot)
            QCOMPARE(editor_->slotPicture(slot), tesslar::NoCopImage);
        QCOMPARE(selection(), (Slots{1, 2, 3, 4}));
        QCOMPARE(undoText(), QStringLiteral(" &Undo"));
    }

    void ctrlAndShiftClicksInTheTree()
    {
        editor_->selectSlot(1);
        clickSlot(4, Qt::ControlModifier);
        QCOMPARE(selection(), (Slots{1, 4}));
        clickSlot(6, Qt::ShiftModifier);  // from the slot Ctrl added
        // Shift+click replaces the whole selection, slot 1 included, with a range.
        QCOMPARE(selection(), (Slots{4, 5, 6}));
        clickSlot(6, Qt::ControlModifier);  // off the current slot
        QCOMPARE(selection(), (Slots{4, 5}));
        // Ctrl+click on the current slot unselects it and moves the current slot to 5, reading
        // "600".
        QCOMPARE(editor_->document.Selected(), 5u);
        QCOMPARE(treeSelection(), selection());
        QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("600"));

        // The panel and the line of figures say what the selection holds.
        QCOMPARE(editor_->infoLines().value(4), QStringLiteral("2 slots selected, with 0 cops"));
        clickSlot(7, Qt::ShiftModifier);  // from the slot the cursor went to
        QCOMPARE(selection(), (Slots{5, 6, 7}));
        QCOMPARE(editor_->infoLines().value(4), QStringLiteral("3 slots selected, with 1 cop"));
        const QString counts = editor_->find<tesslar::KindCounts>("KindCounts1")->accessibleDescription();
        QVERIFY2(counts.contains(QStringLiteral("Black-and-white police cars: 1, selected: 1")), qPrintable(counts));
        QVERIFY2(counts.contains(QStringLiteral("Red police cars: 1, selected: 0")), qPrintable(counts));
        // 24 slots with 2 cops leave 22 empty, and the selected slots 5 and 6 are two of them.
        QVERIFY2(counts.contains(QStringLiteral("Empty slots: 22, selected: 2")), qPrintable(counts));

        // A click alone selects one slot again, as it always has.
        editor_->selectSlot(2);
        QCOMPARE(selection(), (Slots{2}));
        QCOMPARE(treeSelection(), selection());
        // With one slot selected, the fifth info line, the selection summary, goes away.
        QCOMPARE(editor_->infoLines().size(), 4);
    }

    void ctrlASelectsEverySlotInTheTreeButTheFieldsTextInTheList()
    {
        editor_->selectSlot(2);
        auto* field = editor_->find<QComboBox>("ComboBox1")->lineEdit();
        field->setFocus();
        // With the focus in the field, Ctrl+A selects the field's text and leaves the slot
        // selection alone.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("Canyon"));
        QCOMPARE(selection(), (Slots{2}));

        QTest::keyClick(tree(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selection().size(), 24u);
        QCOMPARE(treeSelection(), selection());
        QCOMPARE(editor_->infoLines().value(4), QStringLiteral("24 slots selected, with 2 cops"));
        // The keys act on them all.
        QTest::keyClick(tree(), Qt::Key_Plus);
        // Slot 0 goes from 100 to 105 and slot 23 from 2400 to 2405, as one undo step.
        QCOMPARE(editor_->slotText(0), QStringLiteral("105"));
        QCOMPARE(editor_->slotText(23), QStringLiteral("2405"));
        QCOMPARE(undoText(), QStringLiteral(" &Undo nudge at 24 slots"));
    }
};

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"

// Typing a slot's exact position in the tree: how the field opens, what it takes and refuses,
// and how it closes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "Language.h"
#include "Pictures.h"
#include "StartUp.h"
#include "UiFixture.h"

namespace {

constexpr int Canyon = 4;
constexpr int Autobahn = 2;
constexpr int Green = 2;  // the kind of button "3"

}  // namespace

class PositionFieldTest : public WindowTest {
    Q_OBJECT

private:
    QTreeWidget* tree() const { return editor_->find<QTreeWidget>("TreeView1"); }
    // The open field: a closed one lingers, hidden, until the event loop deletes it.
    QLineEdit* field() const
    {
        for (QLineEdit* field : tree()->findChildren<QLineEdit*>(QStringLiteral("PositionField")))
            if (field->isVisible())
                return field;
        return nullptr;
    }
    QLabel* note() const { return tree()->findChild<QLabel*>(QStringLiteral("PositionNote")); }
    QString noteShown() const { return note() && note()->isVisible() ? note()->text() : QString(); }
    QAction* undo() const { return editor_->find<QAction>("Undo1"); }
    QRect slotRect(int slot) const { return tree()->visualItemRect(tree()->topLevelItem(0)->child(slot)); }

    // The field opened on the selected slot by Enter, its text replaced by what is typed.
    void type(const QString& text)
    {
        QTest::keyClick(tree(), Qt::Key_Return);
        QVERIFY(field());
        QVERIFY(field()->hasFocus());
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Delete);
        QTest::keyClicks(field(), text);
    }
    void enter() { QTest::keyClick(field(), Qt::Key_Return); }

private Q_SLOTS:
    void initTestCase()
    {
        tesslar::SetApplicationTitle();
        tesslar::InstallTranslations("en");
    }

    void init()
    {
        startEditor();
        game_->writeTrack(Canyon, {{2, Green}});
        game_->writeTrack(Autobahn, {{4, Green}});
        editor_->chooseTrack(Canyon);
        editor_->selectSlot(2);
    }

    void cleanup() { stopEditor(); }

    void enterTakesTheTypedPositionAsOneStep()
    {
        type(QStringLiteral("342"));
        enter();
        QVERIFY(!field());
        QVERIFY(editor_->treeHasFocus());
        QCOMPARE(editor_->slotText(2), QStringLiteral("342"));
        QCOMPARE(editor_->document.Track().slots[2].position, 342);
        QCOMPARE(editor_->slotPicture(2), Green);
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar*"));
        QCOMPARE(undo()->text(), QStringLiteral(" &Undo typed position at 300"));

        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QCOMPARE(editor_->document.Track().slots[2].position, 300);
        QVERIFY(!undo()->isEnabled());
    }

    void everyWayInOpensTheSameField_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Enter", "keypad Enter", "F2", "double-click on the position", "Enter in the strip"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void everyWayInOpensTheSameField()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("Enter"))
            QTest::keyClick(tree(), Qt::Key_Return);
        else if (how == QLatin1String("keypad Enter"))
            QTest::keyClick(tree(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("F2"))
            QTest::keyClick(tree(), Qt::Key_F2);
        else if (how == QLatin1String("Enter in the strip"))
            QTest::keyClick(editor_->find<QWidget>("TrackStrip1"), Qt::Key_Return);
        else
            editor_->doubleClickSlot(2, SlotSpot::Position);
        QVERIFY(field());
        QVERIFY(field()->hasFocus());
        QCOMPARE(field()->text(), QStringLiteral("300"));
        QCOMPARE(field()->selectedText(), QStringLiteral("300"));
        // Over the position's text, right of the picture, inside the slot's row.
        const QRect row = slotRect(2);
        QVERIFY(row.contains(field()->geometry()));
        QVERIFY(field()->geometry().left() >= row.left() + tree()->iconSize().width());
        QCOMPARE(editor_->slotPicture(2), Green);
    }

    // The picture and the rest of the row keep the double-click's given meaning.
    void aDoubleClickAwayFromThePositionStillCycles()
    {
        editor_->doubleClickSlot(2, SlotSpot::Picture);
        QVERIFY(!field());
        QCOMPARE(editor_->slotPicture(2), Green + 1);
        editor_->doubleClickSlot(2, SlotSpot::RowEnd);
        QVERIFY(!field());
        QCOMPARE(editor_->slotPicture(2), Green + 2);
    }

    // While the field is open, the slot keys type into it, and Ctrl+Z takes back typing there.
    void theSlotKeysTypeIntoTheField()
    {
        type(QStringLiteral("0123456+- ="));
        QCOMPARE(field()->text(), QStringLiteral("0123456+- ="));
        QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field()->text(), QStringLiteral("300"));
        QCOMPARE(editor_->slotPicture(2), Green);
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QVERIFY(!undo()->isEnabled());
    }

    void whatTheSlotRefusesKeepsItAndSaysTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"250", "351", "-300", "+300", " 300", "3 00", "abc", "4294967596"})
            QTest::newRow(typed) << QString::fromLatin1(typed);
        QTest::newRow("nothing") << QString();
    }

    void whatTheSlotRefusesKeepsItAndSaysTheRange()
    {
        QFETCH(QString, typed);
        type(typed);
        enter();
        const QString said = QStringLiteral("Allowed: whole numbers from 251 to 350. The position stays at 300.");
        QCOMPARE(noteShown(), said);
        QVERIFY(field());
        QCOMPARE(field()->text(), QStringLiteral("300"));
        QCOMPARE(field()->accessibleDescription(), said);
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QVERIFY(!undo()->isEnabled());
        // The note goes as the user types again, and a right position is then taken.
        QTest::keyClicks(field(), QStringLiteral("251"));
        QCOMPARE(noteShown(), QString());
        enter();
        QVERIFY(!field());
        QCOMPARE(editor_->slotText(2), QStringLiteral("251"));
    }

    void escapeLeavesAndClickingAwayTakes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Escape") << QStringLiteral("Escape") << false;
        QTest::newRow("a click on another slot") << QStringLiteral("click") << true;
        QTest::newRow("button 3, which takes the focus back to the tree") << QStringLiteral("button") << true;
        QTest::newRow("Ctrl+S, which saves it") << QStringLiteral("save") << true;
    }

    void escapeLeavesAndClickingAwayTakes()
    {
        QFETCH(QString, how);
        QFETCH(bool, taken);
        type(QStringLiteral("320"));
        if (how == QLatin1String("Escape"))
            QTest::keyClick(field(), Qt::Key_Escape);
        else if (how == QLatin1String("click"))
            editor_->selectSlot(5);
        else if (how == QLatin1String("save"))
            editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_S));
        else
            editor_->click("SpeedButton3");
        QVERIFY(!field());
        QCOMPARE(editor_->slotText(2), taken ? QStringLiteral("320") : QStringLiteral("300"));
        QCOMPARE(undo()->isEnabled(), taken);
        QCOMPARE(noteShown(), QString());
        if (how == QLatin1String("save"))
            QCOMPARE(game_->readTrack(Canyon).slots[2].position, 320);
    }

    // Leaving the field cannot keep it open: the slot stays as it was, and the note says so.
    void clickingAwayFromWhatTheSlotRefusesSaysTheRange()
    {
        type(QStringLiteral("999"));
        editor_->selectSlot(5);
        QVERIFY(!field());
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QCOMPARE(noteShown(), QStringLiteral("Allowed: whole numbers from 251 to 350. The position stays at 300."));
        QVERIFY(!undo()->isEnabled());
        // The next field opened has no note about this one.
        QTest::keyClick(tree(), Qt::Key_F2);
        QVERIFY(field());
        QCOMPARE(noteShown(), QString());
    }

    // Tab takes the text, as leaving the field does, and opens the next slot's field.
    void tabTakesItAndGoesOnToTheNextSlot()
    {
        type(QStringLiteral("320"));
        QTest::keyClick(field(), Qt::Key_Tab);
        QCOMPARE(editor_->slotText(2), QStringLiteral("320"));
        QVERIFY(field());
        QCOMPARE(field()->text(), QStringLiteral("400"));
        QCOMPARE(editor_->document.Selected(), std::optional<std::size_t>(3));
    }

    // Undo from the menu while the field is open selects the slot it takes back: the field closes
    // with nothing taken, so Redo still has its step.
    void undoFromTheMenuLeavesTheOpenField()
    {
        editor_->selectSlot(5);
        editor_->click("SpeedButton8");
        editor_->selectSlot(2);
        type(QStringLiteral("320"));
        undo()->trigger();
        QVERIFY(!field());
        QCOMPARE(editor_->slotText(5), QStringLiteral("600"));
        QCOMPARE(editor_->slotText(2), QStringLiteral("300"));
        QVERIFY(editor_->find<QAction>("Redo1")->isEnabled());
        QVERIFY(!undo()->isEnabled());
    }

    // As nudges are, typed positions are taken on the read-only track and in an empty slot.
    void theReadOnlyTrackAndAnEmptySlotTakeAPosition()
    {
        editor_->selectSlot(5);
        type(QStringLiteral("640"));
        enter();
        QCOMPARE(editor_->slotText(5), QStringLiteral("640"));
        QCOMPARE(editor_->caption(), QStringLiteral("Tesslar"));

        editor_->chooseTrack(Autobahn);
        editor_->selectSlot(4);
        type(QStringLiteral("550"));
        enter();
        QCOMPARE(editor_->slotText(4), QStringLiteral("550"));
    }

    // The root is no slot: Enter on it opens nothing.
    void theTrackItselfHasNoField()
    {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualItemRect(tree()->topLevelItem(0)).center());
        QTest::keyClick(tree(), Qt::Key_F2);
        QVERIFY(!field());
    }
};

QTEST_MAIN(PositionFieldTest)
#include "PositionFieldTest.moc"

// The track strip under the window's controls: what it draws, and the mouse, the keys and the
// wheel on it, kept in step with the tree through the document.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>
#include <vector>

#include "KindCounts.h"
#include "Language.h"
#include "Pictures.h"
#include "StartUp.h"
#include "TrackStrip.h"
#include "UiFixture.h"

namespace {

constexpr int Autobahn = 2;
constexpr int Canyon = 4;
constexpr int Green = 2;  // the kind of button "3"

// Records the rectangles the strip paints.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

bool isGreenCop(QRgb pixel)
{
    // The body of cop2.svg, #2a9d3a, give or take the edges' smoothing.
    return qGreen(pixel) > 120 && qRed(pixel) < 90 && qBlue(pixel) < 110;
}

}  // namespace

class StripTest : public WindowTest {
    Q_OBJECT

private:
    tesslar::TrackStrip* strip() const { return editor_->find<tesslar::TrackStrip>("TrackStrip1"); }
    QWidget* view() const { return strip()->viewport(); }
    QString treeSelection() const
    {
        const QTreeWidgetItem* item = editor_->find<QTreeWidget>("TreeView1")->currentItem();
        return item && item->isSelected() ? item->text(0) : QString();
    }
    // A point at a track position, at the bottom of the strip, off the pictures.
    QPoint at(int position) const { return {strip()->PositionX(position), view()->height() - 2}; }
    // Where the strip shows a green cop, or a null point.
    QPoint greenPixel() const
    {
        const QImage image = view()->grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (isGreenCop(image.pixel(x, y)))
                    return {x, y};
        return {};
    }
    // How tall the green cop is drawn: the rows its pixels take.
    int greenHeight() const
    {
        const QImage image = view()->grab().toImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool green = false;
            for (int x = 0; x < image.width() && !green; ++x)
                green = isGreenCop(image.pixel(x, y));
            rows += green ? 1 : 0;
        }
        return rows;
    }
    QString undoText() const { return editor_->find<QAction>("Undo1")->text(); }
    QString counts() const { return editor_->find<tesslar::KindCounts>("KindCounts1")->accessibleDescription(); }

    void drag(int fromX, int toX) { dragAt(fromX, toX, at(0).y()); }
    void dragAt(int fromX, int toX, int y)
    {
        QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(fromX, y));
        // Through the platform's steps of a few pixels, as a hand moves.
        const int step = fromX < toX ? 3 : -3;
        for (int x = fromX; (step > 0 ? x < toX : x > toX); x += step) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), view()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view(), &move);
        }
        QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(toX, y));
    }
    void ctrlWheel(int x, int notches)
    {
        const QPointF point(x, at(0).y());
        QWheelEvent wheel(point, view()->mapToGlobal(point), {}, {0, 120 * notches}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &wheel);
    }
    void press(Qt::Key key) { QTest::keyClick(strip(), key); }
    // The tooltip over the picture at a position, wherever its row is; hidden again afterwards.
    QString tipAt(int position) const
    {
        const int x = strip()->PositionX(position);
        QString tip;
        for (int y = 0; y < view()->height() && tip.isEmpty(); y += 2) {
            QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view()->mapToGlobal(QPoint(x, y)));
            QApplication::sendEvent(view(), &help);
            // Off the pictures the strip's own tip shows.
            if (QToolTip::isVisible() && QToolTip::text() != strip()->toolTip())
                tip = QToolTip::text();
        }
        QToolTip::hideText();
        [] { QTRY_VERIFY(!QToolTip::isVisible()); }();
        return tip;
    }

private Q_SLOTS:
    void initTestCase()
    {
        tesslar::SetApplicationTitle();
        tesslar::InstallTranslations("en");
    }

    void init()
    {
        startEditor();
        // Canyon: red at 200, green at 700, black-and-white at 800; the others empty.
        game_->writeTrack(Canyon, {{1, 4}, {6, Green}, {7, 0}});
        game_->writeTrack(Autobahn, {{3, Green}});
        editor_->chooseTrack(Canyon);
        // On the offscreen platform the list's drop-down leaves the window inactive once it has
        // closed and events are processed, as the tests here do: the window is made active again.
        QCoreApplication::processEvents();
        editor_->form().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &editor_->form());
    }

    void cleanup() { stopEditor(); }

    void theWholeTrackFitsAndACopIsDrawnAtItsPosition()
    {
        QVERIFY(!strip()->horizontalScrollBar()->isVisible());
        QVERIFY(strip()->PositionX(0) >= 0);
        QVERIFY(strip()->PositionX(2400) < view()->width());
        // One scale along the whole track.
        const int x200 = strip()->PositionX(200);
        QVERIFY(qAbs((strip()->PositionX(1200) - x200) - 2 * (strip()->PositionX(700) - x200)) <= 1);

        const QImage image = view()->grab().toImage();
        const auto greenIn = [&](int from, int to) {
            for (int x = from; x <= to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (isGreenCop(image.pixel(x, y)))
                        return true;
            return false;
        };
        const int x700 = strip()->PositionX(700);
        QVERIFY(greenIn(x700 - 1, x700 + 1));
        // Nowhere near the empty slots beside it.
        QVERIFY(!greenIn(strip()->PositionX(580), strip()->PositionX(620)));
        QVERIFY(!greenIn(strip()->PositionX(880), strip()->PositionX(920)));
    }

    void aClickSelectsTheNearestSlotInTheTreeAndTheTreeInTheStrip()
    {
        const QPoint green = greenPixel();
        QVERIFY(!green.isNull());
        QTest::mouseClick(view(), Qt::LeftButton, {}, green);
        QCOMPARE(treeSelection(), QStringLiteral("700"));
        QVERIFY(strip()->hasFocus());
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(1480));
        QCOMPARE(treeSelection(), QStringLiteral("1500"));

        // The tree's selection is drawn in the strip: slot 6's band, under the other row.
        const QColor highlight = strip()->palette().color(QPalette::Inactive, QPalette::Highlight);
        const auto towardsHighlight = [&](const QColor& colour) {
            return qAbs(colour.red() - highlight.red()) + qAbs(colour.green() - highlight.green()) +
                   qAbs(colour.blue() - highlight.blue());
        };
        const QColor before = view()->grab().toImage().pixelColor(at(700));
        editor_->selectSlot(6);
        const QColor selected = view()->grab().toImage().pixelColor(at(700));
        QVERIFY2(towardsHighlight(selected) + 20 < towardsHighlight(before),
                 qPrintable(before.name() + QStringLiteral(" ") + selected.name()));
    }

    void aDoubleClickCyclesAsInTheTree()
    {
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(200));
        QTest::mouseDClick(view(), Qt::LeftButton, {}, at(200));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at(200));
        QCOMPARE(editor_->slotPicture(1), 5);  // red cycles on to yellow
    }

    void aDragNudgesWithinTheWindowAsOneStepOfUndo()
    {
        const int x700 = strip()->PositionX(700);
        drag(x700, strip()->PositionX(1000));
        QCOMPARE(editor_->slotText(6), QStringLiteral("745"));  // as far as "+" goes
        QCOMPARE(undoText(), QStringLiteral(" &Undo nudge at 700"));
        // The next drag is a step of its own.
        drag(strip()->PositionX(745), 0);
        QCOMPARE(editor_->slotText(6), QStringLiteral("655"));
        QCOMPARE(undoText(), QStringLiteral(" &Undo nudge at 745"));
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor_->slotText(6), QStringLiteral("745"));
        editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(editor_->slotText(6), QStringLiteral("700"));
        QVERIFY(!editor_->find<QAction>("Undo1")->isEnabled());
    }

    void aSlotChangeRepaintsThatSlotAlone()
    {
        editor_->selectSlot(6);
        QTest::qWait(50);  // the selection drawn
        PaintSpy spy;
        view()->installEventFilter(&spy);
        editor_->click("SpeedButton8");
        QTRY_VERIFY(!spy.painted.isEmpty());
        const QRect painted = spy.painted.boundingRect();
        QVERIFY(painted.contains(QPoint(strip()->PositionX(705), painted.center().y())));
        QVERIFY2(painted.width() < view()->width() / 8, qPrintable(QString::number(painted.width())));
        view()->removeEventFilter(&spy);
    }

    void theKeysSelectAndActAsInTheTree_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("selected");  // in the tree afterwards
        QTest::addColumn<int>("picture");       // of the selected slot
        const int none = tesslar::NoCopImage;
        QTest::newRow("Home") << QList<int>{Qt::Key_Home} << "100" << none;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << "2400" << none;
        QTest::newRow("Right from nothing") << QList<int>{Qt::Key_Right} << "100" << none;
        QTest::newRow("Left from nothing") << QList<int>{Qt::Key_Left} << "2400" << none;
        QTest::newRow("Right, Right") << QList<int>{Qt::Key_Home, Qt::Key_Right} << "200" << 4;
        QTest::newRow("Left stays at the first") << QList<int>{Qt::Key_Home, Qt::Key_Left} << "100" << none;
        QTest::newRow("Right stays at the last") << QList<int>{Qt::Key_End, Qt::Key_Right} << "2400" << none;
        QTest::newRow("3 puts a green cop in") << QList<int>{Qt::Key_Home, Qt::Key_3} << "100" << Green;
        QTest::newRow("0 takes it out") << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_0} << "200" << none;
        QTest::newRow("Space cycles") << QList<int>{Qt::Key_Home, Qt::Key_Space} << "100" << 0;
        QTest::newRow("+ and -") << QList<int>{Qt::Key_Home, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus} << "105"
                                 << none;
    }

    void theKeysSelectAndActAsInTheTree()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, selected);
        QFETCH(int, picture);
        strip()->setFocus();
        for (const int key : keys)
            press(static_cast<Qt::Key>(key));
        QCOMPARE(treeSelection(), selected);
        QCOMPARE(editor_->slotPicture(static_cast<int>(*editor_->document.Selected())), picture);
        // The keys leave the focus where it is.
        QVERIFY(strip()->hasFocus());
    }

    void theLineUnderTheStripCountsEachKind()
    {
        QCOMPARE(counts(), QStringLiteral("Black-and-white police cars: 1, Blue police cars: 0, Green police cars: 1, "
                                          "Light-blue police cars: 0, Red police cars: 1, Yellow police cars: 0, "
                                          "Empty slots: 21"));
        strip()->setFocus();
        press(Qt::Key_Home);
        press(Qt::Key_3);
        QVERIFY(counts().contains(QStringLiteral("Green police cars: 2")));
        QVERIFY(counts().endsWith(QStringLiteral("Empty slots: 20")));

        // A cop of no known kind is counted apart, only while there is one.
        QVERIFY(!counts().contains(QStringLiteral("unknown")));
        game_->writeTrack(Canyon, {{1, 4}, {10, tesslar::test::UnknownKind}});
        // Written back as it is, so no damage to tell.
        QVERIFY(answerBoxes([&] { editor_->keys(QKeySequence(Qt::CTRL | Qt::Key_R)); }, QMessageBox::Ok).empty());
        QVERIFY(counts().endsWith(QStringLiteral("Police cars of an unknown kind: 1, Empty slots: 22")));
        QCOMPARE(tipAt(1100), QStringLiteral("1100 \u00b7 police car of an unknown kind\nKind code: 2,2,2"));
    }

    void ctrlWheelZoomsAroundThePointer()
    {
        const double whole = strip()->PixelsPerUnit();
        const int x1200 = strip()->PositionX(1200);
        const int carHeight = greenHeight();
        QVERIFY(carHeight > 0);
        ctrlWheel(x1200, 3);
        QVERIFY(strip()->PixelsPerUnit() > 1.9 * whole);
        QTRY_VERIFY(strip()->horizontalScrollBar()->isVisible());
        // The scroll bar lies under the rows: the cars keep their size.
        QCOMPARE(greenHeight(), carHeight);
        QVERIFY(qAbs(strip()->PositionX(1200) - x1200) <= 1);
        QVERIFY(strip()->PositionX(0) < 0);

        // A plain wheel scrolls along the track.
        const QPointF point = at(1200);
        QWheelEvent wheel(point, view()->mapToGlobal(point), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &wheel);
        QVERIFY(strip()->PositionX(1200) < x1200);

        ctrlWheel(x1200, -10);
        QCOMPARE(strip()->PixelsPerUnit(), whole);
        QTRY_VERIFY(!strip()->horizontalScrollBar()->isVisible());
        QVERIFY(strip()->PositionX(0) >= 0);

        // A track chosen anew is shown whole.
        ctrlWheel(x1200, 5);
        editor_->chooseTrack(Autobahn);
        QTRY_VERIFY(!strip()->horizontalScrollBar()->isVisible());
        QVERIFY(strip()->PositionX(4100) < view()->width());
    }

    void theReadOnlyTrackLocksTheKindsButNotTheNudges()
    {
        editor_->chooseTrack(Autobahn);
        strip()->setFocus();
        press(Qt::Key_Home);
        press(Qt::Key_3);
        press(Qt::Key_Space);
        QCOMPARE(editor_->slotPicture(0), tesslar::NoCopImage);
        drag(strip()->PositionX(400), strip()->PositionX(600));
        QCOMPARE(treeSelection(), QStringLiteral("445"));
        QCOMPARE(editor_->slotPicture(3), Green);
    }

    void atItsSmallestTheStripIsItsRulerAndOneRowOfSmallPictures()
    {
        auto* line = editor_->find<tesslar::KindCounts>("KindCounts1");
        QVERIFY(line->isVisible());
        QVERIFY(strip()->height() >= 2 * tesslar::ImageListSize);
        editor_->form().resize(1, 1);
        QTRY_COMPARE(editor_->form().size(), editor_->form().minimumSize());
        QVERIFY2(strip()->height() <= 40, qPrintable(QString::number(strip()->height())));
        QVERIFY(!line->isVisible());
        // Every cop is still there for a click.
        QTest::mouseClick(view(), Qt::LeftButton, {}, at(800));
        QCOMPARE(treeSelection(), QStringLiteral("800"));
    }

    void eachSlotHasATooltipInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("green");
        QTest::addColumn<QString>("empty");
        QTest::newRow("English") << "en" << QStringLiteral("700 \u00b7 green police car")
                                 << QStringLiteral("600 \u00b7 empty slot");
        QTest::newRow("Russian") << "ru" << QStringLiteral("700 \u00b7 зелёная полицейская машина")
                                 << QStringLiteral("600 \u00b7 пустая ячейка");
    }

    void eachSlotHasATooltipInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, green);
        QFETCH(QString, empty);
        tesslar::InstallTranslations(language.toStdString());
        QCOMPARE(tipAt(700), green);
        QCOMPARE(tipAt(600), empty);
        QCOMPARE(strip()->accessibleName(), QStringLiteral("Track strip"));
        tesslar::InstallTranslations("en");
    }

    void shiftAndCtrlKeysSelectSeveralSlotsInTheStrip()
    {
        press(Qt::Key_End);
        QTest::keyClick(strip(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(strip(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(editor_->document.Selection(), (std::vector<std::size_t>{21, 22, 23}));
        QTest::keyClick(strip(), Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(editor_->document.Selection().size(), 24u);
        QCOMPARE(editor_->document.Selected(), 0u);
        press(Qt::Key_Right);
        QCOMPARE(editor_->document.Selection(), (std::vector<std::size_t>{1}));
        QTest::keyClick(strip(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor_->document.Selection().size(), 24u);
    }

    // Along the ruler, from between the slots at 200 and 300 to just past the slot at 600.
    void aBandDrawnFromTheRulerSelectsTheSlotsItCovers()
    {
        dragAt(strip()->PositionX(250), strip()->PositionX(640), 2);
        QCOMPARE(editor_->document.Selection(), (std::vector<std::size_t>{2, 3, 4, 5}));
        QCOMPARE(editor_->document.Selected(), 5u);
        QCOMPARE(editor_->find<QTreeWidget>("TreeView1")->selectedItems().size(), 4);
        QCOMPARE(editor_->slotText(1), QStringLiteral("200"));  // no cop moved

        // Every selected slot's band is drawn in the selection's colour, not only the current one's.
        const QImage image = view()->grab().toImage();
        QVERIFY2(image.pixelColor(at(300)) != image.pixelColor(at(700)), qPrintable(image.pixelColor(at(300)).name()));
        QCOMPARE(image.pixelColor(at(300)), image.pixelColor(at(600)));
    }
};

QTEST_MAIN(StripTest)
#include "StripTest.moc"

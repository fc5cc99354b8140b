// Where the track strip draws a track and which slot a point falls on, without a window: nine
// slots of 100 units on a track of 1000, in a view 1040 pixels wide, so that at zoom 1 a position
// is drawn at its own figure plus the margin of 20.
#include <QTest>

#include <optional>
#include <vector>

#include "StripGeometry.h"
#include "TrackState.h"

using namespace tesslar;

namespace {

constexpr int Ruler = 16;
constexpr int Height = Ruler + 80 + 24;  // the ruler, two whole rows, a scroll bar's room

TrackState nineSlots()
{
    TrackState track;
    track.length = 1000;
    track.step = 100;
    track.max = 9;
    FillEmptySlots(track);  // slot i at (i + 1) * 100
    return track;
}

// The views the tables name: the whole track, zoomed threefold at its start and at its end, and
// squeezed into 240 pixels, where neighbouring pictures overlap along the track.
struct View {
    int width;
    double zoom;
    int offset;
};
View viewNamed(const QByteArray& name)
{
    if (name == "zoomed")
        return {1040, 3, 0};
    if (name == "zoomed to the end")
        return {1040, 3, 1'000'000};
    if (name == "narrow")
        return {240, 1, 0};
    return {1040, 1, 0};
}

}  // namespace

class StripGeometryTest : public QObject {
    Q_OBJECT

    TrackState track_;

    // Zoomed around the track's start, then scrolled as far as the offset goes.
    StripGeometry geometryIn(const QByteArray& view, int height = Height) const
    {
        const View v = viewNamed(view);
        StripGeometry geometry(track_);
        geometry.TrackChanged();
        geometry.SetView({v.width, height}, Ruler);
        geometry.ZoomAround(geometry.X(0), v.zoom);
        geometry.SetOffset(v.offset);
        return geometry;
    }

private Q_SLOTS:
    void init() { track_ = nineSlots(); }

    void positionAndXMapBothWays_data()
    {
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<int>("x");
        QTest::newRow("start") << QByteArray("whole") << qint64(0) << 20;
        QTest::newRow("middle") << QByteArray("whole") << qint64(450) << 470;
        QTest::newRow("end") << QByteArray("whole") << qint64(1000) << 1020;
        QTest::newRow("zoomed, first slot") << QByteArray("zoomed") << qint64(100) << 320;
        QTest::newRow("zoomed to the end, last slot") << QByteArray("zoomed to the end") << qint64(900) << 720;
        QTest::newRow("zoomed to the end, end") << QByteArray("zoomed to the end") << qint64(1000) << 1020;
        QTest::newRow("narrow, middle") << QByteArray("narrow") << qint64(500) << 120;
    }

    void positionAndXMapBothWays()
    {
        QFETCH(QByteArray, view);
        QFETCH(qint64, position);
        QFETCH(int, x);
        const StripGeometry geometry = geometryIn(view);
        QCOMPARE(geometry.X(position), x);
        QCOMPARE(geometry.Position(x), static_cast<double>(position));
    }

    void positionsBeyondTheTrackAreDrawnAtItsEnds()
    {
        const StripGeometry geometry = geometryIn("whole");
        QCOMPARE(geometry.X(-50), 20);
        QCOMPARE(geometry.X(1300), 1020);
    }

    // The position under the pointer stays there; the zoom stays between the whole track in
    // view and 3 pixels a unit.
    void zoomKeepsThePointerOverItsPositionWithinItsLimits_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::addColumn<int>("mostOffset");
        QTest::newRow("twice") << 2.0 << 2.0 << 1000;
        QTest::newRow("beyond the limit") << 10.0 << 3.0 << 2000;
        QTest::newRow("out beyond the whole") << 0.5 << 1.0 << 0;
    }

    void zoomKeepsThePointerOverItsPositionWithinItsLimits()
    {
        QFETCH(double, factor);
        QFETCH(double, pixelsPerUnit);
        QFETCH(int, mostOffset);
        StripGeometry geometry = geometryIn("whole");
        geometry.ZoomAround(520, factor);
        QCOMPARE(geometry.PixelsPerUnit(), pixelsPerUnit);
        QCOMPARE(geometry.MostOffset(), mostOffset);
        QCOMPARE(geometry.X(500), 520);
        // A new track is drawn whole again.
        geometry.TrackChanged();
        QCOMPARE(geometry.PixelsPerUnit(), 1.0);
    }

    void rectsOfPicturesBandsAndGhosts_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("first slot's picture, upper row")
            << Height << QByteArray("picture") << 0 << QRect(102, 18, 36, 36);
        QTest::newRow("second slot's picture, lower row")
            << Height << QByteArray("picture") << 1 << QRect(202, 58, 36, 36);
        QTest::newRow("last slot's picture") << Height << QByteArray("picture") << 8 << QRect(902, 18, 36, 36);
        QTest::newRow("smallest, first slot") << Ruler + 20 << QByteArray("picture") << 0 << QRect(112, 18, 16, 16);
        QTest::newRow("smallest, second slot in the same row")
            << Ruler + 20 << QByteArray("picture") << 1 << QRect(212, 18, 16, 16);
        // A slot's window is 6 units short of half a step either side.
        QTest::newRow("first slot's band")
            << Height << QByteArray("band") << 0 << QRect(QPoint(76, Ruler), QPoint(164, Height - 1));
        QTest::newRow("last slot's band")
            << Height << QByteArray("band") << 8 << QRect(QPoint(876, Ruler), QPoint(964, Height - 1));
        QTest::newRow("first slot's ghost, other row") << Height << QByteArray("ghost") << 0 << QRect(102, 58, 36, 36);
        QTest::newRow("second slot's ghost, other row") << Height << QByteArray("ghost") << 1 << QRect(202, 18, 36, 36);
    }

    void rectsOfPicturesBandsAndGhosts()
    {
        QFETCH(int, height);
        QFETCH(QByteArray, part);
        QFETCH(int, slot);
        QFETCH(QRect, rect);
        const StripGeometry geometry = geometryIn("whole", height);
        const auto at = static_cast<std::size_t>(slot);
        if (part == "picture")
            QCOMPARE(geometry.PictureRect(at), rect);
        else if (part == "band")
            QCOMPARE(geometry.BandRect(at), rect);
        else
            QCOMPARE(geometry.GhostRect(at, geometry.SlotPosition(at)), rect);
    }

    // Which slot a press takes, and whether it draws a band instead of dragging that slot's cop.
    // Pictures' centres stand at x 120, 220 … 920 in the whole view; the upper row's middle is
    // at y 36, the lower's at 76.
    void aPressTakesTheSlotUnderIt_data()
    {
        QTest::addColumn<QByteArray>("view");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("band");
        const QByteArray whole("whole");
        QTest::newRow("first slot's picture") << whole << QPoint(120, 36) << 0 << false;
        QTest::newRow("first slot's picture, left edge") << whole << QPoint(102, 36) << 0 << false;
        QTest::newRow("first slot's picture, right edge") << whole << QPoint(137, 53) << 0 << false;
        QTest::newRow("before the track") << whole << QPoint(0, 36) << 0 << true;
        QTest::newRow("ruler over the first slot") << whole << QPoint(120, 4) << 0 << true;
        QTest::newRow("first slot's band, lower row") << whole << QPoint(120, 76) << 0 << true;
        QTest::newRow("under the rows") << whole << QPoint(120, 110) << 0 << false;
        QTest::newRow("a pixel before the border") << whole << QPoint(169, 76) << 0 << true;
        QTest::newRow("on the border, the earlier") << whole << QPoint(170, 36) << 0 << true;
        QTest::newRow("a pixel past the border") << whole << QPoint(171, 36) << 1 << true;
        QTest::newRow("second slot's picture") << whole << QPoint(220, 76) << 1 << false;
        QTest::newRow("last slot's picture") << whole << QPoint(920, 36) << 8 << false;
        QTest::newRow("past the track's end") << whole << QPoint(1039, 36) << 8 << true;
        QTest::newRow("zoomed, first slot") << QByteArray("zoomed") << QPoint(320, 36) << 0 << false;
        QTest::newRow("zoomed, before the border") << QByteArray("zoomed") << QPoint(469, 36) << 0 << true;
        QTest::newRow("zoomed, past the border") << QByteArray("zoomed") << QPoint(471, 36) << 1 << true;
        QTest::newRow("zoomed to the end, last slot")
            << QByteArray("zoomed to the end") << QPoint(720, 36) << 8 << false;
        QTest::newRow("zoomed to the end, before the border")
            << QByteArray("zoomed to the end") << QPoint(569, 76) << 7 << true;
        QTest::newRow("zoomed to the end, past the end")
            << QByteArray("zoomed to the end") << QPoint(1039, 36) << 8 << true;
        // Centres 20 pixels apart, pictures 36 wide: a picture wins over a nearer centre.
        QTest::newRow("narrow, first slot's picture nearer the second's centre")
            << QByteArray("narrow") << QPoint(55, 36) << 0 << false;
        QTest::newRow("narrow, second slot's picture over the first's centre")
            << QByteArray("narrow") << QPoint(42, 76) << 1 << false;
        QTest::newRow("narrow, last slot") << QByteArray("narrow") << QPoint(200, 36) << 8 << false;
    }

    void aPressTakesTheSlotUnderIt()
    {
        QFETCH(QByteArray, view);
        QFETCH(QPoint, at);
        QFETCH(int, slot);
        QFETCH(bool, band);
        const StripGeometry geometry = geometryIn(view);
        const std::optional<std::size_t> nearest = geometry.NearestSlot(at);
        QVERIFY(nearest);
        QCOMPARE(*nearest, static_cast<std::size_t>(slot));
        QCOMPARE(geometry.StartsBand(at, *nearest), band);
    }

    void aTrackWithoutSlotsHasNoneUnderAPoint()
    {
        track_.max = 0;
        const StripGeometry geometry = geometryIn("whole");
        QVERIFY(!geometry.NearestSlot({120, 36}));
    }

    // A band drawn from left to right takes the slots whose cops stand in it, both ends included.
    void aBandTakesTheCopsItCovers_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<std::vector<std::size_t>>("slots");
        QTest::newRow("the first") << 20 << 170 << std::vector<std::size_t>{0};
        QTest::newRow("two in the middle") << 170 << 370 << std::vector<std::size_t>{1, 2};
        QTest::newRow("between two cops") << 121 << 219 << std::vector<std::size_t>{};
        QTest::newRow("on a cop") << 120 << 120 << std::vector<std::size_t>{0};
        QTest::newRow("the last to the end") << 920 << 1039 << std::vector<std::size_t>{8};
        QTest::newRow("all") << 0 << 1039 << std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    }

    void aBandTakesTheCopsItCovers()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(std::vector<std::size_t>, slots);
        const StripGeometry geometry = geometryIn("whole");
        QCOMPARE(geometry.SlotsBetween(left, right), slots);
    }
};

QTEST_APPLESS_MAIN(StripGeometryTest)
#include "StripGeometryTest.moc"

// Geometry of the planner grid, checked on both orientations from the same tables: every
// expectation is written on the logical axes (T = time, P = positions) and mapped to x/y.
#include "src/widgets/planner/PlannerGeometry.h"
#include "src/widgets/planner/PlannerTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace thrx::widgets;

namespace {

constexpr PlannerOrientation kBoth[] = {PlannerOrientation::Horizontal, PlannerOrientation::Vertical};

const char *nameOf(PlannerOrientation o)
{
    return o == PlannerOrientation::Horizontal ? "horizontal" : "vertical";
}

QRectF logical(PlannerOrientation o, double t0, double t1, double p0, double p1)
{
    return o == PlannerOrientation::Horizontal ? QRectF(QPointF(t0, p0), QPointF(t1, p1))
                                               : QRectF(QPointF(p0, t0), QPointF(p1, t1));
}

QPointF point(PlannerOrientation o, double t, double p)
{
    return o == PlannerOrientation::Horizontal ? QPointF(t, p) : QPointF(p, t);
}

// 10 positions of 20 px, 30-minute units of 40 px over the whole day (48 units), a time
// line of 30 px, position headers of 100 px and group headers of 50 px on the near side;
// a viewport of 800 px along time and 600 px across. Cells start at T = 150, P = 30.
PlannerLayoutOptions baseOptions(PlannerOrientation o)
{
    PlannerLayoutOptions options;
    options.orientation = o;
    options.positionCount = 10;
    options.unitMinutes = 30;
    options.positionSize = 20;
    options.unitSize = 40;
    options.timeLineSize = 30;
    options.positionHeaderSize = 100;
    options.groupHeaderSize = 50;
    return options;
}

QSizeF viewport(PlannerOrientation o, double lengthT = 800, double lengthP = 600)
{
    return o == PlannerOrientation::Horizontal ? QSizeF(lengthT, lengthP) : QSizeF(lengthP, lengthT);
}

PlannerGeometry makeGeometry(PlannerOrientation o, const PlannerLayoutOptions &options,
                             std::vector<PlannerSpan> groups = {{0, 4}, {5, 9}})
{
    return PlannerGeometry(options, std::move(groups), viewport(o));
}

} // namespace

TEST(PlannerTime, DayOffsetAndSubMinuteEnds)
{
    struct Case
    {
        PlannerTime time;
        int day;
        int secondOfDay;
        double minutesSinceDay0;
    };
    const Case cases[] = {
        {PlannerTime::fromDayTime(0, 0), 0, 0, 0.0},
        {PlannerTime::fromDayTime(2, 450), 2, 27000, 2 * 1440 + 450.0},
        {PlannerTime::fromDayTime(0, 1439, 59), 0, 86399, 1439 + 59 / 60.0},
        {PlannerTime::fromDayTime(0, 1440), 1, 0, 1440.0},    // midnight belongs to the next day
        {PlannerTime::fromDayTime(0, -30), -1, 84600, -30.0}, // before day 0
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.time.day(), c.day);
        EXPECT_EQ(c.time.secondOfDay(), c.secondOfDay);
        EXPECT_DOUBLE_EQ(c.time.minutesSinceDay(0), c.minutesSinceDay0);
    }
    EXPECT_LT(PlannerTime::fromDayTime(0, 1439, 59), PlannerTime::fromDayTime(1, 0));
}

TEST(PlannerGeometry, TimeWindowInUnits)
{
    struct Case
    {
        int unit, first, last;
        int firstUnit, unitCount, windowStart, windowEnd;
    };
    const Case cases[] = {
        {60, 0, 1439, 0, 24, 0, 1440},
        {45, 0, 1439, 0, 32, 0, 1440},      // minute 1439 lies in the last unit, 23:15-24:00
        {30, 450, 1080, 15, 22, 450, 1110}, // the unit that holds the last minute is shown whole
        {1, 0, 1439, 0, 1440, 0, 1440},
        {15, 465, 1079, 31, 41, 465, 1080},
        {60, 0, 1440, 0, 24, 0, 1440},   // 1440 is taken as 1439
        {30, 600, 500, 20, 0, 600, 600}, // empty window
    };
    for (const Case &c : cases) {
        PlannerLayoutOptions options = baseOptions(PlannerOrientation::Horizontal);
        options.unitMinutes = c.unit;
        options.firstMinute = c.first;
        options.lastMinute = c.last;
        const PlannerGeometry g(options, {}, QSizeF(800, 600));
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.first << "-" << c.last);
        EXPECT_EQ(g.firstUnit(), c.firstUnit);
        EXPECT_EQ(g.unitCount(), c.unitCount);
        EXPECT_EQ(g.windowStartMinute(), c.windowStart);
        EXPECT_EQ(g.windowEndMinute(), c.windowEnd);
    }
}

TEST(PlannerGeometry, SnapsToTheNearestUnitBoundaryInsideTheWindow)
{
    struct Case
    {
        int unit, first;
        double minute;
        int snapped;
    };
    const Case
        cases[] =
            {
                {30, 0, 44.0, 30},      {30, 0, 45.0, 60},     {30, 0, 46.0, 60}, {15, 0, 7.4, 0},
                {1, 0, 10.6, 11},       {45, 0, 1500.0, 1440}, {30, 0, -20.0, 0}, {30, 450, 440.0, 450},
                {20, 450, 461.0, 460}, // units lie on multiples of g: the window starts at 440
                {60, 0, 1439.98, 1440},
            };
    for (const Case &c : cases) {
        PlannerLayoutOptions options = baseOptions(PlannerOrientation::Horizontal);
        options.unitMinutes = c.unit;
        options.firstMinute = c.first;
        const PlannerGeometry g(options, {}, QSizeF(800, 600));
        EXPECT_EQ(g.snapMinute(c.minute), c.snapped) << c.unit << " " << c.minute;
    }
}

TEST(PlannerGeometry, TimeAndPixelsBothWays)
{
    struct Case
    {
        double minute;
        double t;
    };
    const Case cases[] = {{0, 150}, {15, 170}, {60, 230}, {1439, 150 + 1439 / 30.0 * 40}, {1440, 2070}};
    for (PlannerOrientation o : kBoth) {
        const PlannerGeometry g = makeGeometry(o, baseOptions(o));
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << nameOf(o) << " minute " << c.minute);
            EXPECT_DOUBLE_EQ(g.minuteToT(c.minute), c.t);
            EXPECT_NEAR(g.tToMinute(c.t), c.minute, 1e-9);
        }
        EXPECT_EQ(g.positionToP(0), 30);
        EXPECT_EQ(g.positionToP(3), 90);
        EXPECT_EQ(g.pToPosition(89.9), 2);
        EXPECT_EQ(g.pToPosition(90), 3);
        EXPECT_EQ(g.pToPosition(230), -1);
        EXPECT_EQ(g.pToPosition(29), -1);
    }
}

TEST(PlannerGeometry, RectanglesInBothOrientations)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        const PlannerGeometry g = makeGeometry(o, baseOptions(o));
        // Cells, items (sub-minute end included), headers and bands.
        EXPECT_EQ(g.cellRect({2, 3}), logical(o, 270, 310, 70, 90));
        EXPECT_EQ(g.cellRect({0, 0}), logical(o, 150, 190, 30, 50));
        EXPECT_TRUE(g.cellRect({10, 0}).isNull());
        EXPECT_EQ(g.itemRect(2, 45, 75), logical(o, 210, 250, 70, 90));
        EXPECT_EQ(g.itemRect(9, 1380, 1439 + 59 / 60.0), logical(o, 1990, 2070, 210, 230));
        EXPECT_EQ(g.itemRect(9, 1380, 1440), logical(o, 1990, 2070, 210, 230));
        EXPECT_TRUE(g.itemRect(10, 0, 60).isNull()); // position out of range: not shown
        EXPECT_TRUE(g.itemRect(-1, 0, 60).isNull());
        EXPECT_EQ(g.cellsArea(), logical(o, 150, 800, 30, 230));
        EXPECT_EQ(g.timeLineRect(PlannerSide::Near), logical(o, 150, 800, 0, 30));
        EXPECT_TRUE(g.timeLineRect(PlannerSide::Far).isNull());
        EXPECT_EQ(g.positionHeaderRect(3, PlannerSide::Near), logical(o, 50, 150, 90, 110));
        EXPECT_EQ(g.groupHeaderRect({5, 9}, PlannerSide::Near), logical(o, 0, 50, 130, 230));
        EXPECT_EQ(g.timeUnitHeaderRect(1, PlannerSide::Near), logical(o, 190, 230, 0, 30));
        EXPECT_EQ(g.firstColumnWidth(), o == PlannerOrientation::Horizontal ? 40 : 20);
        EXPECT_EQ(g.firstRowHeight(), o == PlannerOrientation::Horizontal ? 20 : 40);
    }
}

TEST(PlannerGeometry, ItemsAreClippedToTheWindow)
{
    for (PlannerOrientation o : kBoth) {
        PlannerLayoutOptions options = baseOptions(o);
        options.firstMinute = 480; // 08:00 - 18:00
        options.lastMinute = 1079;
        const PlannerGeometry g = makeGeometry(o, options);
        EXPECT_EQ(g.itemRect(0, 450, 510), logical(o, 150, 190, 30, 50)) << nameOf(o);
        EXPECT_TRUE(g.itemRect(0, 1100, 1200).isNull()) << nameOf(o);
        EXPECT_TRUE(g.itemRect(0, 300, 480).isNull()) << nameOf(o); // ends where the window starts
    }
}

TEST(PlannerGeometry, FarSidesFollowTheContent)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        PlannerLayoutOptions options = baseOptions(o);
        options.timeLineSides = PlannerSides::NearAndFar;
        options.positionHeaderSides = PlannerSides::NearAndFar;
        options.groupHeaderSides = PlannerSides::NearAndFar;
        options.lastMinute = 239; // 8 units = 320 px: less than the room left
        const PlannerGeometry g = makeGeometry(o, options);
        // Along T: group 0-50, positions 50-150, cells 150-470, positions 470-570, group 570-620.
        EXPECT_EQ(g.cellsArea(), logical(o, 150, 470, 30, 230));
        EXPECT_EQ(g.positionHeaderRect(0, PlannerSide::Far), logical(o, 470, 570, 30, 50));
        EXPECT_EQ(g.groupHeaderRect({0, 4}, PlannerSide::Far), logical(o, 570, 620, 30, 130));
        EXPECT_EQ(g.timeLineRect(PlannerSide::Far), logical(o, 150, 470, 230, 260));
        EXPECT_EQ(g.maxScrollT(), 0);
    }
}

TEST(PlannerGeometry, HiddenBandsLeaveTheirRoomToTheCells)
{
    for (PlannerOrientation o : kBoth) {
        PlannerLayoutOptions options = baseOptions(o);
        options.timeLineSides = PlannerSides::None;
        options.groupHeaderSides = PlannerSides::None;
        const PlannerGeometry g = makeGeometry(o, options);
        EXPECT_TRUE(g.timeLineRect(PlannerSide::Near).isNull()) << nameOf(o);
        EXPECT_EQ(g.cellsArea(), logical(o, 100, 800, 0, 200)) << nameOf(o);
        EXPECT_EQ(g.groupHeaderAt(point(o, 20, 10)), -1) << nameOf(o);
        EXPECT_EQ(g.positionHeaderAt(point(o, 20, 10)), 0) << nameOf(o);
    }
}

TEST(PlannerGeometry, StretchedSizesFillTheViewport)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        PlannerLayoutOptions options = baseOptions(o);
        options.stretchTime = true;
        options.stretchPositions = true;
        const PlannerGeometry g = makeGeometry(o, options);
        EXPECT_DOUBLE_EQ(g.unitSize(), 650.0 / 48); // 800 - 150 of headers
        EXPECT_DOUBLE_EQ(g.positionSize(), 57.0);   // (600 - 30) / 10
        EXPECT_EQ(g.cellsArea(), logical(o, 150, 800, 30, 600));
        EXPECT_EQ(g.maxScrollT(), 0);
        EXPECT_EQ(g.maxScrollP(), 0);
        EXPECT_DOUBLE_EQ(g.firstColumnWidth(), o == PlannerOrientation::Horizontal ? 650.0 / 48 : 57.0);
    }
}

// Positions never narrower than positionMinSize: stretched into a viewport too small for
// them, they keep that size and scroll; free sizes below it take it too; above it, nothing
// changes.
TEST(PlannerGeometry, PositionsKeepTheirLeastSize)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        const struct
        {
            bool stretch;
            double minimum;
            double size;
            double maxScrollP;
        } cases[] = {
            {true, 0, 57, 0},        // (600 - 30) / 10
            {true, 50, 57, 0},       // room enough: the stretched size
            {true, 80, 80, 800 - 570}, // 10 x 80 in 570: the rest scrolls
            {false, 0, 20, 0},
            {false, 70, 70, 700 - 570},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(::testing::Message() << "stretch " << c.stretch << ", least " << c.minimum);
            PlannerLayoutOptions options = baseOptions(o);
            options.stretchPositions = c.stretch;
            options.positionMinSize = c.minimum;
            const PlannerGeometry g = makeGeometry(o, options);
            EXPECT_DOUBLE_EQ(g.positionSize(), c.size);
            EXPECT_DOUBLE_EQ(g.maxScrollP(), c.maxScrollP);
        }
    }
}

TEST(PlannerGeometry, ScrollingMovesCellsUnderFrozenHeaders)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        PlannerLayoutOptions options = baseOptions(o);
        options.positionCount = 40; // 800 px of positions for 570 px of room
        PlannerGeometry g(options, {}, viewport(o));
        EXPECT_DOUBLE_EQ(g.maxScrollT(), 1920 - 650);
        EXPECT_DOUBLE_EQ(g.maxScrollP(), 800 - 570);
        g.setScroll(5000, -10); // clamped
        EXPECT_DOUBLE_EQ(g.scrollT(), 1270);
        EXPECT_DOUBLE_EQ(g.scrollP(), 0);
        g.setScroll(400, 100);
        EXPECT_EQ(g.cellRect({5, 10}), logical(o, 150 + 400 - 400, 190, 30, 50)); // unit 10 at 400 px
        EXPECT_EQ(g.positionHeaderRect(5, PlannerSide::Near), logical(o, 50, 150, 30, 50));
        EXPECT_EQ(g.timeLineRect(PlannerSide::Near), logical(o, 150, 800, 0, 30));
        // A cell hidden under the frozen headers is not hit.
        EXPECT_FALSE(g.cellAt(point(o, 149, 40)).isValid());
        EXPECT_EQ(g.cellAt(point(o, 150, 30)), (PlannerCell{5, 10}));
    }
}

TEST(PlannerGeometry, HitTesting)
{
    struct Case
    {
        double t, p;
        PlannerCell cell;
        int positionHeader;
        int group;
    };
    const Case cases[] = {
        {150, 30, {0, 0}, -1, -1},   {189.9, 49.9, {0, 0}, -1, -1}, {190, 50, {1, 1}, -1, -1},
        {799, 229, {9, 16}, -1, -1}, {799, 230, {}, -1, -1}, // below the last position
        {100, 95, {}, 3, -1},                                // position header
        {20, 95, {}, -1, 0},                                 // group header of positions 0-4
        {20, 135, {}, -1, 1},        {200, 10, {}, -1, -1},  // time line
    };
    for (PlannerOrientation o : kBoth) {
        const PlannerGeometry g = makeGeometry(o, baseOptions(o));
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << nameOf(o) << " t=" << c.t << " p=" << c.p);
            const QPointF pt = point(o, c.t, c.p);
            EXPECT_EQ(g.cellAt(pt), c.cell);
            EXPECT_EQ(g.positionHeaderAt(pt), c.positionHeader);
            EXPECT_EQ(g.groupHeaderAt(pt), c.group);
        }
    }
}

TEST(PlannerGeometry, ResizeZonesOfThreePixels)
{
    struct Case
    {
        double t;
        bool sizeable;
        PlannerItemZone zone;
    };
    // An item from T = 100 to 140.
    const Case cases[] = {
        {99.9, true, PlannerItemZone::None},       {100, true, PlannerItemZone::StartEdge},
        {102.9, true, PlannerItemZone::StartEdge}, {103, true, PlannerItemZone::Body},
        {136.9, true, PlannerItemZone::Body},      {137, true, PlannerItemZone::EndEdge},
        {139.9, true, PlannerItemZone::EndEdge},   {140, true, PlannerItemZone::None},
        {101, false, PlannerItemZone::Body},       {139, false, PlannerItemZone::Body},
    };
    for (PlannerOrientation o : kBoth) {
        const QRectF rect = logical(o, 100, 140, 10, 30);
        for (const Case &c : cases)
            EXPECT_EQ(PlannerGeometry::zoneInItem(rect, point(o, c.t, 20), o, c.sizeable), c.zone)
                << nameOf(o) << " t=" << c.t;
        // A 6-pixel item keeps a body between its two zones.
        const QRectF small = logical(o, 100, 106, 10, 30);
        EXPECT_EQ(PlannerGeometry::zoneInItem(small, point(o, 103, 20), o, true), PlannerItemZone::Body);
    }
}

TEST(PlannerGeometry, TouchingSpansDoNotOverlap)
{
    struct Case
    {
        int a0, a1, b0, b1;
        bool overlap;
    };
    const Case cases[] = {{0, 10, 10, 20, false}, {10, 20, 0, 10, false}, {0, 11, 10, 20, true},
                          {5, 6, 0, 20, true},    {0, 20, 5, 6, true},    {0, 10, 20, 30, false}};
    for (const Case &c : cases)
        EXPECT_EQ(PlannerGeometry::overlaps(c.a0, c.a1, c.b0, c.b1), c.overlap)
            << c.a0 << "-" << c.a1 << " / " << c.b0 << "-" << c.b1;
}

// Positions that take more than one position size across time (a post whose bars share it
// in lanes): the ones after them move on, and every rule across time follows, in a table
// of breadths over the 10 positions of 20 px (cells from P = 30, groups 0-4 and 5-9).
TEST(PlannerGeometry, BroadPositionsMoveTheOnesAfterThem)
{
    struct Case
    {
        const char *name;
        std::vector<int> breadths;
        std::vector<double> starts; // P of positions 0 to 10 (10 = the end of the cells)
    };
    const Case cases[] = {
        {"none", {}, {30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230}},
        {"all one", std::vector<int>(10, 1), {30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230}},
        {"second of three", {1, 3}, {30, 50, 110, 130, 150, 170, 190, 210, 230, 250, 270}},
        {"first and last", {2, 1, 1, 1, 1, 1, 1, 1, 1, 4}, {30, 70, 90, 110, 130, 150, 170, 190, 210, 230, 310}},
        // Below one counts one; past the positions, nothing.
        {"zero and extra", {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 5}, {30, 50, 90, 110, 130, 150, 170, 190, 210, 230, 250}},
    };
    for (PlannerOrientation o : kBoth) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(nameOf(o)) + " " + c.name);
            const PlannerGeometry g(baseOptions(o), {{0, 4}, {5, 9}}, viewport(o), c.breadths);
            EXPECT_DOUBLE_EQ(g.contentLengthP(), c.starts.back() - 30);
            EXPECT_DOUBLE_EQ(g.positionSize(), 20.0);
            for (int p = 0; p < 10; ++p) {
                const double p0 = c.starts[std::size_t(p)];
                const double p1 = c.starts[std::size_t(p) + 1];
                EXPECT_EQ(g.rowBreadth(p), int(p1 - p0) / 20) << p;
                EXPECT_DOUBLE_EQ(g.positionToP(p), p0) << p;
                // Its cells, items and headers span the whole breadth; a point anywhere in
                // it finds it, on the cells and on its header.
                EXPECT_EQ(g.cellRect({p, 0}), logical(o, 150, 190, p0, p1)) << p;
                EXPECT_EQ(g.itemRect(p, 0, 60), logical(o, 150, 230, p0, p1)) << p;
                EXPECT_EQ(g.positionHeaderRect(p, PlannerSide::Near), logical(o, 50, 150, p0, p1)) << p;
                for (double at : {p0, (p0 + p1) / 2, p1 - 0.5}) {
                    EXPECT_EQ(g.pToPosition(at), p) << p << " at " << at;
                    EXPECT_EQ(g.cellAt(point(o, 160, at)), (PlannerCell{p, 0})) << p << " at " << at;
                    EXPECT_EQ(g.positionHeaderAt(point(o, 60, at)), p) << p << " at " << at;
                }
            }
            EXPECT_EQ(g.pToPosition(c.starts.back()), -1);
            EXPECT_EQ(g.pToPosition(29.5), -1);
            EXPECT_EQ(g.groupHeaderRect({5, 9}, PlannerSide::Near), logical(o, 0, 50, c.starts[5], c.starts[10]));
            EXPECT_EQ(g.groupHeaderAt(point(o, 10, c.starts[10] - 1)), 1);
        }
    }
}

// Stretched, the breadths share the room: a position size is the room over their sum; and
// scrolled, the broad position moves under the frozen headers like any other.
TEST(PlannerGeometry, BroadPositionsStretchAndScroll)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        PlannerLayoutOptions options = baseOptions(o);
        options.stretchPositions = true;
        const PlannerGeometry stretched(options, {}, viewport(o), {1, 3, 1, 1, 1, 1, 1, 1, 1, 1});
        EXPECT_DOUBLE_EQ(stretched.positionSize(), 570.0 / 12);
        EXPECT_EQ(stretched.cellsArea(), logical(o, 150, 800, 30, 600));
        EXPECT_EQ(stretched.pToPosition(30 + 570.0 / 12 * 4 - 0.5), 1);
        EXPECT_EQ(stretched.maxScrollP(), 0);

        options = baseOptions(o);
        options.positionCount = 40; // 800 px, plus 60 px for the two broad ones
        std::vector<int> breadths(40, 1);
        breadths[1] = 3;
        breadths[30] = 2;
        PlannerGeometry g(options, {}, viewport(o), breadths);
        EXPECT_DOUBLE_EQ(g.maxScrollP(), 860 - 570);
        g.setScroll(0, 100);
        EXPECT_DOUBLE_EQ(g.positionToP(2), 30 + 80 - 100);
        // 100 px scrolled: 20 of the first, 60 of the second, 20 of the third.
        EXPECT_EQ(g.pToPosition(30), 3);
        EXPECT_EQ(g.pToPosition(29), 2);
        g.setScroll(0, 1000);
        EXPECT_DOUBLE_EQ(g.scrollP(), 290);
    }
}

// The frozen bands give way in order as the room shrinks: the far repeats (groups first),
// then the group headers down to their least, then the position headers down to theirs.
TEST(PlannerGeometry, FrozenBandsGiveWayInOrder)
{
    constexpr auto N = PlannerSides::Near;
    constexpr auto F = PlannerSides::NearAndFar;
    const PlannerFrozenBands wanted{F, 150, F, 210}; // 720 in all
    struct Case
    {
        double room;
        PlannerFrozenBands expected;
    };
    const Case cases[] = {
        {800, {F, 150, F, 210}},                          // room to spare: as the settings say
        {720, {F, 150, F, 210}}, {719, {N, 150, F, 210}}, // the days' repeat goes first
        {570, {N, 150, F, 210}}, {569, {N, 150, N, 210}}, // then the names'
        {330, {N, 120, N, 210}},                          // then the days narrow, by what is missing
        {270, {N, 60, N, 210}},                           // down to their least
        {200, {N, 60, N, 140}},                           // then the names
        {160, {N, 60, N, 100}},  {0, {N, 60, N, 100}},    // never below the least
        {-50, {N, 60, N, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(fitFrozenBands(wanted, 60, 100, c.room), c.expected);
    }
    // A band already below its least, or without a least, keeps its size; a band that is
    // not shown stays so.
    EXPECT_EQ(fitFrozenBands({N, 40, N, 80}, 60, 100, 0), (PlannerFrozenBands{N, 40, N, 80}));
    EXPECT_EQ(fitFrozenBands({N, 150, N, 210}, 0, 0, 0), (PlannerFrozenBands{N, 150, N, 210}));
    EXPECT_EQ(fitFrozenBands({PlannerSides::None, 150, F, 210}, 60, 100, 100),
              (PlannerFrozenBands{PlannerSides::None, 150, N, 100}));
}

// Over random bands and every room: the bands fit whenever their least can; nothing grows;
// each size stays within its least and its wish; a larger room never gives less; a band
// narrows only once the repeats are gone, and the names only once the days are at their
// least.
TEST(PlannerGeometry, FrozenBandsFitEveryRoom)
{
    std::mt19937 random(83); // fixed seed: the same draws at each run
    std::uniform_real_distribution<double> size(1, 400);
    std::uniform_int_distribution<int> sides(0, 2);
    for (int draw = 0; draw < 300; ++draw) {
        const PlannerFrozenBands wanted{PlannerSides(sides(random)), size(random), PlannerSides(sides(random)),
                                        size(random)};
        const double groupMin = size(random) / 2, positionMin = size(random) / 2;
        const auto least = [](double s, double m) { return std::min(s, m); };
        const PlannerFrozenBands narrowest{
            wanted.groupSides == PlannerSides::None ? PlannerSides::None : PlannerSides::Near,
            least(wanted.groupSize, groupMin),
            wanted.positionSides == PlannerSides::None ? PlannerSides::None : PlannerSides::Near,
            least(wanted.positionSize, positionMin)};
        PlannerFrozenBands previous = narrowest;
        for (double room = -10; room <= wanted.length() + 20; room += 3) {
            SCOPED_TRACE(::testing::Message() << "draw " << draw << ", room " << room);
            const PlannerFrozenBands b = fitFrozenBands(wanted, groupMin, positionMin, room);
            EXPECT_LE(b.length(), std::max(room, narrowest.length()) + 1e-9);
            EXPECT_LE(b.length(), wanted.length() + 1e-9);
            EXPECT_GE(b.groupSize, narrowest.groupSize - 1e-9);
            EXPECT_LE(b.groupSize, wanted.groupSize);
            EXPECT_GE(b.positionSize, narrowest.positionSize - 1e-9);
            EXPECT_LE(b.positionSize, wanted.positionSize);
            EXPECT_GE(b.length(), previous.length() - 1e-9);
            EXPECT_GE(b.groupSize, previous.groupSize - 1e-9);
            EXPECT_GE(b.positionSize, previous.positionSize - 1e-9);
            // Narrowed by more than rounding:
            const bool jours = b.groupSize < wanted.groupSize - 1e-9;
            const bool noms = b.positionSize < wanted.positionSize - 1e-9;
            if (jours || noms) {
                EXPECT_NE(b.groupSides, PlannerSides::NearAndFar);
                EXPECT_NE(b.positionSides, PlannerSides::NearAndFar);
            }
            if (noms && b.groupSides != PlannerSides::None)
                EXPECT_NEAR(b.groupSize, narrowest.groupSize, 1e-9);
            if (room >= wanted.length())
                EXPECT_EQ(b, wanted);
            previous = b;
        }
    }
}

// In the grid's geometry: the time area keeps its minutes (or the whole window when shorter)
// while the headers can give way, the headers coming back whole when the room returns.
TEST(PlannerGeometry, TimeKeepsItsRoomAlongTheViewport)
{
    for (PlannerOrientation o : kBoth) {
        SCOPED_TRACE(nameOf(o));
        PlannerLayoutOptions options = baseOptions(o); // 48 units of 40 px for 30 minutes
        options.positionHeaderSides = options.groupHeaderSides = PlannerSides::NearAndFar;
        options.timeRoomMinutes = 240; // 8 units: 320 px
        options.positionHeaderMinSize = 60;
        options.groupHeaderMinSize = 30;
        for (double length = 200; length <= 1400; length += 7) {
            SCOPED_TRACE(length);
            const QSizeF viewport = o == PlannerOrientation::Horizontal ? QSizeF(length, 600) : QSizeF(600, length);
            const PlannerGeometry g(options, {{0, 9}}, viewport);
            const double time = g.availableLengthT();
            EXPECT_GE(time, std::min(320.0, length - 90) - 1e-9);
            EXPECT_EQ(g.hasGroupHeader(PlannerSide::Far), length >= 320 + 300);
            EXPECT_EQ(g.hasPositionHeader(PlannerSide::Far), length >= 320 + 250);
            EXPECT_TRUE(g.hasPositionHeader(PlannerSide::Near));
            // What a pointer meets across the grid: the first cell right after the headers.
            const double start = g.options().groupHeaderSize + g.options().positionHeaderSize;
            EXPECT_EQ(g.cellAt(point(o, start + 1, 40)), (PlannerCell{0, 0}));
        }
        // Without a time room the headers keep their sizes however short the viewport.
        options.timeRoomMinutes = 0;
        const PlannerGeometry g(options, {{0, 9}},
                                o == PlannerOrientation::Horizontal ? QSizeF(300, 600) : QSizeF(600, 300));
        EXPECT_TRUE(g.hasPositionHeader(PlannerSide::Far));
        EXPECT_DOUBLE_EQ(g.options().positionHeaderSize, 100);
    }
}

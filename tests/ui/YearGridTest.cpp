// The year grid: its geometry by tables (cells, dates, rows past a month, slices, hit
// areas), then the widget driven by real mouse and key events (resize by drag with a
// veto, Escape, the context-menu request).
#include "src/widgets/yeargrid/YearGrid.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace thrx::widgets;

namespace {

// 12 months from September 2025; cells start at (28, 35) and are 100 x 20 pixels.
YearGridGeometry geometrie()
{
    // Round sizes keep the expected numbers easy to work out: (1256 - 2 * 28) / 12 gives columns
    // of 100, and (655 - 35) / 31 gives rows of 20.
    YearGridLayout l;
    // A day in the middle of the month is given on purpose: the geometry must bring it back to the
    // 1st, as the checks on monthOfColumn(0) and firstDay() show.
    l.firstMonth = QDate(2025, 9, 17);
    l.columnCount = 12;
    l.headerHeight = 35;
    l.dayNumberWidth = 28;
    // The day numbers take 28 pixels on both sides, hence the doubled width.
    l.size = QSizeF(28 * 2 + 1200, 35 + 31 * 20);
    return YearGridGeometry(l);
}

TEST(YearGridGeometryTest, ColumnsCellsAndDates)
{
    const YearGridGeometry g = geometrie();
    EXPECT_DOUBLE_EQ(g.columnWidth(), 100);
    EXPECT_DOUBLE_EQ(g.rowHeight(), 20);
    EXPECT_EQ(g.monthOfColumn(0), QDate(2025, 9, 1));
    EXPECT_EQ(g.monthOfColumn(4), QDate(2026, 1, 1));
    // Columns run from 0 to 11, so 12 is the first one outside.
    EXPECT_FALSE(g.monthOfColumn(12).isValid());
    EXPECT_EQ(g.firstDay(), QDate(2025, 9, 1));
    EXPECT_EQ(g.lastDay(), QDate(2026, 8, 31));

    struct Cas
    {
        YearGridCell cell;
        QDate date; // invalid: no date
    };
    // Columns and rows count from zero, so a row is the day of the month minus one: {1, 30} is 31
    // October. The cases sit on the limits, such as short months and columns just outside the
    // grid.
    const Cas cas[] = {
        {{0, 0}, QDate(2025, 9, 1)},
        {{0, 29}, QDate(2025, 9, 30)},
        {{0, 30}, QDate()}, // 30 days
        {{1, 30}, QDate(2025, 10, 31)},
        {{5, 27}, QDate(2026, 2, 28)},
        {{5, 28}, QDate()}, // 2026 is not leap
        {{11, 30}, QDate(2026, 8, 31)},
        {{12, 0}, QDate()},
        {{-1, 0}, QDate()},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(g.dateOfCell(c.cell), c.date) << c.cell.column << "," << c.cell.row;
        // The way back is checked for real dates only; a cell without a date has none to start
        // from.
        if (c.date.isValid()) {
            EXPECT_EQ(g.cellOfDate(c.date), c.cell);
        }
    }
    // The day before the first and the day after the last have no cell.
    EXPECT_FALSE(g.cellOfDate(QDate(2025, 8, 31)).isValid());
    EXPECT_FALSE(g.cellOfDate(QDate(2026, 9, 1)).isValid());
    // Column 2, row 3: x is 28 + 2 * 100 = 228 and y is 35 + 3 * 20 = 95.
    EXPECT_EQ(g.cellRect({2, 3}), QRectF(228, 95, 100, 20));
    EXPECT_EQ(g.headerRect(2), QRectF(228, 0, 100, 35));
}

TEST(YearGridGeometryTest, PointsToAreasCellsAndDays)
{
    const YearGridGeometry g = geometrie();
    struct Cas
    {
        QPointF point;
        YearGridArea area;
        QDate date;
    };
    // The grid's cells end at x = 1228, so 1240 falls in the right-hand day numbers. At y = 654,
    // (654 - 35) / 20 is 30.95, which is row 30, the last one. The corner above the day numbers
    // belongs to no area.
    const Cas cas[] = {
        {{10, 10}, YearGridArea::None, {}},           {{100, 10}, YearGridArea::Header, {}},
        {{10, 100}, YearGridArea::DayNumbers, {}},    {{1240, 100}, YearGridArea::DayNumbers, {}},
        {{30, 36}, YearGridArea::Cell, {2025, 9, 1}}, {{130, 654}, YearGridArea::Cell, {2025, 10, 31}},
        {{30, 654}, YearGridArea::Cell, {}}, // 31 September
        {{-1, 100}, YearGridArea::None, {}},          {{2000, 100}, YearGridArea::None, {}},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(g.areaAt(c.point), c.area) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(g.dateAt(c.point), c.date) << c.point.x() << "," << c.point.y();
    }
    // By default a cell past the end of its month is refused; the second argument accepts it and
    // returns its position.
    EXPECT_FALSE(g.cellAt({30, 654}).isValid());
    EXPECT_EQ(g.cellAt({30, 654}, true), (YearGridCell{0, 30}));
}

TEST(YearGridGeometryTest, SlicesPerMonth)
{
    // A range is cut into one rectangle per month column, and just the slice with the real first
    // or last day says that it holds that end.
    const YearGridGeometry g = geometrie();
    // Christmas holidays: 20 December to 4 January, two slices.
    const auto s = g.slices(QDate(2025, 12, 20), QDate(2026, 1, 4));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].column, 3);
    EXPECT_EQ(s[0].firstRow, 19);
    EXPECT_EQ(s[0].lastRow, 30);
    EXPECT_TRUE(s[0].holdsStart);
    EXPECT_FALSE(s[0].holdsEnd);
    // Rows 19 to 30 are 12 rows, both ends included, which gives the height of 12 * 20.
    EXPECT_EQ(s[0].rect, QRectF(328, 35 + 19 * 20, 100, 12 * 20));
    EXPECT_EQ(s[1].column, 4);
    EXPECT_EQ(s[1].firstRow, 0);
    EXPECT_EQ(s[1].lastRow, 3);
    EXPECT_FALSE(s[1].holdsStart);
    EXPECT_TRUE(s[1].holdsEnd);

    // One day; a range cut by the grid's ends; a reversed range.
    EXPECT_EQ(g.slices(QDate(2025, 11, 11), QDate(2025, 11, 11)).size(), 1u);
    // The range starts before the grid, so it is cut to 1 and 2 September. The slice does not hold
    // the start, because the real start lies outside.
    const auto coupe = g.slices(QDate(2025, 8, 20), QDate(2025, 9, 2));
    ASSERT_EQ(coupe.size(), 1u);
    EXPECT_FALSE(coupe[0].holdsStart);
    EXPECT_EQ(coupe[0].lastRow, 1);
    EXPECT_EQ(g.slices(QDate(2026, 8, 1), QDate(2026, 9, 30)).size(), 1u);
    // A reversed range gives no slice; its ends are not swapped.
    EXPECT_TRUE(g.slices(QDate(2025, 9, 3), QDate(2025, 9, 2)).empty());
    // Thirteen months across two Februaries.
    YearGridLayout l = geometrie().layout();
    l.columnCount = 13;
    EXPECT_EQ(YearGridGeometry(l).slices(QDate(2025, 9, 1), QDate(2026, 9, 30)).size(), 13u);
}

class YearGridWidgetTest : public ::testing::Test
{
protected:
    // Gives the widget the same size and months as geometrie(), with two items that each run over
    // two months. Their positions in the list, 0 and 1, are the numbers that hitTest returns.
    void SetUp() override
    {
        grid.resize(28 * 2 + 1200, 35 + 31 * 20);
        grid.setMonths(QDate(2025, 9, 1), 12);
        YearGridItem a;
        a.first = QDate(2025, 10, 18);
        a.last = QDate(2025, 11, 2);
        a.resizableStart = a.resizableEnd = true;
        YearGridItem b;
        b.first = QDate(2025, 12, 20);
        b.last = QDate(2026, 1, 4);
        // The start of this item is left fixed, unlike the first item's, for the check that its
        // top edge is not offered for a resize.
        b.resizableEnd = true;
        grid.setItems({a, b});
        grid.show();
        // show() does not wait for the window. The mouse events of the tests need it exposed; a
        // failure here also skips the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    // Gives the widget point at the middle of a day, from the grid's current geometry. The date
    // must lie within the grid, as another one has no valid cell.
    QPoint centre(const QDate &d) const
    {
        return grid.geometry().cellRect(grid.geometry().cellOfDate(d)).center().toPoint();
    }

    // GoogleTest builds a new fixture for each test, so a resize made in one does not reach the
    // next.
    YearGrid grid;
};

TEST_F(YearGridWidgetTest, HitTestFindsItemsAndEdges)
{
    const YearGridGeometry g = grid.geometry();
    const QRectF debut = g.cellRect(g.cellOfDate(QDate(2025, 10, 18)));
    // One pixel below the top of the first day is within the start edge; the 10 pixels sideways
    // keep the point clear of the column's border.
    YearGridHit h = grid.hitTest(debut.topLeft() + QPointF(10, 1));
    EXPECT_EQ(h.item, 0);
    EXPECT_TRUE(h.startEdge);
    h = grid.hitTest(centre(QDate(2025, 10, 25)));
    EXPECT_EQ(h.item, 0);
    EXPECT_FALSE(h.startEdge || h.endEdge);
    // The bottom of a month's slice is not the item's end when it goes on.
    h = grid.hitTest(g.cellRect(g.cellOfDate(QDate(2025, 10, 31))).bottomLeft() + QPointF(10, -1));
    // Item 0 goes on into November, so the bottom of 31 October is just where the column stops,
    // and no end can be dragged there.
    EXPECT_EQ(h.item, 0);
    EXPECT_FALSE(h.endEdge);
    // bottomLeft() lies on the line shared with the next row, so one pixel is taken off to stay
    // within 4 January.
    h = grid.hitTest(g.cellRect(g.cellOfDate(QDate(2026, 1, 4))).bottomLeft() + QPointF(10, -1));
    EXPECT_EQ(h.item, 1);
    EXPECT_TRUE(h.endEdge);
    // Item 1's start is not resizable.
    h = grid.hitTest(g.cellRect(g.cellOfDate(QDate(2025, 12, 20))).topLeft() + QPointF(10, 1));
    EXPECT_FALSE(h.startEdge);
    h = grid.hitTest(centre(QDate(2025, 9, 10)));
    // -1 means that no item is there; the day is still given.
    EXPECT_EQ(h.item, -1);
    EXPECT_EQ(h.date, QDate(2025, 9, 10));
}

TEST_F(YearGridWidgetTest, DragResizesThroughTheVetoAndEscapePutsBack)
{
    std::vector<std::pair<QDate, QDate>> demandes;
    // Called with the range a drag would give, before it is applied; returning false refuses that
    // step. The list keeps refused ranges as well.
    grid.setBeforeResize([&](int, const QDate &f, const QDate &l) {
        demandes.emplace_back(f, l);
        return l < QDate(2025, 11, 10); // refuses past 9 November
    });
    QSignalSpy pas(&grid, &YearGrid::itemResized);
    QSignalSpy fin(&grid, &YearGrid::itemResizeFinished);
    QSignalSpy annule(&grid, &YearGrid::resizeCancelled);
    const YearGridGeometry g = grid.geometry();
    // One pixel above the bottom of 2 November, the item's last day, so the press takes hold of
    // its end.
    const QPoint bord = (g.cellRect(g.cellOfDate(QDate(2025, 11, 2))).bottomLeft() + QPointF(20, -1)).toPoint();
    QTest::mousePress(&grid, Qt::LeftButton, {}, bord);
    QTest::mouseMove(&grid, centre(QDate(2025, 11, 5)));
    // The item already changes during the drag, without waiting for the button's release.
    EXPECT_EQ(grid.items()[0].last, QDate(2025, 11, 5));
    QTest::mouseMove(&grid, centre(QDate(2025, 11, 12)));
    // The pointer is on 12 November, but the refusal leaves the item at the last step accepted,
    // the 5th.
    EXPECT_EQ(grid.items()[0].last, QDate(2025, 11, 5)) << "refused step";
    EXPECT_EQ(demandes.back(), std::make_pair(QDate(2025, 10, 18), QDate(2025, 11, 12)));
    QTest::keyClick(&grid, Qt::Key_Escape);
    // Escape goes back to the end the item had at the press, 2 November, not to the last accepted
    // step.
    EXPECT_EQ(grid.items()[0].last, QDate(2025, 11, 2));
    EXPECT_EQ(annule.count(), 1);
    // The button is still down after Escape. Its release must not count as the end of a resize,
    // hence no finish signal below.
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(QDate(2025, 11, 12)));
    EXPECT_EQ(fin.count(), 0);

    // A drag to the end: one finish.
    QTest::mousePress(&grid, Qt::LeftButton, {}, bord);
    // The press could use the same point again because Escape had put the end back on 2 November.
    QTest::mouseMove(&grid, centre(QDate(2025, 11, 7)));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, centre(QDate(2025, 11, 7)));
    EXPECT_EQ(grid.items()[0].last, QDate(2025, 11, 7));
    EXPECT_EQ(fin.count(), 1);
    EXPECT_GE(pas.count(), 3);
}

TEST_F(YearGridWidgetTest, RightClickRequestsAMenuWithTheDay)
{
    QSignalSpy menu(&grid, &YearGrid::contextMenuRequested);
    QTest::mouseClick(&grid, Qt::RightButton, {}, centre(QDate(2025, 10, 25)));
    ASSERT_EQ(menu.count(), 1);
    // The first index is the emission, the second the signal's argument, which carries what was
    // found under the pointer.
    auto hit = menu.at(0).at(0).value<YearGridHit>();
    EXPECT_EQ(hit.item, 0);
    EXPECT_EQ(hit.date, QDate(2025, 10, 25));
    // 31 September: a cell, no date.
    const YearGridGeometry g = grid.geometry();
    // Column 0 is September and row 30 would be its 31st day. The request is still made, so
    // whoever builds the menu must accept a hit whose date is invalid.
    QTest::mouseClick(&grid, Qt::RightButton, {}, g.cellRect({0, 30}).center().toPoint());
    hit = menu.at(1).at(0).value<YearGridHit>();
    EXPECT_EQ(hit.area, YearGridArea::Cell);
    EXPECT_FALSE(hit.date.isValid());
}

} // namespace

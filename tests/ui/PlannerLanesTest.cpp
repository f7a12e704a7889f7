// Items of one position that overlap in time share it: the lanes from a table of layouts,
// then the same layouts on a real grid in both orientations, where the position grows so
// that every item's lane is as broad as a lone item's row and the hit test finds each one.
#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerLanes.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace thrx::widgets;

namespace {

struct LaneCase
{
    const char *name;
    std::vector<PlannerLaneSpan> spans; // minutes of the day
    std::vector<PlannerLane> lanes;
};

std::vector<LaneCase> laneCases()
{
    return {
        {"Alone", {{480, 600}}, {{0, 1}}},
        // Durand 8h-10h15 and Martin 9h-11h on one post.
        {"Two", {{480, 615}, {540, 660}}, {{0, 2}, {1, 2}}},
        {"Three", {{480, 600}, {510, 630}, {540, 570}}, {{0, 3}, {1, 3}, {2, 3}}},
        // Two short bars inside a long one take the second lane in turn.
        {"Nested", {{480, 720}, {540, 600}, {600, 660}}, {{0, 2}, {1, 2}, {1, 2}}},
        // Touching bars neither share nor join one cluster.
        {"Touching", {{480, 540}, {540, 600}, {600, 660}}, {{0, 1}, {0, 1}, {0, 1}}},
        // A chain joins one cluster that needs two lanes; a later bar is alone again.
        {"Chain", {{480, 600}, {570, 690}, {660, 780}, {800, 840}}, {{0, 2}, {1, 2}, {0, 2}, {0, 1}}},
        // Given in any order, the earlier start and then the longer bar take the first lane.
        {"Unsorted", {{540, 660}, {480, 615}, {480, 720}}, {{2, 3}, {1, 3}, {0, 3}}},
        {"SameSpan", {{480, 600}, {480, 600}}, {{0, 2}, {1, 2}}},
    };
}

TEST(PlannerLanes, LayoutsFromTheTable)
{
    for (const LaneCase &c : laneCases())
        EXPECT_EQ(planLanes(c.spans), c.lanes) << c.name;
    EXPECT_TRUE(planLanes({}).empty());
}

TEST(PlannerLanes, LaneRectanglesSplitTheBreadthAndTileIt)
{
    const QRectF row(100, 40, 200, 31);
    for (PlannerOrientation o : {PlannerOrientation::Horizontal, PlannerOrientation::Vertical}) {
        const QRectF rect = o == PlannerOrientation::Horizontal ? row : row.transposed().translated(40, 100);
        const bool horizontal = o == PlannerOrientation::Horizontal;
        EXPECT_EQ(laneRect(rect, {0, 1}, o), rect);
        double edge = horizontal ? rect.top() : rect.left();
        for (int i = 0; i < 3; ++i) {
            const QRectF lane = laneRect(rect, {i, 3}, o);
            EXPECT_EQ(horizontal ? lane.top() : lane.left(), edge) << i;
            EXPECT_EQ(horizontal ? lane.left() : lane.top(), horizontal ? rect.left() : rect.top());
            EXPECT_EQ(horizontal ? lane.width() : lane.height(), horizontal ? rect.width() : rect.height());
            EXPECT_NEAR(horizontal ? lane.height() : lane.width(), 31 / 3.0, 1.0);
            edge = horizontal ? lane.bottom() : lane.right();
        }
        EXPECT_EQ(edge, horizontal ? rect.bottom() : rect.right());
    }
}

class PlannerLanesGrid : public testing::TestWithParam<PlannerOrientation>
{
protected:
    // 3 positions of 36 px, 30-minute units of 40 px from 07:00 to 15:00. Cells start at
    // T = 120, P = 30. Items inset by a pixel, as the views ask.
    void SetUp() override
    {
        grid = std::make_unique<PlannerGrid>();
        grid->setFrameShape(QFrame::NoFrame);
        grid->setPositions({{QStringLiteral("Cour"), {}, {}, 0},
                            {QStringLiteral("Portail"), {}, {}, 1},
                            {QStringLiteral("Permanence"), {}, {}, 2}});
        PlannerLayoutOptions options;
        options.orientation = GetParam();
        options.firstMinute = 7 * 60;
        options.lastMinute = 15 * 60 - 1;
        options.positionSize = 36;
        options.unitSize = 40;
        options.timeLineSize = 30;
        options.positionHeaderSize = 120;
        options.groupHeaderSides = PlannerSides::None;
        grid->setLayoutOptions(options);
        grid->setDelegate(new Inset(grid.get()));
        grid->resize(horizontal() ? QSize(800, 200) : QSize(200, 800));
        grid->show();
        QCoreApplication::processEvents();
    }

    bool horizontal() const { return GetParam() == PlannerOrientation::Horizontal; }
    double pOf(const QRectF &r, bool near) const
    {
        return horizontal() ? (near ? r.top() : r.bottom()) : (near ? r.left() : r.right());
    }

    class Inset : public PlannerDelegate
    {
    public:
        explicit Inset(QObject *parent) : PlannerDelegate(Elements(), parent) {}
        QRectF customizeItemRect(const PlannerItem &, const QRectF &r) const override
        {
            return r.adjusted(1, 1, -1, -1);
        }
    };

    std::unique_ptr<PlannerGrid> grid;
};

// Each layout on position 1 (a bar of position 0 at the same times stays whole: sharing
// holds within a position): the row grows to a position size per lane of its busiest
// cluster, so every bar's lane is at least as broad as a lone row; the rows around keep
// their size, the header spans the grown row, bars that overlap in time never overlap on
// screen, and the hit test at each bar's middle finds that bar.
TEST_P(PlannerLanesGrid, EveryBarGetsALaneAsBroadAsALoneRowAndIsHit)
{
    for (const LaneCase &c : laneCases()) {
        grid->clearItems();
        PlannerItem *other = grid->addItem(0, PlannerTime::fromDayTime(0, 480), PlannerTime::fromDayTime(0, 720), 99);
        other->setFlags(PlannerItem::Selectable | PlannerItem::SharesPosition);
        std::vector<PlannerItem *> bars;
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            PlannerItem *bar = grid->addItem(1, PlannerTime::fromDayTime(0, int(c.spans[i].start)),
                                             PlannerTime::fromDayTime(0, int(c.spans[i].end)), qint64(i + 1));
            bar->setFlags(PlannerItem::Selectable | PlannerItem::FixedPosition | PlannerItem::SharesPosition);
            bars.push_back(bar);
        }
        int busiest = 1;
        for (const PlannerLane &lane : c.lanes)
            busiest = std::max(busiest, lane.count);
        const PlannerGeometry &g = grid->plannerGeometry();
        EXPECT_EQ(g.rowBreadth(0), 1) << c.name;
        EXPECT_EQ(g.rowBreadth(1), busiest) << c.name;
        EXPECT_EQ(g.rowBreadth(2), 1) << c.name;
        const QRectF row = g.itemRect(1, 7 * 60, 15 * 60);
        EXPECT_DOUBLE_EQ(pOf(row, true), 30 + 36) << c.name;
        EXPECT_DOUBLE_EQ(pOf(row, false), 30 + 36 + 36 * busiest) << c.name;
        EXPECT_DOUBLE_EQ(pOf(g.positionHeaderRect(1, PlannerSide::Near), false), pOf(row, false)) << c.name;
        EXPECT_DOUBLE_EQ(g.positionToP(3) - g.positionToP(2), 36) << c.name;
        EXPECT_EQ(other->lane(), PlannerLane{}) << c.name;
        EXPECT_EQ(grid->itemDrawnRect(*other), g.itemRect(0, 480, 720).adjusted(1, 1, -1, -1));
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const std::string what = std::string(c.name) + " bar " + std::to_string(i);
            EXPECT_EQ(bars[i]->lane(), c.lanes[i]) << what;
            const QRectF drawn = grid->itemDrawnRect(*bars[i]);
            const double share = 36.0 * busiest / c.lanes[i].count;
            EXPECT_GE(share, 36.0) << what;
            EXPECT_NEAR(pOf(drawn, true), pOf(row, true) + share * c.lanes[i].index + 1, 1.0) << what;
            EXPECT_NEAR(pOf(drawn, false) - pOf(drawn, true), share - 2, 1.0) << what;
            const PlannerHit hit = grid->hitTest(drawn.center());
            EXPECT_EQ(hit.kind, PlannerHit::Kind::Item) << what;
            EXPECT_EQ(hit.item, bars[i]) << what;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(drawn.intersects(grid->itemDrawnRect(*bars[j]))) << what << " and bar " << j;
        }
        // Past the bars, the grown row's cells and header are still position 1's.
        const double far = pOf(row, false) - 2;
        const QPointF cell = horizontal() ? QPointF(600, far) : QPointF(far, 600);
        EXPECT_EQ(grid->hitTest(cell).position, 1) << c.name;
        const QPointF header = horizontal() ? QPointF(60, far) : QPointF(far, 60);
        EXPECT_EQ(grid->hitTest(header).kind, PlannerHit::Kind::PositionHeader) << c.name;
        EXPECT_EQ(grid->hitTest(header).position, 1) << c.name;
    }
}

// Sharing the row grows it and moves the rows after it on; a bar that moves out of
// another's span gives the row back its size; without the flag a bar keeps the row as it is
// and is drawn over.
TEST_P(PlannerLanesGrid, RowsFollowChangesOfTheItems)
{
    PlannerItem *durand = grid->addItem(0, PlannerTime::fromDayTime(0, 480), PlannerTime::fromDayTime(0, 615), 1);
    PlannerItem *martin = grid->addItem(0, PlannerTime::fromDayTime(0, 540), PlannerTime::fromDayTime(0, 660), 2);
    const QRectF whole = grid->plannerGeometry().itemRect(0, 480, 615).adjusted(1, 1, -1, -1);
    const double second = grid->plannerGeometry().positionToP(1);
    const auto shift = [&](const QRectF &r, double by) {
        return horizontal() ? r.translated(0, by) : r.translated(by, 0);
    };
    EXPECT_EQ(grid->itemDrawnRect(*durand), whole);
    EXPECT_EQ(grid->itemDrawnRect(*martin), grid->plannerGeometry().itemRect(0, 540, 660).adjusted(1, 1, -1, -1));
    const quint64 before = grid->layoutGeneration();
    durand->setFlags(PlannerItem::SharesPosition);
    martin->setFlags(PlannerItem::SharesPosition);
    EXPECT_EQ((PlannerLane{0, 2}), durand->lane());
    EXPECT_EQ((PlannerLane{1, 2}), martin->lane());
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 2);
    EXPECT_EQ(grid->plannerGeometry().positionToP(1), second + 36);
    EXPECT_GT(grid->layoutGeneration(), before);
    // Durand keeps the place of a lone bar, Martin takes the same breadth below (beside) it.
    EXPECT_EQ(grid->itemDrawnRect(*durand), whole);
    const QRectF martinWhole = grid->plannerGeometry().itemRect(0, 540, 660);
    EXPECT_EQ(grid->itemDrawnRect(*martin),
              horizontal() ? QRectF(martinWhole.left() + 1, whole.bottom() + 2, martinWhole.width() - 2, whole.height())
                           : QRectF(whole.right() + 2, martinWhole.top() + 1, whole.width(), martinWhole.height() - 2));
    martin->setSpan(PlannerTime::fromDayTime(0, 615), PlannerTime::fromDayTime(0, 660));
    EXPECT_EQ(grid->itemDrawnRect(*durand), whole);
    EXPECT_EQ(martin->lane(), PlannerLane{});
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 1);
    EXPECT_EQ(grid->plannerGeometry().positionToP(1), second);
    // A change that keeps the breadths lays nothing out again.
    const quint64 kept = grid->layoutGeneration();
    martin->setSpan(PlannerTime::fromDayTime(0, 630), PlannerTime::fromDayTime(0, 690));
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 1);
    EXPECT_EQ(grid->layoutGeneration(), kept);
    martin->setSpan(PlannerTime::fromDayTime(0, 600), PlannerTime::fromDayTime(0, 660));
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 2);
    EXPECT_EQ(shift(grid->plannerGeometry().positionHeaderRect(1, PlannerSide::Near), -36),
              QRectF(horizontal() ? QRectF(0, second, 120, 36) : QRectF(second, 0, 36, 120)));
    grid->removeItem(durand);
    EXPECT_EQ(martin->lane(), PlannerLane{});
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 1);
    martin->setSpan(PlannerTime::fromDayTime(0, 480), PlannerTime::fromDayTime(0, 540));
    grid->addItem(0, PlannerTime::fromDayTime(0, 500), PlannerTime::fromDayTime(0, 520), 3)
        ->setFlags(PlannerItem::SharesPosition);
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 2);
    grid->clearItems();
    EXPECT_EQ(grid->plannerGeometry().rowBreadth(0), 1);
    EXPECT_EQ(grid->plannerGeometry().positionToP(1), second);
}

// A bar without a hint whose text its share cuts shows the whole text as its tooltip; a
// bar whose text shows whole has none, and a hint wins over the text.
TEST_P(PlannerLanesGrid, ACutTextShowsWholeAsTheTooltip)
{
    const auto bar = [&](int start, int end, const QString &text) {
        PlannerItem *item =
            grid->addItem(0, PlannerTime::fromDayTime(0, start), PlannerTime::fromDayTime(0, end), start);
        item->setFlags(PlannerItem::Selectable | PlannerItem::SharesPosition);
        item->setText(text);
        return item;
    };
    // Along the bars, as the views write them.
    grid->setItemTextAngle(horizontal() ? 0 : 90);
    const QString durand = QStringLiteral(" 8h-10h15 (2h15) - DURAND Manon");
    PlannerItem *cut = bar(480, 615, durand);
    bar(540, 660, QStringLiteral("9h-11h (2h) - MARTIN Léa"));
    PlannerItem *whole = bar(720, 900, QStringLiteral("Cour"));
    const auto tip = [&](const PlannerItem *item) {
        const QPoint pt = grid->itemDrawnRect(*item).center().toPoint();
        QHelpEvent event(QEvent::ToolTip, pt, grid->viewport()->mapToGlobal(pt));
        QCoreApplication::sendEvent(grid->viewport(), &event);
        return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(cut), durand.trimmed());
    EXPECT_EQ(tip(whole), QString());
    cut->setHint(QStringLiteral("Durand, Cour"));
    EXPECT_EQ(tip(cut), QStringLiteral("Durand, Cour"));
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PlannerLanesGrid,
                         testing::Values(PlannerOrientation::Horizontal, PlannerOrientation::Vertical),
                         [](const testing::TestParamInfo<PlannerOrientation> &info) {
                             return info.param == PlannerOrientation::Horizontal ? "Horizontal" : "Vertical";
                         });

} // namespace

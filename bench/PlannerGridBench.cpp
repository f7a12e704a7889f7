// Repaint of the planner grid: a week of 7 groups x 40 positions and 400 items at
// 1920 x 1080, beside a baseline that only fills and strokes the same item rectangles
// and draws the same cell lines with QPainter. Read the ratio of the two.
#include "bench/ApplicationBench.h"
#include "bench/ScenePlanner.h"
#include "src/widgets/planner/PlannerGrid.h"
#include "tests/demo/PlannerWeekScene.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace thrx::widgets;
using benchscene::paintBaseline;
using benchscene::Scene;
using benchscene::sceneOf;

namespace {

constexpr QSize kScreen(1920, 1080);

PlannerOrientation orientationOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? PlannerOrientation::Horizontal : PlannerOrientation::Vertical;
}

std::unique_ptr<PlannerGrid> makeWeek(PlannerOrientation orientation, QSize size = kScreen)
{
    auto grid = std::make_unique<PlannerGrid>();
    plannerdemo::fillWeek(*grid, orientation);
    grid->resize(size);
    grid->show();
    QCoreApplication::processEvents();
    return grid;
}

// Scrolls the positions to the morning of Tuesday, so that the view is in mid-week.
void scrollToTuesday(PlannerGrid &grid, PlannerOrientation orientation)
{
    QScrollBar *positions =
        orientation == PlannerOrientation::Horizontal ? grid.verticalScrollBar() : grid.horizontalScrollBar();
    positions->setValue(positions->maximum() / 6);
}

// The grid's own painting of the screen: what a change of items or layout repaints.
void BM_GridRepaint(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    scrollToTuesday(*grid, orientationOf(state));
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->viewport()->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["items_shown"] = double(sceneOf(*grid).items.size());
    benchratios::exigeNonNul(state, "items_shown");
}

// The same with a delegate that hooks every element and draws nothing more: the price
// of the hooks a view pays for the elements it names.
void BM_GridRepaintHooked(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    grid->setDelegate(new plannerdemo::WeekDelegate(grid.get(), PlannerDelegate::AllElements));
    scrollToTuesday(*grid, orientationOf(state));
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->viewport()->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The whole widget, with Qt's frame and scroll bars (painted again only when they change).
void BM_GridWidgetWithScrollBars(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    scrollToTuesday(*grid, orientationOf(state));
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Baseline(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    scrollToTuesday(*grid, orientationOf(state));
    benchscene::mesureBaseline(state, sceneOf(*grid), kScreen);
}

// The whole week (every position, every item) scaled into one 1920 x 1080 image, as for
// a page; its baseline paints the same rectangles and lines at the same scale.
void BM_WholeWeek(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        grid->renderGrid(painter, QRectF(QPointF(0, 0), kScreen));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_WholeWeekBaseline(benchmark::State &state)
{
    // A grid as large as the whole week shows every item without scrolling.
    auto probe = makeWeek(orientationOf(state));
    const PlannerGeometry &g = probe->plannerGeometry();
    const bool horizontal = orientationOf(state) == PlannerOrientation::Horizontal;
    const double extraT = (horizontal ? g.viewportSize().width() : g.viewportSize().height()) - g.availableLengthT();
    const double extraP = (horizontal ? g.viewportSize().height() : g.viewportSize().width()) - g.availableLengthP();
    const QSizeF full = horizontal ? QSizeF(extraT + g.contentLengthT(), extraP + g.contentLengthP())
                                   : QSizeF(extraP + g.contentLengthP(), extraT + g.contentLengthT());
    auto whole = makeWeek(orientationOf(state), full.toSize() + QSize(2, 2));
    const Scene scene = sceneOf(*whole);
    const double scale = std::min(kScreen.width() / full.width(), kScreen.height() / full.height());
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintBaseline(painter, scene);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["items_shown"] = double(scene.items.size());
    benchratios::exigeNonNul(state, "items_shown");
}

// One item changes colour: no layout, and only its rectangle is painted again.
void BM_ColourChange(benchmark::State &state)
{
    auto grid = makeWeek(orientationOf(state));
    const QRectF cells = grid->plannerGeometry().cellsArea();
    PlannerItem *item = nullptr;
    for (int i = 0; i < grid->itemCount() && !item; ++i) {
        if (cells.contains(grid->itemDrawnRect(*grid->item(i))))
            item = grid->item(i);
    }
    const QRect dirty = grid->itemDrawnRect(*item).toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    const quint64 layouts = grid->layoutGeneration();
    bool flip = false;
    for (auto _ : state) {
        item->setColor(flip ? QColor(0xf2, 0x9e, 0x9e) : QColor(0x8e, 0xc9, 0xe8));
        flip = !flip;
        grid->viewport()->render(&image, dirty.topLeft(), QRegion(dirty));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["relayouts"] = double(grid->layoutGeneration() - layouts);
}

BENCHMARK(BM_GridRepaint)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaintHooked)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridWidgetWithScrollBars)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeWeek)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeWeekBaseline)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourChange)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv,
                                           {{"BM_GridRepaint", "BM_Baseline", 2.0},
                                            {"BM_GridWidgetWithScrollBars", "BM_Baseline"},
                                            {"BM_WholeWeek", "BM_WholeWeekBaseline", 2.5}});
}

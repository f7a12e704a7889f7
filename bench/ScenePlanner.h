#pragma once
// The raw baseline of the planner benchmarks: the item rectangles a grid draws and its cell
// lines, filled and stroked with QPainter and nothing more.
#include "bench/Ratios.h"
#include "src/widgets/planner/PlannerGrid.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace benchscene {

using namespace thrx::widgets;

// What the baseline paints: the item rectangles the grid draws and its cell lines.
struct Scene
{
    std::vector<QRectF> items;
    std::vector<QColor> colors;
    std::vector<QLineF> lines;
    QRectF cells;
};

inline Scene sceneOf(const PlannerGrid &grid)
{
    Scene scene;
    const PlannerGeometry &g = grid.plannerGeometry();
    scene.cells = g.cellsArea();
    for (int i = 0; i < grid.itemCount(); ++i) {
        const QRectF r = grid.itemDrawnRect(*grid.item(i));
        if (!r.isNull() && r.intersects(scene.cells)) {
            scene.items.push_back(r);
            scene.colors.push_back(grid.item(i)->color());
        }
    }
    const double p0 = g.pOf(scene.cells.topLeft()), p1 = g.pOf(scene.cells.bottomRight());
    const double t0 = g.tOf(scene.cells.topLeft()), t1 = g.tOf(scene.cells.bottomRight());
    const bool horizontal = g.options().orientation == PlannerOrientation::Horizontal;
    auto line = [horizontal](double ta, double pa, double tb, double pb) {
        return horizontal ? QLineF(ta, pa, tb, pb) : QLineF(pa, ta, pb, tb);
    };
    for (int u = 0; u <= g.unitCount(); ++u) {
        const double t = g.minuteToT(g.cellStartMinute(u));
        if (t >= t0 && t <= t1)
            scene.lines.push_back(line(t, p0, t, p1));
    }
    for (int p = 0; p <= g.options().positionCount; ++p) {
        const double pp = g.positionToP(p);
        if (pp >= p0 && pp <= p1)
            scene.lines.push_back(line(t0, pp, t1, pp));
    }
    return scene;
}

inline void paintBaseline(QPainter &painter, const Scene &scene)
{
    painter.fillRect(scene.cells, Qt::white);
    painter.setPen(QPen(QColor(0xe2, 0xe2, 0xe2), 0));
    for (const QLineF &l : scene.lines)
        painter.drawLine(l);
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        painter.fillRect(scene.items[i], scene.colors[i]);
        painter.setPen(QPen(scene.colors[i].darker(150), 0));
        painter.drawRect(scene.items[i].adjusted(0, 0, -1, -1));
    }
}

// The baseline's benchmark body: the scene painted into an image of the screen's size.
inline void mesureBaseline(benchmark::State &aState, const Scene &aScene, QSize aEcran)
{
    QImage image(aEcran, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : aState) {
        QPainter painter(&image);
        paintBaseline(painter, aScene);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    aState.counters["items_shown"] = double(aScene.items.size());
    benchratios::exigeNonNul(aState, "items_shown");
}

// When the screen shows no item (the night hours at the top of a vertical board), scrolls the
// time axis so that the earliest item of the positions on screen starts at the cells' edge:
// a benchmark of a view measures the view with its items.
inline void montreLesItems(PlannerGrid &aGrille)
{
    if (!sceneOf(aGrille).items.empty())
        return;
    const PlannerGeometry &g = aGrille.plannerGeometry();
    const bool horizontal = g.options().orientation == PlannerOrientation::Horizontal;
    const QRectF cells = g.cellsArea();
    double premier = std::numeric_limits<double>::max();
    for (int i = 0; i < aGrille.itemCount(); ++i) {
        const QRectF r = aGrille.itemDrawnRect(*aGrille.item(i));
        const bool positionsAffichees = horizontal ? r.bottom() > cells.top() && r.top() < cells.bottom()
                                                   : r.right() > cells.left() && r.left() < cells.right();
        if (!r.isNull() && positionsAffichees)
            premier = std::min(premier, horizontal ? r.left() : r.top());
    }
    if (premier == std::numeric_limits<double>::max())
        return;
    QScrollBar *temps = horizontal ? aGrille.horizontalScrollBar() : aGrille.verticalScrollBar();
    temps->setValue(temps->value() + int(premier - (horizontal ? cells.left() : cells.top())));
    QCoreApplication::processEvents();
}

// A view's screen painted into an image of the screen's size at each iteration, after
// aAvant (a rebuild, a drag step) when given; each iteration must fit in one frame.
inline void mesureEcran(benchmark::State &aState, PlannerGrid &aGrille, QSize aEcran,
                        const std::function<void()> &aAvant = {})
{
    QImage image(aEcran, QImage::Format_ARGB32_Premultiplied);
    benchratios::boucleDansUneImage(aState, [&] {
        if (aAvant)
            aAvant();
        aGrille.viewport()->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    });
}

} // namespace benchscene

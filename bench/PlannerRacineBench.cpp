// The planner base over a full week of the large fixture year (60 AED, 7 days, its day bars
// and boarding nights): the layout and the items built, then the screen painted once at
// 1920 x 1080, beside the planner grid's raw baseline of the same items (their rectangles
// filled and stroked, the cell lines drawn). Read the ratio of the two.
#include "bench/ApplicationBench.h"
#include "bench/ScenePlanner.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize kEcran(1920, 1080);

// Layout and items, what a change of week or of shown AED asks for.
constexpr thrx::TMiseAJourPlanner kReconstruction = thrx::TMiseAJourPlanner::grille();

testsupport::TEnvironnementPlanner &environnement()
{
    static testsupport::TEnvironnementPlanner env;
    return env;
}

std::unique_ptr<testsupport::TPlannerFactice> vue(const benchmark::State &aState)
{
    testsupport::TEnvironnementPlanner &env = environnement();
    env.planning().configuration().setAffichageHorizontal(aState.range(0) == 0);
    auto v = std::make_unique<testsupport::TPlannerFactice>(env);
    v->tousLesJours = true;
    v->resize(kEcran);
    v->show();
    v->virtual_miseAJourTMSPlanner(kReconstruction);
    QCoreApplication::processEvents();
    benchscene::montreLesItems(*v);
    return v;
}

// Everything a change of the shown week costs: the layout, the items, the screen.
void BM_PlannerRacine(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureEcran(aState, *v, kEcran, [&] { v->virtual_miseAJourTMSPlanner(kReconstruction); });
    aState.counters["positions"] = v->positionCount();
    aState.counters["items"] = v->itemCount();
    aState.counters["items_shown"] = double(benchscene::sceneOf(*v).items.size());
    benchratios::exigeNonNul(aState, "items_shown");
}

// The screen alone, for comparison: what a repaint costs once the items are there.
void BM_PlannerRacineRepaint(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureEcran(aState, *v, kEcran);
}

void BM_Baseline(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureBaseline(aState, benchscene::sceneOf(*v), kEcran);
}

BENCHMARK(BM_PlannerRacine)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerRacineRepaint)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(
        argc, argv, {{"BM_PlannerRacine", "BM_Baseline", 3.0}, {"BM_PlannerRacineRepaint", "BM_Baseline"}});
}

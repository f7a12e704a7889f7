// The weekly-planning view over the large fixture year's biggest planning (60 AED, the
// headcount line, boarding nights from their evenings), screen 1920 x 1080:
// - the full rebuild (layout and items) that follows a bar event, screen painted;
// - one live step of a drag (the bar moved, its item filled again, the headcount line
//   rebuilt, the screen painted), what must fit in one 16 ms frame;
// beside the planner grid's raw baseline of the same items (their rectangles filled and
// stroked, the cell lines drawn). Read the ratios.
#include "bench/ApplicationBench.h"
#include "bench/ScenePlanner.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize kEcran(1920, 1080);

// Layout and items, what a bar event with the layout asks for.
constexpr thrx::TMiseAJourPlanner kReconstruction = thrx::TMiseAJourPlanner::grille();

testsupport::TEnvironnementPlanner &environnement()
{
    static testsupport::TEnvironnementPlanner env;
    return env;
}

thrx::TPlanningHebdomadaire &plusGrandPlanning()
{
    thrx::TAnneeScolaire &annee = *environnement().annee;
    thrx::TPlanningHebdomadaire *plus = annee.renvoiePlanningHebdomadaire(0);
    for (int i = 1; i < annee.renvoieNombrePlanningsHebdomadaires(); ++i)
        if (annee.renvoiePlanningHebdomadaire(i)->listeDesBarrettes().effectif() > plus->listeDesBarrettes().effectif())
            plus = annee.renvoiePlanningHebdomadaire(i);
    return *plus;
}

std::unique_ptr<thrx::TPlannerPlanningHebdomadaire> vue(const benchmark::State &aState)
{
    testsupport::TEnvironnementPlanner &env = environnement();
    thrx::TPlanningHebdomadaire &planning = plusGrandPlanning();
    thrx::TConfigurationCommunePlanningHebdomadaireSemainier &c = planning.configuration();
    c.setAffichageHorizontal(aState.range(0) == 0);
    c.setModeAffichage(thrx::TModeAffichage::tmaAED);
    c.setAfficherLigneEffectifs(true);
    c.setAffichageNuits(thrx::TAffichageNuits::tanMontrerNuitsSaufMatinees);
    c.setGranularite(thrx::TGranularites::ttg15Minutes);
    auto v = std::make_unique<thrx::TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), planning.id(), false);
    v->resize(kEcran);
    v->show();
    v->virtual_miseAJourTMSPlanner(kReconstruction);
    QCoreApplication::processEvents();
    return v;
}

void BM_Reconstruction(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureEcran(aState, *v, kEcran, [&] { v->virtual_miseAJourTMSPlanner(kReconstruction); });
    aState.counters["positions"] = v->positionCount();
    aState.counters["items"] = v->itemCount();
    benchratios::exigeNonNul(aState, "items");
}

void souris(QWidget *aCible, QEvent::Type aType, QPointF aPoint, Qt::MouseButton aBouton, Qt::MouseButtons aBoutons)
{
    QMouseEvent e(aType, aPoint, aCible->mapToGlobal(aPoint), aBouton, aBoutons, Qt::NoModifier);
    QCoreApplication::sendEvent(aCible, &e);
}

// A movable bar shown whole on the screen, with a free unit on each side of it.
thrx::widgets::PlannerItem *barreLibre(thrx::TPlannerPlanningHebdomadaire &aVue)
{
    const QRectF ecran = aVue.plannerGeometry().cellsArea();
    for (int i = 0; i < aVue.itemCount(); ++i) {
        thrx::widgets::PlannerItem *it = aVue.item(i);
        const QRectF r = aVue.itemDrawnRect(*it);
        if (it->tag() <= 0 || !it->hasFlag(thrx::widgets::PlannerItem::Movable) || !ecran.contains(r))
            continue;
        const thrx::TBarrette *b = aVue.virtual_renvoieBarrette(it->tag());
        const int u = aVue.unitMinutes();
        if (b && aVue.virtual_renvoieListeBarrettes() &&
            plusGrandPlanning().listeDesBarrettes().plageHoraireDisponible(
                b->jour(), b->AEDid(), b->heureFinEnMinutes(), b->heureFinEnMinutes() + u))
            return it;
    }
    return nullptr;
}

void BM_EtapeGlisser(benchmark::State &aState)
{
    auto v = vue(aState);
    thrx::widgets::PlannerItem *item = barreLibre(*v);
    if (item == nullptr) {
        aState.SkipWithError("aucune barre libre à l'écran");
        return;
    }
    const QRectF r = v->itemDrawnRect(*item);
    const QPointF depart = r.center();
    const double u = v->plannerGeometry().unitSize();
    const QPointF pas = aState.range(0) == 0 ? QPointF(u, 0) : QPointF(0, u);
    QWidget *cible = v->viewport();
    souris(cible, QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    bool aller = true;
    // One unit later, then back: every step is accepted and moves the bar.
    benchscene::mesureEcran(aState, *v, kEcran, [&] {
        souris(cible, QEvent::MouseMove, aller ? depart + pas : depart, Qt::NoButton, Qt::LeftButton);
        aller = !aller;
    });
    souris(cible, QEvent::MouseButtonRelease, depart, Qt::LeftButton, Qt::NoButton);
    aState.counters["items"] = v->itemCount();
    benchratios::exigeNonNul(aState, "items");
}

// The screen alone, for comparison: what a repaint costs once the items are there.
void BM_Repeinte(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureEcran(aState, *v, kEcran);
}

void BM_Baseline(benchmark::State &aState)
{
    auto v = vue(aState);
    benchscene::mesureBaseline(aState, benchscene::sceneOf(*v), kEcran);
}

BENCHMARK(BM_Reconstruction)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EtapeGlisser)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repeinte)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv,
                                           {{"BM_EtapeGlisser", "BM_Baseline", 3.0},
                                            {"BM_Reconstruction", "BM_Baseline"},
                                            {"BM_Repeinte", "BM_Baseline"}});
}

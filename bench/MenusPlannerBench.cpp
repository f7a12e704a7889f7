// The bar menu of the weekly planning on the large fixture year's biggest planning (the one
// with the most day bars), opened on a bar of its busiest AED: every section, with the
// "Toutes les commandes de suppression" submenu and its counts. Beside it, the baseline: a
// menu of the same number of items and submenus built with plain captions, what Qt alone
// costs. The goal is an opening under 16 ms (one frame), checked by the benchmark; the ratio
// (at most 5) guards against the menu's own work growing past Qt's. The team-long lists
// fill when they open and are not part of the opening.
#include "bench/ApplicationBench.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListePlanningsHebdomadaires.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

testsupport::TEnvironnementPlanner &environnement()
{
    static testsupport::TEnvironnementPlanner env;
    return env;
}

// The planning with the most day bars, and a bar of its busiest AED.
struct TCible
{
    qint64 planning = 0;
    qint64 barrette = 0;
};

TCible cible()
{
    thrx::TAnneeScolaire &annee = *environnement().annee;
    TCible c;
    int plus = -1;
    for (int i = 0; i < annee.listePlanningsHebdomadaires().effectif(); ++i) {
        thrx::TPlanningHebdomadaire &p = *annee.listePlanningsHebdomadaires().renvoieObjet(i);
        const int n = p.listeDesBarrettes().renvoieNombreBarrettesJour();
        if (n > plus) {
            plus = n;
            c.planning = p.id();
        }
    }
    thrx::TPlanningHebdomadaire &p = *annee.renvoiePlanningHebdomadaireParId(c.planning);
    QHash<qint64, int> parAED;
    for (const thrx::TBarrette *b : p.listeDesBarrettes().elements())
        if (b->barretteJour() && b->attribuee())
            ++parAED[b->AEDid()];
    int max = -1;
    for (const thrx::TBarrette *b : p.listeDesBarrettes().elements())
        if (b->barretteJour() && b->attribuee() && parAED.value(b->AEDid()) > max) {
            max = parAED.value(b->AEDid());
            c.barrette = b->id();
        }
    return c;
}

std::unique_ptr<thrx::TPlannerPlanningHebdomadaire> vue(const TCible &aCible)
{
    testsupport::TEnvironnementPlanner &env = environnement();
    auto v = std::make_unique<thrx::TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), aCible.planning, false);
    v->resize(1920, 1080);
    v->show();
    QCoreApplication::processEvents();
    return v;
}

thrx::widgets::PlannerItem *item(thrx::TPlannerPlanningHebdomadaire &aVue, qint64 aId)
{
    for (int i = 0; i < aVue.itemCount(); ++i)
        if (aVue.item(i)->tag() == aId)
            return aVue.item(i);
    return nullptr;
}

int compte(const QMenu &aMenu, int &aSousMenus)
{
    int n = 0;
    for (QAction *a : aMenu.actions()) {
        ++n;
        if (a->menu()) {
            ++aSousMenus;
            n += compte(*a->menu(), aSousMenus);
        }
    }
    return n;
}

void BM_MenuBarrette(benchmark::State &aState)
{
    const TCible c = cible();
    auto v = vue(c);
    thrx::widgets::PlannerItem *it = item(*v, c.barrette);
    if (it == nullptr) {
        aState.SkipWithError("barrette introuvable");
        return;
    }
    QMenu *menu = nullptr;
    benchratios::boucleDansUneImage(aState, [&] {
        menu = thrx::TMenusPlanningHebdomadaire(*v).construireMenuBarrette(*it);
        benchmark::DoNotOptimize(menu);
        // The submenus of the previous opening go with the event loop, as in the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    int sous = 0;
    aState.counters["items"] = compte(*menu, sous);
    aState.counters["sous_menus"] = sous;
    aState.counters["barrettes"] = environnement()
                                       .annee->renvoiePlanningHebdomadaireParId(c.planning)
                                       ->listeDesBarrettes()
                                       .renvoieNombreBarrettesJour();
    benchratios::exigeNonNul(aState, "items");
}

// The same shape with plain captions: Qt's own cost of as many items and submenus.
void BM_Baseline(benchmark::State &aState)
{
    const TCible c = cible();
    auto v = vue(c);
    int sous = 0;
    const int items = compte(*thrx::TMenusPlanningHebdomadaire(*v).construireMenuBarrette(*item(*v, c.barrette)), sous);
    QMenu menu;
    for (auto _ : aState) {
        menu.clear();
        for (QMenu *m : menu.findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            delete m;
        QMenu *courant = &menu;
        for (int i = 0; i < items - sous; ++i)
            courant->addAction(QStringLiteral("Élément %1").arg(i))->setData(i);
        for (int i = 0; i < sous; ++i)
            menu.addMenu(QStringLiteral("Sous-menu %1").arg(i));
        benchmark::DoNotOptimize(&menu);
    }
}

BENCHMARK(BM_MenuBarrette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_MenuBarrette", "BM_Baseline", 5.0}});
}

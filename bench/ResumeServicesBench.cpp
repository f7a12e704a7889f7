// The board-mode service summary of the large fixture year (60 AED, the whole year's board):
// what one bar event costs it (only the AED of the bar is computed again, its weeks from
// the board), beside a full recomputation of every AED over every week in the same run.
// Read the ratio of the two.
#include "bench/ApplicationBench.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "tests/support/ResumeServicesFactice.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TScene
{
    TScene() : env(testsupport::TOptionsAnneeScolaireFactice{})
    {
        thrx::TSemainier &semainier = *env.annee->semainier();
        semainier.setLundiCourant(semainier.premierLundi().addDays(7 * 10));
        resume = std::make_unique<testsupport::TResumeFactice>(env, false, -1);
        frame = resume->frame;
        // A day bar of the shown week.
        for (thrx::TBarrette *b : semainier.listeBarrettes().trouveListeSemaine(semainier.lundiCourant())->elements())
            if (b->barretteJour()) {
                barre = b;
                break;
            }
    }
    testsupport::TEnvironnementPlanner env;
    std::unique_ptr<testsupport::TResumeFactice> resume;
    thrx::TFrameResumeServicesAED *frame = nullptr;
    thrx::TBarrette *barre = nullptr;
};

// Made on first use, freed before the application: its widgets must not outlive it.
std::unique_ptr<TScene> gScene;

TScene &scene()
{
    if (!gScene)
        gScene = std::make_unique<TScene>();
    return *gScene;
}

// A bar of one AED made longer then back, each change told as the views tell it.
void BM_EvenementBarrette(benchmark::State &aState)
{
    TScene &s = scene();
    int delta = 15;
    for (auto _ : aState) {
        s.barre->setHeureFinEnMinutes(s.barre->heureFinEnMinutes() + delta);
        delta = -delta;
        s.env.dispatcher.ajouterBarrette(true, s.barre->id(), s.barre->AEDid(), QStringLiteral("bench"),
                                         s.barre->typeBarrette(), -1);
        benchmark::DoNotOptimize(s.frame->modele().chiffres(0));
    }
    aState.counters["aed"] = s.frame->modele().rowCount();
    benchratios::exigeNonNul(aState, "aed");
}

// Every AED over every week again, as a refill without the cache would do.
void BM_RecalculComplet(benchmark::State &aState)
{
    TScene &s = scene();
    for (auto _ : aState) {
        s.frame->modele().oublieCalculs();
        s.frame->reconstruit(false);
        benchmark::DoNotOptimize(s.frame->modele().chiffres(0));
    }
    aState.counters["aed"] = s.frame->modele().rowCount();
    benchratios::exigeNonNul(aState, "aed");
}

BENCHMARK(BM_EvenementBarrette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculComplet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_EvenementBarrette", "BM_RecalculComplet", 0.1}}, {},
                                           [] { gScene.reset(); });
}

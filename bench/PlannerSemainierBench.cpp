// The working-week board view on the large fixture year (60 AED, its board for the whole
// year, boarding nights, absences, events): switching from one week to the next, which
// lays the grid out, builds the day bars, absences, nights, headcount line and exceptional
// items, refreshes the button bar and the summary and paints the screen at 1920 x 1080,
// beside the planner grid's raw baseline with the same positions and items (rebuilt and
// painted by the bare widget), and the painted scene alone (rectangles filled and stroked,
// cell lines drawn). The same change in the posts view, where bars share their posts. Read the
// ratios; a change of week fails above one frame (16 ms).
#include "bench/ApplicationBench.h"
#include "bench/ScenePlanner.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/PlannerRacineFactice.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr QSize kEcran(1920, 1080);
// Two weeks of bars, nights and absences; the second holds a night absence.
const QDate kSemaineA(2025, 11, 10);
const QDate kSemaineB(2025, 11, 17);

testsupport::TEnvironnementPlanner &environnement()
{
    static testsupport::TEnvironnementPlanner env(testsupport::TOptionsAnneeScolaireFactice{});
    return env;
}

std::unique_ptr<thrx::TPlannerSemainier> vue(const benchmark::State &aState,
                                             thrx::TModeAffichage aMode = thrx::TModeAffichage::tmaAED)
{
    testsupport::TEnvironnementPlanner &env = environnement();
    thrx::TSemainier &s = *env.annee->semainier();
    thrx::TConfigurationSemainier &c = s.configuration();
    c.setAffichageHorizontal(aState.range(0) == 0);
    c.setModeAffichage(aMode);
    c.setAfficherLigneEffectifs(true);
    c.setAffichageNuits(thrx::TAffichageNuits::tanMontrerNuits);
    c.fixeListeJoursAffiches({});
    s.setLundiCourant(kSemaineA);
    auto v = std::make_unique<thrx::TPlannerSemainier>(nullptr, env.contexte(), s);
    v->resize(kEcran);
    v->show();
    QCoreApplication::processEvents();
    benchscene::montreLesItems(*v);
    return v;
}

// One change of week: what the "next week" button costs, screen included.
void changementDeSemaine(benchmark::State &aState, thrx::TModeAffichage aMode)
{
    auto v = vue(aState, aMode);
    QImage image(kEcran, QImage::Format_ARGB32_Premultiplied);
    bool b = false;
    benchratios::boucleDansUneImage(aState, [&] {
        b = !b;
        v->afficherSemaine(b ? kSemaineB : kSemaineA, false);
        v->viewport()->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    });
    aState.counters["positions"] = v->positionCount();
    aState.counters["items"] = v->itemCount();
    aState.counters["items_shown"] = double(benchscene::sceneOf(*v).items.size());
    benchratios::exigeNonNul(aState, "items_shown");
}

void BM_ChangementDeSemaine(benchmark::State &aState)
{
    changementDeSemaine(aState, thrx::TModeAffichage::tmaAED);
}

// The same in the posts view, every post shown: the bars of AED on one post at the same
// time share its row, their lanes laid out again at each change.
void BM_ChangementDeSemainePostes(benchmark::State &aState)
{
    changementDeSemaine(aState, thrx::TModeAffichage::tmaPostes);
}

// The raw grid with the same positions, groups and items (texts and colours), rebuilt and
// painted at each iteration: the widget's own cost of a change of week, without the model.
void BM_BaselineGrille(benchmark::State &aState)
{
    auto v = vue(aState);
    v->afficherSemaine(kSemaineB, false);
    struct TItem
    {
        int position;
        thrx::widgets::PlannerTime debut, fin;
        qint64 tag;
        QString texte;
        QColor couleur;
    };
    std::vector<TItem> items;
    for (int i = 0; i < v->itemCount(); ++i) {
        const thrx::widgets::PlannerItem &it = *v->item(i);
        items.push_back({it.position(), it.start(), it.end(), it.tag(), it.text(), it.color()});
    }
    std::vector<thrx::widgets::PlannerPosition> positions;
    for (int p = 0; p < v->positionCount(); ++p)
        positions.push_back(v->position(p));
    std::vector<thrx::widgets::PlannerGroup> groupes;
    for (int g = 0; g < v->groupCount(); ++g)
        groupes.push_back(v->group(g));
    thrx::widgets::PlannerGrid grille;
    grille.setLayoutOptions(v->layoutOptions());
    grille.resize(kEcran);
    grille.show();
    QCoreApplication::processEvents();
    // The same part of the week as the view's screen: its items, not the empty night hours.
    auto rempli = [&] {
        grille.beginUpdate();
        grille.setPositions(positions);
        grille.setGroups(groupes);
        grille.clearItems();
        for (const TItem &it : items) {
            thrx::widgets::PlannerItem *item = grille.addItem(it.position, it.debut, it.fin, it.tag);
            item->setText(it.texte);
            item->setColor(it.couleur);
        }
        grille.endUpdate();
    };
    rempli();
    grille.horizontalScrollBar()->setValue(v->horizontalScrollBar()->value());
    grille.verticalScrollBar()->setValue(v->verticalScrollBar()->value());
    QCoreApplication::processEvents();
    QImage image(kEcran, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : aState) {
        rempli();
        grille.viewport()->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    }
    aState.counters["items"] = double(items.size());
    aState.counters["items_shown"] = double(benchscene::sceneOf(grille).items.size());
    benchratios::exigeNonNul(aState, "items_shown");
}

void BM_Baseline(benchmark::State &aState)
{
    auto v = vue(aState);
    v->afficherSemaine(kSemaineB, false);
    benchscene::mesureBaseline(aState, benchscene::sceneOf(*v), kEcran);
}

BENCHMARK(BM_ChangementDeSemaine)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangementDeSemainePostes)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineGrille)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(0)->Arg(1)->ArgName("vertical")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(
        argc, argv,
        {{"BM_ChangementDeSemaine", "BM_BaselineGrille", 3.0},
         {"BM_ChangementDeSemaine", "BM_Baseline"},
         {"BM_ChangementDeSemainePostes", "BM_BaselineGrille"}});
}

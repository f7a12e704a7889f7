// Activity reports of the 60 AED of the fixture year written to one PDF (60 yearly
// audits, 60 sheets built, laid out, painted, completed with bookmarks) beside a
// baseline exporting a prebuilt workbook of the same cells. The building of the sheets
// should at most double the export: ratio goal 2.
#include "bench/ApplicationBench.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/exports/BilanInternat.h"
#include "src/exports/EcritureRapport.h"
#include "src/exports/RapportActivite.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "zk/src/FichierPlace.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace thrx;

namespace {

const TAnneeScolaire &annee()
{
    static const auto a = testsupport::anneeScolaireFactice();
    return *a;
}

std::unique_ptr<zk::TClasseur> rapports()
{
    const auto aeds = aedActifsTries(annee().equipe());
    TOptionsRapportActivite options;
    options.miseEnPage.ajusterSurUnePage = true;
    options.preciserHoraireTheorique = true;
    auto c = std::make_unique<zk::TClasseur>(static_cast<int>(aeds.size()));
    int n = 1;
    for (const TSurveillant *a : aeds)
        construitFeuilleRapportActivite(*c, n++, annee(), *a, options);
    return c;
}

void BM_RapportsActivitePdf(benchmark::State &state)
{
    QTemporaryDir dossier;
    // Each iteration writes over the file of the one before, as she agreed to.
    const QString fichier = dossier.filePath(QStringLiteral("rapports.pdf"));
    for (auto _ : state)
        ecritRapport(*rapports(), fichier, TFormatRapport::pdf, QStringLiteral("Liste des AED"),
                     zk::TPlacement::nomRemplace);
}

void BM_Baseline(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("base.pdf"));
    const auto c = rapports();
    for (auto _ : state)
        ecritRapport(*c, fichier, TFormatRapport::pdf, QStringLiteral("Liste des AED"), zk::TPlacement::nomRemplace);
}

BENCHMARK(BM_RapportsActivitePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_RapportsActivitePdf", "BM_Baseline", 2.0}},
                                           [] { annee(); });
}

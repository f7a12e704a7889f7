// The program's start with the large fixture year: from the main window's creation to its
// first painted frame (data file read, the active tab built, its view laid out and drawn),
// beside the reading of the same data file alone in the same run. The session's record is
// written on a worker thread meanwhile; the start-up backup waits for the window on screen
// (here, the window's end, untimed). The grabbed frame is freed untimed too: its 6 MB given
// back to the system are the bench's, not the start's.
// The run ends with the ratio BM_DemarrageFenetre/BM_LectureFichier, goal 2.
#include "bench/ApplicationBench.h"
#include "src/interface/IconesTheme.h"
#include "tests/support/FenetrePrincipaleFactice.h"

#include "zk/src/Configuration.h"
#include "zk/src/gui/Polices.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString &dossierDonnees()
{
    static QTemporaryDir dossier;
    static const QString d = [] {
        const QString chemin = dossier.path() + QStringLiteral("/donnees");
        QDir().mkpath(chemin);
        QFile f(chemin + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"));
        if (!f.open(QIODevice::WriteOnly) || f.write(testsupport::fichierDonneesFactice()) < 0)
            std::abort();
        return chemin;
    }();
    return d;
}

void BM_LectureFichier(benchmark::State &aEtat)
{
    const QString fichier = dossierDonnees() + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees");
    for (auto _ : aEtat) {
        thrx::TEtapesLectureDonnees etapes;
        thrx::TDonneesProgramme donnees(fichier, 45900.5, etapes, thrx::TActionDemarrage::avec,
                                        thrx::TActionChargementDonnees::avec);
        benchmark::DoNotOptimize(&donnees);
    }
}
BENCHMARK(BM_LectureFichier)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemarrageFenetre(benchmark::State &aEtat)
{
    const QStringList arguments = testsupport::argumentsProgramme(dossierDonnees());
    for (auto _ : aEtat) {
        auto fenetre = testsupport::lanceFenetrePrincipale(arguments);
        fenetre->resize(1600, 900);
        fenetre->show();
        // The first frame, as the screen would get it.
        QPixmap image = fenetre->grab();
        benchmark::DoNotOptimize(image.cacheKey());
        aEtat.PauseTiming();
        // The frame's copy is the bench's own: given back untimed, as the window is.
        image = QPixmap();
        fenetre->setConfirmation([](const QString &) { return true; });
        fenetre.reset();
        aEtat.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageFenetre)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_DemarrageFenetre", "BM_LectureFichier", 2.0, true}}, [] {
        zk::initialiseApparenceParDefaut();
        zk::installeSubstitutionsPolices();
        thrx::initialiseThemeIcones();
    });
}

// The weekly planning of the 60-AED fixture year to PDF at the default settings (layout,
// drawing, qpdf completion, atomic write) beside a baseline that paints the same
// rectangles, lines and texts with QPainter into a QPdfWriter directly. The run ends with
// the ratio of the two, which should stay at or below 2. One layout alone is measured too,
// beside the same baseline for scale.
#include "bench/ApplicationBench.h"
#include "src/classes/CouleursApplication.h"
#include "src/classes/TTheme.h"
#include "src/exports/PlanningToPDF.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/ui/PeintreEnregistreur.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace thrx;

namespace {

// Draws the planning once through the exporter into a recording device and keeps each page's pens,
// brushes, shapes and texts. The export and layout benchmarks use the shared year, theme and
// settings, while the baseline replays the recording into a bare QPdfWriter, so it pays for
// neither layout nor theme. The benchmarks fetch this data before their loops, which keeps the
// recording out of the measured time.
struct Donnees
{
    std::unique_ptr<TAnneeScolaire> annee =
        testsupport::anneeScolaireFactice({.avecSemainier = false, .avecEvenements = false});
    TCouleursApplication table;
    // Must stay declared after table: members are initialised in declaration order and the theme
    // is built from it.
    TTheme theme{table};
    TParametresApplicationExportationPlanning parametres;
    // What each page draws, recorded once for the baseline.
    std::vector<std::vector<testsupport::TTraceDessin>> pages;
    std::vector<QSizeF> tailles;

    Donnees()
    {
        const TPlanningHebdomadairePDF pdf(*annee, parametres, QStringLiteral("Collège"), largeurTextePDF());
        for (int i = 0; i < pdf.nombrePagesTotal(); ++i) {
            testsupport::TPeintreEnregistreur dev;
            {
                // The inner block ends the painter before the device's traces are read.
                QPainter p(&dev);
                pdf.dessinePage(p, i, theme);
            }
            pages.push_back(dev.traces());
            tailles.emplace_back(pdf.pages()[static_cast<std::size_t>(i)].largeur,
                                 pdf.pages()[static_cast<std::size_t>(i)].hauteur);
        }
    }
};

Donnees &donnees()
{
    // Built by the first benchmark that asks for it, then shared for the rest of the run.
    static Donnees d;
    return d;
}

void BM_PlanningPdf(benchmark::State &state)
{
    Donnees &d = donnees();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("planning.pdf"));
    for (auto _ : state) {
        // Built inside the loop, so each iteration pays for the layout as well as the writing.
        const TPlanningHebdomadairePDF pdf(*d.annee, d.parametres, QStringLiteral("Collège"), largeurTextePDF());
        pdf.creerFichierPDF(fichier, d.theme);
    }
    state.counters["pages"] = static_cast<double>(d.pages.size());
    benchratios::exigeNonNul(state, "pages");
}

void BM_MiseEnPage(benchmark::State &state)
{
    Donnees &d = donnees();
    for (auto _ : state) {
        const TPlanningHebdomadairePDF pdf(*d.annee, d.parametres, QStringLiteral("Collège"), largeurTextePDF());
        benchmark::DoNotOptimize(pdf.nombrePagesTotal());
    }
}

void BM_Baseline(benchmark::State &state)
{
    Donnees &d = donnees();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("base.pdf"));
    QFont police(TPlanningHebdomadairePDF::famillePolice());
    for (auto _ : state) {
        QPdfWriter pdf(fichier);
        // At 72 dpi one unit is one point, so a landscape A4 page is about 842 by 595 units.
        pdf.setResolution(72);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Point));
        // Destroyed before the writer at the end of each iteration, so finishing the document is
        // part of the measured time.
        QPainter p(&pdf);
        for (std::size_t i = 0; i < d.pages.size(); ++i) {
            // The writer opens with its first page ready: three recorded pages need two calls.
            if (i > 0)
                pdf.newPage();
            for (const testsupport::TTraceDessin &t : d.pages[i]) {
                p.setPen(t.pen);
                p.setBrush(t.brush);
                switch (t.genre) {
                case testsupport::TTraceDessin::rectangle:
                    p.drawRect(t.rect);
                    break;
                case testsupport::TTraceDessin::ligne:
                    p.drawLine(t.ligne_);
                    break;
                case testsupport::TTraceDessin::texte:
                    // QFont refuses a pixel size of 0 or less and would keep the previous text's
                    // size, hence the floor of 1.
                    police.setPixelSize(std::max(1, t.taillePolice));
                    p.setFont(police);
                    p.drawText(t.point, t.chaine);
                    break;
                default:
                    break;
                }
            }
        }
    }
}

} // namespace

BENCHMARK(BM_PlanningPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiseEnPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The names must match the registered functions, as pairing is by name. With a baseline of 10
    // ms, an export of 18 ms gives 1.80 and meets the goal; 25 ms gives 2.50 and misses it.
    return benchratios::lanceAvecInterface(
        argc, argv, {{"BM_PlanningPdf", "BM_Baseline", 2.0}, {"BM_MiseEnPage", "BM_Baseline", 0}});
}

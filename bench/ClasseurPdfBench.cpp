// Export of a 40-page workbook to PDF (layout, painting, qpdf completion, atomic write)
// beside a baseline that paints the same cells' rectangles and texts with QPainter into
// a QPdfWriter directly. The run ends with the ratio of the two, which should stay at or
// below 2.
#include "bench/ApplicationBench.h"
#include "zk/src/RoutinesClasseur.h"
#include "zk/src/classes/TClasseur.h"
#include "zk/src/gui/ClasseurPdf.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zk;

namespace {

constexpr int COLONNES = 6;
// 48 rows take 720 of the roughly 728 points left between the margins; a 49th would need 735 and
// go to the next page.
constexpr int LIGNES_PAR_PAGE = 48; // 15-point rows between 2 cm margins on A4 portrait
constexpr int PAGES = 40;

TClasseur &classeur()
{
    // Built on the first call and shared by both benchmarks, so filling the 11,520 cells stays out
    // of the timed loops.
    static TClasseur c = [] {
        TClasseur r;
        for (int col = 1; col <= COLONNES; ++col)
            r.feuille(1).fixeLargeurColonne(col, 12); // 70.5 points: no text wraps
        for (int l = 1; l <= LIGNES_PAR_PAGE * PAGES; ++l)
            for (int col = 1; col <= COLONNES; ++col) {
                ecritCelluleEncadree(r, l, col, QStringLiteral(" AED %1-%2").arg(l).arg(col), 1, 0x000000);
                // Only the first column is passed here, with true on even rows. The baseline reads
                // the resulting format.remplie, so it fills the same cells.
                if (col == 1)
                    griseCellule(r, l, col, l % 2 == 0, 1);
            }
        return r;
    }();
    return c;
}

void BM_ExportePdf(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("rapport.pdf"));
    TClasseur &c = classeur();
    const int pages = TRenduClasseur(c).nombrePages();
    // The baseline draws exactly PAGES pages, so another count would make the ratio meaningless.
    // After SkipWithError the timed loop below runs no iteration.
    if (pages != PAGES)
        state.SkipWithError(QStringLiteral("%1 pages au lieu de 40").arg(pages).toStdString().c_str());
    for (auto _ : state)
        exportePDF(c, fichier, QStringLiteral("Horaxis"), QStringLiteral("Horaxis"), QStringLiteral("Liste des AED"));
}

void BM_Baseline(benchmark::State &state)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("base.pdf"));
    const TClasseur &c = classeur();
    const TFeuille &f = c.feuille(1);
    const double cm = 72.0 / 2.54;
    for (auto _ : state) {
        QPdfWriter pdf(fichier);
        pdf.setResolution(1200);
        // With zero margins the origin is the corner of the sheet; the 2 cm come from the
        // translate below.
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        // Declared after pdf, so it is destroyed first and ends the document within each timed
        // iteration.
        QPainter p(&pdf);
        const double k = 1200 / 72.0;
        QFont police(QStringLiteral("Arial"));
        // The painter is also scaled by k, about 16.67, so the size is divided by as much: 0.6
        // point here comes out as 10 points on the page.
        police.setPointSizeF(10 * 72.0 / 1200);
        for (int page = 0; page < PAGES; ++page) {
            // The writer already opens on a first page; a call for page 0 would leave a blank one.
            if (page > 0)
                pdf.newPage();
            p.save();
            // Scaling first makes every later coordinate a point, the margins included. The save
            // and restore around each page keep the scale from building up.
            p.scale(k, k);
            p.translate(2 * cm, 2 * cm);
            p.setFont(police);
            for (int i = 0; i < LIGNES_PAR_PAGE; ++i) {
                // Sheet rows count from 1 and run on across pages: page 1, i 0 gives row 49, and
                // the last is 1920. The cell pointer is used without a test, so classeur() must
                // have written every cell up to there.
                const int l = page * LIGNES_PAR_PAGE + i + 1;
                for (int col = 1; col <= COLONNES; ++col) {
                    const TCellule *cellule = f.cellule(l, col);
                    const QRectF r((col - 1) * 70.5, i * 15.0, 70.5, 15.0);
                    if (cellule->format.remplie)
                        p.fillRect(r, QColor(0xD9, 0xD9, 0xD9));
                    p.setPen(QPen(Qt::black, 0.75));
                    p.drawRect(r);
                    p.drawText(r.adjusted(2.25, 1, -2.25, -1), Qt::AlignLeft | Qt::AlignBottom, cellule->texte);
                }
            }
            p.restore();
        }
    }
}

} // namespace

BENCHMARK(BM_ExportePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_ExportePdf", "BM_Baseline", 2.0}});
}

// Repaint of the school-calendar frame's year grid: 13 months, 20 holiday periods and 15
// special days at 1920 x 1080, with the frame's colour rules and texts, beside a baseline
// that paints the same cell backgrounds, lines, item rectangles and texts with QPainter.
// Read the ratio of the two.
#include "bench/ApplicationBench.h"
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/forms/Frame02CalendrierScolaire.h"
#include "tests/support/AssistantFactice.h"

#include "zk/src/classes/THorloge.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

using namespace thrx;

namespace {

// Size given to the whole frame. The images painted below take grille->size() instead, because the
// grid is only a part of that frame.
constexpr QSize kScreen(1920, 1080);

// "Vie Scolaire" start in September, last day in September: 13 columns. Twenty periods of
// a week each (every other week from October) and fifteen public holidays.
std::unique_ptr<TCalendrierScolaire> calendrier()
{
    auto c = creeCalendrierCinqDates(QDate(2025, 9, 1), QDate(2025, 9, 2), QDate(2025, 9, 4), QDate(2026, 7, 4),
                                     QDate(2026, 7, 10), 1);
    QDate debut(2025, 10, 4);
    // The loop adds 19 periods, from 4 October 2025 to the one that starts on 13 June 2026. Each
    // ends 7 days after it starts and the next starts 14 days after, so two periods never overlap.
    for (int i = 1; i < 20; ++i, debut = debut.addDays(14)) {
        const QDate fin = debut.addDays(7);
        c->ajouteVacancesScolaires(QStringLiteral("Période %1").arg(i), debut.day(), debut.month(), debut.year(),
                                   fin.day(), fin.month(), fin.year(), TDateDebutModifiable::oui,
                                   TDateFinModifiable::oui, TSupprimable::oui);
    }
    QDate jour(2025, 9, 15);
    // A step of 17 days shifts the weekday each time and drifts against the 14-day rhythm of the
    // periods: 2 October falls between two periods, 19 October inside the one of 18 to 25 October.
    // The last day is 11 May 2026.
    for (int i = 0; i < 15; ++i, jour = jour.addDays(17))
        c->ajouteJourFerie(QStringLiteral("Jour %1").arg(i), jour, true);
    return c;
}

// Member order matters: the frame is built on *cal and contexte, so both are declared before it
// and are destroyed after it.
struct Scene
{
    std::unique_ptr<TCalendrierScolaire> cal = calendrier();
    TContexteCalendrier contexte;
    std::unique_ptr<TFrameCalendrierScolaire> frame;
    Scene()
    {
        frame = std::make_unique<TFrameCalendrierScolaire>(nullptr, contexte, *cal);
        frame->resize(kScreen);
        frame->show();
        // Delivers the events pending after show(), so that the grid has its laid-out size before
        // a benchmark reads its size or geometry.
        QCoreApplication::processEvents();
    }
};

void BM_CalendrierRepaint(benchmark::State &state)
{
    Scene scene;
    widgets::YearGrid *grille = scene.frame->grille();
    QImage image(grille->size(), QImage::Format_ARGB32_Premultiplied);
    benchratios::boucleDansUneImage(state, [&] {
        // An empty region means the whole widget, and empty flags leave out the window background
        // and the child widgets, so only the grid's own painting is timed.
        grille->render(&image, QPoint(), QRegion(), {});
        benchmark::DoNotOptimize(image.constBits());
    });
    state.counters["items"] = double(grille->items().size());
    benchratios::exigeNonNul(state, "items");
}

// The same picture drawn straight: each cell filled in its colour with its texts, the
// lines, each item slice filled, stroked and titled, the headers.
void BM_Baseline(benchmark::State &state)
{
    // Builds the same scene as the measured repaint, so both sides share one geometry and one set
    // of items. Colours, texts and rectangles are worked out before the loop, which leaves only
    // QPainter calls in the timed part.
    Scene scene;
    widgets::YearGrid *grille = scene.frame->grille();
    const widgets::YearGridGeometry g = grille->geometry();
    struct Cellule
    {
        QRectF rect;
        QColor fond;
        QString nom, numero, semaine;
    };
    std::vector<Cellule> cellules;
    const QDate aujourdhui = zk::THorloge::aujourdhui();
    for (int c = 0; c < g.columnCount(); ++c)
        for (int r = 0; r < widgets::kYearGridRows; ++r) {
            const QDate d = g.dateOfCell({c, r});
            // Starting values for a cell with no valid date: it stays light grey, and its empty
            // texts draw nothing.
            Cellule k{g.cellRect({c, r}), Qt::lightGray, {}, {}, {}};
            if (d.isValid()) {
                // The colour rule may give no colour for a day; the cell is then white.
                k.fond = couleurFondJour(scene.frame->calendrier(), d, scene.frame->affichage(),
                                         scene.frame->couleurs(), scene.frame->annee(), aujourdhui)
                             .value_or(Qt::white);
                k.nom = QStringLiteral("    ") + renvoieJourTresCourt(d);
                // Name and number are drawn left-aligned in the same rectangle, so the longer run
                // of leading spaces is what puts the number to the right of the name.
                k.numero = QStringLiteral("            ") + QString::number(d.day());
                // Mondays alone carry the ISO week number: 1 December 2025 gives 49.
                if (d.dayOfWeek() == 1)
                    k.semaine = QString::number(d.weekNumber()) + QStringLiteral("    ");
            }
            cellules.push_back(k);
        }
    // One item can give several slices: the period from 29 November to 6 December runs over two
    // month columns. Each pair keeps a pointer to its item, not a copy, so the items must stay in
    // place until the timed loop ends.
    std::vector<std::pair<QRectF, const widgets::YearGridItem *>> tranches;
    for (const widgets::YearGridItem &it : grille->items())
        for (const widgets::YearGridSlice &s : g.slices(it.first, it.last))
            tranches.emplace_back(s.rect.adjusted(1, 1, -1, -1), &it);
    QImage image(grille->size(), QImage::Format_ARGB32_Premultiplied);
    QFont petite = grille->font();
    petite.setPointSize(8);
    QFont items = grille->font();
    items.setPointSize(9);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        // Headers come before the first setFont, so they use the painter's initial font; cells
        // then use 8 points and items 9.
        for (int c = 0; c < g.columnCount(); ++c)
            p.drawText(g.headerRect(c), Qt::AlignCenter, texteEnTeteMois(g.monthOfColumn(c)));
        p.setFont(petite);
        for (const Cellule &k : cellules) {
            p.fillRect(k.rect, k.fond);
            p.setPen(Qt::gray);
            p.drawText(k.rect, Qt::AlignLeft | Qt::AlignVCenter, k.nom);
            p.drawText(k.rect, Qt::AlignLeft | Qt::AlignVCenter, k.numero);
            if (!k.semaine.isEmpty())
                p.drawText(k.rect, Qt::AlignRight | Qt::AlignVCenter, k.semaine);
            p.setPen(Qt::lightGray);
            // No brush is set, so drawRect strokes the outline and leaves the fill and texts
            // beneath it visible.
            p.drawRect(k.rect);
        }
        p.setFont(items);
        // Slices come after all the cells, since a cell painted later would cover them.
        for (const auto &[r, it] : tranches) {
            p.fillRect(r, it->color);
            p.setPen(it->strokeColor);
            p.drawRect(r);
            p.setPen(it->fontColor);
            p.drawText(r, Qt::AlignCenter, it->text);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_CalendrierRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchratios::lanceAvecInterface(argc, argv, {{"BM_CalendrierRepaint", "BM_Baseline", 2.0}}, [] {
        // Runs once the application exists and before the benchmarks. "Today" enters the colour
        // rule, so a set date inside the school year keeps the picture the same whatever day the
        // bench is run.
        zk::THorloge::fixeMaintenant(QDateTime(QDate(2025, 12, 1), QTime(10, 0)));
    });
}

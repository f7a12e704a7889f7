// The weekly-planning PDF pages: their geometry read back from a recording painter, and
// the large year's document read back by poppler's tools.
#include "src/exports/PlanningToPDF.h"

#include "src/classes/CouleursApplication.h"
#include "src/classes/TGraduationsPossiblesAssistant.h"
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/Captures.h"
#include "tests/support/OutilsPdf.h"
#include "tests/support/TestSupport.h"
#include "ui/PeintreEnregistreur.h"
#include "ui/PlanningDeRentree.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/gui/ClasseurPdf.h"
#include "zk/src/gui/Couleurs.h"
#include "zk/src/gui/RoutinesCanevas.h"
#include "zk/src/gui/RoutinesPDF.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <set>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TPeintreEnregistreur;
using testsupport::TTraceDessin;
using zk::TJours;

using testsupport::champ;
using testsupport::lance;
using testsupport::MotPdf;
using testsupport::PagePdf;
using testsupport::pagesPdf;

namespace {

// Two centimetres in points: 2 / 2.54 x 72, about 56.69. The expected positions below are built
// from this value by hand, so it stands for the page margin at the settings these tests leave
// alone; a change of the default margin moves all of them.
const double MARGE = zk::centimetresEnPoints(2);

// A new year for each call, which its caller owns and may change freely: several tests alter its
// planning or its opening hours, and a shared one would carry those changes from test to test.
std::unique_ptr<TAnneeScolaire> petiteAnnee()
{
    return testsupport::anneeScolaireFactice(
        {.nombreAED = 6, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
}

struct Theme
{
    // Members are initialised in the order they are declared, and the theme is built from the
    // table. The table must therefore stay first.
    TCouleursApplication table;
    TTheme theme{table};
};

// Plays one page into the recording painter and hands back what was drawn, in drawing order. The
// page is its index from 0 in pdf.pages(), while the number printed in the footer starts at 1.
std::vector<TTraceDessin> dessine(const TPlanningHebdomadairePDF &pdf, int page, const TTheme &theme)
{
    TPeintreEnregistreur dev;
    {
        // The painter lives in a block of its own so that its destructor ends the painting before
        // the traces are read and before the device it paints on goes away.
        QPainter p(&dev);
        pdf.dessinePage(p, page, theme);
    }
    return dev.traces();
}

// Keeps the drawing order. A size of 0 stands for every size; any other value must equal the font
// size recorded with the text, which is how the tests tell hour labels from minute labels or
// headers.
std::vector<TTraceDessin> textes(const std::vector<TTraceDessin> &t, int taille = 0)
{
    std::vector<TTraceDessin> r;
    for (const auto &x : t)
        if (x.genre == TTraceDessin::texte && (taille == 0 || x.taillePolice == taille))
            r.push_back(x);
    return r;
}

// The centre of a text drawn at its left point.
double centre(const TTraceDessin &t)
{
    // The recorded point is the left end of the baseline, so half the measured width is added. The
    // measure holds only with the family and the size the text was drawn with, hence the size
    // taken from the trace itself.
    return t.point.x() +
           zk::renvoieLargeurTexte(t.chaine, TPlanningHebdomadairePDF::famillePolice(), t.taillePolice) / 2;
}

// The two lists run in parallel, one entry a row, so the day and the AED are compared at the same
// index. The answer counts from the top of this page, not of the whole planning, and is -1 when
// the page has no such row.
int ligneDe(const TInformationPagePDF &page, TJours j, qint64 id)
{
    for (int i = 0; i < page.nombreLignes; ++i)
        if (page.listeJours[i] == j && page.listeIdentifiantsAED[i] == id)
            return i;
    return -1;
}

// Whether a reader finds anything on a page as drawn: a bar (its grey frame), a boarding night (a
// cell of its colour), an AED's or a day's name, or the words of a planning without a row. The
// grid, the closed hours, the time scales, the header and the footer are nothing to read alone.
bool quelqueChoseALire(const std::vector<TTraceDessin> &aTraces, const TPlanningHebdomadairePDF &aPdf,
                       const TTheme &aTheme)
{
    // The set starts with the sentence a planning without a row shows, then takes the names as the
    // export's own settings write them, short or full, because texts are matched whole.
    QSet<QString> noms{aPdf.texteSansLigne()};
    for (const TSurveillant *a : aPdf.annee().equipe().elements())
        noms.insert(a->renvoieNomAAfficher(aPdf.parametres().afficherDiminutifs()));
    // The long and the short form of each day both count, so the answer does not depend on which
    // one the page uses.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j) {
        noms.insert(zk::TJoursAssistant::renvoieJour(static_cast<TJours>(j), true));
        noms.insert(zk::TJoursAssistant::renvoieJourCourt(static_cast<TJours>(j)));
    }
    const QColor cadreBarrette(0xA9, 0xA9, 0xA9);
    const QColor nuit = zk::versQColor(aTheme.couleurCelluleInternat());
    // One match is enough. A text counts only when it equals a known name, so a page number, an
    // hour or a bar's own label does not; the bar is recognised by its frame instead.
    return std::ranges::any_of(aTraces, [&](const TTraceDessin &t) {
        if (t.genre == TTraceDessin::texte)
            return noms.contains(t.chaine);
        // A pen or a brush without a style still reports a colour. The style is tested first, or a
        // rectangle drawn with no outline or no fill could pass for a bar or a night.
        return t.genre == TTraceDessin::rectangle && ((t.pen.style() != Qt::NoPen && t.pen.color() == cadreBarrette) ||
                                                      (t.brush.style() != Qt::NoBrush && t.brush.color() == nuit));
    });
}

} // namespace

// A counsellor's first morning at the default settings: her planning has bars until noon and from
// 16:30, and the cut leaves a column of pages between them where no bar falls. That page is not
// written: the others are numbered among themselves, each keeps its column, and the page count
// says as much. With the nights shown until midnight, the evening pages hold the boarding nights
// and stay.
TEST(PlanningToPDFDessin, RentreeSansPageVide)
{
    const Theme t;
    const testsupport::DossierTemporaire dossier;
    struct Cas
    {
        const char *nom;
        bool internat;
        TAffichageNuits nuits;
        int colonnes;             // of the cut, in one band
        std::vector<int> ecrites; // the columns written
    } cas[] = {
        {"réglages par défaut", false, TAffichageNuits::tanMasquerNuits, 4, {1, 2, 4}},
        {"nuits jusqu'à minuit", true, TAffichageNuits::tanMontrerNuitsSaufMatinees, 6, {1, 2, 4, 5, 6}},
    };
    // Each case runs in its own lambda, and a failed ASSERT returns from that lambda only, not
    // from the test.
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            const auto annee = testsupport::anneeDeRentree(c.internat);
            TParametresApplicationExportationPlanning prm;
            prm.setAffichageNuits(c.nuits);
            const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Collège Jean Moulin"), largeurTextePDF());
            ASSERT_EQ(pdf.nombrePagesLargeur(), c.colonnes);
            ASSERT_EQ(pdf.nombrePagesHauteur(), 1);
            const int ecrites = static_cast<int>(c.ecrites.size());
            EXPECT_EQ(pdf.nombrePagesTotal(), ecrites);
            // The cut and the file must agree: 4 columns with 3 written leave 1 page out, 6 with 5
            // written leave 1 as well.
            EXPECT_EQ(pdf.nombrePagesVidesLaissees(), c.colonnes - ecrites);
            std::vector<int> colonnes;
            for (const TInformationPagePDF &page : pdf.pages())
                colonnes.push_back(page.numeroColonne);
            EXPECT_EQ(colonnes, c.ecrites);

            // Both cases write to the same path, so the second export also replaces a file already
            // there.
            const QString fichier = dossier.chemin(QStringLiteral("rentree.pdf"));
            pdf.creerFichierPDF(fichier, t.theme);
            const std::vector<PagePdf> lues = pagesPdf(fichier);
            ASSERT_EQ(static_cast<int>(lues.size()), ecrites);
            for (int i = 0; i < ecrites; ++i) {
                SCOPED_TRACE("page " + std::to_string(i + 1));
                const QString texte = lues[static_cast<std::size_t>(i)].texte();
                // The page number and the column part ways after a gap. In the first case the
                // third page reads "Page 3/3" and "Ligne 1 - Colonne 4", since pages are counted
                // as written and columns as cut.
                EXPECT_TRUE(texte.contains(QStringLiteral("Page %1/%2").arg(i + 1).arg(ecrites)))
                    << texte.toStdString();
                EXPECT_TRUE(
                    texte.contains(QStringLiteral("Ligne 1 - Colonne %1").arg(c.ecrites[static_cast<std::size_t>(i)])))
                    << texte.toStdString();
                EXPECT_TRUE(quelqueChoseALire(dessine(pdf, i, t.theme), pdf, t.theme));
            }
            // Images for the eye, from the case without boarding; nothing is checked on them.
            if (!c.internat)
                lance(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), fichier,
                       dossierCaptures() + QStringLiteral("/planning_pdf_rentree")});
        });
}

// The bar runs from 8:00 to 12:00 but the page starts at 10:00, so only 120 of its 240 minutes
// show. At 4 points a minute that is a box 480 points wide, and the label must still be the whole
// text of the bar, drawn once in its row.
TEST(PlanningToPDFDessin, BarretteCoupeeParLaPageGardeTouteSonTexte)
{
    auto annee = petiteAnnee();
    const Theme t;
    TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaireActif();
    const TSurveillant &aed = *annee->equipe().renvoieObjet(0);
    // Saturday is not worked: its row is closed all day.
    const TBarrette *barrette = planning.listeDesBarrettes().ajouteBarrette(
        TJours::tjourSamedi, aed.id(), aed.contratActuel()->id(), annee->listeDesPostes().renvoieIDAucunPoste(), 8 * 60,
        12 * 60, 1.0f, QString(), false);
    TParametresApplicationExportationPlanning prm;
    prm.setToutSurUnePage(true);
    prm.setPlageHoraireMin(10 * 60);
    prm.setPlageHoraireMax(14 * 60);
    const TPlanningHebdomadairePDF pdf(*annee, prm, QString(), largeurTextePDF());
    ASSERT_EQ(pdf.nombrePagesTotal(), 1);
    const TInformationPagePDF &page = pdf.pages().front();
    ASSERT_EQ(page.tempsMin, 600);
    ASSERT_EQ(page.tempsMax, 840);
    const int r = ligneDe(page, TJours::tjourSamedi, aed.id());
    ASSERT_GE(r, 0);
    // The left edge of the grid, after the margin, the day column and the AED column. Vertically,
    // 37 points of time scale come before the first row, and each row takes 24, so row r starts at
    // MARGE + 37 + 24r.
    const double x0 = MARGE + pdf.largeurBlocJours() + pdf.largeurBlocAED();
    const double y = MARGE + 37 + r * 24;

    const auto traces = dessine(pdf, 0, t.theme);
    // The expected fill is asked of the colouring helper for this very bar, in normal mode and in
    // the AED view, so the test does not depend on the colours of the theme.
    const QColor fond = zk::versQColor(TModeColorationBarrettesAssistant::renvoieCouleurBarrette(
        TModeColorationBarrettes::tmcNormal, *barrette, *annee, t.theme, TVueBarrettes::aed));
    int boites = 0;
    int fermes = 0;
    int cadres = 0;
    for (const auto &x : traces) {
        if (x.genre != TTraceDessin::rectangle)
            continue;
        // The box is framed at (x0 + 1.5, y + 1.5, 477, 21), filled inside the frame.
        cadres += x.rect == QRectF(x0 + 1.5, y + 1.5, 477, 21) && x.pen.color() == QColor(0xA9, 0xA9, 0xA9);
        // The fill sits 2 points inside the 480 x 24 area on each side, which gives 476 x 20. The
        // colour is compared too, because another rectangle might share the place.
        if (x.rect == QRectF(x0 + 2, y + 2, 476, 20) && x.brush.color() == fond)
            ++boites;
        // The closed-all-day cell spans the whole row.
        if (x.rect == QRectF(x0 + 0.5, y + 0.5, 960 - 1, 24 - 1) &&
            x.brush.color() == zk::versQColor(t.theme.couleurCelluleEtablissementFerme()))
            ++fermes;
    }
    // Each count must be exactly one: 0 means a box missing or misplaced, 2 the same box painted
    // twice.
    EXPECT_EQ(cadres, 1);
    EXPECT_EQ(boites, 1);
    EXPECT_EQ(fermes, 1);
    int texte = 0;
    const int taille = pdf.taillePoliceTextes();
    // Another bar of the week may carry the same text, so the baseline is compared as well, which
    // ties the label to this row.
    for (const auto &x : textes(traces, taille))
        texte += x.chaine == pdf.renvoieChaineBarrette(*barrette) &&
                 std::abs(x.point.y() - TPlanningHebdomadairePDF::ligneDeBaseCentree(taille, y, 24)) < 1e-6;
    EXPECT_EQ(texte, 1);
}

// Two opening times that are not whole hours, 7:20 and 7:30. The start of the axis must carry its
// own minute and hour labels in both cases, while the thin line along the left edge is expected at
// 7:30 and not at 7:20.
TEST(PlanningToPDFDessin, GraduationsForceesEtBordureGauche)
{
    auto annee = petiteAnnee();
    const Theme t;
    TParametresApplicationExportationPlanning prm;
    prm.setToutSurUnePage(true);
    struct Cas
    {
        int ouverture;
        bool bordure;
    } cas[] = {{7 * 60 + 20, false}, {7 * 60 + 30, true}};
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.ouverture, [&] {
            // The year is shared by both cases, and each one replaces Monday's hours; the second
            // case therefore starts from what the first left. The PDF is built after the change,
            // as it takes the start of its axis from these hours.
            annee->organisationHebdomadaire().fixePlageHoraire(
                TJours::tjourLundi,
                std::make_unique<TPlageHoraireQuotidienne>(TJours::tjourLundi, c.ouverture, 18 * 60 + 30));
            const TPlanningHebdomadairePDF pdf(*annee, prm, QString(), largeurTextePDF());
            // Everything below is measured from the start of the axis, so the test stops here if
            // another day or a setting opened it earlier.
            ASSERT_EQ(pdf.renvoieHoraireMinimum(), c.ouverture);
            const double x0 = MARGE + pdf.largeurBlocJours() + pdf.largeurBlocAED();
            const auto traces = dessine(pdf, 0, t.theme);
            // Counts the labels with this text and this size centred on x, within a hundredth of a
            // point. The limit on y keeps to what stands above the rows, so a second time scale
            // under the grid is not counted.
            const auto a = [&](const QString &s, int taille, double x) {
                int n = 0;
                for (const auto &tr : textes(traces, taille))
                    n += tr.chaine == s && std::abs(centre(tr) - x) < 0.01 && tr.point.y() < MARGE + 37;
                return n;
            };
            // At 4 points a minute from 7:20, the 7:30 mark is 10 x 4 = 40 points from the edge
            // and the 8:00 mark 40 x 4 = 160. "7h" is written at the start and not repeated at
            // 7:30; the next hour label comes with 8:00.
            if (c.ouverture == 440) {
                EXPECT_EQ(a(QStringLiteral("20"), 8, x0), 1);
                EXPECT_EQ(a(QStringLiteral("7h"), 10, x0), 1);
                EXPECT_EQ(a(QStringLiteral("30"), 8, x0 + 40), 1);
                EXPECT_EQ(a(QStringLiteral("7h"), 10, x0 + 40), 0);
                EXPECT_EQ(a(QStringLiteral("00"), 8, x0 + 160), 1);
                EXPECT_EQ(a(QStringLiteral("8h"), 10, x0 + 160), 1);
            } else {
                EXPECT_EQ(a(QStringLiteral("30"), 8, x0), 1);
                EXPECT_EQ(a(QStringLiteral("7h"), 10, x0), 1);
            }
            // The border is told from the other lines by its width of 0.5 and by both its ends
            // standing exactly on the left edge of the grid.
            int bordures = 0;
            for (const auto &tr : traces)
                bordures += tr.genre == TTraceDessin::ligne && tr.pen.widthF() == 0.5 && tr.ligne_.x1() == x0 &&
                            tr.ligne_.x2() == x0;
            EXPECT_EQ(bordures, c.bordure ? 1 : 0);
        });
}

// The AED has nights on Monday, Tuesday and Wednesday, while the export shows Tuesday and
// Thursday. The Tuesday row must carry the moon icon and a count of 3, which includes the two
// nights on days not shown; the Thursday row must carry neither.
TEST(PlanningToPDFDessin, NuitsSurLaSeuleLigneDuJour)
{
    auto annee = petiteAnnee();
    const Theme t;
    TPlanningHebdomadaire &planning = *annee->renvoiePlanningHebdomadaireActif();
    ASSERT_TRUE(annee->organisationHebdomadaire().internat());
    const qint64 id = annee->equipe().renvoieObjet(1)->id();
    // The year comes with nights of its own, so they are cleared first; the count of 3 checked
    // just after would otherwise depend on what the fixture gave this AED.
    planning.supprimeNuits(false);
    for (const TJours j : {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourMercredi})
        planning.positionneAEDSurNuit(j, id, false);
    ASSERT_EQ(planning.renvoieNombreNuits(id), 3);
    TParametresApplicationExportationPlanning prm;
    prm.setToutSurUnePage(true);
    prm.setJoursAffiches({TJours::tjourMardi, TJours::tjourJeudi});
    // Asks for a row for every AED, so that Thursday has one to examine. The two ASSERT_GE below
    // confirm that both rows exist, as an index of -1 would place the checks above the grid.
    prm.setAfficherTousLesAED(true);
    // Blank header texts are not drawn; the others sit 1 cm from the top.
    prm.setEnTeteCentre(TTypeHeaderFooterExportationPlanning::thfepAutre);
    prm.setEnTeteCentreAutre(QStringLiteral("   "));
    const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Lycée"), largeurTextePDF());
    const TInformationPagePDF &page = pdf.pages().front();
    const int mardi = ligneDe(page, TJours::tjourMardi, id);
    const int jeudi = ligneDe(page, TJours::tjourJeudi, id);
    ASSERT_GE(mardi, 0);
    ASSERT_GE(jeudi, 0);
    const auto traces = dessine(pdf, 0, t.theme);

    // A rectangle belongs to a row when it lies wholly between its top and its bottom, which are
    // its index times 24 points below the time scale.
    const auto dansLigne = [&](const QRectF &r, int ligne) {
        const double y = MARGE + 37 + ligne * 24;
        return r.top() >= y && r.bottom() <= y + 24;
    };
    // The left-hand AED column alone, so an icon drawn in the right-hand one is not counted.
    const auto dansColonneAED = [&](double x) {
        return x >= MARGE + pdf.largeurBlocJours() && x <= MARGE + pdf.largeurBlocJours() + pdf.largeurBlocAED();
    };
    int glyphesMardi = 0, glyphesJeudi = 0, troisMardi = 0, troisJeudi = 0;
    for (const auto &tr : traces) {
        // The icon is looked for among the traces recorded as neither a line, a rectangle nor a
        // text. It may leave more than one such trace, so its presence is tested as more than 0.
        if (tr.genre == TTraceDessin::autre && dansColonneAED(tr.rect.left())) {
            glyphesMardi += dansLigne(tr.rect, mardi);
            glyphesJeudi += dansLigne(tr.rect, jeudi);
        }
        if (tr.genre == TTraceDessin::texte && tr.chaine == QStringLiteral("3")) {
            // The recorded point is on the baseline, so a box of one point just above it stands
            // for the digit. The whole height is not needed to know which row the count is in.
            troisMardi += dansLigne(QRectF(tr.point.x(), tr.point.y() - 1, 1, 1), mardi);
            troisJeudi += dansLigne(QRectF(tr.point.x(), tr.point.y() - 1, 1, 1), jeudi);
        }
    }
    // The theme's icon is installed with the program's dependencies.
    ASSERT_FALSE(TPlanningHebdomadairePDF::cheminGlypheNuit().isEmpty());
    EXPECT_GT(glyphesMardi, 0);
    EXPECT_EQ(glyphesJeudi, 0);
    EXPECT_EQ(troisMardi, 2); // left and right AED columns
    EXPECT_EQ(troisJeudi, 0);

    int entetes = 0;
    for (const auto &tr : textes(traces, 8)) {
        EXPECT_FALSE(tr.chaine.trimmed().isEmpty());
        // One centimetre is 72 / 2.54 = 28.3465 points, the baseline of the header texts. Other
        // texts of size 8, such as the minutes of the time scale, lie elsewhere and are passed
        // over.
        if (std::abs(tr.point.y() - 28.3465) < 1e-3) {
            ++entetes;
            EXPECT_TRUE(tr.chaine == planning.intitule() || tr.chaine == QStringLiteral("Lycée"));
        }
    }
    // The title of the planning and the name of the school. The centre was given three spaces, and
    // drawing it would make a third.
    EXPECT_EQ(entetes, 2);
}

// The export's font size sets the texts of the bars, the AED and the days, and the
// columns are as wide as those texts; a row too low for the size asked gets the largest
// size that fits, and every such text stays inside its row, within a bar's frame.
TEST(PlanningToPDFDessin, LaTailleDeLaFonteDansSesLignes)
{
    auto annee = petiteAnnee();
    const Theme t;
    QSet<QString> noms, jours;
    for (const TSurveillant *a : annee->equipe().elements())
        noms.insert(a->renvoieNomAAfficher(false));
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        jours.insert(zk::TJoursAssistant::renvoieJour(static_cast<TJours>(j), true));
    // The height a line of text needs at a size, without the leading between lines, since each row
    // holds a single one.
    const auto ligne = [](int aTaille) {
        const QFontMetricsF m(zk::policeCanevas(TPlanningHebdomadairePDF::famillePolice(), aTaille));
        return m.ascent() + m.descent();
    };
    struct Cas
    {
        // The size asked for and the height of the rows, in points. The table shows both limits,
        // 40 coming down to 16 and 0 going up to 4, and that a higher row does not enlarge the
        // text: 16 stays 16 on rows of 30.
        int demandee, hauteur;
        int attendue; // 0: the largest that fits
    } cas[] = {{6, 24, 6},   {12, 24, 12}, {16, 24, 16}, {16, 30, 16},
               {40, 24, 16}, {0, 24, 4},   {16, 10, 0},  {14, 16, 0}};
    // Holds the day column's width from the previous case with rows of 24, so the order of the
    // table matters: the case of 16 on 24 must come right after that of 12 on 24 for the
    // comparison to be between those two sizes.
    double largeurPrecedente = 0;
    for (const Cas &c : cas)
        testsupport::essaieLigne(std::to_string(c.demandee) + " sur des lignes de " + std::to_string(c.hauteur), [&] {
            TParametresApplicationExportationPlanning prm;
            prm.setToutSurUnePage(true);
            prm.setTaillePolice(c.demandee);
            prm.setHauteurLigne(c.hauteur);
            const TPlanningHebdomadairePDF pdf(*annee, prm, QString(), largeurTextePDF());
            QStringList barres;
            // The whole texts of the day bars, kept to recognise the labels drawn, which may be
            // cut. Nights are left out because the labels looked for are those of bars in the
            // grid.
            for (const TBarrette *b : annee->renvoiePlanningHebdomadaireActif()->listeDesBarrettes().elements())
                if (b->barretteJour())
                    barres << pdf.renvoieChaineBarrette(*b);
            const int taille = pdf.taillePoliceTextes();
            if (c.attendue > 0) {
                EXPECT_EQ(taille, c.attendue);
            } else {
                EXPECT_LT(taille, c.demandee);
                // A row loses 1.5 points at the top and at the bottom to the bar's frame, hence
                // the 3. On rows of 10 the text may take 7 points. The size found must fit and the
                // next one must not, which proves it is the largest whole size without writing it
                // down, as it depends on the font.
                EXPECT_LE(ligne(taille), c.hauteur - 3);
                EXPECT_GT(ligne(taille + 1), c.hauteur - 3);
            }
            // The day column holds the widest day name at that size.
            EXPECT_NEAR(
                pdf.largeurBlocJours(),
                zk::renvoieLargeurTexte(QStringLiteral("Dimanche"), TPlanningHebdomadairePDF::famillePolice(), taille) +
                    10,
                0.5);
            // The column follows the size of its texts, so it must be wider at 16 than it was at
            // 12.
            if (c.demandee == 16 && c.hauteur == 24) {
                EXPECT_GT(pdf.largeurBlocJours(), largeurPrecedente);
            }
            // Widths from rows of another height are not kept, since the text may have been shrunk
            // there.
            if (c.hauteur == 24)
                largeurPrecedente = pdf.largeurBlocJours();

            const TInformationPagePDF &page = pdf.pages().front();
            const double y0 = MARGE + 37;
            const double h = c.hauteur;
            int nBarres = 0, nNoms = 0, nJours = 0;
            for (const TTraceDessin &x : dessine(pdf, 0, t.theme)) {
                if (x.genre != TTraceDessin::texte)
                    continue;
                // Names and days are matched whole and first; what remains may be a bar's label,
                // matched as the beginning of a known text because it may be cut. An empty text is
                // the beginning of any string, so it is ruled out.
                const bool nom = noms.contains(x.chaine), jour = jours.contains(x.chaine);
                // A bar's text, cut to its bar's width, in the grid between the time scales.
                const bool barre =
                    !nom && !jour && !x.chaine.isEmpty() && x.point.y() > y0 &&
                    x.point.y() < y0 + page.nombreLignes * h &&
                    std::ranges::any_of(barres, [&](const QString &b) { return b.startsWith(x.chaine); });
                // Time scales, headers and footers follow other sizes, so the size checks do not
                // apply to them.
                if (!barre && !nom && !jour)
                    continue;
                SCOPED_TRACE(x.chaine.toStdString());
                nBarres += barre;
                nNoms += nom;
                nJours += jour;
                EXPECT_EQ(x.taillePolice, taille);
                const QFontMetricsF m(zk::policeCanevas(TPlanningHebdomadairePDF::famillePolice(), x.taillePolice));
                // The space the text can cover, from the ascent above the baseline to the descent
                // below it. These are the font's own limits, so the check holds whatever letters
                // the text has.
                const double haut = x.point.y() - m.ascent(), bas = x.point.y() + m.descent();
                if (jour)
                    continue; // a day's label is centred on all its rows
                // The row is found from the baseline: 40 points below the top of the grid with
                // rows of 24, floor(40 / 24) gives row 1. The ASSERT then keeps the bounds
                // computed below on a real row.
                const int i = static_cast<int>(std::floor((x.point.y() - y0) / h));
                ASSERT_TRUE(i >= 0 && i < page.nombreLignes) << i;
                // The text must clear the frame, which is inset by 1.5 points at the top and at
                // the bottom; the millionth absorbs rounding.
                EXPECT_GE(haut, y0 + i * h + 1.5 - 1e-6);
                EXPECT_LE(bas, y0 + (i + 1) * h - 1.5 + 1e-6);
            }
            // Without these counts the test would pass on a page where no text was recognised, as
            // the loop would have checked nothing.
            EXPECT_GT(nBarres, 0);
            EXPECT_EQ(nNoms, 2 * page.nombreLignes); // left and right columns
            EXPECT_GT(nJours, 0);
        });
}

// The large year at the default settings, read back as a user's tools see it.
TEST(PlanningToPDFDessin, AnneeFacticeEnPdf)
{
    const auto annee = testsupport::anneeScolaireFactice({.avecSemainier = false, .avecEvenements = false});
    const Theme t;
    const TParametresApplicationExportationPlanning prm;
    const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Collège Jean Moulin"), largeurTextePDF());
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("planning.pdf"));
    pdf.creerFichierPDF(fichier, t.theme);

    // The properties are read back with pdfinfo rather than from the object that wrote the file,
    // so they are what another program finds in it.
    const QString info = lance(QStringLiteral("pdfinfo"), {fichier});
    EXPECT_EQ(champ(info, QStringLiteral("Title")), annee->renvoiePlanningHebdomadaireActif()->intitule());
    EXPECT_EQ(champ(info, QStringLiteral("Author")), QStringLiteral("Horaxis"));
    EXPECT_EQ(champ(info, QStringLiteral("Subject")), QStringLiteral("Exportation au format PDF"));
    EXPECT_EQ(champ(info, QStringLiteral("Producer")), zk::producteurPdf());
    EXPECT_EQ(champ(info, QStringLiteral("Pages")).toInt(), pdf.nombrePagesTotal());
    // Qt writes page boxes in whole points.
    EXPECT_TRUE(champ(info, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
        << champ(info, QStringLiteral("Page size")).toStdString();

    // With -raw, pdftotext gives the text in the order it was drawn instead of rebuilding the
    // layout, which keeps a name drawn in one go in one piece.
    const QString texte = lance(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), fichier, QStringLiteral("-")});
    // The list has one entry a row, so an AED working several days is there several times; the set
    // looks for each name once.
    std::set<qint64> lignes(pdf.listeIdentifiantsAED().begin(), pdf.listeIdentifiantsAED().end());
    ASSERT_FALSE(lignes.empty());
    for (const qint64 id : lignes) {
        const QString nom = annee->equipe().objetParId(id)->renvoieNomAAfficher(false);
        EXPECT_TRUE(texte.contains(nom)) << nom.toStdString();
    }

    // Pages for the eye, beside the test program.
    const QString captures = dossierCaptures();
    // Pages 1 to 6 only, at 60 dots per inch: enough to look at without rendering the whole
    // document.
    lance(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("6"), fichier, captures + QStringLiteral("/planning_pdf")});
}

// An export that fails must throw, leave an older file with its content, and leave nothing of its
// own in the folder. Two causes are tried: a folder that does not exist, and a folder that may not
// be written to.
TEST(PlanningToPDFDessin, EchecDEcritureSansFichierPartiel)
{
    auto annee = petiteAnnee();
    const Theme t;
    const TParametresApplicationExportationPlanning prm;
    const TPlanningHebdomadairePDF pdf(*annee, prm, QString(), largeurTextePDF());
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("ancien.pdf"));
    // Known bytes, which are not a PDF, so that the slightest rewriting of the file shows in the
    // comparison at the end.
    testsupport::ecrireOctets(fichier, "ancien");
    // A folder that does not exist fails for everyone, root included.
    EXPECT_THROW(pdf.creerFichierPDF(dossier.chemin(QStringLiteral("absent/nouveau.pdf")), t.theme), zk::Exception);
    {
        // As root too: modes then stop root as any user.
        const testsupport::ModesRespectes modes;
        // Without its write permission the folder accepts no new or renamed entry, though the old
        // file itself could still be opened for writing. The export over that file is thus
        // expected to fail because it goes through a new entry in the folder, not straight into
        // the old file.
        QFile::setPermissions(dossier.racine(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_THROW(pdf.creerFichierPDF(fichier, t.theme), zk::Exception);
        EXPECT_THROW(pdf.creerFichierPDF(dossier.chemin(QStringLiteral("nouveau.pdf")), t.theme), zk::Exception);
        // The permission is given back before the block ends, so that the folder can be read and
        // later emptied. The EXPECT macros do not return on failure, so this line is reached even
        // when one of the checks above fails.
        QFile::setPermissions(dossier.racine(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_EQ(testsupport::lireOctets(fichier), QByteArray("ancien"));
    // Hidden files are listed too: a temporary file left behind under a name starting with a dot
    // would show here.
    EXPECT_EQ(QDir(dossier.racine()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ancien.pdf")});
}

namespace {

// The box a trace covers on the page: a text from its left point over its measured width,
// from its baseline up by its size.
QRectF emprise(const TTraceDessin &t)
{
    // Lines and rectangles may be recorded with their ends in either order, so both are
    // normalised; a width or a height below zero would upset the comparisons of edges made with
    // the result.
    switch (t.genre) {
    case TTraceDessin::ligne:
        return QRectF(t.ligne_.p1(), t.ligne_.p2()).normalized();
    case TTraceDessin::texte: {
        // Measured with the size recorded for the text, as in centre(). The descent is not
        // counted, so a text at the very bottom of the sheet is judged by its baseline.
        const double l = zk::renvoieLargeurTexte(t.chaine, TPlanningHebdomadairePDF::famillePolice(), t.taillePolice);
        return {t.point.x(), t.point.y() - t.taillePolice, l, double(t.taillePolice)};
    }
    default:
        return t.rect.normalized();
    }
}

// One layout to try. Each row of the table changes a few settings from the default case, and its
// name tells which when a check fails.
struct CasDecoupage
{
    const char *nom;
    int nombreAED;
    bool paysage;
    bool toutSurUnePage;
    double pixelsParMinute;
    bool deuxColonnesJour;
    bool deuxColonnesAED;
    bool deuxGraduations;
    TAffichageNuits nuits;
    // Minutes since midnight, 600 to 720 being 10:00 to noon. Both are -1 in the cases that set no
    // range of their own.
    int plageMin, plageMax;
    TGraduationsPossibles pas;
    QString enTeteAutre; // a custom header text, left empty when none
};

} // namespace

// Every page of every layout: whatever is drawn lies on the page, the grid and the name
// and day columns within its printable width, and the right-hand columns come whole on the
// last page of each band, never elsewhere.
TEST(PlanningToPDFDessin, ToutEstDansLaPageEtLesColonnesDeDroiteSurLaDernierePage)
{
    using N = TAffichageNuits;
    using G = TGraduationsPossibles;
    // Three hundred wide letters, far longer than a page is wide. It goes in the centre of the
    // header and at the right of the footer, where it must still not leave the sheet.
    const QString long_ = QString(300, QLatin1Char('W'));
    const CasDecoupage cas[] = {
        // The reported case: 5 AED, every default option, A4 landscape.
        {"défaut 5 AED", 5, true, false, 4, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"défaut 12 AED", 12, true, false, 4, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"portrait", 5, false, false, 4, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"jours à droite seuls", 5, true, false, 4, true, false, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"AED à droite seuls", 5, true, false, 4, false, true, false, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"sans colonne à droite",
         5,
         true,
         false,
         4,
         false,
         false,
         true,
         N::tanMasquerNuits,
         -1,
         -1,
         G::tgp15minutes,
         {}},
        {"nuits, 24 h", 6, true, false, 4, true, true, true, N::tanMontrerNuits, -1, -1, G::tgp15minutes, {}},
        {"nuits sauf matinées",
         6,
         false,
         false,
         2,
         true,
         true,
         true,
         N::tanMontrerNuitsSaufMatinees,
         -1,
         -1,
         G::tgp30minutes,
         {}},
        {"serré", 5, true, false, 1, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp5minutes, {}},
        {"très large", 5, true, false, 9, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp60minutes, {}},
        {"plage étroite", 5, true, false, 4, true, true, true, N::tanMasquerNuits, 600, 720, G::tgp15minutes, {}},
        {"plage d'une page", 5, true, false, 4, true, true, true, N::tanMasquerNuits, 600, 660, G::tgp10minutes, {}},
        {"tout sur une page", 5, true, true, 4, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, {}},
        {"en-tête trop long", 5, true, false, 4, true, true, true, N::tanMasquerNuits, -1, -1, G::tgp15minutes, long_},
    };
    const Theme t;
    // A new year is made for each layout, since the number of AED, and with it the number of rows
    // and bands, changes from one to the next.
    for (const CasDecoupage &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            auto annee = testsupport::anneeScolaireFactice(
                {.nombreAED = c.nombreAED, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
            TParametresApplicationExportationPlanning prm;
            prm.setPaysage(c.paysage);
            prm.setToutSurUnePage(c.toutSurUnePage);
            prm.setPixelsParMinute(float(c.pixelsParMinute));
            prm.setAfficherDeuxColonnesJour(c.deuxColonnesJour);
            prm.setAfficherDeuxColonnesAED(c.deuxColonnesAED);
            prm.setAfficherDeuxGraduations(c.deuxGraduations);
            prm.setAffichageNuits(c.nuits);
            prm.setPlageHoraireMin(c.plageMin);
            prm.setPlageHoraireMax(c.plageMax);
            prm.setMinutesParGraduation(c.pas);
            // The margin marks are drawn in every case. They lie outside the printable area, so
            // they are held to the edges of the sheet, not to the margins.
            prm.setAfficherMarquesMarges(true);
            if (!c.enTeteAutre.isEmpty()) {
                prm.setEnTeteCentre(TTypeHeaderFooterExportationPlanning::thfepAutre);
                prm.setEnTeteCentreAutre(c.enTeteAutre);
                prm.setPiedDePageDroite(TTypeHeaderFooterExportationPlanning::thfepAutre);
                prm.setPiedDePageDroiteAutre(c.enTeteAutre);
            }
            const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Collège Jean Moulin"), largeurTextePDF());
            // The widths checked below make sense only if the side columns leave room for a grid
            // between them.
            ASSERT_FALSE(pdf.colonnesTropLarges());
            const double D = pdf.largeurBlocJours();
            const double A = pdf.largeurBlocAED();
            const int colonnes = pdf.nombrePagesLargeur();
            // Along the first band the pages follow each other on the axis from its start to its end; a
            // column left out, with nothing to read, leaves its minutes out between its neighbours.
            int fin = pdf.renvoieHoraireMinimum();
            // The end of the last page seen in the first band and its column. Both are captured by
            // reference and pass from one page to the next, so the pages must be visited in order.
            int colonne = 0;
            for (int i = 0; i < pdf.nombrePagesTotal(); ++i)
                testsupport::essaieLigne(
                    "page " + std::to_string(pdf.pages()[static_cast<std::size_t>(i)].numeroPage), [&] {
                        const TInformationPagePDF &page = pdf.pages()[static_cast<std::size_t>(i)];
                        // The column is compared with the number of columns of the cut, not with
                        // the number of pages written, which is smaller when a column is left out.
                        const bool derniere = page.numeroColonne == colonnes;
                        EXPECT_EQ(page.blocJoursDroite, derniere && c.deuxColonnesJour);
                        EXPECT_EQ(page.blocAEDDroite, derniere && c.deuxColonnesAED);
                        // Each band covers the same time axis with other rows, so following the
                        // first one is enough.
                        if (page.numeroLigne == 1) {
                            // Neighbouring columns must join to the minute. If columns 1, 2 and 4
                            // are written, column 4 follows a gap, and it is only asked not to
                            // start before column 2 ended.
                            if (page.numeroColonne == colonne + 1) {
                                EXPECT_EQ(page.tempsMin, fin);
                            } else {
                                EXPECT_GE(page.tempsMin, fin);
                            }
                            fin = page.tempsMax;
                            colonne = page.numeroColonne;
                        }
                        // The width the page really uses, block by block: a side column counts
                        // only where this page has it. It may reach the printable width but not go
                        // past it, with a millionth for rounding.
                        const double occupee = (page.blocJoursGauche ? D : 0) + (page.blocAEDGauche ? A : 0) +
                                               page.renvoieLargeurBlocQuadrillage(pdf.reglages().pixelsParMinute) +
                                               (page.blocAEDDroite ? A : 0) + (page.blocJoursDroite ? D : 0);
                        EXPECT_LE(occupee, page.largeurUtile + 1e-6);

                        const QRectF feuille(0, 0, page.largeur, page.hauteur);
                        const QRectF utile(page.margeGauche, page.margeHaut, page.largeurUtile, page.hauteurUtile);
                        const auto traces = dessine(pdf, i, t.theme);
                        int nomsDroite = 0;
                        QSet<QString> noms;
                        for (const qint64 id : page.listeIdentifiantsAED)
                            noms.insert(annee->equipe().objetParId(id)->renvoieNomAAfficher(prm.afficherDiminutifs()));
                        // On the right the order is mirrored: the grid, then the AED, then the
                        // days at the far edge. The AED column therefore starts one day column, if
                        // there is one, and one AED column before the end of the occupied width.
                        const double xAEDDroite = page.margeGauche + occupee - (page.blocJoursDroite ? D : 0) - A;
                        for (const TTraceDessin &x : traces) {
                            const QRectF r = emprise(x);
                            // Bounds compared one by one: QRectF::contains() refuses a line's flat rectangle.
                            ASSERT_TRUE(r.left() >= feuille.left() - 1e-6 && r.right() <= feuille.right() + 1e-6 &&
                                        r.top() >= feuille.top() - 1e-6 && r.bottom() <= feuille.bottom() + 1e-6)
                                << x.genre << " " << x.chaine.left(20).toStdString() << " at " << r.x() << "," << r.y()
                                << " " << r.width() << "x" << r.height() << " on " << page.largeur << "x"
                                << page.hauteur;
                            // Frames, cells and bars stay within the printable width, their strokes
                            // included.
                            if (x.genre == TTraceDessin::rectangle) {
                                // One point of tolerance on each side leaves room for the
                                // thickness of the outlines. Texts and lines are not held to this
                                // limit, as headers, footers and margin marks lie in the margins.
                                EXPECT_GE(r.left(), utile.left() - 1.0) << r.left();
                                EXPECT_LE(r.right(), utile.right() + 1.0) << r.right();
                            }
                            // Names only: a boarder's night count may share the column and the size.
                            if (page.blocAEDDroite && x.genre == TTraceDessin::texte &&
                                x.taillePolice == pdf.taillePoliceTextes() && noms.contains(x.chaine) &&
                                r.left() >= xAEDDroite - 1e-6 && r.right() <= xAEDDroite + A + 1e-6)
                                ++nomsDroite;
                        }
                        // Every row's name in the right-hand column.
                        if (page.blocAEDDroite)
                            EXPECT_EQ(nomsDroite, page.nombreLignes);
                    });
            // The joins alone would not show that the pages stop short; the last page of the first
            // band must also end where the axis ends.
            EXPECT_EQ(fin, pdf.renvoieHoraireMaximum());
        });
}

// The reported case read back by poppler: on the last page the right-hand day and AED
// columns, whole, within the page.
TEST(PlanningToPDFDessin, ColonnesDeDroiteEntieresDansLeFichier)
{
    // With five AED and the default settings the rows overflow one page in height, so the last
    // page of the file is both in the last column and in the second band. The ASSERTs below check
    // that before the text is read.
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 5, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    const Theme t;
    const TParametresApplicationExportationPlanning prm;
    const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Collège Jean Moulin"), largeurTextePDF());
    // Its rows take two bands of pages; the last page closes the last band, on the right.
    ASSERT_EQ(pdf.nombrePagesHauteur(), 2);
    ASSERT_EQ(pdf.pages().back().numeroColonne, pdf.nombrePagesLargeur());
    ASSERT_TRUE(pdf.pages().back().blocAEDDroite);
    ASSERT_TRUE(pdf.pages().back().blocJoursDroite);
    testsupport::DossierTemporaire dossier;
    const QString fichier = dossier.chemin(QStringLiteral("planning.pdf"));
    pdf.creerFichierPDF(fichier, t.theme);
    const int derniere = pdf.nombrePagesTotal();
    // With -bbox, pdftotext writes every word with its rectangle in points, measured from the top
    // left corner. The -f and -l options both name the last page, so no other page is mixed in.
    const QString bbox = lance(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(derniere),
                                QStringLiteral("-l"), QString::number(derniere), fichier, QStringLiteral("-")});
    // <page width="841.89" ...> then <word xMin=".." yMin=".." xMax=".." yMax="..">text</word>
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    const QRegularExpression mot(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                                                "yMax=\"[0-9.]+\">([^<]*)</word>"));
    // A pattern that finds nothing gives an empty capture, which converts to 0. The ASSERT on 800
    // then stops the test instead of comparing words with a width of zero; landscape A4 is 841.89
    // points wide.
    const double largeur = page.match(bbox).captured(1).toDouble();
    ASSERT_GT(largeur, 800);
    QStringList mots;
    for (auto it = mot.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 0.0) << m.captured(3).toStdString();
        // On the right the words must stay clear of the margin, give or take one point: a column
        // cut or pushed out would show there. On the left they only have to be on the sheet.
        EXPECT_LE(m.captured(2).toDouble(), largeur - MARGE + 1) << m.captured(3).toStdString();
        mots << m.captured(3);
    }
    // The tool splits at spaces, so a name in several parts arrives as several words. They are
    // joined again to look for the whole name; a day is a single word and is looked for in the
    // list itself.
    const QString texte = mots.join(QLatin1Char(' '));
    for (const qint64 id : pdf.pages().back().listeIdentifiantsAED) {
        const QString nom = annee->equipe().objetParId(id)->renvoieNomAAfficher(false);
        EXPECT_TRUE(texte.contains(nom)) << nom.toStdString() << " in " << texte.toStdString();
    }
    for (const TJours j : pdf.pages().back().listeJours)
        EXPECT_TRUE(mots.contains(zk::TJoursAssistant::renvoieJour(j, true)));
    const QString captures = dossierCaptures();
    lance(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), fichier,
                                       captures + QStringLiteral("/planning_pdf_5aed")});
}

// Time ranges x widths x orientations, written and read back: on every band the pages
// across follow each other along the axis, none without a minute, every word on its page,
// and the last page across shows the end of the axis beside the right-hand columns.
TEST(PlanningToPDFDessin, DecoupageDesPlagesEnLargeur)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 5, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    const Theme t;
    const testsupport::DossierTemporaire dossier;
    // In minutes: 7:30 to 18:00, 8:00 to 17:00, 7:30 to 18:30 and 10:00 to 12:00. The third ends
    // on a half hour and the last is short.
    const std::pair<int, int> plages[] = {{450, 1080}, {480, 1020}, {450, 1110}, {600, 720}};
    int fichiers = 0;
    for (const auto &plage : plages) {
        const int debut = plage.first;
        const int fin = plage.second;
        for (const double pixels : {2.0, 4.0, 5.0}) {
            for (const bool paysage : {true, false})
                testsupport::essaieLigne(
                    QStringLiteral("%1-%2, %3 points par minute, %4")
                        .arg(debut)
                        .arg(fin)
                        .arg(pixels)
                        .arg(paysage ? QStringLiteral("paysage") : QStringLiteral("portrait"))
                        .toStdString(),
                    [&] {
                        TParametresApplicationExportationPlanning prm;
                        prm.setPaysage(paysage);
                        prm.setPixelsParMinute(float(pixels));
                        prm.setPlageHoraireMin(debut);
                        prm.setPlageHoraireMax(fin);
                        const TPlanningHebdomadairePDF pdf(*annee, prm, QStringLiteral("Collège Jean Moulin"),
                                                           largeurTextePDF());
                        ASSERT_FALSE(pdf.colonnesTropLarges());
                        // The range asked for must be taken as it is, neither widened nor trimmed,
                        // since the expected ends of the pages are computed from it.
                        ASSERT_EQ(pdf.renvoieHoraireMinimum(), debut);
                        ASSERT_EQ(pdf.renvoieHoraireMaximum(), fin);
                        const int N = pdf.nombrePagesLargeur();
                        // The end of the page before in the same band. It goes back to the start
                        // of the range at each first column, because every band covers the whole
                        // axis again.
                        int precedente = debut;
                        for (const TInformationPagePDF &page : pdf.pages()) {
                            SCOPED_TRACE("page " + std::to_string(page.numeroPage));
                            if (page.numeroColonne == 1)
                                precedente = debut;
                            // Equality is asked here even between distant columns, so a column
                            // left out would fail: this year is expected to have something to read
                            // on every page across.
                            EXPECT_EQ(page.tempsMin, precedente);
                            // A page without a minute would still join its neighbours, so its
                            // length is checked apart.
                            EXPECT_GT(page.tempsMax, page.tempsMin);
                            precedente = page.tempsMax;
                            if (page.numeroColonne == N) {
                                EXPECT_EQ(page.tempsMax, fin);
                                EXPECT_TRUE(page.blocJoursDroite && page.blocAEDDroite);
                            }
                        }

                        // The same path serves all the combinations; each file is read back before
                        // the next one replaces it.
                        const QString fichier = dossier.chemin(QStringLiteral("planning.pdf"));
                        pdf.creerFichierPDF(fichier, t.theme);
                        const std::vector<PagePdf> lues = pagesPdf(fichier);
                        // The pages read and the pages planned are then taken at the same index,
                        // so their numbers must agree first.
                        ASSERT_EQ(static_cast<int>(lues.size()), pdf.nombrePagesTotal());
                        for (std::size_t i = 0; i < lues.size(); ++i) {
                            const PagePdf &lue = lues[i];
                            const TInformationPagePDF &page = pdf.pages()[i];
                            SCOPED_TRACE("page lue " + std::to_string(i + 1));
                            // The size comes from the file read back, not from the settings. Half
                            // a point is allowed on each side for the rounding of the page and
                            // word boxes.
                            const QRectF feuille(QPointF(0, 0), lue.taille);
                            for (const MotPdf &m : lue.mots)
                                EXPECT_TRUE(m.boite.left() >= -0.5 && m.boite.top() >= -0.5 &&
                                            m.boite.right() <= feuille.right() + 0.5 &&
                                            m.boite.bottom() <= feuille.bottom() + 0.5)
                                    << m.texte.toStdString() << " en " << m.boite.x() << "," << m.boite.y();
                            // The rest concerns the last page of a cut in several columns; a band
                            // that holds on one page is passed over.
                            if (page.numeroColonne != N || N == 1)
                                continue;
                            // The end of the axis and the right-hand columns, together.
                            const QString texte = lue.texte();
                            // The division is whole: 1110 minutes, 18:30, gives 18, so the label
                            // looked for is "18h", the last hour written before the end.
                            EXPECT_TRUE(texte.contains(QStringLiteral("%1h").arg(fin / 60))) << texte.toStdString();
                            for (const qint64 id : page.listeIdentifiantsAED)
                                EXPECT_TRUE(texte.contains(annee->equipe().objetParId(id)->renvoieNomAAfficher(false)));
                            for (const TJours j : page.listeJours)
                                EXPECT_TRUE(texte.contains(zk::TJoursAssistant::renvoieJour(j, true)));
                        }
                        // A failed ASSERT returns from the lambda before this line, so the counter
                        // holds the combinations that were written and read to the end.
                        ++fichiers;
                        // One combination is kept as images. Its first N pages are the first band,
                        // from the start of the axis to its end.
                        if (debut == 450 && fin == 1080 && pixels == 4.0 && paysage) {
                            const QString captures = dossierCaptures();
                            lance(QStringLiteral("pdftoppm"),
                                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                   QStringLiteral("-l"), QString::number(N), fichier,
                                   captures + QStringLiteral("/planning_pdf_7h30_18h")});
                        }
                    });
        }
    }
    // 4 ranges x 3 scales x 2 orientations. A smaller number means a combination stopped on the
    // way.
    EXPECT_EQ(fichiers, 24);
}

namespace {

// The pages of aFichier as pdftoppm renders them in grey at aResolution dots per inch, in order.
std::vector<QImage> pagesRendues(const QString &aFichier, int aResolution)
{
    const QFileInfo fichier(aFichier);
    // The images are named after the PDF and put beside it. The "-page" that follows the name
    // keeps the pages of planning1 apart from those of planning12 when they are listed.
    const QString racine = fichier.completeBaseName() + QStringLiteral("-page");
    lance(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(aResolution),
                                       aFichier, fichier.absolutePath() + QLatin1Char('/') + racine});
    std::vector<QImage> pages;
    // pdftoppm pads the page numbers with zeros to one length, so sorting by name gives the order
    // of the pages even past nine. Each image is turned into one byte a pixel, the form
    // encreDansLaZoneUtile() reads.
    for (const QString &nom :
         QDir(fichier.absolutePath()).entryList({racine + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name))
        pages.push_back(
            QImage(fichier.absolutePath() + QLatin1Char('/') + nom).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

// Whether anything is drawn inside the printable area of a page rendered at aResolution: the
// header, the footer and the margin marks lie outside it (two pixels kept off its edges, where a
// mark that ends on the margin bleeds).
bool encreDansLaZoneUtile(const QImage &aPage, const TInformationPagePDF &aInfo, int aResolution)
{
    // Pixels per point: at 24 dots per inch a point is a third of a pixel, and a margin of 56.69
    // points about 19 pixels.
    const double e = aResolution / 72.0;
    const QRect zone =
        QRectF(aInfo.margeGauche * e, aInfo.margeHaut * e, aInfo.largeurUtile * e, aInfo.hauteurUtile * e)
            .toAlignedRect()
            .adjusted(2, 2, -2, -2)
            .intersected(aPage.rect());
    // Anything but pure white is ink, so a thin line blurred to pale grey counts. If the image
    // could not be loaded its rectangle is empty, the loops do not run, and the page is reported
    // as having no ink.
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const uchar *ligne = aPage.constScanLine(y);
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (ligne[x] != 255)
                return true;
    }
    return false;
}

// How a sweep reads a file back: rendered as a reader sees it, or, cheaper, its pages counted and
// each page read from the painting alone.
enum class LectureDuFichier { rendue, peinte };

// A planning being made, put active in aAnnee: a few bars here and there, now and then an AED on
// a night.
void planningEbauche(TAnneeScolaire &aAnnee)
{
    const TOrganisationSemaine &organisation = aAnnee.organisationHebdomadaire();
    aAnnee.fixePlanningHebdomadaireActif(aAnnee.ajouteNouveauPlanningHebdomadaireVide(
        QStringLiteral("Ébauche"), QString(), organisation.renvoieGraduationOptimale()));
    TPlanningHebdomadaire &planning = *aAnnee.renvoiePlanningHebdomadaireActif();
    const TEquipe &equipe = aAnnee.equipe();
    // The number drawn is a number of tries, not of bars: a day without hours or a place already
    // taken uses up a try.
    for (int n = zk::TAleatoire::entreBornes(1, 8); n > 0; --n) {
        const TSurveillant &aed = *equipe.renvoieObjet(zk::TAleatoire::entier(equipe.effectif()));
        const auto jour = static_cast<TJours>(zk::TAleatoire::entier(5));
        const TPlageHoraireQuotidienne *plage = organisation.renvoiePlageHoraire(jour);
        if (plage == nullptr)
            continue;
        const int ouverture = plage->heureDebutEnMinutes();
        const int fermeture = plage->heureFinEnMinutes();
        // The start falls on a quarter of an hour from the opening: 8:00 to 18:00 has 600 / 15 =
        // 40 of them. The minimum of 1 keeps the draw possible on a day open for less than fifteen
        // minutes.
        const int debut = ouverture + 15 * zk::TAleatoire::entier(std::max(1, (fermeture - ouverture) / 15));
        // The length is a number of quarters of an hour, cut at closing time: three hours from
        // 17:00 on a day that closes at 18:00 give one hour.
        const int fin = std::min(fermeture, debut + 15 * zk::TAleatoire::entreBornes(1, 12));
        // An AED cannot be in two places, so the range must be free before the bar is added; the
        // first test rules out a bar of no length.
        if (fin > debut && planning.listeDesBarrettes().plageHoraireDisponible(jour, aed.id(), debut, fin))
            planning.listeDesBarrettes().ajouteBarrette(jour, aed.id(), aed.contratActuel()->id(),
                                                        aAnnee.listeDesPostes().renvoieIDAucunPoste(), debut, fin, 1.0f,
                                                        QString(), false);
    }
    // Where the day has a night, one chance in three to put a single AED on it. The number is
    // drawn only for such days, so the days with nights change the sequence of later draws.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        if (planning.uneNuit(static_cast<TJours>(j)) && zk::TAleatoire::entier(3) == 0)
            planning.positionneAEDSurNuit(static_cast<TJours>(j),
                                          equipe.renvoieObjet(zk::TAleatoire::entier(equipe.effectif()))->id(), false);
}

// Every minute of every bar of a row lies on a page written: a page left out held none.
void chaqueMinuteDesBarrettesEcrite(const TPlanningHebdomadairePDF &aPdf)
{
    const TPlanningHebdomadaire *planning = aPdf.annee().renvoiePlanningHebdomadaireActif();
    ASSERT_NE(planning, nullptr);
    const auto recouvre = [](const TBarrette &b, int aDebut, int aFin) {
        // The time shared by two ranges: from the later start to the earlier end, and 0 when they
        // do not meet. A bar from 480 to 720 on a page from 600 to 840 gives 720 - 600 = 120.
        return std::max(0, std::min(b.heureFinEnMinutes(), aFin) - std::max(b.heureDebutEnMinutes(), aDebut));
    };
    for (const TBarrette *b : planning->listeDesBarrettes().elements()) {
        // Nights and bars given to nobody are not drawn as bars in an AED's row, so they are not
        // counted.
        if (!b->barretteJour() || !b->attribuee())
            continue;
        bool aSaLigne = false;
        // The lists of the whole document this time, not of one page. The day and the AED are two
        // parallel lists, and a bar may have no row, for example when its day is not shown.
        for (qsizetype i = 0; i < aPdf.listeJours().size(); ++i)
            aSaLigne = aSaLigne || (aPdf.listeJours()[i] == b->jour() && aPdf.listeIdentifiantsAED()[i] == b->AEDid());
        int ecrites = 0;
        for (const TInformationPagePDF &page : aPdf.pages())
            if (ligneDe(page, b->jour(), b->AEDid()) >= 0)
                ecrites += recouvre(*b, page.tempsMin, page.tempsMax);
        // A bar without a row must be on no page. For the others the expected total stops at the
        // hours of the export: with a range from 10:00, a bar from 8:00 to 12:00 counts for 120
        // minutes, not 240.
        EXPECT_EQ(ecrites, aSaLigne ? recouvre(*b, aPdf.renvoieHoraireMinimum(), aPdf.renvoieHoraireMaximum()) : 0)
            << b->amplitudeFormatee().toStdString() << " le " << static_cast<int>(b->jour());
    }
}

} // namespace

// Every page of the file has something for its reader: some ink within its printable area, read
// back as a reader renders it, and, read from the painting, a bar, a boarding night or a name (the
// grid and the time scales alone are not enough), while no minute of a bar is lost with a page
// left out; the pages written are numbered among themselves. At the default settings, in the cases
// where there is little to draw, and over settings, sizes and plannings being made drawn with a
// fixed seed. A planning without a row is one page that says so.
TEST(PlanningToPDFDessin, AucunePageVide)
{
    // Built once and read without being changed. The order of the numbers matters: further down
    // the first year is taken as the one without AED and the fourth as the one with five.
    static const std::vector<std::unique_ptr<TAnneeScolaire>> annees = [] {
        std::vector<std::unique_ptr<TAnneeScolaire>> a;
        for (const int aed : {0, 1, 3, 5, 8})
            a.push_back(testsupport::anneeScolaireFactice(
                {.nombreAED = aed, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false}));
        return a;
    }();
    // Years whose planning is being made, one drawn for each draw: the fixture's week, with its
    // boarding nights and its short Wednesday, and the first morning's week.
    static const std::vector<std::unique_ptr<TAnneeScolaire>> ebauches = [] {
        std::vector<std::unique_ptr<TAnneeScolaire>> a;
        for (const int aed : {4, 9})
            a.push_back(testsupport::anneeScolaireFactice(
                {.nombreAED = aed, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false}));
        a.push_back(testsupport::anneeDeRentree(false));
        return a;
    }();
    const Theme t;
    const testsupport::DossierTemporaire dossier;
    constexpr int RESOLUTION = 24;
    // Gives each file its own name, so the images of one export cannot be listed with those of
    // another in the shared folder.
    int essai = 0;
    // The file of aAnnee under aPrm, read back page by page; aSansLigne: its one page says that no
    // AED works.
    const auto verifie = [&](const std::string &aNom, const TAnneeScolaire &aAnnee,
                             const TParametresApplicationExportationPlanning &aPrm, bool aSansLigne = false,
                             LectureDuFichier aLecture = LectureDuFichier::rendue) {
        testsupport::essaieLigne(aNom, [&] {
            const TPlanningHebdomadairePDF pdf(aAnnee, aPrm, QStringLiteral("Collège Jean Moulin"), largeurTextePDF());
            const QString fichier = dossier.chemin(QStringLiteral("planning%1.pdf").arg(++essai));
            pdf.creerFichierPDF(fichier, t.theme);
            const int total = pdf.nombrePagesTotal();
            std::vector<QImage> pages;
            if (aLecture == LectureDuFichier::rendue) {
                pages = pagesRendues(fichier, RESOLUTION);
                // The images are then read at the index of the page, so a missing one must stop
                // the case here.
                ASSERT_EQ(static_cast<int>(pages.size()), total);
            } else {
                ASSERT_EQ(champ(lance(QStringLiteral("pdfinfo"), {fichier}), QStringLiteral("Pages")).toInt(), total);
            }
            // Pages written and pages left out must make up the whole cut, columns times bands, so
            // that none disappears without being counted.
            EXPECT_EQ(total + pdf.nombrePagesVidesLaissees(), pdf.nombrePagesLargeur() * pdf.nombrePagesHauteur());
            for (std::size_t i = 0; i < pdf.pages().size(); ++i) {
                const TInformationPagePDF &page = pdf.pages()[i];
                SCOPED_TRACE("page " + std::to_string(i + 1) + " sur " + std::to_string(total) + ", ligne " +
                             std::to_string(page.numeroLigne) + " colonne " + std::to_string(page.numeroColonne) +
                             " de " + std::to_string(pdf.nombrePagesLargeur()) + " x " +
                             std::to_string(pdf.nombrePagesHauteur()));
                if (aLecture == LectureDuFichier::rendue) {
                    EXPECT_TRUE(encreDansLaZoneUtile(pages[i], page, RESOLUTION)) << "sans encre";
                }
                // Ink is not enough, since the grid leaves some on any page. The page is painted
                // again into the recorder to look for something that can be read.
                EXPECT_TRUE(quelqueChoseALire(dessine(pdf, static_cast<int>(i), t.theme), pdf, t.theme))
                    << "rien à lire";
                EXPECT_EQ(page.piedDePageCentre, QStringLiteral("Page %1/%2").arg(i + 1).arg(total));
            }
            if (!aSansLigne)
                chaqueMinuteDesBarrettesEcrite(pdf);
            // Without a row the document must be one page, and the sentence is looked for in the
            // file itself, not only in the painting.
            if (aSansLigne) {
                EXPECT_EQ(total, 1);
                EXPECT_TRUE(pagesPdf(fichier).at(0).texte().contains(pdf.texteSansLigne()))
                    << pdf.texteSansLigne().toStdString();
            }
        });
    };
    const TAnneeScolaire &sansAED = *annees[0];
    const TAnneeScolaire &cinqAED = *annees[3];
    {
        const TParametresApplicationExportationPlanning defaut;
        verifie("défaut, 5 AED", cinqAED, defaut);
        verifie("défaut, aucun AED", sansAED, defaut, true);
        // The first morning must be checked before the sweep, which makes another planning active
        // in this same year.
        verifie("défaut, première matinée", *ebauches[2], defaut);
        TParametresApplicationExportationPlanning plageVide;
        // The range ends before it starts, 15:00 to 10:00. With five AED the export must still
        // give pages that pass every check, and without AED its single page.
        plageVide.setPlageHoraireMin(15 * 60);
        plageVide.setPlageHoraireMax(10 * 60);
        verifie("plage vide, 5 AED", cinqAED, plageVide);
        verifie("plage vide, aucun AED", sansAED, plageVide, true);
        TParametresApplicationExportationPlanning samedi;
        // Nobody in this year works on Saturday, so there are AED but no row, and the page with
        // the sentence is expected as for a school without any.
        samedi.setJoursAffiches({TJours::tjourSamedi});
        verifie("un jour que personne ne travaille", cinqAED, samedi, true);
        TParametresApplicationExportationPlanning uneSeule;
        uneSeule.setToutSurUnePage(true);
        verifie("tout sur une page, aucun AED", sansAED, uneSeule, true);
    }
    // The seed makes every run draw the same cases. A draw added, removed or moved anywhere below
    // changes all the cases after it.
    zk::TAleatoire::fixeGraine(20262027);
    const auto oui = [] { return zk::TAleatoire::entier(2) == 1; };
    const auto tireReglages = [&] {
        TParametresApplicationExportationPlanning prm;
        prm.setPaysage(oui());
        prm.setToutSurUnePage(zk::TAleatoire::entier(6) == 0);
        prm.setHauteurLigne(zk::TAleatoire::entreBornes(10, 30));
        // Whole numbers from 10 up to 60 divided by 10, so the scale moves in tenths of a point a
        // minute, from 1 to 6.
        prm.setPixelsParMinute(static_cast<float>(zk::TAleatoire::entreBornes(10, 60)) / 10);
        prm.setAfficherDeuxGraduations(oui());
        prm.setAfficherDeuxColonnesJour(oui());
        prm.setAfficherDeuxColonnesAED(oui());
        prm.setRaboterBorneGraduation(oui());
        prm.setLimiteRabotageStockee(zk::TAleatoire::entreBornes(-1, 90));
        // Any value of the enumeration, drawn from its number of values; this relies on them
        // following each other from 0.
        prm.setMinutesParGraduation(
            static_cast<TGraduationsPossibles>(zk::TAleatoire::entier(TEnumInfo<TGraduationsPossibles>::nombre)));
        prm.setTaillePolice(zk::TAleatoire::entreBornes(4, 16));
        prm.setAffichageNuits(static_cast<TAffichageNuits>(zk::TAleatoire::entier(TEnumInfo<TAffichageNuits>::nombre)));
        prm.setAfficherTousLesAED(oui());
        prm.setAfficherMarquesMarges(oui());
        // A range of the user's, empty at times; days chosen, none worked at times.
        if (zk::TAleatoire::entier(3) == 0) {
            prm.setPlageHoraireMin(zk::TAleatoire::entreBornes(0, 1440));
            prm.setPlageHoraireMax(zk::TAleatoire::entreBornes(0, 1440));
        }
        if (zk::TAleatoire::entier(4) == 0) {
            TListeJours jours;
            // Each day is kept or not by a draw of its own, so the list may come out empty.
            for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
                if (oui())
                    jours << static_cast<TJours>(j);
            prm.setJoursAffiches(jours);
        }
        return prm;
    };
    const auto tirage = [&](const std::string &aGenre, int aNumero, const TAnneeScolaire &aAnnee,
                            LectureDuFichier aLecture) {
        const TParametresApplicationExportationPlanning prm = tireReglages();
        // Built ahead for its list of rows alone: whether it is empty tells verifie() which result
        // to expect, as settings drawn at random may leave no row.
        const TPlanningHebdomadairePDF apercu(aAnnee, prm, QString(), largeurTextePDF());
        // The name spells out the settings drawn, so a failure can be understood without replaying
        // the sweep. The nine values go to a single call of arg(), which fills %1 to %9 in one
        // pass.
        const std::string nom = aGenre + " " +
                                QStringLiteral("%1 : %2 AED, %3%4, ligne %5, %6 point(s) par minute, plage "
                                               "%7-%8, %9 ligne(s)")
                                    .arg(QString::number(aNumero), QString::number(aAnnee.equipe().effectif()),
                                         prm.paysage() ? QStringLiteral("paysage") : QStringLiteral("portrait"),
                                         prm.toutSurUnePage() ? QStringLiteral(", une seule page") : QString(),
                                         QString::number(prm.hauteurLigne()), QString::number(prm.pixelsParMinute()),
                                         QString::number(prm.plageHoraireMin()), QString::number(prm.plageHoraireMax()),
                                         QString::number(apercu.listeIdentifiantsAED().size()))
                                    .toStdString();
        verifie(nom, aAnnee, prm, apercu.listeIdentifiantsAED().isEmpty(), aLecture);
    };
    // The year is drawn as an argument, before the call, and the settings inside it, so each case
    // takes its draws in that order. These files are rendered page by page.
    for (int n = 0; n < 24; ++n)
        tirage("tirage", n, *annees[static_cast<std::size_t>(zk::TAleatoire::entier(static_cast<int>(annees.size())))],
               LectureDuFichier::rendue);
    for (int n = 0; n < 24; ++n) {
        TAnneeScolaire &annee =
            *ebauches[static_cast<std::size_t>(zk::TAleatoire::entier(static_cast<int>(ebauches.size())))];
        // The sketch must be in place before the PDF is built, since the export reads the active
        // planning. The year keeps the sketches of earlier rounds, but only the newest is active.
        planningEbauche(annee);
        // Read from the painting, with the pages of the file merely counted, which spares a
        // rendering for each of these cases.
        tirage("ébauche", n, annee, LectureDuFichier::peinte);
    }
}

// The weekly-planning PDF layout, with an injected text width: no font plays a part.
#include "src/exports/PlanningToPDF.h"

#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/RoutinesPDF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace thrx;
using zk::TJours;

namespace {

// Half the size per character: "Mercredi" at 14 is 56 points.
TLargeurTexte largeurFixe()
{
    return [](const QString &t, int taille) { return t.size() * taille * 0.5; };
}

const double MARGE = zk::centimetresEnPoints(2);

double hauteurUtile(bool paysage)
{
    return zk::renvoieHauteurPageA4(paysage) - 2 * MARGE;
}

double largeurUtile(bool paysage)
{
    return zk::renvoieLargeurPageA4(paysage) - 2 * MARGE;
}

std::vector<int> bandes(int lignes)
{
    return TPlanningHebdomadairePDF::decoupeEnHauteur(lignes, hauteurUtile(true), 24, true).lignesParBande;
}

const std::unique_ptr<TAnneeScolaire> &petiteAnnee()
{
    static const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 12, .nombrePlannings = 1, .avecSemainier = false, .avecEvenements = false});
    return annee;
}

} // namespace

TEST(PlanningToPDF, EpaisseursEntreDeuxJours)
{
    using L = QList<double>;
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieEpaisseurs({TJours::tjourLundi, TJours::tjourMardi}), (L{1.5, 1.0}));
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieEpaisseurs({TJours::tjourLundi, TJours::tjourMardi, TJours::tjourMardi}),
              (L{1.5, 1.0, 1.0}));
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieEpaisseurs({TJours::tjourJeudi, TJours::tjourJeudi}), (L{1.0, 1.0}));
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieEpaisseurs({}), L{});
}

TEST(PlanningToPDF, AxeSelonInternatEtNuits)
{
    using N = TAffichageNuits;
    struct Cas
    {
        bool internat;
        N nuits;
        int plageMin, plageMax;
        int mini, maxi;
    } cas[] = {
        {true, N::tanMontrerNuits, -1, -1, 0, 1440},
        {true, N::tanMontrerNuitsSaufMatinees, -1, -1, 450, 1440},
        {true, N::tanMasquerNuits, -1, -1, 450, 1110},
        {false, N::tanMontrerNuits, -1, -1, 450, 1110},
        // The user's range only narrows the organisation's.
        {true, N::tanMontrerNuits, 480, 1200, 480, 1110},
        {false, N::tanMasquerNuits, 300, 1000, 450, 1000},
    };
    for (const Cas &c : cas) {
        const auto [mini, maxi] =
            TPlanningHebdomadairePDF::renvoieAxe(450, 1110, c.internat, c.nuits, c.plageMin, c.plageMax);
        EXPECT_EQ(mini, c.mini);
        EXPECT_EQ(maxi, c.maxi);
    }
}

TEST(PlanningToPDF, DecoupageEnLargeurRabotePremierePageEtPagesDuMilieu)
{
    using V = std::vector<int>;
    using P = std::vector<std::pair<int, int>>;
    // D + A = 210, U = 728.5 (A4 landscape), p = 4, axis from 7:30 (450).
    struct Cas
    {
        const char *nom;
        TEntreeDecoupageLargeur e;
        V minutes;
    } cas[] = {
        // 129 then 182 a page planed to 120 and 180. Full middle pages would leave the last
        // page no minute beside the right-hand columns (a page « 1080-1080 »): the time is
        // shared out, the last page shows 16:00-18:00 beside them.
        {"7h30-18h", {630, 728.5, 80, 130, 4, true, true, true, 15}, V{120, 135, 135, 120, 120}},
        // Ten minutes more: the same five pages, the last one a step fuller.
        {"7h30-18h10", {640, 728.5, 80, 130, 4, true, true, true, 15}, V{120, 135, 135, 135, 115}},
        // Thirty minutes less: full middle pages leave the last one its 120 minutes.
        {"7h30-17h30", {600, 728.5, 80, 130, 4, true, true, true, 15}, V{120, 180, 180, 120}},
        // A few minutes beside the right-hand columns is not a step: shared out.
        {"7h30-15h40", {490, 728.5, 80, 130, 4, true, true, true, 15}, V{120, 135, 120, 115}},
        // Everything but the right-hand columns fits the first page: the two pages share.
        {"2 h", {120, 728.5, 80, 130, 4, true, true, true, 15}, V{60, 60}},
        {"2 h 10", {130, 728.5, 80, 130, 4, true, true, true, 15}, V{60, 70}},
        // Without planing: 129 then 182 a page, the rest on the last page.
        {"sans rabotage", {600, 728.5, 80, 130, 4, true, true, false, 15}, V{129, 182, 182, 107}},
        {"sans rabotage, partagé", {630, 728.5, 80, 130, 4, true, true, false, 15}, V{126, 126, 126, 126, 126}},
        // A planing limit above a page's minutes leaves the counts as they are,
        // and the last page's one step of 600 minutes is all its room: shared in minutes.
        {"limite de 600", {600, 728.5, 80, 130, 4, true, true, true, 600}, V{129, 171, 171, 129}},
        // Without right-hand columns the last page takes what is left.
        {"sans colonne à droite", {630, 728.5, 80, 130, 4, false, false, true, 15}, V{120, 180, 180, 150}},
        {"tout tient", {60, 728.5, 80, 130, 4, true, true, true, 15}, V{60}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        const TDecoupageLargeur l = TPlanningHebdomadairePDF::decoupeEnLargeur(c.e);
        EXPECT_EQ(l.minutesParColonne, c.minutes);
        EXPECT_EQ(l.nombrePages(), static_cast<int>(c.minutes.size()));
    }
    const auto l = TPlanningHebdomadairePDF::decoupeEnLargeur(cas[0].e);
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoiePlagesColonnes(l, 450, 1080),
              (P{{450, 570}, {570, 705}, {705, 840}, {840, 960}, {960, 1080}}));
}

TEST(PlanningToPDF, PartageDesMinutesEntreLesPages)
{
    using V = std::vector<int>;
    struct Cas
    {
        int total;
        V places;
        int pas;
        V parts;
    } cas[] = {
        {630, {120, 180, 180, 180, 120}, 15, {120, 135, 135, 120, 120}},
        {120, {120, 129}, 15, {60, 60}},
        // The pages before the last in whole steps, the last one the odd minutes.
        {125, {120, 129}, 15, {60, 65}},
        // The last page's room caps its share; the others take the rest.
        {400, {180, 180, 40}, 15, {180, 180, 40}},
        {300, {180, 180, 40}, 15, {135, 135, 30}},
        // Less than a step each: minutes, so that no page is left empty.
        {20, {120, 129}, 15, {10, 10}},
        {3, {120, 120, 120}, 15, {1, 1, 1}},
        // Steps that no page can hold: minutes.
        {600, {129, 182, 182, 182, 129}, 600, {120, 120, 120, 120, 120}},
        {0, {10, 10}, 15, {0, 0}},
        {7, {}, 15, {}},
        {7, {10}, 15, {7}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(std::to_string(c.total) + " par " + std::to_string(c.pas));
        const V parts = TPlanningHebdomadairePDF::partageMinutes(c.total, c.places, c.pas);
        EXPECT_EQ(parts, c.parts);
    }
}

TEST(PlanningToPDF, DecoupageEnHauteurAuxValeursParDefaut)
{
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieNombreLignesParPage(hauteurUtile(true), 2, 24), 16);
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieNombreLignesParPage(hauteurUtile(true), 1, 24), 18);
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieNombreLignesParPage(hauteurUtile(true), 0, 24), 20);
    EXPECT_EQ(TPlanningHebdomadairePDF::renvoieNombreLignesParPage(30, 1, 24), -1);
    EXPECT_EQ(bandes(0), (std::vector<int>{0}));
    EXPECT_EQ(bandes(16), (std::vector<int>{16}));
    EXPECT_EQ(bandes(17), (std::vector<int>{16, 1})); // not 18 and -1
    EXPECT_EQ(bandes(30), (std::vector<int>{18, 12}));
    EXPECT_EQ(bandes(36), (std::vector<int>{18, 18}));
    EXPECT_EQ(bandes(40), (std::vector<int>{18, 18, 4}));
    EXPECT_EQ(bandes(75), (std::vector<int>{18, 20, 19, 18}));
}

// Every option the dialog offers: every row goes on exactly one band within its room, and
// every minute of the axis on exactly one page of a band.
TEST(PlanningToPDF, BalayageDesOptionsDuDialogue)
{
    const int pas[] = {1, 2, 5, 10, 15, 20, 30, 45, 60};
    int cas = 0;
    for (const bool paysage : {true, false}) {
        const double U = largeurUtile(paysage);
        for (const bool deux : {false, true}) {
            for (int h = 10; h <= 30; ++h) {
                for (const bool tout : {false, true}) {
                    for (int M = 0; M <= 280; ++M) {
                        const double V = tout ? M * h + 37.0 * (deux ? 2 : 1) : hauteurUtile(paysage);
                        const auto b = TPlanningHebdomadairePDF::decoupeEnHauteur(M, V, h, deux).lignesParBande;
                        const auto place = [&](int k) {
                            return TPlanningHebdomadairePDF::renvoieNombreLignesParPage(V, k, h);
                        };
                        ASSERT_FALSE(b.empty());
                        int total = 0;
                        for (std::size_t i = 0; i < b.size(); ++i) {
                            const int echelles = (i == 0 ? 1 : 0) + (i + 1 == b.size() && deux ? 1 : 0);
                            ASSERT_LE(b[i], place(echelles)) << "h " << h << " M " << M << " bande " << i;
                            ASSERT_GE(b[i], M > 0 ? 1 : 0) << "h " << h << " M " << M;
                            total += b[i];
                        }
                        ASSERT_EQ(total, M) << "h " << h << " M " << M;
                        if (tout) {
                            ASSERT_EQ(b.size(), 1u);
                        }
                        ++cas;
                    }
                }
            }
            for (int p = 1; p <= 100; ++p) {
                for (const int s : pas) {
                    for (const bool colonnes : {false, true}) {
                        for (const int T : {0, 37, 630, 1440}) {
                            for (const double A : {130.0, 400.0}) {
                                const TEntreeDecoupageLargeur e{T, U, 80, A, double(p), colonnes, deux, true, s};
                                const TDecoupageLargeur l = TPlanningHebdomadairePDF::decoupeEnLargeur(e);
                                const auto plages = TPlanningHebdomadairePDF::renvoiePlagesColonnes(l, 400, 400 + T);
                                ASSERT_EQ(static_cast<int>(plages.size()), l.nombrePages());
                                ASSERT_GE(l.nombrePages(), 1);
                                int somme = 0;
                                for (const int m : l.minutesParColonne)
                                    somme += m;
                                ASSERT_EQ(somme, T) << "p " << p << " pas " << s << " A " << A;
                                int debut = 400;
                                const double droite = (colonnes ? 80 : 0) + (deux ? A : 0);
                                // Columns that leave no minute beside them on the first
                                // page: the dialog warns, and that page holds no time.
                                const bool gaucheSansPlace = U - 80 - A < p;
                                for (std::size_t i = 0; i < plages.size(); ++i) {
                                    // Every page within the printable width, the columns
                                    // of its sides included.
                                    const double occupee = (i == 0 ? 80 + A : 0) +
                                                           (plages[i].second - plages[i].first) * p +
                                                           (i + 1 == plages.size() ? droite : 0);
                                    if (80 + A <= U && droite <= U) {
                                        ASSERT_LE(occupee, U + 1e-6) << "p " << p << " pas " << s << " T " << T;
                                    }
                                    ASSERT_EQ(plages[i].first, debut) << "p " << p << " pas " << s << " T " << T;
                                    ASSERT_GE(plages[i].second, plages[i].first);
                                    // No page across without a minute of the axis, the last
                                    // one beside the right-hand columns included.
                                    if (T > 0 && !gaucheSansPlace) {
                                        ASSERT_GT(plages[i].second, plages[i].first)
                                            << "p " << p << " pas " << s << " T " << T << " A " << A << " page " << i;
                                    }
                                    debut = plages[i].second;
                                }
                                ASSERT_EQ(debut, 400 + T) << "p " << p << " pas " << s << " T " << T << " A " << A;
                                ++cas;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(cas, 0);
}

TEST(PlanningToPDF, LignesDeLAnneeFactice)
{
    const TAnneeScolaire &annee = *petiteAnnee();
    TParametresApplicationExportationPlanning prm;
    const TPlanningHebdomadairePDF pdf(annee, prm, QStringLiteral("Collège"), largeurFixe());

    // Rows grouped by day in weekday order, each (day, AED) once, only AED that work.
    std::set<std::pair<int, qint64>> vus;
    const TPlanningHebdomadaire &planning = *annee.renvoiePlanningHebdomadaireActif();
    ASSERT_FALSE(pdf.listeIdentifiantsAED().isEmpty());
    for (qsizetype i = 0; i < pdf.listeJours().size(); ++i) {
        const auto j = pdf.listeJours()[i];
        if (i > 0) {
            EXPECT_LE(pdf.listeJours()[i - 1], j);
        }
        EXPECT_TRUE(planning.listeDesBarrettes().aedTravaille(pdf.listeIdentifiantsAED()[i], j));
        EXPECT_TRUE(vus.insert({int(j), pdf.listeIdentifiantsAED()[i]}).second);
    }
    // Every row on exactly one band, in order, and page records in band order.
    EXPECT_EQ(pdf.nombrePagesTotal(), pdf.nombrePagesLargeur() * pdf.nombrePagesHauteur());
    ASSERT_EQ(static_cast<int>(pdf.pages().size()), pdf.nombrePagesTotal());
    QList<qint64> ids;
    for (const TInformationPagePDF &page : pdf.pages()) {
        EXPECT_EQ(page.numeroPage, (page.numeroLigne - 1) * pdf.nombrePagesLargeur() + page.numeroColonne);
        EXPECT_EQ(page.listeIdentifiantsAED.size(), page.nombreLignes);
        if (page.numeroColonne == 1)
            ids += page.listeIdentifiantsAED;
        EXPECT_EQ(page.blocAEDGauche, page.numeroColonne == 1);
        EXPECT_EQ(page.blocGraduationHaut, page.numeroLigne == 1);
        EXPECT_EQ(page.enteteGauche, planning.intitule());
        EXPECT_EQ(page.enteteDroite, QStringLiteral("Collège"));
        EXPECT_EQ(page.piedDePageCentre, QStringLiteral("Page %1/%2").arg(page.numeroPage).arg(pdf.nombrePagesTotal()));
    }
    EXPECT_EQ(ids, pdf.listeIdentifiantsAED());
    // The team keeps its order.
    EXPECT_EQ(annee.equipe().renvoieListeIdentifiants(), petiteAnnee()->equipe().renvoieListeIdentifiants());
}

TEST(PlanningToPDF, JoursChoisisEtTousLesAED)
{
    const TAnneeScolaire &annee = *petiteAnnee();
    TParametresApplicationExportationPlanning prm;
    // Saturday is not worked: it gets no row, even with every AED asked.
    prm.setJoursAffiches({TJours::tjourSamedi, TJours::tjourMardi});
    prm.setAfficherTousLesAED(true);
    const TPlanningHebdomadairePDF pdf(annee, prm, QString(), largeurFixe());
    EXPECT_EQ(pdf.listeIdentifiantsAED().size(), annee.equipe().effectif());
    for (const TJours j : pdf.listeJours())
        EXPECT_EQ(j, TJours::tjourMardi);

    // Out-of-range stored values are brought back into the dialog's range.
    prm.setHauteurLigne(500);
    prm.setPixelsParMinute(0);
    prm.setLimiteRabotageStockee(0);
    prm.setPlageHoraireMin(5000);
    prm.setTaillePolice(99);
    const TPlanningHebdomadairePDF borne(annee, prm, QString(), largeurFixe());
    EXPECT_EQ(borne.reglages().taillePolice, 16);
    EXPECT_EQ(borne.reglages().hauteurLigne, 30);
    EXPECT_EQ(borne.reglages().pixelsParMinute, 1.0);
    EXPECT_EQ(borne.reglages().limiteRabotage, 15);
    EXPECT_EQ(borne.renvoieHoraireMinimum(), annee.organisationHebdomadaire().renvoiePlusPetiteHeureDebut());
}

// The day and AED columns are measured at the font size of their texts: a smaller size
// leaves the time axis more room.
TEST(PlanningToPDF, ColonnesALaTailleDeLaFonte)
{
    const TAnneeScolaire &annee = *petiteAnnee();
    int pagesPrecedentes = 0;
    for (const int taille : {16, 12, 6})
        testsupport::essaieLigne(taille, [&] {
            TParametresApplicationExportationPlanning prm;
            prm.setTaillePolice(taille);
            const TPlanningHebdomadairePDF pdf(annee, prm, QString(), largeurFixe());
            ASSERT_EQ(pdf.taillePoliceTextes(), taille);
            // "Mercredi" and "Dimanche", the widest day names, at half the size per character.
            EXPECT_DOUBLE_EQ(pdf.largeurBlocJours(), 8 * taille * 0.5 + 10);
            double nom = 0;
            for (const TSurveillant *a : annee.equipe().elements())
                nom = std::max(nom, a->renvoieNomAAfficher(false).size() * taille * 0.5);
            const double glyphes = annee.organisationHebdomadaire().internat() ? 2.0 * pdf.tailleGlyphInternat() : 0.0;
            EXPECT_DOUBLE_EQ(pdf.largeurBlocAED(), nom + glyphes + 20);
            if (pagesPrecedentes > 0) {
                EXPECT_LE(pdf.nombrePagesTotal(), pagesPrecedentes);
            }
            pagesPrecedentes = pdf.nombrePagesTotal();
        });
}

TEST(PlanningToPDF, ToutSurUnePageALaTailleDuContenu)
{
    const TAnneeScolaire &annee = *petiteAnnee();
    TParametresApplicationExportationPlanning prm;
    prm.setToutSurUnePage(true);
    prm.setPaysage(false);
    const TPlanningHebdomadairePDF pdf(annee, prm, QString(), largeurFixe());
    ASSERT_EQ(pdf.nombrePagesTotal(), 1);
    const TInformationPagePDF &page = pdf.pages().front();
    const int T = pdf.renvoieHoraireMaximum() - pdf.renvoieHoraireMinimum();
    EXPECT_NEAR(page.largeur, 2 * (pdf.largeurBlocJours() + pdf.largeurBlocAED()) + T * 4 + 2 * MARGE, 1e-6);
    EXPECT_NEAR(page.hauteur, pdf.listeIdentifiantsAED().size() * 24 + 74 + 2 * MARGE, 1e-6);
    EXPECT_EQ(page.nombreLignes, pdf.listeIdentifiantsAED().size());
    EXPECT_EQ(page.tempsMin, pdf.renvoieHoraireMinimum());
    EXPECT_EQ(page.tempsMax, pdf.renvoieHoraireMaximum());
    EXPECT_TRUE(page.blocAEDDroite && page.blocJoursDroite && page.blocGraduationBas);
}

TEST(PlanningToPDF, ColonnesPlusLargesQueLaPage)
{
    const TAnneeScolaire &annee = *petiteAnnee();
    TParametresApplicationExportationPlanning prm;
    prm.setPaysage(false);
    EXPECT_FALSE(TPlanningHebdomadairePDF(annee, prm, QString(), largeurFixe()).colonnesTropLarges());
    // Names 400 points wide: the day and AED columns leave the axis no room.
    const TPlanningHebdomadairePDF large(annee, prm, QString(), [](const QString &, int) { return 400.0; });
    EXPECT_TRUE(large.colonnesTropLarges());
    // Still laid out: every minute on a page, every row on a band.
    int minutes = 0;
    for (const TInformationPagePDF &page : large.pages())
        if (page.numeroLigne == 1)
            minutes += page.tempsMax - page.tempsMin;
    EXPECT_EQ(minutes, large.renvoieHoraireMaximum() - large.renvoieHoraireMinimum());
}

// The rules of the planner views as plain functions, in tables: the refresh steps each
// change asks for, the hours and units of the time line, the fill requests, the cell
// backgrounds, the day separators, the hints, the glyph tables and boxes, the colouring
// modes; the shown AED and posts, the clipboard and the menu payload.
#include "src/classes/TModeColorationBarrettesAssistant.h"
#include "src/classes/TTheme.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/planner/base/DessinPlanner.h"
#include "src/planner/base/MenuInfos.h"
#include "src/planner/base/MiseAJourPlanner.h"
#include "src/planner/base/MiseEnPagePlanner.h"
#include "src/planner/base/PeinturePlanner.h"
#include "src/planner/base/PressePapiers.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "zk/src/gui/Couleurs.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

using namespace thrx;
using zk::TJours;

namespace {

// "1111110": the seven flags in step order.
QString drapeaux(const TMiseAJourPlanner &aMiseAJour)
{
    // Character k of the result stands for the step whose enum value is k, so the string is read
    // from left to right as steps 1 to 7. "1010000", the zoom, means steps 1 and 3. The loop
    // relies on the enum values running from 1 to 7 without a gap: a renumbered step would shift
    // the meaning of the strings in the table below.
    QString s;
    for (int e = 1; e <= 7; ++e)
        s += aMiseAJour.demande(static_cast<TEtapeMiseAJour>(e)) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Pins which steps each kind of change asks for. Only the set of steps is checked here; the order
// they run in is the subject of the next test. A new kind of change needs a row of its own, since
// nothing links this table to the list of factory functions.
TEST(PlannerRegles, DrapeauxDeMiseAJourParChangement)
{
    struct Cas
    {
        const char *changement;
        TMiseAJourPlanner drapeaux;
        const char *attendu;
    };
    // The bool given to some factories separates the planning from the weekly template.
    // barretteRemaniee(true) yields 0110011 and barretteRemaniee(false) yields 0110000: steps 6
    // and 7, the source planning and the detached plannings, are asked for only in the first case.
    // affichageComplet() leaves step 7 out, while diminutifs() and listePlannings() ask for all
    // seven.
    const Cas cas[] = {
        {"miseAJourAffichage", TMiseAJourPlanner::affichageComplet(), "1111110"},
        {"AED affichés", TMiseAJourPlanner::changementAEDAffiches(), "1111100"},
        {"postes affichés", TMiseAJourPlanner::changementPostesAffiches(), "1111000"},
        {"choix des AED validé", TMiseAJourPlanner::choixValide(true), "1111100"},
        {"choix des postes validé", TMiseAJourPlanner::choixValide(false), "1111000"},
        {"diminutifs", TMiseAJourPlanner::diminutifs(), "1111111"},
        {"paramètres d'affichage", TMiseAJourPlanner::parametresAffichage(), "1110000"},
        {"zoom", TMiseAJourPlanner::zoom(), "1010000"},
        {"touche G", TMiseAJourPlanner::timeline(), "1000000"},
        {"touche I ou C", TMiseAJourPlanner::modeParTouche(), "0110000"},
        {"informations choisies", TMiseAJourPlanner::modeInformationsChoisi(), "0101100"},
        {"coloration choisie", TMiseAJourPlanner::modeColorationChoisi(), "0100000"},
        {"barrette permutée, planning", TMiseAJourPlanner::barretteRemaniee(true), "0110011"},
        {"barrette coupée, semainier", TMiseAJourPlanner::barretteRemaniee(false), "0110000"},
        {"poste du tampon", TMiseAJourPlanner::posteTampon(), "0110011"},
        {"barrettes supprimées", TMiseAJourPlanner::barrettesModifiees(true), "0110111"},
        {"coefficient", TMiseAJourPlanner::coefficient(), "0110111"},
        {"undo", TMiseAJourPlanner::undo(true), "1110111"},
        {"ajout d'un AED, semainier", TMiseAJourPlanner::apresChangementAED(false), "1111100"},
        {"ajout d'un poste", TMiseAJourPlanner::apresAjoutPoste(true), "1111011"},
        {"postes modifiés", TMiseAJourPlanner::apresChangementPostes(true), "1011011"},
        {"postes supprimés", TMiseAJourPlanner::apresSuppressionPostes(true), "1111011"},
        {"couleurs des AED", TMiseAJourPlanner::apresCouleursAED(true), "1110111"},
        {"couleurs des postes", TMiseAJourPlanner::apresCouleursPostes(false), "1110000"},
        {"planning ajouté ou supprimé", TMiseAJourPlanner::listePlannings(), "1111111"},
        {"autre planning affiché", TMiseAJourPlanner::planningRecharge(), "1110111"},
        {"barrettes d'un planning", TMiseAJourPlanner::barrettesPlanning(), "0110111"},
        {"vue construite", TMiseAJourPlanner::premierAffichage(), "1110011"},
        {"planning détaché", TMiseAJourPlanner::detachement(), "0110011"},
        {"fenêtre détachée fermée", TMiseAJourPlanner::fenetreDetacheeFermee(), "0110000"},
        {"planning verrouillé", TMiseAJourPlanner::verrouillage(), "0110000"},
        {"planning modifié ailleurs", TMiseAJourPlanner::planningModifieAilleurs(), "1110100"},
        {"semainier modifié", TMiseAJourPlanner::semainier(), "1110100"},
        {"jours affichés", TMiseAJourPlanner::joursAffiches(), "1110000"},
        {"ouverture exceptionnelle", TMiseAJourPlanner::ouvertureExceptionnelle(), "1100100"},
        {"grille seule", TMiseAJourPlanner::grille(), "1100000"},
    };
    // The French label is streamed into the failure message, because two differing flag strings
    // alone would not tell which row broke; several rows expect the same string.
    for (const Cas &c : cas)
        EXPECT_EQ(drapeaux(c.drapeaux), QLatin1String(c.attendu)) << c.changement;
}

// The digits in the test name are the run order: step 5 comes before step 4, so the order is not
// that of the enum values. A loop from 1 to 7 over the flags would therefore not be a valid way to
// run the steps.
TEST(PlannerRegles, EtapesDansLOrdre1235467)
{
    using enum TEtapeMiseAJour;
    // With the seven flags set, the list shows the whole order: the summary panel comes before the
    // memorising of what is shown.
    EXPECT_EQ(TMiseAJourPlanner::diminutifs().ordreEtapes(),
              (std::vector<TEtapeMiseAJour>{temMiseEnPage, temItems, temBarreOutils, temPanneauResume,
                                            temMemoriserAffiches, temPlanningSource, temPlanningsDetaches}));
    // A partial request keeps the same relative order. Flags 0101100 are steps 2, 4 and 5, and
    // they come out as 2, 5, 4.
    EXPECT_EQ(TMiseAJourPlanner::modeInformationsChoisi().ordreEtapes(),
              (std::vector<TEtapeMiseAJour>{temItems, temPanneauResume, temMemoriserAffiches}));
    // A default-constructed request has no flag set, so it yields an empty list and asks for no
    // work.
    EXPECT_TRUE(TMiseAJourPlanner().ordreEtapes().empty());
}

// Monday to Friday; Wednesday closes at aFinMercredi; nights from Monday to Thursday when
// aInternat.
std::unique_ptr<TOrganisationSemaine> organisation(int aDebut, int aFin, bool aInternat, int aFinMercredi = -1)
{
    // Times are minutes since midnight, so 450 is 7h30 and 1080 is 18h. Saturday and Sunday get no
    // opening range, which makes them the closed days of the tests below.
    auto o = std::make_unique<TOrganisationSemaine>();
    for (int j = 0; j < 5; ++j) {
        const auto jour = static_cast<TJours>(j);
        // The default of -1 fails the test on aFinMercredi, so Wednesday then closes like the
        // other days. With 780 it closes at 13h while the others keep aFin.
        const int fin = j == 2 && aFinMercredi > 0 ? aFinMercredi : aFin;
        o->fixePlageHoraire(jour, std::make_unique<TPlageHoraireQuotidienne>(jour, aDebut, fin));
    }
    o->setInternat(aInternat);
    // The loop stops at 4, not 5: Friday gets no night of its own. The cell background and night
    // tests depend on this asymmetry between Thursday and Friday.
    for (int j = 0; j < 4; ++j)
        o->setNuitInternat(static_cast<TJours>(j), aInternat);
    // The active days are derived from the ranges and the nights, so they are computed once both
    // are in place. A test that changes a range afterwards has to call this again.
    o->calculeJoursActifs();
    return o;
}

// Checks two stages of the time line: the minutes to show, from the opening hours and the choice
// made for nights, then the conversion of those minutes into unit indexes for a given step.
TEST(PlannerRegles, HeuresEtUnitesDeLaTimeline)
{
    const auto externat = organisation(450, 1080, false);
    const auto internat = organisation(450, 1080, true);
    // 1440 is midnight at the end of the day, one past the last minute that the time line can
    // show.
    const auto jusquAMinuit = organisation(450, 1440, false);
    const auto sansPlage = std::make_unique<TOrganisationSemaine>();
    struct Cas
    {
        const char *nom;
        // Plain pointer to an organisation owned by the locals above, which outlive the table.
        const TOrganisationSemaine *organisation;
        TAffichageNuits nuits;
        THeuresAffichage attendu;
    };
    // Nights widen the range only when there is boarding: whole nights give 0 to 1439, evenings
    // alone keep the opening at 450 and stretch the end to 1439, hidden nights give the opening
    // hours back. A closing time of 1440 is brought down to 1439, and an organisation without any
    // range falls back to the whole day.
    const Cas cas[] = {
        {"externat", externat.get(), TAffichageNuits::tanMontrerNuits, {450, 1080}},
        {"internat, nuits entières", internat.get(), TAffichageNuits::tanMontrerNuits, {0, 1439}},
        {"internat, soirées", internat.get(), TAffichageNuits::tanMontrerNuitsSaufMatinees, {450, 1439}},
        {"internat, nuits masquées", internat.get(), TAffichageNuits::tanMasquerNuits, {450, 1080}},
        {"fermeture à minuit", jusquAMinuit.get(), TAffichageNuits::tanMasquerNuits, {450, 1439}},
        {"aucune plage horaire", sansPlage.get(), TAffichageNuits::tanMasquerNuits, {0, 1439}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(heuresAffichage(*c.organisation, c.nuits), c.attendu) << c.nom;
    // Each bound is divided by the unit length: 450 / 15 = 30 and 1080 / 15 = 72.
    EXPECT_EQ(unitesAffichage({450, 1080}, 15), (TUnitesAffichage{30, 72}));
    // The division drops the remainder: 1439 / 60 gives 23, the last hour of the day, not 24.
    EXPECT_EQ(unitesAffichage({0, 1439}, 60), (TUnitesAffichage{0, 23}));
    // An opening inside a unit rounds down: 465 / 30 is 15.5 and gives 15, so the line starts at
    // 7h30 and the opening at 7h45 stays visible.
    EXPECT_EQ(unitesAffichage({465, 1080}, 30), (TUnitesAffichage{15, 36}));
}

// Checks how the size constraint, the two fill requests and the orientation combine into the zoom
// state. A fill request is spent at once: the resulting constraint is the free one, so it does not
// go on imposing itself.
TEST(PlannerRegles, DemandesDeRemplissageUneSeuleFois)
{
    using enum TContrainteAffichage;
    struct Cas
    {
        const char *nom;
        TContrainteAffichage contrainte;
        bool largeur, hauteur, horizontal;
        TEtatZoom attendu;
    };
    // The first two flags of the expected state follow the axes of the planner, not those of the
    // screen. Filling the width sets the second flag in the horizontal layout and the first in the
    // vertical one; filling the height does the reverse. Automatic sizing sets both and stays
    // automatic, but a width request made on top of it fills that axis alone and switches to free
    // sizes. The last flag is true as soon as one axis is filled.
    const Cas cas[] = {
        {"libre", tcaTaillesLibres, false, false, true, {false, false, tcaTaillesLibres, false}},
        {"libre, largeur, horizontal", tcaTaillesLibres, true, false, true, {false, true, tcaTaillesLibres, true}},
        {"libre, largeur, vertical", tcaTaillesLibres, true, false, false, {true, false, tcaTaillesLibres, true}},
        {"libre, hauteur, horizontal", tcaTaillesLibres, false, true, true, {true, false, tcaTaillesLibres, true}},
        {"libre, hauteur, vertical", tcaTaillesLibres, false, true, false, {false, true, tcaTaillesLibres, true}},
        {"automatique", tcaTaillesAutomatiques, false, false, true, {true, true, tcaTaillesAutomatiques, true}},
        {"automatique, largeur", tcaTaillesAutomatiques, true, false, true, {false, true, tcaTaillesLibres, true}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(etatZoom(c.contrainte, c.largeur, c.hauteur, c.horizontal), c.attendu) << c.nom;
}

TEST(PlannerRegles, CotesDesBandeaux)
{
    using widgets::PlannerSides;
    // This call and the next differ only in the first argument, which adds the far side to the
    // near one.
    EXPECT_EQ(cotesPositions(true, true, false), PlannerSides::NearAndFar);
    EXPECT_EQ(cotesPositions(false, true, false), PlannerSides::Near);
    EXPECT_EQ(cotesGroupes(false), PlannerSides::Near);
    // With the same second argument, the first one set to true removes the time line band from
    // both sides.
    EXPECT_EQ(cotesTimeline(true, true), PlannerSides::None);
    EXPECT_EQ(cotesTimeline(false, true), PlannerSides::NearAndFar);
    // 17 November 2025 is a Monday, so three days later is still in the same week and seven days
    // later is the next Monday.
    const QDate lundi(2025, 11, 17);
    // The first argument hides the indicator even when the two dates are equal.
    EXPECT_FALSE(indicateurHeureVisible(true, true, false, lundi, lundi));
    // With the third argument true, the two dates must fall in the same week: Monday and Thursday
    // pass, Monday and the next Monday do not.
    EXPECT_TRUE(indicateurHeureVisible(false, true, true, lundi, lundi.addDays(3)));
    EXPECT_FALSE(indicateurHeureVisible(false, true, true, lundi, lundi.addDays(7)));
    // With the third argument false the week no longer matters, and the same pair of Mondays shows
    // the indicator.
    EXPECT_TRUE(indicateurHeureVisible(false, true, false, lundi, lundi.addDays(7)));
}

// Checks the coloured part of a cell: a start and an end given as fractions of the cell, and the
// colour for that part. The colour depends on the opening hours, on the night before, on the night
// that follows and on the contract.
TEST(PlannerRegles, FondDesCellules)
{
    using enum TCouleurCellule;
    // Open from 7h45 to 18h, Wednesday closing at 13h, with nights from Monday to Thursday. The
    // opening at 465 is chosen to fall in the middle of a half-hour cell.
    const auto o = organisation(465, 1080, true, 780);
    const TJourCellules lundi = TJourCellules::depuis(*o, TJours::tjourLundi, true);
    const TJourCellules mardi = TJourCellules::depuis(*o, TJours::tjourMardi, true);
    const TJourCellules mercredi = TJourCellules::depuis(*o, TJours::tjourMercredi, true);
    const TJourCellules vendredi = TJourCellules::depuis(*o, TJours::tjourVendredi, true);
    const TJourCellules samedi = TJourCellules::depuis(*o, TJours::tjourSamedi, true);
    // A copy of Monday in which only the contract flag changes, so that its row and the "pendant
    // l'ouverture" row, both from 600 to 630, differ for that reason alone.
    TJourCellules sansContrat = lundi;
    sansContrat.contratActif = false;
    // Thursday's night ends Friday morning; Friday has no night.
    struct Cas
    {
        const char *nom;
        TJourCellules jour;
        // Bounds of the cell in minutes since midnight.
        int debut, fin;
        TFondCellule attendu;
    };
    // A cell cut by a bound is coloured on its closed side only. For 450 to 480 with an opening at
    // 465, (465 - 450) / 30 = 0.5, so the colour covers 0.0 to 0.5; for 1065 to 1095 with a
    // closing at 1080 it covers 0.5 to 1.0. Outside opening hours the boarding colour needs a
    // night there: Monday morning has none before it and Friday evening none after it, so both are
    // simply closed, while Wednesday at 14h is already past its closing at 13h.
    const Cas cas[] = {
        {"7h30-8h, ouverture à 7h45: la moitié", mardi, 450, 480, {0.0, 0.5, tccInternat}},
        {"avant l'ouverture", mardi, 420, 450, {0.0, 1.0, tccInternat}},
        {"lundi matin, pas de nuit la veille", lundi, 420, 450, {0.0, 1.0, tccFermee}},
        {"pendant l'ouverture", lundi, 600, 630, {0.0, 1.0, tccVide}},
        {"sans contrat", sansContrat, 600, 630, {0.0, 1.0, tccAucunContrat}},
        {"fermeture à 18h dans 17h45-18h15", lundi, 1065, 1095, {0.5, 1.0, tccInternat}},
        {"après la fermeture", lundi, 1200, 1230, {0.0, 1.0, tccInternat}},
        {"mercredi après-midi", mercredi, 840, 870, {0.0, 1.0, tccInternat}},
        {"vendredi matin, après la nuit de jeudi", vendredi, 420, 450, {0.0, 1.0, tccInternat}},
        {"vendredi soir, pas de nuit", vendredi, 1200, 1230, {0.0, 1.0, tccFermee}},
        {"samedi, jour fermé", samedi, 600, 630, {0.0, 1.0, tccFermee}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(fondCellule(c.jour, c.debut, c.fin), c.attendu) << c.nom;
}

// A day active only by its night has no opening hours: closed by day, its night placed
// by the night rule (from the next day's closing time), never a crash.
TEST(PlannerRegles, JourSansPlageHoraireActifParSaNuit)
{
    using enum TCouleurCellule;
    // Here the days open at 8h and close at 17h, and Tuesday keeps the night given by the helper
    // when its range is taken away.
    auto o = organisation(480, 1020, true);
    // A null range removes the opening hours of that day.
    o->fixePlageHoraire(TJours::tjourMardi, nullptr);
    // The helper computed the active days while Tuesday still had its range, so they are computed
    // again to take the removal into account.
    o->calculeJoursActifs();
    const TJourCellules mardi = TJourCellules::depuis(*o, TJours::tjourMardi, true);
    // The day counts as worked although it has no opening range: code that reads the range must
    // test the optional first, whatever this flag says.
    EXPECT_TRUE(mardi.travaille);
    EXPECT_FALSE(mardi.ouverture.has_value());
    EXPECT_EQ(mardi.finNuitPrecedente, 480); // Monday's night ends at Monday's opening
    EXPECT_EQ(mardi.debutNuit, 1020);        // Tuesday's starts at Wednesday's closing
    // Before 480 the cell belongs to the previous night and from 1020 on to Tuesday's own. Between
    // the two, where a normal day would be open, the cell is closed.
    EXPECT_EQ(fondCellule(mardi, 420, 450), (TFondCellule{0.0, 1.0, tccInternat}));
    EXPECT_EQ(fondCellule(mardi, 600, 630), (TFondCellule{0.0, 1.0, tccFermee}));
    EXPECT_EQ(fondCellule(mardi, 1050, 1080), (TFondCellule{0.0, 1.0, tccInternat}));
}

// A position carries a separator when its date differs from that of the position just before it.
TEST(PlannerRegles, SeparationsEntreJours)
{
    const QDate l(2001, 1, 1);
    // Two positions on the first day, two on the second and one on the third: the changes are at
    // indexes 2 and 4.
    const QList<QDate> dates = {l, l, l.addDays(1), l.addDays(1), l.addDays(2)};
    QList<bool> vues;
    for (int p = 0; p < dates.size(); ++p)
        vues << changementDeJour(dates, p, true);
    EXPECT_EQ(vues, (QList<bool>{false, false, true, false, true}));
    // A first day of one position: the next day starts at the second one, with its line.
    EXPECT_TRUE(changementDeJour({l, l.addDays(1), l.addDays(2)}, 1, true));
    // The first position has nothing before it, so it gets no line even when its day holds a
    // single position.
    EXPECT_FALSE(changementDeJour({l, l.addDays(1), l.addDays(2)}, 0, true));
    // Index 2 is a real change of day, as seen above; the last argument set to false is what
    // suppresses the line.
    EXPECT_FALSE(changementDeJour(dates, 2, false));
    // An index past the end of the five dates answers false instead of reading outside the list.
    EXPECT_FALSE(changementDeJour(dates, 9, true));
}

// Fixes the exact French wording of the hints, including singular, plural and zero, since this
// text is shown as it is.
TEST(PlannerRegles, BullesDEffectifEtDeService)
{
    // Zero has its own wording, and both 0 and 1440 are written "minuit".
    EXPECT_EQ(renvoieHintEffectif(0, 0, 1440), QStringLiteral("Aucun AED de minuit à minuit"));
    // One person reads "1 seul AED". Minutes are written only when they are not zero: 480 gives
    // 8h, while 450 in the next check gives 7h30.
    EXPECT_EQ(renvoieHintEffectif(1, 480, 600), QStringLiteral("1 seul AED de 8h à 10h"));
    EXPECT_EQ(renvoieHintEffectif(3, 450, 1095), QStringLiteral("3 AED de 7h30 à 18h15"));
    struct Cas
    {
        int travail, nuits;
        bool internat;
        const char *attendu;
    };
    // Durations are in minutes: the weekly service is 1500 (25h) and a night counts for 180 (3h).
    // The first row is 600 + 2 x 180 = 960, hence 16h. With boarding but no night, the detail in
    // words is dropped. Without boarding, the nights are left out of the total even if some are
    // given: the fourth row has 2 nights and still reads 10h30.
    const Cas cas[] = {
        {600, 2, true, "N 10h d'externat + 2 nuits (soit 16h sur 25h)"},
        {0, 1, true, "N aucun service en journée + 1 nuit (soit 3h sur 25h)"},
        {600, 0, true, "N (10h sur 25h)"},
        {630, 2, false, "N (10h30 sur 25h)"},
        {0, 0, false, "N (aucun service sur 25h)"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(texteServiceHebdomadaire(QStringLiteral("N"), c.travail, 1500, c.internat, c.nuits, 180),
                  QString::fromUtf8(c.attendu));
    // The first argument adds "d'externat" and the count decides between singular and plural.
    EXPECT_EQ(renvoieLibelleBarrette(true, 1), QStringLiteral("barrette d'externat"));
    EXPECT_EQ(renvoieLibelleBarrette(false, 2), QStringLiteral("barrettes"));
    EXPECT_EQ(renvoieLibelleBarrettesPlanner(true), QStringLiteral("barrettes d'externat"));
    EXPECT_EQ(renvoieLibellePlanning(true), QStringLiteral("planning d'externat"));
    EXPECT_EQ(renvoieLibellePlanning(false), QStringLiteral("planning"));
}

// Checks the lookups that give each state its index in the image list, and the margin that a
// remark takes. These indexes must stay in step with the order of the images.
TEST(PlannerRegles, TablesDesGlyphes)
{
    // The remark is trimmed before it is tested, so spaces alone take no margin. A real remark
    // takes 9 pixels, whatever its length, and margeNulle() takes none even for the same text.
    EXPECT_EQ(margeRemarque(QString()), 0);
    EXPECT_EQ(margeRemarque(QStringLiteral("   ")), 0);
    EXPECT_EQ(margeRemarque(QStringLiteral(" Voir CPE ")), 9);
    EXPECT_EQ(margeNulle(QStringLiteral("Voir CPE")), 0);
    EXPECT_EQ(rattrapableGlyphIndex(true), 12);
    EXPECT_EQ(rattrapableGlyphIndex(false), 13);
    EXPECT_EQ(litGlyphIndex(true), 16);
    EXPECT_EQ(litGlyphIndex(false), 14);
    // Indexes 1 to 7 follow 27 + n, so one night gives 28 and seven give 34. Outside that range,
    // here 0 and 8, the caller's default comes back; -5 is used because it cannot be mistaken for
    // a real index.
    const int nuits[] = {-5, 28, 29, 30, 31, 32, 33, 34, -5};
    for (int n = 0; n <= 8; ++n)
        EXPECT_EQ(nombreNuitsGlyphIndex(n, -5), nuits[n]) << n;
    // The six motives occupy consecutive images starting at 6, so the order of that enum and the
    // order of the images are tied.
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(motifAbsenceGlyphIndex(static_cast<TMotifAbsences>(m), -1), 6 + m);
    // 6 is the first value after the known motives and gives the default. The check below sets the
    // high bit: 0x82 keeps 2 in its low 7 bits and so gives 6 + 2 = 8.
    EXPECT_EQ(motifAbsenceGlyphIndex(static_cast<TMotifAbsences>(6), -1), -1);
    // Only the low 7 bits carry the motive.
    EXPECT_EQ(motifAbsenceGlyphIndex(static_cast<TMotifAbsences>(0x80 + 2), -1), 8);
}

// Checks where a glyph box lands in a bar. Boxes are 24 pixels, set 3 pixels from the edge they
// are attached to, and the orientation decides which pair of edges counts as start and end.
TEST(PlannerRegles, BoitesDesGlyphes)
{
    // The right edge is at 300 and the bottom at 90; the expected values are computed from these.
    const QRectF r(100, 50, 200, 40);
    using enum TPositionGlyphe;
    struct Cas
    {
        TPositionGlyphe position;
        QRectF rectangle;
        bool horizontal;
        // Extra shift away from the edge, in pixels, such as the 9 taken by a remark.
        double marge;
        QRectF attendu;
    };
    // At the start of a horizontal bar, x = 100 + 3 = 103, and 112 with a margin of 9; the box
    // keeps the full height of the bar. At the end, x = 300 - 3 - 24 = 273. In the vertical layout
    // the same sums apply to y: 90 - 3 - 24 - 2 = 61. The centred box is square, 100 + (200 - 24)
    // / 2 = 188, and shrinks to the smaller side of a bar that cannot hold 24 pixels, hence 10 x
    // 10 in a 20 x 10 bar.
    const Cas cas[] = {
        {tpgDebut, r, true, 0, QRectF(103, 50, 24, 40)},
        {tpgDebut, r, true, 9, QRectF(112, 50, 24, 40)},
        {tpgDebut, r, false, 0, QRectF(100, 53, 200, 24)},
        {tpgFin, r, true, 0, QRectF(273, 50, 24, 40)},
        {tpgFin, r, false, 2, QRectF(100, 61, 200, 24)},
        {tpgCentre, r, true, 0, QRectF(188, 58, 24, 24)},
        {tpgCentre, QRectF(0, 0, 20, 10), true, 0, QRectF(5, 0, 10, 10)},
        // 40 x 20.6 with no margin: 20 (truncated) minus 3.
        {tpgCoinHautDroit, QRectF(0, 0, 40, 20.6), true, 0, QRectF(20, 3, 17, 17)},
        {tpgCoinHautDroit, r, true, 0, QRectF(273, 53, 24, 24)},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(rectangleGlyphe(c.position, c.rectangle, c.horizontal, c.marge), c.attendu)
            << int(c.position) << " " << c.horizontal;
    // 4 is outside the known positions and gives a null rectangle, so a caller can tell that there
    // is nowhere to draw.
    EXPECT_TRUE(rectangleGlyphe(static_cast<TPositionGlyphe>(4), r, true, 0).isNull());
}

// Every routine leaves the painter as it found it; a null glyph draws nothing.
TEST(PlannerRegles, LesRoutinesRestaurentLePeintre)
{
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // The font size, pen and brush are given recognisable values first, so that a routine that
    // leaves its own behind is caught.
    QFont police = p.font();
    police.setPointSize(11);
    p.setFont(police);
    p.setPen(QColor(10, 20, 30));
    p.setBrush(QColor(40, 50, 60));
    const QRectF r(10, 10, 200, 40);
    // Called after each routine, and the painter is never reset in between. The first message to
    // appear therefore names the routine that changed the state; later ones may only repeat it.
    auto inchange = [&](const char *routine) {
        EXPECT_EQ(p.pen().color(), QColor(10, 20, 30)) << routine;
        EXPECT_EQ(p.brush().color(), QColor(40, 50, 60)) << routine;
        EXPECT_EQ(p.font().pointSize(), 11) << routine;
        EXPECT_EQ(p.transform(), QTransform()) << routine;
    };
    remplitRectangleCouleur(p, r, Qt::red);
    inchange("remplitRectangleCouleur");
    // The tags and the entity make this a rich text, while the next call passes plain text: both
    // ways of drawing have to restore the painter.
    dessineTexteCouleurTaille(p, QStringLiteral("<b>Lundi</b> &amp; mardi"), Qt::blue, 16, r, false, Qt::AlignCenter);
    inchange("dessineTexteCouleurTaille (HTML)");
    dessineTexteCouleurTaille(p, QStringLiteral("Texte"), Qt::blue, 16, r, true, Qt::AlignLeft);
    inchange("dessineTexteCouleurTaille");
    // The two rotated texts are the likeliest to disturb the transform, so they are tried with a
    // positive and a negative angle.
    dessineTexteCouleurAngle(p, QStringLiteral("Tourné"), Qt::green, r, 90);
    inchange("dessineTexteCouleurAngle");
    dessineTexteCentreAngle(p, QStringLiteral("Tourné"), r, -90);
    inchange("dessineTexteCentreAngle");
    // The image list is empty, so index 14 finds no picture: the painter must also come back
    // unchanged when nothing can be drawn.
    dessineImageConteneur(p, TPositionGlyphe::tpgDebut, {}, 14, r, true, 0);
    inchange("dessineImageConteneur");
    dessineDeuxImagesConteneur(p, {}, 12, 30, r, false, 9, 0);
    inchange("dessineDeuxImagesConteneur");
    dessineCoinCouleur(p, r, Qt::magenta, true);
    inchange("dessineCoinCouleur");
    p.end();
    // The rectangle ends at x = 210 and starts at y = 10, so pixel (206, 14) lies 4 pixels inside
    // its top right corner.
    EXPECT_EQ(image.pixelColor(212 - 6, 14), QColor(Qt::magenta)); // the corner mark, right
    QImage vide(60, 60, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::white);
    // Taken before the painter opens. QImage shares its pixels until one copy is written to, so
    // this one keeps the blank state for the comparison.
    const QImage avant = vide;
    QPainter q(&vide);
    // Two ways of having no glyph: a null icon, and an index of 99 in an empty list. Both must
    // leave each pixel as it was.
    dessineImage(q, TPositionGlyphe::tpgCentre, QIcon(), QRectF(0, 0, 60, 60), true, 0);
    dessineImageConteneur(q, TPositionGlyphe::tpgCentre, {}, 99, QRectF(0, 0, 60, 60), true, 0);
    q.end();
    EXPECT_EQ(vide, avant);
}

// A small year: 9 AED (the ninth hired on 1 October), 3 posts and "<Aucun poste>".
class PlannerReglesAnnee : public ::testing::Test
{
protected:
    // Runs before each test, on a new fixture object, so a test may change its year without
    // affecting the others.
    void SetUp() override
    {
        annee = testsupport::anneeScolaireFactice(
            {.nombreAED = 9, .nombrePostes = 3, .nombrePlannings = 1, .avecSemainier = false});
    }
    // The reference points into the year owned by the fixture and must not outlive it. k starts at
    // 0.
    const TSurveillant &aed(int k) const { return *annee->equipe().renvoieObjet(k); }
    qint64 poste(int k) const
    {
        // The post is found by its title, not by its rank in the list, so k is an index into the
        // titles of the test support. The result is dereferenced at once: k must designate a post
        // that was really created, and the tests keep to 0, 1 and 2.
        return annee->listeDesPostes().renvoiePoste(testsupport::annee_factice::intitulesPostes()[k])->id();
    }
    std::unique_ptr<TBarrette> jour(qint64 aAED, qint64 aPoste) const
    {
        // An ordinary planning bar from 8h to 10h. The ids are not checked here, which is what
        // lets a test build a bar for an AED that does not exist.
        auto b = std::make_unique<TBarrette>(TBarretteJourPlanning{
            .aedId = aAED, .posteId = aPoste, .heureDebutEnMinutes = 480, .heureFinEnMinutes = 600});
        return b;
    }

    std::unique_ptr<TAnneeScolaire> annee;
    // Must stay declared before the theme: members are initialised in declaration order and the
    // theme is built from this object.
    TCouleursApplication couleurs;
    TTheme theme{couleurs};
};

// Checks the colour of a bar for each mode, in the AED view and in the posts view, with the cases
// where the AED or the post cannot supply one.
TEST_F(PlannerReglesAnnee, CouleursParModeDeColoration)
{
    using enum TModeColorationBarrettes;
    const TSurveillant &lea = aed(0);
    const qint64 accueil = poste(0);
    const qint64 aucun = annee->listeDesPostes().renvoieIDAucunPoste();
    const zk::TColor couleurAccueil = annee->listeDesPostes().objetParId(accueil)->couleur();
    const auto surAccueil = jour(lea.id(), accueil);
    const auto sansPoste = jour(lea.id(), aucun);
    // The absence remembers the post it came from. The table uses this to show that this origin
    // does not lend its colour to the bar.
    const auto absence = std::make_unique<TBarrette>(TBarretteAbsence{.date = QDate(2025, 11, 17),
                                                                      .aedId = lea.id(),
                                                                      .heureDebutEnMinutes = 480,
                                                                      .heureFinEnMinutes = 600,
                                                                      .originePosteId = accueil});
    // 999999 stands for an AED that is no longer in the team. Its post is real, so the check at
    // the end shows that the absent AED wins over a usable post colour.
    const auto orpheline = jour(999999, accueil);
    // The black and white colour is also the fallback when no other colour can be determined.
    const zk::TColor nb = theme.couleurBarretteModeNoirEtBlanc();
    struct Cas
    {
        const char *nom;
        TModeColorationBarrettes mode;
        const TBarrette *barrette;
        bool modeAED;
        zk::TColor attendu;
    };
    // The normal mode takes the colour of the subject of the view and the second mode that of the
    // other one, so the two swap between views. In the AED view an absence keeps the AED's colour
    // in normal mode but takes the absence colour in the next two modes. In the posts view, in
    // normal mode, it has no post to take a colour from and falls back to black and white, as does
    // a mode value outside the enum.
    const Cas cas[] = {
        {"AED, normal", tmcNormal, surAccueil.get(), true, lea.couleur()},
        {"AED, normal, absence", tmcNormal, absence.get(), true, lea.couleur()},
        {"AED, poste", tmcAEDouPostes, surAccueil.get(), true, couleurAccueil},
        {"AED, poste, absence", tmcAEDouPostes, absence.get(), true, theme.couleurBarretteAbsence()},
        {"AED, vert et rouge, poste réel", tmcMontrerIncomplet, surAccueil.get(), true,
         theme.couleurBarretteComplete()},
        {"AED, vert et rouge, aucun poste", tmcMontrerIncomplet, sansPoste.get(), true,
         theme.couleurBarretteIncomplete()},
        {"AED, vert et rouge, absence", tmcMontrerIncomplet, absence.get(), true, theme.couleurBarretteAbsence()},
        {"AED, noir et blanc", tmcNoirEtBlanc, surAccueil.get(), true, nb},
        {"postes, normal", tmcNormal, surAccueil.get(), false, couleurAccueil},
        {"postes, AED", tmcAEDouPostes, surAccueil.get(), false, lea.couleur()},
        {"postes, vert et rouge", tmcMontrerIncomplet, sansPoste.get(), false, theme.couleurBarretteIncomplete()},
        {"postes, noir et blanc", tmcNoirEtBlanc, surAccueil.get(), false, nb},
        {"postes, absence sans poste", tmcNormal, absence.get(), false, nb},
        {"mode inconnu", static_cast<TModeColorationBarrettes>(7), surAccueil.get(), true, nb},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieCouleurBarrette(c.mode, *c.barrette, *annee, theme,
                                                                            TVueBarrettes{c.modeAED}),
                  c.attendu)
            << c.nom;
    // A bar whose AED is gone is black and white in both views and every mode.
    for (int m = 0; m < 4; ++m)
        for (bool vueAED : {true, false})
            EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieCouleurBarrette(
                          static_cast<TModeColorationBarrettes>(m), *orpheline, *annee, theme, TVueBarrettes{vueAED}),
                      nb);
}

TEST_F(PlannerReglesAnnee, LibellesDesModesEtCouleurDesNuits)
{
    using enum TModeColorationBarrettes;
    // The count goes with the integer form of renvoieLibelle(), whose index is the value of the
    // mode: 1 and 3 are used below beside the enum names.
    EXPECT_EQ(TModeColorationBarrettesAssistant::nombreLibelles(), 4);
    EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieLibelle(tmcNormal, TVueBarrettes::aed),
              QStringLiteral("La couleur de la barrette est celle de l'AED correspondant"));
    EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieLibelle(tmcNormal, TVueBarrettes::postes),
              QStringLiteral("La couleur de la barrette est celle du poste \"Vie Scolaire\" correspondant"));
    EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieLibelle(1, TVueBarrettes::aed),
              QStringLiteral("La couleur de la barrette est celle de l'éventuel poste \"Vie Scolaire\""));
    EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieLibelle(tmcMontrerIncomplet, TVueBarrettes::postes),
              QStringLiteral("Mode \"vert et rouge\""));
    EXPECT_EQ(TModeColorationBarrettesAssistant::renvoieLibelle(3, TVueBarrettes::postes),
              QStringLiteral("<Aucune couleur>"));

    // An arbitrary colour, passed as the bar's own so that the checks can tell whether it is
    // returned or replaced by one of the theme.
    const zk::TColor c = 0x123456;
    // In normal mode the fourth argument decides: true keeps the bar's own colour, false takes the
    // theme's night colour.
    EXPECT_EQ(couleurBarretteNuit(tmcNormal, c, 2, true, theme), c);
    EXPECT_EQ(couleurBarretteNuit(tmcNormal, c, 2, false, theme), theme.couleurBarretteNuit());
    // In the posts mode, a third argument of 0 gives the colour for a night without a post and 1
    // gives the night colour. The green and red mode has its incomplete colour for 0, and black
    // and white ignores the number.
    EXPECT_EQ(couleurBarretteNuit(tmcAEDouPostes, c, 0, true, theme), theme.couleurBarretteNonPostee());
    EXPECT_EQ(couleurBarretteNuit(tmcAEDouPostes, c, 1, true, theme), theme.couleurBarretteNuit());
    EXPECT_EQ(couleurBarretteNuit(tmcMontrerIncomplet, c, 0, true, theme), theme.couleurBarretteIncomplete());
    EXPECT_EQ(couleurBarretteNuit(tmcNoirEtBlanc, c, 3, true, theme), theme.couleurBarretteModeNoirEtBlanc());
}

TEST_F(PlannerReglesAnnee, AEDEtPostesAffiches)
{
    // The lists of what is shown start empty; they have to be filled explicitly before they can
    // answer anything.
    TListeAEDPostesAffiches affiches(*annee);
    EXPECT_EQ(affiches.listeAED().effectif(), 0);
    affiches.remplirListeAED(false);
    // Stops the test here if the count is wrong, since the checks that follow suppose a full list.
    ASSERT_EQ(affiches.listeAED().effectif(), 9);
    EXPECT_EQ(affiches.listeAED().listeIdentifiants(),
              annee->equipe().renvoieListeIdentifiantsTriee(TTriAED::nom, TSelectionAED::tous));
    affiches.remplirListePostes();
    // The 3 posts of the year plus "<Aucun poste>", which comes first and so shifts the real posts
    // to 1 and above.
    EXPECT_EQ(affiches.listePostes().effectif(), 4);
    EXPECT_EQ(affiches.renvoiePoste(0)->intitule(), QStringLiteral("<Aucun poste>"));
    EXPECT_EQ(affiches.renvoiePoste(1)->intitule(), QStringLiteral("Accueil"));

    // Filtered forms: display order whatever the given order, never an id not shown.
    const qint64 a = aed(0).id(), b = aed(1).id(), c = aed(2).id();
    // b is now hidden but still exists in the team, unlike 424242, which matches nobody: the
    // filter has to drop both.
    affiches.listeAED().supprimeId(b);
    const zk::TListeIdentifiants filtree = affiches.renvoieListeIdentifiantsAEDFiltree({c, b, a, 424242}, false);
    // The expected order is asked from the team instead of being written as {a, c}, so the test
    // does not depend on the names given to the AED.
    EXPECT_EQ(filtree, annee->equipe().renvoieListeTriee({a, c}, false));
    EXPECT_EQ(affiches.renvoieListeIdentifiantsPostesFiltree({poste(2), poste(0), 777}),
              (zk::TListeIdentifiants{poste(0), poste(2)}));
    const zk::TListeIdentifiants avant = affiches.listeAED().copieListeIdentifiants();
    // The order is reversed on purpose so that the sort has something to do; sorting must bring
    // back exactly the order saved just before.
    affiches.listeAED().videEtAjoute(zk::TListeIdentifiants(avant.rbegin(), avant.rend()));
    affiches.trierListeAED(false);
    EXPECT_EQ(affiches.listeAED().listeIdentifiants(), avant);
    // The AED removed above is still not shown: sorting reorders the list but does not fill it
    // again.
    EXPECT_FALSE(affiches.AEDAffiche(aed(1)));
    EXPECT_TRUE(affiches.AEDAffiche(aed(0)));
}

// Both ends of a contract are included: one AED is hired on 1 October.
TEST_F(PlannerReglesAnnee, AEDAffichablesALaDateDeLeurContrat)
{
    TListeAEDPostesAffiches affiches(*annee);
    affiches.remplirListeAED(true);
    // Found by the hiring date, not by a rank, so the test does not depend on where this AED
    // stands in the team.
    const TSurveillant *octobre = nullptr;
    for (const TSurveillant *s : annee->equipe().elements())
        if (s->contratActuel()->dateDebut() == QDate(2025, 10, 1))
            octobre = s;
    // Must stop the test when nobody matches, because the pointer is dereferenced on the next
    // line.
    ASSERT_NE(octobre, nullptr);
    const qint64 neuvieme = octobre->id();
    // The day before the contract starts excludes the AED, and the first day includes it.
    EXPECT_FALSE(affiches.renvoieListeIdentiantsAEDAffichables(QDate(2025, 9, 30), true).contains(neuvieme));
    EXPECT_TRUE(affiches.renvoieListeIdentiantsAEDAffichables(QDate(2025, 10, 1), true).contains(neuvieme));
    // The last day of the contracts, 31 August 2026, still gives the nine AED; the day after gives
    // none.
    EXPECT_EQ(affiches.renvoieListeIdentiantsAEDAffichables(QDate(2026, 8, 31), true).size(), 9);
    EXPECT_TRUE(affiches.renvoieListeIdentiantsAEDAffichables(QDate(2026, 9, 1), true).isEmpty());
    affiches.listeAED().supprimeId(neuvieme);
    // The date lies within the contract, but the AED has been taken out of the shown list: both
    // conditions are needed.
    EXPECT_FALSE(affiches.AEDAffiche(*octobre, QDate(2025, 10, 1)));
}

// Checks that the clipboard holds one bar, as an independent copy: it survives a change to the
// original, then its destruction, and is replaced by the next one added.
TEST_F(PlannerReglesAnnee, PressePapiersDUneBarrette)
{
    TPressePapiers pp;
    EXPECT_TRUE(pp.estVide());
    auto premiere = jour(aed(0).id(), poste(0));
    premiere->setRemarque(QStringLiteral("Sortie"));
    // 1.5 has an exact float representation, so the equality further down needs no tolerance.
    premiere->setCoefficient(1.5f);
    pp.ajoute(*premiere);
    // The copy keeps its values when the bar changes afterwards.
    premiere->setHeureDebutEnMinutes(500);
    premiere->setRemarque(QString());
    // barretteInfo() is dereferenced from here on, so the test stops if nothing was stored.
    ASSERT_FALSE(pp.estVide());
    EXPECT_EQ(pp.barretteInfo()->heureDebutEnMinutes(), 480);
    EXPECT_EQ(pp.barretteInfo()->heureFinEnMinutes(), 600);
    EXPECT_EQ(pp.barretteInfo()->posteId(), poste(0));
    EXPECT_EQ(pp.barretteInfo()->coefficient(), 1.5f);
    EXPECT_EQ(pp.barretteInfo()->remarque(), QStringLiteral("Sortie"));
    // Destroys the original. A clipboard that kept a pointer to the bar would fail here even if
    // the earlier checks passed.
    premiere.reset();
    EXPECT_EQ(pp.barretteInfo()->remarque(), QStringLiteral("Sortie"));
    const auto seconde = jour(aed(1).id(), poste(1));
    // Adding does not pile up: the second bar takes the place of the first.
    pp.ajoute(*seconde);
    EXPECT_EQ(pp.barretteInfo()->posteId(), poste(1));
    pp.videPP();
    EXPECT_TRUE(pp.estVide());
}

// Checks that the payload travels with the menu action itself, keeps its 64-bit ids and is
// recognised only when it really is one.
TEST(PlannerMenuInfos, PorteeParLActionSur64Bits)
{
    // A QPointer becomes null by itself when its object is destroyed, which lets the last check
    // look at the action after the menu is gone.
    QPointer<QAction> action;
    {
        QMenu menu;
        action = menu.addAction(QStringLiteral("Coller une barrette depuis le Presse-Papiers"));
        // Beyond 32 bits: an id that passed through a 32-bit integer would come back as 3.
        const qint64 grand = (qint64{1} << 40) + 3;
        TMenuInfos::pourCollage(TJDate::Create(QDate(2025, 11, 18)), QPoint(120, 45), grand).attache(*action);
        const std::optional<TMenuInfos> lue = TMenuInfos::depuis(*action);
        ASSERT_TRUE(lue.has_value());
        EXPECT_EQ(lue->aedID(), grand);
        EXPECT_EQ(lue->point(), QPoint(120, 45));
        EXPECT_EQ(lue->jDate().FDate, QDate(2025, 11, 18));
        EXPECT_EQ(lue->id(), 0); // not set by this form

        QAction *autre = menu.addAction(QStringLiteral("Ajouter"));
        // An action that carries nothing, then one that carries a plain integer, both give an
        // empty optional: callers have to test it before reading.
        EXPECT_FALSE(TMenuInfos::depuis(*autre).has_value());
        autre->setData(42);
        EXPECT_FALSE(TMenuInfos::depuis(*autre).has_value());
        // Attaching replaces the 42 set just before. The post gets grand + 1 so that it cannot be
        // confused with the AED id, 7.
        TMenuInfos::pourCellule(TJDate::Create(TJours::tjourMardi), 7, grand + 1, 480, 90).attache(*autre);
        const TMenuInfos cellule = *TMenuInfos::depuis(*autre);
        EXPECT_EQ(cellule.posteID(), grand + 1);
        EXPECT_EQ(cellule.heureDebut(), 480);
        EXPECT_EQ(cellule.duree(), 90);
        EXPECT_EQ(TMenuInfos::pourAbsence({}, grand, TMotifAbsences::tmaGreve).motifAbsence(),
                  TMotifAbsences::tmaGreve);
        // The bar's id is the last argument. The 3 before it would be returned if the two ids were
        // swapped.
        EXPECT_EQ(TMenuInfos::pourBarretteAED({}, 3, grand).id(), grand);
        EXPECT_EQ(TMenuInfos::pourService(QPoint(1, 2), 9).aedID(), 9);
    }
    // Freeing the menu frees its items and what they carry.
    EXPECT_TRUE(action.isNull());
}

} // namespace

// The forms a day's header falls back to when it is too narrow: never a cut word, and each
// names the weekday. With a date, each name before it, then above it, then the names alone;
// never the date alone.
TEST(PlannerRegles, FormesDuLibelleDUnJour)
{
    // Each row lists the forms in the order they are tried, from the widest to the narrowest.
    // Lundi has three names (full, with a point, bare letter); each gives a one-line and a
    // two-line form with the date, then the names follow alone, 3 x 2 + 3 = 9 forms. When the
    // short form is asked for, the full name is left out: Jeudi has two names and 2 x 2 + 2 = 6
    // forms.
    const struct
    {
        TJours jour;
        bool court;
        const char *date;
        QStringList attendu;
    } cas[] = {
        {TJours::tjourLundi,
         false,
         "01/09",
         {"Lundi 01/09", "Lundi\n01/09", "L. 01/09", "L.\n01/09", "L 01/09", "L\n01/09", "Lundi", "L.", "L"}},
        {TJours::tjourMercredi,
         false,
         "03/09",
         {"Mercredi 03/09", "Mercredi\n03/09", "Me. 03/09", "Me.\n03/09", "Me 03/09", "Me\n03/09", "Mercredi",
          "Me.", "Me"}},
        {TJours::tjourJeudi, true, "04/09", {"J. 04/09", "J.\n04/09", "J 04/09", "J\n04/09", "J.", "J"}},
        {TJours::tjourMercredi, false, "", {"Mercredi", "Me.", "Me"}},
        {TJours::tjourSamedi, true, "", {"S.", "S"}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(formesLibelleJour(c.jour, c.court, QString::fromUtf8(c.date)), c.attendu)
            << ordinal(c.jour) << c.court << c.date;
}

// The day headers' band: the widest text and 20 pixels across the days (horizontal
// layout), whole pixels; 35 pixels along them (vertical layout), whatever the texts.
TEST(PlannerRegles, TailleDeLEnteteDesJours)
{
    // In the horizontal layout the sum is rounded up so that the text is not clipped: 80.25 + 20 =
    // 100.25 gives 101, while 80 + 20 stays at 100. With no text the 20 pixels remain. In the
    // vertical layout a width of 240 changes nothing and the result stays 35.
    const struct
    {
        bool horizontal;
        double largeur;
        double attendu;
    } cas[] = {
        {true, 0, 20}, {true, 80, 100}, {true, 80.25, 101}, {true, 240, 260}, {false, 0, 35}, {false, 240, 35},
    };
    for (const auto &c : cas)
        EXPECT_EQ(tailleEnteteGroupes(c.horizontal, c.largeur), c.attendu) << c.horizontal << " " << c.largeur;
}

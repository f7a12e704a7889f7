// The school year: built from the start-up wizard, its weekly plannings, its board, its
// meetings and projects, its record (whole and damaged) and the list of school years.
#include "EnregistrementsTexte.h"

#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"

#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "zk/src/Exception.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace thrx;
namespace af = testsupport::annee_factice;

namespace {

// The three colour bytes are equal, so the value reads the same whichever end red is stored at.
// The tests pass it as the colour of the post a new year adds, and read it back from there.
constexpr zk::TColor GRIS = 0xC0C0C0;

// A completed wizard: 2025/2026, Lyon, six AED, five posts.
struct TAssistantComplet
{
    // Declared before the wizard built over it, so that it is destroyed after it: members go in
    // reverse order of declaration.
    std::unique_ptr<TIdentiteEtablissement> identite = af::identite();
    std::unique_ptr<TAssistantDemarrage> assistant;

    explicit TAssistantComplet(int aDebut = af::ANNEE)
    {
        // Six AED and five posts are what the expectations below count on: a year made from this
        // wizard has six posts, its own added one included.
        assistant = af::assistant(*identite, {.nombreAED = 6, .nombrePostes = 5});
        // With -1 no first month is chosen, and the year then answers 8; the school abroad passes
        // 2 and gets 2. The start year is a parameter so that the list tests can make several
        // different years.
        assistant->fixeDebutAnneeScolaire(aDebut, -1);
    }
};

// The shift 7 must be the one the bytes were written with; ecritEnMemoire without a second
// argument and fluxDeTextes both give streams that read under it. What the constructor throws on a
// damaged record passes straight through, and the tests on damaged years rely on that.
std::unique_ptr<TAnneeScolaire> relitAnnee(const QByteArray &aOctets)
{
    zk::TReadFlowImpl flux(aOctets, 7);
    return std::make_unique<TAnneeScolaire>(flux);
}

// (weekday, AED, start, end, post) of every day bar, in order.
using TServices = std::multiset<std::tuple<int, qint64, int, int, qint64>>;

// Turns a planning into values that can be compared with ==. Bar identifiers are left out, since a
// copied bar need not keep its own, and the multiset makes the order of the bars irrelevant while
// still counting two identical bars twice. Night bars are skipped: the tests compare nights
// separately.
TServices services(const TPlanningHebdomadaire &aPlanning)
{
    TServices resultat;
    for (const TBarrette *b : aPlanning.listeDesBarrettes().elements())
        if (b->barretteJour())
            resultat.insert(
                {ordinal(b->jour()), b->AEDid(), b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->posteId()});
    return resultat;
}

// 2026/2027 made from the five key dates, as without a built-in or downloaded calendar:
// supervision from Monday 24/08/2026, teachers 31/08, pupils Tuesday 01/09, last day of
// classes Saturday 03/07/2027, supervision until Friday 09/07/2027; the year's last day is
// Tuesday 31/08/2027. One AED works Mondays 8:00-12:00 and Tuesdays 13:00-16:45.
constexpr int SERVICE_LUNDI = 4 * 60;
// In minutes, 225 against the Monday's 240, so the Tuesday bar runs from 780 (13:00) to 1005
// (16:45).
constexpr int SERVICE_MARDI = 3 * 60 + 45;

// Goes the whole way a real year does: calendar and team into a wizard, wizard into a year, then
// two bars into the active planning. With the short summer the finished year is also written and
// read back, because it is on reading that the old end of the summer is put right.
struct TAnneeCinqDates
{
    std::unique_ptr<TIdentiteEtablissement> identite = af::identite();
    std::unique_ptr<TAnneeScolaire> annee;
    // An identifier and not a pointer: the constructor may replace the whole year by its copy read
    // back, which would leave a pointer into the old team dangling. The identifier finds the same
    // AED in either year.
    qint64 idAED = 0;

    // aEteCourt: the summer as it was stored before, ending on the year's last day.
    explicit TAnneeCinqDates(bool aEteCourt)
    {
        TCalendrierScolaire calendrier(TTypesCalendrierScolaire::tcsManuel, 1,
                                       {QDate(2026, 8, 24), QDate(2026, 8, 31), QDate(2026, 9, 1), QDate(2027, 7, 3),
                                        QDate(2027, 7, 9)});
        // The short summer runs from 03/07/2027 to 31/08/2027. The other branch lets the calendar
        // place its own, which the test expects to end one day later, on 01/09/2027.
        if (aEteCourt)
            calendrier.ajouteVacancesScolaires(QStringLiteral("Vacances"), 3, 7, 2027, 31, 8, 2027,
                                               TDateDebutModifiable::non, TDateFinModifiable::non, TSupprimable::non);
        else
            calendrier.ajouteVacancesEteVerrouillees();
        TEquipe equipe;
        // Only the first AED gets bars. The contract covers 01/09/2026 to 31/08/2027, summer
        // included, so it is not the contract's end that keeps bars out of July and August.
        for (const char *nom : {"ARNAUD", "BLANC"})
            equipe.ajouteSurveillant({.nom = QString::fromLatin1(nom), .prenom = QStringLiteral("Camille")},
                                     {.anneeScolaire = 2026,
                                      .dateDebut = QDate(2026, 9, 1),
                                      .dateFin = QDate(2027, 8, 31),
                                      .nombreHeures = 1607,
                                      .nombreSemainesTravaillees = 41});
        // A local is enough: the year copies what it needs from the wizard, which may disappear
        // when this constructor returns. The organisation, parameters, calendar, posts and team
        // must be set before the year is made, since an incomplete wizard is refused.
        TAssistantDemarrage assistant(identite.get());
        assistant.fixeDebutAnneeScolaire(2026, -1);
        assistant.fixeOrganisationHebdomadaire(*af::organisation());
        assistant.fixeParametresMetier(TParametresMetier());
        assistant.fixeCalendrierScolaire(calendrier);
        assistant.fixeListePostesVieScolaire(*af::postes(3));
        assistant.fixeEquipe(equipe);
        annee = std::make_unique<TAnneeScolaire>(assistant, GRIS);
        // This reference, like the list of bars below, points into the year just made and is valid
        // only until relitAnnee replaces that year at the end of the constructor.
        const TSurveillant &aed = *annee->equipe().renvoieObjet(0);
        idAED = aed.id();
        TListeBarrettesPlanningHebdomadaire &barrettes = annee->renvoiePlanningHebdomadaireActif()->listeDesBarrettes();
        // Index 0 of a new year's posts is "<Aucun poste>", which the year puts in front of the
        // wizard's own. Both bars therefore carry that post, and their time is still expected in
        // the total.
        const qint64 poste = annee->listeDesPostes().renvoieObjet(0)->id();
        // From 480 to 480 + 240 = 720, that is 8:00 to 12:00. The bars go into the weekly
        // planning; the dated ones appear only when semainier() generates the board from it.
        barrettes.ajouteBarrette(zk::TJours::tjourLundi, idAED, aed.contratActuel()->id(), poste, af::minutes(8),
                                 af::minutes(8) + SERVICE_LUNDI, 1.0f, QString(), false);
        barrettes.ajouteBarrette(zk::TJours::tjourMardi, idAED, aed.contratActuel()->id(), poste, af::minutes(13),
                                 af::minutes(13) + SERVICE_MARDI, 1.0f, QString(), false);
        // The new year is completely read before the assignment destroys the old one, so the bars
        // added above are in the bytes. This must stay the last step, as the references taken
        // above die here.
        if (aEteCourt)
            annee = relitAnnee(testmodele::ecritEnMemoire(*annee));
    }

    // The board over the whole period its panel offers.
    const TSemainier &semainier()
    {
        // The range goes from 24/08/2026 to 31/08/2027. The summer lies inside it, so bars are
        // kept out of July and August by the calendar's holiday and not by the limits of the
        // board.
        const TCalendrierScolaire &c = annee->calendrierScolaire();
        // Each call generates the board again in place of the one before. The year owns it: the
        // reference returned lasts until the next generation, a deletion of the board or the end
        // of the year.
        return *annee->initialiseSemainier(nullptr, annee->equipe(), annee->idPlanningHebdomadaireActif(),
                                           c.rentreeVieScolaire()->date(), c.dernierJourAnneeScolaire()->date());
    }
};

} // namespace

TEST(AnneeScolaire, CreeeDepuisUnAssistantTermine)
{
    const TAssistantComplet a;
    const TAnneeScolaire annee(*a.assistant, GRIS);

    EXPECT_EQ(annee.debut(), 2025);
    EXPECT_EQ(annee.chaine(), "2025/2026");
    // The wizard was given -1 as first month, so this value is the year's own choice.
    EXPECT_EQ(annee.premierMois(), 8);
    ASSERT_EQ(annee.renvoieNombrePlanningsHebdomadaires(), 1);
    const TPlanningHebdomadaire *actif = annee.renvoiePlanningHebdomadaireActif();
    ASSERT_NE(actif, nullptr);
    // The single planning made with the year is active from the start, without a call to
    // fixePlanningHebdomadaireActif.
    EXPECT_EQ(actif, annee.renvoiePlanningHebdomadaire(0));
    EXPECT_EQ(actif->intitule(), "Planning hebdomadaire de rentrée");
    EXPECT_EQ(actif->commentaire(), "Premier planning hebdomadaire de travail");
    // The nights come from the wizard's weekly organisation. Thursday and Friday below check one
    // weekday of each kind, so that two sets equally wrong would not pass.
    EXPECT_EQ(actif->nuitsSemaine(), a.assistant->organisationHebdomadaire()->renvoieNuitsSemaine());
    EXPECT_TRUE(actif->uneNuit(zk::TJours::tjourJeudi));
    EXPECT_FALSE(actif->uneNuit(zk::TJours::tjourVendredi));

    // The posts gain "<Aucun poste>", first and in the given colour; the wizard's do not.
    ASSERT_EQ(annee.listeDesPostes().effectif(), 6);
    EXPECT_EQ(annee.listeDesPostes().renvoieObjet(0)->intitule(), "<Aucun poste>");
    EXPECT_EQ(annee.listeDesPostes().renvoieObjet(0)->couleur(), GRIS);
    EXPECT_FALSE(a.assistant->listeDesPostes()->PosteAucunPosteDansListe());

    // Copies, identifiers kept: the year no longer depends on the wizard.
    EXPECT_EQ(annee.equipe().renvoieListeIdentifiants(), a.assistant->equipe()->renvoieListeIdentifiants());
    // Equal identifiers at distinct addresses: the team is a copy and not the wizard's object.
    EXPECT_NE(&annee.equipe(), a.assistant->equipe());
    EXPECT_TRUE(annee.calendrierScolaireCharge());
    EXPECT_EQ(annee.calendrierScolaire().rentreeEleves()->date(),
              a.assistant->calendrierScolaire()->rentreeEleves()->date());
    EXPECT_EQ(annee.parametresMetier().nombreHeuresContrat(), 1607);
    EXPECT_EQ(annee.organisationHebdomadaire().renvoieNombreDeNuits(), 4);
    // The board is not part of creating a year; it exists once initialiseSemainier has run.
    EXPECT_FALSE(annee.semainierCree());
    EXPECT_EQ(annee.listeDesReunionsVieScolaire().effectif(), 0);
    EXPECT_EQ(annee.listeProjetsVieScolaire().effectif(), 0);
}

TEST(AnneeScolaire, PremierMoisDeLAcademieEtAssistantIncompletRefuse)
{
    // A school abroad starts in the month chosen at step 1.
    auto identite = std::make_unique<TIdentiteEtablissement>(
        TAcademie(QStringLiteral("Etablissements français à l'étranger"),
                  QStringLiteral("Etablissements français à l'étranger"), TAcademie::CODE_ETABLISSEMENTS_ETRANGER),
        TDepartement(QStringLiteral("Etranger"), 99),
        TEtablissement(QStringLiteral("Lycée français"), TTypesEtablissements::tteLycee));
    auto assistant = af::assistant(*identite, {.nombreAED = 1, .nombrePostes = 1});
    assistant->fixeDebutAnneeScolaire(2025, 2);
    EXPECT_EQ(TAnneeScolaire(*assistant, GRIS).premierMois(), 2);

    // A wizard left at step 1 makes no year (nothing to copy), and says so.
    TAssistantDemarrage incomplet(identite.get());
    // Identity and start year are set, but no organisation, calendar, posts or team. The second
    // wizard below lacks even the identity. Both must stop at an assertion of the constructor
    // instead of giving a half-filled year.
    incomplet.fixeDebutAnneeScolaire(2025, -1);
    EXPECT_THROW(TAnneeScolaire(incomplet, GRIS), zk::EAssertionFailed);
    TAssistantDemarrage sansIdentite;
    EXPECT_THROW(TAnneeScolaire(sansIdentite, GRIS), zk::EAssertionFailed);

    // Callable without a year object. 1999 checks that the second year is written in full, 2000,
    // across the change of century.
    EXPECT_EQ(TAnneeScolaire::chaine(1999), "1999/2000");
}

TEST(AnneeScolaire, AjoutEtSuppressionDesPlannings)
{
    const TAssistantComplet a;
    TAnneeScolaire annee(*a.assistant, GRIS);
    const qint64 rentree = annee.idPlanningHebdomadaireActif();
    const auto graduation = annee.organisationHebdomadaire().renvoieGraduationOptimale();
    const qint64 b = annee.ajouteNouveauPlanningHebdomadaireVide("B", "deuxième", graduation);
    const qint64 c = annee.ajouteNouveauPlanningHebdomadaireVide("C", "troisième", graduation);
    // An empty planning has no bars, yet it gets the nights of the school's weekly organisation.
    EXPECT_EQ(annee.renvoiePlanningHebdomadaireParId(b)->nuitsSemaine(),
              annee.organisationHebdomadaire().renvoieNuitsSemaine());
    EXPECT_EQ(annee.renvoiePlanningHebdomadaireParIntitule("C")->id(), c);
    // The title is compared with its case: "c" does not find "C", and a title not found answers
    // null instead of throwing.
    EXPECT_EQ(annee.renvoiePlanningHebdomadaireParIntitule("c"), nullptr);
    // The title given is the one left out of the answer.
    EXPECT_EQ(annee.renvoieIntitulesPlanningsHebdomadaires("B"),
              QStringList({"Planning hebdomadaire de rentrée", "C"}));

    // Deleting the planning at index 0 answers the new index 0; the active identifier
    // is the caller's to change: until then the active planning is none, and no
    // message is shown.
    EXPECT_EQ(annee.supprimerPlanningHebdomadaire(rentree), b);
    // The year still holds the identifier of the deleted planning. A caller that deletes the
    // active planning has to pass the identifier returned to fixePlanningHebdomadaireActif, or go
    // on with a null active planning.
    EXPECT_EQ(annee.idPlanningHebdomadaireActif(), rentree);
    EXPECT_EQ(annee.renvoiePlanningHebdomadaireActif(), nullptr);
    // An unknown identifier removes nothing and answers -1, the same value as the refusal to
    // delete the last planning.
    EXPECT_EQ(annee.supprimerPlanningHebdomadaire(424242), -1);
    // The planning deleted is at index 1 this time; the answer is still the one at index 0.
    EXPECT_EQ(annee.supprimerPlanningHebdomadaire(c), b);
    // The only planning stays.
    EXPECT_EQ(annee.supprimerPlanningHebdomadaire(b), -1);
    EXPECT_EQ(annee.renvoieNombrePlanningsHebdomadaires(), 1);

    // The active identifier is kept in 32 bits, as the record holds it.
    annee.fixePlanningHebdomadaireActif((qint64{1} << 32) + b);
    // 2^32 + b loses its upper half and leaves b, so the planning is found. Compared on 64 bits,
    // the value passed would have matched none.
    EXPECT_EQ(annee.renvoiePlanningHebdomadaireActif()->id(), b);
    // One planning is left, so index 1 is out of range. Access by index throws where a search by
    // title answers null.
    EXPECT_THROW(annee.renvoiePlanningHebdomadaire(1), zk::EAssertionFailed);
}

TEST(AnneeScolaire, PlanningCopieDesJoursChoisis)
{
    // No board is needed here: the copy is made from a weekly planning and not from a dated week.
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 6, .nombrePostes = 5, .nombrePlannings = 1, .avecSemainier = false});
    TPlanningHebdomadaire *source = annee->renvoiePlanningHebdomadaireActif();
    // Locked on purpose, to show that a locked planning can be copied and that the copy starts
    // unlocked.
    source->setVerrouille(true);
    // The braces set every day to false, so the days not named below are not imported.
    TJoursAImporter jours{};
    jours[0] = true; // Monday only
    const qint64 id =
        annee->ajouteNouveauPlanningHebdomadaire("Lundis", "copie", source->id(), jours, TGranularites::ttg15Minutes);
    const TPlanningHebdomadaire *copie = annee->renvoiePlanningHebdomadaireParId(id);
    EXPECT_EQ(copie->intitule(), "Lundis");
    EXPECT_EQ(copie->commentaire(), "copie");
    EXPECT_FALSE(copie->verrouille());
    TServices lundis;
    for (const auto &s : services(*source))
        if (std::get<0>(s) == 0)
            lundis.insert(s);
    // Without this check a source with no Monday service would let an empty copy pass.
    EXPECT_FALSE(lundis.empty());
    EXPECT_EQ(services(*copie), lundis);
}

TEST(AnneeScolaire, AnneeDesCinqDatesSansServiceEnEte)
{
    // Counted on a calendar: 43 Mondays and 44 Tuesdays from 01/09/2026 to 02/07/2027.
    const int attendu = 43 * SERVICE_LUNDI + 44 * SERVICE_MARDI;
    // Both rows expect 43 × 240 + 44 × 225 = 10320 + 9900 = 20220 minutes. There is one Tuesday
    // more because the classes start on a Tuesday: the first Monday is 07/09/2026, and the last
    // two days worked are 28/06 and 29/06/2027.
    for (const bool eteCourt : {false, true})
        testsupport::essaieLigne(eteCourt ? "stored with the short summer, read back" : "made now", [&] {
            TAnneeCinqDates cinqDates(eteCourt);
            const TCalendrierScolaire &calendrier = cinqDates.annee->calendrierScolaire();
            // Fatal on failure, because the next check reads period 0.
            ASSERT_EQ(calendrier.renvoieNombrePeriodesVacances(), 1);
            // The year that stored 31/08/2027 must come back with the same end as the one made
            // now. That the two agree shows the reading corrects it.
            EXPECT_EQ(calendrier.renvoiePeriode(0)->dateFin().toString(QStringLiteral("dd/MM/yyyy")).toStdString(),
                      "01/09/2027");

            const TSemainier &semainier = cinqDates.semainier();
            QStringList enEte;
            int barrettes = 0;
            // The board keeps its bars in weeks keyed by their Monday, so reaching every bar takes
            // a loop over the weeks and one over the bars of each.
            for (const auto &[lundi, semaine] : semainier.listeBarrettes().semaines())
                for (const TBarrette *b : semaine->elements()) {
                    const QDate jour = zk::enQDate(b->date());
                    ++barrettes;
                    // The last day of classes, Saturday 03/07/2027, is also the first day of the
                    // holiday. The days found are collected as text so that a failure shows which
                    // dates were wrongly filled, not just how many.
                    if (jour >= QDate(2027, 7, 3))
                        enEte.append(jour.toString(QStringLiteral("dd/MM/yyyy")));
                }
            EXPECT_EQ(barrettes, 43 + 44);
            EXPECT_EQ(enEte.join(u' ').toStdString(), "");
            const TSurveillant &aed = *cinqDates.annee->equipe().objetParId(cinqDates.idAED);
            // The bar count alone would not notice a bar of the wrong length; the total in minutes
            // does.
            EXPECT_EQ(tempsTravailTotalSemainier(semainier, aed, cinqDates.annee->organisationHebdomadaire().internat(),
                                                 cinqDates.annee->parametresMetier()),
                      attendu);
        });
}

TEST(AnneeScolaire, SemainierGenereRemplaceEtRetourneEnPlanning)
{
    // Two plannings, as the second is used further down to generate another board. Events are left
    // out because an absence or an exchange would make a week differ from the planning behind it.
    auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 6, .nombrePostes = 5, .nombrePlannings = 2, .avecEvenements = false});
    ASSERT_TRUE(annee->semainierCree());
    const TPlanningHebdomadaire &actif = *annee->renvoiePlanningHebdomadaireActif();

    // A plain week (every contract running, no holiday) of the board, turned back into a
    // planning, is the planning the board was made from: services and nights.
    const auto graduation = TGranularites::ttg30Minutes;
    // 19/11/2025 is a Wednesday: a day inside the week is enough to designate it, here the one
    // starting on Monday 17/11.
    const qint64 id =
        annee->ajouteNouveauPlanningHebdomadaire("Semaine du 17 novembre", "", QDate(2025, 11, 19), graduation);
    const TPlanningHebdomadaire &semaine = *annee->renvoiePlanningHebdomadaireParId(id);
    EXPECT_EQ(services(semaine), services(actif));
    // At least one night must be staffed, or the loop below would compare nothing but zeros.
    ASSERT_GT(actif.renvoieNombreAEDPositionnesSurNuits(), 0);
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        // The counts are compared first, then each AED is looked up. Together they show the same
        // people on the night whatever order they are listed in.
        EXPECT_EQ(semaine.renvoieNombreAEDPositionnesNuit(jour), actif.renvoieNombreAEDPositionnesNuit(jour)) << j;
        for (int i = 0; i < actif.renvoieNombreAEDPositionnesNuit(jour); ++i)
            EXPECT_TRUE(semaine.estPositionneSurNuit(jour, actif.renvoieIdSurveillantPositionne(jour, i)));
    }
    // A week the board does not hold gives an empty planning, and is not added to it.
    const int semaines = annee->semainier()->listeBarrettes().nombreSemaines();
    const qint64 vide = annee->ajouteNouveauPlanningHebdomadaire("Eté", "", QDate(2030, 7, 10), graduation);
    EXPECT_TRUE(services(*annee->renvoiePlanningHebdomadaireParId(vide)).empty());
    // Looking up a week that is absent must not create an empty one in the board, which would then
    // be saved with the year.
    EXPECT_EQ(annee->semainier()->listeBarrettes().nombreSemaines(), semaines);

    // Posts used: those of the plannings once each, then the board's own.
    const zk::TListeIdentifiants postesPlannings = annee->renvoieListeIdPostesUtilises(false);
    // A set drops duplicates, so equal sizes mean that no post is listed twice.
    EXPECT_EQ(std::set<qint64>(postesPlannings.begin(), postesPlannings.end()).size(),
              static_cast<std::size_t>(postesPlannings.size()));
    const TPosteVieScolaire *autre = annee->listeDesPostes().ajoutePoste(QStringLiteral("Nouveau poste"));
    // The post exists but no bar uses it yet: being in the year's list of posts is not enough to
    // count as used.
    EXPECT_EQ(annee->renvoieListeIdPostesUtilises(true), postesPlannings);
    const TSurveillant *aed = annee->equipe().renvoieObjet(0);
    // A Saturday bar from 600 (10:00) to 660 (11:00), placed in the board alone. The plannings do
    // not know of it, which is what separates the two forms of renvoieListeIdPostesUtilises.
    annee->semainier()->listeBarrettes().ajouteBarretteDeJour(
        aed->id(), aed->contratActuel()->id(), QDate(2025, 11, 22), 600, 660, autre->id(), 1.0f, TCadeau::non,
        THabituelle::non, QString(), THorsContrat::oui, false);
    // The comparison is on the order too: the board's extra post comes after those of the
    // plannings.
    EXPECT_EQ(annee->renvoieListeIdPostesUtilises(true), postesPlannings + zk::TListeIdentifiants{autre->id()});

    // A new generation replaces the board; deleting it leaves none.
    const qint64 autrePlanning = annee->renvoiePlanningHebdomadaire(1)->id();
    const TSemainier *nouveau =
        annee->initialiseSemainier(nullptr, annee->equipe(), autrePlanning, QDate(2026, 1, 5), QDate(2026, 1, 9));
    EXPECT_EQ(nouveau, annee->semainier());
    // The bar added by hand went with the old board. A new generation starts from the planning and
    // carries nothing over, so a pointer kept to the former board or its bars is no longer valid.
    EXPECT_FALSE(annee->renvoieListeIdPostesUtilises(true).contains(autre->id()));
    annee->supprimeSemainier();
    EXPECT_FALSE(annee->semainierCree());
    // The planning identifier must belong to the year; an unknown one is an assertion failure, not
    // an empty board.
    EXPECT_THROW(annee->initialiseSemainier(nullptr, annee->equipe(), 424242, QDate(2026, 1, 5), QDate(2026, 1, 9)),
                 zk::EAssertionFailed);

    // No calendar, no board.
    TAnneeScolaire sansCalendrier;
    const qint64 p = sansCalendrier.ajouteNouveauPlanningHebdomadaireVide("P", "", graduation);
    // Written out instead of EXPECT_THROW because the message itself is checked, including the
    // no-break space before its colon.
    try {
        sansCalendrier.initialiseSemainier(nullptr, sansCalendrier.equipe(), p, QDate(2026, 1, 5), QDate(2026, 1, 9));
        ADD_FAILURE() << "board made without a calendar";
    } catch (const zk::Exception &e) {
        EXPECT_EQ(e.message(), "TAnneeScolaire.renvoieCalendrierScolaire\u00A0: FCalendrierScolaire est égal à nil");
    }
    // The failure comes before any board is kept, so the year stays without one.
    EXPECT_FALSE(sansCalendrier.semainierCree());
}

TEST(AnneeScolaire, GrandeAnneeFacticeRelueALIdentique)
{
    // With no options the fixture builds its large default year. The exact figures below are tied
    // to it: a change to the fixture's defaults has to be matched here.
    const auto annee = testsupport::anneeScolaireFactice();
    // What the fixture promises.
    ASSERT_TRUE(annee->semainierCree());
    EXPECT_EQ(annee->equipe().effectif(), 60);
    EXPECT_EQ(annee->listeDesPostes().effectif(), 26);
    EXPECT_EQ(annee->renvoieNombrePlanningsHebdomadaires(), 20);
    const TSemainier &semainier = *annee->semainier();
    // The school weeks from September to early July; holiday weeks hold nothing.
    EXPECT_GE(semainier.listeBarrettes().nombreSemaines(), 34);
    int jours = 0, nuits = 0, absences = 0, horsContrat = 0, absencesNuit = 0;
    for (const auto &[lundi, semaine] : semainier.listeBarrettes().semaines())
        for (const TBarrette *b : semaine->elements()) {
            // Each test gives a bool that is added as 0 or 1. A bar can count on two lines, as an
            // absence that began as a night does.
            jours += b->barretteJour();
            nuits += b->barretteNuit();
            absences += b->barretteAbsence();
            horsContrat += b->barretteJour() && b->horsContrat();
            absencesNuit += b->barretteAbsence() && b->origineNuit();
        }
    EXPECT_GT(jours, 10000);
    EXPECT_GT(nuits, 100);
    EXPECT_EQ(absences, 61);
    EXPECT_GT(horsContrat, 10);
    EXPECT_EQ(absencesNuit, 1);
    EXPECT_EQ(semainier.listeBarrettesExceptionnelles().effectif(), 11);
    EXPECT_EQ(annee->listeDesReunionsVieScolaire().effectif(), 3);
    EXPECT_EQ(annee->listeProjetsVieScolaire().effectif(), 2);

    // Written, read, written again: the same bytes.
    const QByteArray octets = testmodele::ecritEnMemoire(*annee);
    const auto relue = relitAnnee(octets);
    // Comparing bytes covers every field the record holds, but not one that is neither written nor
    // read; the checks below follow links and a few values in the object itself.
    EXPECT_EQ(testmodele::ecritEnMemoire(*relue), octets);
    // The board points to the calendar and the weekly organisation of its year. After reading,
    // these must be the objects of the year read: the addresses are compared, as an equal copy
    // elsewhere would not follow later changes.
    EXPECT_EQ(relue->semainier()->calendrierScolaire(), &relue->calendrierScolaire());
    EXPECT_EQ(relue->semainier()->organisationHebdomadaire(), &relue->organisationHebdomadaire());
    EXPECT_EQ(relue->renvoiePlanningHebdomadaireActif()->intitule(), "Planning hebdomadaire de rentrée");
    EXPECT_EQ(relue->listeProjetsVieScolaire().renvoieObjet(0)->listePointsAvancements().renvoieObjet(1)->date(),
              QDate(2025, 11, 14));
    EXPECT_EQ(relue->listeDesReunionsVieScolaire().renvoieObjet(0)->autresPersonnesPresentes().size(), 2);

    // The same options, the same year.
    EXPECT_EQ(testmodele::ecritEnMemoire(*testsupport::anneeScolaireFactice()), octets);

    // Under the data file's shift, the very bytes the stream has always written for this
    // year: a faster writer must not move one byte of the files already saved. Only a
    // deliberate change of the year or of the format may change this value.
    constexpr quint8 decalageFichierDonnees = 41;
    const QByteArray fichier = testmodele::ecritEnMemoire(*annee, decalageFichierDonnees);
    // The size is checked apart from the digest: when both fail, it tells whether records were
    // added or lost, or only changed in place.
    EXPECT_EQ(fichier.size(), 4438582);
    EXPECT_EQ(QCryptographicHash::hash(fichier, QCryptographicHash::Sha256).toHex(),
              "1d9a3899e0fea5998d17e88c2fbbd9e9223f2a8241725aa60b49b8418869edd3");
}

TEST(AnneeScolaire, AnneeSansCalendrierNiSemainierRelue)
{
    TAnneeScolaire vide;
    // An empty year is a valid record: a missing calendar and a missing board are stored as such
    // and come back missing.
    const auto relue = relitAnnee(testmodele::ecritEnMemoire(vide));
    EXPECT_FALSE(relue->calendrierScolaireCharge());
    EXPECT_FALSE(relue->semainierCree());
    EXPECT_EQ(relue->renvoiePlanningHebdomadaireActif(), nullptr);
    // The accessor returns a reference and so cannot answer "none": a caller has to ask
    // calendrierScolaireCharge() first.
    EXPECT_THROW(relue->calendrierScolaire(), zk::Exception);
}

TEST(AnneeScolaire, AnneeAbimeeRefuseeEtLaissee)
{
    const auto annee = testsupport::anneeScolaireFactice(
        {.nombreAED = 4, .nombrePostes = 3, .nombrePlannings = 2, .avecEvenements = false});
    // The year as a list of texts, one for each record, so that a case can alter, cut or remove a
    // record by its index.
    const QStringList sain = testmodele::enregistrements(*annee);
    // The unaltered records must read first; otherwise the refusals below might come from the
    // conversion to texts and not from the damage.
    ASSERT_NO_THROW(relitAnnee(testmodele::fluxDeTextes(sain)));
    const int entete = static_cast<int>(sain.indexOf("TAnneeScolaire"));
    ASSERT_EQ(entete, 0);
    // Positions counted from the signature at index 0. The two checks on "8" and "2025" stop the
    // test if the layout of the record moves, before a case damages the wrong field.
    const int premierMois = entete + 4;
    const int anneeDebut = entete + 5;
    ASSERT_EQ(sain[premierMois], "8");
    ASSERT_EQ(sain[anneeDebut], "2025");
    // An empty year has no board, so its last record is the flag saying so. Taking it from there
    // avoids writing by hand how the stream spells false.
    const QString faux = testmodele::enregistrements(TAnneeScolaire()).last();

    // A board without a calendar: the calendar flag false and its record gone.
    QStringList sansCalendrier = sain;
    const auto calendrier = sain.indexOf("TCalendrierScolaire");
    const auto equipe = sain.indexOf("TEquipe", calendrier);
    // indexOf answers -1 for a text not found, and the removal below would then work on the wrong
    // range.
    ASSERT_GT(calendrier, 0);
    ASSERT_GT(equipe, calendrier);
    sansCalendrier.remove(calendrier, equipe - calendrier);
    // The flag stands just before the calendar's signature. It is outside the range removed, so
    // its index has not moved.
    sansCalendrier[calendrier - 1] = faux;

    struct Cas
    {
        QStringList enregistrements;
        const char *quoi;
    };
    // Works on a copy, so that each case carries a single fault and sain stays whole for the next.
    const auto remplace = [&sain](int aIndice, const QString &aValeur) {
        QStringList r = sain;
        r[aIndice] = aValeur;
        return r;
    };
    const Cas cas[] = {
        {remplace(premierMois, "0"), "first month 0"},
        {remplace(premierMois, "13"), "first month 13"},
        {remplace(anneeDebut, "2147483647"), "start year that is no calendar year"},
        {remplace(anneeDebut, "-1"), "negative start year"},
        {sansCalendrier, "board without calendar"},
        {sain.mid(0, premierMois + 3), "cut in the business parameters"},
        {sain.mid(0, static_cast<int>(calendrier)), "cut before the calendar"},
        {sain.mid(0, static_cast<int>(sain.size()) - 1), "cut in the board"},
    };
    const QByteArray avant = testmodele::ecritEnMemoire(*annee);
    for (const Cas &k : cas) {
        EXPECT_THROW(relitAnnee(testmodele::fluxDeTextes(k.enregistrements)), zk::Exception) << k.quoi;
        // Read over an existing year: it keeps what it had.
        zk::TReadFlowImpl flux(testmodele::fluxDeTextes(k.enregistrements), 7);
        EXPECT_THROW(annee->Read(flux), zk::Exception) << k.quoi;
        // Identical bytes show that Read keeps nothing of a record it refuses. The year is shared
        // by all the cases, so this also guarantees that the next one starts from an intact year.
        EXPECT_EQ(testmodele::ecritEnMemoire(*annee), avant) << k.quoi;
    }
}

TEST(ReunionsEtProjets, EnregistrementsEtDatesAbimees)
{
    TListeReunionsVieScolaire reunions;
    const TReunionVieScolaire *r = reunions.ajouteReunion(
        {3, 5}, {"Mme Caron"}, zk::enTDateTime(QDate(2025, 10, 2), QTime(17, 15)), {"ORDRE DU JOUR", "Point 2"});
    EXPECT_EQ(r->id(), 1);
    TListeProjetsVieScolaire projets;
    TProjetVieScolaire *p = projets.ajouteProjet({5}, "Foyer", "Réaménager le foyer");
    EXPECT_TRUE(p->bilan().isEmpty());
    p->listePointsAvancements().ajoutePointAvancement("AVANCEMENT", QDate(2025, 12, 1));

    const auto reunionsRelues = testmodele::relit<TListeReunionsVieScolaire>(testmodele::ecritEnMemoire(reunions));
    const TReunionVieScolaire *relue = reunionsRelues.renvoieObjet(0);
    EXPECT_EQ(relue->listeAEDId(), zk::TListeIdentifiants({3, 5}));
    EXPECT_EQ(relue->dateHeure(), r->dateHeure());
    EXPECT_EQ(relue->resume(), QStringList({"ORDRE DU JOUR", "Point 2"}));
    const auto projetsRelus = testmodele::relit<TListeProjetsVieScolaire>(testmodele::ecritEnMemoire(projets));
    EXPECT_EQ(projetsRelus.renvoieObjet(0)->listePointsAvancements().renvoieObjet(0)->date(), QDate(2025, 12, 1));
    EXPECT_EQ(projetsRelus.renvoieObjet(0)->resume(), "Réaménager le foyer");

    // A meeting time or a progress day that is no date is refused.
    QStringList reunionAbimee = testmodele::enregistrements(reunions);
    // The place is found by counting back from the first AED identifier, "3". indexOf compares
    // whole records, so the test needs no earlier record to be exactly "3": changing the
    // identifiers or the meeting may move the damage elsewhere.
    reunionAbimee[reunionAbimee.indexOf("3") - 2] = "xx";
    EXPECT_THROW(testmodele::relit<TListeReunionsVieScolaire>(testmodele::fluxDeTextes(reunionAbimee)), zk::Exception);
    QStringList projetAbime = testmodele::enregistrements(projets);
    // The day is the record just before the text of the progress point, and that text appears in
    // capitals nowhere else in the project.
    projetAbime[projetAbime.indexOf("AVANCEMENT") - 1] = "xx";
    EXPECT_THROW(testmodele::relit<TListeProjetsVieScolaire>(testmodele::fluxDeTextes(projetAbime)), zk::Exception);
}

TEST(ListeAnneesScolaires, AnneeCouranteAjoutActivationSuppression)
{
    TListeAnneesScolaires liste;
    // -1 stands for no current year, and the matching lookup answers null.
    EXPECT_EQ(liste.idAnneeScolaireCourante(), -1);
    EXPECT_FALSE(liste.creationNouvelleAnneeScolaireEnCours());
    EXPECT_EQ(liste.renvoieAnneeScolaireCourante(), nullptr);

    const TAssistantComplet a2025(2025), a2024(2024), a2026(2026);
    const TAnneeScolaire *annee2025 = liste.ajouteAnneeScolaire(*a2025.assistant, GRIS);
    const TAnneeScolaire *annee2024 = liste.ajouteAnneeScolaire(*a2024.assistant, GRIS);
    liste.ajouteAnneeScolaire(*a2026.assistant, GRIS);
    // Identifiers follow the order of adding, not the years: 2025 gets 1, 2024 gets 2 and 2026
    // gets 3.
    EXPECT_EQ(annee2024->id(), 2);
    // The year added last becomes the current one, even when an older one was current before.
    EXPECT_EQ(liste.renvoieAnneeScolaireCourante()->debut(), 2026);
    EXPECT_TRUE(liste.anneeScolaireDejaDansLaListe(2024));
    EXPECT_FALSE(liste.anneeScolaireDejaDansLaListe(2023));
    EXPECT_EQ(liste.renvoieAnneeScolaire(2025), annee2025);
    EXPECT_EQ(liste.renvoieListeAnneesScolairesExistantes(), QStringList({"2025/2026", "2024/2025", "2026/2027"}));
    liste.trier();
    EXPECT_EQ(liste.renvoieListeAnneesScolairesExistantes(), QStringList({"2024/2025", "2025/2026", "2026/2027"}));

    // Sorting reorders the list without recreating the years: the pointer obtained when 2025 was
    // added still designates it.
    EXPECT_EQ(liste.activeAnneeScolaire(2025), annee2025);
    EXPECT_EQ(liste.renvoieAnneeScolaireCourante(), annee2025);
    // A start year not in the list does not leave the former choice in place: it clears the
    // current year.
    EXPECT_EQ(liste.activeAnneeScolaire(1990), nullptr);
    EXPECT_EQ(liste.idAnneeScolaireCourante(), -1);

    // Removing a year makes the first one left current; removing the last leaves none.
    liste.activeAnneeScolaire(2025);
    // The year removed is destroyed with its entry, so annee2024 must not be used from here on.
    EXPECT_EQ(liste.supprimeAnneeScolaire(2024)->debut(), 2025);
    EXPECT_EQ(liste.renvoieAnneeScolaireCourante()->debut(), 2025);
    EXPECT_EQ(liste.supprimeAnneeScolaire(2025)->debut(), 2026);
    EXPECT_EQ(liste.supprimeAnneeScolaire(2026), nullptr);
    EXPECT_EQ(liste.idAnneeScolaireCourante(), -1);
    EXPECT_EQ(liste.effectif(), 0);
}

TEST(ListeAnneesScolaires, EnregistrementEtAnneeCouranteAbimee)
{
    TListeAnneesScolaires liste;
    const TAssistantComplet a2025(2025), a2026(2026);
    liste.ajouteAnneeScolaire(*a2025.assistant, GRIS);
    liste.ajouteAnneeScolaire(*a2026.assistant, GRIS);
    // Adding 2026 made it current. Going back to 2025 shows that the current year is read from the
    // record and not simply taken to be the last one added.
    liste.activeAnneeScolaire(2025);
    liste.setCreationNouvelleAnneeScolaireEnCours(true);

    const QByteArray octets = testmodele::ecritEnMemoire(liste);
    auto relue = testmodele::relit<TListeAnneesScolaires>(octets);
    EXPECT_EQ(testmodele::ecritEnMemoire(relue), octets);
    EXPECT_EQ(relue.renvoieAnneeScolaireCourante()->debut(), 2025);
    EXPECT_TRUE(relue.creationNouvelleAnneeScolaireEnCours());
    // The identifiers read are never handed out again.
    const TAssistantComplet a2027(2027);
    // Two years were read, with identifiers 1 and 2, so the next one is 3. A counter restarted at
    // 1 would give two years the same identifier.
    EXPECT_EQ(relue.ajouteAnneeScolaire(*a2027.assistant, GRIS)->id(), 3);

    // The last two records: current identifier, set-up flag.
    const QStringList sain = testmodele::enregistrements(liste);
    ASSERT_EQ(sain[sain.size() - 2], "1");
    // Three ways to be wrong: 3 belongs to no year, the list holding 1 and 2; -2 is below the -1
    // that means none; 99999999999 does not fit in 32 bits.
    for (const char *courante : {"3", "-2", "99999999999"}) {
        QStringList abime = sain;
        abime[abime.size() - 2] = courante;
        TListeAnneesScolaires existante;
        existante.setCreationNouvelleAnneeScolaireEnCours(true);
        zk::TReadFlowImpl flux(testmodele::fluxDeTextes(abime), 7);
        EXPECT_THROW(existante.Read(flux), zk::Exception) << courante;
        // Both years come before the bad record and are sound, yet neither is kept: the list takes
        // over what it read only once the whole record is accepted.
        EXPECT_EQ(existante.effectif(), 0) << courante;
        EXPECT_EQ(existante.idAnneeScolaireCourante(), -1) << courante;
    }
}

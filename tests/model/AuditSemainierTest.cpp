// The working time of the AED on a generated school-year board: the weekly sums, the
// yearly tally, and the whole-team audit against the AED audited one by one.
#include "../support/AnneeScolaireFactice.h"
#include "EnregistrementsTexte.h"

#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/RoutinesZX81Noyau.h"
#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "tests/support/TestSupport.h"
#include "zk/src/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace thrx;

namespace {

// One small year for the whole suite: 10 AED, 2 plannings, the board with its absences,
// services out of contract, events and openings, boarding nights Monday to Thursday.
class AuditSemainier : public ::testing::Test
{
protected:
    // Runs once for the suite. The year is released into a raw static pointer, so
    // TearDownTestSuite owns its deletion. All the tests of the suite share this board: one that
    // changes it must put it back.
    static void SetUpTestSuite()
    {
        annee = testsupport::anneeScolaireFactice({.nombreAED = 10, .nombrePlannings = 2}).release();
    }
    static void TearDownTestSuite()
    {
        delete annee;
        annee = nullptr;
    }

    static TSemainier &semainier() { return *annee->semainier(); }
    static const TParametresMetier &parametres() { return annee->parametresMetier(); }
    // Builds a new vector at each call, but the pointers lead to AED owned by the shared year.
    // Keeping a pointer taken from a temporary vector is therefore fine while the year lives.
    static std::vector<const TSurveillant *> equipe()
    {
        std::vector<const TSurveillant *> r;
        for (const TSurveillant *aed : annee->equipe().elements())
            r.push_back(aed);
        return r;
    }
    // 140 days after the first Monday, so the Monday of the 21st week. It is a reference date
    // passed to the audits, separate from the current Monday stored in the board.
    static QDate lundiCourant() { return semainier().premierLundi().addDays(7 * 20); }

    static TAnneeScolaire *annee;
};

TAnneeScolaire *AuditSemainier::annee = nullptr;

// Compares the weekly details and the four sets of totals. These are expectations and not
// assertions, so one difference does not hide the next. The messages do not say which AED is
// concerned: callers add a SCOPED_TRACE.
void attendEgaux(const TAuditSemaininer &a, const TAuditSemaininer &b)
{
    EXPECT_EQ(a.listeInfos(), b.listeInfos());
    EXPECT_EQ(a.totauxAnnuels(), b.totauxAnnuels());
    EXPECT_EQ(a.totauxCourants(), b.totauxCourants());
    EXPECT_EQ(a.totauxHorsContratAnnuels(), b.totauxHorsContratAnnuels());
    EXPECT_EQ(a.totauxHorsContratCourants(), b.totauxHorsContratCourants());
}

} // namespace

TEST_F(AuditSemainier, EquipeCommeAEDUnParUn)
{
    const QDate premier = semainier().premierLundi();
    const QDate dernier = semainier().dernierLundi();
    // Four combinations, boarding or not and every week or worked weeks only, because the team
    // audit must agree with the single one in each.
    for (const bool internat : {true, false}) {
        for (const bool travailleesUniquement : {false, true})
            testsupport::essaieLigne(
                std::string(internat ? "internat" : "externat") +
                    (travailleesUniquement ? ", worked weeks" : ", every week"),
                [&] {
                    const auto audits = TAuditSemaininer::creePourEquipe(semainier(), equipe(), internat, parametres(),
                                                                         premier, dernier, lundiCourant(),
                                                                         TSemainesAuditees{travailleesUniquement});
                    // The loop below uses one index for both lists, so their sizes must agree
                    // first. The assertion leaves only this lambda, not the whole test.
                    ASSERT_EQ(audits.size(), equipe().size());
                    TAuditTotaux somme;
                    int jourHorsContrat = 0;
                    for (std::size_t i = 0; i < audits.size(); ++i) {
                        SCOPED_TRACE(testing::Message() << "AED " << i << " internat " << internat);
                        // The reference: the same period and options, audited for one AED alone.
                        // The team audit must return its results in the order of the AED it was
                        // given.
                        const TAuditSemaininer seul(semainier(), *equipe()[i], internat, parametres(), premier, dernier,
                                                    lundiCourant(), TSemainesAuditees{travailleesUniquement});
                        attendEgaux(*audits[i], seul);
                        const TAuditTotaux &t = seul.totauxAnnuels();
                        somme.tempsTotal += t.tempsTotal;
                        somme.tempsTotalBarrettesAbsencesRattrapables += t.tempsTotalBarrettesAbsencesRattrapables;
                        somme.tempsTotalBarrettesAbsencesNonRattrapables +=
                            t.tempsTotalBarrettesAbsencesNonRattrapables;
                        somme.tempsTotalEvenementsExceptionnels += t.tempsTotalEvenementsExceptionnels;
                        somme.tempsTotalOuverturesExceptionnelles += t.tempsTotalOuverturesExceptionnelles;
                        somme.nombreTotalNuits += t.nombreTotalNuits;
                        jourHorsContrat += seul.totauxHorsContratAnnuels().tempsTotalBarrettesJourHorsContrat;
                    }
                    // The year really exercises every category, so the comparison above means something.
                    EXPECT_GT(somme.tempsTotal, 0);
                    EXPECT_GT(somme.tempsTotalBarrettesAbsencesRattrapables, 0);
                    EXPECT_GT(somme.tempsTotalBarrettesAbsencesNonRattrapables, 0);
                    // The two exceptional categories are added together, so one of them is enough
                    // to satisfy the check.
                    EXPECT_GT(somme.tempsTotalEvenementsExceptionnels + somme.tempsTotalOuverturesExceptionnelles, 0);
                    EXPECT_GT(jourHorsContrat, 0);
                    // An equality of two booleans: nights must appear when boarding is counted,
                    // and there must be none when it is not.
                    EXPECT_EQ(somme.nombreTotalNuits > 0, internat);
                });
    }
}

TEST_F(AuditSemainier, SommesHebdomadairesEtCumuls)
{
    const TSurveillant &aed = *equipe()[0];
    const QDate premier = semainier().premierLundi();
    int cumul = 0;
    int cumulAuCourant = 0;
    int sansNuits = 0;
    for (QDate lundi = premier; lundi <= semainier().dernierLundi(); lundi = lundi.addDays(7)) {
        // Recomputes each week on its own, so that the yearly and cumulative functions below are
        // checked against a sum made here and not against each other.
        const int semaine = tempsTravailHebdomadaireAvecNuitsSemainier(semainier(), aed, true, parametres(), lundi);
        // Any day of the week gives the week.
        EXPECT_EQ(tempsTravailHebdomadaireAvecNuitsSemainier(semainier(), aed, true, parametres(), lundi.addDays(4)),
                  semaine);
        cumul += semaine;
        // The current week is included in the cumulative sum, hence <= and not <.
        if (lundi <= lundiCourant())
            cumulAuCourant += semaine;
        sansNuits += tempsTravailHebdomadaireSemainier(semainier(), aed, lundi);
        // With boarding off, the function that counts nights must agree with the one that ignores
        // them.
        EXPECT_EQ(tempsTravailHebdomadaireAvecNuitsSemainier(semainier(), aed, false, parametres(), lundi),
                  tempsTravailHebdomadaireSemainier(semainier(), aed, lundi));
    }
    EXPECT_EQ(tempsTravailTotalSemainier(semainier(), aed, true, parametres()), cumul);
    // A Thursday is passed, yet the expected sum holds the whole current week: the date selects a
    // week and does not cut it at that day.
    EXPECT_EQ(tempsTravailCumuleSemainier(semainier(), aed, true, parametres(), lundiCourant().addDays(3)),
              cumulAuCourant);
    EXPECT_EQ(tempsTravailTotalSemainier(semainier(), aed, false, parametres()), sansNuits);
    EXPECT_GT(cumul, sansNuits); // this AED sleeps at the boarding house some nights

    // The next function takes no date and reads the board's current Monday, so the test has to
    // move it. The old value is restored afterwards because the board is shared by the suite.
    const QDate ancienCourant = semainier().lundiCourant();
    semainier().setLundiCourant(lundiCourant());
    EXPECT_EQ(tempsTravailSemaineCouranteSemainier(semainier(), aed),
              tempsTravailHebdomadaireSemainier(semainier(), aed, lundiCourant()));
    semainier().setLundiCourant(ancienCourant);

    // Without boarding the week carries no night at all.
    TInfosHebdomadaireAuditSemainier infos;
    renvoieAuditHebdomadaireSemainier(semainier(), aed, false, lundiCourant().addDays(2), parametres(), infos);
    // The date is returned as it was given, here a Wednesday, and is not brought back to the
    // Monday.
    EXPECT_EQ(infos.dateSemaine, lundiCourant().addDays(2));
    EXPECT_EQ(infos.resultatAudit.tempsNuits, 0);
    EXPECT_EQ(infos.resultatAudit.nombreNuitsContrat, 0);
    EXPECT_EQ(infos.resultatAudit.forfaitNuitEnMinutes, 0);
}

TEST_F(AuditSemainier, SemainesTravailleesUniquement)
{
    const TSurveillant &aed = *equipe()[1];
    const QDate premier = semainier().premierLundi();
    const QDate dernier = semainier().dernierLundi();
    // A recoverable absence in a week without any service: counted, but in no total.
    QDate semaineVide;
    {
        const TAuditSemaininer toutes(semainier(), aed, true, parametres(), premier, dernier, dernier,
                                      TSemainesAuditees::toutes);
        // Looks for a week without service and without a recoverable absence, so that the absence
        // added below is the only one in it. There is no break: the last such week is kept.
        for (const TInfosHebdomadaireAuditSemainier &s : toutes.listeInfos())
            if (!estUneSemaineTravaillee(s) && s.resultatAudit.tempsBarrettesAbsencesRattrapables == 0)
                semaineVide = s.dateSemaine;
    }
    // Stops here if no such week exists, since the absence below needs a valid date.
    ASSERT_TRUE(semaineVide.isValid());
    // The absence runs from 600 to 660 on the day after the week's date, which gives the 60
    // minutes expected further down.
    TBarrette *absence = semainier().listeBarrettes().ajouteBarretteAbsence(
        semaineVide.addDays(1), aed.id(), aed.contratActuel()->id(), 600, 660, TMotifAbsences::tmaAutre,
        TRattrapable::oui, TOrigineAbsence::jour, -1, THorsContrat::non, QString(), false);

    const TAuditSemaininer toutes(semainier(), aed, true, parametres(), premier, dernier, lundiCourant(),
                                  TSemainesAuditees::toutes);
    const TAuditSemaininer travaillees(semainier(), aed, true, parametres(), premier, dernier, lundiCourant(),
                                       TSemainesAuditees::travailleesUniquement);
    // The bar is removed as soon as both audits exist and before any expectation, so that the
    // shared board is restored even if one fails. The audits keep their own figures, which are
    // read afterwards.
    semainier().listeBarrettes().supprimeBarrette(absence->id(), semaineVide, false);

    // Both ends are Mondays and both count, hence the + 1: two Mondays 14 days apart make three
    // weeks.
    EXPECT_EQ(toutes.renvoieNombreSemaines(), premier.daysTo(dernier) / 7 + 1);
    EXPECT_EQ(travaillees.renvoieNombreSemaines(), renvoieNombreSemainesTravaillees(toutes.listeInfos()));
    EXPECT_LT(travaillees.renvoieNombreSemaines(), toutes.renvoieNombreSemaines());
    for (const TInfosHebdomadaireAuditSemainier &s : travaillees.listeInfos())
        EXPECT_TRUE(estUneSemaineTravaillee(s));
    // Leaving out the weeks without service must not change the working time, since they add
    // nothing to it.
    EXPECT_EQ(travaillees.totauxAnnuels().tempsTotal, toutes.totauxAnnuels().tempsTotal);
    // The absence counts in the audit of every week and is left out when only worked weeks are
    // kept. Any other difference than its 60 minutes would mean that another unworked week holds a
    // recoverable absence.
    EXPECT_EQ(toutes.totauxAnnuels().tempsTotalBarrettesAbsencesRattrapables,
              travaillees.totauxAnnuels().tempsTotalBarrettesAbsencesRattrapables + 60);

    // Current totals stop at the current Monday.
    int courant = 0;
    for (const TInfosHebdomadaireAuditSemainier &s : toutes.listeInfos())
        if (s.dateSemaine <= lundiCourant())
            courant += s.resultatAudit.tempsTotal;
    EXPECT_EQ(toutes.totauxCourants().tempsTotal, courant);
    // Makes sure that work remains after the current Monday; otherwise the check above would also
    // pass with current totals that never stop.
    EXPECT_LT(courant, toutes.totauxAnnuels().tempsTotal);

    EXPECT_EQ(toutes.renvoieAuditSemaine(0).dateSemaine, premier);
    // Valid indexes run from 0 to the number of weeks minus one, so the count itself is already
    // out of range.
    EXPECT_THROW(toutes.renvoieAuditSemaine(toutes.renvoieNombreSemaines()), zk::EAssertionFailed);
    EXPECT_THROW(toutes.renvoieAuditSemaine(-1), zk::EAssertionFailed);
}

// A week the board holds no list for and a boarding night without a bar count as empty
// ones: the figures equal those of the same board where every missing week and night has
// been made, empty, as questions once made them.
TEST(AuditSemainierSansCreation, SemainesEtNuitsManquantesCommeVides)
{
    const QDate mardiSansNuit(2025, 11, 25);
    // Builds the year and removes one night bar. The date must be one with a night, because the
    // result of the search is used directly; boarding nights run from Monday to Thursday. Called
    // twice, it gives two separate boards with the same settings.
    const auto prepare = [&mardiSansNuit] {
        auto annee = testsupport::anneeScolaireFactice({.nombreAED = 6, .nombrePlannings = 1});
        TListeBarrettesSemainier &liste = annee->semainier()->listeBarrettes();
        liste.supprimeBarrette(liste.renvoieBarretteDeNuitParDate(mardiSansNuit)->id(), mardiSansNuit, false);
        return annee;
    };
    const auto telle = prepare();
    const auto completee = prepare();
    TSemainier &aCompleter = *completee->semainier();
    // Runs to the Sunday of the last week. The two results are ignored on purpose: these calls are
    // made because they create the list of a missing week and the bar of a missing night.
    for (QDate jour = aCompleter.premierLundi(); jour <= aCompleter.dernierLundi().addDays(6); jour = jour.addDays(1)) {
        aCompleter.listeBarrettes().renvoieListeBarrettes(jour);
        aCompleter.renvoieBarretteDeNuit(jour);
    }
    ASSERT_EQ(completee->semainier()->listeBarrettes().nombreSemaines(), aCompleter.nombreSemainesEffectives() + 1);
    // Together with the next check, proves that the two boards really differ before the audits.
    // Without that, the equalities at the end would hold trivially.
    ASSERT_LT(telle->semainier()->listeBarrettes().nombreSemaines(), aCompleter.nombreSemainesEffectives() + 1);
    ASSERT_NE(testmodele::ecritEnMemoire(*telle), testmodele::ecritEnMemoire(*completee));

    // Holds the figures of one board. nuits is one flat list: for each week the board's count of
    // AED on nights, then three counts per AED, one for each kind of tally. With six AED that
    // makes 19 entries a week.
    struct TChiffres
    {
        std::vector<std::unique_ptr<TAuditSemaininer>> equipe;
        std::vector<std::unique_ptr<TAuditSemaininer>> unParUn;
        std::vector<int> nuits;
    };
    // Takes a year it may modify, because the night counts depend on the board's current Monday.
    // That Monday is left on the last week, which does no harm here: both boards belong to this
    // test alone.
    const auto chiffres = [](TAnneeScolaire &aAnnee) {
        TSemainier &s = *aAnnee.semainier();
        const TParametresMetier &parametres = aAnnee.parametresMetier();
        std::vector<const TSurveillant *> aed;
        for (const TSurveillant *a : aAnnee.equipe().elements())
            aed.push_back(a);
        TChiffres c;
        c.equipe = TAuditSemaininer::creePourEquipe(s, aed, true, parametres, s.premierLundi(), s.dernierLundi(),
                                                    s.dernierLundi(), TSemainesAuditees::toutes);
        for (const TSurveillant *a : aed)
            c.unParUn.push_back(std::make_unique<TAuditSemaininer>(s, *a, true, parametres, s.premierLundi(),
                                                                   s.dernierLundi(), s.dernierLundi(),
                                                                   TSemainesAuditees::toutes));
        for (QDate lundi = s.premierLundi(); lundi <= s.dernierLundi(); lundi = lundi.addDays(7)) {
            // Has to come before the counts, which take no date and work on the current week.
            s.setLundiCourant(lundi);
            c.nuits.push_back(s.renvoieNombreAEDPositionnesSurNuitsSemaine());
            for (const TSurveillant *a : aed)
                for (TTypeDecompte t :
                     {TTypeDecompte::ttdContrat, TTypeDecompte::ttdHorsContrat, TTypeDecompte::ttdContratEtHorsContrat})
                    c.nuits.push_back(s.renvoieNombreNuitsCetAEDCetteSemaine(*a, t));
        }
        return c;
    };
    const TChiffres sansCreation = chiffres(*telle);
    const TChiffres avecCreation = chiffres(*completee);
    EXPECT_EQ(sansCreation.nuits, avecCreation.nuits);
    // The sizes must agree before the loop reads both lists with the same index.
    ASSERT_EQ(sansCreation.equipe.size(), avecCreation.equipe.size());
    for (std::size_t i = 0; i < sansCreation.equipe.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "AED " << i);
        attendEgaux(*sansCreation.equipe[i], *avecCreation.equipe[i]);
        attendEgaux(*sansCreation.unParUn[i], *avecCreation.unParUn[i]);
        // Links the two ways of auditing on the incomplete board. With the two comparisons above,
        // all four sets of figures are then equal.
        attendEgaux(*sansCreation.unParUn[i], *sansCreation.equipe[i]);
    }
}

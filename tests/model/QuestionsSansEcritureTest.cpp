// Questions about the working-week board never change the model: asking about a week
// the board holds no list for, or a night that has no bar, leaves the school year's bytes,
// every week's undo and redo steps and the active week's bars as they were.
#include "EnregistrementsTexte.h"
#include "tests/support/AnneeScolaireFactice.h"

#include "src/classes/calculs/AuditSemaininer.h"
#include "src/classes/calculs/RoutinesZX81Semainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"
#include "src/classes/readWrite/listes/ListeBarrettesSemainier.h"
#include "zk/src/classes/TJoursAssistant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using namespace thrx;

namespace {

// What a question could change besides the bytes: the histories, and the active week's
// identifier lists, which the file does not hold.
struct TEtatNonEcrit
{
    // For each week its Monday, then its numbers of undo and redo steps. A week created by a
    // question would add an entry here, even with both numbers at zero.
    std::vector<std::tuple<QDate, int, int>> historiques;
    // The lists for day, night, absence and exceptional event bars, always in that order, so that
    // two states can be compared position by position.
    std::vector<zk::TListeIdentifiants> identifiants;
    // The defaulted comparison takes in both members, so one EXPECT_EQ covers the histories and
    // the identifiers.
    bool operator==(const TEtatNonEcrit &) const = default;
};

TEtatNonEcrit etatNonEcrit(const TListeBarrettesSemainier &aListe)
{
    TEtatNonEcrit e;
    // Goes over the weeks the board already holds and does not ask for any by date, so taking the
    // state cannot itself bring a week into being.
    for (const auto &[lundi, semaine] : aListe.semaines())
        e.historiques.emplace_back(lundi, semaine->nombreEtapesUndo(), semaine->nombreEtapesRedo());
    e.identifiants = {aListe.listeIdentifiantsBarrettesJour(), aListe.listeIdentifiantsBarrettesNuit(),
                      aListe.listeIdentifiantsBarrettesAbsence(),
                      aListe.listeIdentifiantsBarrettesEvenementExceptionnel()};
    return e;
}

// A Tuesday whose boarding night has lost its bar, in a week with undo and redo steps.
const QDate MARDI_SANS_NUIT(2025, 11, 25);

// A small year with its board, MARDI_SANS_NUIT without its night.
std::unique_ptr<TAnneeScolaire> anneeAvecNuitManquante()
{
    // The year is built anew at each call with the same settings. The test relies on this: dates
    // chosen on one year are used on others.
    auto annee = testsupport::anneeScolaireFactice({.nombreAED = 6, .nombrePlannings = 1});
    TListeBarrettesSemainier &liste = annee->semainier()->listeBarrettes();
    // The bar is used without a null test, so the year supplied must have a night on that Tuesday
    // before it is removed here.
    liste.supprimeBarrette(liste.renvoieBarretteDeNuitParDate(MARDI_SANS_NUIT)->id(), MARDI_SANS_NUIT, false);
    const TSurveillant &aed = *annee->equipe().renvoieObjet(0);
    // Two bars are added on the Monday of the same week, from 19:00 and 19:01 to 19:30. Two are
    // needed: after a single undo, one addition is left to undo and the other can be redone.
    for (int i = 0; i < 2; ++i)
        liste.ajouteBarretteDeJour(aed.id(), aed.contratActuel()->id(), MARDI_SANS_NUIT.addDays(-1), 19 * 60 + i,
                                   19 * 60 + 30, -1, 1.0f, TCadeau::non, THabituelle::non, QString(), THorsContrat::non,
                                   true);
    // undo takes no date and works on the active week, so this week has to be made active first.
    liste.setLundiActif(MARDI_SANS_NUIT);
    liste.undo();
    return annee;
}

// A Tuesday (a boarding night) of a school week the board holds no list for.
QDate mardiSansSemaine(const TSemainier &aSemainier)
{
    // The search starts at the fifth week, 28 days after the first Monday, and moves on a week at
    // a time up to the last Monday included.
    for (QDate lundi = aSemainier.premierLundi().addDays(7 * 4); lundi <= aSemainier.dernierLundi();
         lundi = lundi.addDays(7))
        if (aSemainier.listeBarrettes().trouveListeSemaine(lundi) == nullptr)
            return lundi.addDays(1);
    // An invalid date means that every week searched has a list; the test stops on it before using
    // it.
    return {};
}

// The name appears in the trace of a failure. All questions share one signature, so the table can
// be run in a single loop, and each ignores the arguments it does not need.
struct TQuestion
{
    const char *nom;
    // Everything is passed as const, but that alone does not stop a question from changing objects
    // reached through pointers, hence the comparison of bytes and state after each call.
    std::function<void(const TAnneeScolaire &, const TSemainier &, const TListeBarrettesSemainier &, const QDate &,
                       const TSurveillant &)>
        poser;
};

} // namespace

TEST(QuestionsSansEcriture, NiSemaineNiNuitCreees)
{
    using TA = const TAnneeScolaire &;
    using TS = const TSemainier &;
    using TL = const TListeBarrettesSemainier &;
    using TD = const QDate &;
    using TAED = const TSurveillant &;
    // Pairs the identifier of the supervisor with that of the current contract, the form in which
    // several questions of the bar list want it. The table's lambdas capture this helper by
    // reference, so it must be declared before them and outlive them.
    const auto infos = [](TAED a) { return TSurveillantInfosMinimum(a.id(), a.contratActuel()->id()); };
    // Finds the hours of the weekday on which the date falls. The result is dereferenced by the
    // questions on remaining time, so the organisation must know that day.
    const auto plage = [](TA an, TD d) {
        return an.organisationHebdomadaire().renvoiePlageHoraire(zk::TJoursAssistant::renvoieJour(d));
    };
    // The pointers belong to the year passed in and are good only while it lives; the vector is
    // used within a single question.
    const auto equipe = [](TA an) {
        std::vector<const TSurveillant *> r;
        for (const TSurveillant *aed : an.equipe().elements())
            r.push_back(aed);
        return r;
    };
    // The night questions also check their answer: every date below lacks its night.
    const TQuestion questions[] = {
        {"trouveListeSemaine", [](TA, TS, TL l, TD d, TAED) { (void)l.trouveListeSemaine(d); }},
        {"listeSemaineOuVide", [](TA, TS, TL l, TD d, TAED) { (void)l.listeSemaineOuVide(d).effectif(); }},
        {"renvoieBarretteNuitSiExiste",
         [](TA, TS s, TL, TD d, TAED) { EXPECT_EQ(s.renvoieBarretteNuitSiExiste(d), nullptr); }},
        {"renvoieBarretteDeNuitParDate",
         [](TA, TS, TL l, TD d, TAED) { EXPECT_EQ(l.renvoieBarretteDeNuitParDate(d), nullptr); }},
        {"estPositionneSurNuit",
         [&](TA, TS, TL l, TD d, TAED a) { EXPECT_FALSE(l.estPositionneSurNuit(d, infos(a))); }},
        {"estUneNuitAvecRemarque",
         [](TA, TS s, TL, TD d, TAED a) {
             // Receives the remark through a reference. It is not examined, since the answer
             // expected is that there is no such night.
             QString remarque;
             EXPECT_FALSE(s.estUneNuitAvecRemarque(d, &a, remarque));
         }},
        {"estUneNuitHorsContrat", [](TA, TS s, TL, TD d, TAED a) { EXPECT_FALSE(s.estUneNuitHorsContrat(d, a)); }},
        {"renvoieNombreNuitsCetAEDCetteSemaine (date)",
         [](TA, TS s, TL, TD d, TAED a) {
             // Asked once for each way of counting, with the contract, outside it and both, since
             // each could take a different path to the missing night.
             for (TTypeDecompte t :
                  {TTypeDecompte::ttdContrat, TTypeDecompte::ttdHorsContrat, TTypeDecompte::ttdContratEtHorsContrat})
                 (void)s.renvoieNombreNuitsCetAEDCetteSemaine(d, a, t);
         }},
        {"renvoieNombreNuitsCetAEDCetteSemaine (semaine courante)",
         [](TA, TS s, TL, TD, TAED a) {
             (void)s.renvoieNombreNuitsCetAEDCetteSemaine(a, TTypeDecompte::ttdContratEtHorsContrat);
         }},
        {"renvoieNombreAEDPositionnesSurNuitsSemaine",
         [](TA, TS s, TL, TD, TAED) { (void)s.renvoieNombreAEDPositionnesSurNuitsSemaine(); }},
        {"renvoieNombreBarrettesJour",
         [&](TA, TS, TL l, TD d, TAED a) { (void)l.renvoieNombreBarrettesJour(d, infos(a)); }},
        {"renvoieIdentifiantsAEDBarrettes",
         [](TA, TS, TL l, TD d, TAED) {
             (void)l.renvoieIdentifiantsAEDBarrettes(d, TNuitsAussi::oui, TMatineesNuitVeille::avec);
             (void)l.renvoieIdentifiantsAEDBarrettes(d.addDays(1), TNuitsAussi::oui, TMatineesNuitVeille::avec);
         }},
        {"barretteAujourdhui",
         [](TA, TS, TL l, TD d, TAED a) { (void)l.barretteAujourdhui(a.id(), d, TNuitsAussi::oui); }},
        {"renvoieIdentifiantsPosteBarrettes",
         [](TA, TS, TL l, TD d, TAED) { (void)l.renvoieIdentifiantsPosteBarrettes(d); }},
        {"barretteDerriere", [&](TA, TS, TL l, TD d, TAED a) { (void)l.barretteDerriere(d, infos(a), 8 * 60); }},
        {"tempsApres et tempsSuffisantApres",
         [&](TA an, TS, TL l, TD d, TAED a) {
             (void)l.tempsApres(d, *plage(an, d), infos(a), 8 * 60);
             (void)l.tempsSuffisantApres(d, *plage(an, d), infos(a), 8 * 60, 30);
         }},
        {"intersecteBarretteHeureDeDebut et de fin",
         [&](TA, TS, TL l, TD d, TAED a) {
             (void)l.intersecteBarretteHeureDeDebut(d, infos(a), 0, 1440, -1);
             (void)l.intersecteBarretteHeureDeFin(d, infos(a), 0, 1440, -1);
         }},
        {"plageHoraireDisponible",
         [&](TA, TS, TL l, TD d, TAED a) { (void)l.plageHoraireDisponible(d, infos(a), 8 * 60, 9 * 60); }},
        {"tempsTravailHebdomadaireSemainier et semaine courante",
         [](TA, TS s, TL, TD d, TAED a) {
             (void)tempsTravailHebdomadaireSemainier(s, a, d);
             (void)tempsTravailSemaineCouranteSemainier(s, a);
         }},
        {"tempsTravailHebdomadaireAvecNuitsSemainier",
         [](TA an, TS s, TL, TD d, TAED a) {
             (void)tempsTravailHebdomadaireAvecNuitsSemainier(s, a, true, an.parametresMetier(), d);
         }},
        {"tempsTravailCumuleSemainier et total",
         [](TA an, TS s, TL, TD d, TAED a) {
             (void)tempsTravailCumuleSemainier(s, a, true, an.parametresMetier(), d);
             (void)tempsTravailTotalSemainier(s, a, true, an.parametresMetier());
         }},
        {"renvoieAuditHebdomadaireSemainier",
         [](TA an, TS s, TL, TD d, TAED a) {
             // The audit fills this record through a reference; it is discarded, because only the
             // effects on the year matter here.
             TInfosHebdomadaireAuditSemainier infosSemaine;
             renvoieAuditHebdomadaireSemainier(s, a, true, d, an.parametresMetier(), infosSemaine);
         }},
        {"audit d'un AED",
         [](TA an, TS s, TL, TD d, TAED a) {
             // The audit works on Mondays, so the Tuesday asked about is first brought back to the
             // start of its week. Building the object is the whole question: nothing is called on
             // it afterwards.
             const QDate lundi = TListeBarrettesSemainier::lundiDe(d);
             const TAuditSemaininer audit(s, a, true, an.parametresMetier(), s.premierLundi(), lundi, lundi,
                                          TSemainesAuditees::toutes);
         }},
        {"audit de l'équipe",
         [&](TA an, TS s, TL, TD d, TAED) {
             // The same week as in the audit of one supervisor, this time for the whole team
             // through the factory function.
             const QDate lundi = TListeBarrettesSemainier::lundiDe(d);
             (void)TAuditSemaininer::creePourEquipe(s, equipe(an), true, an.parametresMetier(), s.premierLundi(), lundi,
                                                    lundi, TSemainesAuditees::toutes);
         }},
    };

    // This year serves only to choose the dates and to check them; no question is asked of it.
    const auto annee = anneeAvecNuitManquante();
    const TSemainier &semainier = *annee->semainier();
    const TListeBarrettesSemainier &liste = semainier.listeBarrettes();
    const QDate sansSemaine = mardiSansSemaine(semainier);
    // Without such a week the first case would test nothing, so the test stops here.
    ASSERT_TRUE(sansSemaine.isValid());
    struct TCas
    {
        const char *nom;
        QDate date;
    };
    // All three dates are Tuesdays: the second is the last Monday plus 15 days, that is two weeks
    // and a day, well past the end of the board.
    const TCas dates[] = {
        {"semaine sans liste", sansSemaine},
        {"après le semainier", semainier.dernierLundi().addDays(15)},
        {"nuit sans barrette", MARDI_SANS_NUIT},
    };
    // The cases are what they say: no list; a list with undo and redo but no night bar,
    // on a boarding night.
    ASSERT_EQ(liste.trouveListeSemaine(dates[0].date), nullptr);
    ASSERT_EQ(liste.trouveListeSemaine(dates[1].date), nullptr);
    const TListeBarrettes *avecHistorique = liste.trouveListeSemaine(MARDI_SANS_NUIT);
    ASSERT_NE(avecHistorique, nullptr);
    // With no steps to undo or redo, a question that emptied the histories would go unnoticed.
    ASSERT_TRUE(avecHistorique->undoDisponible());
    ASSERT_TRUE(avecHistorique->redoDisponible());
    // The missing bar means something only if Tuesday is a boarding night; otherwise no bar would
    // be expected at all.
    ASSERT_TRUE(annee->organisationHebdomadaire().nuitInternat(zk::TJours::tjourMardi));

    for (const TCas &cas : dates) {
        for (const TQuestion &q : questions) {
            // Adds the names of the case and the question to any failure below, including those
            // raised inside the question itself.
            SCOPED_TRACE(testing::Message() << cas.nom << " : " << q.nom);
            // Each question on a year of its own, so that one that writes shows alone.
            const auto a = anneeAvecNuitManquante();
            TSemainier &s = *a->semainier();
            // The current-week questions ask about the date's week (the last one after the board).
            s.setLundiCourant(cas.date);
            // Taken after the current week is set, so that a change made by setLundiCourant is not
            // blamed on the question.
            const QByteArray octets = testmodele::ecritEnMemoire(*a);
            // The bytes alone are not enough, since the histories and the identifier lists of the
            // active week are not in the file.
            const TEtatNonEcrit etat = etatNonEcrit(s.listeBarrettes());
            q.poser(*a, s, s.listeBarrettes(), cas.date, *a->equipe().renvoieObjet(0));
            // The year is written a second time and compared whole, so a week or a night added
            // anywhere in it shows, whichever date was asked about.
            EXPECT_EQ(testmodele::ecritEnMemoire(*a), octets);
            EXPECT_EQ(etatNonEcrit(s.listeBarrettes()), etat);
        }
    }
}

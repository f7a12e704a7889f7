// The events dispatcher: who is called, in which order, with what, and what the journal
// records; listeners that deregister or throw during a walk.
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "tests/support/AnneeScolaireFactice.h"
#include "tests/support/TestSupport.h"

#include "zk/src/DateTime.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace thrx;
using zk::TJours;

namespace {

// Texts of the calls as the fake listeners note them.
QString texte(qint64 a)
{
    return QString::number(a);
}
// The exact type of the argument picks the overload. A plain int converts equally well to qint64
// and to bool, so the call would be ambiguous; this is why the expected calls below write
// qint64{42} rather than 42.
QString texte(bool a)
{
    return a ? QStringLiteral("vrai") : QStringLiteral("faux");
}
QString texte(const QString &a)
{
    // The quotes keep an empty text visible as "" and tell the text "7" from the number 7.
    return QStringLiteral("\"%1\"").arg(a);
}
QString texte(const zk::TListeIdentifiants &a)
{
    QStringList l;
    for (qint64 id : a)
        l << QString::number(id);
    // Spaces separate the identifiers because appel already puts commas between arguments: {5, 6,
    // 7} reads [5 6 7] and remains one argument.
    return QStringLiteral("[%1]").arg(l.join(QLatin1Char(' ')));
}
QString texte(const TJDate &a)
{
    // A TJDate holds either a weekday of a planning or a real date, and FPlanning tells which
    // field to read. The two forms give different texts, so a listener that receives the wrong
    // kind is noticed. 17 November 2025 reads 2025-11-17.
    return a.FPlanning ? QStringLiteral("jour %1").arg(ordinal(a.FJour)) : a.FDate.toString(Qt::ISODate);
}
template <typename E>
requires std::is_enum_v<E> QString texte(E a)
{
    // The enumerator is noted by its number, without its type. Two enumerators of different types
    // can give the same text, and their position in the call is then what tells them apart.
    return QString::number(static_cast<int>(a));
}

template <typename... A>
QString appel(const char *aNom, const A &...aArguments)
{
    // The fold below appends the arguments from left to right, and the cast to void keeps an
    // overloaded comma operator out of it. appel("I_apresSuppressionBarrettes", false, qint64{4})
    // gives I_apresSuppressionBarrettes(faux,4); without arguments the parentheses stay empty.
    // Listeners and expectations both build their texts here, so a change of format touches both
    // sides together.
    QStringList l;
    ((void)(l << texte(aArguments)), ...);
    return QStringLiteral("%1(%2)").arg(QLatin1String(aNom), l.join(QLatin1Char(',')));
}

// Implements every listener interface and notes each call, prefixed with its name, in
// a log shared by all the listeners of a test; pendantAppel then runs (to deregister or
// throw in the middle of a walk).
class EcouteurFactice : public IEvenementsAED,
                        public IEvenementsPoste,
                        public IEvenementsPlanningHebdomadaire,
                        public IEvenementsBarrettes,
                        public IEvenementsBarrettePlanningHebdomadaire,
                        public IEvenementsBarretteSemainier,
                        public IEvenementsNuit,
                        public IEvenementsSemainier,
                        public IEvenementsModeFonctionnement,
                        public IEvenementsPanneauResumeServices,
                        public IEvenementsBarreStatus,
                        public IParametresApplication
{
public:
    // The log is kept by reference, so it must outlive the listener. Sharing it between several
    // listeners is what makes the order of their calls visible.
    EcouteurFactice(QString aNom, QStringList &aLog) : FNom(std::move(aNom)), FLog(aLog) {}

    // Empty unless a test sets it. It runs for whatever event the listener receives, not for a
    // chosen one.
    std::function<void()> pendantAppel;

    // From here on, an override passes its own name and arguments to appel. The name is typed by
    // hand: when an interface method is renamed, its text must follow here and in the
    // expectations.
    void I_apresAjoutAED(qint64 aId) override { note(appel("I_apresAjoutAED", aId)); }
    void I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &a) override
    {
        note(appel("I_apresAjoutPlusieursAED", a));
    }
    void I_apresModificationAED(qint64 aId) override { note(appel("I_apresModificationAED", aId)); }
    void I_apresSuppressionAED(qint64 aId) override { note(appel("I_apresSuppressionAED", aId)); }
    void I_apresModificationCouleursAED() override { note(appel("I_apresModificationCouleursAED")); }
    void I_apresUndoCouleursAED() override { note(appel("I_apresUndoCouleursAED")); }
    void I_apresModificationCriteresCalculHoraire() override
    {
        note(appel("I_apresModificationCriteresCalculHoraire"));
    }
    void I_apresDesactivationAED(qint64 aId) override { note(appel("I_apresDesactivationAED", aId)); }
    void I_apresReactivationAED(qint64 aId) override { note(appel("I_apresReactivationAED", aId)); }

    void I_apresAjoutPoste(qint64 aId) override { note(appel("I_apresAjoutPoste", aId)); }
    void I_apresAjoutPostes(const zk::TListeIdentifiants &a) override { note(appel("I_apresAjoutPostes", a)); }
    void I_apresModificationPoste(qint64 aId) override { note(appel("I_apresModificationPoste", aId)); }
    void I_apresSuppressionPoste(qint64 aId) override { note(appel("I_apresSuppressionPoste", aId)); }
    void I_apresSuppressionPostes(const zk::TListeIdentifiants &a) override
    {
        note(appel("I_apresSuppressionPostes", a));
    }
    void I_apresModificationCouleursPostes() override { note(appel("I_apresModificationCouleursPostes")); }
    void I_apresUndoCouleursPostes() override { note(appel("I_apresUndoCouleursPostes")); }

    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override { note(appel("I_apresAjoutPlanningHebdomadaire", aId)); }
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override
    {
        note(appel("I_apresSuppressionPlanningHebdomadaire", aId));
    }
    void I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncien, const QString &aNouvel) override
    {
        note(appel("I_apresRenommagePlanningHebdomadaire", aId, aAncien, aNouvel));
    }
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override
    {
        note(appel("I_apresSelectionNouveauPlanningHebdomadaire", aId));
    }
    void I_miseAJourPlanningHebdomadaireSource(qint64 aId) override
    {
        note(appel("I_miseAJourPlanningHebdomadaireSource", aId));
    }
    void I_miseAJourPlanningHebdomadaireDetache(qint64 aId) override
    {
        note(appel("I_miseAJourPlanningHebdomadaireDetache", aId));
    }

    void I_apresSuppressionBarrettes(bool aSemainier, qint64 aPlanningId) override
    {
        note(appel("I_apresSuppressionBarrettes", aSemainier, aPlanningId));
    }
    void I_apresSuppressionBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aType,
                                    qint64 aPlanningId) override
    {
        note(appel("I_apresSuppressionBarrette", aSemainier, aBarretteId, aAEDID, aType, aPlanningId));
    }
    void I_apresAjoutBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aType,
                              qint64 aPlanningId) override
    {
        note(appel("I_apresAjoutBarrette", aSemainier, aBarretteId, aAEDID, aType, aPlanningId));
    }
    void I_apresModificationBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                     TTypeModificationBarrette aModification, TTypeBarrette aType,
                                     qint64 aPlanningId) override
    {
        note(appel("I_apresModificationBarrette", aSemainier, aBarretteId, aAEDID, aModification, aType, aPlanningId));
    }

    void I_apresAjoutBarrettesPlanningHebdomadaire(qint64 aId) override
    {
        note(appel("I_apresAjoutBarrettesPlanningHebdomadaire", aId));
    }
    void I_apresChangementBarrettesPlanningHebdomadaire(qint64 aId) override
    {
        note(appel("I_apresChangementBarrettesPlanningHebdomadaire", aId));
    }
    void I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aId) override
    {
        note(appel("I_apresUndoRedoBarrettesPlanningHebdomadaire", aId));
    }

    void I_apresAjoutBarrettesSemainier() override { note(appel("I_apresAjoutBarrettesSemainier")); }
    void I_apresChangementBarrettesSemainier() override { note(appel("I_apresChangementBarrettesSemainier")); }
    void I_apresUndoRedoBarrettesSemainier() override { note(appel("I_apresUndoRedoBarrettesSemainier")); }

    void I_apresChangementPositionnementNuit(qint64 aAEDId, const TJDate &aJDate, bool aPositionne, bool aSemainier,
                                             qint64 aPlanningId) override
    {
        note(appel("I_apresChangementPositionnementNuit", aAEDId, aJDate, aPositionne, aSemainier, aPlanningId));
    }
    void I_apresChangementPositionnementNuits(qint64 aAEDId, bool aPositionne, bool aSemainier,
                                              qint64 aPlanningId) override
    {
        note(appel("I_apresChangementPositionnementNuits", aAEDId, aPositionne, aSemainier, aPlanningId));
    }
    void I_apresSuppressionTousLesAEDSurUneNuit(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId,
                                                qint64 aAEDIdSauf) override
    {
        note(appel("I_apresSuppressionTousLesAEDSurUneNuit", aJDate, aSemainier, aPlanningId, aAEDIdSauf));
    }
    void I_apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier, qint64 aPlanningId, qint64 aAEDIdSauf) override
    {
        note(appel("I_apresSuppressionsTousLesAEDToutesLesNuits", aSemainier, aPlanningId, aAEDIdSauf));
    }
    void I_apresSuppressionToutesLesNuits(bool aSemainier, qint64 aPlanningId) override
    {
        note(appel("I_apresSuppressionToutesLesNuits", aSemainier, aPlanningId));
    }
    void I_apresSuppressionToutesLesNuitsSaufUne(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId) override
    {
        note(appel("I_apresSuppressionToutesLesNuitsSaufUne", aJDate, aSemainier, aPlanningId));
    }
    void I_apresPermutationNuits(qint64 aAEDId1, qint64 aAEDId2, bool aSemainier, qint64 aPlanningId) override
    {
        note(appel("I_apresPermutationNuits", aAEDId1, aAEDId2, aSemainier, aPlanningId));
    }

    void I_apresCreationSemainier(qint64 aId) override { note(appel("I_apresCreationSemainier", aId)); }
    void I_apresSuppressionSemainier() override { note(appel("I_apresSuppressionSemainier")); }
    // The date is left out of the note, so a test can tell that the call took place but not for
    // which week.
    void I_apresChangementSemaine(const QDate &) override { note(appel("I_apresChangementSemaine")); }

    void I_fixeModeFonctionnement(TModesFonctionnement aMode) override
    {
        note(appel("I_fixeModeFonctionnement", aMode));
    }

    void I_arrondiColonneModifie(bool aSemainier) override { note(appel("I_arrondiColonneModifie", aSemainier)); }
    void I_visibiliteColonneModifiee(bool aSemainier) override
    {
        note(appel("I_visibiliteColonneModifiee", aSemainier));
    }
    void I_ordreAffichageColonnesModifie(bool aSemainier) override
    {
        note(appel("I_ordreAffichageColonnesModifie", aSemainier));
    }

    void I_miseAJourStatusBar(const QString &a) override { note(appel("I_miseAJourStatusBar", a)); }

    // Neither set is noted, and there is no texte overload for them. Tests on settings therefore
    // check who was called, not which categories or details were sent.
    void I_miseAJourParametres(TSetParametresApplication, TSetDetailChangementParametresApplication) override
    {
        note(appel("I_miseAJourParametres"));
    }

private:
    // The note comes before the callback, so a listener that throws has still left its line in the
    // log. Nothing of the object is used after the callback, which lets a callback deregister the
    // very listener that is running it.
    void note(const QString &aAppel)
    {
        FLog << FNom + QLatin1Char(':') + aAppel;
        // Calling an empty std::function would throw std::bad_function_call, which would look like
        // a listener that failed.
        if (pendantAppel)
            pendantAppel();
    }

    QString FNom;
    // A reference to the test's list, not a copy: what is noted here is seen at once by the test
    // and by the other listeners.
    QStringList &FLog;
};

// A listener of posts only.
class EcouteurPostes : public IEvenementsPoste
{
public:
    explicit EcouteurPostes(QStringList &aLog) : FLog(aLog) {}
    // The prefix "P:" is fixed because the tests use one such listener at a time. The other post
    // events are received and left without a trace in the log.
    void I_apresAjoutPoste(qint64 aId) override { FLog << QStringLiteral("P:") + appel("I_apresAjoutPoste", aId); }
    void I_apresAjoutPostes(const zk::TListeIdentifiants &) override {}
    void I_apresModificationPoste(qint64) override {}
    void I_apresSuppressionPoste(qint64) override {}
    void I_apresSuppressionPostes(const zk::TListeIdentifiants &) override {}
    void I_apresModificationCouleursPostes() override {}
    void I_apresUndoCouleursPostes() override {}

private:
    QStringList &FLog;
};

// One journal entry as a row of the table expects it.
struct Entree
{
    // Compared with numeroUnique() of the recorded action; the expected values are both positive
    // and negative.
    int code;
    // std::nullopt and QString() do not mean the same thing: the first skips the check, the second
    // demands that the remark be empty.
    std::optional<QString> remarque; // not checked when empty
};

// Reduces the journal to pairs of number and remark, in the order of elements(), so that tests can
// compare the number of entries, their order and their content without handling the action
// objects.
std::vector<std::pair<int, QString>> entrees(const TActionsCollector &aJournal)
{
    std::vector<std::pair<int, QString>> e;
    for (const TActionUtilisateur *a : aJournal.elements())
        e.emplace_back(a->action().numeroUnique(), a->action().remarque());
    return e;
}

// Expected remarks are built with the program's own description functions. A new wording of an AED
// or a planning therefore does not disturb the tests, whereas the fixed French parts written out
// in the table must match to the letter. The empty second argument stands where modifierAED
// receives the former name.
QString descriptionAED(const TSurveillant &aAED)
{
    return renvoieDescriptionAED(aAED, QString());
}

// Same principle for a planning, always with false as second argument, so that the remarks of the
// table share one form of the description.
QString descriptionPlanning(const TPlanningHebdomadaire &aPlanning)
{
    return renvoieDescriptionPlanningHebdomadaire(aPlanning, false);
}

// A small school year: its AED, posts, two plannings and two bars of the first.
class EvenementsDispatcherTest : public ::testing::Test
{
protected:
    // The references are bound by index and without any check, so the made-up year must hold at
    // least two AED, two posts and two plannings, and the active planning at least two bars.
    // Lowering the numbers asked for here can leave a reference bound to nothing. planning1 is the
    // active planning; planning2 is the second of the list, looked up again by its identifier.
    EvenementsDispatcherTest()
        : annee(testsupport::anneeScolaireFactice(
              {.nombreAED = 4, .nombrePostes = 3, .nombrePlannings = 2, .avecSemainier = false})),
          aed1(*annee->equipe().renvoieObjet(0)), aed2(*annee->equipe().renvoieObjet(1)),
          poste1(*annee->listeDesPostes().renvoieObjet(0)), poste2(*annee->listeDesPostes().renvoieObjet(1)),
          planning1(*annee->renvoiePlanningHebdomadaireActif()),
          planning2(
              *annee->renvoiePlanningHebdomadaireParId(annee->listePlanningsHebdomadaires().renvoieObjet(1)->id())),
          barrette1(*planning1.listeDesBarrettes().renvoieObjet(0)),
          barrette2(*planning1.listeDesBarrettes().renvoieObjet(1))
    {
    }

    // Members are initialised in the order of their declaration and destroyed in reverse. The year
    // must stay first, because the references below are taken from it in the constructor and point
    // to objects reached through it.
    std::unique_ptr<TAnneeScolaire> annee;
    const TSurveillant &aed1;
    const TSurveillant &aed2;
    const TPosteVieScolaire &poste1;
    const TPosteVieScolaire &poste2;
    // Not const, unlike planning2: a test further down changes its title and its comment.
    TPlanningHebdomadaire &planning1;
    const TPlanningHebdomadaire &planning2;
    // The bars are not const because the table test sets their contract state before it uses them.
    TBarrette &barrette1;
    TBarrette &barrette2;

    // Shared by the listeners of a test, and read or cleared between two events.
    QStringList log;
    // Declared before the dispatcher, which takes it in its initialiser and must not outlive it.
    TActionsCollector journal;
    // For the tests that follow several events on one dispatcher. The table test and the one on
    // planning changes create their own for each row instead.
    TEvenementsDispatcher dispatcher{journal};
};

// One row per event: the dispatcher method is called once with a single listener, then what the
// listener heard and what the journal holds are both compared. The two sides are independent.
// undoCouleursAED calls the listener and records nothing, while retransformerAbsenceEnBarrette
// records an entry and calls nobody. A new dispatcher method is covered by adding its row.
TEST_F(EvenementsDispatcherTest, TableDesEvenements)
{
    // The two rows on contract state depend on these values: barrette2, out of contract, must give
    // number 111, and barrette1, under contract, must give 112. Setting them here keeps those rows
    // independent of how the made-up year creates its bars.
    barrette1.setHorsContrat(false);
    barrette2.setHorsContrat(true);
    // The nights of the semainier are given by a real date, which is a Monday, and the remark then
    // reads "lundi (17/11/25)".
    const TJDate lundi17 = TJDate::Create(QDate(2025, 11, 17));
    // The nights of a weekly planning are given by a weekday alone, and the remark reads "mardi"
    // with no date.
    const TJDate mardi = TJDate::Create(TJours::tjourMardi);
    // The remarks show these dates in short form: 1 September 2025 becomes 01/09/25 and 4 July
    // 2026 becomes 04/07/26.
    const zk::TDateTime debut = zk::enTDateTime(QDate(2025, 9, 1));
    const zk::TDateTime fin = zk::enTDateTime(QDate(2026, 7, 4));
    // The identifiers are read from the objects rather than written as numbers, so the rows do not
    // depend on how the made-up year numbers them. Rows about objects that need not exist use
    // small literal numbers instead, such as bar 3 of planning 4.
    const qint64 p1 = planning1.id();
    const qint64 b1 = barrette1.id();
    const qint64 a1 = aed1.id();
    // These descriptions are taken once, before the rows run, so an event that altered an AED or
    // the planning would show up as a different remark.
    const QString ap1 = descriptionAED(aed1);
    const QString ap2 = descriptionAED(aed2);
    const QString pl1 = descriptionPlanning(planning1);
    using D = TEvenementsDispatcher;
    using M = TTypeModificationBarrette;
    using B = TTypeBarrette;

    // A row of the table; the expected calls and the expected entries are given separately because
    // either list may be empty.
    struct Cas
    {
        const char *nom;
        // The dispatcher comes as a parameter because each row runs on one of its own, not on the
        // fixture's.
        std::function<void(D &)> evenement;
        QStringList appels; // those of the one listener, without its name
        // In the order in which the entries are recorded. An empty list is a requirement too: the
        // event must leave no entry.
        std::vector<Entree> journal;
    };
    // Some rules run through the rows. A null planning or AED reaches the listeners as identifier
    // -1. The boolean that comes first in the bar calls is true for the semainier and false for a
    // weekly planning, and the journal number often follows it: moving a bar gives 110 in the
    // first case and 109 in the second, and the nights give 140 and 139. The lambdas capture by
    // reference, which holds because the rows run before this function returns.
    const std::vector<Cas> cas = {
        // AED and posts
        {"ajouterAED", [&](D &d) { d.ajouterAED(aed1); }, {appel("I_apresAjoutAED", a1)}, {{-193, ap1}}},
        {"ajouterPlusieursAED",
         [&](D &d) {
             // The second argument pairs a percentage with a number of AED. The remark adds up
             // those numbers, 2 + 1 + 0 = 3, and leaves out the percentage that nobody has, here
             // 80. The total does not come from the list of identifiers, which holds two; that
             // list goes to the listeners as it is.
             d.ajouterPlusieursAED({a1, aed2.id()}, {{100, 2}, {50, 1}, {80, 0}});
         },
         {appel("I_apresAjoutPlusieursAED", zk::TListeIdentifiants{a1, aed2.id()})},
         {{-194, QStringLiteral("3 AED (2 x 100% + 1 x 50%)")}}},
        {"modifierAED",
         [&](D &d) { d.modifierAED(aed1, QStringLiteral("ANCIEN Nom")); },
         {appel("I_apresModificationAED", a1)},
         {{-199, renvoieDescriptionAED(aed1, QStringLiteral("ANCIEN Nom"))}}},
        {"supprimerAED",
         [&](D &d) { d.supprimerAED(42, QStringLiteral("AED supprimé")); },
         {appel("I_apresSuppressionAED", qint64{42})},
         {{-196, QStringLiteral("AED supprimé")}}},
        {"modifierCouleurPersonnaliseeAED",
         [&](D &d) { d.modifierCouleurPersonnaliseeAED(aed1); },
         {appel("I_apresModificationCouleursAED")},
         {{-200, ap1}}},
        {"modifierAutomatiquementCouleursAED",
         [&](D &d) { d.modifierAutomatiquementCouleursAED(); },
         {appel("I_apresModificationCouleursAED")},
         {{-202, QString()}}},
        {"undoCouleursAED", [&](D &d) { d.undoCouleursAED(); }, {appel("I_apresUndoCouleursAED")}, {}},
        {"modificationCriteresCalculHoraire",
         [&](D &d) { d.modificationCriteresCalculHoraire(); },
         {appel("I_apresModificationCriteresCalculHoraire")},
         {}},
        {"reactiverAED", [&](D &d) { d.reactiverAED(aed1); }, {appel("I_apresReactivationAED", a1)}, {{-198, ap1}}},
        {"ajouterPoste",
         [&](D &d) { d.ajouterPoste(poste1); },
         {appel("I_apresAjoutPoste", poste1.id())},
         {{-181, renvoieDescriptionPoste(&poste1)}}},
        {"ajouterPostes",
         [&](D &d) {
             // The listeners receive the identifiers themselves, whereas the journal keeps just
             // their number: three identifiers give "3 postes".
             d.ajouterPostes({5, 6, 7});
         },
         {appel("I_apresAjoutPostes", zk::TListeIdentifiants{5, 6, 7})},
         {{-184, QStringLiteral("3 postes")}}},
        {"supprimerPoste",
         [&](D &d) { d.supprimerPoste(7, QStringLiteral("\"Cantine\""), true); },
         {appel("I_apresSuppressionPoste", qint64{7})},
         {{-183, QStringLiteral("\"Cantine\"")}}},
        {"supprimerPostes",
         [&](D &d) {
             // The group deletion reaches the listeners in a single call and records nothing,
             // unlike supprimerPoste just above, which records the description it is given under
             // -183.
             d.supprimerPostes({5, 6});
         },
         {appel("I_apresSuppressionPostes", zk::TListeIdentifiants{5, 6})},
         {}},
        {"undoCouleursPostes",
         [&](D &d) { d.undoCouleursPostes(); },
         {appel("I_apresUndoCouleursPostes")},
         {{-187, QString()}}},

        // Weekly plannings, board, mode, settings and service summary
        {"ajouterPlanningHebdomadaireVide",
         [&](D &d) { d.ajouterPlanningHebdomadaireVide(planning2); },
         {appel("I_apresAjoutPlanningHebdomadaire", planning2.id())},
         {{-58, descriptionPlanning(planning2)}}},
        {"ajouterPlanningHebdomadaireAPartirAutre",
         [&](D &d) { d.ajouterPlanningHebdomadaireAPartirAutre(planning2, planning1); },
         {appel("I_apresAjoutPlanningHebdomadaire", planning2.id())},
         {{-58, descriptionPlanning(planning2) + QStringLiteral(" - Créé à partir du planning ") + pl1}}},
        {"ajouterPlanningHebdomadaireAPartirSemaineSemainier",
         [&](D &d) { d.ajouterPlanningHebdomadaireAPartirSemaineSemainier(planning2, debut); },
         {appel("I_apresAjoutPlanningHebdomadaire", planning2.id())},
         {{-58,
           descriptionPlanning(planning2) + QStringLiteral(" - Créé à partir d'une semaine du semainier (01/09/25)")}}},
        {"supprimerPlanningHebdomadaire",
         [&](D &d) { d.supprimerPlanningHebdomadaire(9, QStringLiteral("P")); },
         {appel("I_apresSuppressionPlanningHebdomadaire", qint64{9})},
         {{-59, QStringLiteral("P")}}},
        {"choisirPlanningHebdomadaire",
         [&](D &d) { d.choisirPlanningHebdomadaire(planning1); },
         {appel("I_apresSelectionNouveauPlanningHebdomadaire", p1)},
         {{-63, pl1}}},
        {"miseAJourPlanningHebdomadaireSource",
         [&](D &d) { d.miseAJourPlanningHebdomadaireSource(p1); },
         {appel("I_miseAJourPlanningHebdomadaireSource", p1)},
         {}},
        {"miseAJourPlanningHebdomadaireDetache",
         [&](D &d) { d.miseAJourPlanningHebdomadaireDetache(p1); },
         {appel("I_miseAJourPlanningHebdomadaireDetache", p1)},
         {}},
        {"apresCreationSemainier",
         [&](D &d) { d.apresCreationSemainier(planning1, debut, fin); },
         {appel("I_apresCreationSemainier", p1)},
         {{-205, pl1 + QStringLiteral(" du 01/09/25 au 04/07/26")}}},
        {"apresSuppressionSemainier",
         [&](D &d) { d.apresSuppressionSemainier(); },
         {appel("I_apresSuppressionSemainier")},
         {{-206, QString()}}},
        {"fixeModeFonctionnement",
         [&](D &d) { d.fixeModeFonctionnement(TModesFonctionnement::tmfNormal); },
         {appel("I_fixeModeFonctionnement", TModesFonctionnement::tmfNormal)},
         {{40, std::nullopt}}},
        {"arrondiColonneModifie",
         [&](D &d) { d.arrondiColonneModifie(true); },
         {appel("I_arrondiColonneModifie", true)},
         {}},
        {"visibiliteColonneModifiee",
         [&](D &d) { d.visibiliteColonneModifiee(false); },
         {appel("I_visibiliteColonneModifiee", false)},
         {}},
        {"ordreAffichageColonnesModifie",
         [&](D &d) { d.ordreAffichageColonnesModifie(true); },
         {appel("I_ordreAffichageColonnesModifie", true)},
         {}},

        // One bar
        {"ajouterBarrette",
         [&](D &d) { d.ajouterBarrette(true, 11, 12, QStringLiteral("nuit"), B::tbNuit, -1); },
         {appel("I_apresAjoutBarrette", true, qint64{11}, qint64{12}, B::tbNuit, qint64{-1})},
         {{102, QStringLiteral("nuit")}}},
        {"supprimerBarrette",
         [&](D &d) { d.supprimerBarrette(false, 11, 12, QStringLiteral("jour"), B::tbJour, p1); },
         {appel("I_apresSuppressionBarrette", false, qint64{11}, qint64{12}, B::tbJour, p1)},
         {{97, QStringLiteral("jour")}}},
        {"supprimerPlusieursBarrettes",
         [&](D &d) { d.supprimerPlusieursBarrettes(false, QStringLiteral("x"), p1); },
         {appel("I_apresSuppressionBarrettes", false, p1)},
         {{99, QStringLiteral("x")}}},
        {"deplacerBarrette planning",
         [&](D &d) { d.deplacerBarrette(false, barrette1, aed1, &poste1, &planning1); },
         {appel("I_apresModificationBarrette", false, b1, a1, M::tmbHeure, B::tbJour, p1)},
         {{109, renvoieDescriptionPlanningBarretteAEDPoste(planning1, barrette1, aed1, &poste1)}}},
        {"deplacerBarrette semainier",
         [&](D &d) { d.deplacerBarrette(true, barrette1, aed1, nullptr, nullptr); },
         {appel("I_apresModificationBarrette", true, b1, a1, M::tmbHeure, B::tbJour, qint64{-1})},
         {{110, renvoieDescriptionBarretteAEDPoste(barrette1, aed1, nullptr)}}},
        {"retaillerBarrette",
         [&](D &d) { d.retaillerBarrette(false, barrette1, aed1, &poste1, &planning1); },
         {appel("I_apresModificationBarrette", false, b1, a1, M::tmbEtendue, B::tbJour, p1)},
         {{113, renvoieDescriptionPlanningBarretteAEDPoste(planning1, barrette1, aed1, &poste1)}}},
        {"agrandirReduireBarrette",
         [&](D &d) { d.agrandirReduireBarrette(true, barrette1, aed1, &poste1, 30, TBoutBarrette::debut,
                                              TSensRedimensionnement::agrandir, nullptr); },
         {appel("I_apresModificationBarrette", true, b1, a1, M::tmbEtendue, B::tbJour, qint64{-1})},
         {{107, renvoieDescriptionBarretteAEDPoste(barrette1, aed1, &poste1) +
                    QStringLiteral(" - Agrandie au début de 30 minute(s)")}}},
        {"modifierPosteBarrette",
         [&](D &d) { d.modifierPosteBarrette(true, barrette1, aed1, &poste1, &poste2, nullptr); },
         {appel("I_apresModificationBarrette", true, b1, a1, M::tmbPoste, B::tbJour, qint64{-1})},
         {{103, QStringLiteral("%1 - De %2 vers %3")
                    .arg(renvoieDescriptionBarretteAED(barrette1, aed1), renvoieDescriptionPoste(&poste1),
                         renvoieDescriptionPoste(&poste2))}}},
        {"modifierCoefficientBarrettePlanningHebdomadaire",
         [&](D &d) { d.modifierCoefficientBarrettePlanningHebdomadaire(planning1, barrette1, aed1, 1.0f, 1.5f); },
         {appel("I_apresModificationBarrette", false, b1, a1, M::tmbCoefficient, B::tbJour, p1)},
         {{166, renvoieDescriptionInformationsBarrette(
                    TInformationsBarrettePlanning::Create(&planning1, &barrette1, &aed1)) +
                    QStringLiteral(" - Le coefficient passe de 1,00 à 1,50")}}},
        {"modifierCoefficientBarretteSemainier",
         [&](D &d) { d.modifierCoefficientBarretteSemainier(3, 5, 1, 2); },
         {appel("I_apresModificationBarrette", true, qint64{3}, qint64{5}, M::tmbCoefficient, B::tbJour, qint64{-1})},
         {{136, QStringLiteral("le coefficient passe de 1,00 à 2,00 (barrette d'id 3)")}}},
        {"modifierEtendueBarrette",
         [&](D &d) { d.modifierEtendueBarrette(planning1, barrette1, aed1, 480, 600, TTypeDirection::tdAvantApres); },
         {appel("I_apresModificationBarrette", false, b1, a1, M::tmbEtendue, B::tbJour, p1)},
         {{169, renvoieDescriptionInformationsBarrette(
                    TInformationsBarrettePlanning::Create(&planning1, &barrette1, &aed1))}}},
        {"modifierJourBarrette",
         [&](D &d) { d.modifierJourBarrette(3, 4, 5, TJours::tjourMardi); },
         {appel("I_apresModificationBarrette", false, qint64{3}, qint64{5}, M::tmbJour, B::tbJour, qint64{4})},
         {{109, QStringLiteral("le jour passe à mardi (barrette d'id 3 et planning d'id 4 et AED (id 5))")}}},
        {"etendreDevantBarretteSemainier",
         [&](D &d) { d.etendreDevantBarretteSemainier(3, 5); },
         {appel("I_apresModificationBarrette", true, qint64{3}, qint64{5}, M::tmbEtendue, B::tbJour, qint64{-1})},
         {{123, QStringLiteral("Barrette id\u00A0: 3")}}},
        {"apresChangementBarretteHorsContrat hors contrat",
         [&](D &d) { d.apresChangementBarretteHorsContrat(barrette2, aed1, &poste1); },
         {appel("I_apresModificationBarrette", true, barrette2.id(), a1, M::tmbNature, B::tbJour, qint64{-1})},
         {{111, renvoieDescriptionBarretteAEDPoste(barrette2, aed1, &poste1)}}},
        {"apresChangementBarretteHorsContrat sous contrat",
         [&](D &d) { d.apresChangementBarretteHorsContrat(barrette1, aed1, nullptr); },
         {appel("I_apresModificationBarrette", true, b1, a1, M::tmbNature, B::tbJour, qint64{-1})},
         {{112, renvoieDescriptionBarretteAEDPoste(barrette1, aed1, nullptr)}}},
        {"collerDepuisPPBarrettePlanningHebdomadaire",
         [&](D &d) { d.collerDepuisPPBarrettePlanningHebdomadaire(planning1, barrette1, aed1, &poste1); },
         {appel("I_apresAjoutBarrette", false, b1, a1, B::tbJour, p1)},
         {{176, renvoieDescriptionInformationsBarrettePoste(
                    TInformationsBarrettePlanning::Create(&planning1, &barrette1, &aed1), &poste1)}}},
        {"copierBarretteVersJour",
         [&](D &d) { d.copierBarretteVersJour(3, 4, 5, TJours::tjourJeudi); },
         {appel("I_apresAjoutBarrette", false, qint64{3}, qint64{5}, B::tbJour, qint64{4})},
         {{161, QStringLiteral("barrette (id 3) copiée le jeudi (planning id 4 pour l'AED (id 5))")}}},
        {"dupliquerApresBarrettePlanningHebdomadaire: the new bar",
         [&](D &d) { d.dupliquerApresBarrettePlanningHebdomadaire(3, 8, 4, 5); },
         {appel("I_apresAjoutBarrette", false, qint64{8}, qint64{5}, B::tbJour, qint64{4})},
         {{159, QStringLiteral("nouvelle barrette (id 8) APRÈS barrette (id 3) (planning id 4 pour l'AED (id 5))")}}},
        {"dupliquerAvantBarretteSemainier: the duplicated bar",
         [&](D &d) { d.dupliquerAvantBarretteSemainier(3, 8, 5); },
         {appel("I_apresAjoutBarrette", true, qint64{3}, qint64{5}, B::tbJour, qint64{-1})},
         {{121, QStringLiteral("Avant barrette id\u00A0: 3")}}},
        {"dupliquerAvantApresBarretteSemainier",
         [&](D &d) { d.dupliquerAvantApresBarretteSemainier(3, 8, 9, 5); },
         {appel("I_apresAjoutBarrette", true, qint64{3}, qint64{5}, B::tbJour, qint64{-1})},
         {{121, QStringLiteral("Avant et après barrette id\u00A0: 3")}}},
        {"fusionnerBarretteApres",
         [&](D &d) { d.fusionnerBarretteApres(3, 8, 4, 5); },
         {appel("I_apresSuppressionBarrette", false, qint64{3}, qint64{5}, B::tbJour, qint64{4})},
         {{170, QStringLiteral("barrette fusionnée (id 8) APRÈS barrette (id 3) (planning id 4 pour l'AED (id 5))")}}},
        {"fusionnerBarretteAvantSemainier",
         [&](D &d) { d.fusionnerBarretteAvantSemainier(3, 8, 5); },
         {appel("I_apresSuppressionBarrette", true, qint64{3}, qint64{5}, B::tbJour, qint64{-1})},
         {{126, QStringLiteral("barrette fusionnée (id 8) AVANT barrette (id 3) (pour l'AED (id 5))")}}},
        {"transformerBarretteSemainierEnAbsence nuit",
         [&](D &d) { d.transformerBarretteSemainierEnAbsence(3, debut, aed1, TMotifAbsences::tmaMaladie, false); },
         {appel("I_apresSuppressionBarrette", true, qint64{3}, a1, B::tbNuit, qint64{-1})},
         {{129, std::nullopt}}},
        {"retransformerAbsenceEnBarrette",
         [&](D &d) { d.retransformerAbsenceEnBarrette(3, TMotifAbsences::tmaMaladie, debut); },
         {},
         {{130, std::nullopt}}},

        // Many bars
        {"copierPlusieursBarrettesVersJour",
         [&](D &d) { d.copierPlusieursBarrettesVersJour(4, TJours::tjourLundi, TJours::tjourJeudi); },
         {appel("I_apresAjoutBarrettesPlanningHebdomadaire", qint64{4})},
         {{163, QStringLiteral("copiées du lundi vers le jeudi (planning id 4)")}}},
        {"copierServiceUnAEDVersAutresJours",
         [&](D &d) { d.copierServiceUnAEDVersAutresJours(4, 5, TJours::tjourLundi); },
         {appel("I_apresAjoutBarrettesPlanningHebdomadaire", qint64{4})},
         {{178, QStringLiteral("AED (id 5) tous les autres jours sauf le lundi")}}},
        {"dupliquerAvantApresBarrettePlanningHebdomadaire",
         [&](D &d) { d.dupliquerAvantApresBarrettePlanningHebdomadaire(3, 8, 9, 4, 5); },
         {appel("I_apresAjoutBarrettesPlanningHebdomadaire", qint64{4})},
         {{160, QStringLiteral(
                    "Barrette (id 3) dupliquée avant (id 8) et après (id 9) (planning id 4 pour l'AED (id 5))")}}},
        {"permuterAvecBarretteDevant",
         [&](D &d) { d.permuterAvecBarretteDevant(1, 2, 4); },
         {appel("I_apresChangementBarrettesPlanningHebdomadaire", qint64{4})},
         {{173, QStringLiteral("Barrette (id 1) AVANT barrette (id 2) (planning id 4)")}}},
        {"permuterAvecBarretteDerriere",
         [&](D &d) { d.permuterAvecBarretteDerriere(1, 2, 4); },
         {appel("I_apresChangementBarrettesPlanningHebdomadaire", qint64{4})},
         {{172, QStringLiteral("Barrette (id 1) APRÈS barrette (id 2) (planning id 4)")}}},
        {"remplacerServicesUnJourPlanningHebdomadaire",
         [&](D &d) { d.remplacerServicesUnJourPlanningHebdomadaire(aed1, aed2, TJours::tjourMardi, 4); },
         {appel("I_apresChangementBarrettesPlanningHebdomadaire", qint64{4})},
         {{175, QStringLiteral("AED \"%1 %2\" (id %3) et AED \"%4 %5\" (id %6) le mardi")
                    .arg(aed1.nom(), aed1.prenom(), QString::number(a1), aed2.nom(), aed2.prenom(),
                         QString::number(aed2.id()))}}},
        {"undoBarrettesPlanningHebdomadaire",
         [&](D &d) { d.undoBarrettesPlanningHebdomadaire(planning1); },
         {appel("I_apresUndoRedoBarrettesPlanningHebdomadaire", p1)},
         {{156, pl1}}},
        {"importerBarrettesSemainier",
         [&](D &d) { d.importerBarrettesSemainier(); },
         {appel("I_apresAjoutBarrettesSemainier")},
         {{135, QString()}}},
        {"permuterAvecBarretteDerriereSemainier",
         [&](D &d) { d.permuterAvecBarretteDerriereSemainier(1, 2); },
         {appel("I_apresChangementBarrettesSemainier")},
         {{127, QStringLiteral("Barrette (id 1) APRÈS barrette (id 2)")}}},
        {"undoBarrettesSemainier",
         [&](D &d) { d.undoBarrettesSemainier(); },
         {appel("I_apresUndoRedoBarrettesSemainier")},
         {{133, QString()}}},
        {"redoBarrettesSemainier",
         [&](D &d) { d.redoBarrettesSemainier(); },
         {appel("I_apresUndoRedoBarrettesSemainier")},
         {{134, QString()}}},

        // Nights
        {"apresChangementPositionnementNuit semainier",
         [&](D &d) { d.apresChangementPositionnementNuit(aed1, lundi17, TPositionnementNuit::positionne, true, nullptr); },
         {appel("I_apresChangementPositionnementNuit", a1, lundi17, true, true, qint64{-1})},
         {{140, QStringLiteral("Positionnement sur la nuit du lundi (17/11/25) pour ") + ap1}}},
        {"apresChangementPositionnementNuit planning",
         [&](D &d) { d.apresChangementPositionnementNuit(aed1, mardi, TPositionnementNuit::supprime, false, &planning1); },
         {appel("I_apresChangementPositionnementNuit", a1, mardi, false, false, p1)},
         {{139, pl1 + QStringLiteral(" - Suppression de la nuit du mardi pour ") + ap1}}},
        {"apresChangementPositionnementNuits planning",
         [&](D &d) { d.apresChangementPositionnementNuits(aed1, TPositionnementNuit::positionne, false, &planning1); },
         {appel("I_apresChangementPositionnementNuits", a1, true, false, p1)},
         {{139, pl1 + QStringLiteral(" - Positionnement sur toutes les nuits pour ") + ap1}}},
        {"apresSuppressionTousLesAEDSurUneNuit sauf un",
         [&](D &d) { d.apresSuppressionTousLesAEDSurUneNuit(lundi17, true, nullptr, &aed2); },
         {appel("I_apresSuppressionTousLesAEDSurUneNuit", lundi17, true, qint64{-1}, aed2.id())},
         {{140, QStringLiteral("Suppression de la nuit du lundi (17/11/25) de tous les AED sauf ") + ap2}}},
        {"apresSuppressionTousLesAEDSurUneNuit planning",
         [&](D &d) { d.apresSuppressionTousLesAEDSurUneNuit(mardi, false, &planning1, nullptr); },
         {appel("I_apresSuppressionTousLesAEDSurUneNuit", mardi, false, p1, qint64{-1})},
         {{139, pl1 + QStringLiteral(" - Suppression de la nuit du mardi de tous les AED")}}},
        {"apresSuppressionsTousLesAEDToutesLesNuits",
         [&](D &d) { d.apresSuppressionsTousLesAEDToutesLesNuits(true, nullptr, nullptr); },
         {appel("I_apresSuppressionsTousLesAEDToutesLesNuits", true, qint64{-1}, qint64{-1})},
         {{140, QStringLiteral("Suppression de toutes les nuits de tous les AED")}}},
        {"apresSuppressionToutesLesNuits",
         [&](D &d) { d.apresSuppressionToutesLesNuits(false, &planning1); },
         {appel("I_apresSuppressionToutesLesNuits", false, p1)},
         {{139, pl1 + QStringLiteral(" - Suppression de toutes les nuits pour tous les AED")}}},
        {"apresSuppressionToutesLesNuitsSauf",
         [&](D &d) { d.apresSuppressionToutesLesNuitsSauf(lundi17, true, nullptr); },
         {appel("I_apresSuppressionToutesLesNuitsSaufUne", lundi17, true, qint64{-1})},
         {{140, QStringLiteral("Suppression de toutes les nuits de la semaine courante sauf celle du lundi (17/11/25) "
                               "pour tous les AED")}}},
        {"apresPermutationNuits",
         [&](D &d) { d.apresPermutationNuits(aed1, aed2, false, &planning1); },
         {appel("I_apresPermutationNuits", a1, aed2.id(), false, p1)},
         {{139, pl1 + QStringLiteral(" - Permutation des nuits entre %1 et %2").arg(ap1, ap2)}}},
    };

    // The name of the row goes to essaieLigne along with the check. An ASSERT that fails inside
    // the lambda leaves the lambda alone, not the loop.
    for (const Cas &c : cas)
        testsupport::essaieLigne(c.nom, [&] {
            // The log, the journal and the dispatcher are created again for each row. With those
            // of the fixture, the calls and entries of earlier rows would pile up and the
            // comparisons of size would no longer hold.
            QStringList lLog;
            TActionsCollector lJournal;
            TEvenementsDispatcher d(lJournal);
            // Declared after the log it writes to, and therefore destroyed before it.
            EcouteurFactice e(QStringLiteral("E"), lLog);
            d.referenceObject(&e);
            // The results are read as soon as the event returns, so the listeners must be called
            // and the entry recorded before then. An event put off until later would be seen here
            // as missing.
            c.evenement(d);

            QStringList attendus;
            // The expected calls are written without the listener's name; the prefix that note
            // adds is put back here.
            for (const QString &a : c.appels)
                attendus << QStringLiteral("E:") + a;
            // Comparing the joined texts catches a missing, extra or misplaced call at once, and
            // the conversion to std::string lets a failure print them legibly.
            EXPECT_EQ(lLog.join(u'\n').toStdString(), attendus.join(u'\n').toStdString());
            const auto vus = entrees(lJournal);
            // An ASSERT rather than an EXPECT, because the loop below uses the same index in both
            // lists and would read past the end of the shorter one.
            ASSERT_EQ(vus.size(), c.journal.size());
            for (std::size_t i = 0; i < vus.size(); ++i) {
                EXPECT_EQ(vus[i].first, c.journal[i].code);
                // Some remarks are not spelled out in the table, such as that of the change of
                // mode; for these the number alone is compared.
                if (c.journal[i].remarque) {
                    EXPECT_EQ(vus[i].second.toStdString(), c.journal[i].remarque->toStdString());
                }
            }
        });
}

// Listeners are called in the order of registration, whatever interfaces they implement, and an
// event goes just to those that implement the matching one. The post listener is placed between A
// and B on purpose: if the dispatcher grouped its listeners by type, the order of the second event
// would change.
TEST_F(EvenementsDispatcherTest, OrdreDEnregistrementEtDereferencement)
{
    EcouteurFactice a(QStringLiteral("A"), log), b(QStringLiteral("B"), log), c(QStringLiteral("C"), log);
    EcouteurPostes postes(log);
    dispatcher.referenceObject(&a);
    dispatcher.referenceObject(&postes);
    dispatcher.referenceObject(&b);
    dispatcher.referenceObject(&c);
    dispatcher.referenceObject(&a); // no effect
    // Five registrations but four objects: the second one of A neither adds an entry nor moves A
    // to the end.
    EXPECT_EQ(dispatcher.objetsReferences().size(), 4u);

    // One object, two interfaces: both events reach it; an object without the interface
    // is passed over.
    dispatcher.ajouterAED(aed1);
    dispatcher.ajouterPoste(poste1);
    // The same text serves for several listeners, since what differs from one to the next is the
    // prefix.
    const QString ajoutAED = appel("I_apresAjoutAED", aed1.id());
    const QString ajoutPoste = appel("I_apresAjoutPoste", poste1.id());
    // Seven lines are expected: three for the AED, which the post listener does not hear, then
    // four for the post, with P in second place as registered. The first event has reached its
    // last listener before the second one starts.
    EXPECT_EQ(log, QStringList({"A:" + ajoutAED, "B:" + ajoutAED, "C:" + ajoutAED, "A:" + ajoutPoste, "P:" + ajoutPoste,
                                "B:" + ajoutPoste, "C:" + ajoutPoste}));

    // Deregistering keeps the order of the others; an unknown object or null changes nothing.
    EcouteurFactice inconnu(QStringLiteral("X"), log);
    // B is taken from the middle of the list, where a removal that swapped in the last element
    // would bring C to another place.
    dispatcher.dereferenceObject(&b);
    dispatcher.dereferenceObject(&inconnu);
    dispatcher.dereferenceObject(nullptr);
    // The pointers are compared as IEcouteur. Although EcouteurFactice implements many interfaces,
    // the conversion gives a single address for an object, which is what allows one registration
    // to serve for all of them.
    EXPECT_EQ(dispatcher.objetsReferences(), (std::vector<IEcouteur *>{&a, &postes, &c}));
    log.clear();
    // The object with identifier 3 need not exist: this method works from the identifier and the
    // description it is given, since the AED may already be gone.
    dispatcher.supprimerAED(3, QStringLiteral("d"));
    EXPECT_EQ(log, QStringList({"A:" + appel("I_apresSuppressionAED", qint64{3}),
                                "C:" + appel("I_apresSuppressionAED", qint64{3})}));
}

// The list of listeners changes while an event is being passed on. Those removed must no longer be
// called, those that remain must not be skipped, and those added wait for the next event.
TEST_F(EvenementsDispatcherTest, DereferencementPendantLeParcours)
{
    EcouteurFactice a(QStringLiteral("A"), log), c(QStringLiteral("C"), log), d(QStringLiteral("D"), log);
    // B lives on the heap so that it can really be destroyed in the middle of the walk; a call
    // made to it afterwards would use freed memory.
    auto b = std::make_unique<EcouteurFactice>(QStringLiteral("B"), log);
    dispatcher.referenceObject(&a);
    dispatcher.referenceObject(b.get());
    dispatcher.referenceObject(&c);
    // A closes B (which goes for good), then itself, and opens D, all during the walk.
    a.pendantAppel = [&] {
        // B is deregistered before it is destroyed. In the other order b.get() would be null, and
        // the dispatcher would keep a pointer to an object that no longer exists.
        dispatcher.dereferenceObject(b.get());
        b.reset();
        // A leaves while its own call is still running. Starting from A, B, C, the list is now C
        // alone, so a walk that simply moved on to index 1 would miss C.
        dispatcher.dereferenceObject(&a);
        // D joins the end of the list during the walk. It outlives the event because it is
        // declared in the test, outside this callback.
        dispatcher.referenceObject(&d);
    };
    dispatcher.modifierAED(aed1, QString());
    const QString modif = appel("I_apresModificationAED", aed1.id());
    // B is absent because it left before its turn, and D because it arrived after the walk had
    // begun. C, which changed place, is still called once.
    EXPECT_EQ(log, QStringList({"A:" + modif, "C:" + modif}));
    // Changes in the list have no effect on the journal: one event, one entry.
    EXPECT_EQ(entrees(journal).size(), 1u);

    // D, registered during the walk, hears the next event.
    log.clear();
    // A is no longer registered, so its callback does not run a second time and the list stays as
    // C, D.
    dispatcher.modifierAED(aed1, QString());
    EXPECT_EQ(log, QStringList({"C:" + modif, "D:" + modif}));
}

// For an ordinary event, the exception of a listener stops the walk and goes back to the caller,
// but the action is recorded all the same. The user's change has already been made by then, so the
// journal must not lose it because a view failed to refresh.
TEST_F(EvenementsDispatcherTest, UnEcouteurQuiEchoueNePerdPasLAction)
{
    EcouteurFactice a(QStringLiteral("A"), log), b(QStringLiteral("B"), log), c(QStringLiteral("C"), log);
    for (EcouteurFactice *e : {&a, &b, &c})
        dispatcher.referenceObject(e);
    // B is the second of three, which separates the listeners called before the failure from the
    // one that comes after it.
    b.pendantAppel = [] { throw zk::Exception(QStringLiteral("Vue en erreur")); };

    try {
        // Both the former title and the former comment differ from the current ones, so this
        // single event has two entries to record. An implementation that saved the first and lost
        // the second would be found out.
        dispatcher.modifierInformationsPlanningHebdomadaire(planning1, QStringLiteral("Ancien"),
                                                            QStringLiteral("Ancien commentaire"));
        // Reached if the exception did not get out of the dispatcher; FAIL then ends the test at
        // once, before the checks that follow.
        FAIL() << "l'exception de l'écouteur doit parvenir à la vue";
    } catch (const zk::Exception &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Vue en erreur"));
    }
    // The walk stopped at B; both changes are recorded all the same.
    EXPECT_EQ(log.size(), 2);
    // The journal is read after the exception has been caught, so these entries are the ones that
    // survived it.
    const auto vus = entrees(journal);
    ASSERT_EQ(vus.size(), 2u);
    // The title comes first, then the comment, as in an event where nothing fails.
    EXPECT_EQ(vus[0].first, -60);
    EXPECT_EQ(vus[1].first, -61);
}

// The settings event behaves differently from the ordinary ones: the failure of a listener stays
// inside the dispatcher and the walk goes on to the end. Otherwise one failing view would leave
// those after it on the old settings.
TEST_F(EvenementsDispatcherTest, MiseAJourParametresAtteintTousLesEcouteurs)
{
    EcouteurFactice a(QStringLiteral("A"), log), b(QStringLiteral("B"), log), c(QStringLiteral("C"), log);
    for (EcouteurFactice *e : {&a, &b, &c})
        dispatcher.referenceObject(e);
    b.pendantAppel = [] { throw zk::Exception(QStringLiteral("Vue en erreur")); };

    // The same exception as in the previous test, which there reached the caller, must not come
    // out here.
    EXPECT_NO_THROW(dispatcher.miseAJourParametres({TCategoriesParametresApplication::tcpSemainier},
                                                   {TDetailChangementParametresApplication::tdcDiminutifs}));
    const QString maj = appel("I_miseAJourParametres");
    // B has its line because it notes the call before it throws; the line of C is what proves that
    // the walk continued.
    EXPECT_EQ(log, QStringList({"A:" + maj, "B:" + maj, "C:" + maj}));
    ASSERT_EQ(journal.effectif(), 1);
    EXPECT_EQ(journal.renvoieObjet(0)->action().numeroUnique(), -8);
    // This entry is marked private, and it is recorded once whatever the number of listeners or
    // failures.
    EXPECT_TRUE(journal.renvoieObjet(0)->privee());
}

// What the trace log tells of registrations and of a listener that failed.
TEST_F(EvenementsDispatcherTest, Trace)
{
    testsupport::DossierTemporaire dossier;
    const QString trace = dossier.chemin(QStringLiteral("Horaxis.log"));
    // The logging flag is a global variable shared with the other tests of the process, so its
    // value is kept and put back at the end.
    const bool loguer = zk::VARIABLE_LOGUER;
    // The trace goes to a file of the temporary folder, so the test reads back what was written
    // during this run and nothing older.
    zk::VARIABLE_MONITORING = std::make_unique<zk::TMonitoring>(
        trace, zk::TChronometrage::sans, zk::TEmplacementChronometrages::dansLaTrace, 0, QString());
    zk::VARIABLE_LOGUER = true;
    {
        // A takes index 0 and B index 1, and the lines expected below quote that second index.
        // Swapping the registrations would change them.
        EcouteurFactice a(QStringLiteral("A"), log), b(QStringLiteral("B"), log);
        dispatcher.referenceObject(&a);
        dispatcher.referenceObject(&b);
        b.pendantAppel = [] { throw zk::Exception(QStringLiteral("Vue en erreur")); };
        // Empty sets are enough for the listeners to be called. The failure of B does not come out
        // of the dispatcher, so the trace is where it can still be found.
        dispatcher.miseAJourParametres({}, {});
        dispatcher.dereferenceObject(&b);
        // B has already left the list, so it is not found and the trace shows index -1 instead of
        // 1. The call changes nothing else.
        dispatcher.dereferenceObject(&b);
        // A null pointer has a message of its own, distinct from that of an object that is not in
        // the list.
        dispatcher.dereferenceObject(nullptr);
        // A is withdrawn while it still exists: the dispatcher belongs to the fixture and lives
        // longer than the listeners of this block.
        dispatcher.dereferenceObject(&a);
    }
    // The monitoring object is destroyed before the file is read, so nothing is still writing to
    // it, and before the temporary folder that holds the file.
    zk::VARIABLE_MONITORING.reset();
    zk::VARIABLE_LOGUER = loguer;

    // This local name hides the texte functions for the rest of the test, which does not need
    // them.
    const QString texte = QString::fromUtf8(testsupport::lireOctets(trace));
    // The lines are looked for anywhere in the trace, so neither their order nor their number is
    // checked. They contain the full type name: renaming EcouteurFactice or taking it out of the
    // unnamed namespace means changing them too. A failure prints the line that was not found.
    for (const char *ligne :
         {"On référence (anonymous namespace)::EcouteurFactice (indice 1)", "2 éléments dans la liste",
          "1 - (anonymous namespace)::EcouteurFactice", "1 - Exception zk::Exception",
          "On déréférence l'objet (anonymous namespace)::EcouteurFactice d'indice 1",
          "On déréférence l'objet (anonymous namespace)::EcouteurFactice d'indice -1",
          "TEvenementsDispatcher.dereferenceObject - L'objet à déréférencer n'est plus assigné"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(ligne))) << ligne;
}

// The last argument of supprimerPoste decides whether the listeners are called; the journal does
// not depend on it. The table has the same event with true, and the entry is identical. This suits
// the deletion of several posts, where supprimerPostes calls the listeners once for the group and
// records nothing itself.
TEST_F(EvenementsDispatcherTest, SuppressionPosteSansAppelDesEcouteurs)
{
    EcouteurFactice a(QStringLiteral("A"), log);
    dispatcher.referenceObject(&a);
    dispatcher.supprimerPoste(7, QStringLiteral("\"Cantine\""), false);
    EXPECT_TRUE(log.isEmpty());
    const auto vus = entrees(journal);
    ASSERT_EQ(vus.size(), 1u);
    // The number and the remark are compared together, quotes of the description included.
    EXPECT_EQ(vus[0], std::make_pair(-183, QStringLiteral("\"Cantine\"")));
}

// The dispatcher receives the former title and comment and compares them with those the planning
// has now. It records one entry for each that differs, but informs the listeners in every case.
TEST_F(EvenementsDispatcherTest, ModificationInformationsPlanning)
{
    // The planning already carries its new values when the event is sent, as the dispatcher
    // expects.
    planning1.setIntitule(QStringLiteral("Semaine A"));
    planning1.setCommentaire(QStringLiteral("Rentrée"));
    struct Cas
    {
        // The values from before the change, as a caller must have kept them before it altered the
        // planning.
        QString ancienIntitule, ancienCommentaire;
        // The numbers expected in the journal, in order: -60 for the title, -61 for the comment,
        // none when nothing has changed.
        std::vector<int> codes;
    };
    // The four rows cover the combinations of changed and unchanged. In the third one, "semaine a"
    // against "Semaine A" counts as a new title.
    const std::vector<Cas> cas = {
        {"Semaine A", "Rentrée", {}},
        {"Semaine A", "Autre", {-61}},
        {"semaine a", "Rentrée", {-60}}, // case counts
        {"Ancien", "Autre", {-60, -61}},
    };
    for (const Cas &c : cas) {
        // The former title and comment identify the row in a failure message, as this loop does
        // not go through essaieLigne.
        SCOPED_TRACE((c.ancienIntitule + " / " + c.ancienCommentaire).toStdString());
        QStringList lLog;
        // A new journal for each row; otherwise the numbers of the earlier rows would be counted
        // again.
        TActionsCollector lJournal;
        TEvenementsDispatcher d(lJournal);
        EcouteurFactice e(QStringLiteral("E"), lLog);
        d.referenceObject(&e);
        d.modifierInformationsPlanningHebdomadaire(planning1, c.ancienIntitule, c.ancienCommentaire);
        // The listener hears one call even in the first row, where nothing differs, and also when
        // the comment alone has changed. The call carries the former title, then the current one;
        // the comment is not sent.
        EXPECT_EQ(lLog, QStringList({"E:" + appel("I_apresRenommagePlanningHebdomadaire", planning1.id(),
                                                  c.ancienIntitule, QStringLiteral("Semaine A"))}));
        std::vector<int> codes;
        // The remark is unpacked but left unused: this test is about which entries are recorded,
        // not about their wording.
        for (const auto &[code, remarque] : entrees(lJournal))
            codes.push_back(code);
        // Comparing whole lists also checks the order, so { -61, -60 } would fail in the last row.
        EXPECT_EQ(codes, c.codes);
    }
}

// The planner views' status texts reach the status bar; nothing is recorded.
TEST_F(EvenementsDispatcherTest, MiseAJourStatusBarTransmiseSansJournal)
{
    // One listener is enough here, since the order of the calls is covered by the test on
    // registration.
    EcouteurFactice a(QStringLiteral("A"), log);
    dispatcher.referenceObject(&a);
    dispatcher.miseAJourStatusBar(QStringLiteral("info"));
    // The text is passed on unchanged, and the quotes around it come from texte.
    EXPECT_EQ(log, QStringList({"A:" + appel("I_miseAJourStatusBar", QStringLiteral("info"))}));
    // A status text is a display matter and not an action of the user, so the journal must remain
    // empty.
    EXPECT_EQ(journal.effectif(), 0);
}

} // namespace

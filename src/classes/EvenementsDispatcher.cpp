/*
 * Announces changes already made to the model: a public method calls the registered listeners that
 * implement the interface concerned, then has TActionsCollector record the action. Most go through
 * diffuse, directly or by a helper that fixes the event, and diffuse records even when a listener
 * throws. Methods built on parcourt alone notify without recording, and
 * retransformerAbsenceEnBarrette records without notifying. Listeners mostly receive ids, with -1
 * for no planning, while descriptions and former values go to the journal. The shared state is
 * FListeObjets, a list of unowned pointers: a listener must be referenced to be called and
 * dereferenced before it is destroyed.
 */
#include "src/classes/EvenementsDispatcher.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

namespace thrx {

namespace {

// The readable name of a dynamic type, for the trace log.
QString nomClasse(const std::type_info &aType)
{
    // __cxa_demangle returns a buffer from malloc, which the caller must release with free, hence
    // the deleter. A status other than 0 means that the name could not be decoded, and the raw
    // name of the type is then used.
    int statut = 0;
    const std::unique_ptr<char, decltype(&std::free)> nom(abi::__cxa_demangle(aType.name(), nullptr, nullptr, &statut),
                                                          &std::free);
    return QString::fromLatin1(statut == 0 && nom ? nom.get() : aType.name());
}

QString nomClasse(const IEcouteur &aObjet)
{
    // typeid applied to a reference to a polymorphic object gives the type of the real object, so
    // the trace shows the concrete listener and not IEcouteur.
    return nomClasse(typeid(aObjet));
}

template <typename T>
qint64 idOuAucun(const T *aObjet)
{
    // -1 is the id that stands for "none" in the events: a null planning or a null excepted AED
    // reaches the listeners as -1.
    return aObjet != nullptr ? aObjet->id() : -1;
}

// Remark of a moved or resized bar: with its planning in a weekly planning.
QString descriptionBarrettePoste(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                 const TPosteVieScolaire *aPoste, const TPlanningHebdomadaire *aPlanning)
{
    // The planning is named only for a change in a weekly planning whose object was given. A board
    // change ignores aPlanning even when it is not null, and a weekly change without a planning
    // falls back on the shorter text.
    if (!aSemainier && aPlanning != nullptr)
        return renvoieDescriptionPlanningBarretteAEDPoste(*aPlanning, aBarrette, aAED, aPoste);
    return renvoieDescriptionBarretteAEDPoste(aBarrette, aAED, aPoste);
}

QString descriptionBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                            const TPlanningHebdomadaire *aPlanning)
{
    // Same choice as in descriptionBarrettePoste, without the post: modifierPosteBarrette uses it
    // because it hands the former and the new post to the journal separately.
    if (!aSemainier && aPlanning != nullptr)
        return renvoieDescriptionPlanningBarretteAED(*aPlanning, aBarrette, aAED);
    return renvoieDescriptionBarretteAED(aBarrette, aAED);
}

// Pieces of the night remarks.
QString jourNuit(const TJDate &aJDate)
{
    return zk::TJoursAssistant::renvoieJour(aJDate.renvoieJour(), false);
}

QString dateNuit(const TJDate &aJDate)
{
    return renvoieDateCourte(aJDate.FDate);
}

QString aed(const TSurveillant &aAED)
{
    return renvoieDescriptionAED(aAED, QString());
}

QString planning(const TPlanningHebdomadaire &aPlanning)
{
    return renvoieDescriptionPlanningHebdomadaire(aPlanning, false);
}

} // namespace

// Only the address of the collector is kept, so the collector must outlive any use of the
// dispatcher. The reference parameter lets the other methods use the pointer without a null test.
TEvenementsDispatcher::TEvenementsDispatcher(TActionsCollector &aActionsCollector)
    : FActionsCollector(&aActionsCollector)
{
}

// The list holds plain pointers, so destroying the dispatcher destroys no listener.
TEvenementsDispatcher::~TEvenementsDispatcher() = default;

bool TEvenementsDispatcher::estReference(const IEcouteur *aObjet) const
{
    // Compares addresses and reads nothing from the object itself. parcourt relies on this when it
    // asks about a listener that may have been dereferenced and destroyed since the snapshot was
    // taken. The search is linear.
    return std::find(FListeObjets.begin(), FListeObjets.end(), aObjet) != FListeObjets.end();
}

// Adds the listener at the end of the list; listeners are called in the order of their
// registration. The pointer must not be null, since the trace reads the object's type.
void TEvenementsDispatcher::referenceObject(IEcouteur *aObjet)
{
    ZK_TRACE_ROUTINE("TEvenementsDispatcher.referenceObject");
    zk::Assert(aObjet != nullptr);
    // A second registration is ignored. A duplicate entry would be called twice for one event, and
    // dereferenceObject, which erases one entry, would leave the other behind.
    if (estReference(aObjet))
        return;
    FListeObjets.push_back(aObjet);
    // The object has just been added at the end, so its index is the size less one: 0 for the
    // first listener.
    ZK_TRACE(QStringLiteral("On référence %1 (indice %2)")
                 .arg(nomClasse(*aObjet), QString::number(FListeObjets.size() - 1)));
}

// Takes the listener out of the list so that later events, and the rest of a walk in progress, no
// longer reach it. Being noexcept, it can be called from a destructor; whatever is thrown inside
// is traced at most and goes no further.
void TEvenementsDispatcher::dereferenceObject(IEcouteur *aObjet) noexcept
{
    try {
        ZK_TRACE_ROUTINE("TEvenementsDispatcher.dereferenceObject");
        // Must come before the trace further down, which reads the object's type through the
        // pointer.
        if (aObjet == nullptr) {
            ZK_TRACE(u"TEvenementsDispatcher.dereferenceObject - L'objet à déréférencer n'est plus assigné");
            return;
        }
        const auto it = std::find(FListeObjets.begin(), FListeObjets.end(), aObjet);
        // The index is worked out before the erase, which makes the iterator invalid. An object
        // that was not registered is traced with -1 and the list is left as it is.
        const qsizetype indice = it == FListeObjets.end() ? -1 : it - FListeObjets.begin();
        ZK_TRACE(
            QStringLiteral("On déréférence l'objet %1 d'indice %2").arg(nomClasse(*aObjet), QString::number(indice)));
        // Erasing moves the later entries down by one: with A, B and C at 0, 1 and 2, removing B
        // leaves C at 1. An index traced at registration therefore need not match the one traced
        // here.
        if (it != FListeObjets.end())
            FListeObjets.erase(it);
    } catch (const std::exception &e) {
        // Tracing can throw as well, for example while the text is built, and an exception leaving
        // this noexcept function would end the program. Hence the inner try with its empty catch.
        try {
            ZK_TRACE(QStringLiteral("TEvenementsDispatcher.dereferenceObject - Une exception %1")
                         .arg(QString::fromUtf8(e.what())));
        } catch (...) {
        }
    } catch (...) {
        try {
            ZK_TRACE(u"TEvenementsDispatcher.dereferenceObject - Une exception inconnue");
        } catch (...) {
        }
    }
}

// Calls aAppel on the registered objects that implement the interface I, in order of registration.
// Nothing is caught here: an exception from a listener stops the walk, the following listeners are
// not called, and the caller receives it. Listeners without the interface are passed over
// silently.
template <typename I, typename Appel>
void TEvenementsDispatcher::parcourt(Appel &&aAppel)
{
    // The list may change under a listener's call: the walk keeps to the objects of its
    // start that are still registered.
    const std::vector<IEcouteur *> instantane = FListeObjets;
    // Walking FListeObjets itself would break as soon as a call added or removed an entry, since a
    // vector's iterators may then be invalid. Example: the list holds A, B and C, and A's call
    // dereferences C and references D. B is still called, C is skipped by estReference, and D
    // waits for the next event.
    for (IEcouteur *objet : instantane) {
        if (objet == nullptr || !estReference(objet))
            continue;
        if (I *ecouteur = interfaceDe<I>(objet))
            aAppel(*ecouteur);
    }
}

// Notifies first and records second, in both outcomes. aEnregistrement runs once, after the walk,
// so a description built inside it shows the state the listeners left, and the objects it captures
// by reference must still exist at that moment.
template <typename I, typename Appel, typename Enregistrement>
void TEvenementsDispatcher::diffuse(Appel &&aAppel, Enregistrement &&aEnregistrement)
{
    // Holds the listener's exception while the journal is written. Its being empty is also what
    // tells that the walk went to its end.
    std::exception_ptr erreurEcouteur;
    try {
        // aAppel is passed as a named object and not moved, because parcourt calls it once for
        // each listener concerned.
        parcourt<I>(aAppel);
    } catch (...) {
        erreurEcouteur = std::current_exception();
    }
    if (!erreurEcouteur) {
        // Outside any try: when the listeners succeeded, a failure of the journal goes straight to
        // the caller.
        aEnregistrement();
        return;
    }
    // The model has changed whatever the view did: the journal must know it.
    try {
        aEnregistrement();
    } catch (const std::exception &e) {
        // Two errors are now pending and only one can be thrown. The journal's error is traced and
        // dropped so that the listener's, which came first, is the one the caller gets.
        ZK_TRACE(u"TEvenementsDispatcher - Action non enregistrée après l'exception d'un écouteur",
                 QString::fromUtf8(e.what()));
    }
    // The caller sees the original exception with its own type, as if it had come straight from
    // the listener, but with the recording already attempted.
    std::rethrow_exception(erreurEcouteur);
}

// Common path for a change to one existing bar. aModification tells the listeners what changed
// (time, extent, post, coefficient, day or nature). The bar type is fixed to tbJour, so a change
// to a night bar cannot be announced through here. aIdPlanning is -1 when there is no planning.
template <typename Enregistrement>
void TEvenementsDispatcher::diffuseModificationBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId,
                                                        TTypeModificationBarrette aModification, qint64 aIdPlanning,
                                                        Enregistrement &&aEnregistrement)
{
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) {
            e.I_apresModificationBarrette(aSemainier, aIdBarrette, aAEDId, aModification, TTypeBarrette::tbJour,
                                          aIdPlanning);
        },
        aEnregistrement);
}

// Common path for one added day bar. ajouterBarrette does not use it, because it must pass on the
// type its caller gives.
template <typename Enregistrement>
void TEvenementsDispatcher::diffuseAjoutBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId, qint64 aIdPlanning,
                                                 Enregistrement &&aEnregistrement)
{
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) {
            e.I_apresAjoutBarrette(aSemainier, aIdBarrette, aAEDId, TTypeBarrette::tbJour, aIdPlanning);
        },
        aEnregistrement);
}

// Unlike the two helpers above, this one takes the bar type, because
// transformerBarretteSemainierEnAbsence can remove a night bar as well as a day bar. The merges
// pass tbJour.
template <typename Enregistrement>
void TEvenementsDispatcher::diffuseSuppressionBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId,
                                                       TTypeBarrette aTypeBarrette, qint64 aIdPlanning,
                                                       Enregistrement &&aEnregistrement)
{
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) {
            e.I_apresSuppressionBarrette(aSemainier, aIdBarrette, aAEDId, aTypeBarrette, aIdPlanning);
        },
        aEnregistrement);
}

// For changes that touch several bars at once, such as exchanges. Listeners receive only the
// planning's id and no bar id, so they cannot tell from the event which bars moved.
template <typename Enregistrement>
void TEvenementsDispatcher::diffuseChangementPlanning(qint64 aIdPlanning, Enregistrement &&aEnregistrement)
{
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) {
            e.I_apresChangementBarrettesPlanningHebdomadaire(aIdPlanning);
        },
        aEnregistrement);
}

// The action code depends on aSemainier alone, whether or not a planning is given. aRemarque is a
// function and not a ready text, so the remark is built only at recording time, after the
// listeners have run. If building it throws, diffuse treats that as a failure of the recording.
template <typename Appel, typename Remarque>
void TEvenementsDispatcher::diffuseNuit(bool aSemainier, Appel &&aAppel, Remarque &&aRemarque)
{
    diffuse<IEvenementsNuit>(aAppel, [&] {
        FActionsCollector->collectActionPublique(aSemainier ? TActionDisponible::taNuitsSemainier
                                                            : TActionDisponible::taNuitsPlanningHebdomadaire,
                                                 aRemarque());
    });
}

// AED ---------------------------------------------------------------------------------

void TEvenementsDispatcher::ajouterAED(const TSurveillant &aAED)
{
    // Listeners get the id alone, while the journal gets the object, from which it can take what
    // it needs to describe the AED.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresAjoutAED(aAED.id()); },
                            [&] { FActionsCollector->actionAjouterAED(aAED); });
}

void TEvenementsDispatcher::dupliquerAED(const TSurveillant &aAED)
{
    // For the listeners a duplicate is an ordinary addition; only the journal tells the two apart.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresAjoutAED(aAED.id()); },
                            [&] { FActionsCollector->actionDupliquerAED(aAED); });
}

void TEvenementsDispatcher::ajouterPlusieursAED(const zk::TListeIdentifiants &aListeIdentifiants,
                                                const std::map<int, int> &aDetail)
{
    // One event for the whole group instead of one for each AED. The two sides receive different
    // data: the listeners the ids, the journal the aDetail map.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresAjoutPlusieursAED(aListeIdentifiants); },
                            [&] { FActionsCollector->actionAjouterPlusieursAED(aDetail); });
}

void TEvenementsDispatcher::modifierAED(const TSurveillant &aAED, const QString &aAncienNomPrenom)
{
    // The former name goes to the journal only. It has to be a separate argument because aAED is
    // passed as it stands after the change.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresModificationAED(aAED.id()); },
                            [&] { FActionsCollector->actionModifierAED(aAED, aAncienNomPrenom); });
}

void TEvenementsDispatcher::supprimerAED(qint64 aId, const QString &aDescription)
{
    // Works from an id and a description prepared by the caller, so the TSurveillant need not
    // exist any more when this is called.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresSuppressionAED(aId); },
                            [&] { FActionsCollector->actionSupprimerAED(aDescription); });
}

void TEvenementsDispatcher::modifierCouleurPersonnaliseeAED(const TSurveillant &aAED)
{
    // The event carries no id, although one AED is concerned: listeners receive the same call as
    // after an automatic colouring of the AED and must handle both alike.
    diffuse<IEvenementsAED>([](IEvenementsAED &e) { e.I_apresModificationCouleursAED(); },
                            [&] { FActionsCollector->actionModifierCouleurPersonnaliseeAED(aAED); });
}

void TEvenementsDispatcher::modifierAutomatiquementCouleursAED()
{
    diffuse<IEvenementsAED>([](IEvenementsAED &e) { e.I_apresModificationCouleursAED(); },
                            [&] { FActionsCollector->actionColorerAutomatiquementAED(); });
}

void TEvenementsDispatcher::undoCouleursAED()
{
    // Goes through parcourt: listeners are told but nothing is recorded, whereas
    // undoCouleursPostes does record. An exception from a listener reaches the caller directly.
    parcourt<IEvenementsAED>([](IEvenementsAED &e) { e.I_apresUndoCouleursAED(); });
}

void TEvenementsDispatcher::modificationCriteresCalculHoraire()
{
    // Sent on the AED interface without an id, as the criteria are not tied to one AED. Nothing is
    // recorded here.
    parcourt<IEvenementsAED>([](IEvenementsAED &e) { e.I_apresModificationCriteresCalculHoraire(); });
}

void TEvenementsDispatcher::desactiverAED(const TSurveillant &aAED)
{
    // Deactivation has an event of its own, distinct from deletion: the object still exists and
    // its id stays usable by the listeners.
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresDesactivationAED(aAED.id()); },
                            [&] { FActionsCollector->actionDesactiverAED(aAED); });
}

void TEvenementsDispatcher::reactiverAED(const TSurveillant &aAED)
{
    diffuse<IEvenementsAED>([&](IEvenementsAED &e) { e.I_apresReactivationAED(aAED.id()); },
                            [&] { FActionsCollector->actionReactiverAED(aAED); });
}

// Posts -------------------------------------------------------------------------------

void TEvenementsDispatcher::ajouterPoste(const TPosteVieScolaire &aPoste)
{
    diffuse<IEvenementsPoste>([&](IEvenementsPoste &e) { e.I_apresAjoutPoste(aPoste.id()); },
                              [&] { FActionsCollector->actionAjouterPoste(aPoste); });
}

void TEvenementsDispatcher::ajouterPostes(const zk::TListeIdentifiants &aListeIdentifiants)
{
    // Listeners get the ids, but the journal gets only their number: three new posts are recorded
    // as the value 3. The cast is there because the size of the container is wider than the int
    // expected.
    diffuse<IEvenementsPoste>(
        [&](IEvenementsPoste &e) { e.I_apresAjoutPostes(aListeIdentifiants); },
        [&] { FActionsCollector->actionAjouterPostes(static_cast<int>(aListeIdentifiants.size())); });
}

void TEvenementsDispatcher::modifierPoste(const TPosteVieScolaire &aPoste)
{
    diffuse<IEvenementsPoste>([&](IEvenementsPoste &e) { e.I_apresModificationPoste(aPoste.id()); },
                              [&] { FActionsCollector->actionModifierPoste(aPoste); });
}

void TEvenementsDispatcher::supprimerPoste(qint64 aId, const QString &aDescription, bool aAppellerInterface)
{
    // With aAppellerInterface false the deletion is recorded but no listener hears of it. This
    // fits together with supprimerPostes, which does the reverse. For three posts, three calls
    // with false give three records and no event, then one supprimerPostes gives a single event
    // with the three ids.
    diffuse<IEvenementsPoste>(
        [&](IEvenementsPoste &e) {
            if (aAppellerInterface)
                e.I_apresSuppressionPoste(aId);
        },
        [&] { FActionsCollector->actionSupprimerPoste(aDescription); });
}

void TEvenementsDispatcher::supprimerPostes(const zk::TListeIdentifiants &aListeIdentifiants)
{
    // Notifies without recording. A caller that wants the deletions in the journal has to record
    // them by another path, such as supprimerPoste with aAppellerInterface false.
    parcourt<IEvenementsPoste>([&](IEvenementsPoste &e) { e.I_apresSuppressionPostes(aListeIdentifiants); });
}

void TEvenementsDispatcher::modifierCouleursPostes()
{
    diffuse<IEvenementsPoste>([](IEvenementsPoste &e) { e.I_apresModificationCouleursPostes(); },
                              [&] { FActionsCollector->actionColorerAutomatiquementPostes(); });
}

void TEvenementsDispatcher::undoCouleursPostes()
{
    // Recorded as an action of its own; it does not remove the record of the colouring it undoes.
    diffuse<IEvenementsPoste>([](IEvenementsPoste &e) { e.I_apresUndoCouleursPostes(); },
                              [&] { FActionsCollector->actionUndoColorerAutomatiquementPostes(); });
}

// Weekly plannings, board, mode, settings and service summary ---------------------------

void TEvenementsDispatcher::ajouterPlanningHebdomadaireVide(const TPlanningHebdomadaire &aPlanning)
{
    // The three ways to create a planning send the same event, with the id of the new planning.
    // They differ in the overload of actionAjouterPlanningHebdomadaire, which is chosen by the
    // extra argument: none, a source planning, or a date.
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_apresAjoutPlanningHebdomadaire(aPlanning.id()); },
        [&] { FActionsCollector->actionAjouterPlanningHebdomadaire(aPlanning); });
}

void TEvenementsDispatcher::ajouterPlanningHebdomadaireAPartirAutre(const TPlanningHebdomadaire &aPlanning,
                                                                    const TPlanningHebdomadaire &aPlanningSource)
{
    // Both plannings are references of the same type, so their order matters: the new one first,
    // the source second. Listeners are not told about the source.
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_apresAjoutPlanningHebdomadaire(aPlanning.id()); },
        [&] { FActionsCollector->actionAjouterPlanningHebdomadaire(aPlanning, aPlanningSource); });
}

void TEvenementsDispatcher::ajouterPlanningHebdomadaireAPartirSemaineSemainier(const TPlanningHebdomadaire &aPlanning,
                                                                               zk::TDateTime aDateInitiale)
{
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_apresAjoutPlanningHebdomadaire(aPlanning.id()); },
        [&] { FActionsCollector->actionAjouterPlanningHebdomadaire(aPlanning, aDateInitiale); });
}

void TEvenementsDispatcher::supprimerPlanningHebdomadaire(qint64 aId, const QString &aDescription)
{
    // As for an AED, the id and the description are enough, and the planning itself may already be
    // gone.
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_apresSuppressionPlanningHebdomadaire(aId); },
        [&] { FActionsCollector->actionSupprimerPlanningHebdomadaire(aDescription); });
}

void TEvenementsDispatcher::modifierInformationsPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                                     const QString &aAncienIntitule,
                                                                     const QString &aAncienCommentaire)
{
    // The event is sent whatever changed, even for a comment alone, in which case the former and
    // the present title passed to the listeners are equal. The journal compares the title and the
    // comment separately and may write two records, one or none.
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) {
            e.I_apresRenommagePlanningHebdomadaire(aPlanning.id(), aAncienIntitule, aPlanning.intitule());
        },
        [&] {
            // aPlanning already holds the new values, so these tests compare new with former.
            // Example: title "A" turned into "B" with the same comment gives one record, for the
            // title; saving without a change gives none.
            if (aPlanning.intitule() != aAncienIntitule)
                FActionsCollector->actionModifierNomPlanningHebdomadaire(aPlanning, aAncienIntitule);
            if (aPlanning.commentaire() != aAncienCommentaire)
                FActionsCollector->actionModifierCommentairePlanningHebdomadaire(aPlanning, aAncienCommentaire);
        });
}

void TEvenementsDispatcher::choisirPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    diffuse<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_apresSelectionNouveauPlanningHebdomadaire(aPlanning.id()); },
        [&] { FActionsCollector->actionChoisirPlanningHebdomadaire(aPlanning); });
}

void TEvenementsDispatcher::miseAJourPlanningHebdomadaireSource(qint64 aId)
{
    // Listeners only, no record. The same holds for miseAJourPlanningHebdomadaireDetache, which
    // differs by the method it calls.
    parcourt<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_miseAJourPlanningHebdomadaireSource(aId); });
}

void TEvenementsDispatcher::miseAJourPlanningHebdomadaireDetache(qint64 aId)
{
    parcourt<IEvenementsPlanningHebdomadaire>(
        [&](IEvenementsPlanningHebdomadaire &e) { e.I_miseAJourPlanningHebdomadaireDetache(aId); });
}

void TEvenementsDispatcher::apresCreationSemainier(const TPlanningHebdomadaire &aPlanningHebdomadaire,
                                                   zk::TDateTime aDateDebut, zk::TDateTime aDateFin)
{
    // Listeners learn which planning the board was made from; the start and end dates go to the
    // journal only.
    diffuse<IEvenementsSemainier>(
        [&](IEvenementsSemainier &e) { e.I_apresCreationSemainier(aPlanningHebdomadaire.id()); },
        [&] { FActionsCollector->actionCreerSemainier(aPlanningHebdomadaire, aDateDebut, aDateFin); });
}

void TEvenementsDispatcher::apresSuppressionSemainier()
{
    diffuse<IEvenementsSemainier>([](IEvenementsSemainier &e) { e.I_apresSuppressionSemainier(); },
                                  [&] { FActionsCollector->actionSupprimerSemainier(); });
}

void TEvenementsDispatcher::fixeModeFonctionnement(TModesFonctionnement aModeFonctionnement)
{
    // The mode is handed to the listeners one after the other. If one throws, those after it are
    // not told of the mode, yet the change is recorded before the exception goes on.
    diffuse<IEvenementsModeFonctionnement>(
        [&](IEvenementsModeFonctionnement &e) { e.I_fixeModeFonctionnement(aModeFonctionnement); },
        [&] { FActionsCollector->changementModeDeFonctionnement(aModeFonctionnement); });
}

// Has its own loop instead of using diffuse, because a failure must not stop the walk. Exceptions
// from listeners are traced and not thrown again, so the caller cannot learn from this method that
// one failed.
void TEvenementsDispatcher::miseAJourParametres(TSetParametresApplication aSetParametres,
                                                TSetDetailChangementParametresApplication aDetailChangementParametres)
{
    ZK_TRACE_ROUTINE("TEvenementsDispatcher.miseAJourParametres");
    // A copy for the same reason as in parcourt: applying settings may make listeners register or
    // leave during the loop. The index in the traces is the place in this copy, which may differ
    // from the place in the current list.
    const std::vector<IEcouteur *> instantane = FListeObjets;
    ZK_TRACE(QStringLiteral("%1 éléments dans la liste").arg(instantane.size()));
    for (std::size_t i = 0; i < instantane.size(); ++i) {
        IEcouteur *objet = instantane[i];
        if (objet == nullptr) {
            ZK_TRACE(u"TEvenementsDispatcher.miseAJourParametres - L'objet à déréférencer n'est plus assigné");
            continue;
        }
        // Skips a listener dereferenced by an earlier call. This must stay ahead of the trace
        // below, which reads the object's type and would touch a destroyed object.
        if (!estReference(objet))
            continue;
        // One listener's failure must not keep the others on the former settings.
        try {
            ZK_TRACE(QStringLiteral("%1 - %2").arg(QString::number(i), nomClasse(*objet)));
            if (IParametresApplication *ecouteur = interfaceDe<IParametresApplication>(objet))
                ecouteur->I_miseAJourParametres(aSetParametres, aDetailChangementParametres);
        } catch (const std::exception &e) {
            // typeid on the caught reference gives the real class of the exception, which e.what()
            // alone may not show.
            ZK_TRACE(QStringLiteral("%1 - Exception %2").arg(QString::number(i), nomClasse(typeid(e))));
            ZK_TRACE(u"Message", QString::fromUtf8(e.what()));
        } catch (...) {
            ZK_TRACE(QStringLiteral("%1 - Exception inconnue").arg(i));
        }
    }
    // Reached even when listeners failed, since their exceptions stay inside the loop. The journal
    // receives the set of settings, but not the detail that the listeners get.
    FActionsCollector->actionPriveeModificationParametres(aSetParametres);
}

void TEvenementsDispatcher::arrondiColonneModifie(bool aSemainier)
{
    // The three column events that start here only notify: neither the rounding, the visibility
    // nor the order of the columns is recorded. aSemainier tells the listeners whether the board
    // or the weekly planning is concerned.
    parcourt<IEvenementsPanneauResumeServices>(
        [&](IEvenementsPanneauResumeServices &e) { e.I_arrondiColonneModifie(aSemainier); });
}

void TEvenementsDispatcher::visibiliteColonneModifiee(bool aSemainier)
{
    parcourt<IEvenementsPanneauResumeServices>(
        [&](IEvenementsPanneauResumeServices &e) { e.I_visibiliteColonneModifiee(aSemainier); });
}

void TEvenementsDispatcher::ordreAffichageColonnesModifie(bool aSemainier)
{
    parcourt<IEvenementsPanneauResumeServices>(
        [&](IEvenementsPanneauResumeServices &e) { e.I_ordreAffichageColonnesModifie(aSemainier); });
}

void TEvenementsDispatcher::miseAJourStatusBar(const QString &aAutreInformation)
{
    parcourt<IEvenementsBarreStatus>([&](IEvenementsBarreStatus &e) { e.I_miseAJourStatusBar(aAutreInformation); });
}

// One bar ------------------------------------------------------------------------------

void TEvenementsDispatcher::ajouterBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDId,
                                            const QString &aDescription, TTypeBarrette aTypeBarrette,
                                            qint64 aPlanningId)
{
    // Calls diffuse directly instead of diffuseAjoutBarrette in order to pass on aTypeBarrette.
    // The description is ready-made by the caller, and neither the type nor the planning id
    // reaches the journal as a separate value.
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) {
            e.I_apresAjoutBarrette(aSemainier, aBarretteId, aAEDId, aTypeBarrette, aPlanningId);
        },
        [&] { FActionsCollector->ajouterBarrette(aSemainier, aDescription); });
}

void TEvenementsDispatcher::supprimerBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDId,
                                              const QString &aDescription, TTypeBarrette aTypeBarrette,
                                              qint64 aPlanningId)
{
    // The description must be prepared by the caller, as this method has only ids from which to
    // describe the removed bar.
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) {
            e.I_apresSuppressionBarrette(aSemainier, aBarretteId, aAEDId, aTypeBarrette, aPlanningId);
        },
        [&] { FActionsCollector->supprimerBarrette(aSemainier, aDescription); });
}

void TEvenementsDispatcher::supprimerPlusieursBarrettes(bool aSemainier, const QString &aDescription,
                                                        qint64 aIdPlanning)
{
    // No bar ids are given: listeners know only the side, board or weekly, and the planning, and
    // have to work out what disappeared.
    diffuse<IEvenementsBarrettes>(
        [&](IEvenementsBarrettes &e) { e.I_apresSuppressionBarrettes(aSemainier, aIdPlanning); },
        [&] { FActionsCollector->supprimerPlusieursBarrettes(aSemainier, aDescription); });
}

void TEvenementsDispatcher::deplacerBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                             const TPosteVieScolaire *aPoste, const TPlanningHebdomadaire *aPlanning)
{
    // The description is built inside the recording function, after the listeners have run, so
    // aBarrette must still exist then and is described as it stands after the move. tmbHeure tells
    // a move apart from a resize, which is tmbEtendue.
    diffuseModificationBarrette(
        aSemainier, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbHeure, idOuAucun(aPlanning), [&] {
            FActionsCollector->deplacerBarrette(
                aSemainier, descriptionBarrettePoste(aSemainier, aBarrette, aAED, aPoste, aPlanning));
        });
}

void TEvenementsDispatcher::retaillerBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                              const TPosteVieScolaire *aPoste, const TPlanningHebdomadaire *aPlanning)
{
    // Same path as deplacerBarrette; the modification type and the collector's method are what
    // differ.
    diffuseModificationBarrette(
        aSemainier, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbEtendue, idOuAucun(aPlanning), [&] {
            FActionsCollector->retaillerBarrette(
                aSemainier, descriptionBarrettePoste(aSemainier, aBarrette, aAED, aPoste, aPlanning));
        });
}

void TEvenementsDispatcher::agrandirReduireBarrette(bool aSemainier, const TBarrette &aBarrette,
                                                    const TSurveillant &aAED, const TPosteVieScolaire *aPoste,
                                                    int aNombreMinutes, TBoutBarrette aAuDebut,
                                                    TSensRedimensionnement aAgrandir,
                                                    const TPlanningHebdomadaire *aPlanning)
{
    // For the listeners this is the same event as retaillerBarrette. The number of minutes, the
    // end concerned and the direction go to the journal, which is given the objects instead of a
    // ready text. aPlanning serves only for the id sent to the listeners.
    diffuseModificationBarrette(aSemainier, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbEtendue,
                                idOuAucun(aPlanning), [&] {
                                    FActionsCollector->agrandirReduireBarrette(aSemainier, aBarrette, aAED, aPoste,
                                                                               aNombreMinutes, aAuDebut, aAgrandir);
                                });
}

void TEvenementsDispatcher::modifierPosteBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                                  const TPosteVieScolaire *aAncienPoste,
                                                  const TPosteVieScolaire *aNouveauPoste,
                                                  const TPlanningHebdomadaire *aPlanning)
{
    // The description leaves the post out, and both posts are passed beside it, so that the
    // journal can tell the former from the new.
    diffuseModificationBarrette(
        aSemainier, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbPoste, idOuAucun(aPlanning), [&] {
            FActionsCollector->modifierPosteBarrette(
                aSemainier, descriptionBarrette(aSemainier, aBarrette, aAED, aPlanning), aAncienPoste, aNouveauPoste);
        });
}

void TEvenementsDispatcher::modifierCoefficientBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                                            const TBarrette &aBarrette,
                                                                            const TSurveillant &aAED,
                                                                            float aAncienCoefficient,
                                                                            float aNouveauCoefficient)
{
    // Weekly plannings only, hence the fixed false and a planning taken by reference, which cannot
    // be null. Listeners hear that the coefficient changed but not its values; the former and the
    // new one go to the journal.
    diffuseModificationBarrette(false, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbCoefficient,
                                aPlanning.id(), [&] {
                                    FActionsCollector->modifierCoefficientBarrette(
                                        TInformationsBarrettePlanning::Create(&aPlanning, &aBarrette, &aAED),
                                        aAncienCoefficient, aNouveauCoefficient);
                                });
}

void TEvenementsDispatcher::modifierCoefficientBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId,
                                                                 float aAncienCoefficient, float aNouveauCoefficient)
{
    // Counterpart for the board: true for aSemainier and -1 for the planning, as a bar of the
    // board is announced without one. Only ids are available here, so the journal identifies the
    // bar by its id.
    diffuseModificationBarrette(true, aIdBarrette, aAEDId, TTypeModificationBarrette::tmbCoefficient, -1, [&] {
        FActionsCollector->modifierCoefficientBarretteSemainier(aIdBarrette, aAncienCoefficient, aNouveauCoefficient);
    });
}

void TEvenementsDispatcher::modifierEtendueBarrette(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                                    const TSurveillant &aAED, int aNouvelleHeureDebut,
                                                    int aNouvelleHeureFin, TTypeDirection aDirection)
{
    // Announced like a resize. The new start and end and the direction are passed to the journal;
    // listeners get only the ids and tmbEtendue.
    diffuseModificationBarrette(false, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbEtendue, aPlanning.id(),
                                [&] {
                                    FActionsCollector->modifierEtendueBarrette(
                                        TInformationsBarrettePlanning::Create(&aPlanning, &aBarrette, &aAED),
                                        aNouvelleHeureDebut, aNouvelleHeureFin, aDirection);
                                });
}

void TEvenementsDispatcher::modifierJourBarrette(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId,
                                                 zk::TJours aNouveauJour)
{
    // The new day reaches the journal only; listeners know from tmbJour that the day changed and
    // must read it from the bar.
    diffuseModificationBarrette(false, aIdBarrette, aAEDId, TTypeModificationBarrette::tmbJour, aIdPlanning, [&] {
        FActionsCollector->modifierJourBarrette(aIdBarrette, aIdPlanning, aAEDId, aNouveauJour);
    });
}

void TEvenementsDispatcher::etendreDerriereBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId)
{
    // The three extensions on the board (behind, in front, both) look the same to the listeners:
    // one tmbEtendue event for the bar. Only the record tells which one was done.
    diffuseModificationBarrette(true, aIdBarrette, aAEDId, TTypeModificationBarrette::tmbEtendue, -1,
                                [&] { FActionsCollector->etendreBarretteDerriereSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::etendreDevantBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId)
{
    diffuseModificationBarrette(true, aIdBarrette, aAEDId, TTypeModificationBarrette::tmbEtendue, -1,
                                [&] { FActionsCollector->etendreBarretteDevantSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::etendreDevantDerriereBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId)
{
    diffuseModificationBarrette(true, aIdBarrette, aAEDId, TTypeModificationBarrette::tmbEtendue, -1,
                                [&] { FActionsCollector->etendreBarretteDevantDerriereSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::apresChangementBarretteHorsContrat(const TBarrette &aBarrette, const TSurveillant &aAED,
                                                               const TPosteVieScolaire *aPoste)
{
    // The action is chosen from the bar's state at recording time, so the flag must be changed
    // before this call. If horsContrat() is now true, the bar has just been put out of contract
    // and taTransformerBarretteSemainierHorsContrat is recorded; if false, the cancellation is.
    diffuseModificationBarrette(true, aBarrette.id(), aAED.id(), TTypeModificationBarrette::tmbNature, -1, [&] {
        FActionsCollector->collectActionPublique(aBarrette.horsContrat()
                                                     ? TActionDisponible::taTransformerBarretteSemainierHorsContrat
                                                     : TActionDisponible::taAnnulerBarretteSemainierHorsContrat,
                                                 renvoieDescriptionBarretteAEDPoste(aBarrette, aAED, aPoste));
    });
}

void TEvenementsDispatcher::collerDepuisPPBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                                       const TBarrette &aBarrette,
                                                                       const TSurveillant &aAED,
                                                                       const TPosteVieScolaire *aPoste)
{
    // A pasted bar is an ordinary addition for the listeners, with the id of the bar in the
    // planning; the journal has a separate action for it and also gets the post, which may be null
    // since it is a pointer.
    diffuseAjoutBarrette(false, aBarrette.id(), aAED.id(), aPlanning.id(), [&] {
        FActionsCollector->collerDepuisPPBarrettePlanningHebdomadaire(
            TInformationsBarrettePlanning::Create(&aPlanning, &aBarrette, &aAED), aPoste);
    });
}

void TEvenementsDispatcher::collerDepuisPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                                            const TPosteVieScolaire *aPoste)
{
    diffuseAjoutBarrette(true, aBarrette.id(), aAED.id(), -1,
                         [&] { FActionsCollector->collerDepuisPPBarretteSemainier(aBarrette, aAED, aPoste); });
}

void TEvenementsDispatcher::copierBarretteVersJour(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId,
                                                   zk::TJours aJour)
{
    // The bar id given to the listeners as the added bar is the same one that the journal
    // receives; the target day goes to the journal only.
    diffuseAjoutBarrette(false, aIdBarrette, aAEDId, aIdPlanning,
                         [&] { FActionsCollector->copierBarretteVersJour(aIdBarrette, aIdPlanning, aAEDId, aJour); });
}

void TEvenementsDispatcher::dupliquerAvantBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                                       qint64 aIdPlanning, qint64 aAEDId)
{
    // Listeners get the id of the new bar, while the journal gets both, the duplicated one first.
    // The last argument is true for a copy placed before and false for one placed after. The two
    // ids have the same type, so the compiler would not notice an exchange.
    diffuseAjoutBarrette(false, aIdNouvelleBarrette, aAEDId, aIdPlanning, [&] {
        FActionsCollector->dupliquerBarrettePlanningHebdomadaire(aIdBarrette, aIdNouvelleBarrette, aIdPlanning, aAEDId,
                                                                 true);
    });
}

void TEvenementsDispatcher::dupliquerApresBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                                       qint64 aIdPlanning, qint64 aAEDId)
{
    diffuseAjoutBarrette(false, aIdNouvelleBarrette, aAEDId, aIdPlanning, [&] {
        FActionsCollector->dupliquerBarrettePlanningHebdomadaire(aIdBarrette, aIdNouvelleBarrette, aIdPlanning, aAEDId,
                                                                 false);
    });
}

// On the board the views find the new bars from the one that was duplicated.
void TEvenementsDispatcher::dupliquerAvantBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                            qint64 aAEDId)
{
    // The event below carries the id of the bar that was duplicated, unlike the weekly version,
    // which sends the new one. A listener must therefore look at aSemainier before it interprets
    // the id it receives.
    Q_UNUSED(aIdNouvelleBarrette);
    diffuseAjoutBarrette(true, aIdBarrette, aAEDId, -1,
                         [&] { FActionsCollector->dupliquerAvantBarretteSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::dupliquerApresBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                            qint64 aAEDId)
{
    Q_UNUSED(aIdNouvelleBarrette);
    diffuseAjoutBarrette(true, aIdBarrette, aAEDId, -1,
                         [&] { FActionsCollector->dupliquerApresBarretteSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::dupliquerAvantApresBarretteSemainier(qint64 aIdBarrette, qint64 aIdBarretteAvant,
                                                                 qint64 aIdBarretteApres, qint64 aAEDId)
{
    Q_UNUSED(aIdBarretteAvant);
    Q_UNUSED(aIdBarretteApres);
    // A single event covers both copies, since listeners start from the duplicated bar. The weekly
    // counterpart cannot do so and uses an event for the whole planning.
    diffuseAjoutBarrette(true, aIdBarrette, aAEDId, -1,
                         [&] { FActionsCollector->dupliquerAvantApresBarretteSemainier(aIdBarrette); });
}

void TEvenementsDispatcher::fusionnerBarretteAvant(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                                   qint64 aAEDId)
{
    // A merge is announced as the removal of aIdBarrette. aIdNouvelleBarrette goes to the journal
    // only, so listeners are not told by this event of a change to that other bar. The last
    // argument is true for a merge with the bar before and false for the one after.
    diffuseSuppressionBarrette(false, aIdBarrette, aAEDId, TTypeBarrette::tbJour, aIdPlanning, [&] {
        FActionsCollector->fusionnerBarrette(aIdBarrette, aIdNouvelleBarrette, aIdPlanning, aAEDId, true);
    });
}

void TEvenementsDispatcher::fusionnerBarretteApres(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                                   qint64 aAEDId)
{
    diffuseSuppressionBarrette(false, aIdBarrette, aAEDId, TTypeBarrette::tbJour, aIdPlanning, [&] {
        FActionsCollector->fusionnerBarrette(aIdBarrette, aIdNouvelleBarrette, aIdPlanning, aAEDId, false);
    });
}

void TEvenementsDispatcher::fusionnerBarretteAvantSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                            qint64 aAEDId)
{
    // Same removal event on the board, with -1 as the planning. The record goes to
    // fusionnerBarretteSemainier, which takes no planning id.
    diffuseSuppressionBarrette(true, aIdBarrette, aAEDId, TTypeBarrette::tbJour, -1, [&] {
        FActionsCollector->fusionnerBarretteSemainier(aIdBarrette, aIdNouvelleBarrette, aAEDId, true);
    });
}

void TEvenementsDispatcher::fusionnerBarretteApresSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette,
                                                            qint64 aAEDId)
{
    diffuseSuppressionBarrette(true, aIdBarrette, aAEDId, TTypeBarrette::tbJour, -1, [&] {
        FActionsCollector->fusionnerBarretteSemainier(aIdBarrette, aIdNouvelleBarrette, aAEDId, false);
    });
}

void TEvenementsDispatcher::transformerBarretteSemainierEnAbsence(qint64 aIdBarrette, zk::TDateTime aDate,
                                                                  const TSurveillant &aAED, TMotifAbsences aMotif,
                                                                  bool aBarretteJour)
{
    // For the listeners the bar disappears, as a day or a night bar according to aBarretteJour.
    // The reason and the date of the absence are passed only to the journal.
    diffuseSuppressionBarrette(
        true, aIdBarrette, aAED.id(), aBarretteJour ? TTypeBarrette::tbJour : TTypeBarrette::tbNuit, -1, [&] {
            FActionsCollector->transformerBarretteSemainierEnAbsence(aIdBarrette, aDate, aAED, aMotif, aBarretteJour);
        });
}

void TEvenementsDispatcher::retransformerAbsenceEnBarrette(qint64 aIdBarretteAbsence, TMotifAbsences aMotif,
                                                           zk::TDateTime aDate)
{
    // Records only: no listener is called here, so a caller that needs the views refreshed must
    // send another event.
    FActionsCollector->retransformerAbsenceEnBarrette(aIdBarretteAbsence, aMotif, aDate);
}

// Many bars of a weekly planning -------------------------------------------------------

void TEvenementsDispatcher::copierBarretteVersAutresJours(qint64 aIdBarrette, qint64 aIdPlanning, zk::TJours aJourExclu)
{
    // The copy can create several bars, so the event gives the planning and not the bars. The
    // other copy methods below send this same event; what was copied, from where and to which days
    // is found only in the journal.
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] { FActionsCollector->copierBarretteVersAutresJours(aIdBarrette, aIdPlanning, aJourExclu); });
}

void TEvenementsDispatcher::copierPlusieursBarrettesVersJour(qint64 aIdPlanning, zk::TJours aJourDepart,
                                                             zk::TJours aJourDestination)
{
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] { FActionsCollector->copierPlusieursBarrettesVersJour(aIdPlanning, aJourDepart, aJourDestination); });
}

void TEvenementsDispatcher::copierPlusieursBarrettesVersAutresJours(qint64 aIdPlanning, zk::TJours aJourExclu)
{
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] { FActionsCollector->copierPlusieursBarrettesVersAutresJours(aIdPlanning, aJourExclu); });
}

void TEvenementsDispatcher::copierServiceUnAEDVersJour(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourDepart,
                                                       zk::TJours aJourDestination)
{
    // aIdPlanning and aIdAED are both plain integers, as are many ids in this class: only their
    // order keeps them apart, and the compiler will not notice an exchange.
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] { FActionsCollector->copierServiceUnAEDVersJour(aIdPlanning, aIdAED, aJourDepart, aJourDestination); });
}

void TEvenementsDispatcher::copierServiceUnAEDVersAutresJours(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourExclu)
{
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] { FActionsCollector->copierServiceUnAEDVersAutresJours(aIdPlanning, aIdAED, aJourExclu); });
}

void TEvenementsDispatcher::dupliquerAvantApresBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdBarretteAvant,
                                                                            qint64 aIdBarretteApres, qint64 aIdPlanning,
                                                                            qint64 aAEDId)
{
    // Two bars are added at once, one on each side, so this uses the event for several bars
    // instead of diffuseAjoutBarrette, which announces a single id. The three bar ids go to the
    // journal in the order source, before, after.
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) { e.I_apresAjoutBarrettesPlanningHebdomadaire(aIdPlanning); },
        [&] {
            FActionsCollector->dupliquerBarretteAvantEtApresPlanningHebdomadaire(aIdBarrette, aIdBarretteAvant,
                                                                                 aIdBarretteApres, aIdPlanning, aAEDId);
        });
}

void TEvenementsDispatcher::permuterAvecBarretteDevant(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning)
{
    // An exchange changes two bars, hence the event for the whole planning. The direction
    // distinguishes this record from that of permuterAvecBarretteDerriere: tdAvant here, tdApres
    // there; the listeners see no difference.
    diffuseChangementPlanning(aIdPlanning, [&] {
        FActionsCollector->permuterAvecBarrette(aIdBarrette1, aIdBarrette2, aIdPlanning, TTypeDirection::tdAvant);
    });
}

void TEvenementsDispatcher::permuterAvecBarretteDerriere(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning)
{
    diffuseChangementPlanning(aIdPlanning, [&] {
        FActionsCollector->permuterAvecBarrette(aIdBarrette1, aIdBarrette2, aIdPlanning, TTypeDirection::tdApres);
    });
}

void TEvenementsDispatcher::permuterServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                                 qint64 aIdPlanning)
{
    // Exchanging and replacing services send the same change event; the record tells which it was,
    // and for the versions limited to one day, which day. In a replacement the order of the two
    // AED carries meaning and is passed on unchanged.
    diffuseChangementPlanning(
        aIdPlanning, [&] { FActionsCollector->permuterServicesPlanningHebdomadaire(aAED1, aAED2, aIdPlanning); });
}

void TEvenementsDispatcher::permuterServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1,
                                                                       const TSurveillant &aAED2, zk::TJours aJour,
                                                                       qint64 aIdPlanning)
{
    diffuseChangementPlanning(aIdPlanning, [&] {
        FActionsCollector->permuterServicesUnJourPlanningHebdomadaire(aAED1, aAED2, aJour, aIdPlanning);
    });
}

void TEvenementsDispatcher::remplacerServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                                  qint64 aIdPlanning)
{
    diffuseChangementPlanning(
        aIdPlanning, [&] { FActionsCollector->remplacerServicesPlanningHebdomadaire(aAED1, aAED2, aIdPlanning); });
}

void TEvenementsDispatcher::remplacerServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1,
                                                                        const TSurveillant &aAED2, zk::TJours aJour,
                                                                        qint64 aIdPlanning)
{
    diffuseChangementPlanning(aIdPlanning, [&] {
        FActionsCollector->remplacerServicesUnJourPlanningHebdomadaire(aAED1, aAED2, aJour, aIdPlanning);
    });
}

void TEvenementsDispatcher::undoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    // Undo and redo share one event, so listeners reload in the same way for both and cannot tell
    // which was done. The journal keeps them as two different actions.
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) {
            e.I_apresUndoRedoBarrettesPlanningHebdomadaire(aPlanning.id());
        },
        [&] { FActionsCollector->undoBarrettesPlanningHebdomadaire(aPlanning); });
}

void TEvenementsDispatcher::redoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning)
{
    diffuse<IEvenementsBarrettePlanningHebdomadaire>(
        [&](IEvenementsBarrettePlanningHebdomadaire &e) {
            e.I_apresUndoRedoBarrettesPlanningHebdomadaire(aPlanning.id());
        },
        [&] { FActionsCollector->redoBarrettesPlanningHebdomadaire(aPlanning); });
}

// Many bars of the board ---------------------------------------------------------------

void TEvenementsDispatcher::importerBarrettesSemainier()
{
    // The board's events for several bars carry no argument at all, not even a planning id. The
    // remark is left empty because the action code says everything that is known here.
    diffuse<IEvenementsBarretteSemainier>(
        [](IEvenementsBarretteSemainier &e) { e.I_apresAjoutBarrettesSemainier(); },
        [&] { FActionsCollector->collectActionPublique(TActionDisponible::taImporterBarrettesSemainier, QString()); });
}

void TEvenementsDispatcher::permuterAvecBarretteDevantSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2)
{
    // Both directions of exchange give the listeners the same call without ids; the two bars and
    // the direction are only in the record.
    diffuse<IEvenementsBarretteSemainier>(
        [](IEvenementsBarretteSemainier &e) { e.I_apresChangementBarrettesSemainier(); },
        [&] { FActionsCollector->permuterAvecBarretteSemainier(aIdBarrette1, aIdBarrette2, TTypeDirection::tdAvant); });
}

void TEvenementsDispatcher::permuterAvecBarretteDerriereSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2)
{
    diffuse<IEvenementsBarretteSemainier>(
        [](IEvenementsBarretteSemainier &e) { e.I_apresChangementBarrettesSemainier(); },
        [&] { FActionsCollector->permuterAvecBarretteSemainier(aIdBarrette1, aIdBarrette2, TTypeDirection::tdApres); });
}

void TEvenementsDispatcher::undoBarrettesSemainier()
{
    // As in a weekly planning, undo and redo are one event with two action codes.
    diffuse<IEvenementsBarretteSemainier>(
        [](IEvenementsBarretteSemainier &e) { e.I_apresUndoRedoBarrettesSemainier(); },
        [&] { FActionsCollector->collectActionPublique(TActionDisponible::taUndoBarrettesSemainier, QString()); });
}

void TEvenementsDispatcher::redoBarrettesSemainier()
{
    diffuse<IEvenementsBarretteSemainier>(
        [](IEvenementsBarretteSemainier &e) { e.I_apresUndoRedoBarrettesSemainier(); },
        [&] { FActionsCollector->collectActionPublique(TActionDisponible::taRedoBarrettesSemainier, QString()); });
}

// Nights -------------------------------------------------------------------------------
// The remark names the planning in a weekly planning; without a planning it takes the
// board's form.

void TEvenementsDispatcher::apresChangementPositionnementNuit(const TSurveillant &aAED, const TJDate &aJDate,
                                                              TPositionnementNuit aPositionne, bool aSemainier,
                                                              const TPlanningHebdomadaire *aPlanning)
{
    // The listeners take a plain bool, and the same value chooses the wording of the remark, so
    // the event and the record cannot disagree.
    const bool positionne = aPositionne == TPositionnementNuit::positionne;
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            // The planning id is sent as it was given, even for the board; aSemainier remains the
            // value that tells which side changed.
            e.I_apresChangementPositionnementNuit(aAED.id(), aJDate, positionne, aSemainier, idOuAucun(aPlanning));
        },
        [&] {
            // A null planning has to be tested before *aPlanning is read below. The board's form
            // gives the day and its date, while the planning's form has the day alone, after the
            // planning's name. The arg call with several texts replaces the markers in one pass,
            // so a "%1" inside a name is not taken for a marker.
            if (aSemainier || aPlanning == nullptr)
                return (positionne ? QStringLiteral("Positionnement sur la nuit du %1 (%2) pour %3")
                                   : QStringLiteral("Suppression de la nuit du %1 (%2) pour %3"))
                    .arg(jourNuit(aJDate), dateNuit(aJDate), aed(aAED));
            return (positionne ? QStringLiteral("%1 - Positionnement sur la nuit du %2 pour %3")
                               : QStringLiteral("%1 - Suppression de la nuit du %2 pour %3"))
                .arg(planning(*aPlanning), jourNuit(aJDate), aed(aAED));
        });
}

void TEvenementsDispatcher::apresChangementPositionnementNuits(const TSurveillant &aAED,
                                                               TPositionnementNuit aPositionne, bool aSemainier,
                                                               const TPlanningHebdomadaire *aPlanning)
{
    const bool positionne = aPositionne == TPositionnementNuit::positionne;
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            e.I_apresChangementPositionnementNuits(aAED.id(), positionne, aSemainier, idOuAucun(aPlanning));
        },
        [&] {
            // The board's text speaks of the current week, the planning's only of the nights. The
            // lambda declares no return type, so its return statements must all give a QString.
            if (aSemainier || aPlanning == nullptr)
                return (positionne
                            ? QStringLiteral("Positionnement sur toutes les nuits de la semaine courante pour %1")
                            : QStringLiteral("Suppression de toutes les nuits de la semaine courante pour %1"))
                    .arg(aed(aAED));
            return (positionne ? QStringLiteral("%1 - Positionnement sur toutes les nuits pour %2")
                               : QStringLiteral("%1 - Suppression de toutes les nuits pour %2"))
                .arg(planning(*aPlanning), aed(aAED));
        });
}

void TEvenementsDispatcher::apresSuppressionTousLesAEDSurUneNuit(const TJDate &aJDate, bool aSemainier,
                                                                 const TPlanningHebdomadaire *aPlanning,
                                                                 const TSurveillant *aAEDSauf)
{
    // aAEDSauf is the one AED who keeps the night; null means that nobody is excepted, and
    // listeners then receive -1 as the last id.
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            e.I_apresSuppressionTousLesAEDSurUneNuit(aJDate, aSemainier, idOuAucun(aPlanning), idOuAucun(aAEDSauf));
        },
        [&] {
            // Two choices give four texts: board or planning, with or without an exception. Each
            // pointer is read only in the branch where it was found not null. The markers shift
            // between forms: the AED is %3 in both, but the day is %1 for the board and %2 after a
            // planning's name.
            if (aSemainier || aPlanning == nullptr) {
                if (aAEDSauf != nullptr)
                    return QStringLiteral("Suppression de la nuit du %1 (%2) de tous les AED sauf %3")
                        .arg(jourNuit(aJDate), dateNuit(aJDate), aed(*aAEDSauf));
                return QStringLiteral("Suppression de la nuit du %1 (%2) de tous les AED")
                    .arg(jourNuit(aJDate), dateNuit(aJDate));
            }
            if (aAEDSauf != nullptr)
                return QStringLiteral("%1 - Suppression de la nuit du %2 de tous les AED sauf %3")
                    .arg(planning(*aPlanning), jourNuit(aJDate), aed(*aAEDSauf));
            return QStringLiteral("%1 - Suppression de la nuit du %2 de tous les AED")
                .arg(planning(*aPlanning), jourNuit(aJDate));
        });
}

void TEvenementsDispatcher::apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier,
                                                                      const TPlanningHebdomadaire *aPlanning,
                                                                      const TSurveillant *aAEDSauf)
{
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            // No date is passed, since all the nights are concerned. The two ids follow each other
            // and both may be -1: the planning comes first, the excepted AED second.
            e.I_apresSuppressionsTousLesAEDToutesLesNuits(aSemainier, idOuAucun(aPlanning), idOuAucun(aAEDSauf));
        },
        [&] {
            // Same four forms as for a single night, without the day and the date.
            if (aSemainier || aPlanning == nullptr) {
                if (aAEDSauf != nullptr)
                    return QStringLiteral(
                               "Suppression de toutes les nuits de la semaine courante de tous les AED sauf %1")
                        .arg(aed(*aAEDSauf));
                return QStringLiteral("Suppression de toutes les nuits de tous les AED");
            }
            if (aAEDSauf != nullptr)
                return QStringLiteral("%1 - Suppression de toutes les nuits de tous les AED sauf %2")
                    .arg(planning(*aPlanning), aed(*aAEDSauf));
            return QStringLiteral("%1 - Suppression de toutes les nuits de tous les AED").arg(planning(*aPlanning));
        });
}

void TEvenementsDispatcher::apresSuppressionToutesLesNuits(bool aSemainier, const TPlanningHebdomadaire *aPlanning)
{
    // Close to the previous method without an excepted AED, but it has its own event and its own
    // wording, so listeners must implement both.
    diffuseNuit(
        aSemainier, [&](IEvenementsNuit &e) { e.I_apresSuppressionToutesLesNuits(aSemainier, idOuAucun(aPlanning)); },
        [&] {
            if (aSemainier || aPlanning == nullptr)
                return QStringLiteral("Suppression de toutes les nuits de la semaine courante pour tous les AED");
            return QStringLiteral("%1 - Suppression de toutes les nuits pour tous les AED").arg(planning(*aPlanning));
        });
}

void TEvenementsDispatcher::apresSuppressionToutesLesNuitsSauf(const TJDate &aJDateSauf, bool aSemainier,
                                                               const TPlanningHebdomadaire *aPlanning)
{
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            // Here the exception is a night and not an AED: listeners receive the date to keep,
            // and the nights removed are the others.
            e.I_apresSuppressionToutesLesNuitsSaufUne(aJDateSauf, aSemainier, idOuAucun(aPlanning));
        },
        [&] {
            // In a weekly planning the night kept is named by its day alone; on the board the date
            // is added.
            if (aSemainier || aPlanning == nullptr)
                return QStringLiteral("Suppression de toutes les nuits de la semaine courante sauf celle du %1 (%2) "
                                      "pour tous les AED")
                    .arg(jourNuit(aJDateSauf), dateNuit(aJDateSauf));
            return QStringLiteral("%1 - Suppression de toutes les nuits sauf celles du %2 pour tous les AED")
                .arg(planning(*aPlanning), jourNuit(aJDateSauf));
        });
}

void TEvenementsDispatcher::apresPermutationNuits(const TSurveillant &aAED1, const TSurveillant &aAED2, bool aSemainier,
                                                  const TPlanningHebdomadaire *aPlanning)
{
    diffuseNuit(
        aSemainier,
        [&](IEvenementsNuit &e) {
            // The ids go out in the same order as the names in the remark, aAED1 then aAED2. The
            // event covers their nights as a whole and gives no date.
            e.I_apresPermutationNuits(aAED1.id(), aAED2.id(), aSemainier, idOuAucun(aPlanning));
        },
        [&] {
            if (aSemainier || aPlanning == nullptr)
                return QStringLiteral("Permutation des nuits de la semaine courante entre %1 et %2")
                    .arg(aed(aAED1), aed(aAED2));
            return QStringLiteral("%1 - Permutation des nuits entre %2 et %3")
                .arg(planning(*aPlanning), aed(aAED1), aed(aAED2));
        });
}

} // namespace thrx

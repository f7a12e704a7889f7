/*
 * Keeps a bounded journal of the user's actions and, apart from it, two counters that tell whether
 * data or display changed. The collecting methods all end in enregistre, which moves the counters,
 * stores the entry when collection is on or forced, then notifies the window services. A save
 * takes a mark of the counters to compare with later, and TEssaiSauvegarde makes the journal
 * reversible while it runs: unless valide() is called, its destructor restores the entries, their
 * flags and the number added. Entries leave from the front and arrive at the end, an order the
 * rollback and marqueEcritesJusqua both depend on.
 */
#include "src/classes/ActionsCollector.h"
#include "src/classes/ActionsCollectorInterne.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/OngletsAssistant.h"
#include "src/classes/ServicesFenetrePrincipale.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/ActionAssistant.h"
#include "src/classes/parametres/ParametresApplicationBilanInternat.h"
#include "src/classes/parametres/ParametresApplicationFichePoste.h"
#include "src/classes/parametres/ParametresApplicationRapportActivite.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/GroupeAED.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/PosteVieScolaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "src/classes/readWrite/Utilisateur.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace thrx {

namespace {

using S = TStatusActionUtilisateur;

} // namespace

// ---------------------------------------------------------------------------------
// Construction and settings

TActionsCollector::TActionsCollector() = default;

TActionsCollector::TActionsCollector(const TUtilisateur *aUtilisateurCourant) : FUtilisateurCourant(aUtilisateurCourant)
{
}

// Before Read runs, collection is off and the maximum is 0. enregistre asserts a positive maximum
// as soon as it has an entry to keep, forced ones included.
TActionsCollector::TActionsCollector(zk::IReadFlow &aFlux) : FCollecterActions(false), FNombreMaximumActions(0)
{
    Read(aFlux);
}

TActionsCollector::~TActionsCollector() = default;

// Lowering the maximum removes nothing by itself; the surplus goes when the next entry is kept.
void TActionsCollector::miseAJourParametresCollecte(bool aCollecterActions, int aNombreMaximumActions)
{
    FCollecterActions = aCollecterActions;
    FNombreMaximumActions = aNombreMaximumActions;
}

// The mark is a pair of counter values, to be handed back later to modifieDepuis. The two are
// loaded one after the other, not as a single atomic step.
TMarqueModifications TActionsCollector::marqueModifications() const
{
    return {FCompteurDonnees.load(), FCompteurDonneesEtAffichage.load()};
}

// Any difference counts as a change, even if its entry was never kept or has since been pushed
// out. The second counter also moves for data actions, so it alone answers for data and display
// together.
bool TActionsCollector::modifieDepuis(const TMarqueModifications &aMarque, bool aAussiActionGUI) const
{
    if (aAussiActionGUI)
        return FCompteurDonneesEtAffichage.load() != aMarque.FDonneesEtAffichage;
    return FCompteurDonnees.load() != aMarque.FDonnees;
}

// ---------------------------------------------------------------------------------
// Core

void TActionsCollector::ajouteAction(const TUtilisateur *aUtilisateur, int aNumeroUnique,
                                     TStatusActionUtilisateur aStatus, bool aForcerCollecte, const QString &aRemarque)
{
    enregistre(aUtilisateur, aNumeroUnique, aStatus, aForcerCollecte, aRemarque, true);
}

// With aCompte false the action may still enter the journal, but no counter moves and the services
// are not told.
void TActionsCollector::enregistre(const TUtilisateur *aUtilisateur, int aNumeroUnique,
                                   TStatusActionUtilisateur aStatus, bool aForcerCollecte, const QString &aRemarque,
                                   bool aCompte)
{
    ZK_TRACE_ROUTINE("TActionsCollector.__ajouteAction");
    // The counters see every action, kept or not: they, not the entries, say whether
    // the data need saving.
    const TCategoriesActions categorie = TActionAssistant::renvoieCategorieAction(aNumeroUnique);
    // A data action moves both counters, a display action only the second, a neutral one neither.
    // After one data action and one display action the counters have advanced by 1 and 2.
    const bool donnees = aCompte && categorie == TCategoriesActions::tcaDonnees;
    const bool compte = donnees || (aCompte && categorie == TCategoriesActions::tcaGUI);
    if (donnees)
        ++FCompteurDonnees;
    if (compte)
        ++FCompteurDonneesEtAffichage;

    if (FCollecterActions || aForcerCollecte) {
        zk::Assert(FNombreMaximumActions > 0);
        // Room is made before adding, so the journal ends at the maximum at most. With 10 entries
        // and a maximum lowered to 5, 10 - 5 + 1 = 6 are removed, 4 remain and the new one makes
        // 5.
        if (effectif() >= FNombreMaximumActions)
            retireLesPlusAnciennes(effectif() - FNombreMaximumActions + 1);
        ZK_TRACE(QStringLiteral("On ajoute \"%1\"").arg(TActionAssistant::renvoieDescription(aNumeroUnique)));
        ajoute(std::make_unique<TActionUtilisateur>(aUtilisateur, aNumeroUnique, aRemarque, aForcerCollecte, aStatus));
        // Counts the entries kept since the start, not those present: pushing old ones out does
        // not lower it, which lets marqueEcritesJusqua tell how many are newer than a given point.
        ++FNombreEntreesAjoutees;
    }

    // Told last, once the counters and the journal are up to date. The argument is true for a data
    // change and false for a display change alone.
    if (compte && FServices != nullptr)
        FServices->onMessageDonneesModifiees(donnees);
}

void TActionsCollector::collectAction(TActionDisponible aCodeAction, const QString &aRemarque,
                                      TStatusActionUtilisateur aStatus, bool aForcerCollecte)
{
    ajouteAction(FUtilisateurCourant, static_cast<int>(aCodeAction), aStatus, aForcerCollecte, aRemarque);
}

void TActionsCollector::collectAction(int aNumeroUnique, const QString &aRemarque, TStatusActionUtilisateur aStatus,
                                      bool aForcerCollecte)
{
    ajouteAction(FUtilisateurCourant, aNumeroUnique, aStatus, aForcerCollecte, aRemarque);
}

void TActionsCollector::collectActionPublique(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte)
{
    // Negative numbers go through unchanged, because the cast to 16 bits would turn -1 into 65535,
    // a different action.
    if (aNumeroUnique < 0)
        collectAction(aNumeroUnique, aRemarque, S::tsaPublic, aForcerCollecte);
    else
        collectAction(static_cast<TActionDisponible>(static_cast<std::uint16_t>(aNumeroUnique)), aRemarque,
                      S::tsaPublic, aForcerCollecte);
}

void TActionsCollector::collectActionPublique(TActionDisponible aCodeAction, const QString &aRemarque,
                                              bool aForcerCollecte)
{
    collectAction(aCodeAction, aRemarque, S::tsaPublic, aForcerCollecte);
}

void TActionsCollector::collectActionProtegee(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte)
{
    collectAction(aNumeroUnique, aRemarque, S::tsaProtected, aForcerCollecte);
}

void TActionsCollector::collectActionPrivee(TActionDisponible aCodeAction, const QString &aRemarque,
                                            bool aForcerCollecte)
{
    collectAction(aCodeAction, aRemarque, S::tsaPrivate, aForcerCollecte);
}

void TActionsCollector::collectActionPrivee(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte)
{
    collectAction(aNumeroUnique, aRemarque, S::tsaPrivate, aForcerCollecte);
}

void TActionsCollector::collectePublique(int aNumeroUnique, const QString &aRemarque)
{
    collectActionPublique(aNumeroUnique, aRemarque, false);
}

void TActionsCollector::collectePrivee(int aNumeroUnique, const QString &aRemarque)
{
    collectActionPrivee(aNumeroUnique, aRemarque, false);
}

// Leaves a trace that does not make the data look modified: modifieDepuis gives the same answer
// before and after. The entry is not forced, so it is kept only while collection is on.
void TActionsCollector::collectePriveeSansModification(int aNumeroUnique, const QString &aRemarque)
{
    enregistre(FUtilisateurCourant, aNumeroUnique, S::tsaPrivate, false, aRemarque, false);
}

void TActionsCollector::collecteBarrette(TActionDisponible aCodeAction, const QString &aRemarque)
{
    collectActionPublique(aCodeAction, aRemarque, false);
}

// ---------------------------------------------------------------------------------
// Queries

bool TActionsCollector::actionCategorieDonneesPresente(bool aAussiActionGUI) const
{
    // Looks only at entries present and not yet marked as expired. An action that was not
    // collected, or was pushed out, goes unseen here, whereas modifieDepuis still reports it.
    int indice = 0;
    for (const TActionUtilisateur *action : elements()) {
        zk::Assert(action != nullptr, QStringLiteral("L'objet o (%1) n'est pas assigné").arg(indice));
        if (!action->perimee()) {
            const TCategoriesActions categorie =
                TActionAssistant::renvoieCategorieAction(action->action().numeroUnique());
            if (categorie == TCategoriesActions::tcaDonnees ||
                (aAussiActionGUI && categorie == TCategoriesActions::tcaGUI))
                return true;
        }
        ++indice;
    }
    return false;
}

std::vector<const TActionUtilisateur *> TActionsCollector::renvoieActions(zk::TDateTime aDate) const
{
    // The time of day is dropped from the request, so 14:30 finds the actions of that whole day.
    // The pointers returned stay owned by the journal and are valid only while their entries are.
    const zk::TDateTime jourVoulu = zk::jourDe(aDate);
    std::vector<const TActionUtilisateur *> liste;
    for (const TActionUtilisateur *action : elements())
        if (action->action().date() == jourVoulu)
            liste.push_back(action);
    return liste;
}

std::vector<const TActionUtilisateur *> TActionsCollector::renvoieActions(const QString &aDescriptionOuRemarque,
                                                                          TCategoriesActions aCategorie) const
{
    const QString filtre = aDescriptionOuRemarque.trimmed().toUpper();
    const auto voulue = [aCategorie](TCategoriesActions aCategorieAction) {
        // The "all" value stands for these three categories only; an action of another category is
        // left out even then.
        if (aCategorie == TCategoriesActions::tcaToutes)
            return aCategorieAction == TCategoriesActions::tcaNeutre ||
                   aCategorieAction == TCategoriesActions::tcaGUI || aCategorieAction == TCategoriesActions::tcaDonnees;
        return aCategorieAction == aCategorie;
    };
    std::vector<const TActionUtilisateur *> liste;
    for (const TActionUtilisateur *action : elements()) {
        const int numero = action->action().numeroUnique();
        if (!voulue(TActionAssistant::renvoieCategorieAction(numero)))
            continue;
        const QString remarque = action->action().remarque().trimmed().toUpper();
        // An empty filter keeps each action of the wanted category. Otherwise the text may be in
        // the description or in the remark, regardless of case and of spaces around the filter.
        if (filtre.isEmpty() || TActionAssistant::renvoieDescription(numero).toUpper().contains(filtre) ||
            (!remarque.isEmpty() && remarque.contains(filtre)))
            liste.push_back(action);
    }
    return liste;
}

std::vector<zk::TDateTime> TActionsCollector::renvoieListeDates() const
{
    // Days come out in the order they first appear in the journal, each once: entries of the 3rd,
    // 3rd, 4th and 3rd give the 3rd, then the 4th.
    std::vector<zk::TDateTime> dates;
    for (const TActionUtilisateur *action : elements()) {
        const zk::TDateTime jourAction = action->action().date();
        if (std::find(dates.begin(), dates.end(), jourAction) == dates.end())
            dates.push_back(jourAction);
    }
    return dates;
}

void TActionsCollector::sauverFichierBinaire(const QString &aChemin, int aDecalage) const
{
    ZK_TRACE_ROUTINE("TActionsCollector.sauverFichierBinaire");
    // The shift is narrowed to one byte below; without this check 256 would silently become 0.
    zk::Assert(aDecalage >= 0 && aDecalage <= 255);
    // Taken before Write, which changes the flags of the entries even though this method is const.
    const std::vector<bool> perimees = drapeauxPerimee();
    try {
        // The flow writes a temporary file that replaces aChemin only in valider(). Beside the data
        // file, where others may write: the name itself, never through a link nor over a file
        // that is not hers.
        zk::TWriteFlowImpl flux(aChemin, static_cast<quint8>(aDecalage), zk::TLiensCible::refuses);
        Write(flux);
        flux.valider();
    } catch (...) {
        // Writing marked the entries: nothing was saved after all.
        retablitDrapeauxPerimee(perimees);
        // Rethrown once the flags are back, so the caller learns of the failure and the entries do
        // not pass for written.
        throw;
    }
}

// Remembers the flags and the number of entries added at the start of the save. From here to the
// destructor, FEssai makes the journal hand over the entries it pushes out instead of destroying
// them.
TActionsCollector::TEssaiSauvegarde::TEssaiSauvegarde(TActionsCollector &aJournal)
    : FJournal(aJournal), FPerimees(aJournal.drapeauxPerimee()), FNombreEntreesAjoutees(aJournal.FNombreEntreesAjoutees)
{
    // Only one attempt at a time: a second would take over FEssai, and the first would no longer
    // receive the entries pushed out.
    zk::Assert(aJournal.FEssai == nullptr, QStringLiteral("Une sauvegarde est déjà en cours"));
    aJournal.FEssai = this;
}

TActionsCollector::TEssaiSauvegarde::~TEssaiSauvegarde()
{
    // Leaving the scope without valide(), through an exception for instance, undoes the attempt.
    if (!FValide)
        FJournal.annuleEssai(*this);
    FJournal.FEssai = nullptr;
}

// The entries set aside are freed at once, since no rollback can need them any more.
void TActionsCollector::TEssaiSauvegarde::valide()
{
    FValide = true;
    FRetirees.clear();
}

std::vector<bool> TActionsCollector::drapeauxPerimee() const
{
    std::vector<bool> perimees;
    perimees.reserve(FListe.size());
    for (const auto &action : FListe)
        perimees.push_back(action->perimee());
    return perimees;
}

// Flags are matched to entries by position, so the list must begin with the same entries, in the
// same order, as when the flags were taken. Later entries beyond them are left alone.
void TActionsCollector::retablitDrapeauxPerimee(const std::vector<bool> &aPerimees) const
{
    for (std::size_t i = 0; i < aPerimees.size(); ++i)
        FListe[i]->fixePerimee(aPerimees[i]);
}

void TActionsCollector::retireLesPlusAnciennes(int aNombre)
{
    // During a save the oldest entries move to the attempt in their order, and erase then drops
    // the emptied pointers. Otherwise they are destroyed; the bounds are indices, so removing 3
    // passes 0 and 2.
    if (FEssai) {
        std::move(FListe.begin(), FListe.begin() + aNombre, std::back_inserter(FEssai->FRetirees));
        FListe.erase(FListe.begin(), FListe.begin() + aNombre);
    } else {
        supprimeObjets(0, aNombre - 1);
    }
}

void TActionsCollector::annuleEssai(TEssaiSauvegarde &aEssai)
{
    // The entries of before the save that are still here, then those added since.
    const auto restees = static_cast<qsizetype>(aEssai.FPerimees.size() - aEssai.FRetirees.size());
    // With 5 entries at the start, 2 pushed out and 3 added, 5 - 2 = 3 old ones remain among the 6
    // present. The last 3 are erased and the 2 set aside return to the front, which gives the
    // first 5 again.
    zk::Assert(restees >= 0 && restees <= effectif());
    FListe.erase(FListe.begin() + restees, FListe.end());
    FListe.insert(FListe.begin(), std::make_move_iterator(aEssai.FRetirees.begin()),
                  std::make_move_iterator(aEssai.FRetirees.end()));
    aEssai.FRetirees.clear();
    // Only after the entries are back in place, as flags are restored by position.
    retablitDrapeauxPerimee(aEssai.FPerimees);
    // The entries added since are gone, so their number goes back too. The change counters are not
    // touched: the modifications themselves still need saving.
    FNombreEntreesAjoutees = aEssai.FNombreEntreesAjoutees;
}

void TActionsCollector::marqueEcritesJusqua(quint64 aNombreEntreesAjoutees)
{
    // Entries are added at the end and pushed out from the front: the newest ones are
    // those added since.
    const quint64 depuis = FNombreEntreesAjoutees - std::min(FNombreEntreesAjoutees, aNombreEntreesAjoutees);
    // If 10 had been added at the save and 13 now, 3 are newer; with 8 present, the first 5 are
    // marked. The two min() keep the results from going below zero: a number higher than the
    // current one marks the whole list, and more new entries than are present marks none.
    const qsizetype ecrites = effectif() - static_cast<qsizetype>(std::min<quint64>(depuis, effectif()));
    for (qsizetype i = 0; i < ecrites; ++i)
        FListe[static_cast<std::size_t>(i)]->fixePerimee(true);
}

} // namespace thrx

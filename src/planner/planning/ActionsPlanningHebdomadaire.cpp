/*
 * Carries out the commands chosen in the weekly planning's menus and answers whether the planning
 * was changed. The methods receive ids and weekdays, not objects, and look up the bar, AED or
 * planning again before touching it. Day and service copies share copierVers, and the four
 * exchanges and replacements share echangerServices, so their checks and their snapshot rule sit
 * in one place. Bar changes end with rafraichir and then the dispatcher's event, whereas night
 * changes send the event first and then call rafraichirNuits. The dispatcher may be null: the
 * change then stands without an event.
 */
#include "src/planner/planning/ActionsPlanningHebdomadaire.h"

#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/planner/base/MenuInfos.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <algorithm>

namespace thrx {

namespace {

QString jourMinuscule(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, false);
}

// Looks for one day bar attributed to the AED and stops at the first. With an empty aJour any
// weekday matches, so the same test serves the exchange of a week and that of a day.
bool aDesBarrettes(const TListeBarrettesPlanningHebdomadaire &aListe, qint64 aAED, std::optional<zk::TJours> aJour)
{
    for (const TBarrette *b : aListe.elements())
        if (b->barretteJour() && b->attribuee() && b->AEDid() == aAED && (!aJour || b->jour() == *aJour))
            return true;
    return false;
}

} // namespace

QString questionPermuterServicesSemaine(const QString &aA, const QString &aB)
{
    // The text has no "de" before the two names, so both pass through zk::complementDe. Giving
    // them in a single arg call keeps a "%2" that might appear inside the first name from being
    // replaced in its turn.
    return QStringLiteral("Voulez-vous vraiment permuter le planning de la semaine %1 avec celui %2\u00A0?")
        .arg(zk::complementDe(aA), zk::complementDe(aB));
}

// The parameters come in the order of the sentence: B, the day, then A. The week's question takes
// A first, so the two calls in echangerServices can't be aligned with each other.
QString questionPermuterServicesJour(const QString &aB, const QString &aJour, const QString &aA)
{
    return QStringLiteral("Voulez-vous vraiment permuter le planning %1 du %2 avec celui %3 du même jour\u00A0?")
        .arg(zk::complementDe(aB), aJour, zk::complementDe(aA));
}

// A is the one who loses their planning and B the one whose planning is taken. The first argument
// fills both places marked %1, so the warning names the same AED as the question.
QString questionRemplacerServicesSemaine(const QString &aA, const QString &aB)
{
    return QStringLiteral("Voulez-vous vraiment remplacer le planning %1 par celui %2\u00A0? Le planning %1 sera "
                          "effacé.")
        .arg(zk::complementDe(aA), zk::complementDe(aB));
}

// Same roles as for the week: A's day is erased and replaced by B's. The name of A and the day are
// each used twice in the text, from a single argument.
QString questionRemplacerServicesJour(const QString &aA, const QString &aJour, const QString &aB)
{
    return QStringLiteral("Voulez-vous vraiment remplacer le planning %1 du %2 par celui %3 du même jour\u00A0? Le "
                          "planning %1 du %2 sera effacé.")
        .arg(zk::complementDe(aA), aJour, zk::complementDe(aB));
}

// Both members refer to aVue and nothing is copied, so an object of this class must not outlive
// the view. The menus build one for a single command and let it go at once.
TActionsPlanningHebdomadaire::TActionsPlanningHebdomadaire(TPlannerPlanningHebdomadaire &aVue)
    : FVue(aVue), FInterne(aVue)
{
}

// ---------------------------------------------------------------- helpers

int TActionsPlanningHebdomadaire::tempsLibreDepuis(const TListeBarrettesPlanningHebdomadaire &aListe,
                                                   const TPlageHoraireQuotidienne &aPlage, qint64 aAED, int aDebut)
{
    // Starts from the end of the day's range and brings the limit back to the nearest bar that
    // follows. With a range ending at 1080 and bars 600-660 and 720-780, a start at 660 gives 60
    // minutes, a start at 630 gives 0 and a start at 780 gives 300.
    int fin = aPlage.heureFinEnMinutes();
    for (const TBarrette *b : aListe.elements()) {
        // Night bars, unattributed bars, other AED and other weekdays take no time from this AED's
        // day.
        if (!b->barretteJour() || b->nonAttribuee() || b->AEDid() != aAED || b->jour() != aPlage.jour())
            continue;
        // The end of a bar is not part of it: a bar 600-660 blocks a start at 659 but not one at
        // 660, so two bars can touch.
        if (b->heureDebutEnMinutes() <= aDebut && b->heureFinEnMinutes() > aDebut)
            return 0;
        if (b->heureDebutEnMinutes() >= aDebut)
            fin = std::min(fin, b->heureDebutEnMinutes());
    }
    // A start beyond the end of the range would give a negative length; it becomes 0, which the
    // callers read as no room.
    return std::max(0, fin - aDebut);
}

// Asks the view for an update of the bars alone. A change of nights needs rafraichirNuits, which
// goes further.
void TActionsPlanningHebdomadaire::rafraichir() const
{
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::barrettesPlanning());
}

void TActionsPlanningHebdomadaire::rafraichirNuits() const
{
    // The AED headers widen for an AED with nights: the layout too.
    FVue.virtual_miseAJourTMSPlanner(TMiseAJourPlanner::undo(true));
}

int TActionsPlanningHebdomadaire::dureeNouvelleBarrette() const
{
    const int d = FVue.renvoieParametres().dureeNouvelleBarrette();
    // A setting of zero or less becomes 0, the single value that ajouterBarretteACote has to
    // refuse and for which the menu leaves out its fixed-length entry.
    return d >= 1 ? d : 0;
}

// Each lookup depends on the one before: no list gives no bar, and no bar gives no range. A
// non-null p therefore proves that liste and b can be dereferenced, and testing it alone is
// enough.
int TActionsPlanningHebdomadaire::tempsApres(qint64 aIdBarrette) const
{
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    const TPlageHoraireQuotidienne *p = b ? FInterne.plageHoraire(b->jour()) : nullptr;
    return p ? std::max(0, liste->tempsDisponibleApres(*b, *p)) : 0;
}

int TActionsPlanningHebdomadaire::tempsAvant(qint64 aIdBarrette) const
{
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    const TPlageHoraireQuotidienne *p = b ? FInterne.plageHoraire(b->jour()) : nullptr;
    // Same chain of lookups as tempsApres. A negative answer is brought back to 0 so that callers
    // can compare the result directly with a length.
    return p ? std::max(0, liste->tempsDisponibleAvant(*b, *p)) : 0;
}

// ---------------------------------------------------------------- copies and move

bool TActionsPlanningHebdomadaire::copierVers(zk::TJours aSource, std::optional<qint64> aIdAED, bool aAutresJours,
                                              zk::TJours aCible) const
{
    // Shared by the copies of a whole day and of one AED's service: an empty aIdAED copies all the
    // bars of the source day. The result is true as soon as one day has received something, even
    // if others were refused.
    TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    if (liste == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    bool fait = false;
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
        const zk::TJours jour = organisation.renvoieJourActif(i);
        // The source day is skipped in both modes, and aCible counts only when aAutresJours is
        // false. Since the loop runs over the active days, a target that isn't worked matches
        // nothing and the method returns false.
        if (jour == aSource || (!aAutresJours && jour != aCible))
            continue;
        // A day without a range takes nothing.
        const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(jour);
        if (p == nullptr)
            continue;
        // The snapshot only before the first copy that is made.
        const bool copie =
            aIdAED ? liste->copieServiceAED(*aIdAED, aSource, *p, !fait) : liste->copieBarrettes(aSource, *p, !fait);
        // Once true, it stays true. If three days in turn answer false, true and true, they are
        // called with the snapshot argument true, true and false, so one undo covers the whole
        // command.
        fait = fait || copie;
    }
    return fait;
}

bool TActionsPlanningHebdomadaire::copierBarrettesJourVersJour(zk::TJours aSource, zk::TJours aCible) const
{
    // The same day is refused before copierVers, hence before the modification guard is consulted.
    // Refresh and event follow only when at least one copy was made.
    if (aSource == aCible || !copierVers(aSource, std::nullopt, false, aCible))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierPlusieursBarrettesVersJour(FVue.idPlanningActif(), aSource, aCible);
    return true;
}

bool TActionsPlanningHebdomadaire::copierBarrettesJourVersAutresJours(zk::TJours aSource) const
{
    // With aAutresJours set, copierVers doesn't use its target; aSource is passed there just to
    // fill the parameter.
    if (!copierVers(aSource, std::nullopt, true, aSource))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierPlusieursBarrettesVersAutresJours(FVue.idPlanningActif(), aSource);
    return true;
}

bool TActionsPlanningHebdomadaire::copierServiceAEDVersJour(qint64 aIdAED, zk::TJours aSource, zk::TJours aCible) const
{
    // The AED is looked up just to make sure that the id still belongs to the team; the copy
    // itself works from the id.
    if (aSource == aCible || FVue.anneeCourante().equipe().objetParId(aIdAED) == nullptr ||
        !copierVers(aSource, aIdAED, false, aCible))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierServiceUnAEDVersJour(FVue.idPlanningActif(), aIdAED, aSource, aCible);
    return true;
}

bool TActionsPlanningHebdomadaire::copierServiceAEDVersAutresJours(qint64 aIdAED, zk::TJours aSource) const
{
    if (FVue.anneeCourante().equipe().objetParId(aIdAED) == nullptr || !copierVers(aSource, aIdAED, true, aSource))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierServiceUnAEDVersAutresJours(FVue.idPlanningActif(), aIdAED, aSource);
    return true;
}

bool TActionsPlanningHebdomadaire::copierBarretteVersJour(qint64 aIdBarrette, zk::TJours aCible) const
{
    TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(aCible);
    if (b == nullptr || p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // The AED's id is read before the copy changes the list, so that the event below doesn't
    // depend on b still being valid.
    const qint64 aed = b->AEDid();
    // There is one target day and so one possible copy: the snapshot is asked for directly with
    // true, without the flag that the loops over several days need.
    if (!liste->copieBarrette(aIdBarrette, *p, true))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierBarretteVersJour(aIdBarrette, FVue.idPlanningActif(), aed, aCible);
    return true;
}

bool TActionsPlanningHebdomadaire::copierBarretteVersAutresJours(qint64 aIdBarrette) const
{
    TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    if (b == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // Kept in a variable because the loop changes the list that holds the bar, while the source
    // day is needed at each turn and again for the event.
    const zk::TJours source = b->jour();
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    bool fait = false;
    for (int i = 0; i < organisation.renvoieNombreDeJoursActifs(); ++i) {
        const zk::TJours jour = organisation.renvoieJourActif(i);
        const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(jour);
        if (jour == source || p == nullptr)
            continue;
        // Asks for the snapshot until a first copy succeeds, as copierVers does. A day that
        // refuses the bar doesn't stop the following ones.
        const bool copie = liste->copieBarrette(aIdBarrette, *p, !fait);
        fait = fait || copie;
    }
    if (!fait)
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->copierBarretteVersAutresJours(aIdBarrette, FVue.idPlanningActif(), source);
    return true;
}

bool TActionsPlanningHebdomadaire::deplacerBarretteVersJour(qint64 aIdBarrette, zk::TJours aCible) const
{
    TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(aCible);
    // Moving is copying then leaving: only where a copy could go.
    if (b == nullptr || p == nullptr || !FVue.modificationPossible(TMessageGarde::afficher) ||
        !liste->copiePossible(*b, aCible, *p))
        return false;
    // Read before the move for the same reason as in copierBarretteVersJour: after
    // deplaceBarrette, b is no longer used.
    const qint64 aed = b->AEDid();
    if (!liste->deplaceBarrette(aIdBarrette, aCible, true))
        return false;
    rafraichir();
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->modifierJourBarrette(aIdBarrette, FVue.idPlanningActif(), aed, aCible);
    return true;
}

// ---------------------------------------------------------------- new bar, paste

bool TActionsPlanningHebdomadaire::ajouterBarretteACote(qint64 aIdBarrette, bool aApres, bool aToutLeTemps) const
{
    // Works out where the new bar goes, then leaves the addition to the view. For a bar 540-600
    // with 45 free minutes after it and a default length of 30, the result is 600-630, or 600-645
    // with aToutLeTemps. A default length of 60 is refused, not shortened.
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TBarrette *b = liste ? liste->objetParId(aIdBarrette) : nullptr;
    if (b == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    const int libre = aApres ? tempsApres(aIdBarrette) : tempsAvant(aIdBarrette);
    const int duree = aToutLeTemps ? libre : dureeNouvelleBarrette();
    // Every bar lasts at least one minute.
    if (duree < 1 || duree > libre)
        return false;
    // The new bar touches the existing one. Before a bar that starts at 540, a length of 30 gives
    // 510-540.
    const int debut = aApres ? b->heureFinEnMinutes() : b->heureDebutEnMinutes() - duree;
    // The new bar takes the day, the AED and the contract of its neighbour, but no post, and a
    // coefficient of 1. Neither refresh nor event follows here: what comes after the checks is
    // left to ajouterBarrette.
    return FVue.ajouterBarrette(b->jour(), b->AEDid(), b->contratAEDId(),
                                FVue.anneeCourante().listeDesPostes().renvoieIDAucunPoste(), debut, debut + duree,
                                1.0f) != nullptr;
}

bool TActionsPlanningHebdomadaire::collerBarrette(const TMenuInfos &aInfos) const
{
    ZK_TRACE_ROUTINE("TActionsPlanningHebdomadaire.collerBarrette");
    const TBarretteInfo *copie = FVue.pressePapiers().barretteInfo();
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(aInfos.aedID());
    const TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const zk::TJours jour = aInfos.jDate().renvoieJour();
    const TPlageHoraireQuotidienne *p = FInterne.plageHoraire(jour);
    if (copie == nullptr || aed == nullptr || liste == nullptr || p == nullptr ||
        !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // The menu kept a point, not a cell. The cell is found again from that point when the command
    // runs.
    const widgets::PlannerCell cellule = FVue.cellAt(QPointF(aInfos.point()));
    int debut = 0, duree = 0;
    // Fills debut and duree by reference. The duration only tells whether the cell has room; the
    // length of the bar is worked out below from the AED's other bars.
    FVue.virtual_renvoieTempsLibreCellule(cellule, aInfos.jDate(), *aed, debut, duree);
    if (duree <= 0)
        return false;
    // A bar too long for the gap is shortened, not refused. A copied bar 480-570 lasts 90 minutes;
    // pasted at 600 with the next bar at 660, it becomes 600-660.
    const int longueur = std::min(copie->heureFinEnMinutes() - copie->heureDebutEnMinutes(),
                                  tempsLibreDepuis(*liste, *p, aed->id(), debut));
    if (longueur < 1)
        return false;
    const TContrat *contrat = aed->contratActuel();
    // The post and the coefficient come from the copied bar, the day and the AED from the place of
    // the paste, and the contract is the AED's current one, or 0. The addition is made without the
    // dispatcher because the paste sends its own event below; otherwise there would be two for one
    // command.
    TBarrette *b =
        FVue.ajouterBarrette(jour, aed->id(), contrat ? contrat->id() : 0, copie->posteId(), debut, debut + longueur,
                             copie->coefficient(), {.enregistrement = TEnregistrementEdition::sansDispatcher()});
    if (b == nullptr)
        return false;
    if (TEvenementsDispatcher *d = FInterne.dispatcher(); d && FVue.renvoiePlanningHebdomadaireActif())
        d->collerDepuisPPBarrettePlanningHebdomadaire(*FVue.renvoiePlanningHebdomadaireActif(), *b, *aed,
                                                      FVue.anneeCourante().listeDesPostes().objetParId(b->posteId()));
    return true;
}

// ---------------------------------------------------------------- services of two AED

bool TActionsPlanningHebdomadaire::echangerServices(qint64 aA, qint64 aB, std::optional<zk::TJours> aJour,
                                                    bool aRemplacer) const
{
    // Common path of the four public exchanges and replacements. The order matters: silent checks,
    // then the guard, then the question, and the list is touched only after a yes.
    TListeBarrettesPlanningHebdomadaire *liste = FInterne.listeBarrettes();
    const TEquipe &equipe = FVue.anneeCourante().equipe();
    const TSurveillant *a = equipe.objetParId(aA), *b = equipe.objetParId(aB);
    if (liste == nullptr || a == nullptr || b == nullptr || aA == aB ||
        !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // Nothing to exchange without a bar on either side, nothing to copy without B's.
    const bool barresB = aDesBarrettes(*liste, aB, aJour);
    // A replacement needs bars on B's side, whatever A has. An exchange is enough with bars on one
    // side: if A has three and B none, B receives the three and A ends with none.
    if (!barresB && (aRemplacer || !aDesBarrettes(*liste, aA, aJour)))
        return false;
    const QString nomA = FInterne.renvoieNomAED(*a), nomB = FInterne.renvoieNomAED(*b);
    const QString jour = aJour ? jourMinuscule(*aJour) : QString();
    const QString question =
        aRemplacer
            ? (aJour ? questionRemplacerServicesJour(nomA, jour, nomB) : questionRemplacerServicesSemaine(nomA, nomB))
            : (aJour ? questionPermuterServicesJour(nomB, jour, nomA) : questionPermuterServicesSemaine(nomA, nomB));
    if (!zk::demandeConfirmation(question))
        return false;
    // An empty aJour selects the overloads for the whole week. The replacements take B, the
    // source, before A, whose planning the question says will be erased; swapping the arguments
    // would contradict what the user has just confirmed.
    if (aRemplacer && aJour)
        liste->remplaceServices(*aJour, aB, aA);
    else if (aRemplacer)
        liste->remplaceServices(aB, aA);
    else if (aJour)
        liste->permuteServices(*aJour, aA, aB);
    else
        liste->permuteServices(aB, aA);
    rafraichir();
    TEvenementsDispatcher *d = FInterne.dispatcher();
    // The list has already changed at this point, so the result is true even without a dispatcher.
    if (d == nullptr)
        return true;
    const qint64 planning = FVue.idPlanningActif();
    // The same four cases as above, and in each one the AED are given to the event in the order
    // given to the list operation. The two must be changed together.
    if (aRemplacer && aJour)
        d->remplacerServicesUnJourPlanningHebdomadaire(*b, *a, *aJour, planning);
    else if (aRemplacer)
        d->remplacerServicesPlanningHebdomadaire(*b, *a, planning);
    else if (aJour)
        d->permuterServicesUnJourPlanningHebdomadaire(*a, *b, *aJour, planning);
    else
        d->permuterServicesPlanningHebdomadaire(*b, *a, planning);
    return true;
}

// These four methods just fix the two choices of echangerServices: an empty day means the whole
// week, and the last argument chooses replacement over exchange.
bool TActionsPlanningHebdomadaire::permuterServicesSemaine(qint64 aA, qint64 aB) const
{
    return echangerServices(aA, aB, std::nullopt, false);
}

bool TActionsPlanningHebdomadaire::permuterServicesJour(qint64 aA, qint64 aB, zk::TJours aJour) const
{
    return echangerServices(aA, aB, aJour, false);
}

bool TActionsPlanningHebdomadaire::remplacerServicesSemaine(qint64 aA, qint64 aB) const
{
    return echangerServices(aA, aB, std::nullopt, true);
}

bool TActionsPlanningHebdomadaire::remplacerServicesJour(qint64 aA, qint64 aB, zk::TJours aJour) const
{
    return echangerServices(aA, aB, aJour, true);
}

// ---------------------------------------------------------------- nights

bool TActionsPlanningHebdomadaire::positionnerSurNuit(zk::TJours aJour, qint64 aAEDSigne) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    if (planning == nullptr || aAEDSigne == 0 || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // The sign carries the command and the absolute value the AED: 12 places AED 12, -12 takes it
    // off. Zero has no sign to read and was refused above.
    const qint64 aed = qAbs(aAEDSigne);
    const bool avant = planning->estPositionneSurNuit(aJour, aed);
    // The view's own method does the work and is asked for a complete recording, so this method
    // adds neither refresh nor event. It compares the placement before and after to know whether
    // anything changed.
    FVue.virtual_positionnerAEDSurNuit(TJDate::Create(aJour), TPlacementNuit{aAEDSigne > 0}, aed,
                                       TEnregistrementEdition::complet());
    return planning->estPositionneSurNuit(aJour, aed) != avant;
}

bool TActionsPlanningHebdomadaire::positionnerSurToutesLesNuits(qint64 aIdAED) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(aIdAED);
    if (planning == nullptr || aed == nullptr || !FVue.unInternat() ||
        !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // The number of nights before and after shows whether the placement had an effect. An AED
    // already on every possible night keeps the same count and the method stops without event or
    // refresh.
    const int avant = planning->renvoieNombreNuits(aIdAED);
    planning->positionneAEDSurNuits(aIdAED, true);
    if (planning->renvoieNombreNuits(aIdAED) == avant)
        return false;
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresChangementPositionnementNuits(*aed, TPositionnementNuit::positionne, false, planning);
    rafraichirNuits();
    return true;
}

bool TActionsPlanningHebdomadaire::permuterNuits(qint64 aA, qint64 aB) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    const TEquipe &equipe = FVue.anneeCourante().equipe();
    const TSurveillant *a = equipe.objetParId(aA), *b = equipe.objetParId(aB);
    if (planning == nullptr || a == nullptr || b == nullptr || aA == aB || !FVue.unInternat() ||
        !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    // Only when some night holds one of the two and not the other.
    bool change = false;
    // Stops at the first night that differs. With A on Monday and Tuesday and B on Monday, Tuesday
    // is enough; with both on the same nights, the exchange would give back the same planning.
    for (int j = 0; j < 7 && !change; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        change = planning->estPositionneSurNuit(jour, aA) != planning->estPositionneSurNuit(jour, aB);
    }
    if (!change)
        return false;
    planning->permuteNuits(aA, aB);
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresPermutationNuits(*a, *b, false, planning);
    rafraichirNuits();
    return true;
}

bool TActionsPlanningHebdomadaire::supprimerNuitsAED(qint64 aIdAED) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(aIdAED);
    if (planning == nullptr || aed == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    const int nuits = planning->renvoieNombreNuits(aIdAED);
    // The number is tested before the question is built, so an AED without nights is never asked
    // about. The same number appears in the text.
    if (nuits <= 0 || !FInterne.confirmerSuppression(questionSupprimerNuitsAED(nuits, FInterne.renvoieNomAED(*aed))))
        return false;
    planning->supprimeNuits(aIdAED, true);
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresChangementPositionnementNuits(*aed, TPositionnementNuit::supprime, false, planning);
    rafraichirNuits();
    return true;
}

bool TActionsPlanningHebdomadaire::supprimerAEDNuit(zk::TJours aJour) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    // An empty night ends here, before the question.
    if (planning == nullptr || !FVue.modificationPossible(TMessageGarde::afficher) ||
        planning->renvoieNombreAEDPositionnesNuit(aJour) == 0)
        return false;
    if (!FInterne.confirmerSuppression(
            QStringLiteral("Voulez-vous supprimer tous les AED de la nuit du %1\u00A0?").arg(jourMinuscule(aJour))))
        return false;
    planning->positionneAucunAEDSurNuit(aJour, true);
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresSuppressionTousLesAEDSurUneNuit(TJDate::Create(aJour), false, planning, nullptr);
    rafraichirNuits();
    return true;
}

bool TActionsPlanningHebdomadaire::supprimerNuitsSaufJour(zk::TJours aJour) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    if (planning == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    if (!FInterne.confirmerSuppression(
            QStringLiteral("Voulez-vous vraiment supprimer toutes les nuits de la semaine sauf "
                           "celles du %1 pour tous les AED\u00A0?")
                .arg(jourMinuscule(aJour))))
        return false;
    if (planning->renvoieTotalAEDPositionnesSurNuitsSauf(aJour) <= 0)
        return false;
    // The snapshot is taken once, by hand, before the loop, and each night is then emptied with
    // false. Passing true there would cut one command into several undo steps.
    FVue.virtual_memoriserUndo();
    const TOrganisationSemaine &organisation = FVue.anneeCourante().organisationHebdomadaire();
    for (int j = 0; j < 7; ++j) {
        const auto jour = static_cast<zk::TJours>(j);
        // Skips the day to keep and the days whose night is not open for boarding.
        if (jour != aJour && organisation.nuitInternat(jour))
            planning->positionneAucunAEDSurNuit(jour, false);
    }
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresSuppressionToutesLesNuitsSauf(TJDate::Create(aJour), false, planning);
    rafraichirNuits();
    return true;
}

bool TActionsPlanningHebdomadaire::supprimerNuitsSaufAED(qint64 aIdAED) const
{
    TPlanningHebdomadaire *planning = FVue.renvoiePlanningHebdomadaireActif();
    const TSurveillant *aed = FVue.anneeCourante().equipe().objetParId(aIdAED);
    if (planning == nullptr || aed == nullptr || !FVue.modificationPossible(TMessageGarde::afficher))
        return false;
    if (!FInterne.confirmerSuppression(
            QStringLiteral(
                "Voulez-vous vraiment supprimer toutes les nuits de la semaine pour tous les AED sauf %1\u00A0?")
                .arg(FInterne.renvoieNomAED(*aed))))
        return false;
    // When the kept AED accounts for the whole total, nobody else has a night to lose: 3 out of 3
    // stops here, 3 out of 5 goes on.
    if (planning->renvoieNombreNuits(aIdAED) >= planning->renvoieNombreAEDPositionnesSurNuits())
        return false;
    planning->supprimeNuitsSaufAED(aIdAED, true);
    if (TEvenementsDispatcher *d = FInterne.dispatcher())
        d->apresSuppressionsTousLesAEDToutesLesNuits(false, planning, aed);
    rafraichirNuits();
    return true;
}

} // namespace thrx

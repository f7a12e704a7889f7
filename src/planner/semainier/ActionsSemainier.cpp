/*
 * Edits the dated bars of a week-by-week schedule (day work, absences, nights, remarks, import
 * from a weekly template) and answers what a menu needs first, such as free time, possible moves
 * and item texts. An edit checks its arguments, takes an undo snapshot before its first change,
 * alters the bar list, then reports to the dispatcher or the collector. Compound edits call the
 * simpler ones with recording switched off, so the user gets one undo step and one action. Times
 * are minutes since midnight. A day bar or an absence belongs to one AED, while a night is a
 * single bar per date on which several AEDs are placed.
 */
#include "src/planner/semainier/ActionsSemainier.h"

#include "src/classes/AbsenceAssistant.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/FiltreEquipe.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/classes/readWrite/SurveillantInfosMininum.h"

#include "zk/src/DateTime.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/classes/TMonitoring.h"

#include <QLocale>

#include <algorithm>

namespace thrx {

namespace {

// Qt numbers the days from 1 (Monday) to 7 (Sunday) and TJours starts at 0, so a Wednesday, 3 for
// Qt, becomes 2.
zk::TJours jourDe(const QDate &aDate)
{
    return static_cast<zk::TJours>(aDate.dayOfWeek() - 1);
}

QDate dateDe(const TBarrette &aBarrette)
{
    return zk::enQDate(aBarrette.date());
}

// An AED without a current contract gets contract id 0, so callers that need a real contract test
// contratActuel() themselves.
TSurveillantInfosMinimum infosDe(const TSurveillant &aAED)
{
    return TSurveillantInfosMinimum(aAED.id(), aAED.contratActuel() ? aAED.contratActuel()->id() : 0);
}

QString texteDate(const QDate &aDate)
{
    return aDate.toString(QStringLiteral("dd/MM/yy"));
}

} // namespace

std::optional<TSpan> rechercheIntervalleLibre(int aDebut, int aFin, const TTestLibre &aLibre)
{
    // The weekly planning's search answers the same question over its own bars.
    return bornesCellule(aDebut, aFin, aLibre);
}

// Tells whether an event can stand outside the opening hours: before them, or after them when
// aFinDeJournee is set. It needs a worked weekday with hours and some time left on that side. A
// day opening at minute 0 has no room before it, and one closing at 1439 still has room after it
// where 1440 has none.
bool evenementPossible(const TOrganisationSemaine &aOrganisation, zk::TJours aJour, bool aFinDeJournee)
{
    if (!aOrganisation.jourTravaille(aJour))
        return false;
    const TPlageHoraireQuotidienne *plage = aOrganisation.renvoiePlageHoraire(aJour);
    if (plage == nullptr)
        return false;
    if (!aFinDeJournee)
        return plage->heureDebutEnMinutes() > 0;
    // With a boarding school the closing time doesn't decide: what follows the day is free when
    // that weekday has no night.
    if (aOrganisation.internat())
        return !aOrganisation.nuitInternat(aJour);
    return plage->heureFinEnMinutes() < 1440;
}

// Packs weekday and side into one number: the sign carries the side, the absolute value the day.
// The 1 is added because Monday is 0 and zero has no sign. Monday gives -1 for the start and 1 for
// the end, Wednesday -3 and 3.
qint64 tagEvenement(zk::TJours aJour, bool aFinDeJournee)
{
    const qint64 n = static_cast<qint64>(aJour) + 1;
    return aFinDeJournee ? n : -n;
}

// Inverse of tagEvenement: -3 gives day 2 and false, 7 gives day 6 and true. Zero and values
// beyond 7 on either side encode no day and give nullopt.
std::optional<std::pair<zk::TJours, bool>> decodeTagEvenement(qint64 aTag)
{
    const qint64 n = aTag < 0 ? -aTag : aTag;
    if (n < 1 || n > 7)
        return std::nullopt;
    return std::make_pair(static_cast<zk::TJours>(n - 1), aTag > 0);
}

// The dispatcher and the collector may be null: edits then still go through, unreported.
TActionsSemainier::TActionsSemainier(TAnneeScolaire &aAnnee, TSemainier &aSemainier, TEvenementsDispatcher *aDispatcher,
                                     TActionsCollector *aCollector)
    : FAnnee(aAnnee), FSemainier(aSemainier), FDispatcher(aDispatcher), FCollector(aCollector)
{
}

// Used by the edits that report through no dispatcher call: motive, make-up flag, night
// out-of-contract flag and remarks.
void TActionsSemainier::collecte(int aCode, const QString &aTexte) const
{
    if (FCollector != nullptr)
        FCollector->collectActionPublique(aCode, aTexte);
}

// Supplies the availability test to the search: a candidate span counts as free when the
// schedule's list has room for this AED on this date. Nullopt means the cell offers none.
std::optional<TSpan> TActionsSemainier::intervalleLibre(const TSurveillant &aAED, const QDate &aDate, int aDebutCellule,
                                                        int aFinCellule) const
{
    const TSurveillantInfosMinimum infos = infosDe(aAED);
    const TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    return rechercheIntervalleLibre(aDebutCellule, aFinCellule,
                                    [&](int a, int b) { return liste.plageHoraireDisponible(aDate, infos, a, b); });
}

// Answers false for a weekday without opening hours and for a duration under one minute, before
// the list is asked.
bool TActionsSemainier::tempsSuffisantApres(const TSurveillant &aAED, const QDate &aDate, int aHoraire,
                                            int aDuree) const
{
    const TPlageHoraireQuotidienne *plage = FAnnee.organisationHebdomadaire().renvoiePlageHoraire(jourDe(aDate));
    if (plage == nullptr || aDuree < 1)
        return false;
    return FSemainier.listeBarrettes().tempsSuffisantApres(aDate, *plage, infosDe(aAED), aHoraire, aDuree);
}

// Proposes the span of a new bar in a clicked cell. The start is that of the free interval; the
// length is chosen from the free length, the default duration and the room after the start, so the
// end need not be the interval's end. A free start at 600 with a chosen duration of 90 gives 600
// to 690.
std::optional<TSpan> TActionsSemainier::tempsLibreCellule(const TSurveillant &aAED, const QDate &aDate,
                                                          int aDebutCellule, int aFinCellule, int aDureeParDefaut) const
{
    const std::optional<TSpan> span = intervalleLibre(aAED, aDate, aDebutCellule, aFinCellule);
    if (!span)
        return std::nullopt;
    const int duree = dureeNouvelleBarrette(span->FFin - span->FDebut, aDureeParDefaut,
                                            [&](int d) { return tempsSuffisantApres(aAED, aDate, span->FDebut, d); });
    return TSpan{span->FDebut, span->FDebut + duree};
}

// Supplies the acceptance test for durations starting at aHoraire; it is the same test that
// tempsLibreCellule uses, so both agree on what fits.
std::vector<int> TActionsSemainier::dureesPossibles(const TSurveillant &aAED, const QDate &aDate, int aHoraire) const
{
    return dureesAutres([&](int d) { return tempsSuffisantApres(aAED, aDate, aHoraire, d); });
}

// The loaded check comes first so that the calendar isn't asked for before there is one; without a
// calendar no day qualifies.
bool TActionsSemainier::cadeau(const QDate &aDate) const
{
    return FAnnee.calendrierScolaireCharge() && FAnnee.calendrierScolaire().estUnJourFerieOuVaque(aDate);
}

// cadeau() must stay on the left: it is what guarantees a loaded calendar for the second test.
bool TActionsSemainier::cadeauHorsVacances(const QDate &aDate) const
{
    return cadeau(aDate) && !FAnnee.calendrierScolaire().estPendantLesVacances(aDate);
}

// A default post can have been removed from the list since it was chosen; the list's own "no post"
// id then replaces it.
qint64 TActionsSemainier::posteParDefaut(qint64 aIdPosteParDefaut) const
{
    const TListePostes &postes = FAnnee.listeDesPostes();
    return postes.objetParId(aIdPosteParDefaut) != nullptr ? aIdPosteParDefaut : postes.renvoieIDAucunPoste();
}

// Adds one day bar and returns its id, or nullopt when refused. The times are cut to the opening
// hours: with hours 480 to 1080, a request for 450 to 600 becomes 480 to 600, and 1080 to 1140
// shrinks to nothing and is refused. The AED must be in the team and the weekday must have hours,
// and a remark that is too long is cut rather than refused. Callers working on a whole service
// pass a recording without undo or dispatcher.
std::optional<qint64> TActionsSemainier::ajouterBarretteJour(const QDate &aDate, qint64 aIdAED, qint64 aIdContrat,
                                                             qint64 aIdPoste, int aDebut, int aFin, float aCoefficient,
                                                             TCadeau aCadeau, const QString &aRemarque,
                                                             THorsContrat aHorsContrat,
                                                             TEnregistrementEdition aEnregistrement)
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.ajouterBarretteJour");
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    const TPlageHoraireQuotidienne *plage = FAnnee.organisationHebdomadaire().renvoiePlageHoraire(jourDe(aDate));
    if (aed == nullptr || plage == nullptr || !aDate.isValid())
        return std::nullopt;
    // Inside the day's opening hours and at least one minute long.
    const int debut = std::max(aDebut, plage->heureDebutEnMinutes());
    const int fin = std::min(aFin, plage->heureFinEnMinutes());
    if (debut >= fin) {
        ZK_TRACE(u"Barrette refusée", QStringLiteral("%1-%2").arg(aDebut).arg(aFin));
        return std::nullopt;
    }
    // THabituelle::non tells a bar added on its own from those of importationBarrettes, which
    // passes oui.
    TBarrette *b = FSemainier.listeBarrettes().ajouteBarretteDeJour(
        aIdAED, aIdContrat, aDate, debut, fin, aIdPoste, aCoefficient, aCadeau, THabituelle::non,
        aRemarque.left(LONGUEUR_MAXI_REMARQUE), aHorsContrat, aEnregistrement.instantaneUndo);
    if (b == nullptr)
        return std::nullopt;
    const qint64 id = b->id();
    if (aEnregistrement.appelerDispatcher && FDispatcher != nullptr)
        FDispatcher->ajouterBarrette(
            true, id, aIdAED,
            renvoieDescriptionBarretteAEDPoste(*b, *aed, FAnnee.listeDesPostes().objetParId(aIdPoste)),
            TTypeBarrette::tbJour, -1);
    return id;
}

// Replaces a day bar by an absence with the same date, AED, contract and times. Nights go through
// transformerNuitEnAbsence, as their bar is shared between AEDs.
bool TActionsSemainier::transformerBarretteEnAbsence(TMotifAbsences aMotif, qint64 aIdBarrette,
                                                     TEnregistrementEdition aEnregistrement)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *b = liste.renvoieBarretteParId(aIdBarrette);
    const TSurveillant *aed = b ? FAnnee.equipe().objetParId(b->AEDid()) : nullptr;
    if (b == nullptr || !b->barretteJour() || aed == nullptr)
        return false;
    const QDate date = dateDe(*b);
    const qint64 aedId = b->AEDid();
    // The origin, post, out-of-contract flag and remark go along with the absence because
    // annulerAbsence needs them to rebuild the bar. The undo snapshot, when asked for, is taken by
    // this addition, which comes before the removal.
    liste.ajouteBarretteAbsence(date, aedId, b->contratAEDId(), b->heureDebutEnMinutes(), b->heureFinEnMinutes(),
                                aMotif, TRattrapable::oui, TOrigineAbsence::jour, b->posteId(),
                                THorsContrat{b->horsContrat()}, b->remarque(), aEnregistrement.instantaneUndo);
    // The bar goes after its values have been read, and without a snapshot of its own: a second
    // one would split the change into two undo steps.
    liste.supprimeBarrette(aIdBarrette, date, false);
    if (aEnregistrement.appelerDispatcher && FDispatcher != nullptr)
        FDispatcher->transformerBarretteSemainierEnAbsence(aIdBarrette, zk::enTDateTime(date), *aed, aMotif, true);
    return true;
}

// Turns one AED's placement on a night into an absence. The other AEDs placed there keep the
// night; the bar itself is deleted once nobody is left on it.
bool TActionsSemainier::transformerNuitEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate,
                                                 TEnregistrementEdition aEnregistrement)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    const TPlageHoraireQuotidienne *plage = FAnnee.organisationHebdomadaire().renvoiePlageHoraire(jourDe(aDate));
    const TBarrette *existante = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    // Only an AED placed on an existing night: there is nothing else to turn into an absence.
    if (aed == nullptr || plage == nullptr || existante == nullptr || existante->renvoieIndiceAED(*aed) < 0)
        return false;
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    bool snapshot = aEnregistrement.instantaneUndo;
    // The first change here is made on the night bar itself, not by a list method that could take
    // the snapshot, so it is taken by hand. The flag is then cleared, otherwise the absence added
    // below would record a half-done state as another undo step.
    if (snapshot) {
        liste.renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
        snapshot = false;
    }
    // The checks used a read-only bar; the editable one is fetched after the snapshot.
    TBarrette *nuit = liste.renvoieBarretteDeNuitParDate(aDate);
    const qint64 idNuit = nuit->id();
    // The remark and the out-of-contract flag are stored per place on the night. They have to be
    // read before the AED is taken off, since afterwards there is no index to reach them by.
    const int indice = nuit->renvoieIndiceAED(*aed);
    const QString remarque = nuit->getRemarque(indice);
    const bool horsContrat = nuit->getHorsContratSurveillant(indice);
    nuit->depositionneAED(infosDe(*aed));
    if (nuit->nonAttribuee())
        liste.supprimeBarrette(idNuit, aDate, false);
    // The absence covers the evening part of the night, from closing time to 1439, the last minute
    // of the day: closing at 1320 gives 1320 to 1439. A night has no post, hence -1.
    liste.ajouteBarretteAbsence(aDate, aed->id(), infosDe(*aed).contratId(), plage->heureFinEnMinutes(), 1439, aMotif,
                                TRattrapable::oui, TOrigineAbsence::nuit, -1, THorsContrat{horsContrat}, remarque,
                                snapshot);
    // The last argument tells a day bar's id (true) from a night's (false).
    if (aEnregistrement.appelerDispatcher && FDispatcher != nullptr)
        FDispatcher->transformerBarretteSemainierEnAbsence(idNuit, zk::enTDateTime(aDate), *aed, aMotif, false);
    return true;
}

// Turns the AED's whole service of a date into absences: the day bars, then the night if the AED
// is on it. Returns false, with nothing recorded, when there is neither.
bool TActionsSemainier::transformerServiceEnAbsence(TMotifAbsences aMotif, qint64 aIdAED, const QDate &aDate)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    if (aed == nullptr)
        return false;
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    // The ids are gathered before the first change because each transformation adds to and removes
    // from the very list being searched.
    zk::TListeIdentifiants ids;
    for (qint64 id : liste.listeIdentifiantsBarrettesJour())
        if (const TBarrette *b = liste.renvoieBarretteParId(id))
            if (b->AEDid() == aIdAED && dateDe(*b) == aDate)
                ids.append(id);
    const TBarrette *nuit =
        FAnnee.organisationHebdomadaire().internat() ? FSemainier.renvoieBarretteNuitSiExiste(aDate) : nullptr;
    const bool surNuit = nuit != nullptr && nuit->renvoieIndiceAED(*aed) >= 0;
    const qint64 idNuit = surNuit ? nuit->id() : -1;
    if (ids.isEmpty() && !surNuit)
        return false;
    // A single snapshot for the service, so one undo brings it all back. The calls below are told
    // to record nothing themselves.
    liste.renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
    for (qint64 id : ids)
        transformerBarretteEnAbsence(aMotif, id, TEnregistrementEdition::aucun());
    if (surNuit)
        transformerNuitEnAbsence(aMotif, aIdAED, aDate, TEnregistrementEdition::aucun());
    // One action for the whole service: the AED's row is computed again from it.
    if (FDispatcher != nullptr)
        FDispatcher->transformerBarretteSemainierEnAbsence(ids.isEmpty() ? idNuit : ids.front(), zk::enTDateTime(aDate),
                                                           *aed, aMotif, !ids.isEmpty());
    return true;
}

// Copies the source's day bars and night of a date to another AED. The target must have a current
// contract and be free of work that day, which aedQuiNeTravaillentPas decides, so the copies need
// no overlap test against bars the target already has.
bool TActionsSemainier::clonerService(const QDate &aDate, qint64 aIdSource, qint64 aIdCible)
{
    const TSurveillant *source = FAnnee.equipe().objetParId(aIdSource);
    const TSurveillant *cible = FAnnee.equipe().objetParId(aIdCible);
    if (source == nullptr || cible == nullptr || cible->contratActuel() == nullptr || aIdSource == aIdCible ||
        !aedQuiNeTravaillentPas(aIdSource, aDate).contains(aIdCible))
        return false;
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    QList<const TBarrette *> barrettes;
    for (qint64 id : liste.listeIdentifiantsBarrettesJour())
        if (const TBarrette *b = liste.renvoieBarretteParId(id))
            if (b->AEDid() == aIdSource && dateDe(*b) == aDate)
                barrettes.append(b);
    const TBarrette *nuit =
        FAnnee.organisationHebdomadaire().internat() ? FSemainier.renvoieBarretteNuitSiExiste(aDate) : nullptr;
    const bool surNuit = nuit != nullptr && nuit->renvoieIndiceAED(*source) >= 0;
    if (barrettes.isEmpty() && !surNuit)
        return false;
    liste.renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
    // Copied first: the additions may move the list's elements.
    struct TCopie
    {
        qint64 poste;
        int debut, fin;
        float coefficient;
        bool cadeau, horsContrat;
        QString remarque;
    };
    QList<TCopie> copies;
    for (const TBarrette *b : barrettes)
        copies.append({b->posteId(), b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->coefficient(), b->cadeau(),
                       b->horsContrat(), b->remarque()});
    // Keeps the id of the first bar really added: a refused copy leaves it empty and the next
    // success fills it. Results of none, 12, 13 give 12.
    std::optional<qint64> premiere;
    for (const TCopie &c : copies) {
        const std::optional<qint64> id =
            ajouterBarretteJour(aDate, aIdCible, cible->contratActuel()->id(), c.poste, c.debut, c.fin, c.coefficient,
                                TCadeau{c.cadeau}, c.remarque, THorsContrat{c.horsContrat},
                                TEnregistrementEdition::aucun());
        premiere = premiere ? premiere : id;
    }
    // The night reports itself only when no day bar was added. Otherwise the call below already
    // covers the clone, and two actions would be shown for one command. The undo snapshot has been
    // taken above in both cases.
    if (surNuit)
        positionnerAEDSurNuit(aDate, TPlacementNuit::placer, aIdCible,
                              {.instantaneUndo = false, .appelerDispatcher = !premiere.has_value()});
    // One action for the whole clone: the target's row is computed again from it.
    if (premiere && FDispatcher != nullptr)
        FDispatcher->ajouterBarrette(true, *premiere, aIdCible,
                                     QStringLiteral("Service %1 du %2 cloné pour %3")
                                         .arg(zk::complementDe(source->nomPrenom()), texteDate(aDate), cible->nomPrenom()),
                                     TTypeBarrette::tbJour, -1);
    liste.rafraichirListeBarrettesSemaineCourante();
    return true;
}

// Lists the active AEDs with no bar on the date, leaving out aIdSauf. A night starting that
// evening counts as work; the morning that ends the night before doesn't.
zk::TListeIdentifiants TActionsSemainier::aedQuiNeTravaillentPas(qint64 aIdSauf, const QDate &aDate) const
{
    const zk::TListeIdentifiants occupes =
        FSemainier.listeBarrettes().renvoieIdentifiantsAEDBarrettes(aDate, TNuitsAussi::oui, TMatineesNuitVeille::sans);
    zk::TListeIdentifiants ids;
    for (qint64 id : aedActifs(aDate))
        if (id != aIdSauf && !occupes.contains(id))
            ids.append(id);
    return ids;
}

// Puts back what an absence replaced: a place on the night or a day bar, depending on its recorded
// origin. The absence is deleted last, so a refusal leaves it in place. aMessage is filled when
// the night no longer exists on that weekday or the times fall outside the opening hours; other
// refusals leave it untouched.
bool TActionsSemainier::annulerAbsence(qint64 aIdAbsence, QString &aMessage)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *absence = liste.renvoieBarretteParId(aIdAbsence);
    const TSurveillant *aed = absence ? FAnnee.equipe().objetParId(absence->AEDid()) : nullptr;
    if (absence == nullptr || !absence->barretteAbsence() || aed == nullptr)
        return false;
    // Copied now, as these values are still needed after the list has changed and the absence is
    // gone.
    const QDate date = dateDe(*absence);
    const TMotifAbsences motif = absence->motif();
    const QString remarque = absence->remarque().trimmed();
    const bool horsContrat = absence->origineHorsContrat();
    std::optional<qint64> nouvelle;
    if (absence->origineNuit()) {
        // The night can only come back on a weekday that still has one.
        if (!FAnnee.organisationHebdomadaire().nuitInternat(jourDe(date)) ||
            FSemainier.horairesNuit(jourDe(date)) == std::nullopt) {
            aMessage = QStringLiteral("Impossible d'annuler cette absence\u00A0: le %1 n'a plus de nuit d'internat.")
                           .arg(texteDate(date));
            return false;
        }
        // The placement below edits the night directly, so the snapshot is taken here; in the
        // other branch ajouterBarretteJour takes it.
        liste.renvoieListeBarrettes(date).forceMiseAJourListeUNDO();
        // This call can make the night, unlike renvoieBarretteNuitSiExiste:
        // transformerNuitEnAbsence deletes a night it leaves empty, so there may be no bar to
        // return to.
        TBarrette *nuit = FSemainier.renvoieBarretteDeNuit(date);
        if (nuit == nullptr)
            return false;
        nuit->positionneAED(infosDe(*aed));
        // The place on the night is new, so its index has to be looked up before the flag and the
        // remark can be put back.
        const int indice = nuit->renvoieIndiceAED(*aed);
        if (indice >= 0) {
            nuit->setHorsContratSurveillant(indice, horsContrat);
            nuit->setRemarqueSurveillant(indice, remarque);
        }
    } else {
        // The post may have been removed since the absence was made; the bar then comes back with
        // -1, without a post.
        const qint64 poste =
            FAnnee.listeDesPostes().objetParId(absence->originePosteId()) != nullptr ? absence->originePosteId() : -1;
        nouvelle = ajouterBarretteJour(date, aed->id(), absence->contratAEDId(), poste, absence->heureDebutEnMinutes(),
                                       absence->heureFinEnMinutes(), absence->coefficient(), TCadeau{absence->cadeau()},
                                       remarque, THorsContrat{horsContrat}, TEnregistrementEdition::sansDispatcher());
        if (!nouvelle) {
            aMessage = QStringLiteral("Impossible d'annuler cette absence\u00A0: ses horaires sont hors de la plage "
                                      "horaire du jour.");
            return false;
        }
    }
    // By now the work is restored and the undo snapshot taken, so the absence is removed without
    // another one.
    liste.supprimeBarrette(aIdAbsence, date, false);
    liste.rafraichirListeBarrettesSemaineCourante();
    if (FDispatcher != nullptr) {
        FDispatcher->retransformerAbsenceEnBarrette(aIdAbsence, motif, zk::enTDateTime(date));
        // The new bar is looked up again by id: pointers obtained before the removal can't be
        // relied on after it. A night has no bar to announce here.
        if (nouvelle)
            if (const TBarrette *b = liste.renvoieBarretteParId(*nouvelle))
                FDispatcher->modifierPosteBarrette(true, *b, *aed, nullptr,
                                                   FAnnee.listeDesPostes().objetParId(b->posteId()), nullptr);
    }
    return true;
}

// Choosing the motive the absence already has is refused, which keeps an empty step out of the
// undo stack.
bool TActionsSemainier::modifierMotifAbsence(qint64 aIdAbsence, TMotifAbsences aMotif)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *b = liste.renvoieBarretteParId(aIdAbsence);
    if (b == nullptr || !b->barretteAbsence() || b->motif() == aMotif)
        return false;
    const QDate date = dateDe(*b);
    // Snapshot before the change, then a fresh lookup by id to get the editable bar.
    liste.miseAjourListeUndo();
    TBarrette *absence = liste.renvoieBarretteParId(aIdAbsence);
    absence->setMotif(aMotif);
    collecte(static_cast<int>(TActionDisponible::taTransformerBarretteSemainierEnAbsence),
             QStringLiteral("Motif de l'absence du %1\u00A0: %2")
                 .arg(texteDate(date), TAbsenceAssistant::renvoieDescription(aMotif)));
    return true;
}

// Flips whether the absence can be made up. Strike absences are refused, so their flag stays as it
// is.
bool TActionsSemainier::basculerRattrapable(qint64 aIdAbsence)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *b = liste.renvoieBarretteParId(aIdAbsence);
    if (b == nullptr || !b->barretteAbsence() || b->motif() == TMotifAbsences::tmaGreve)
        return false;
    const QDate date = dateDe(*b);
    const bool valeur = !b->rattrapable();
    liste.miseAjourListeUndo();
    liste.renvoieBarretteParId(aIdAbsence)->setRattrapable(valeur);
    collecte(static_cast<int>(TActionDisponible::taTransformerBarretteSemainierEnAbsence),
             QStringLiteral("Absence du %1 %2").arg(texteDate(date), valeur ? u"rattrapable" : u"non rattrapable"));
    return true;
}

// Places an AED on a night or takes them off, and clears the absence that night may have become.
// Removal needs less than placement: it doesn't require that the weekday still has a night, so an
// old placement can be cleared after the organisation has changed.
bool TActionsSemainier::positionnerAEDSurNuit(const QDate &aDate, TPlacementNuit aPlacement, qint64 aIdAED,
                                              TEnregistrementEdition aEnregistrement)
{
    const bool positionner = aPlacement == TPlacementNuit::placer;
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    if (aed == nullptr || aed->contratActuel() == nullptr || !aDate.isValid())
        return false;
    const TBarrette *existante = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    // What is true now, to be compared with positionner, what is wanted. They may be equal and
    // there is still work to do if an absence remains.
    const bool place = existante != nullptr && existante->renvoieIndiceAED(*aed) >= 0;
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    // A night to place on: the date's, or one that can be made.
    const bool nuitPossible =
        existante != nullptr || (organisation.internat() && FSemainier.horairesNuit(jourDe(aDate)).has_value());
    if (positionner && (!organisation.nuitInternat(jourDe(aDate)) || !nuitPossible))
        return false;
    // The absence the night became goes first, or the AED would count that night twice
    // (placed and absent); placing or taking off, the night is then what the command says.
    const TBarrette *absence = FSemainier.renvoieAbsenceDeNuit(aDate, aed->id());
    if (place == positionner && absence == nullptr)
        return false;
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    // Taken before the absence goes, so that one undo restores both the absence and the placement.
    if (aEnregistrement.instantaneUndo)
        liste.renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
    if (absence != nullptr)
        liste.supprimeBarrette(absence->id(), aDate, false);
    // Skipped when the absence was the sole thing to change. For an AED absent that night and
    // ordered off it, place and positionner are both false: the absence is deleted and the night
    // isn't touched.
    if (place != positionner) {
        if (positionner) {
            if (TBarrette *nuit = FSemainier.renvoieBarretteDeNuit(aDate))
                nuit->positionneAED(infosDe(*aed));
        } else if (TBarrette *nuit = liste.renvoieBarretteDeNuitParDate(aDate))
            nuit->depositionneAED(aed->id());
    }
    liste.rafraichirListeBarrettesSemaineCourante();
    if (aEnregistrement.appelerDispatcher && FDispatcher != nullptr)
        FDispatcher->apresChangementPositionnementNuit(
            *aed, TJDate::Create(aDate), positionner ? TPositionnementNuit::positionne : TPositionnementNuit::supprime,
            true, nullptr);
    return true;
}

// Builds a menu entry for one night: its text, its tick and whether it can be chosen. aCourt gives
// the bare day and date, for a menu that already names the AED.
TActionsSemainier::TItemNuit TActionsSemainier::itemNuit(const TSurveillant &aAED, const QString &aNomAED,
                                                         const QDate &aDate, bool aCourt) const
{
    const QLocale francais(QLocale::French);
    QString jour = francais.dayName(aDate.dayOfWeek());
    TItemNuit item;
    if (aCourt) {
        // Qt gives French day names in lower case; in the short form the name opens the text and
        // needs its capital.
        jour[0] = jour[0].toUpper();
        item.texte = QStringLiteral("%1 %2").arg(jour, texteDate(aDate));
    } else
        item.texte = QStringLiteral("Positionner %1 sur la nuit du %2 %3").arg(aNomAED, jour, texteDate(aDate));
    // The two suffixes add up: a non-working day outside the contract ends in "(vacances) (pas de
    // contrat)". The first is information and doesn't disable the entry, the second does.
    if (FAnnee.calendrierScolaireCharge() && !FAnnee.calendrierScolaire().estUnJourTravaillable(aDate))
        item.texte = QStringLiteral("%1 (vacances)").arg(item.texte);
    const bool dansContrat = aAED.contratActuel() != nullptr && aAED.contratActuel()->ceJourDansContrat(aDate);
    if (!dansContrat)
        item.texte = QStringLiteral("%1 (pas de contrat)").arg(item.texte);
    // The tick shows the actual placement whatever the contract says, so an entry can be ticked
    // and disabled at once. To be enabled it also needs the following morning free, as the night
    // runs into it.
    item.coche = FSemainier.listeBarrettes().estPositionneSurNuit(aDate, infosDe(aAED));
    item.actif = dansContrat && FSemainier.disponibleDemainMatin(aDate, aAED);
    return item;
}

// Accepts new times for a day bar, not a new owner or date: both must match the bar's own. The
// times must be in order and lie within the opening hours, limits included.
bool TActionsSemainier::deplacementPossible(qint64 aIdBarrette, qint64 aIdAED, const QDate &aDate, int aDebut,
                                            int aFin) const
{
    ZK_TRACE_ROUTINE("TPlannerSemainier.virtual_autoriserDeplacerBarrette");
    const TBarrette *b = FSemainier.listeBarrettes().renvoieBarretteParId(aIdBarrette);
    const TPlageHoraireQuotidienne *plage = FAnnee.organisationHebdomadaire().renvoiePlageHoraire(jourDe(aDate));
    if (b == nullptr || !b->barretteJour() || plage == nullptr || b->AEDid() != aIdAED || dateDe(*b) != aDate ||
        aDebut >= aFin || aDebut < plage->heureDebutEnMinutes() || aFin > plage->heureFinEnMinutes())
        return false;
    // Over none of the AED's other bars of the day.
    const TSurveillantInfosMinimum infos(b->AEDid(), b->contratAEDId());
    const TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    // Two spans overlap when each starts before the other ends, so touching ends are allowed.
    // Against a bar from 540 to 600, a move to 600-660 passes because 600 < 600 is false, and
    // 590-650 is refused. The moved bar is left out, or it would block its own small shifts.
    for (qint64 id : liste.listeIdentifiantsBarrettesJour()) {
        const TBarrette *autre = liste.renvoieBarretteParId(id);
        if (autre != nullptr && id != aIdBarrette && autre->AEDid() == aIdAED && dateDe(*autre) == aDate &&
            autre->heureDebutEnMinutes() < aFin && aDebut < autre->heureFinEnMinutes())
            return false;
    }
    return true;
}

// aLundi must be a Monday: the index serves both as weekday and as offset from it. Without a
// boarding school the list is empty.
QList<QDate> TActionsSemainier::datesNuits(const QDate &aLundi) const
{
    QList<QDate> dates;
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    for (int i = 0; i < 7; ++i)
        if (organisation.internat() && organisation.nuitInternat(static_cast<zk::TJours>(i)))
            dates.append(aLundi.addDays(i));
    return dates;
}

// Takes off the nights of the current week each placement that aRetirer accepts, given the date
// and the AED's id, and returns how many were removed. Emptied nights aren't deleted here. The
// callers report to the dispatcher themselves, and treat 0 as nothing done.
int TActionsSemainier::depositionnerNuits(const std::function<bool(const QDate &, qint64)> &aRetirer)
{
    // Gathered first, removed afterwards: this avoids changing a night while its placements are
    // being read, and takes no snapshot when nothing matches.
    QList<std::pair<QDate, qint64>> retraits;
    for (const QDate &d : datesNuits(FSemainier.lundiCourant()))
        if (const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(d))
            for (qint64 id : nuit->renvoieListeIdentifiantsPositionnes())
                if (aRetirer(d, id))
                    retraits.append({d, id});
    if (retraits.isEmpty())
        return 0;
    // One snapshot is enough, since the dates all belong to the current week and so to the same
    // list.
    FSemainier.listeBarrettes().renvoieListeBarrettes(retraits.front().first).forceMiseAJourListeUNDO();
    for (const auto &[d, id] : retraits)
        FSemainier.listeBarrettes().renvoieBarretteDeNuitParDate(d)->depositionneAED(id);
    FSemainier.listeBarrettes().rafraichirListeBarrettesSemaineCourante();
    return static_cast<int>(retraits.size());
}

// Empties one night of the current week. A date from another week matches no night and gives
// false.
bool TActionsSemainier::supprimerAEDNuit(const QDate &aDate)
{
    if (depositionnerNuits([&](const QDate &d, qint64) { return d == aDate; }) == 0)
        return false;
    if (FDispatcher != nullptr)
        FDispatcher->apresSuppressionTousLesAEDSurUneNuit(TJDate::Create(aDate), true, nullptr, nullptr);
    return true;
}

// Empties the other nights of the current week. aDate has to belong to that week: with a date from
// elsewhere no night would be spared.
bool TActionsSemainier::conserverUneNuit(const QDate &aDate)
{
    if (depositionnerNuits([&](const QDate &d, qint64) { return d != aDate; }) == 0)
        return false;
    if (FDispatcher != nullptr)
        FDispatcher->apresSuppressionToutesLesNuitsSauf(TJDate::Create(aDate), true, nullptr);
    return true;
}

// Takes one AED off the nights of the current week, leaving the others placed.
bool TActionsSemainier::supprimerNuitsAED(qint64 aIdAED)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    if (aed == nullptr || depositionnerNuits([&](const QDate &, qint64 id) { return id == aIdAED; }) == 0)
        return false;
    if (FDispatcher != nullptr)
        FDispatcher->apresChangementPositionnementNuits(*aed, TPositionnementNuit::supprime, true, nullptr);
    return true;
}

bool TActionsSemainier::conserverNuitsAED(qint64 aIdAED)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    // The null test must come first: with an unknown id the condition would be true for everybody,
    // and the nights would be emptied before the refusal.
    if (aed == nullptr || depositionnerNuits([&](const QDate &, qint64 id) { return id != aIdAED; }) == 0)
        return false;
    if (FDispatcher != nullptr)
        FDispatcher->apresSuppressionsTousLesAEDToutesLesNuits(true, nullptr, aed);
    return true;
}

// Counts placements, not people: an AED placed on two of the other nights counts for 2. These are
// the removals conserverUneNuit would make for the same date.
int TActionsSemainier::nombreAEDAutresNuits(const QDate &aDate) const
{
    int n = 0;
    for (const QDate &d : datesNuits(FSemainier.lundiCourant()))
        if (const TBarrette *nuit = d != aDate ? FSemainier.renvoieBarretteNuitSiExiste(d) : nullptr)
            n += nuit->renvoieListeIdentifiantsPositionnes().size();
    return n;
}

// The flag belongs to the AED's place on the night, so it changes for this AED alone and not for
// the others on the same bar.
bool TActionsSemainier::basculerNuitHorsContrat(qint64 aIdAED, const QDate &aDate)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    const TBarrette *existante = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    if (aed == nullptr || existante == nullptr || existante->renvoieIndiceAED(*aed) < 0)
        return false;
    FSemainier.listeBarrettes().renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
    TBarrette *nuit = FSemainier.listeBarrettes().renvoieBarretteDeNuitParDate(aDate);
    const int indice = nuit->renvoieIndiceAED(*aed);
    const bool valeur = !nuit->getHorsContratSurveillant(indice);
    nuit->setHorsContratSurveillant(indice, valeur);
    collecte(static_cast<int>(TActionDisponible::taNuitsSemainier),
             QStringLiteral("Nuit %1 du %2 %3")
                 .arg(zk::complementDe(aed->nomPrenom()), texteDate(aDate),
                      valeur ? u"considérée comme hors contrat" : u"plus considérée comme hors contrat"));
    return true;
}

// The text is trimmed and cut before it is compared, so a change of outer spaces, or beyond the
// maximum length, is no change and adds no undo step. An empty text clears the remark.
bool TActionsSemainier::modifierRemarqueNuit(const QDate &aDate, qint64 aIdAED, const QString &aRemarque)
{
    const TSurveillant *aed = FAnnee.equipe().objetParId(aIdAED);
    const TBarrette *existante = FSemainier.renvoieBarretteNuitSiExiste(aDate);
    const int indice = aed && existante ? existante->renvoieIndiceAED(*aed) : -1;
    const QString remarque = aRemarque.trimmed().left(LONGUEUR_MAXI_REMARQUE);
    // A missing AED or night gives -1, and the test on the index first keeps a null night from
    // being read.
    if (indice < 0 || existante->getRemarque(indice) == remarque)
        return false;
    FSemainier.listeBarrettes().renvoieListeBarrettes(aDate).forceMiseAJourListeUNDO();
    FSemainier.listeBarrettes().renvoieBarretteDeNuitParDate(aDate)->setRemarqueSurveillant(indice, remarque);
    collecte(
        static_cast<int>(TActionDisponible::taNuitsSemainier),
        QStringLiteral("Remarque de la nuit %1 du %2\u00A0: \"%3\"").arg(zk::complementDe(aed->nomPrenom()), texteDate(aDate), remarque));
    return true;
}

// Same comparison as for nights, on the bar's own remark. Night bars are refused because their
// remarks are held per AED, by modifierRemarqueNuit.
bool TActionsSemainier::modifierRemarqueBarrette(qint64 aIdBarrette, const QString &aRemarque)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *b = liste.renvoieBarretteParId(aIdBarrette);
    const QString remarque = aRemarque.trimmed().left(LONGUEUR_MAXI_REMARQUE);
    if (b == nullptr || !(b->barretteJour() || b->barretteAbsence()) || b->remarque() == remarque)
        return false;
    const QDate date = dateDe(*b);
    liste.miseAjourListeUndo();
    liste.renvoieBarretteParId(aIdBarrette)->setRemarque(remarque);
    collecte(static_cast<int>(TActionDisponible::taModifierPosteBarretteSemainier),
             QStringLiteral("Remarque de la barrette du %1\u00A0: \"%2\"").arg(texteDate(date), remarque));
    return true;
}

// Deletes a day bar or an absence. Nights are refused: they are shared, and an AED leaves one
// through positionnerAEDSurNuit.
bool TActionsSemainier::supprimerBarrette(qint64 aIdBarrette)
{
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    const TBarrette *b = aIdBarrette > 0 ? liste.renvoieBarretteParId(aIdBarrette) : nullptr;
    if (b == nullptr || !(b->barretteJour() || b->barretteAbsence()))
        return false;
    const TSurveillant *aed = FAnnee.equipe().objetParId(b->AEDid());
    // The description is made while the bar still exists, as the dispatcher is told after the
    // deletion. A bar whose AED has left the team can still be deleted, with an empty text.
    const QString texte = aed ? renvoieDescriptionBarretteAED(*b, *aed) : QString();
    const qint64 aedId = b->AEDid();
    // This removal is the whole edit, so it takes its own snapshot, unlike those that are one step
    // of a larger change.
    if (!liste.supprimeBarrette(aIdBarrette, dateDe(*b), true))
        return false;
    if (FDispatcher != nullptr)
        FDispatcher->supprimerBarrette(true, aIdBarrette, aedId, texte, TTypeBarrette::tbJour, -1);
    return true;
}

// Needs both a contract covering the date and a bar on it; nights count as work when there is a
// boarding school.
bool TActionsSemainier::aedTravailleCeJour(const TSurveillant &aAED, const QDate &aDate) const
{
    return aAED.contratActuel() != nullptr && aAED.contratActuel()->ceJourDansContrat(aDate) &&
           FSemainier.listeBarrettes().barretteAujourdhui(aAED.id(), aDate,
                                                          TNuitsAussi{FAnnee.organisationHebdomadaire().internat()});
}

zk::TListeIdentifiants TActionsSemainier::aedActifs(const QDate &aDate) const
{
    zk::TListeIdentifiants ids;
    const TFiltreEquipe filtre(FAnnee.equipe(), aDate, false, qint64(-1));
    for (const TSurveillant *aed : filtre.liste())
        ids.append(aed->id());
    return ids;
}

// Separates two cases: nullopt when the evening before had no night, an empty list when it had one
// with nobody placed. For a Monday it looks at the Sunday of the week before.
std::optional<zk::TListeIdentifiants> TActionsSemainier::renvoieAEDNuitPrecedente(const QDate &aDate) const
{
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    const QDate veille = aDate.addDays(-1);
    if (!organisation.internat() || !organisation.nuitInternat(jourDe(veille)))
        return std::nullopt;
    const TBarrette *nuit = FSemainier.renvoieBarretteNuitSiExiste(veille);
    if (nuit == nullptr)
        return std::nullopt;
    return zk::TListeIdentifiants(nuit->renvoieListeIdentifiantsPositionnes());
}

// Cuts the requested dates to the schedule, from its first Monday to the Sunday of its last week,
// hence the 6 days added. A period wholly outside comes back with its start after its end, which
// importationBarrettes refuses.
std::pair<QDate, QDate> TActionsSemainier::periodeImportation(const QDate &aDebut, const QDate &aFin) const
{
    const QDate premier = FSemainier.premierLundi();
    const QDate dernier = FSemainier.dernierLundi().addDays(6);
    return {std::max(aDebut, premier), std::min(aFin, dernier)};
}

// Replaces the bars of a period by those of a weekly template: a first pass removes, a second adds
// day by day. Returns true when something was removed or added, and the dispatcher is told once,
// in that case alone.
bool TActionsSemainier::importationBarrettes(const TParametresImportation &aParametres)
{
    ZK_TRACE_ROUTINE("TFormImporterBarrettes.importationBarrettes");
    const TPlanningHebdomadaire *planning = FAnnee.listePlanningsHebdomadaires().objetParId(aParametres.idPlanning);
    const auto [debut, fin] = periodeImportation(aParametres.debut, aParametres.fin);
    if (planning == nullptr || !debut.isValid() || !fin.isValid() || debut > fin)
        return false;
    const TOrganisationSemaine &organisation = FAnnee.organisationHebdomadaire();
    const bool internat = organisation.internat();
    const TCalendrierScolaire *calendrier = FAnnee.calendrierScolaireCharge() ? &FAnnee.calendrierScolaire() : nullptr;
    // Both passes share this test, so a day that isn't refilled isn't cleared either on its
    // account. The weekday must be selected, have bars in the template and lie outside the
    // holidays; ignorerVacances lifts that last condition and lets holidays be replaced too. A
    // weekday that is blank in the template keeps its existing bars.
    auto aRemplacer = [&](const QDate &d) {
        return aParametres.jours.contains(jourDe(d)) && planning->desBarrettesCeJour(jourDe(d)) &&
               (aParametres.ignorerVacances || calendrier == nullptr || !calendrier->estPendantLesVacances(d));
    };
    TListeBarrettesSemainier &liste = FSemainier.listeBarrettes();
    bool change = false;
    // One snapshot of the shown week, before the first change: an import that changes
    // nothing leaves the undo stack alone.
    auto avantChangement = [&] {
        if (!change)
            liste.miseAjourListeUndo();
        change = true;
    };
    // Removal, kind by kind, in every week the period touches.
    for (QDate lundi = TListeBarrettesSemainier::lundiDe(debut); lundi <= fin; lundi = lundi.addDays(7)) {
        TListeBarrettes *semaine = liste.trouveListeSemaine(lundi);
        if (semaine == nullptr)
            continue;
        for (auto genre : {TTypeBarrette::tbJour, TTypeBarrette::tbNuit, TTypeBarrette::tbAbsence}) {
            if (genre == TTypeBarrette::tbNuit && !internat)
                continue;
            // Ids are gathered before deletion so that the week's list isn't altered while it is
            // being walked.
            QList<std::pair<qint64, QDate>> ids;
            for (const TBarrette *b : semaine->elements()) {
                const QDate d = dateDe(*b);
                if (b->typeBarrette() == genre && d >= debut && d <= fin && aRemplacer(d))
                    ids.append({b->id(), d});
            }
            for (const auto &[id, d] : ids) {
                avantChangement();
                liste.supprimeBarrette(id, d, false);
            }
        }
    }
    const TListePostes &postes = FAnnee.listeDesPostes();
    for (QDate d = debut; d <= fin; d = d.addDays(1)) {
        const zk::TJours jour = jourDe(d);
        if (!organisation.jourTravaille(jour) || !aRemplacer(d))
            continue;
        // Computed from the real date, since a template knows weekdays and not public holidays.
        const bool estCadeau = calendrier != nullptr && calendrier->estUnJourFerieOuVaque(d);
        for (const TBarrette *modele : planning->listeDesBarrettes().elements()) {
            if (!modele->barretteJour() || modele->jour() != jour)
                continue;
            // Template bars of AED no longer in the team, or out of contract that day, are skipped.
            const TSurveillant *aed = FAnnee.equipe().objetParId(modele->AEDid());
            if (aed == nullptr || aed->contratActuel() == nullptr || !aed->contratActuel()->ceJourDansContrat(d))
                continue;
            // A post that has gone from the list since the template was made becomes "no post";
            // the bar is still imported.
            const qint64 poste =
                postes.objetParId(modele->posteId()) ? modele->posteId() : postes.renvoieIDAucunPoste();
            avantChangement();
            // Takes the AED's present contract rather than one from the template, and leaves the
            // snapshot to avantChangement.
            liste.ajouteBarretteDeJour(aed->id(), aed->contratActuel()->id(), d, modele->heureDebutEnMinutes(),
                                       modele->heureFinEnMinutes(), poste, modele->coefficient(), TCadeau{estCadeau},
                                       THabituelle::oui, QString(), THorsContrat::non, false);
        }
        const TBarrette *modeleNuit = internat && organisation.nuitInternat(jour)
                                          ? planning->listeDesBarrettes().renvoieBarretteNuit(jour)
                                          : nullptr;
        if (modeleNuit == nullptr)
            continue;
        // The night is fetched, or made, when the first eligible AED turns up. A template night
        // whose AEDs are all gone or out of contract therefore creates no empty bar and doesn't
        // count as a change.
        TBarrette *nuit = nullptr;
        for (qint64 idAED : modeleNuit->renvoieListeIdentifiantsPositionnes()) {
            const TSurveillant *aed = FAnnee.equipe().objetParId(idAED);
            if (aed == nullptr || aed->contratActuel() == nullptr || !aed->contratActuel()->ceJourDansContrat(d))
                continue;
            if (nuit == nullptr && FSemainier.horairesNuit(jour)) {
                avantChangement();
                nuit = FSemainier.renvoieBarretteDeNuit(d);
            }
            // No bar could be had for this date, and the AEDs that follow would fare no better.
            if (nuit == nullptr)
                break;
            nuit->positionneAED(infosDe(*aed));
        }
    }
    liste.rafraichirListeBarrettesSemaineCourante();
    if (change && FDispatcher != nullptr)
        FDispatcher->importerBarrettesSemainier();
    return change;
}

} // namespace thrx

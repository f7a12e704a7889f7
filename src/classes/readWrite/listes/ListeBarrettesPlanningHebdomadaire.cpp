/*
 * Builds, checks and edits the bars of one template week, in which day bars are worked on beside
 * one night bar for each weekday. Tests such as copiePossible and the identifier collectors only
 * read the list. The operations that change several bars first collect identifiers, then take the
 * undo snapshot, and only then look each bar up again and change it; pointers obtained before a
 * snapshot are not used after it. Copies to several days, swaps and replacements each run under a
 * single snapshot, the inner steps being told not to take their own.
 */
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"

#include "src/classes/readWrite/BarretteAssistant.h"
#include "src/classes/readWrite/PlageHoraireQuotidienne.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/ErreursFlux.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

namespace {

zk::TJours jourDIndice(int aIndice)
{
    // No range check is made: aIndice must lie between 0 and zk::NOMBRE_JOURS - 1, as it does in
    // ajouteNuits.
    return static_cast<zk::TJours>(aIndice);
}

QString nomJour(zk::TJours aJour)
{
    return zk::TJoursAssistant::renvoieJour(aJour, false);
}

} // namespace

// Starts without night bars. The reading constructor delegates here because its nights are
// expected from the stream, one for each weekday.
TListeBarrettesPlanningHebdomadaire::TListeBarrettesPlanningHebdomadaire(TSansNuits) {}

TListeBarrettesPlanningHebdomadaire::TListeBarrettesPlanningHebdomadaire(int aTailleMaxiPileUndo)
    : TListeBarrettes(aTailleMaxiPileUndo)
{
    ajouteNuits();
}

TListeBarrettesPlanningHebdomadaire::TListeBarrettesPlanningHebdomadaire(
    const TListeBarrettesPlanningHebdomadaire &aSource, const TJoursAImporter &aListeJoursAImporter,
    int aTailleMaxiPileUndo)
    : TListeBarrettesPlanningHebdomadaire(aTailleMaxiPileUndo)
{
    // Night bars of the source are left out: the delegated constructor has already added one for
    // each weekday, and a copy would make a second. The days array is indexed by the ordinal of
    // the weekday.
    for (const TBarrette *b : aSource.elements())
        if (b->barretteJour() && aListeJoursAImporter[static_cast<std::size_t>(ordinal(b->jour()))])
            ajouteCopie(*b, b->jour());
    // Taken after the copies, so that the snapshot holds the imported week and not just the
    // nights.
    forceMiseAJourListeUNDO();
}

TListeBarrettesPlanningHebdomadaire::TListeBarrettesPlanningHebdomadaire(zk::IReadFlow &aFlux)
    : TListeBarrettesPlanningHebdomadaire(TSansNuits{})
{
    // Called from this body, where the object already has this class's type, so virtual calls made
    // while reading reach the overrides of this class.
    Read(aFlux);
}

TListeBarrettesPlanningHebdomadaire::~TListeBarrettesPlanningHebdomadaire() = default;

void TListeBarrettesPlanningHebdomadaire::ajouteNuits()
{
    // The nights are part of the initial state, so they are added without an undo snapshot.
    for (int j = 0; j < zk::NOMBRE_JOURS; ++j)
        ajoute(std::make_unique<TBarrette>(jourDIndice(j)), false);
}

// Refuses a week that breaks the rules of this list: each bar must be a day or night bar of a
// weekly planning, and each weekday must have exactly one night. Nights are counted by day and not
// in total, so two on one day and none on another are refused although the total is right.
void TListeBarrettesPlanningHebdomadaire::verifieElementsLus(const TElements &aLus) const
{
    TListeBarrettes::verifieElementsLus(aLus);
    std::array<int, zk::NOMBRE_JOURS> nuits{};
    for (const auto &b : aLus) {
        if (!b->barrettePlanningHebdomadaire() || !(b->barretteJour() || b->barretteNuit()))
            throw zk::EErreurLectureFlux("ReadInteger");
        if (b->barretteNuit())
            ++nuits[static_cast<std::size_t>(ordinal(b->jour()))];
    }
    for (int n : nuits)
        if (n != 1) {
            ZK_TRACE(u"Un planning hebdomadaire doit avoir exactement une nuit par jour");
            throw zk::EErreurLectureFlux("ReadInteger");
        }
}

void TListeBarrettesPlanningHebdomadaire::ajouteCopie(const TBarrette &aBarrette, zk::TJours aJour)
{
    // The copy is complete and has its new weekday before the list changes, so aBarrette may
    // itself be a bar of this list. No undo snapshot is taken here; callers that need one take it
    // first.
    std::unique_ptr<TBarrette> copie = TBarrette::copie(aBarrette);
    copie->setJour(aJour);
    ajoute(std::move(copie), false);
}

TBarrette *TListeBarrettesPlanningHebdomadaire::ajouteBarrette(zk::TJours aJour, qint64 aAEDId, qint64 aContratId,
                                                               qint64 aPosteID, int aHeureDebutEnMinutes,
                                                               int aHeureFinEnMinutes, float aCoefficient,
                                                               const QString &aRemarque, bool aMiseAJourListeUndo)
{
    auto barrette = std::make_unique<TBarrette>(TBarretteJourPlanning{.jour = aJour,
                                                                      .aedId = aAEDId,
                                                                      .contratId = aContratId,
                                                                      .posteId = aPosteID,
                                                                      .heureDebutEnMinutes = aHeureDebutEnMinutes,
                                                                      .heureFinEnMinutes = aHeureFinEnMinutes,
                                                                      .coefficient = aCoefficient,
                                                                      .remarque = aRemarque});
    // The local pointer is empty after the move, so the stored bar is found again through the
    // identifier that ajoute answers.
    return objetParId(ajoute(std::move(barrette), aMiseAJourListeUndo));
}

TBarrette *TListeBarrettesPlanningHebdomadaire::ajouteBarrette(const TBarrette &aBarrette, bool aMiseAJourListeUndo)
{
    // Builds a new day bar from these values instead of copying the object; the identifier of
    // aBarrette is not passed on.
    return ajouteBarrette(aBarrette.jour(), aBarrette.AEDid(), aBarrette.contratAEDId(), aBarrette.posteId(),
                          aBarrette.heureDebutEnMinutes(), aBarrette.heureFinEnMinutes(), aBarrette.coefficient(),
                          aBarrette.remarque(), aMiseAJourListeUndo);
}

bool TListeBarrettesPlanningHebdomadaire::aedTravaille(qint64 aAEDId, zk::TJours aJour) const
{
    for (const TBarrette *b : elements())
        if (b->barretteDeJourRemplitCriteres(aJour, aAEDId))
            return true;
    return false;
}

bool TListeBarrettesPlanningHebdomadaire::deplaceBarrette(qint64 aId, zk::TJours aJourDestination,
                                                          bool aMiseAJourListeUndo)
{
    const TBarrette *b = objetParId(aId);
    // An unknown identifier, a night or a move to the same day is refused before the snapshot, so
    // none of them leaves an undo step without a change. Other bars on the destination day are not
    // examined here.
    if (b == nullptr || !b->barretteJour() || b->jour() == aJourDestination)
        return false;
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    // The snapshot holds other objects: look the bar up again.
    objetParId(aId)->setJour(aJourDestination);
    return true;
}

const TBarrette *TListeBarrettesPlanningHebdomadaire::renvoieBarretteNuit(zk::TJours aJour) const
{
    // With one night for each weekday there is a single candidate; nullptr remains possible while
    // the list has no nights, as just after the TSansNuits constructor.
    for (const TBarrette *b : elements())
        if (b->barretteNuit() && b->jour() == aJour)
            return b;
    return nullptr;
}

bool TListeBarrettesPlanningHebdomadaire::intersecteBarretteHeureDeDebut(zk::TJours aJour, qint64 aAEDId,
                                                                         int aHoraireMin, int aHoraireMax,
                                                                         qint64 aBarretteIdAIgnorer) const
{
    // The bar to ignore is left out first, otherwise a bar already in the list could be found to
    // intersect with itself.
    for (const TBarrette *b : elements())
        if (b->id() != aBarretteIdAIgnorer && b->barretteDeJourRemplitCriteres(aJour, aAEDId) &&
            b->debutIntersecte(aHoraireMin, aHoraireMax))
            return true;
    return false;
}

bool TListeBarrettesPlanningHebdomadaire::intersecteBarretteHeureDeFin(zk::TJours aJour, qint64 aAEDId, int aHoraireMin,
                                                                       int aHoraireMax,
                                                                       qint64 aBarretteIdAIgnorer) const
{
    // Same selection as for the start times, but here it is the end of each bar that is compared
    // with the interval.
    for (const TBarrette *b : elements())
        if (b->id() != aBarretteIdAIgnorer && b->barretteDeJourRemplitCriteres(aJour, aAEDId) &&
            b->finIntersecte(aHoraireMin, aHoraireMax))
            return true;
    return false;
}

bool TListeBarrettesPlanningHebdomadaire::plageHoraireDisponible(zk::TJours aJour, qint64 aAEDId,
                                                                 int aHeureDebutEnMinutes, int aHeureFinEnMinutes) const
{
    ZK_TRACE_ROUTINE("TListeBarrettesPlanningHebdomadaire.plageHoraireDisponible");
    bool disponible = true;
    // One conflicting bar settles the answer. The loop is left with a break and not a return so
    // that the result is still traced; an AED without a day bar on that day is available.
    for (const TBarrette *b : elements())
        if (b->barretteDeJourRemplitCriteres(aJour, aAEDId) &&
            TBarretteAssistant::intersectePlageHoraire(*b, aHeureDebutEnMinutes, aHeureFinEnMinutes)) {
            disponible = false;
            break;
        }
    ZK_TRACE(u"disponible", disponible);
    return disponible;
}

bool TListeBarrettesPlanningHebdomadaire::tempsSuffisantApres(const TPlageHoraireQuotidienne &aPlageHoraire,
                                                              qint64 aSurveillantId, int aHoraire,
                                                              int aTempsDemande) const
{
    // tempsApres can answer zero or a negative number, so a demand below one minute would be met
    // without any free time. With 45 free minutes a demand of 45 passes and one of 46 does not.
    zk::Assert(aTempsDemande >= 1, QStringLiteral("tempsSuffisantApres\u00A0: aTempsDemande doit être strictement positif"));
    return tempsApres(aPlageHoraire, aSurveillantId, aHoraire) >= aTempsDemande;
}

std::unique_ptr<TListeIntervallesHoraires> TListeBarrettesPlanningHebdomadaire::renvoieListeIntervallesHoraires(
    zk::TJours aJour, qint64 aAEDId, TFusionIntervallesTangents aFusionneIntervallesTangents,
    TFusionSystematique aFusionSystematique) const
{
    // The caller owns the list, which is empty and not null when the AED has no day bar that day.
    // Intervals are added in the order of the bars, and the two fusion options are applied by the
    // interval list at each addition.
    auto liste = std::make_unique<TListeIntervallesHoraires>();
    for (const TBarrette *b : elements())
        if (b->barretteDeJourRemplitCriteres(aJour, aAEDId))
            liste->ajoute(
                std::make_unique<TIntervalleHoraire>(b->heureDebutEnMinutes(), b->heureFinEnMinutes(), b->posteId()),
                aFusionneIntervallesTangents, aFusionSystematique);
    return liste;
}

// ---------------------------------------------------------------------------------------
// Copies

bool TListeBarrettesPlanningHebdomadaire::copiePossible(const TBarrette &aBarrette, zk::TJours aJour,
                                                        const TPlageHoraireQuotidienne &aPlageHoraire) const
{
    ZK_TRACE_ROUTINE("TListeBarrettesPlanningHebdomadaire.copiePossible");
    // Only a day bar assigned to an AED can be copied, since the overlap test below is made
    // against the bars of that same AED.
    if (!aBarrette.barretteJour() || aBarrette.nonAttribuee())
        return false;
    // On its own day the copy would lie exactly over the original.
    if (aBarrette.jour() == aJour) {
        ZK_TRACE(u"La barrette a le même jour. On renvoie false");
        return false;
    }
    // Both ends must be in the target day's range: a bar is refused as a whole and not shortened
    // to fit.
    const bool critere1 = aPlageHoraire.contient(aBarrette.heureDebutEnMinutes());
    const bool critere2 = aPlageHoraire.contient(aBarrette.heureFinEnMinutes());
    ZK_TRACE(u"critere1", critere1);
    ZK_TRACE(u"critere2", critere2);
    if (!critere1 || !critere2) {
        ZK_TRACE(u"La barrette n'entre pas dans la plage horaire du jour cible. On renvoie false");
        return false;
    }
    ZK_TRACE(u"On est bien dans la plage horaire du jour");
    ZK_TRACE(u"Le nombre de barrettes à examiner est", effectif());
    bool result = true;
    for (const TBarrette *c : elements()) {
        if (!c->barretteDeJourRemplitCriteres(aJour, aBarrette.AEDid()) || c->id() == aBarrette.id())
            continue;
        ZK_TRACE(QStringLiteral("On examine la barrette d'id %1 du jour %2").arg(c->id()).arg(nomJour(aJour)));
        ZK_TRACE(u"barretteCourante.heureDebutEnMinutes", c->heureDebutEnMinutes());
        ZK_TRACE(u"barretteCourante.heureFinEnMinutes", c->heureFinEnMinutes());
        // Strict comparisons let bars touch. For a bar from 480 to 600, one from 600 to 720 is no
        // obstacle (600 < 600 is false), while one from 590 to 720 is (590 < 600 and 720 > 480).
        if (c->heureDebutEnMinutes() < aBarrette.heureFinEnMinutes() &&
            c->heureFinEnMinutes() > aBarrette.heureDebutEnMinutes()) {
            ZK_TRACE(u"!!! La barrette n'est pas copiable. On renvoie false");
            result = false;
            break;
        }
    }
    ZK_TRACE(u"result", result);
    return result;
}

bool TListeBarrettesPlanningHebdomadaire::copieBarrette(qint64 aId,
                                                        const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                                                        bool aMiseAJourListeUndo)
{
    const TBarrette *b = objetParId(aId);
    // The destination day is carried by the range itself, so the day and the hours tested cannot
    // disagree.
    const zk::TJours jour = aPlageHoraireJourDestination.jour();
    if (b == nullptr || !copiePossible(*b, jour, aPlageHoraireJourDestination))
        return false;
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    // Looked up again because b was obtained before the snapshot.
    ajouteCopie(*objetParId(aId), jour);
    return true;
}

bool TListeBarrettesPlanningHebdomadaire::copieBarrette(
    qint64 aId, std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes)
{
    // The single snapshot comes before the loop and the copies below take none, so one undo covers
    // all the days.
    forceMiseAJourListeUNDO();
    bool copie = false;
    // The call stands to the left of || so that it runs for each range; on the right, it would be
    // skipped after the first success. Each test sees the copies already made, so a second range
    // for the same day is refused, the first copy being in the way.
    for (const TPlageHoraireQuotidienne &plage : aTableauPlagesHorairesQuotidiennes)
        copie = copieBarrette(aId, plage, false) || copie;
    return copie;
}

QList<qint64> TListeBarrettesPlanningHebdomadaire::identifiantsACopier(
    zk::TJours aJourDepart, const std::optional<qint64> &aAEDId,
    const TPlageHoraireQuotidienne &aPlageHoraireJourDestination) const
{
    // An absent aAEDId means the bars of all AEDs. Identifiers are answered rather than pointers
    // because the caller takes a snapshot before using them.
    QList<qint64> ids;
    for (const TBarrette *b : elements())
        if (b->barretteJour() && b->attribuee() && b->jour() == aJourDepart && (!aAEDId || b->AEDid() == *aAEDId) &&
            copiePossible(*b, aPlageHoraireJourDestination.jour(), aPlageHoraireJourDestination))
            ids.append(b->id());
    return ids;
}

bool TListeBarrettesPlanningHebdomadaire::copieVers(zk::TJours aJourDepart, const std::optional<qint64> &aAEDId,
                                                    const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                                                    bool aMiseAJourListeUndo)
{
    // Every test is made against the list as it is before the first copy.
    const QList<qint64> ids = identifiantsACopier(aJourDepart, aAEDId, aPlageHoraireJourDestination);
    // Bars that do not fit are left out without stopping the others: with three bars of which one
    // is blocked, two are copied and the answer is true. False means that nothing was copied and
    // no snapshot taken.
    if (ids.isEmpty())
        return false;
    if (aMiseAJourListeUndo)
        forceMiseAJourListeUNDO();
    ZK_TRACE(QStringLiteral("%1 barrette(s) à copier").arg(ids.size()));
    // The loop runs over the collected identifiers and not over elements(), which grows with each
    // copy.
    for (qint64 id : ids)
        ajouteCopie(*objetParId(id), aPlageHoraireJourDestination.jour());
    return true;
}

bool TListeBarrettesPlanningHebdomadaire::copieBarrettes(zk::TJours aJourDepart,
                                                         const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                                                         bool aMiseAJourListeUndo)
{
    ZK_TRACE_ROUTINE("TListeBarrettesPlanningHebdomadaire.copieBarrettes");
    ZK_TRACE(QStringLiteral("Barrettes à copier depuis le %1 vers le %2")
                 .arg(nomJour(aJourDepart), nomJour(aPlageHoraireJourDestination.jour())));
    return copieVers(aJourDepart, std::nullopt, aPlageHoraireJourDestination, aMiseAJourListeUndo);
}

bool TListeBarrettesPlanningHebdomadaire::copieBarrettes(
    zk::TJours aJourDepart, std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes)
{
    // One undo step for all the destination days, hence the false passed below. A range for the
    // departure day itself adds nothing, because copiePossible refuses a bar's own day.
    forceMiseAJourListeUNDO();
    bool copie = false;
    for (const TPlageHoraireQuotidienne &plage : aTableauPlagesHorairesQuotidiennes)
        copie = copieBarrettes(aJourDepart, plage, false) || copie;
    return copie;
}

bool TListeBarrettesPlanningHebdomadaire::copieServiceAED(qint64 aAEDId, zk::TJours aJourDepart,
                                                          const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                                                          bool aMiseAJourListeUndo)
{
    return copieVers(aJourDepart, aAEDId, aPlageHoraireJourDestination, aMiseAJourListeUndo);
}

bool TListeBarrettesPlanningHebdomadaire::copieServiceAED(
    qint64 aAEDId, zk::TJours aJourDepart, std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes)
{
    // As for whole days, the snapshot is taken once here and each range is then tried, whatever
    // the result of the one before.
    forceMiseAJourListeUNDO();
    bool copie = false;
    for (const TPlageHoraireQuotidienne &plage : aTableauPlagesHorairesQuotidiennes)
        copie = copieServiceAED(aAEDId, aJourDepart, plage, false) || copie;
    return copie;
}

// ---------------------------------------------------------------------------------------
// Exchanges and replacements of services

QList<qint64> TListeBarrettesPlanningHebdomadaire::identifiantsBarrettesJour(const std::optional<zk::TJours> &aJour,
                                                                             qint64 aAEDId) const
{
    // Without a day, the bars of the whole week are collected. Nights and unassigned bars are
    // excluded, so swaps and replacements leave them alone.
    QList<qint64> ids;
    for (const TBarrette *b : elements())
        if (b->barretteJour() && b->attribuee() && (!aJour || b->jour() == *aJour) && b->AEDid() == aAEDId)
            ids.append(b->id());
    return ids;
}

void TListeBarrettesPlanningHebdomadaire::permute(const std::optional<zk::TJours> &aJour, qint64 aAEDId1,
                                                  qint64 aAEDId2)
{
    // Both lists must be complete before any bar changes hands. If bar 4 belongs to the first AED
    // and bar 9 to the second, collecting the second list after the first loop would find 4 as
    // well and give it straight back.
    const QList<qint64> ids1 = identifiantsBarrettesJour(aJour, aAEDId1);
    const QList<qint64> ids2 = identifiantsBarrettesJour(aJour, aAEDId2);
    // One empty list is not a reason to stop: the swap then hands all the bars of one AED to the
    // other.
    if (ids1.isEmpty() && ids2.isEmpty())
        return;
    forceMiseAJourListeUNDO();
    for (qint64 id : ids1)
        objetParId(id)->setAEDid(aAEDId2);
    for (qint64 id : ids2)
        objetParId(id)->setAEDid(aAEDId1);
}

void TListeBarrettesPlanningHebdomadaire::permuteServices(zk::TJours aJour, qint64 aAEDId1, qint64 aAEDId2)
{
    permute(aJour, aAEDId1, aAEDId2);
}

void TListeBarrettesPlanningHebdomadaire::permuteServices(qint64 aAEDId1, qint64 aAEDId2)
{
    // Without a day the swap covers the whole week in one undo step, where a call for each day
    // would take one snapshot per day with bars.
    permute(std::nullopt, aAEDId1, aAEDId2);
}

void TListeBarrettesPlanningHebdomadaire::remplace(const std::optional<zk::TJours> &aJour, qint64 aAEDIdSource,
                                                   qint64 aAEDIdDestination)
{
    // An AED replaced by itself keeps its service (deleting the destination's bars first
    // would delete the very bars to copy).
    if (aAEDIdSource == aAEDIdDestination)
        return;
    const QList<qint64> source = identifiantsBarrettesJour(aJour, aAEDIdSource);
    // With nothing to copy, the destination keeps its own bars instead of losing them.
    if (source.isEmpty())
        return;
    const QList<qint64> destination = identifiantsBarrettesJour(aJour, aAEDIdDestination);
    forceMiseAJourListeUNDO();
    // The snapshot just taken already covers this deletion. The source identifiers stay valid,
    // because the two AEDs differ and no bar can be in both lists.
    TListeBarrettes::supprimeObjets(destination, false);
    // The bars are copied and not transferred, so the source AED keeps its service. No overlap
    // test is made, since the destination's day bars for the same day or week have just been
    // deleted.
    for (qint64 id : source) {
        std::unique_ptr<TBarrette> copie = TBarrette::copie(*objetParId(id));
        copie->setAEDid(aAEDIdDestination);
        ajoute(std::move(copie), false);
    }
}

void TListeBarrettesPlanningHebdomadaire::remplaceServices(zk::TJours aJour, qint64 aAEDIdSource,
                                                           qint64 aAEDIdDestination)
{
    remplace(aJour, aAEDIdSource, aAEDIdDestination);
}

void TListeBarrettesPlanningHebdomadaire::remplaceServices(qint64 aAEDIdSource, qint64 aAEDIdDestination)
{
    remplace(std::nullopt, aAEDIdSource, aAEDIdDestination);
}

} // namespace thrx

#pragma once
// The bars of a weekly planning (a template week): day bars placed by weekday, each with
// one AED, its contract and a post, and exactly seven nights, one per weekday (0..60, no
// post), whose participants are the AED placed on that night. Adds to the bar list the
// template week's copies, exchanges and replacements of services.
//
// A list read from a file must hold weekly-planning bars only, day bars and exactly one
// night per weekday; anything else fails the read.
#include "src/classes/modele/ListeIntervallesHoraires.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace thrx {

class TPlageHoraireQuotidienne;

// For each weekday, Monday first, whether its day bars are taken over by a copy.
using TJoursAImporter = std::array<bool, zk::NOMBRE_JOURS>;

class TListeBarrettesPlanningHebdomadaire : public TListeBarrettes
{
public:
    ZK_CLASSNAME(TListeBarrettesPlanningHebdomadaire)

    // Empty but for the seven nights (fresh identifiers, no snapshot).
    explicit TListeBarrettesPlanningHebdomadaire(int aTailleMaxiPileUndo);
    // Seven fresh nights, then a copy (fresh identifier) of every day bar of aSource on
    // the weekdays marked in aListeJoursAImporter, in source order; then one snapshot.
    TListeBarrettesPlanningHebdomadaire(const TListeBarrettesPlanningHebdomadaire &aSource,
                                        const TJoursAImporter &aListeJoursAImporter, int aTailleMaxiPileUndo);
    // The list as the flow holds it, nights included.
    explicit TListeBarrettesPlanningHebdomadaire(zk::IReadFlow &aFlux);
    ~TListeBarrettesPlanningHebdomadaire() override;

    // Appends a new day bar (snapshot when asked) and answers it.
    TBarrette *ajouteBarrette(zk::TJours aJour, qint64 aAEDId, qint64 aContratId, qint64 aPosteID,
                              int aHeureDebutEnMinutes, int aHeureFinEnMinutes, float aCoefficient,
                              const QString &aRemarque, bool aMiseAJourListeUndo);
    // A new day bar with aBarrette's weekday, AED, contract, post, times, coefficient and
    // remark.
    TBarrette *ajouteBarrette(const TBarrette &aBarrette, bool aMiseAJourListeUndo);

    // The AED has at least one day bar on that weekday.
    bool aedTravaille(qint64 aAEDId, zk::TJours aJour) const;
    // Moves a day bar to another weekday (no overlap test); false when the bar is
    // missing, is not a day bar or is already there. Snapshot when asked, after the checks.
    bool deplaceBarrette(qint64 aId, zk::TJours aJourDestination, bool aMiseAJourListeUndo);
    // The night bar of that weekday, nullptr when none.
    TBarrette *renvoieBarretteNuit(zk::TJours aJour)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteNuit(aJour));
    }
    const TBarrette *renvoieBarretteNuit(zk::TJours aJour) const;

    // A day bar of that AED on that weekday, other than aBarretteIdAIgnorer, starts (ends)
    // strictly between the two minutes.
    bool intersecteBarretteHeureDeDebut(zk::TJours aJour, qint64 aAEDId, int aHoraireMin, int aHoraireMax,
                                        qint64 aBarretteIdAIgnorer) const;
    bool intersecteBarretteHeureDeFin(zk::TJours aJour, qint64 aAEDId, int aHoraireMin, int aHoraireMax,
                                      qint64 aBarretteIdAIgnorer) const;
    // No day bar of that AED on that weekday overlaps the span (touching is allowed).
    bool plageHoraireDisponible(zk::TJours aJour, qint64 aAEDId, int aHeureDebutEnMinutes,
                                int aHeureFinEnMinutes) const;
    // tempsApres is at least aTempsDemande, which must be at least 1.
    bool tempsSuffisantApres(const TPlageHoraireQuotidienne &aPlageHoraire, qint64 aSurveillantId, int aHoraire,
                             int aTempsDemande) const;
    // One interval (start, end, post) per day bar of that AED on that weekday, merged by
    // the two flags.
    std::unique_ptr<TListeIntervallesHoraires>
    renvoieListeIntervallesHoraires(zk::TJours aJour, qint64 aAEDId,
                                    TFusionIntervallesTangents aFusionneIntervallesTangents,
                                    TFusionSystematique aFusionSystematique) const;

    // A day bar can be copied to aJour, whose opening range is aPlageHoraire: another
    // weekday, both ends within the range (ends included), and no day bar of the same
    // AED there overlapping it (touching is allowed).
    bool copiePossible(const TBarrette &aBarrette, zk::TJours aJour,
                       const TPlageHoraireQuotidienne &aPlageHoraire) const;
    // Copies the bar to the range's weekday when copiePossible accepts it.
    bool copieBarrette(qint64 aId, const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                       bool aMiseAJourListeUndo);
    // One snapshot, then a copy to each range's weekday; true when at least one was made.
    bool copieBarrette(qint64 aId, std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes);
    // Copies every day bar of aJourDepart that copiePossible accepts, all tested against
    // the list as it was before any copy.
    bool copieBarrettes(zk::TJours aJourDepart, const TPlageHoraireQuotidienne &aPlageHoraireJourDestination,
                        bool aMiseAJourListeUndo);
    bool copieBarrettes(zk::TJours aJourDepart,
                        std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes);
    // The same restricted to the day bars of one AED.
    bool copieServiceAED(qint64 aAEDId, zk::TJours aJourDepart,
                         const TPlageHoraireQuotidienne &aPlageHoraireJourDestination, bool aMiseAJourListeUndo);
    bool copieServiceAED(qint64 aAEDId, zk::TJours aJourDepart,
                         std::span<const TPlageHoraireQuotidienne> aTableauPlagesHorairesQuotidiennes);

    // Exchanges the day bars of two AED (one weekday, or the whole week) under one
    // snapshot; the contracts stay with the bars.
    void permuteServices(zk::TJours aJour, qint64 aAEDId1, qint64 aAEDId2);
    void permuteServices(qint64 aAEDId1, qint64 aAEDId2);
    // The destination AED loses its day bars and receives copies of the source's (one
    // weekday, or the whole week) under one snapshot; nothing when the source has none.
    // The copies keep the source bars' contracts.
    void remplaceServices(zk::TJours aJour, qint64 aAEDIdSource, qint64 aAEDIdDestination);
    void remplaceServices(qint64 aAEDIdSource, qint64 aAEDIdDestination);

protected:
    void verifieElementsLus(const TElements &aLus) const override;

private:
    struct TSansNuits
    {};
    explicit TListeBarrettesPlanningHebdomadaire(TSansNuits);

    void ajouteNuits();
    // Identifiers of the day bars of that AED, on that weekday or all week, in list order.
    QList<qint64> identifiantsBarrettesJour(const std::optional<zk::TJours> &aJour, qint64 aAEDId) const;
    QList<qint64> identifiantsACopier(zk::TJours aJourDepart, const std::optional<qint64> &aAEDId,
                                      const TPlageHoraireQuotidienne &aPlageHoraireJourDestination) const;
    // Appends a copy of the bar moved to aJour, with a fresh identifier, no snapshot.
    void ajouteCopie(const TBarrette &aBarrette, zk::TJours aJour);
    bool copieVers(zk::TJours aJourDepart, const std::optional<qint64> &aAEDId,
                   const TPlageHoraireQuotidienne &aPlageHoraireJourDestination, bool aMiseAJourListeUndo);
    void permute(const std::optional<zk::TJours> &aJour, qint64 aAEDId1, qint64 aAEDId2);
    void remplace(const std::optional<zk::TJours> &aJour, qint64 aAEDIdSource, qint64 aAEDIdDestination);
};

} // namespace thrx

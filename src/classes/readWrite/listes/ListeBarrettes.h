#pragma once
// The bars of one template week or of one real week of the board, with the editing
// operations of the planner views: neighbours, free time, duplicate, extend, merge, swap,
// cut, change of post, counting and deleting by filter. Every change can be undone: an
// operation takes one undo snapshot before it changes anything, always or when its caller
// asks (aMiseAJourListeUndo), and only once it knows that the change applies.
//
// Two bars are neighbours when the candidate is a day bar of a weekly planning, or a day or
// absence bar of the board, both stand on the same weekday (planning) or date (board), both
// belong to the same AED and they are different bars. A neighbour is behind when it starts
// at or after the bar's end, in front when it ends at or before the bar's start.
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/FiltreBarrette.h"
#include "zk/src/classes/TListeGeneriqueWithMultiUndo.h"

#include <QList>

#include <utility>

namespace thrx {

class TPlageHoraireQuotidienne;

class TListeBarrettes : public zk::TListeGeneriqueWithMultiUndo<TBarrette>
{
public:
    ZK_CLASSNAME(TListeBarrettes)

    TListeBarrettes();
    explicit TListeBarrettes(int aTailleMaxiPileUndo);
    explicit TListeBarrettes(zk::IReadFlow &flux);
    ~TListeBarrettes() override;

    // Neighbours (nullptr when none). Of equal distances the first in list order wins.
    TBarrette *renvoieBarretteDerriere(const TBarrette *aBarrette)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteDerriere(aBarrette));
    }
    const TBarrette *renvoieBarretteDerriere(const TBarrette *aBarrette) const;
    TBarrette *renvoieBarretteDevant(const TBarrette *aBarrette)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteDevant(aBarrette));
    }
    const TBarrette *renvoieBarretteDevant(const TBarrette *aBarrette) const;
    // The neighbour behind when it starts exactly at the bar's end.
    TBarrette *renvoieBarretteColleeDerriere(const TBarrette *aBarrette)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteColleeDerriere(aBarrette));
    }
    const TBarrette *renvoieBarretteColleeDerriere(const TBarrette *aBarrette) const;
    // The neighbour in front when it ends exactly at the bar's start.
    TBarrette *renvoieBarretteColleeDevant(const TBarrette *aBarrette)
    {
        return const_cast<TBarrette *>(std::as_const(*this).renvoieBarretteColleeDevant(aBarrette));
    }
    const TBarrette *renvoieBarretteColleeDevant(const TBarrette *aBarrette) const;
    // The day bar of that AED on that weekday starting strictly after aHoraire, nearest to it.
    TBarrette *barretteDerriere(zk::TJours aJour, qint64 aSurveillantId, int aHoraire)
    {
        return const_cast<TBarrette *>(std::as_const(*this).barretteDerriere(aJour, aSurveillantId, aHoraire));
    }
    const TBarrette *barretteDerriere(zk::TJours aJour, qint64 aSurveillantId, int aHoraire) const;

    // Free minutes after (before) the bar up to its neighbour, or to the end (start) of the
    // day's range; zero or negative when bars overlap or reach past the range.
    int tempsDisponibleApres(const TBarrette &aBarrette, const TPlageHoraireQuotidienne &aPlageHoraire) const;
    int tempsDisponibleAvant(const TBarrette &aBarrette, const TPlageHoraireQuotidienne &aPlageHoraire) const;
    // Free minutes after aHoraire (> 0) for the AED on the range's weekday.
    int tempsApres(const TPlageHoraireQuotidienne &aPlageHoraire, qint64 aSurveillantId, int aHoraire) const;

    // Appends a copy of the bar with that identifier, with a fresh identifier.
    TBarrette *dupliqueBarrette(qint64 aId, bool aMiseAJourListeUndo);
    // A copy placed right after (before) the bar, as long as the bar's length but cut at
    // the range's end (start); nullptr when the free time there is shorter than the bar.
    TBarrette *dupliqueBarretteApres(const TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                     bool aMiseAJourListeUndo);
    TBarrette *dupliqueBarretteAvant(const TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                     bool aMiseAJourListeUndo);
    // Both copies under one snapshot, or nothing at all.
    bool dupliqueBarretteAvantApres(const TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                                    TBarrette *&aBarretteAvant, TBarrette *&aBarretteApres);

    // Extends the bar over all the free time after (before) it; false with less than one
    // minute free.
    bool etendreBarretteApres(TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                              bool aMiseAJourListeUndo);
    bool etendreBarretteAvant(TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette,
                              bool aMiseAJourListeUndo);
    // Both sides under one snapshot; false when neither side has free time.
    bool etendreBarretteAvantApres(TBarrette *aBarrette, const TPlageHoraireQuotidienne &aPlageHoraireBarrette);

    // The day bar moved to another post; nullptr when missing, not a day bar or already there.
    TBarrette *fixePosteBarrette(qint64 aId, qint64 aPosteID, bool aMiseAJourListeUndo);

    // Merges the bar with the neighbour of the same kind that touches its end (start); the
    // neighbour is deleted. nullptr when there is none. Always undoable.
    TBarrette *fusionneAvecBarretteDerriere(qint64 aId);
    TBarrette *fusionneAvecBarretteDevant(qint64 aId);

    // Swaps the bar with its nearest neighbour behind (in front), packing both from the
    // earlier start; answers the neighbour, nullptr when none. Always undoable.
    TBarrette *permuteAvecBarretteDerriere(TBarrette *aBarrette);
    TBarrette *permuteAvecBarretteDevant(TBarrette *aBarrette);

    // Cuts a day bar of the list at aHoraire, strictly inside it: the bar keeps its
    // identifier for the part after the cut and the answered new bar is the part before.
    // nullptr (and no snapshot) for another kind or a minute not strictly inside.
    TBarrette *coupeBarrette(TBarrette *aBarrette, int aHoraire);

    // Deletes the bar with that identifier; false when there is none.
    bool supprimeBarrette(qint64 aId, bool aMiseAJourListeUndo);
    // Deletes every bar that meets the filter (one snapshot when asked and at least one
    // is deleted); answers their number.
    int supprimeBarrettes(const TFiltreBarrette &aFiltreBarrette, bool aMiseAJourListeUndo);
    QList<qint64> renvoieListeIdentifiantsBarrettes(const TFiltreBarrette &aFiltreBarrette) const;
    int renvoieNombreBarrettes(const TFiltreBarrette &aFiltreBarrette) const;
    // Number of day bars.
    int renvoieNombreBarrettesJour() const;
    // Whether there is a day bar at all: stops at the first one.
    bool uneBarretteJour() const;
    bool uneBarretteSurHoraire(qint64 aAEDid, zk::TJours aJour, int aHoraireDebut, int aHoraireFin) const;

private:
    bool estMembre(const TBarrette *aBarrette) const;
    bool sontVoisines(const TBarrette &aBarrette, const TBarrette &aCandidate) const;
    bool uneBarretteDevantDerriere(const TBarrette &aBarrette, bool aDerriere) const;
    const TBarrette *renvoieBarretteDevantDerriere(const TBarrette *aBarrette, bool aDerriere) const;
    TBarrette *fusionne(qint64 aId, bool aDerriere);
};

} // namespace thrx

#pragma once
// The holiday periods of a school calendar, in order of addition.
#include "src/classes/readWrite/PeriodeVacances.h"
#include "zk/src/classes/TEnsembleGenerique.h"

namespace thrx {

class TJourParticulier;

class TListePeriodesVacances : public zk::TEnsembleGenerique<TPeriodeVacances>
{
public:
    ZK_CLASSNAME(TListePeriodesVacances)

    TListePeriodesVacances() = default;
    explicit TListePeriodesVacances(zk::IReadFlow &flux) { Read(flux); }

    // The periods the user may delete.
    int renvoieNombrePeriodesVacancesNonVerrouillees() const;
    // Every period, or only the deletable ones: the locked ones then stay in their order.
    void supprimePeriodesVacancesScolaires(bool aSeulementCellesSupprimables);
    // The day lies in some period, its resume day included (unlike estPendantLesVacances).
    bool jourParticulierPendantVacancesScolaires(const TJourParticulier &aJour) const;
};

} // namespace thrx

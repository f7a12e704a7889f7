/*
 * Counts and removes holiday periods according to whether they are deletable, and tests whether a
 * special day falls within one of them.
 */
#include "src/classes/readWrite/listes/ListePeriodesVacances.h"

#include "src/classes/readWrite/JourParticulier.h"
#include "zk/src/classes/TMonitoring.h"

namespace thrx {

int TListePeriodesVacances::renvoieNombrePeriodesVacancesNonVerrouillees() const
{
    int n = 0;
    for (const TPeriodeVacances *p : elements())
        if (p->supprimable())
            ++n;
    return n;
}

void TListePeriodesVacances::supprimePeriodesVacancesScolaires(bool aSeulementCellesSupprimables)
{
    ZK_TRACE_ROUTINE("TListePeriodesVacances.supprimePeriodesVacancesScolaires");
    ZK_TRACE(u"aSeulementCellesSupprimables", aSeulementCellesSupprimables);
    if (!aSeulementCellesSupprimables) {
        vider();
        return;
    }
    int i = 0;
    while (i < effectif()) {
        ZK_TRACE(u"effectif", effectif());
        ZK_TRACE(u"i", i);
        const TPeriodeVacances *p = renvoieObjet(i);
        ZK_TRACE(p->intitule(), p->supprimable() ? QStringLiteral("supprimée") : QStringLiteral("verrouillée"));
        // A removal shifts the next period into position i, so i advances only past a locked one.
        // With deletable, locked, deletable, i stays at 0, moves to 1, then the last is removed at
        // 1.
        if (p->supprimable())
            supprimeObjet(i);
        else
            ++i;
    }
}

bool TListePeriodesVacances::jourParticulierPendantVacancesScolaires(const TJourParticulier &aJour) const
{
    const QDate jour = aJour.date();
    // Both bounds count, so a one-day period still matches its own date.
    for (const TPeriodeVacances *p : elements())
        if (p->dateDebut() <= jour && jour <= p->dateFin())
            return true;
    return false;
}

} // namespace thrx

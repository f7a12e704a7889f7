/*
 * Builds the table of values common to both planner pages and does the work that follows a
 * reading. Once the values are read, the default zoom is passed on with the flag telling which
 * view it belongs to. Column positions are checked separately, as one group, for the indices a
 * derived page hands in.
 */
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"

#include "src/classes/modele/FacteurZoom.h"

#include "zk/src/classes/TMonitoring.h"

#include <vector>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationCommunPlanningHebdomadaireSemainier::descriptionsCommunes()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(
        THRX_PARAMETRES_COMMUN_PLANNING_SEMAINIER);
    return descriptions;
}

TParametresApplicationCommunPlanningHebdomadaireSemainier::TParametresApplicationCommunPlanningHebdomadaireSemainier(
    bool aModePlanningHebdomadaire, const TDescriptionsParametres &aDescriptions)
    : TParametresApplicationClasseDeBase(aDescriptions), FModePlanningHebdomadaire(aModePlanningHebdomadaire)
{
}

void TParametresApplicationCommunPlanningHebdomadaireSemainier::apresLecture(zk::IReadFlow &)
{
    publieFacteurZoomParDefaut();
}

void TParametresApplicationCommunPlanningHebdomadaireSemainier::publieFacteurZoomParDefaut() const
{
    fixeFacteurZoomParDefaut(FModePlanningHebdomadaire, facteurZoomParDefaut());
}

void TParametresApplicationCommunPlanningHebdomadaireSemainier::verifiePositions(std::initializer_list<int> aIndices)
{
    const int nombre = static_cast<int>(aIndices.size());
    std::vector<bool> occupee(static_cast<std::size_t>(nombre) + 1, false);
    bool valides = true;
    for (int i : aIndices) {
        const int p = lit<int>(i);
        // The range test comes before the look-up, so p never indexes outside occupee. With three
        // columns read as 1, 3, 3, the second 3 finds its slot taken, and valides then stays
        // false.
        valides = valides && p >= 1 && p <= nombre && !occupee[static_cast<std::size_t>(p)];
        if (valides)
            occupee[static_cast<std::size_t>(p)] = true;
    }
    if (valides)
        return;
    ZK_TRACE(u"Positions des colonnes incorrectes. On reprend les positions par défaut");
    for (int i : aIndices)
        stocke(i, descriptions()[static_cast<std::size_t>(i)].defaut);
}

} // namespace thrx

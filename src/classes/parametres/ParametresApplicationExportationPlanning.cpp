/*
 * Supplies the planning export page with its description table and reading constructor, and works
 * out the cut limit that may follow the graduation.
 */
#include "src/classes/parametres/ParametresApplicationExportationPlanning.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationExportationPlanning::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(
        THRX_PARAMETRES_EXPORTATION_PLANNING);
    return descriptions;
}

TParametresApplicationExportationPlanning::TParametresApplicationExportationPlanning()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationExportationPlanning::TParametresApplicationExportationPlanning(zk::IReadFlow &flux)
    : TParametresApplicationExportationPlanning()
{
    Read(flux);
}

int TParametresApplicationExportationPlanning::limiteRabotage() const
{
    const int stockee = limiteRabotageStockee();
    // Only -1 selects the graduation step; a stored 0 is returned as 0, so it does not mean unset.
    return stockee != -1 ? stockee : TGraduationsPossiblesAssistant::renvoieMinutes(minutesParGraduation());
}

} // namespace thrx

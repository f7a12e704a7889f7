/*
 * Creates the description table for the post list export settings on first use and passes it to
 * the base class; a page built from a flow starts as a default page, then reads its values.
 */
#include "src/classes/parametres/ParametresApplicationExportationListePostes.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationExportationListePostes::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(
        THRX_PARAMETRES_EXPORTATION_LISTE_POSTES);
    return descriptions;
}

TParametresApplicationExportationListePostes::TParametresApplicationExportationListePostes()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationExportationListePostes::TParametresApplicationExportationListePostes(zk::IReadFlow &flux)
    : TParametresApplicationExportationListePostes()
{
    Read(flux);
}

} // namespace thrx

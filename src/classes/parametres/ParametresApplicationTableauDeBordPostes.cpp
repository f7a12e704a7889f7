#include "src/classes/parametres/ParametresApplicationTableauDeBordPostes.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationTableauDeBordPostes::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(
        THRX_PARAMETRES_TABLEAU_DE_BORD_POSTES);
    return descriptions;
}

TParametresApplicationTableauDeBordPostes::TParametresApplicationTableauDeBordPostes()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationTableauDeBordPostes::TParametresApplicationTableauDeBordPostes(zk::IReadFlow &flux)
    : TParametresApplicationTableauDeBordPostes()
{
    Read(flux);
}

} // namespace thrx

#include "src/classes/parametres/ParametresApplicationSortie.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationSortie::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_SORTIE);
    return descriptions;
}

TParametresApplicationSortie::TParametresApplicationSortie() : TParametresApplicationClasseDeBase(descriptionsPage()) {}

TParametresApplicationSortie::TParametresApplicationSortie(zk::IReadFlow &flux) : TParametresApplicationSortie()
{
    Read(flux);
}

} // namespace thrx

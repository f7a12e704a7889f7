/*
 * Builds the description table of this settings page from the header's list macro and gives it to
 * the base class; the reading constructor calls Read only once the default constructor has
 * finished.
 */
#include "src/classes/parametres/ParametresApplicationDetailActiviteAED.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationDetailActiviteAED::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_DETAIL_ACTIVITE_AED);
    return descriptions;
}

TParametresApplicationDetailActiviteAED::TParametresApplicationDetailActiviteAED()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationDetailActiviteAED::TParametresApplicationDetailActiviteAED(zk::IReadFlow &flux)
    : TParametresApplicationDetailActiviteAED()
{
    Read(flux);
}

} // namespace thrx

/*
 * Builds the page of other options from its table of settings and, after each reading, puts the
 * program's own journal limit over the file's.
 */
#include "src/classes/parametres/ParametresApplicationAutres.h"

namespace thrx {

const TDescriptionsParametres &TParametresApplicationAutres::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_AUTRES);
    return descriptions;
}

TParametresApplicationAutres::TParametresApplicationAutres() : TParametresApplicationClasseDeBase(descriptionsPage()) {}

TParametresApplicationAutres::TParametresApplicationAutres(zk::IReadFlow &flux) : TParametresApplicationAutres()
{
    Read(flux);
}

void TParametresApplicationAutres::apresLecture(zk::IReadFlow &)
{
    // A file holding 200 still ends with 5000. Using stocke leaves the modification flag as read.
    stocke(static_cast<int>(Champ::nombreMaximumActionsCollectees), NOMBRE_MAXIMUM_ACTIONS_COLLECTEES);
}

} // namespace thrx

#include "src/classes/parametres/ParametresApplicationDemarrage.h"

#include "zk/src/classes/ErreursFlux.h"

#include <limits>

namespace thrx {

const TDescriptionsParametres &TParametresApplicationDemarrage::descriptionsPage()
{
    static const TDescriptionsParametres descriptions THRX_DESCRIPTIONS_PARAMETRES(THRX_PARAMETRES_DEMARRAGE);
    return descriptions;
}

TParametresApplicationDemarrage::TParametresApplicationDemarrage()
    : TParametresApplicationClasseDeBase(descriptionsPage())
{
}

TParametresApplicationDemarrage::TParametresApplicationDemarrage(zk::IReadFlow &flux)
    : TParametresApplicationDemarrage()
{
    Read(flux);
}

bool TParametresApplicationDemarrage::afficherBoiteDeDialogueConseilsUtilisation() const
{
    return afficherConseils() && nombreDemarrages() > 2;
}

bool TParametresApplicationDemarrage::afficherBoiteDeDialogueNouvelleVersionDisponible() const
{
    return verifierNouvelleVersion() && nombreDemarrages() > 2;
}

void TParametresApplicationDemarrage::apresLecture(zk::IReadFlow &)
{
    const int lu = nombreDemarrages();
    if (lu == std::numeric_limits<int>::max())
        throw zk::EErreurLectureFlux("ReadInteger");
    stocke(static_cast<int>(Champ::nombreDemarrages), lu + 1);
}

} // namespace thrx

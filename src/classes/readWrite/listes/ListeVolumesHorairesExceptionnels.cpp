/*
 * Builds an exceptional volume, given in minutes, and hands it to the list, which numbers and owns
 * it.
 */
#include "src/classes/readWrite/listes/ListeVolumesHorairesExceptionnels.h"

namespace thrx {

TVolumeHoraireExceptionnel *
TListeVolumesHorairesExceptionnels::ajouteVolumeHoraireExceptionnel(int aQuantiteEnMinutes, const QString &aDescription)
{
    return ajoute(std::make_unique<TVolumeHoraireExceptionnel>(aQuantiteEnMinutes, aDescription), true);
}

} // namespace thrx

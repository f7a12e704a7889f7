/*
 * Repeats are kept out by a linear search at each append; a list taken whole by videEtAjoute may
 * hold some, and supprimeId then removes only the first.
 */
#include "zk/src/classes/TListeIdentifiantsAssistant.h"

#include "zk/src/Exception.h"

namespace zk {

void TListeIdentifiantsAssistant::ajouteId(qint64 aId)
{
    if (!idExiste(aId))
        FListeIdentifiants.append(aId);
}

void TListeIdentifiantsAssistant::supprimeId(qint64 aId)
{
    FListeIdentifiants.removeOne(aId);
}

qint64 TListeIdentifiantsAssistant::getId(int aIndex) const
{
    AssertIndice(aIndex >= 0 && aIndex < effectif(), aIndex);
    return FListeIdentifiants[aIndex];
}

} // namespace zk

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
    Assert(aIndex >= 0 && aIndex < effectif(), QStringLiteral("Index de liste hors limites (%1)").arg(aIndex));
    return FListeIdentifiants[aIndex];
}

} // namespace zk

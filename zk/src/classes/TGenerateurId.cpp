/*
 * The root is the last identifier used; counting resumes just above it.
 */
#include "zk/src/classes/TGenerateurId.h"

namespace zk {

qint64 TGenerateurId::genereId()
{
    return ++FRacine;
}

void TGenerateurId::reserve(qint64 aId)
{
    if (aId > FRacine)
        FRacine = aId;
}

} // namespace zk

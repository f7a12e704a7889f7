/*
 * Bounds a stored record count: zero passes, a negative or oversized one throws.
 */
#include "zk/src/Interfaces.h"

#include "zk/src/classes/ErreursFlux.h"

namespace zk {

qint64 IReadFlow::ReadEffectif(const char *aMethode)
{
    const qint64 n = ReadInteger();
    if (n < 0 || n > octetsRestants())
        throw EErreurLectureFlux(aMethode);
    return n;
}

} // namespace zk

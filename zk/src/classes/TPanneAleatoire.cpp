#include "zk/src/classes/TPanneAleatoire.h"

#include "zk/src/Exception.h"
#include "zk/src/classes/TAleatoire.h"

#include <limits>

namespace zk {

TPanneAleatoire::TPanneAleatoire(quint8 aFrequencePanne, qint32 aValeurMin, qint32 aValeurMax)
    : FFrequencePanne(aFrequencePanne), FValeurMin(aValeurMin), FValeurMax(aValeurMax)
{
    Assert(aFrequencePanne <= 100, QString::fromUtf8("aFrequencePanne doit être compris entre 0 et 100"));
    Assert(aValeurMin < aValeurMax, QString::fromUtf8("aValeurMin doit être strictement inféfieure à aValeurMax"));
}

bool TPanneAleatoire::enPanne()
{
    return TAleatoire::entier(100) + 1 <= FFrequencePanne;
}

qint32 TPanneAleatoire::valeurAleatoire()
{
    // aValeurMin - 1 cannot overflow: aValeurMin < aValeurMax <= INT_MAX, but it can
    // be INT_MIN; the draw then starts at INT_MIN.
    const qint32 bas = FValeurMin > std::numeric_limits<qint32>::min() ? FValeurMin - 1 : FValeurMin;
    return TAleatoire::entreBornes(bas, FValeurMax);
}

} // namespace zk

/*
 * Computes A4 sizes in points, the width being the height of the other orientation: 21 cm gives
 * about 595.28.
 */
#include "zk/src/gui/RoutinesPDF.h"

namespace zk {

double centimetresEnPoints(double aCentimetres)
{
    return 72.0 * aCentimetres / 2.54;
}

double renvoieLargeurPageA4(bool aPaysage)
{
    return renvoieHauteurPageA4(!aPaysage);
}

double renvoieHauteurPageA4(bool aPaysage)
{
    return centimetresEnPoints(aPaysage ? 21.0 : 29.7);
}

} // namespace zk

/*
 * Scales monitor sizes down by a percentage derived from their density.
 */
#include "zk/src/classes/TMoniteur.h"

namespace zk {

int TMoniteur::agrandissementEcran() const
{
    if (FPPI < 97)
        return 100;
    return 100 + 100 * (FPPI - 96) / 96;
}

int TMoniteur::largeurAvecAgrandissement() const
{
    // Multiplying before dividing limits truncation: 1920 at 125 gives 1536.
    return FLargeur * 100 / agrandissementEcran();
}

int TMoniteur::hauteurAvecAgrandissement() const
{
    return FHauteur * 100 / agrandissementEcran();
}

} // namespace zk

#include "src/classes/CommandLine.h"

namespace thrx {

void TCommandLine::appliqueReglesCoherence()
{
    if (Capture) {
        Numeros = false;
        Actions = false;
        Dev = false;
        BaguetteMagique = false;
        DonneesCompletes = false;
    }
    if (!Loguer) {
        LoguerCodeSite = false;
        LoguerCodeSiteLiveViewer = false;
        LoguerApiEurekaLog = false;
        LoguerChronometrage = false;
        LoguerChronometrageAPart = false;
        LoguerSeuilChronometrage = 0;
    } else if (LoguerApiEurekaLog) {
        LoguerCodeSiteLiveViewer = false;
    }
    if (!LoguerChronometrage) {
        LoguerChronometrageAPart = false;
        LoguerSeuilChronometrage = 0;
    }
    if (LoguerSeuilChronometrage < 0)
        LoguerSeuilChronometrage = 0;
}

} // namespace thrx

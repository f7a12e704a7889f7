#pragma once
// Debugging switches of the library.
#include "zk/src/Types.h"

namespace zk {

// The program's one error simulator: every flag off. Callers of the network routines
// pass it; the developer-information dialog shows it.
extern const TSimulateurErreurs VARIABLE_SIMULATEUR_ERREURS;

// "TRUE" or "FALSE", as the developer-information dialog shows a flag.
QString texteDrapeauSimulateur(bool aDrapeau);

} // namespace zk

/*
 * Defines the shared simulator constant and turns a flag into text.
 */
#include "zk/src/RoutinesDebug.h"

namespace zk {

const TSimulateurErreurs VARIABLE_SIMULATEUR_ERREURS{};

QString texteDrapeauSimulateur(bool aDrapeau)
{
    return aDrapeau ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

} // namespace zk

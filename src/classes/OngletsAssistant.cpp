/*
 * Maps a tab index to its fixed French label through a switch, so a negative or too large index
 * gets the default label instead of failing.
 */
#include "src/classes/OngletsAssistant.h"

namespace thrx {

QString TOngletsAssistant::renvoieDescription(int aIndex)
{
    switch (aIndex) {
    case 0:
        return QStringLiteral("Planning hebdomadaire");
    case 1:
        return QStringLiteral("Semainier de travail");
    case 2:
        return QStringLiteral("Tableau de bord des AED");
    case 3:
        return QStringLiteral("Tableau de bord des postes Vie Scolaire");
    default:
        return QStringLiteral("ONGLET INCONNU");
    }
}

} // namespace thrx

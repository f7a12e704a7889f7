/*
 * Builds the display text of an interval by passing both bounds, and on request their difference,
 * through the same minute formatter.
 */
#include "src/classes/modele/IntervalleHoraire.h"

#include "zk/src/Routines.h"

namespace thrx {

QString TIntervalleHoraire::chaine(bool aAjouterAmplitude) const
{
    const QString debut = zk::formateMinutes(FDebutEnMinutes, false);
    const QString fin = zk::formateMinutes(FFinEnMinutes, false);
    if (aAjouterAmplitude)
        return QStringLiteral("%1 à %2 (%3)").arg(debut, fin, zk::formateMinutes(amplitude(), false));
    return QStringLiteral("%1 à %2").arg(debut, fin);
}

} // namespace thrx

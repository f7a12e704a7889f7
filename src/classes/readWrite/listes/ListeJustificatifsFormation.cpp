/*
 * Builds a training certificate from its school year, AED, presentation date, number of hours and
 * details, then hands it to the list, which owns it; the values are passed on here without any
 * check.
 */
#include "src/classes/readWrite/listes/ListeJustificatifsFormation.h"

namespace thrx {

TJustificatifFormation *TListeJustificatifsFormation::ajouteJustificatif(qint64 aAnneeScolaireId, qint64 aAEDid,
                                                                         const QDate &aDatePresentation,
                                                                         int aNombreHeures,
                                                                         const QStringList &aPrecisions)
{
    return ajoute(std::make_unique<TJustificatifFormation>(aAnneeScolaireId, aAEDid, aDatePresentation, aNombreHeures,
                                                           aPrecisions),
                  true);
}

} // namespace thrx

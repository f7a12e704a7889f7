/*
 * Builds a progress point from its description and date and hands it to the list, which numbers
 * and owns it.
 */
#include "src/classes/readWrite/listes/ListePointsAvancementsProjet.h"

namespace thrx {

TPointAvancementProjet *TListePointsAvancementsProjet::ajoutePointAvancement(const QString &aDescription,
                                                                             const QDate &aDate)
{
    return ajoute(std::make_unique<TPointAvancementProjet>(aDescription, aDate), true);
}

} // namespace thrx

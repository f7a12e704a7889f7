/*
 * Builds a project from its AED identifiers, title and summary and hands it to the list, which
 * numbers and owns it.
 */
#include "src/classes/readWrite/listes/ListeProjetsVieScolaire.h"

namespace thrx {

TProjetVieScolaire *TListeProjetsVieScolaire::ajouteProjet(const zk::TListeIdentifiants &aListeAEDID,
                                                           const QString &aIntitule, const QString &aResume)
{
    return ajoute(std::make_unique<TProjetVieScolaire>(aListeAEDID, aIntitule, aResume), true);
}

} // namespace thrx

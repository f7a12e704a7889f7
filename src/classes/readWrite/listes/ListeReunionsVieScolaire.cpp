/*
 * Builds a meeting and hands it to the list, which numbers and owns it.
 */
#include "src/classes/readWrite/listes/ListeReunionsVieScolaire.h"

namespace thrx {

TReunionVieScolaire *TListeReunionsVieScolaire::ajouteReunion(const zk::TListeIdentifiants &aListeAEDId,
                                                              const QStringList &aAutresPersonnesPresentes,
                                                              zk::TDateTime aDateHeure, const QStringList &aResume)
{
    // The constructor takes the date before the other people present, the reverse of this method's
    // parameters.
    return ajoute(std::make_unique<TReunionVieScolaire>(aListeAEDId, aDateHeure, aAutresPersonnesPresentes, aResume),
                  true);
}

} // namespace thrx

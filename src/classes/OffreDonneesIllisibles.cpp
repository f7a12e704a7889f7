/*
 * Filters what renvoieSauvegardePlusRecente finds: a copy whose FASoi is false is traced and
 * dropped, and the caller then gets the same empty result as when no copy exists.
 */
#include "src/classes/OffreDonneesIllisibles.h"

#include "zk/src/classes/TMonitoring.h"

namespace thrx {

std::optional<TSauvegardePlusRecente> offreDonneesIllisibles(const QString &aCheminCompletFichier,
                                                             const TReleveDemarrage &aReleve)
{
    std::optional<TSauvegardePlusRecente> offre = renvoieSauvegardePlusRecente(aCheminCompletFichier, aReleve);
    if (offre && !offre->FASoi) {
        ZK_TRACE(u"Copie d'un autre compte non proposée à la place du fichier de données illisible", offre->FChemin);
        return std::nullopt;
    }
    return offre;
}

} // namespace thrx

/*
 * Builds a wish and hands it to the list, which numbers and owns it. The wish refers to its school
 * year and its AED by identifier only, and nothing here checks that they exist or that the AED has
 * no wish yet.
 */
#include "src/classes/readWrite/listes/ListeVoeuxAED.h"

namespace thrx {

TVoeuAED *TListeVoeuxAED::ajouteVoeu(qint64 aAnneeScolaireId, qint64 aAEDId, TChoixVoeuAED aChoix,
                                     int aQuotiteSouhaitee,
                                     const TListeIndisponibilitesEnJournee &aIndisponibilitesEnJournee,
                                     const TListeIndisponibilitesNuits &aIndisponibilitesNuits,
                                     const QString &aRemarque)
{
    return ajoute(std::make_unique<TVoeuAED>(aAnneeScolaireId, aAEDId, aChoix, aQuotiteSouhaitee,
                                             aIndisponibilitesEnJournee, aIndisponibilitesNuits, aRemarque),
                  true);
}

} // namespace thrx

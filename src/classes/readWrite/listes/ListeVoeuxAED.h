#pragma once
// The wishes for the next school year of a team.
#include "src/classes/readWrite/VoeuAED.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeVoeuxAED : public zk::TListeGenerique<TVoeuAED>
{
public:
    ZK_CLASSNAME(TListeVoeuxAED)

    TListeVoeuxAED() = default;
    explicit TListeVoeuxAED(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new element with a fresh identifier and answers it (owned by the list).
    TVoeuAED *ajouteVoeu(qint64 aAnneeScolaireId, qint64 aAEDId, TChoixVoeuAED aChoix, int aQuotiteSouhaitee,
                         const TListeIndisponibilitesEnJournee &aIndisponibilitesEnJournee,
                         const TListeIndisponibilitesNuits &aIndisponibilitesNuits, const QString &aRemarque);
};

} // namespace thrx

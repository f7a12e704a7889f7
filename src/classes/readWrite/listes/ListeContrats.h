#pragma once
// The contracts of an AED.
#include "src/classes/readWrite/Contrat.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeContrats : public zk::TListeGenerique<TContrat>
{
public:
    ZK_CLASSNAME(TListeContrats)

    TListeContrats() = default;
    explicit TListeContrats(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new contract with a fresh identifier and answers it (owned by the list).
    TContrat *ajouteContrat(const TDonneesContrat &aContrat);
};

} // namespace thrx

#pragma once
// The individual interviews of a team.
#include "src/classes/readWrite/EntretienIndividuel.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeEntretiensIndividuels : public zk::TListeGenerique<TEntretienIndividuel>
{
public:
    ZK_CLASSNAME(TListeEntretiensIndividuels)

    TListeEntretiensIndividuels() = default;
    explicit TListeEntretiensIndividuels(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new element with a fresh identifier and answers it (owned by the list).
    TEntretienIndividuel *ajouteEntretien(qint64 aAnneeScolaireId, qint64 aAEDid, zk::TDateTime aDateHeure,
                                          const QStringList &aPersonnesPresentes, const QStringList &aResume);
};

} // namespace thrx

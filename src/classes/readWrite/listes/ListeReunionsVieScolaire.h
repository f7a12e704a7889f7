#pragma once
// The staff meetings of a school year.
#include "src/classes/readWrite/ReunionVieScolaire.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeReunionsVieScolaire : public zk::TListeGenerique<TReunionVieScolaire>
{
public:
    ZK_CLASSNAME(TListeReunionsVieScolaire)

    TListeReunionsVieScolaire() = default;
    explicit TListeReunionsVieScolaire(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new meeting with a fresh identifier and answers it (owned by the list).
    TReunionVieScolaire *ajouteReunion(const zk::TListeIdentifiants &aListeAEDId,
                                       const QStringList &aAutresPersonnesPresentes, zk::TDateTime aDateHeure,
                                       const QStringList &aResume);
};

} // namespace thrx

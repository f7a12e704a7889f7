#pragma once
// The projects of a school year.
#include "src/classes/readWrite/ProjetVieScolaire.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeProjetsVieScolaire : public zk::TListeGenerique<TProjetVieScolaire>
{
public:
    ZK_CLASSNAME(TListeProjetsVieScolaire)

    TListeProjetsVieScolaire() = default;
    explicit TListeProjetsVieScolaire(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new project with a fresh identifier and answers it (owned by the list).
    TProjetVieScolaire *ajouteProjet(const zk::TListeIdentifiants &aListeAEDID, const QString &aIntitule,
                                     const QString &aResume);
};

} // namespace thrx

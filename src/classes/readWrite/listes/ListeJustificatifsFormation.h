#pragma once
// The training certificates of a team.
#include "src/classes/readWrite/JustificatifFormation.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListeJustificatifsFormation : public zk::TListeGenerique<TJustificatifFormation>
{
public:
    ZK_CLASSNAME(TListeJustificatifsFormation)

    TListeJustificatifsFormation() = default;
    explicit TListeJustificatifsFormation(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new element with a fresh identifier and answers it (owned by the list).
    TJustificatifFormation *ajouteJustificatif(qint64 aAnneeScolaireId, qint64 aAEDid, const QDate &aDatePresentation,
                                               int aNombreHeures, const QStringList &aPrecisions);
};

} // namespace thrx

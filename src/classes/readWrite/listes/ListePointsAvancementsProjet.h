#pragma once
// The progress points of a project.
#include "src/classes/readWrite/PointAvancementProjet.h"
#include "zk/src/classes/TListeGenerique.h"

namespace thrx {

class TListePointsAvancementsProjet : public zk::TListeGenerique<TPointAvancementProjet>
{
public:
    ZK_CLASSNAME(TListePointsAvancementsProjet)

    TListePointsAvancementsProjet() = default;
    explicit TListePointsAvancementsProjet(zk::IReadFlow &flux) { Read(flux); }

    // Appends a new point with a fresh identifier and answers it (owned by the list).
    TPointAvancementProjet *ajoutePointAvancement(const QString &aDescription, const QDate &aDate);
};

} // namespace thrx

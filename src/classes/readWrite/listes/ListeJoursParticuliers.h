#pragma once
// The special days of a school calendar (its key days apart), in order of addition.
#include "src/classes/readWrite/JourParticulier.h"
#include "zk/src/classes/TEnsembleGenerique.h"

namespace thrx {

class TListeJoursParticuliers : public zk::TEnsembleGenerique<TJourParticulier>
{
public:
    ZK_CLASSNAME(TListeJoursParticuliers)

    TListeJoursParticuliers() = default;
    explicit TListeJoursParticuliers(zk::IReadFlow &flux) { Read(flux); }
};

} // namespace thrx

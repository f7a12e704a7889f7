#pragma once
// A set of departments, in the order they were added.
#include "src/classes/readWrite/Departement.h"

#include "zk/src/classes/TEnsembleGenerique.h"

namespace thrx {

class TListeDepartements : public zk::TEnsembleGenerique<TDepartement>
{
public:
    ZK_CLASSNAME(TListeDepartements)

    TListeDepartements() = default;
    explicit TListeDepartements(zk::IReadFlow &aFlux) { Read(aFlux); }
};

} // namespace thrx

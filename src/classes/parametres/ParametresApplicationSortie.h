#pragma once
// Settings page: the confirmations asked when quitting.
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// clang-format off
#define THRX_PARAMETRES_SORTIE(V, R) \
    V(confirmerSortieQuandSauvegardeAutomatique,   ConfirmerSortieQuandSauvegardeAutomatique,   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(confirmerSortieQuandAucuneSauvegarde,        ConfirmerSortieQuandAucuneSauvegarde,        bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(doubleConfirmationQuandSortieSansSauvegarde, DoubleConfirmationQuandSortieSansSauvegarde, bool, false, TOUS_FORMATS, OPT_AUCUNE)
// clang-format on

class TParametresApplicationSortie : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_SORTIE, 0)

public:
    ZK_CLASSNAME(TParametresApplicationSortie)
    TParametresApplicationSortie();
    explicit TParametresApplicationSortie(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationSortie> clone() const { return cloneDe(*this); }
    bool injecte(const TParametresApplicationSortie &aClone) { return injecteDepuis(aClone); }

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

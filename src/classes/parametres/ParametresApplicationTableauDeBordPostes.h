#pragma once
// Settings page: the posts dashboard.
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// clang-format off
#define THRX_PARAMETRES_TABLEAU_DE_BORD_POSTES(V, R) \
    V(afficherPostesEnCouleur,      AfficherPostesEnCouleur,      bool,                   true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherTempsUtilisationPoste, AfficherTempsUtilisationPoste, bool,                 false, TOUS_FORMATS, OPT_AUCUNE) \
    V(typeClarteCouleurs,           TypeClarteCouleurs,           zk::TypeClarteCouleurs, zk::TypeClarteCouleurs::tccTresClaires, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherBarreOutilsEnHaut,    AfficherBarreOutilsEnHaut,    bool,                   true,  estFormatAuMoins1_2, OPT_AUCUNE)
// clang-format on

class TParametresApplicationTableauDeBordPostes : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_TABLEAU_DE_BORD_POSTES, 0)

public:
    ZK_CLASSNAME(TParametresApplicationTableauDeBordPostes)
    TParametresApplicationTableauDeBordPostes();
    explicit TParametresApplicationTableauDeBordPostes(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationTableauDeBordPostes> clone() const { return cloneDe(*this); }
    bool injecte(const TParametresApplicationTableauDeBordPostes &aClone) { return injecteDepuis(aClone); }

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

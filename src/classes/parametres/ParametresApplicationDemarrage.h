#pragma once
// Settings page: start-up (tips, password, update check, backup at start, start counter).
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// The three counters are written by their owners directly (the tips dialog, the main
// window): they never raise the change flag and clone/injecte leave them out.
// clang-format off
#define THRX_PARAMETRES_DEMARRAGE(V, R) \
    V(afficherConseils,                       AfficherConseils,                       bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(demanderMotDePasse,                     DemanderMotDePasse,                     bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(verifierNouvelleVersion,                VerifierNouvelleVersion,                bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(reserve,                                Reserve,                                bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(sauvegarderFichierDonneesExistant,      SauvegarderFichierDonneesExistant,      bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherInformationsVersionBeta,        AfficherInformationsVersionBeta,        bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(nombreDemarrages,                       NombreDemarrages,                       int,  0,     TOUS_FORMATS, OPT_SANS_SUIVI) \
    V(numeroDernierConseilAffiche,            NumeroDernierConseilAffiche,            int,  0,     TOUS_FORMATS, OPT_SANS_SUIVI) \
    V(indiceOngletsAuDemarrage,               IndiceOngletsAuDemarrage,               int,  0,     TOUS_FORMATS, OPT_SANS_SUIVI) \
    V(afficherMessageAvertissementResolution, AfficherMessageAvertissementResolution, bool, true,  estFormatAuMoins1_2, OPT_AUCUNE)
// clang-format on

class TParametresApplicationDemarrage : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_DEMARRAGE, 0)

public:
    ZK_CLASSNAME(TParametresApplicationDemarrage)
    TParametresApplicationDemarrage();
    explicit TParametresApplicationDemarrage(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationDemarrage> clone() const { return cloneDe(*this); }
    bool injecte(const TParametresApplicationDemarrage &aClone) { return injecteDepuis(aClone); }

    // Both dialogs are offered from the third start that found a data file on.
    bool afficherBoiteDeDialogueConseilsUtilisation() const;
    bool afficherBoiteDeDialogueNouvelleVersionDisponible() const;

protected:
    // Each reading of the data file counts one start.
    void apresLecture(zk::IReadFlow &flux) override;

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

#pragma once
// Settings page: other options (autosave, action journal, TLS set-up, toolbars and tabs,
// folders of the data-file copy and of the recovery).
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include "zk/src/RoutinesWindows.h"

#include <memory>

namespace thrx {

// Side of the main window's tabs; the ordinals are stored.
enum class TAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
template <>
struct TEnumInfo<TAlign>
{
    static constexpr int nombre = 7;
};

// The journal keeps at most this many actions, whatever a file holds.
inline constexpr int NOMBRE_MAXIMUM_ACTIONS_COLLECTEES = 5000;

// The two folders default to the user's Desktop (with its final "/").
// clang-format off
#define THRX_PARAMETRES_AUTRES(V, R) \
    V(messageQuandOnSauveDonnees,                 MessageQuandOnSauveDonnees,                 bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(activerSauvegardeAutomatique,               ActiverSauvegardeAutomatique,               bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(frequenceSauvegardeAutomatiqueEnMinutes,    FrequenceSauvegardeAutomatiqueEnMinutes,    int,  30,    TOUS_FORMATS, OPT_AU_MOINS_UN) \
    V(configurerExplicitementPileSSL,             ConfigurerExplicitementPileSSL,             bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(collecterActions,                           CollecterActions,                           bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(nombreMaximumActionsCollectees,             NombreMaximumActionsCollectees,             int,  NOMBRE_MAXIMUM_ACTIONS_COLLECTEES, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherMessageAvantOuvrirEcranMisAEchelle, AfficherMessageAvantOuvrirEcranMisAEchelle, bool, true,  estFormatAuMoins1_2, OPT_AUCUNE) \
    V(tailleBoutonsBarresOutils,                  TailleBoutonsBarresOutils,                  TTaillesBoutonsBarresOutils, TTaillesBoutonsBarresOutils::tbboStandards, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherBoutonRaccourcisClavier,            AfficherBoutonRaccourcisClavier,            bool, true,  estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherBoutonAide,                         AfficherBoutonAide,                         bool, true,  estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherBoutonConfiguration,                AfficherBoutonConfiguration,                bool, true,  estFormatAuMoins1_2, OPT_AUCUNE) \
    V(positionOnglets,                            PositionOnglets,                            TAlign, TAlign::alTop, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherTexteOnglets,                       AfficherTexteOnglets,                       bool, true,  estFormatAuMoins1_2, OPT_AUCUNE) \
    V(ouvrirRepertoireCopie,                      OuvrirRepertoireCopie,                      bool, true,  estFormatAuMoins1_6, OPT_AUCUNE) \
    V(repertoireDestinationCopie,                 RepertoireDestinationCopie,                 QString, zk::renvoieDossierBureau(), estFormatAuMoins1_6, OPT_AUCUNE) \
    V(dernierRepertoireFichierRecuperation,       DernierRepertoireFichierRecuperation,       QString, zk::renvoieDossierBureau(), estFormatAuMoins1_6, OPT_AUCUNE)
// clang-format on

class TParametresApplicationAutres : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_AUTRES, 0)

public:
    ZK_CLASSNAME(TParametresApplicationAutres)
    TParametresApplicationAutres();
    explicit TParametresApplicationAutres(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationAutres> clone() const { return cloneDe(*this); }
    bool injecte(const TParametresApplicationAutres &aClone) { return injecteDepuis(aClone); }

protected:
    // The journal's size is the program's, not the file's.
    void apresLecture(zk::IReadFlow &flux) override;

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

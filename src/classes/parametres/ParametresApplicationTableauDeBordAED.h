#pragma once
// Settings page: the AED dashboard (row colouring, short names, which columns are shown
// and in which order).
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// Columns 0 (number) and 1 (name) are fixed and always shown; the custom-colour column
// (17) is always shown; columns 2 to 16 may be hidden; 2 to 17 may be reordered.
// clang-format off
#define THRX_PARAMETRES_TABLEAU_DE_BORD_AED(V, R) \
    V(modeColoration,                              ModeColoration,                              TModeColorationTableauDeBordAED, TModeColorationTableauDeBordAED::tmcCouleurAED, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDiminutifs,                          AfficherDiminutifs,                          bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneSexe,                         AfficherColonneSexe,                         bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneDateAnniversaire,             AfficherColonneDateAnniversaire,             bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneQuotite,                      AfficherColonneQuotite,                      bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneHoraireHebdomadaire,          AfficherColonneHoraireHebdomadaire,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneHeuresAuContrat,              AfficherColonneHeuresAuContrat,              bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneDebutDeContrat,               AfficherColonneDebutDeContrat,               bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneFinDeContrat,                 AfficherColonneFinDeContrat,                 bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneSemainesTravaillees,          AfficherColonneSemainesTravaillees,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneAnneesExperience,             AfficherColonneAnneesExperience,             bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneEnCDI,                        AfficherColonneEnCDI,                        bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneEnFormation,                  AfficherColonneEnFormation,                  bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonnePriseEnCompteCreditFormation, AfficherColonnePriseEnCompteCreditFormation, bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneCouleurPersonnalisee,         AfficherColonneCouleurPersonnalisee,         bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneSexe,                           IndiceColonneSexe,                           int,  2,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneDateAnniversaire,               IndiceColonneDateAnniversaire,               int,  3,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneQuotite,                        IndiceColonneQuotite,                        int,  4,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneHoraireHebdomadaire,            IndiceColonneHoraireHebdomadaire,            int,  5,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneHeuresAuContrat,                IndiceColonneHeuresAuContrat,                int,  6,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneDebutDeContrat,                 IndiceColonneDebutDeContrat,                 int,  7,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneFinDeContrat,                   IndiceColonneFinDeContrat,                   int,  8,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneSemainesTravaillees,            IndiceColonneSemainesTravaillees,            int,  9,     TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneAnneesExperience,               IndiceColonneAnneesExperience,               int,  10,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneEnCDI,                          IndiceColonneEnCDI,                          int,  11,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneEnFormation,                    IndiceColonneEnFormation,                    int,  12,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonnePriseEnCompteCreditFormation,   IndiceColonnePriseEnCompteCreditFormation,   int,  13,    TOUS_FORMATS, OPT_AUCUNE) \
    V(indiceColonneCouleurPersonnalisee,           IndiceColonneCouleurPersonnalisee,           int,  17,    TOUS_FORMATS, OPT_AUCUNE) \
    V(typeClarteCouleurs,                          TypeClarteCouleurs,                          zk::TypeClarteCouleurs, zk::TypeClarteCouleurs::tccTresClaires, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneNumeroPortable,               AfficherColonneNumeroPortable,               bool, false, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneEmail,                        AfficherColonneEmail,                        bool, false, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherColonneAutreInformationEventuelle,   AfficherColonneAutreInformationEventuelle,   bool, false, estFormatAuMoins1_2, OPT_AUCUNE) \
    V(indiceColonneNumeroPortable,                 IndiceColonneNumeroPortable,                 int,  14,    estFormatAuMoins1_2, OPT_AUCUNE) \
    V(indiceColonneEmail,                          IndiceColonneEmail,                          int,  15,    estFormatAuMoins1_2, OPT_AUCUNE) \
    V(indiceColonneAutreInformationEventuelle,     IndiceColonneAutreInformationEventuelle,     int,  16,    estFormatAuMoins1_2, OPT_AUCUNE) \
    V(afficherBarreOutilsEnHaut,                   AfficherBarreOutilsEnHaut,                   bool, true,  estFormatAuMoins1_2, OPT_AUCUNE)
// clang-format on

class TParametresApplicationTableauDeBordAED : public TParametresApplicationClasseDeBase
{
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_TABLEAU_DE_BORD_AED, 0)

public:
    ZK_CLASSNAME(TParametresApplicationTableauDeBordAED)
    TParametresApplicationTableauDeBordAED();
    explicit TParametresApplicationTableauDeBordAED(zk::IReadFlow &flux);

    std::unique_ptr<TParametresApplicationTableauDeBordAED> clone() const { return cloneDe(*this); }
    bool injecte(const TParametresApplicationTableauDeBordAED &aClone) { return injecteDepuis(aClone); }

    bool estAffichee(TTypeColonneTableauDeBordAED aTypeColonne) const;
    // From the dashboard's own menu: stored directly, the change flag untouched.
    void fixeVisibilite(TTypeColonneTableauDeBordAED aTypeColonne, bool aVisible);
    int renvoieIndice(TTypeColonneTableauDeBordAED aTypeColonne) const;
    void fixeIndice(TTypeColonneTableauDeBordAED aTypeColonne, int aIndice);
    void permuteIndices(TTypeColonneTableauDeBordAED aTypeColonne1, TTypeColonneTableauDeBordAED aTypeColonne2);
    // The first column at that position; the number column when none is.
    TTypeColonneTableauDeBordAED renvoieTypeColonne(int aIndice) const;

protected:
    // Older files had no 1.2 columns: the custom colour goes back last. Positions that
    // are not a permutation of 2..17 are reset.
    void apresLecture(zk::IReadFlow &flux) override;

private:
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

/*
 * Declares a settings page whose own values come from one list macro. Each V entry gives a name in
 * two spellings, a type, a starting value, the formats concerned and an option; R is accepted but
 * not used by the list. The class expands the list for its members and the source file expands it
 * again for the description table, so one V line is enough to add a setting to both. The switches
 * are bool, the thicknesses are int entries marked OPT_POSITIF, and the rounding and chart choices
 * are enums. A copy leaves through clone and its values come back through injecte.
 */
#pragma once
// Settings page: how the week-by-week activity detail of one AED is shown (table and chart).
#include "src/classes/parametres/ParametresApplicationClasseDeBase.h"

#include <memory>

namespace thrx {

// clang-format off
#define THRX_PARAMETRES_DETAIL_ACTIVITE_AED(V, R) \
    V(ongletTableau,                               OngletTableau,                               bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherTravailHebdomadaire,                 AfficherTravailHebdomadaire,                 bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDetailTravailHebdomadaire,           AfficherDetailTravailHebdomadaire,           bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherTravailAnnuel,                       AfficherTravailAnnuel,                       bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherTravailHorsContrat,                  AfficherTravailHorsContrat,                  bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherAbsencesRattrapables,                AfficherAbsencesRattrapables,                bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherColonneNumeroSemaine,                AfficherColonneNumeroSemaine,                bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(colorerSemaineCourante,                      ColorerSemaineCourante,                      bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherJusteJusquaSemaineCourante,          AfficherJusteJusquaSemaineCourante,          bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherAutomatiquementSemaineDansSemainier, AfficherAutomatiquementSemaineDansSemainier, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherUniquementSemainesTravaillees,       AfficherUniquementSemainesTravaillees,       bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarHoraireHebdomadaireCouleurFondPartieVideAutomatique, ProgressBarHoraireHebdomadaireCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique, ProgressBarPourcentageOccupationHebdomadaireCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage, ProgressBarPourcentageOccupationHebdomadaireTypeArrondiPourcentage, TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapDixieme, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique, ProgressBarTempsTravailAnnuelCumuleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique, ProgressBarPourcentageOccupationAnnuelleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarPourcentageOccupationAnnuelleTypeArrondiPourcentage, ProgressBarPourcentageOccupationAnnuelleTypeArrondiPourcentage, TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapDixieme, TOUS_FORMATS, OPT_AUCUNE) \
    V(progressBarCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique, ProgressBarCagnotteHoraireDisponibleCouleurFondPartieVideAutomatique, bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(graphiqueAffiche,                            GraphiqueAffiche,                            TGraphiqueAffiche, TGraphiqueAffiche::tgaTravailAnnuelCumule, TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherDroiteHorizontale,                   AfficherDroiteHorizontale,                   bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherEtiquetteDroiteHorizontale,          AfficherEtiquetteDroiteHorizontale,          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherPourcentage,                         AfficherPourcentage,                         bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherUnPourcentageSurDeux,                AfficherUnPourcentageSurDeux,                bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(nePasAfficherPourcentageNul,                 NePasAfficherPourcentageNul,                 bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(colorerGraphiqueSemaineCourante,             ColorerGraphiqueSemaineCourante,             bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(afficherGraphiqueJusteSemainesTravaillees,   AfficherGraphiqueJusteSemainesTravaillees,   bool, false, TOUS_FORMATS, OPT_AUCUNE) \
    V(activerSuiviSouris,                          ActiverSuiviSouris,                          bool, true,  TOUS_FORMATS, OPT_AUCUNE) \
    V(epaisseurLigneHorizontaleCrosshairTravailHebdomadaire,       EpaisseurLigneHorizontaleCrosshairTravailHebdomadaire,       int, 2, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurLigneHorizontaleCrosshairTravailAnnuel,             EpaisseurLigneHorizontaleCrosshairTravailAnnuel,             int, 2, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurLigneVerticaleCrosshairTravailHebdomadaire,         EpaisseurLigneVerticaleCrosshairTravailHebdomadaire,         int, 2, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurLigneVerticaleCrosshairTravailAnnuel,               EpaisseurLigneVerticaleCrosshairTravailAnnuel,               int, 2, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitContourEtiquetteCrosshairXTravailHebdomadaire, EpaisseurTraitContourEtiquetteCrosshairXTravailHebdomadaire, int, 1, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitContourEtiquetteCrosshairXTravailAnnuel,       EpaisseurTraitContourEtiquetteCrosshairXTravailAnnuel,       int, 1, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitContourEtiquetteCrosshairYTravailHebdomadaire, EpaisseurTraitContourEtiquetteCrosshairYTravailHebdomadaire, int, 1, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurTraitContourEtiquetteCrosshairYTravailAnnuel,       EpaisseurTraitContourEtiquetteCrosshairYTravailAnnuel,       int, 1, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurDroiteHorizontaleTravailHebdomadaire,               EpaisseurDroiteHorizontaleTravailHebdomadaire,               int, 3, TOUS_FORMATS, OPT_POSITIF) \
    V(epaisseurDroiteHorizontaleTravailAnnuel,                     EpaisseurDroiteHorizontaleTravailAnnuel,                     int, 3, TOUS_FORMATS, OPT_POSITIF) \
    V(typeArrondiGraphique,                        TypeArrondiGraphique,                        TTypeArrondiPourcentage, TTypeArrondiPourcentage::tapUnite, TOUS_FORMATS, OPT_AUCUNE)
// clang-format on

class TParametresApplicationDetailActiviteAED : public TParametresApplicationClasseDeBase
{
    // The macro named here has to be the one the source file gives to
    // THRX_DESCRIPTIONS_PARAMETRES: members and descriptions then follow the same entries in the
    // same order. A setting written by hand in the class would have no description. The public
    // label below also matters, as it sets the access of what follows whatever access the macro
    // leaves behind.
    THRX_PAGE_PARAMETRES(THRX_PARAMETRES_DETAIL_ACTIVITE_AED, 0)

public:
    ZK_CLASSNAME(TParametresApplicationDetailActiviteAED)
    TParametresApplicationDetailActiviteAED();
    // Delegates to the default constructor, so the base class already has its description table
    // when Read starts. Since that constructor has then completed, an exception thrown while
    // reading still runs the destructor. The keyword explicit keeps a flow from being converted
    // silently into a page.
    explicit TParametresApplicationDetailActiviteAED(zk::IReadFlow &flux);

    // The result is typed as this page, so the caller needs no cast, and the unique_ptr makes the
    // caller its owner. Changes made to the copy reach this page only when it is handed to
    // injecte.
    std::unique_ptr<TParametresApplicationDetailActiviteAED> clone() const { return cloneDe(*this); }
    // Takes this exact page type, so the copy of another page is refused at compile time. The
    // answer tells whether a value changed: if a clone's epaisseurDroiteHorizontaleTravailAnnuel
    // goes from 3 to 5, the first injecte gives true, and a second one with the same clone gives
    // false.
    bool injecte(const TParametresApplicationDetailActiviteAED &aClone) { return injecteDepuis(aClone); }

private:
    // Static because the constructor calls it in its initialiser list, before the base class is
    // built, when no member of the object can be used yet. Every instance shares the one table it
    // returns by reference.
    static const TDescriptionsParametres &descriptionsPage();
};

} // namespace thrx

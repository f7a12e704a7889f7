/*
 * Implements the roles that need more than one table lookup: a choice between two roles, a
 * lightened colour, or a background held in process-wide variables. The table and those variables
 * are separate stores, which is why restoring the defaults takes two calls.
 */
#include "src/classes/TTheme.h"

#include "src/classes/modele/RoutinesCouleurs.h"

namespace thrx {

namespace {
constexpr int POURCENTAGE_ECLAIRCISSEMENT = 20;
}

TTheme::TTheme(TCouleursApplication &aCouleursApplication) : FCouleursApplication(&aCouleursApplication) {}

void TTheme::valeursParDefaut()
{
    FCouleursApplication->valeursParDefaut();
    zk::initialiseApparenceParDefaut();
}

zk::TColor TTheme::couleurBarretteCompleteIncomplete(bool aComplete) const
{
    return aComplete ? couleurBarretteComplete() : couleurBarretteIncomplete();
}

zk::TColor TTheme::couleurBarretteEffectif(int aEffectif, bool aUtiliserCouleur) const
{
    // Tested before the count, so without colours a count of 0 is not told apart. With them, only
    // exactly 0 gives the "none" colour.
    if (!aUtiliserCouleur)
        return couleurBarretteEffectifAucuneCouleur();
    return aEffectif == 0 ? couleurBarretteEffectifNul() : couleurBarretteEffectifNonNul();
}

zk::TColor TTheme::couleurLigneTableauDeBordAED(int aLigne) const
{
    // Compared with 0, since the remainder of a negative odd row is -1 in C++: row -3 is odd, row
    // -2 even.
    return aLigne % 2 == 0 ? couleurTableauDeBordAEDFondLignePaire() : couleurTableauDeBordAEDFondLigneImpaire();
}

zk::TColor TTheme::couleurGroupeAujourdhui() const
{
    // Lightened at each call; the table keeps the original shade, so repeated calls do not lighten
    // it further.
    return eclaircitCouleur(FCouleursApplication->couleur(304), POURCENTAGE_ECLAIRCISSEMENT);
}

zk::TColor TTheme::couleurCelluleEtablissementFerme() const
{
    return eclaircitCouleur(FCouleursApplication->couleur(111), POURCENTAGE_ECLAIRCISSEMENT);
}

zk::TColor TTheme::couleurCelluleInternat() const
{
    return eclaircitCouleur(FCouleursApplication->couleur(110), POURCENTAGE_ECLAIRCISSEMENT);
}

zk::TColor TTheme::couleurFondBodyHtPanel() const
{
    return zk::COULEUR_BODY;
}

void TTheme::fixeCouleurFondBodyHtPanel(zk::TColor aCouleur)
{
    // Seen at once by every TTheme object, since no theme holds its own background.
    zk::COULEUR_BODY = aCouleur;
}

zk::TColor TTheme::couleurFondPanneauPrincipalBoiteDeDialogue() const
{
    return zk::COULEUR_PANNEAU_PRINCIPAL;
}

void TTheme::fixeCouleurFondPanneauPrincipalBoiteDeDialogue(zk::TColor aCouleur)
{
    zk::COULEUR_PANNEAU_PRINCIPAL = aCouleur;
}

zk::TColor TTheme::couleurFondPanneauDuBasBoiteDeDialogue() const
{
    return zk::COULEUR_PANNEAU_BAS;
}

void TTheme::fixeCouleurFondPanneauDuBasBoiteDeDialogue(zk::TColor aCouleur)
{
    zk::COULEUR_PANNEAU_BAS = aCouleur;
}

} // namespace thrx

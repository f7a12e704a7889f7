/*
 * Forwards colour requests to zk::TNuancier, with no calculation, check or state of its own. It
 * settles only the contrast method for font colours and the plain vector in which a series of
 * random colours is returned.
 */
#include "src/classes/modele/RoutinesCouleurs.h"

namespace thrx {

zk::TColor renvoieCouleurFonteContrastee(zk::TColor aCouleurFond)
{
    // The method is fixed here, so callers get the same black or white for the same background.
    return zk::TNuancier::couleurFonteContrastee(aCouleurFond, zk::TypeMethodeFonteContrastee::tmfcMethodeHSP147);
}

zk::TColor eclaircitCouleur(zk::TColor aCouleur, int aPourcentage)
{
    return zk::TNuancier::eclaircirCouleurPourcentage(aCouleur, aPourcentage);
}

zk::TColor assombritCouleur(zk::TColor aCouleur, double aDelta)
{
    return zk::TNuancier::assombrirCouleur(aCouleur, aDelta);
}

zk::TColor renvoieCouleurAleatoireClaire(zk::TypeClarteCouleurs aTypeClarte, std::uint8_t aSaturationMin,
                                         std::uint8_t aSaturationMax)
{
    return zk::TNuancier::couleurAleatoireClaire(aTypeClarte, aSaturationMin, aSaturationMax);
}

std::vector<zk::TColor> renvoieCouleursAleatoiresClaires(int aNombre, zk::TypeClarteCouleurs aTypeClarte,
                                                         std::uint8_t aSaturationMin, std::uint8_t aSaturationMax)
{
    // Returned by value, the colours no longer depend on the toolkit's result object once the call
    // ends.
    return zk::TNuancier::couleursAleatoiresClaires(aNombre, aTypeClarte, aSaturationMin, aSaturationMax)->couleurs();
}

} // namespace thrx

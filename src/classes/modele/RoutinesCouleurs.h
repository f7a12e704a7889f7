#pragma once
// The program's way into the colour toolkit (zk/src/classes/TNuancier.h): the theme, the
// calendars, the progress bars and the views choose and shade colours through these.
#include "zk/src/classes/TNuancier.h"

#include <cstdint>
#include <vector>

namespace thrx {

// Black or white, readable on the background (perceived brightness below 146.8: white).
zk::TColor renvoieCouleurFonteContrastee(zk::TColor aCouleurFond);
// Each channel blended towards white: 100 keeps the colour, 0 gives white.
zk::TColor eclaircitCouleur(zk::TColor aCouleur, int aPourcentage);
// HSL lightness lowered by aDelta points.
zk::TColor assombritCouleur(zk::TColor aCouleur, double aDelta);
// A light colour of a random hue.
zk::TColor renvoieCouleurAleatoireClaire(zk::TypeClarteCouleurs aTypeClarte, std::uint8_t aSaturationMin,
                                         std::uint8_t aSaturationMax);
// aNombre light colours, different from one another when possible.
std::vector<zk::TColor> renvoieCouleursAleatoiresClaires(int aNombre, zk::TypeClarteCouleurs aTypeClarte,
                                                         std::uint8_t aSaturationMin, std::uint8_t aSaturationMax);

} // namespace thrx

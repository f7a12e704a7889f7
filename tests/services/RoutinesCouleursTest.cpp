// The program's colour routines over the toolkit.
#include "src/classes/modele/RoutinesCouleurs.h"

#include <gtest/gtest.h>
#include <set>

using namespace thrx;

TEST(RoutinesCouleurs, FonteContrasteeParLaLuminositePercue)
{
    EXPECT_EQ(renvoieCouleurFonteContrastee(0x000000), zk::COULEUR_BLANC);
    EXPECT_EQ(renvoieCouleurFonteContrastee(0xFFFFFF), zk::COULEUR_NOIR);
    // In a grey the three channels are equal, so its weighted luminosity is the channel value. 140
    // and 147 thus sit just either side of the threshold.
    EXPECT_EQ(renvoieCouleurFonteContrastee(0x8C8C8C), zk::COULEUR_BLANC); // 140 < 146.8
    EXPECT_EQ(renvoieCouleurFonteContrastee(0x939393), zk::COULEUR_NOIR);  // 147
}

TEST(RoutinesCouleurs, EclaircirAssombrirEtTirages)
{
    EXPECT_EQ(eclaircitCouleur(0x000000, 20), 0xCCCCCC);
    // 0x33 is 51 of 255, a lightness of 20 %. Taking off 30 must stop at black, not wrap round.
    EXPECT_EQ(assombritCouleur(0x333333, 30), 0x000000);
    const std::vector<zk::TColor> couleurs =
        renvoieCouleursAleatoiresClaires(6, zk::TypeClarteCouleurs::tccClaires, 30, 60);
    ASSERT_EQ(couleurs.size(), 6u);
    EXPECT_EQ(std::set<zk::TColor>(couleurs.begin(), couleurs.end()).size(), 6u);
    const zk::TColor claire = renvoieCouleurAleatoireClaire(zk::TypeClarteCouleurs::tccTresClaires, 30, 60);
    // Channels are whole numbers, so the lightness can miss 95 slightly.
    EXPECT_NEAR(zk::TConvertisseurCouleur::LuminanceHSL(claire), 95, 0.5);
}

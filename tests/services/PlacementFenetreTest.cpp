// The main window's placement file and the rules that keep the window on screen.
#include "src/classes/PlacementFenetre.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using thrx::TPlacementFenetre;

TEST(PlacementFenetre, FichierEtDefauts)
{
    testsupport::DossierTemporaire dossier;
    const QString ini = dossier.chemin("Horaxis.ini");
    EXPECT_FALSE(thrx::lisPlacementFenetre(ini).has_value());

    // Keys missing: the defaults 10, 10, 600, 400, false.
    testsupport::ecrireOctets(ini, "[position]\nleft=70\nwidth=abc\n");
    TPlacementFenetre attendu;
    attendu.FLeft = 70;
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), attendu);
    // A file that holds other memories but no placement: never placed.
    for (const char *autre : {"[autre]\nleft=70\n", "[position]\nautre=1\n", ""}) {
        testsupport::ecrireOctets(ini, autre);
        EXPECT_FALSE(thrx::lisPlacementFenetre(ini).has_value()) << autre;
    }
    testsupport::ecrireOctets(ini, "[position]\nmax=false\n");
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), TPlacementFenetre());

    const TPlacementFenetre p{-30, 45, 1200, 700, true};
    ASSERT_TRUE(thrx::ecrisPlacementFenetre(ini, p));
    EXPECT_EQ(thrx::lisPlacementFenetre(ini), p);
    EXPECT_TRUE(testsupport::lireOctets(ini).contains("[position]"));
}

TEST(PlacementFenetre, SurLEcran)
{
    // First run: 600 x 400 centred on 1366 x 768.
    EXPECT_EQ(thrx::centreSurEcran(QSize(600, 400), QRect(0, 0, 1366, 768)), QRect(383, 184, 600, 400));
    // A screen smaller than the window: the window takes the screen.
    EXPECT_EQ(thrx::centreSurEcran(QSize(1600, 900), QRect(0, 0, 1366, 768)), QRect(0, 0, 1366, 768));

    struct Cas
    {
        TPlacementFenetre sauve;
        QRect bureau;
        QRect attendu;
    };
    const Cas cas[] = {
        // Saved on a second monitor at the right that is gone.
        {{2500, 100, 800, 600, false}, QRect(0, 0, 1920, 1080), QRect(1120, 100, 800, 600)},
        // Above and left of the desktop.
        {{-400, -50, 800, 600, false}, QRect(0, 0, 1920, 1080), QRect(0, 0, 800, 600)},
        // Below, and larger than the desktop: shrunk to it.
        {{10, 5000, 3000, 2000, false}, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
        // A desktop that does not start at 0.
        {{0, 0, 600, 400, false}, QRect(100, 30, 1280, 1000), QRect(100, 30, 600, 400)},
        // Already on screen: unchanged.
        {{10, 10, 600, 400, false}, QRect(0, 0, 1366, 768), QRect(10, 10, 600, 400)},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(thrx::rameneSurBureau(c.sauve, c.bureau), c.attendu);
}

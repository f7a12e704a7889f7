// A window's least size leaves room on its screen's work area for the window manager's frame.
#include "zk/src/gui/TailleMinimaleALEcran.h"

#include "tests/support/TestSupport.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>

using testsupport::essaieLigne;

TEST(TailleMinimaleALEcran, LaissePlaceAuCadre)
{
    const QSize voulue(600, 400);
    const struct
    {
        const char *nom;
        QSize zone;
        QSize cadre;
        QSize minimum;
    } cas[] = {
        {"grand écran", {1366, 768}, {8, 38}, {600, 400}},
        {"écran de 600 x 400, cadre pas encore dessiné", {600, 400}, {0, 0}, {584, 350}},
        {"écran de 600 x 400, bordure mince de la plateforme", {600, 400}, {4, 4}, {584, 350}},
        {"écran de 600 x 400, barre de titre de 30 pixels", {600, 400}, {8, 38}, {584, 350}},
        {"écran de 600 x 400, grand cadre", {600, 400}, {20, 70}, {580, 330}},
        {"zone basse sous un tableau de bord", {1024, 420}, {8, 38}, {600, 370}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(zk::tailleMinimaleSurEcran(voulue, c.zone, c.cadre), c.minimum) << c.nom;
}

// Whatever the sizes: never larger than asked, all that is asked where the window fits with its
// frame (at least the room kept for one), and then the window with that frame fits the work area.
TEST(TailleMinimaleALEcran, TientAvecSonCadreSurToutEcran)
{
    std::mt19937 alea(20251216);
    std::uniform_int_distribution<int> cote(1, 2000), bord(0, 120);
    for (int n = 0; n < 500; ++n) {
        const QSize voulue(cote(alea), cote(alea)), zone(cote(alea), cote(alea)), cadre(bord(alea), bord(alea));
        essaieLigne(std::to_string(n), [&] {
            const QSize minimum = zk::tailleMinimaleSurEcran(voulue, zone, cadre);
            const QSize autour = cadre.expandedTo(QSize(16, 50));
            for (auto [m, v, z, c] : {std::tuple{minimum.width(), voulue.width(), zone.width(), autour.width()},
                                      std::tuple{minimum.height(), voulue.height(), zone.height(), autour.height()}}) {
                EXPECT_GE(m, 1);
                EXPECT_LE(m, v);
                if (v + c <= z)
                    EXPECT_EQ(m, v);
                if (z > c)
                    EXPECT_LE(m + c, z);
            }
        });
    }
}

// Installed on a window, it keeps to the window's screen from the start.
TEST(TailleMinimaleALEcran, SuitLEcranDeLaFenetre)
{
    QWidget fenetre;
    const QSize zone = QGuiApplication::primaryScreen()->availableGeometry().size();
    zk::borneTailleMinimaleALEcran(fenetre, zone);
    EXPECT_EQ(fenetre.minimumSize(), zk::tailleUtileFenetre(zone));
    fenetre.show();
    EXPECT_EQ(fenetre.minimumSize(),
              zk::tailleMinimaleSurEcran(zone, zone, fenetre.frameGeometry().size() - fenetre.size()));
}

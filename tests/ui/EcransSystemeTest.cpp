// The monitors as the offscreen platform shows them, in a system snapshot.
#include "zk/src/gui/EcransSysteme.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace zk;

// Reads the screens around a widget that is never shown, checks that numbering, sizes and the
// single main monitor are consistent, then compares the count with a snapshot built from a second
// reading.
TEST(EcransSysteme, ReleveHorsEcran)
{
    QWidget fenetre;
    const TEcrans ecrans = releveEcrans(&fenetre);
    // Fatal on an empty list, because getMoniteur(0) is dereferenced at the end.
    ASSERT_GE(ecrans.moniteurs.size(), 1u);
    int principaux = 0;
    for (std::size_t i = 0; i < ecrans.moniteurs.size(); ++i) {
        const TMoniteur &moniteur = ecrans.moniteurs[i];
        // Numbers start at 1: index 0 expects 1.
        EXPECT_EQ(moniteur.numero(), static_cast<int>(i) + 1);
        EXPECT_GT(moniteur.largeur(), 0);
        EXPECT_GT(moniteur.hauteur(), 0);
        EXPECT_GT(moniteur.ppi(), 0);
        principaux += moniteur.principal() ? 1 : 0;
    }
    EXPECT_EQ(principaux, 1);
    EXPECT_EQ(ecrans.largeurEcranActuel, ecrans.largeurEcranPrincipal);
    EXPECT_GT(ecrans.hauteurEcranPrincipal, 0);

    const TInformationsSysteme infos(1024, releveEcrans());
    EXPECT_EQ(infos.nombreMoniteurs(), static_cast<int>(ecrans.moniteurs.size()));
    EXPECT_GE(infos.getMoniteur(0)->agrandissementEcran(), 100);
}

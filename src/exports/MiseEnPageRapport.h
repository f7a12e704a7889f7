#pragma once
// The page set-up every report sheet gets, in the preview and in the file alike: A4, the
// report's orientation, margins of 2 cm (header and footer 1 cm), the fit and centring
// options, and the six header and footer texts computed when the sheet is built.
#include "zk/src/classes/TClasseur.h"

namespace thrx {

struct TMiseEnPageRapport
{
    zk::TOrientationPage orientation = zk::TOrientationPage::topPaysage;
    bool ajusterSurUnePage = false;
    bool centrerHorizontalement = false;
    bool centrerVerticalement = false;
    zk::TEnteteOuPied entete;
    zk::TEnteteOuPied pied;
};

// Makes sheet aFeuille the active one, names it (a name spreadsheets accept, see
// TClasseur::nomFeuilleValide) and sets its page.
void prepareFeuilleRapport(zk::TClasseur &aClasseur, int aFeuille, const QString &aNom,
                           const TMiseEnPageRapport &aMiseEnPage);

// Columns aPremiere..aDerniere fitted to their texts (factor 1.1), then all set to the
// widest of them.
void egaliseLargeursColonnes(zk::TFeuille &aFeuille, int aPremiere, int aDerniere);

} // namespace thrx

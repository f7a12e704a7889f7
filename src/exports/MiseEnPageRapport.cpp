/*
 * Gives a report sheet its name and page set-up before it is filled, and evens out its column
 * widths once its texts are written.
 */
#include "src/exports/MiseEnPageRapport.h"

#include "zk/src/RoutinesClasseur.h"
#include "zk/src/gui/TRenduClasseur.h"

#include <algorithm>

namespace thrx {

void prepareFeuilleRapport(zk::TClasseur &aClasseur, int aFeuille, const QString &aNom,
                           const TMiseEnPageRapport &aMiseEnPage)
{
    // The header and footer call below takes no sheet index, so the sheet has to be the active one
    // first.
    aClasseur.fixeFeuilleActive(aFeuille);
    aClasseur.nommeFeuille(aFeuille, aNom);
    zk::TMiseEnPage &page = aClasseur.feuille(aFeuille).miseEnPage();
    // Starting from a default set-up keeps no setting from an earlier preparation of the same
    // sheet.
    page = zk::TMiseEnPage{};
    page.orientation = aMiseEnPage.orientation;
    page.ajusterSurUnePage = aMiseEnPage.ajusterSurUnePage;
    page.centrerHorizontalement = aMiseEnPage.centrerHorizontalement;
    page.centrerVerticalement = aMiseEnPage.centrerVerticalement;
    zk::fixeEnteteEtPiedDePage(aClasseur, aMiseEnPage.entete.gauche, aMiseEnPage.entete.centre,
                               aMiseEnPage.entete.droite, aMiseEnPage.pied.gauche, aMiseEnPage.pied.centre,
                               aMiseEnPage.pied.droite);
}

void egaliseLargeursColonnes(zk::TFeuille &aFeuille, int aPremiere, int aDerniere)
{
    if (aDerniere < aPremiere)
        return;
    zk::TRenduClasseur::ajusteLargeursColonnes(aFeuille, aPremiere, aDerniere, 1.1);
    // Two passes, since the widest column is known only after each has been looked at.
    double largeur = 0.0;
    for (int c = aPremiere; c <= aDerniere; ++c)
        largeur = std::max(largeur, aFeuille.largeurColonne(c));
    for (int c = aPremiere; c <= aDerniere; ++c)
        aFeuille.fixeLargeurColonne(c, largeur);
}

} // namespace thrx

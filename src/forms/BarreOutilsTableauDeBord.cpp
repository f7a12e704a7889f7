/*
 * Gives the dashboards' button bars their common part. ajouteBoutonsCommuns creates the buttons
 * and returns their indices, which the caller keeps and hands to afficheBoutonsCommuns to apply
 * the visibility settings. The settings page can be reached by button or by key, both through the
 * same callback of the context and both closed in viewer mode.
 */
#include "src/forms/BarreOutilsTableauDeBord.h"

#include "src/classes/RoutinesWeb.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/forms/ContexteTableauDeBord.h"
#include "src/interface/RoutinesFormulaires.h"

#include "zk/src/gui/BarreOutils.h"
#include "zk/src/gui/RoutinesShell.h"

namespace thrx {

int tailleGlyphesTableauDeBord(const TParametresApplication &aParametres)
{
    const int t =
        TTaillesBoutonsBarresOutilsAssistant::renvoieTailleEnPixels(aParametres.autres()->tailleBoutonsBarresOutils());
    // A size of zero or less is taken as no usable size and replaced by 24, so callers get a
    // positive number.
    return t > 0 ? t : 24;
}

TBoutonsCommunsTableauDeBord ajouteBoutonsCommuns(zk::TBarreOutils &aBarre, const TContexteTableauDeBord &aContexte,
                                                  const QString &aPageAide, const QString &aHintConfiguration,
                                                  int aOnglet, int aPageParametres)
{
    TBoutonsCommunsTableauDeBord b;
    // The page name is captured by value because the click comes long after this function has
    // returned, when the caller's string may be gone.
    b.aide = aBarre.ajouteBoutonAuBout(
        2, QStringLiteral("Afficher la page d'aide de cet écran (connexion à Internet nécessaire)"), [aPageAide] {
            executeAvecGarde("TableauDeBord.aide", [aPageAide] { zk::ouvreURL(renvoieURLPageAide(aPageAide)); });
        });
    b.raccourcis =
        aBarre.ajouteBoutonAuBout(0, QStringLiteral("Voir les raccourcis clavier [K]"), [&aContexte, aOnglet] {
            // The callback is tested at the click, not when the bar is built, so it may be set in
            // the context later. Calling an empty std::function would throw; here the click simply
            // does nothing.
            if (aContexte.callbackRaccourcisClavier)
                executeAvecGarde("TableauDeBord.raccourcis",
                                 [&aContexte, aOnglet] { aContexte.callbackRaccourcisClavier(aOnglet); });
        });
    b.configuration = aBarre.ajouteBoutonAuBout(1, aHintConfiguration, [&aContexte, aPageParametres] {
        if (aContexte.callbackConfiguration)
            executeAvecGarde("TableauDeBord.configuration",
                             [&aContexte, aPageParametres] { aContexte.callbackConfiguration(aPageParametres); });
    });
    // Nothing changed there could be saved in viewer mode.
    aBarre.setEnabled(b.configuration, !aContexte.visionneuse);
    // Viewer mode was read once for the button's state: a later change of the context does not
    // update the bar, whereas toucheConfiguration reads it at each call.
    return b;
}

void afficheBoutonsCommuns(zk::TBarreOutils &aBarre, const TBoutonsCommunsTableauDeBord &aBoutons,
                           const TParametresApplication &aParametres)
{
    // Only visibility is set here, so it can be run again after the settings change; the settings
    // button keeps its enabled state. The indices must come from ajouteBoutonsCommuns on this same
    // bar, as a default structure holds -1.
    const TParametresApplicationAutres &autres = *aParametres.autres();
    aBarre.setVisible(aBoutons.aide, autres.afficherBoutonAide());
    aBarre.setVisible(aBoutons.raccourcis, autres.afficherBoutonRaccourcisClavier());
    aBarre.setVisible(aBoutons.configuration, autres.afficherBoutonConfiguration());
}

bool toucheConfiguration(const TContexteTableauDeBord &aContexte, int aTouche, int aPageParametres)
{
    // False leaves the key to the caller, which is also what happens to X in viewer mode.
    if (aContexte.visionneuse || aTouche != Qt::Key_X)
        return false;
    if (aContexte.callbackConfiguration)
        aContexte.callbackConfiguration(aPageParametres);
    // X counts as taken even when no callback is set, so the caller should not treat true as proof
    // that the settings were opened.
    return true;
}

} // namespace thrx

#pragma once
// What the button bars of the two dashboards share: the glyph size from the settings, the
// help, shortcuts and settings buttons at the right end (shown as the settings say), and
// the X key that opens the dashboard's settings page.
#include <QString>

namespace zk {
class TBarreOutils;
}

namespace thrx {

class TParametresApplication;
struct TContexteTableauDeBord;

struct TBoutonsCommunsTableauDeBord
{
    int aide = -1;
    int raccourcis = -1;
    int configuration = -1;
};

// The glyph size the other settings ask for (24 for a value outside the list).
int tailleGlyphesTableauDeBord(const TParametresApplication &aParametres);
// aContexte is kept by the buttons: it must outlive the bar.
TBoutonsCommunsTableauDeBord ajouteBoutonsCommuns(zk::TBarreOutils &aBarre, const TContexteTableauDeBord &aContexte,
                                                  const QString &aPageAide, const QString &aHintConfiguration,
                                                  int aOnglet, int aPageParametres);
void afficheBoutonsCommuns(zk::TBarreOutils &aBarre, const TBoutonsCommunsTableauDeBord &aBoutons,
                           const TParametresApplication &aParametres);
// Outside viewer mode the key X opens the settings page; true when the key was taken.
bool toucheConfiguration(const TContexteTableauDeBord &aContexte, int aTouche, int aPageParametres);

} // namespace thrx

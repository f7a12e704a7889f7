#pragma once
// The screen-resolution alert of the start-up: the main window's monitor, scaled, is
// smaller than the program is laid out for.
#include "src/classes/InformationsProgramme.h"

#include <QDialog>

#include <vector>

namespace zk {
class THtPanel;
}

namespace thrx {

class TFormAlerteResolutionEcran : public QDialog
{
    Q_OBJECT
public:
    TFormAlerteResolutionEcran(QWidget *aOwner, const QString &aCaption, const zk::TMoniteur &aMoniteur,
                               const QString &aNomProgramme, int aLargeurMinimale, int aHauteurMinimale);
    zk::THtPanel *pnlDescription() const { return FPnlDescription; }

private:
    zk::THtPanel *FPnlDescription;
};

// Shows the alert when the main window's monitor, scaled, is smaller than the minimum;
// true when it was shown. aMoniteurs: the machine's monitors, aNumeroMoniteur the main
// window's (none matching: nothing shown).
bool afficheAlerteResolutionEcran(QWidget *aOwner, const std::vector<zk::TMoniteur> &aMoniteurs, int aNumeroMoniteur,
                                  int aLargeurMinimale = LARGEUR_MINIMALE_ECRAN,
                                  int aHauteurMinimale = HAUTEUR_MINIMALE_ECRAN);

} // namespace thrx

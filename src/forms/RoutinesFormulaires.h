#pragma once
// The pieces every screen of the wizard and its dialogs builds the same way.
#include "zk/src/gui/THtPanelBuilder.h"

class QDialog;
class QToolButton;
class QWidget;

namespace zk {
class TFormHelper;
}

namespace thrx {

// The dialog's main panel ("pnlPrincipal"), filling the dialog above the kit's bottom
// panel.
QWidget *creePanneauPrincipal(QDialog &aForm);
// The kit with one centred "Fermer" button, always enabled: the calculators.
void configureBoutonFermer(zk::TFormHelper &aHelper);
// A flat icon button of a screen's button row; its caption shows only when the desktop
// theme has no such icon.
QToolButton *creeBoutonPlat(QWidget *aParent, const char *aNom, const char *aIcone, const char *aCaption,
                            const char *aHint);
// An explanation panel: no buttons, the information icon and the border in blue.
zk::THtPanelParametres parametresPanneauExplication();

} // namespace thrx

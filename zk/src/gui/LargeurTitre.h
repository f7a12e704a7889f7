#pragma once
// Room for a window's title: the window manager draws the title in the frame and cuts it
// when the window is too narrow, so a dialog with a long title is made wide enough for it.
#include <QString>

class QWidget;

namespace zk {

// The width a window needs for its title bar to show aTitre whole: the text in the title
// font (bold, as most window managers draw it) and room for the window's icon and its three
// frame buttons.
int largeurFenetrePourTitre(const QString &aTitre);

// Makes aFenetre at least as wide as its title needs, never beyond aLargeurMaxi. False when
// the title needs more than aLargeurMaxi: the caller may then give it a shorter title.
bool elargitPourTitre(QWidget &aFenetre, int aLargeurMaxi);

// The width aFenetre, not yet shown, needs for its title within the work area of its parent's
// screen (else the primary one): its title is shortened in its middle when even that area is
// too narrow. 0 without a screen.
int largeurTitreDansEcran(QWidget &aFenetre);
// Makes aFenetre at least that wide.
void elargitPourTitreDansEcran(QWidget &aFenetre);

// aTitre shortened in its middle (« … ») so that a window aLargeurFenetre wide shows it whole;
// aTitre itself when it fits.
QString titreRaccourci(const QString &aTitre, int aLargeurFenetre);

} // namespace zk

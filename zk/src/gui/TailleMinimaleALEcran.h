#pragma once
// A window's least size that leaves room, on its screen's work area, for the frame the window
// manager draws around it. A main window that asks for 600 x 400 on a screen of that size would
// be held higher than the screen once its title bar is added: its status bar would lie below the
// screen's edge, out of reach.
#include <QSize>

class QWidget;

namespace zk {

// The least size aVoulue on a work area of size aZone, when the window manager's frame takes
// aCadre around the window (frameGeometry less geometry): no larger than the work area less that
// frame. The frame counts at least as the room tailleUtileFenetre keeps for one: a frame not
// drawn yet, or a platform's thin border, stands for a title bar still to come.
QSize tailleMinimaleSurEcran(QSize aVoulue, QSize aZone, QSize aCadre);

// Keeps aFenetre's least size at aVoulue within its screen's work area as above: now, and each
// time it shows, moves (its frame drawn, another screen) or changes screen.
void borneTailleMinimaleALEcran(QWidget &aFenetre, QSize aVoulue);

} // namespace zk

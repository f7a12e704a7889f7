#pragma once
// Every box and dialog opens centred: on the window it belongs to when that is on screen (the
// main window, or the dialog that opened it), else on the main window when it is on screen,
// else on the work area of the screen; on the part of that window within the work area when it
// is larger than its screen. One filter on the application places them all as they
// show, whatever opened them (a message box, a dialog of the kit, Qt's own file dialog), so
// that no opener places its window itself; the window stays inside the work area.
//
// The filter places a window before the system shows it, then again while it is being shown
// when its own show sets its final size (a message box does), and again while it stays where it
// was placed and the window it is centred on moves or changes size (the window manager maximises
// the main window after the start's first boxes opened), or the program changes its size.
//
// What is centred and kept inside the work area is the frame, title bar included. Before the
// window manager has framed a window, its frame is taken alike the reference window's; once
// framed (its first exposure), a window placed with another frame than its own is placed again.
// The frame's sides are read from the system each time, and only trusted when they surround the
// window: while the window manager frames a window, its frame may be read not sized yet (1 x 1),
// which would put the box's corner at its window's centre.
//
// A window stays where it was placed while it stands at any of the places the filter gave it
// since it showed: the window manager echoes each of its moves, an earlier one after a later
// one on a busy machine, and such an echo is no move of hers. It echoes earlier sizes too: a
// window is placed at the size its move gives it back, within its minimum and maximum.
#include <QMargins>
#include <QPoint>

class QRect;
class QSize;
class QWidget;

namespace zk {

// The top-left corner of a frame of size aCadre centred on aReference, kept inside aZone (its
// top-left corner wins when the frame is larger than the zone).
QPoint coinCentre(QSize aCadre, const QRect &aReference, const QRect &aZone);

// The point to give QWidget::move so that the frame of a window of client size aTaille, whose
// frame adds aCadre around it, is centred on aReference inside aZone as coinCentre says.
// aDecalage is where QWidget::move puts the client area from the point it is given: the frame's
// top-left sides as Qt counts them for that window now (none before it is framed).
QPoint pointDeplacement(QSize aTaille, QMargins aCadre, QPoint aDecalage, const QRect &aReference, const QRect &aZone);

// The frame's sides when they surround the window (none negative), else none: read while the
// window manager frames the window, they may come from a frame not sized yet.
QMargins margesValides(QMargins aMarges);

// Whether aFenetre is a box or a dialog the filter places: a window of dialog type, not
// maximised nor full screen (the main window, tool windows, pop-ups and tooltips are not).
bool estFenetreACentrer(const QWidget *aFenetre);

// Places the window aFenetre as above, now.
void centreFenetre(QWidget *aFenetre);

// Installs the filter on the application once; later calls do nothing.
void installeCentrageFenetres();

} // namespace zk

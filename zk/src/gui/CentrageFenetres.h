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
// the main window after the start's first boxes opened).
//
// What is centred and kept inside the work area is the frame, title bar included. Before the
// window manager has framed a window, a move places its client area and the manager adds the
// frame around it: the frame's room, known from the reference window, is then added to the
// place, so that the title bar lands where the frame was meant to start, never above the screen.
#include <QMargins>
#include <QPoint>

class QRect;
class QSize;
class QWidget;

namespace zk {

// The top-left corner of a frame of size aCadre centred on aReference, kept inside aZone (its
// top-left corner wins when the frame is larger than the zone).
QPoint coinCentre(QSize aCadre, const QRect &aReference, const QRect &aZone);

// Whether a window's frame is there already: QWidget::move then places the frame, else its client
// area.
enum class TCadrePose : bool { non, oui };

// The point to give QWidget::move so that the frame of a window of client size aTaille, whose
// frame adds aCadre around it, is centred on aReference inside aZone as coinCentre says.
QPoint pointDeplacement(QSize aTaille, QMargins aCadre, TCadrePose aPose, const QRect &aReference, const QRect &aZone);

// Whether aFenetre is a box or a dialog the filter places: a window of dialog type, not
// maximised nor full screen (the main window, tool windows, pop-ups and tooltips are not).
bool estFenetreACentrer(const QWidget *aFenetre);

// Places the window aFenetre as above, now.
void centreFenetre(QWidget *aFenetre);

// Installs the filter on the application once; later calls do nothing.
void installeCentrageFenetres();

} // namespace zk

#pragma once
// The display that a run would open its window on, found before Qt's application object: that
// object aborts when its platform cannot reach its display, with a message that sends her to
// reinstall the program. The platform is read as that object reads it: -platform, else
// QT_QPA_PLATFORM, else X unless Wayland may be tried first; the X display is -display, else
// DISPLAY.
#include "src/classes/CommandLine.h"

#include <QProcessEnvironment>
#include <QString>

namespace thrx {

struct TAffichageLancement
{
    enum class TNature {
        aucun, // no platform chosen and no display named
        x11,   // the X display named below, which the run would surely use
        autre, // another platform (offscreen, Wayland...), or one Qt chooses: its own business
    };
    TNature FNature = TNature::aucun;
    // For x11: the display's name (empty: none named), and whether -display named it.
    QString FNomX;
    bool FParOption = false;
};

TAffichageLancement affichageLancement(const TOptionsAffichageQt &aOptionsQt,
                                       const QProcessEnvironment &aEnvironnement);

// Why the X server of the display aNom cannot be reached, in French, to follow « : »; empty when
// it answers. A connection tried as Qt's X platform tries it (its authority included), then closed.
QString raisonServeurXInjoignable(const QString &aNom);

} // namespace thrx

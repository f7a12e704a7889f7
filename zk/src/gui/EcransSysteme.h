#pragma once
// The machine's monitors as Qt sees them, for the system snapshot (TInformationsSysteme).
#include "zk/src/classes/TInformationsSysteme.h"

class QWidget;

namespace zk {

// Every screen of the running application, numbered from 1 in Qt's order; the
// "current" screen is the one that shows aFenetrePrincipale, or the primary screen when
// no window is given. Empty without a GUI application.
TEcrans releveEcrans(const QWidget *aFenetrePrincipale = nullptr);

} // namespace zk

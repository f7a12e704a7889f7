#pragma once
// The program's run once its application object exists, as main runs it: the start-up,
// the system's ends (signals, desktop session), the warnings before the window, then the
// window and its event loop. Answers the exit status.
//
// From the first line the signals are caught: one that comes while a box of the start is
// open (the window not shown yet, nothing changed) ends the run at once, status 0; once
// the window runs, it closes the window as its close request does, with the save.
#include "src/application/DemarrageProgramme.h"

#include <QStringList>

#include <functional>

namespace thrx {

class TFormPrincipale;

// aApresCreation (tests) runs on the window once made, before the warnings of the start.
int executeProgramme(const QStringList &aArguments, TInitialisationLibrairie aLibrairie,
                     const std::function<void(TFormPrincipale &)> &aApresCreation = {});

} // namespace thrx

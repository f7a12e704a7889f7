#pragma once
// The program's run once its application object exists, as main runs it: the start-up,
// the system's ends (signals, desktop session), the warnings before the window, then the
// window and its event loop. Answers the exit status.
//
// From the first line the signals are caught: one that comes while a box of the start is
// open (the window not shown yet, nothing changed) ends the run at once, status 0; once
// the window runs, it closes the window as its close request does, with the save.
#include "src/application/AffichageLancement.h"
#include "src/application/DemarrageProgramme.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>

namespace thrx {

class TFormPrincipale;

// What the program answers before its application object, which aborts where no display can be
// reached: its exit status and what it writes on its standard output and error.
struct TReponseSansFenetre
{
    int FCode = 0;
    QString FSortie;
    QString FErreurs;
};

// Why the X server of a display cannot be reached (French) within aDelaiMs, empty when it answers.
using TEssaiServeurX = std::function<QString(const QString &aNom, int aDelaiMs)>;

// The answer to a line that needs no window (-version, -help), to a line it does not understand
// when no display could show a box, and the end of a start with no display to open the window on
// (no display named, no platform chosen, platforms whose modules Qt lacks (aModule), or an X
// display whose server does not answer aEssaiServeurX, with no other platform after it), and the
// refusal of a bound for that server (VARIABLE_DELAI_X) it cannot read; nothing when the run goes
// on. aArguments are main's, Qt's own options included.
std::optional<TReponseSansFenetre> reponseSansFenetre(const QStringList &aArguments,
                                                      const QProcessEnvironment &aEnvironnement,
                                                      const TEssaiServeurX &aEssaiServeurX = raisonServeurXInjoignable,
                                                      const TModulePlateforme &aModule = modulePlateformeTrouve);

// Writes aReponse on aSortie (flushed) and aErreurs, and answers the exit status: aReponse's, or
// 1 with the French reason on aErreurs when its output could not be written.
int ecritReponseSansFenetre(const TReponseSansFenetre &aReponse, std::FILE *aSortie, std::FILE *aErreurs);

// aApresCreation (tests) runs on the window once made, before the warnings of the start.
int executeProgramme(const QStringList &aArguments, TInitialisationLibrairie aLibrairie,
                     const std::function<void(TFormPrincipale &)> &aApresCreation = {});

} // namespace thrx

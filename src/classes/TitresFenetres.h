#pragma once
// The window title of each numbered screen of the program.
#include "src/classes/CommandLine.h"

#include <QString>

namespace thrx {

// The title of screen aNumero, its "%s" filled in order with the texts the screen
// gives (the others ignored); with screen numbers asked (Numeros, not Capture) it is
// followed by " [#n]". A number without a title gives "" (and no number). The two
// job-sheet titles (95, 96) keep their "%s" for the caller to fill. aOptions may be
// null: no number then.
QString titreFenetre(int aNumero, const TCommandLine *aOptions, const QString &aPremier = QString(),
                     const QString &aDeuxieme = QString(), const QString &aTroisieme = QString());

} // namespace thrx

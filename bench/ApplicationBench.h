#pragma once
// The start of every benchmark program that needs widgets or fonts: the offscreen platform
// unless one is set, one QApplication for the whole run, then the runs and their ratios.
#include "bench/Ratios.h"

#include <QApplication>

#include <functional>

namespace benchratios {

// aAvant runs once the application exists (set-up that needs it); aApres before it goes
// (what must be freed while Qt is still there).
inline int lanceAvecInterface(int argc, char **argv, const std::vector<TObjectif> &aObjectifs,
                              const std::function<void()> &aAvant = {}, const std::function<void()> &aApres = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (aAvant)
        aAvant();
    const int resultat = lance(argc, argv, aObjectifs);
    if (aApres)
        aApres();
    return resultat;
}

} // namespace benchratios

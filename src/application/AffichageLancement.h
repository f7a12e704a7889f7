#pragma once
// The display that a run would open its window on, found before Qt's application object: that
// object aborts when none of its platforms can open, with a message that sends her to reinstall
// the program. The platforms are read as that object reads them, a list tried in turn: -platform,
// else QT_QPA_PLATFORM, else Wayland then X where a Wayland session is announced (WAYLAND_DISPLAY,
// or XDG_SESSION_TYPE=wayland), else X; the X display is -display, else DISPLAY. A platform whose
// module Qt cannot find fails for sure, and Qt goes on to the next one.
#include "src/classes/CommandLine.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace thrx {

// How long the X server of a display may take to answer the connection: a live one answers at
// once, one reached through ssh -X over a slow link within a second or two. A slower link gets
// longer from the variable below, up to the maximum.
inline constexpr int DELAI_REPONSE_SERVEUR_X_MS = 5000;
inline constexpr int DELAI_MAX_SERVEUR_X_MS = 600000;
inline constexpr char VARIABLE_DELAI_X[] = "HORAXIS_DELAI_X";

struct TAffichageLancement
{
    enum class TNature {
        aucun,      // no platform chosen and no display named
        x11,        // the X display named below, which the run would surely use
        autre,      // another platform whose module is here (offscreen, Wayland...): its own business
        sansModule, // none of the platforms chosen has its module here
    };
    TNature FNature = TNature::aucun;
    // For x11: the display's name (empty: none named), and whether -display named it.
    QString FNomX;
    bool FParOption = false;
    // Where the platforms were chosen ("-platform", "QT_QPA_PLATFORM"), empty when Qt chooses them.
    QString FChoix;
    // The platforms of the list that Qt has no module for ("wayland"), in their order.
    QStringList FSansModule;
};

// Whether Qt finds a module for the display platform aNom (case ignored), where it looks for one:
// the folder aDossierModules (-platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH), then the
// « platforms » folder of each folder of QT_PLUGIN_PATH, of Qt's own modules and of the program.
// A module built for another Qt is not one.
bool modulePlateformeTrouve(const QString &aNom, const QString &aDossierModules,
                            const QProcessEnvironment &aEnvironnement);
using TModulePlateforme =
    std::function<bool(const QString &aNom, const QString &aDossierModules, const QProcessEnvironment &)>;

TAffichageLancement affichageLancement(const TOptionsAffichageQt &aOptionsQt, const QProcessEnvironment &aEnvironnement,
                                       const TModulePlateforme &aModule = modulePlateformeTrouve);

// The bound that VARIABLE_DELAI_X gives the X server in aEnvironnement, in seconds ("20", "2,5" or
// "2.5"), else DELAI_REPONSE_SERVEUR_X_MS; FErreur says in French why its value is refused: empty,
// not a number, not above 0 or above the maximum.
struct TDelaiServeurX
{
    int FMs = DELAI_REPONSE_SERVEUR_X_MS;
    QString FErreur;
};
TDelaiServeurX delaiServeurX(const QProcessEnvironment &aEnvironnement);

// Why the X server of the display aNom cannot be reached, in French, to follow « : »; empty when
// it answers. A connection tried as Qt's X platform tries it (its authority included), then closed,
// in a process of its own that is ended when the server has not answered within aDelaiMs (counted
// from the call), or when its caller ends: a server that accepts the connection and never answers
// holds it for ever.
QString raisonServeurXInjoignable(const QString &aNom, int aDelaiMs = DELAI_REPONSE_SERVEUR_X_MS);

} // namespace thrx

#pragma once
// What the two dashboards (the AED and the posts) are given by the main window; nothing
// of it is owned.
#include <QStringList>

#include <functional>

class QWidget;

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TEvenementsDispatcher;
class TInfosReserve;
class TParametresApplication;
class TTheme;
struct TCommandLine;

struct TContexteTableauDeBord
{
    QWidget *formParent = nullptr; // owner of the dialogs and menus
    TEvenementsDispatcher *dispatcher = nullptr;
    TActionsCollector *collector = nullptr;
    TAnneeScolaire *anneeScolaire = nullptr;
    const TTheme *theme = nullptr;
    TParametresApplication *parametresApplication = nullptr;
    TInfosReserve *informationsReserve = nullptr; // the reserve calculator's inputs
    const TCommandLine *commandLine = nullptr;
    bool visionneuse = false; // viewer mode: nothing that changes data is done
    bool plusieursAnneesExistantes = false;
    QStringList intitulesTousLesPostes; // the post titles of every school year
    // Opens the settings on a page (3: the AED dashboard, 4: the posts dashboard).
    std::function<void(int aPage)> callbackConfiguration;
    // Shows the keyboard shortcuts of a tab.
    std::function<void(int aOnglet)> callbackRaccourcisClavier;
};

} // namespace thrx

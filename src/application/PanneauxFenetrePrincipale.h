#pragma once
// The panels of the main window's four tabs, each made by one builder. The window knows
// a tab's panel only through TPanneauOnglet: its widget and what the window asks of it
// (keys, layout, tab change, redraw, the status bar's texts).
#include "src/application/BarreStatutPrincipale.h"
#include "src/forms/Frame14ParametresDemarrage.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace thrx {

class TDonneesProgramme;
class TEvenementsDispatcher;
struct TCommandLine;

// What every builder receives from the window; nothing owned.
struct TContextePanneauxOnglets
{
    QWidget *FFenetre = nullptr;
    TDonneesProgramme *FDonnees = nullptr;
    TEvenementsDispatcher *FDispatcher = nullptr;
    const TCommandLine *FCommandLine = nullptr;
    bool FVisionneuse = false;
    // A view changed what it shows: the status bar is refreshed.
    std::function<void()> FCallbackChangementAffichage;
    // The board panel asks for the board's deletion (two questions asked by the window).
    std::function<void()> FCallbackSuppressionSemainier;
    // The weekly-planning panel puts the window in one half of its screen.
    std::function<void(bool aHorizontale)> FCallbackRepartition;
    // The dashboards open the settings on a page, or the keyboard shortcuts of a screen.
    std::function<void(int aTag)> FCallbackConfiguration;
    std::function<void(int aEcran)> FCallbackRaccourcisClavier;
    // The settings' start-up page opens these wherever the settings open.
    TOuvreurMotDePasse FOuvreMotDePasse;
    TOuvreurConseils FOuvreConseils;
};

struct TPanneauOnglet
{
    QPointer<QWidget> FWidget;
    // The key the window did not keep (the dashboards' own keys): true when the panel used it.
    std::function<bool(QKeyEvent *)> FTouche;
    // Lay out again (the window's size or the tab changed).
    std::function<void()> FRetaille;
    // The tab changed: the planners end their cut and stamp tools.
    std::function<void()> FChangementOnglet;
    // Draw again (the board's current-time line, once a minute).
    std::function<void()> FRedessine;
    // Shown or hidden (the panel's own showing when it has one).
    std::function<void(bool)> FAffiche;
    // What the view tells the status bar.
    std::function<void(TInfosVuesBarreStatut &)> FInfosBarreStatut;

    bool existe() const { return !FWidget.isNull(); }
};

// The establishment's name as the exports and reports print it; empty without an identity.
QString nomEtablissement(const TDonneesProgramme &aDonnees);

TPanneauOnglet creePanneauPlanningHebdomadaire(QWidget *aParent, const TContextePanneauxOnglets &aContexte);
TPanneauOnglet creePanneauSemainier(QWidget *aParent, const TContextePanneauxOnglets &aContexte);
TPanneauOnglet creeTableauDeBordAED(QWidget *aParent, const TContextePanneauxOnglets &aContexte);
TPanneauOnglet creeTableauDeBordPostes(QWidget *aParent, const TContextePanneauxOnglets &aContexte);

} // namespace thrx

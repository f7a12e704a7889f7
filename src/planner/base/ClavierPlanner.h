#pragma once
// The keyboard role of a planner view: the character keys and the virtual keys of both
// views. A key that is a command of the bar is found in the command table
// (commandeDeTouche) and runs the tab's routine; the switch keeps the others, which run the
// display role's cycles and toggles, the days and the view switch.
//
// Made once by the planner base, which it reaches through IVueClavier only.
#include "src/classes/modele/Enumerations.h"
#include "src/planner/base/BoutonsPanneau.h"

#include <QChar>

class QWidget;

namespace thrx {

class TActionsCollector;
class TAffichagePlanner;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TListeBarrettes;
class TMiseAJourPlanner;
class TOutilsPlanner;
class TParametresApplication;
struct TCallbacksPlanner;

// A widget where typed keys are text (a line, a text, a spin box, an editable combo):
// the planner leaves them alone.
bool estChampTexte(const QWidget *aWidget);

// What the keyboard role reaches of its view.
class IVueClavier
{
public:
    virtual ~IVueClavier() = default;
    virtual bool virtual_autoriserClavier() const = 0;
    // The key as the view leaves it after the base (0 once consumed).
    virtual void virtual_apresTouche(int &aTouche) = 0;
    virtual void virtual_afficherUnSeulJour(zk::TJours aJour) = 0;
    virtual TListeBarrettes *virtual_renvoieListeBarrettes() const = 0;
    virtual void virtual_miseAJourBarreOutils() = 0;
    virtual void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) = 0;
    // The tab's routine of a command, else the base's.
    virtual void executeCommande(TBoutonPanneau aCommande) = 0;
    // Whether the tab (else the base) has a routine for it: a key of a command the tab lacks
    // is left to the view.
    virtual bool porteCommande(TBoutonPanneau aCommande) const = 0;
    virtual void deselectionner() = 0;
    // The grid painted again.
    virtual void repeint() = 0;
    virtual bool modeAED() const = 0;
    virtual bool modePlanningHebdomadaire() const = 0;
    virtual bool unInternat() const = 0;
    virtual bool visionneuse() const = 0;
    virtual void fixeModeAffichage(TModeAffichage aMode) = 0;
    virtual TConfigurationCommunePlanningHebdomadaireSemainier &configuration() const = 0;
    virtual TParametresApplication &parametresApplication() const = 0;
    virtual TActionsCollector *collector() const = 0;
    virtual const TCallbacksPlanner &callbacks() const = 0;
    // The roles the keys drive.
    virtual TAffichagePlanner &affichage() = 0;
    virtual TOutilsPlanner &outils() = 0;
};

class TClavierPlanner
{
public:
    explicit TClavierPlanner(IVueClavier &aVue) : FVue(aVue) {}

    // Key handlers; true when the key is consumed.
    bool onRacineKeyPress(QChar aTouche);
    bool onRacineKeyDown(int aTouche, Qt::KeyboardModifiers aModificateurs);

private:
    // A key of the command table: its guard, its journal entry, then the command's routine.
    // True when the key is consumed.
    bool toucheCommande(const TRaccourciCommande &aLigne, QChar aTouche, bool aCtrl);
    void enregistreTouche(QChar aTouche, bool aCtrl);

    IVueClavier &FVue;
};

} // namespace thrx

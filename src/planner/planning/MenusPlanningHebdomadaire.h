#pragma once
// The context menus of the weekly-planning view, rebuilt at each right click: a bar, an
// empty cell, a night, an AED header and an item of the posts view, with the sections of
// actions on an AED's service, on a day's bars and on the nights. The construire...
// builders fill the view's popup menu and answer it without popping it up (tests open
// them the same way); afficher... pops it up.
#include "src/classes/modele/Enumerations.h"
#include "src/widgets/planner/PlannerGrid.h"

#include <QString>

class QMenu;

namespace thrx {

// The services two AED trade: exchanged or replaced, of the day or of the week.
enum class TEchangeServices : bool { permuter, remplacer };
enum class TPorteeServices : bool { jour, semaine };

class TBarrette;
class IVuePlanningHebdomadaire;
class TPlannerPlanningHebdomadaire;
class TSurveillant;

// "Positionner %s sur la nuit du %s", and the captions of the night deletion entries.
QString libelleNombreNuitsAED(int aNombre);

class TMenusPlanningHebdomadaire
{
public:
    explicit TMenusPlanningHebdomadaire(TPlannerPlanningHebdomadaire &aVue);

    QMenu *construireMenuBarrette(widgets::PlannerItem &aItem) const;
    // What the empty-cell menu holds after "Ajouter ici": the paste, the AED and day sections.
    void completerMenuCelluleVide(QMenu &aMenu, widgets::PlannerCell aCellule, const TSurveillant &aAED,
                                  zk::TJours aJour) const;
    QMenu *construireMenuNuit(qint64 aIdAED, zk::TJours aJour) const;
    QMenu *construireMenuPositionAED(int aPosition) const;
    QMenu *construireMenuItemVuePostes(widgets::PlannerItem &aItem) const;
    // The default menu: its title, the default part and "Quel jour afficher ?"; empty when
    // none of them is on.
    QMenu *construireMenuParDefaut() const;
    // The headcount line's menu, ended like the others.
    QMenu *construireMenuLigneEffectifs() const;
    // The part every menu ends with: the default part, then "Quel jour afficher ?".
    void terminerMenu(QMenu &aMenu) const;

    static void afficher(QMenu *aMenu);

private:
    void ajouterMenusAEDJour(QMenu &aMenu, const TSurveillant &aAED, bool aModeEntete, zk::TJours aJour) const;
    bool ajouterMenuCopierBarrettesJour(QMenu &aJour, zk::TJours aJourSource) const;
    bool ajouterMenusServiceAED(QMenu &aService, zk::TJours aJour, const TSurveillant &aAED) const;
    // The other AED as exchange or replacement items, of a day or of the week.
    void ajouterItemsService(QMenu &aDans, qint64 aIdAED, zk::TJours aJour, TEchangeServices aEchange,
                             TPorteeServices aPortee) const;
    void ajouterActionsComplementairesPlanning(QMenu &aMenu, const TBarrette &aBarrette) const;
    bool ajouterMenusNuits(QMenu &aMenu, const TSurveillant &aAED, bool aDansSousMenu, zk::TJours aJour) const;
    bool ajouterMenusNuitsAED(QMenu &aOwner, const TSurveillant &aAED, zk::TJours aJour) const;
    void ajouterMenuPositionnerSurNuit(QMenu &aOwner, bool aJourSeul, const TSurveillant &aAED, zk::TJours aJour) const;
    void ajouterMenuSuppressionsNuits(QMenu &aMenu) const;
    void ajouterMenuFichePosteAED(QMenu &aMenu, const TSurveillant &aAED) const;
    void ajouterMenuQuelJour(QMenu &aMenu) const;
    int tempsJour(qint64 aIdAED, zk::TJours aJour) const;
    int tempsSemaine(qint64 aIdAED) const;

    TPlannerPlanningHebdomadaire &FVue;
    // The same view, through what it keeps for its menus and actions.
    IVuePlanningHebdomadaire &FInterne;
};

} // namespace thrx

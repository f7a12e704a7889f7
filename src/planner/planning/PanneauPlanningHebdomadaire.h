#pragma once
// The panel of the weekly-planning tab, and of each detached planning window: the planner
// panel's bar, view and summary, with the weekly planning's own buttons (days, bars,
// plannings, exports, detached window) kept enabled and visible by the view's state.
//
// The view is made by the given maker in the panel's planner panel, with the panel's
// callbacks (keys B, R and "<", the summary's refresh).
#include "src/planner/base/PanneauRacine.h"

#include <memory>

namespace thrx {

class TActionsGestionPlannings;

class TPanneauPlanningHebdomadaire : public TPanneauRacine, public IEvenementsPlanningHebdomadaire
{
    Q_OBJECT
public:
    using TFabriquePlanner = std::function<TPlannerRacine *(QWidget *aParent, TCallbacksPlanner aCallbacks)>;

    // The tab over the weekly-planning view of that planning.
    TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils,
                                 qint64 aIdPlanning, bool aPlanningDetache,
                                 std::function<void(bool)> aCallbackRepartition = {});
    // The tab over the view the maker gives (tests give a simpler one).
    TPanneauPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils,
                                 qint64 aIdPlanning, bool aPlanningDetache, const TFabriquePlanner &aFabrique);
    ~TPanneauPlanningHebdomadaire() override;

    void miseAJourBarreOutils() override;
    // The planning whose lock the lock buttons show; nullptr once it is gone.
    const TPlanningHebdomadaire *planning() const;
    bool planningDetache() const { return FPlanningDetache; }
    // The main tab's view is the source of an open detached window (set by the view's owner).
    void fixePlanningSource(bool aSource);
    // What the rules read now.
    TEtatBarreOutilsPlanning etatBarreOutilsPlanning() const;
    // The planning-management actions of the weekly-planning view; nullptr over another view.
    TActionsGestionPlannings *actionsGestion() const { return FActions.get(); }
    // Called after each refresh of the bar, that is after each display change of the view.
    std::function<void()> apresChangementAffichage;

    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override;
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64, const QString &, const QString &) override {}
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireSource(qint64) override {}
    void I_miseAJourPlanningHebdomadaireDetache(qint64) override {}

private:
    void construireBarreOutils(bool aPlanningDetache);
    void installeActions();

    qint64 FIdPlanning; // an id, looked up when needed: the planning may be deleted
    bool FPlanningDetache;
    bool FPlanningSource = false;
    int FSeparation0 = -1;
    int FSeparation9 = -1;
    std::unique_ptr<TActionsGestionPlannings> FActions;
};

} // namespace thrx

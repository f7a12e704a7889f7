#pragma once
// Screen 22: a weekly planning in a window of its own, beside the main window's tab, with
// its own panel and view laid out through the planning's detached configuration. The tab
// that opened it lists it and keeps both views in step; closing it tells the tab.
//
// Window placement and stay-on-top are requests: a desktop may ignore them.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/PlannerRacine.h"

#include <QWidget>

#include <functional>

namespace thrx {

class TPanneauPlanningHebdomadaire;
class TPlannerPlanningHebdomadaire;

// 'Planning hebdomadaire "X" - Vue "AED" (30 mn - affichage horizontal)' from its parts;
// aTitreEcran is the screen title with the planning's title in it.
QString captionPlanningDetache(const QString &aTitreEcran, bool aModeAED, int aMinutes, bool aHorizontal);

class TFormPlanningHebdomadaireDetache : public QWidget,
                                         public IFenetrePlanningHebdomadaireDetache,
                                         public IEvenementsBarreStatus,
                                         public IEvenementsPlanningHebdomadaire
{
    Q_OBJECT
public:
    using TCallbackFermeture = std::function<void(IFenetrePlanningHebdomadaireDetache *)>;

    TFormPlanningHebdomadaireDetache(const TContextePlanner &aContexte, qint64 aIdPlanning,
                                     TCallbackFermeture aCallbackFermeture,
                                     std::function<void(bool)> aCallbackRepartition);
    ~TFormPlanningHebdomadaireDetache() override;

    TPanneauPlanningHebdomadaire *panneau() const { return FPanneauPlanningHebdomadaire; }
    TPlannerPlanningHebdomadaire *vue() const;
    void callBackChangementAffichage();

    qint64 I_renvoieIdPlanningHebdomadaire() override;
    IEvenementsAED *I_renvoieIEvenementsAED() override;
    IEvenementsPoste *I_renvoieIEvenementsPostes() override;
    void I_miseAJourIntitulePlanningHebdomadaire() override;
    void I_verrouillePlanningHebdomadaire(bool aVerrouiller) override;
    void I_fermeFenetre() override;
    void I_repartition(bool aHorizontale) override;
    void I_miseAJourStatusBar(const QString &aAutreInformation) override;

    void I_apresAjoutPlanningHebdomadaire(qint64) override {}
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64, const QString &, const QString &) override {}
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64) override {}
    void I_miseAJourPlanningHebdomadaireSource(qint64) override {}
    void I_miseAJourPlanningHebdomadaireDetache(qint64) override {}

protected:
    void showEvent(QShowEvent *aEvenement) override;
    void closeEvent(QCloseEvent *aEvenement) override;

private:
    void creerPanneau();

    TContextePlanner FContexte;
    qint64 FIdPlanning;
    TCallbackFermeture FCallbackFermeturePlanningHebdomadaire;
    std::function<void(bool)> FCallbackRepartition;
    TPanneauPlanningHebdomadaire *FPanneauPlanningHebdomadaire = nullptr;
    bool FEnregistre = false;
    bool FFermee = false;
};

// Opens screen 22 (non-modal, owned by nobody, freed once closed) on that planning.
IFenetrePlanningHebdomadaireDetache *
afficheEcran22PlanningHebdomadaireDetache(const TContextePlanner &aContexte, qint64 aIdPlanning,
                                          TFormPlanningHebdomadaireDetache::TCallbackFermeture aCallbackFermeture,
                                          std::function<void(bool)> aCallbackRepartition);

} // namespace thrx

#pragma once
// The planner view of one weekly planning: a template week laid out by weekday, one group
// per shown weekday and, inside it, one position per shown AED (followed by the headcount
// line when asked) or per shown post. Bars are drawn, dragged, stretched, cut and stamped
// here; every change goes through the planning's bar list with its undo snapshot and is
// recorded through the dispatcher.
//
// The same class shows a planning in the main window's tab (the source view) and in each
// detached window of a planning; the two tell each other of their changes, once.
//
// Weekday dates mean nothing here: every item stands on the grid's day 0 and its position
// says its weekday, so a bar of weekday d is always drawn in d's group.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/PlannerRacine.h"
#include "src/planner/base/ReglesPlanningHebdomadaire.h"
#include "src/planner/planning/VuePlanningHebdomadaire.h"

#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <optional>

namespace thrx {

class TConfigurationPlanningHebdomadaire;
class TListeBarrettesPlanningHebdomadaire;
class TPlageHoraireQuotidienne;

// The view state of a weekly-planning view.
struct TPenseBetePlanning
{
    qint64 FIdPlanningActif = 0;
    bool FPlanningDetache = false; // the planner of a detached window
    bool FPlanningSource = false;  // its planning is also shown in a window opened from it
};

// How a bar added to the weekly planning is recorded, and whether the view refreshes at once.
struct TOptionsAjoutBarrette
{
    TEnregistrementEdition enregistrement;
    bool rafraichir = true;
};

class TPlannerPlanningHebdomadaire : public TPlannerRacine,
                                     public IEvenementsAED,
                                     public IEvenementsPoste,
                                     public IEvenementsPlanningHebdomadaire,
                                     public IParametresApplication,
                                     public IVuePlanningHebdomadaire
{
    Q_OBJECT

public:
    TPlannerPlanningHebdomadaire(QWidget *aParent, const TContextePlanner &aContexte, qint64 aIdPlanning,
                                 bool aPlanningDetache, TCallbacksPlanner aCallbacks = {},
                                 std::function<void(bool)> aCallbackRepartition = {});
    ~TPlannerPlanningHebdomadaire() override;

    // The shown planning, nullptr when its id no longer exists.
    TPlanningHebdomadaire *renvoiePlanningHebdomadaireActif() const;
    qint64 idPlanningActif() const { return FPenseBete.FIdPlanningActif; }
    bool estDetache() const { return FPenseBete.FPlanningDetache; }
    bool estPlanningSource() const { return FPenseBete.FPlanningSource; }
    void fixeSource(bool aSource) { FPenseBete.FPlanningSource = aSource; }
    // The detached windows opened from this view; the source flag follows them.
    void ajouteFenetreDetachee(IFenetrePlanningHebdomadaireDetache *aFenetre);
    void retireFenetreDetachee(IFenetrePlanningHebdomadaireDetache *aFenetre);
    bool planningEstUneSource();
    void fermerFenetresDetachees();
    // Closes the windows opened from this view that show that planning.
    void fermerFenetresDetachees(qint64 aIdPlanning);
    // The first window opened from this view on that planning; nullptr when none.
    IFenetrePlanningHebdomadaireDetache *fenetreDetachee(qint64 aIdPlanning) const;
    void verrouille(qint64 aIdPlanning, bool aVerrouiller);
    // Opens the job sheets on one AED: given by the panel that owns the planning's actions.
    void fixeOuvreFichePosteAED(std::function<void(qint64 aIdAED)> aOuvreur)
    {
        FOuvreFichePosteAED = std::move(aOuvreur);
    }
    void ouvrirFichePosteAED(qint64 aIdAED) const;
    // Shows another planning (also made the school year's active one) with its
    // configurations; refreshes nothing but the button bar.
    void choisirPlanning(qint64 aIdPlanning);
    zk::TListeIdentifiants renvoieIdentifiantsAEDAffiches() const;
    zk::TListeIdentifiants renvoieIdentifiantsPostesAffiches() const;
    // The configuration of the planning for this view (the detached one in a window).
    TConfigurationPlanningHebdomadaire &configurationPlanning(TPlanningHebdomadaire &aPlanning) const;

    // The shown weekdays, in order.
    QList<zk::TJours> joursMontres() const;
    // The position of an AED (AED view) or post (posts view) on a weekday; -1 when not shown.
    int positionDe(zk::TJours aJour, qint64 aId) const;
    // The headcount position of a weekday; -1 when none.
    int positionEffectifs(zk::TJours aJour) const;
    // The weekday of a position (an index outside the positions fails the assertion).
    int jourPosition(int aPosition) const;
    // Bars kept in the model that could not be drawn inside their day's hours.
    const QList<qint64> &barrettesNonPlacees() const { return FBarrettesNonPlacees; }

    // Layout and items (refresh steps 1 and 2).
    void creerPlanning();
    void creerItems();

    // Clicks and creation.
    bool celluleDebutDeNuit(QPointF aPoint, qint64 &aIdAED, zk::TJours &aJour) const;
    bool celluleFinDeNuit(QPointF aPoint, qint64 &aIdAED, zk::TJours &aJour) const;
    bool celluleDansPlageHoraire(widgets::PlannerCell aCellule) const;
    std::optional<TSpan> renvoieBornesCellule(const TPlanningHebdomadaire &aPlanning, zk::TJours aJour, qint64 aIdAED,
                                              widgets::PlannerCell aCellule) const;
    TBarrette *ajouterBarrette(zk::TJours aJour, qint64 aIdAED, qint64 aIdContrat, qint64 aIdPoste,
                               int aHeureDebutEnMinutes, int aHeureFinEnMinutes, float aCoefficient,
                               TOptionsAjoutBarrette aOptions = {});
    void ajouterBarretteImmediate(widgets::PlannerCell aCellule);
    // The "Ajouter ici" item of an empty cell's menu, with its "Autres durées".
    void ajouterMenuAjouterIci(QMenu &aMenu, const TSurveillant &aSurveillant, zk::TJours aJour, int aDuree,
                               int aHeureDebut);
    // The empty-cell menu, as a right click opens it (returned rather than popped up).
    QMenu *construireMenuCelluleVide(widgets::PlannerCell aCellule);

    // The operations the planner base calls.
    void virtual_positionnerAEDSurNuit(const TJDate &aJDate, TPlacementNuit aPlacement, qint64 aIdAED,
                                       TEnregistrementEdition aEnregistrement) override;
    int virtual_renvoieNombreNuitsAED(const TSurveillant &aAED) const override;
    void virtual_apresDeplacementBarrette() override;
    void virtual_apresRetaillageBarrette() override;
    void virtual_miseAJourBarreOutils() override;
    void virtual_miseAJourLigneEffectifs() override;
    void virtual_renseigneItem(const TBarrette &aBarrette, widgets::PlannerItem &aItem) override;
    QDate virtual_renvoieDateReference() const override;
    bool virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane) override;
    QDate virtual_renvoieDateJour(zk::TJours aJour) const override;
    int virtual_renvoieNombreAEDSurNuits() const override;
    bool virtual_autoriserClic(TModeAffichage aMode, TBoutonClic aBouton) override;
    void virtual_clicGroupe(QPointF aPoint, int aGroupe, TModeAffichage aMode, TBoutonClic aBouton) override;
    void virtual_clicPosition(QPointF aPoint, int aPosition, TModeAffichage aMode, TBoutonClic aBouton) override;
    void virtual_clicItem(QPointF aPoint, widgets::PlannerItem *aItem, TModeAffichage aMode,
                          TBoutonClic aBouton) override;
    void virtual_clicCelluleVide(QPointF aPoint, widgets::PlannerCell aCellule, TModeAffichage aMode, TToucheMaj aMaj,
                                 TBoutonClic aBouton) override;
    void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) override;
    void virtual_apresTouche(int &aTouche) override;
    void virtual_afficherUnSeulJour(zk::TJours aJour) override;
    bool virtual_planningVerrouille() const override;
    int virtual_indexGlyphVerrou() const override;
    void virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste) override;
    QString virtual_renvoieHintPosition(int aPosition, qint64 aId) const override;
    bool virtual_autoriserClavier() const override;
    void virtual_memoriserUndo() override;
    bool virtual_autoriserRetaillerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                            widgets::PlannerTime aNouveauDebut,
                                            widgets::PlannerTime aNouvelleFin) override;
    bool virtual_autoriserDeplacerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                           widgets::PlannerTime aNouveauDebut,
                                           widgets::PlannerTime aNouvelleFin) override;
    TBarrette *virtual_renvoieBarrette(qint64 aId) const override;
    TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const override;
    TSemainier *virtual_renvoieSemainier() const override;
    bool virtual_undo() override;
    bool virtual_redo() override;
    void virtual_renvoieTempsLibreCellule(widgets::PlannerCell aCellule, const TJDate &aJour,
                                          const TSurveillant &aSurveillant, int &aHeureDebut,
                                          int &aDuree) const override;
    void virtual_actionMenuInfos(const TMenuInfos &aMenuInfos) override;
    int virtual_renvoieJourPosition(int aPosition) const override;
    void virtual_fournisseurListeAED(zk::TListeIdentifiants &aListeIdentifiants) override;
    void virtual_callbackAfficherSemaine(const QDate &aDate) override;
    TListeBarrettes *virtual_renvoieListeBarrettes() const override;
    void OnClickVirtualConfiguration() override;
    void actionVirtualCustomSupprimerBarrette() override;
    void virtual_actionAfficherTouteLaSemaine() override;

    // Listeners.
    void I_apresAjoutAED(qint64 aId) override;
    void I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &aListeIdentifiants) override;
    void I_apresModificationAED(qint64 aId) override;
    void I_apresSuppressionAED(qint64 aId) override;
    void I_apresModificationCouleursAED() override;
    void I_apresUndoCouleursAED() override;
    void I_apresModificationCriteresCalculHoraire() override;
    void I_apresDesactivationAED(qint64 aId) override;
    void I_apresReactivationAED(qint64 aId) override;
    void I_apresAjoutPoste(qint64 aId) override;
    void I_apresAjoutPostes(const zk::TListeIdentifiants &aListeIdentifiants) override;
    void I_apresModificationPoste(qint64 aId) override;
    void I_apresSuppressionPoste(qint64 aId) override;
    void I_apresSuppressionPostes(const zk::TListeIdentifiants &aListeIdentifiants) override;
    void I_apresModificationCouleursPostes() override;
    void I_apresUndoCouleursPostes() override;
    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override;
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                              const QString &aNouvelIntitule) override;
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireSource(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireDetache(qint64 aId) override;
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;

private:
    // What its menus and actions reach (IVuePlanningHebdomadaire).
    TConfigurationPlanningHebdomadaire *configurationActive() const override;
    TListeBarrettesPlanningHebdomadaire *listeBarrettes() const override;
    const TPlageHoraireQuotidienne *plageHoraire(zk::TJours aJour) const override;
    TEvenementsDispatcher *dispatcher() const override { return TPlannerRacine::dispatcher(); }
    bool confirmerSuppression(const QString &aTexte) const override
    {
        return TPlannerRacine::confirmerSuppression(aTexte);
    }
    QString renvoieNomAED(const TSurveillant &aAED) const override { return TPlannerRacine::renvoieNomAED(aAED); }
    void retenirBarretteMenu(const widgets::PlannerItem &aItem) override;

    // The opening hours of a weekday, nothing when it has none.
    std::optional<TSpan> plageJour(zk::TJours aJour) const;
    // Where a bar is drawn; nothing when it cannot be placed (reported).
    std::optional<TSpan> placeBarrette(TBarrette &aBarrette);
    void creerItemsNuits(const TPlanningHebdomadaire &aPlanning);
    void informerPlanningSource();
    void informerPlanningsDetaches();
    void pourChaqueFenetre(const std::function<void(IFenetrePlanningHebdomadaireDetache &)> &aAction);
    // The AED and post notices, passed on to the views of the detached windows.
    void transmetAED(const std::function<void(IEvenementsAED &)> &aAppel);
    void transmetPostes(const std::function<void(IEvenementsPoste &)> &aAppel);
    void apresChangementActiviteAED();
    void afficherMenuCelluleVide(widgets::PlannerCell aCellule);
    // The post a Shift + click or a menu without post gives a new bar.
    qint64 posteParDefaut() const;
    double largeurEntetesPositions() const;

    TPenseBetePlanning FPenseBete;
    std::function<void(bool)> FCallbackRepartition;
    std::function<void(qint64)> FOuvreFichePosteAED;
    QList<IFenetrePlanningHebdomadaireDetache *> FListeFenetresDetachees;
    // Position of each weekday's first row (-1: the day is not shown), and the row of each
    // shown AED or post inside a day.
    std::array<int, 7> FPremierePosition{};
    QHash<qint64, int> FRang;
    int FLignesParJour = 0;
    QList<qint64> FBarrettesNonPlacees;
    // The headcount cells shown for each weekday: a live drag step replaces only the days
    // whose cells changed.
    struct TCelluleEffectif
    {
        int debut = 0, fin = 0, nombre = 0, hintDebut = 0, hintFin = 0;
        bool operator==(const TCelluleEffectif &) const = default;
    };
    std::array<std::vector<TCelluleEffectif>, 7> FCellulesEffectifs;
    mutable QHash<qint64, int> FIndexBarrettes; // id -> index in the bar list, checked at use
    bool FConstruit = false;
};

} // namespace thrx

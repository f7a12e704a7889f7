#pragma once
// The panel of a planner tab: the button bar, the planner in its own panel, a splitter and,
// on the right, the AED service summary. The weekly-planning and working-week panels derive
// from it: they create their planner in panneauPlanner() with callbacksPlanner(), hand it
// over with fixePlanner, then call the building steps in the order they choose.
//
// Each command of the table (TBoutonPanneau, BoutonsPanneau.h) is one QAction of the panel,
// made from its row: the tool button shows it, the overflow menu and the context menus add
// it, and triggering it runs the command's routine under executeAvecGarde. Its key, when the
// table gives one, is on the action, and the planner's key handler runs the same routine
// (callbacksPlanner). The base wires the routines the planner base offers
// (routineCommandeRacine); the views add theirs with fixeCommande.
#include "src/classes/modele/Interfaces.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/FrameResumeServicesAED.h"
#include "src/planner/base/PlannerRacine.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace zk {
class TBarreOutils;
}

namespace thrx {

class TPoigneeResume;

class TPanneauRacine : public QWidget, public IParametresApplication
{
    Q_OBJECT
public:
    // A TContextePlanner holds what the panel is given too; nothing of it is owned.
    TPanneauRacine(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils, bool aInternat,
                   bool aModePlanningHebdomadaire);
    ~TPanneauRacine() override;
    // The least the planner keeps beside the summary while the panel can give it that; it
    // keeps more when its days, its names and four hours need more (largeurSansCeder).
    static constexpr int LARGEUR_MINIMALE_PLANNER = 480;

    void affiche(bool aVisible);
    void retaille();
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;

    // Handlers (buttons, keys through the planner's callbacks, the summary's callbacks).
    void basculerResume();
    void basculerEtatResume();
    // The width chosen for the summary: shown narrower, down to the summary's minimum, while
    // the planner needs the room for its days, names and four hours; folded when even its
    // minimum would take that room, back when the room returns.
    void fixeLargeurResume(int aLargeur);
    // Her act on the width (the handle, the width buttons, the key "<"): chosen and shown as
    // she asked, the planner keeping 480 pixels or half the panel; until the panel's width
    // changes, when the room is shared again.
    void choisitLargeurResume(int aLargeur);
    // The most her act may show on this panel (at least the summary's minimum).
    int largeurResumeMaximaleMontrable() const;
    void afficherBarreOutils(bool aVisible);
    void miseAJourResumeAEDAffiches();
    // The splitter: a width between the summary's minimum and maximum, both included.
    bool splitterPeutRetailler(int aNouvelleLargeur) const;
    // After a drag: the width goes to the planner's first configuration and the journal.
    void splitterDeplace();

    // The callbacks a planner made for this panel is given.
    TCallbacksPlanner callbacksPlanner();
    // The routine of a command (replaces the base's, if any).
    void fixeCommande(TBoutonPanneau aBouton, std::function<void()> aCommande);
    // The action of a command, made from its row at the first call.
    QAction *action(TBoutonPanneau aBouton);
    // The bar's refresh; the subclasses add their own rules after the base's.
    virtual void miseAJourBarreOutils();

    // Look-ups for the owners and the tests.
    TPlannerRacine *planner() const { return FPlanner; }
    TFrameResumeServicesAED *resumeServices() const { return FResumeServicesAED; }
    zk::TBarreOutils *barreOutils() const { return FBarreOutils.get(); }
    QWidget *panneauPlanner() const { return FPanneauPlanner; }
    QWidget *panneauResume() const { return FPanneauResume; }
    QWidget *splitter() const;
    int tailleGlyphsBarreOutils() const { return FTailleGlyphsBarreOutils; }
    bool internat() const { return FInternat; }
    bool modePlanningHebdomadaire() const { return FModePlanningHebdomadaire; }
    // The bar's index of a button; -1 when the bar does not hold it.
    int indiceBouton(TBoutonPanneau aBouton) const { return FIndicesBoutons.value(aBouton, -1); }
    // The button's widget; nullptr when the bar does not hold it.
    QWidget *bouton(TBoutonPanneau aBouton) const;
    // The bar's index of separator 1 to 8; -1 when the bar does not hold it.
    int indiceSeparation(int aNumero) const { return FSeparations.value(aNumero, -1); }
    // The summary's width as last chosen, and as shown (or to be shown once the panel is).
    int largeurResume() const;
    int largeurResumeMontree() const;
    QString renvoieLibelleBarrettesPanneau() const { return libelleBarrettesPanneau(FInternat); }
    // What the base's rules read now.
    TEtatBarreOutils etatBarreOutils() const;

protected:
    void resizeEvent(QResizeEvent *aEvenement) override;
    void showEvent(QShowEvent *aEvenement) override;

    void fixePlanner(TPlannerRacine *aPlanner);
    // Building steps.
    void creerResumeServices(bool aVisible, bool aVerrouillerPlanning);
    void ajouterBoutonsAffichage();
    void ajouterBoutonsBarrettes();
    void ajouterBoutonsZoom();
    void ajouterBoutonResume();
    // Adds a button of the table (its image and hint), run through its command.
    int ajouteBouton(TBoutonPanneau aBouton, zk::TVisibilite aVisible = zk::TVisibilite::visible);
    int ajouteBoutonAuBout(TBoutonPanneau aBouton);
    int ajouteSeparation();
    void ajouteSeparationNumero(int aNumero);
    void miseAJourBarreOutilsRacine();
    // Applies a rule's state to a button the bar holds.
    void appliqueEtat(TBoutonPanneau aBouton, const TEtatBouton &aEtat);
    void placerSplitter(bool aVisible);
    TAnneeScolaire &anneeScolaire() const { return *FContexte.anneeScolaire; }
    const TContextePlanner &contexte() const { return FContexte; }

private:
    void executeCommande(TBoutonPanneau aBouton);
    // The summary shown at its chosen width, or narrower so that the planner keeps the room
    // it needs (LARGEUR_MINIMALE_PLANNER at least); folded rather than shown below its
    // minimum. Her act (choisitLargeurResume, the key R) holds until the panel's width changes.
    void appliqueLargeurResume();
    // The panel's width left to the summary once the planner has what it needs.
    int placeDuResume() const;
    bool resumeReplie() const;
    void installeCommandesRacine();

    TContextePlanner FContexte;
    int FTailleGlyphsBarreOutils;
    bool FInternat;
    bool FModePlanningHebdomadaire;
    bool FMasquerBarreOutils = false;
    QPointer<TPlannerRacine> FPlanner;
    QWidget *FPanneauPlanner;
    QWidget *FPanneauResume;
    TPoigneeResume *FSplitter;
    QPointer<TFrameResumeServicesAED> FResumeServicesAED;
    std::unique_ptr<zk::TBarreOutils> FBarreOutils;
    QHash<TBoutonPanneau, int> FIndicesBoutons;
    QHash<TBoutonPanneau, std::function<void()>> FCommandes;
    QHash<TBoutonPanneau, QAction *> FActions; // children of the panel
    std::vector<QIcon> FImagesBarre;
    QHash<int, int> FSeparations; // separator number (1 to 8) -> index in the bar
    bool FEnregistre = false;
    // The summary's width as chosen; the panel shows less when the planner would be short of room.
    int FLargeurResume = 0;
    // The panel's width when she last set the summary's width or showed it by hand; -1 once
    // it changed.
    int FLargeurPanneauAuChoix = -1;
    // The summary is to show (her choice; the panel folds it while the room is short).
    bool FResumeVoulu = true;
};

// The handle between the planner and the summary: dragging it gives the summary a new
// width, held between the summary's minimum and maximum.
class TPoigneeResume : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LARGEUR = 6;
    explicit TPoigneeResume(TPanneauRacine &aPanneau, QWidget *aParent);

protected:
    void paintEvent(QPaintEvent *aEvenement) override;
    void mousePressEvent(QMouseEvent *aEvenement) override;
    void mouseMoveEvent(QMouseEvent *aEvenement) override;
    void mouseReleaseEvent(QMouseEvent *aEvenement) override;

private:
    TPanneauRacine &FPanneau;
    int FXDepart = -1;
    int FLargeurDepart = 0; // as shown at the press: the drag moves what she sees
    int FChoisieDepart = 0;
    bool FDeplacee = false;
};

} // namespace thrx

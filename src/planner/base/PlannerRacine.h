#pragma once
// The planner base of the two planner views (weekly planning, working-week board): the
// planner grid with everything the views share. The data they are given, the shown AED
// and posts, the ids and dates of the grid's positions, the one-bar clipboard, the
// refresh in seven steps, the modification guard, the switch between the AED and the
// posts view, the listener parts, the layout steps, the painting and the hints; and the
// operations each view implements.
//
// The base holds ids, never pointers to bars, AED or posts: it looks them up when it
// acts, and an id that no longer resolves means there is nothing to do. Painting and
// hints only read: they never create a model object nor take an undo snapshot.
#include "src/classes/modele/Enumerations.h"
#include "src/interface/ListeAEDPostesAffiches.h"
#include "src/planner/base/AffichagePlanner.h"
#include "src/planner/base/ClavierPlanner.h"
#include "src/planner/base/ContextePlanner.h"
#include "src/planner/base/DeleguePlannerRacine.h"
#include "src/planner/base/EnregistrementEdition.h"
#include "src/planner/base/MenuInfos.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/base/MiseAJourPlanner.h"
#include "src/planner/base/MiseEnPagePlanner.h"
#include "src/planner/base/OutilsPlanner.h"
#include "src/planner/base/PeinturePlanner.h"
#include "src/planner/base/PressePapiers.h"
#include "src/widgets/planner/PlannerGrid.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace thrx {

enum class TBoutonPanneau;

class TActionsCollector;
class TAnneeScolaire;
class TBarrette;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TEvenementsDispatcher;
class TListeBarrettes;
class TParametresApplication;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TPlanningHebdomadaire;
class TPosteVieScolaire;
class TSemainier;
class TSurveillant;
class TTheme;
class TUtilisateur;
class IFenetrePlanningHebdomadaireDetache;
struct TCommandLine;

// What the click hooks are told of a mouse-down, beside the view's mode: the button and the
// Shift key.
enum class TBoutonClic : bool { gauche, droit };
enum class TToucheMaj : bool { relachee, enfoncee };

// The view-specific steps of a refresh (steps 1, 2, 6 and 7); the base does 3, 4 and 5.
struct TEtapesMiseAJour
{
    std::function<void()> miseEnPage;
    std::function<void()> items;
    std::function<void()> planningSource;
    std::function<void()> planningsDetaches;
};

// The roles reach the view through their interfaces, which it implements privately.
class TPlannerRacine : public widgets::PlannerGrid,
                       public TReperesPlanner,
                       private IVueAffichage,
                       private IVueOutils,
                       private IVueClavier,
                       private IVuePeinture,
                       private IVueMenus
{
    Q_OBJECT

public:
    static const QString MESSAGE_PLANNING_VERROUILLE;
    static const QString MESSAGE_AUCUN_POSTE;

    ~TPlannerRacine() override;

    // The display state in use (the second configuration when it is active), and the first.
    TConfigurationCommunePlanningHebdomadaireSemainier &configuration() const override;
    TConfigurationCommunePlanningHebdomadaireSemainier &renvoieConfiguration() const { return *FConfiguration; }
    // The settings page of this view.
    TParametresApplicationCommunPlanningHebdomadaireSemainier &renvoieParametres() const override;

    // The full refresh the main window asks for.
    void miseAJourAffichage();
    // The width the view needs for its days, its names and four hours whole, only the
    // repeats on the right giving way: its frame and vertical scroll bar included, whether
    // that shows or not. 0 in the vertical layout, where they lie along the height. A change
    // found at a rebuild is told through the callback tailleModifiee.
    int largeurSansCeder() const;
    // The tab's action of a command, the one its button shows; nullptr for a view without tab.
    QAction *actionCommande(TBoutonPanneau aCommande) const override
    {
        return FCallbacks.commande ? FCallbacks.commande(aCommande) : nullptr;
    }
    // Runs a command's routine: the tab's, else the base's (a view without a tab).
    void executeCommande(TBoutonPanneau aCommande) override;
    bool porteCommande(TBoutonPanneau aCommande) const override;
    // Tab change: the cut and stamp tools go off.
    void changementOnglet();
    // Undo and redo of the bar list shown: the one routine of the key, the button and the
    // menu item. Nothing while a tool is on, in viewer mode or with nothing to undo (or
    // redo); a locked planning says so. Otherwise the list steps back (or forth), one
    // journal entry goes through the dispatcher (the data count as modified), and the
    // grid, the summary and the buttons are refreshed.
    void actionUndoBarrettes();
    void actionRedoBarrettes();
    // No bar of the column's AED overlaps the cell (always free without an AED).
    bool celluleLibre(widgets::PlannerCell aCellule) const;
    // The AED or the posts view.
    void fixeModeAffichage(TModeAffichage aMode) override;
    // The roles of this view: display and zoom, the tools, the keyboard.
    TAffichagePlanner &affichage() override { return *FAffichage; }
    const TAffichagePlanner &affichage() const { return *FAffichage; }
    TOutilsPlanner &outils() override { return *FOutils; }
    TClavierPlanner &clavier() { return *FClavier; }
    // The context menus both views share.
    TMenusPlannerRacine &menus() { return *FMenus; }
    void fixeControlesPopup(QWidget *aGraduation, QWidget *aQuelJour, QWidget *aQuelsAED, QWidget *aQuelsPostes,
                            QWidget *aModeCouleurBarrette, QWidget *aModeInfosBarrette, QWidget *aOutilTampon);
    void fixeCallbackMiseAJourBarreOutils(std::function<void()> aCallback)
    {
        FCallbackMiseAJourBarreOutils = std::move(aCallback);
    }

    bool modeAED() const override;
    bool modePostes() const override { return !modeAED(); }
    bool affichageHorizontal() const override;
    bool unInternat() const override;
    bool modePlanningHebdomadaire() const override { return FModePlanningHebdomadaire; }
    bool visionneuse() const override { return FVisionneuse; }
    bool outilDecoupeActif() const { return FOutils->decoupeActif(); }
    bool outilTamponActif() const { return FOutils->tamponActif(); }
    bool unOutilActif() const { return FOutils->unOutilActif(); }
    bool uneBarretteSelectionnee() const { return itemBySerial(FPenseBeteRacine.FItemCourant) != nullptr; }
    bool barreOutilsEnHaut() const;
    bool masquerBarreOutils() const { return FAffichage->barreOutilsMasquee(); }
    bool masquerBoutonsAvecRaccourcis() const;
    const TPenseBeteRacine &penseBete() const override { return FPenseBeteRacine; }

    // The id of a position; an index outside the positions fails the assertion.
    qint64 renvoieIdentifiantPosition(int aPosition) const;
    // The AED of a position with a positive id in the AED view, nullptr otherwise.
    const TSurveillant *renvoieSurveillant(int aPosition) const override;
    int nombreIdentifiantsPositions() const { return static_cast<int>(FIdentifiantsPositions.size()); }

    TListeAEDPostesAffiches &aedPostesAffiches() override { return FAEDPostesAffiches; }
    const TListeAEDPostesAffiches &aedPostesAffiches() const { return FAEDPostesAffiches; }
    TPressePapiers &pressePapiers() override { return FPressePapiers; }
    QMenu *popupMenu() const override { return FPopupMenu; }
    const TAnneeScolaire &anneeCourante() const override { return *FAnneeCourante; }
    const TTheme &theme() const override { return *FTheme; }

    // The guard of every editing action: false in viewer mode, and false for a locked
    // weekly planning, after its message when asked.
    bool modificationPossible(TMessageGarde aMessage) const override;

    // Painting and hints (also called by the views).
    void dessineFondCellule(QPainter &aPainter, const QRectF &aRectangle, int aPosition, int aDebut,
                            int aFin) const override;
    void dessineGlyphRemarque(QPainter &aPainter, const QString &aRemarque, zk::TColor aCouleur,
                              const QRectF &aRectangle) const override;
    zk::TColor couleurBarrette(const TBarrette &aBarrette) const override;
    zk::TColor couleurBarretteNuit(zk::TColor aCouleur, int aNombreAED) const override;
    zk::TColor couleurEffectif(int aNombreAED) const;
    // An item in that colour: its fill, its text in the contrasting colour, and both a shade
    // darker while active.
    void coloreItem(widgets::PlannerItem &aItem, zk::TColor aCouleur) const;
    // The bar's hours as its item shows them (« 08:00-12:00 »), formatted once per pair.
    QString amplitudeBarrette(const TBarrette &aBarrette) const;
    // The text and hint of a bar item, by the information mode of the view.
    void renvoieTextesItem(QString &aTexte, QString &aHint, const QString &aAmplitude, const QString &aDuree,
                           const TSurveillant *aAED, const TPosteVieScolaire *aPoste) const;
    QString renvoieHintAED(qint64 aIdAED) const;
    static QString renvoieHintEffectif(int aNombreAED, int aDebut, int aFin);
    bool changementDeJour(int aPosition) const;
    QString renvoieLibelleBarrette(int aNombre) const override;
    QString renvoieLibelleBarrettesPlanner() const override;
    QString renvoieLibellePlanning() const;

    // The operations of the views, in the order of their slots.
    virtual void virtual_positionnerAEDSurNuit(const TJDate &aJDate, TPlacementNuit aPlacement, qint64 aIdAED,
                                               TEnregistrementEdition aEnregistrement) = 0;
    virtual int virtual_renvoieNombreNuitsAED(const TSurveillant &aAED) const = 0;
    virtual void virtual_apresDeplacementBarrette() = 0;
    virtual void virtual_apresRetaillageBarrette() = 0;
    virtual void virtual_miseAJourBarreOutils() override = 0;
    virtual void virtual_miseAJourLigneEffectifs() = 0;
    virtual void virtual_renseigneItem(const TBarrette &aBarrette, widgets::PlannerItem &aItem) = 0;
    virtual QDate virtual_renvoieDateReference() const override = 0;
    virtual bool virtual_supprimerToutesLesNuits(TInstantaneUndo aInstantane) override = 0;
    virtual QDate virtual_renvoieDateJour(zk::TJours aJour) const override = 0;
    virtual int virtual_renvoieNombreAEDSurNuits() const override = 0;
    virtual bool virtual_autoriserClic(TModeAffichage aMode, TBoutonClic aBouton) = 0;
    virtual void virtual_clicGroupe(QPointF aPoint, int aGroupe, TModeAffichage aMode, TBoutonClic aBouton) = 0;
    virtual void virtual_clicPosition(QPointF aPoint, int aPosition, TModeAffichage aMode, TBoutonClic aBouton) = 0;
    virtual void virtual_clicItem(QPointF aPoint, widgets::PlannerItem *aItem, TModeAffichage aMode,
                                  TBoutonClic aBouton) = 0;
    virtual void virtual_clicCelluleVide(QPointF aPoint, widgets::PlannerCell aCellule, TModeAffichage aMode,
                                         TToucheMaj aMaj, TBoutonClic aBouton) = 0;
    virtual void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) override = 0;
    virtual void virtual_apresTouche(int &aTouche) override = 0;
    virtual void virtual_afficherUnSeulJour(zk::TJours aJour) override = 0;
    virtual bool virtual_planningVerrouille() const override = 0;
    virtual int virtual_indexGlyphVerrou() const override = 0;
    virtual void virtual_fixerPosteBarrette(qint64 aIdBarrette, qint64 aIdPoste) override = 0;
    virtual QString virtual_renvoieHintPosition(int aPosition, qint64 aId) const = 0;
    virtual bool virtual_autoriserClavier() const override = 0;
    virtual void virtual_memoriserUndo() override = 0;
    virtual bool virtual_autoriserRetaillerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                                    widgets::PlannerTime aNouveauDebut,
                                                    widgets::PlannerTime aNouvelleFin) = 0;
    virtual bool virtual_autoriserDeplacerBarrette(widgets::PlannerItem *aItem, int aNouvellePosition,
                                                   widgets::PlannerTime aNouveauDebut,
                                                   widgets::PlannerTime aNouvelleFin) = 0;
    virtual TBarrette *virtual_renvoieBarrette(qint64 aId) const override = 0;
    virtual TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const override = 0;
    virtual TSemainier *virtual_renvoieSemainier() const override = 0;
    // The bar list's own step back (forth); false when it had none. Only
    // actionUndoBarrettes and actionRedoBarrettes call them: they record and refresh.
    virtual bool virtual_undo() = 0;
    virtual bool virtual_redo() = 0;
    virtual void virtual_renvoieTempsLibreCellule(widgets::PlannerCell aCellule, const TJDate &aJour,
                                                  const TSurveillant &aSurveillant, int &aHeureDebut,
                                                  int &aDuree) const = 0;
    virtual void virtual_actionMenuInfos(const TMenuInfos &aMenuInfos) override = 0;
    virtual int virtual_renvoieJourPosition(int aPosition) const = 0;
    virtual void virtual_fournisseurListeAED(zk::TListeIdentifiants &aListeIdentifiants) = 0;
    virtual void virtual_callbackAfficherSemaine(const QDate &aDate) = 0;
    virtual TListeBarrettes *virtual_renvoieListeBarrettes() const override = 0;
    // The settings button and its key: the program's settings at the view's section.
    virtual void OnClickVirtualConfiguration() = 0;
    virtual void actionVirtualCustomSupprimerBarrette() = 0;
    virtual void virtual_actionAfficherTouteLaSemaine() = 0;

protected:
    // The program's settings dialog opened at a section (TRubriqueParametres).
    void ouvrirParametres(int aRubrique);

    TPlannerRacine(QWidget *aParent, const TContextePlanner &aContexte,
                   TConfigurationCommunePlanningHebdomadaireSemainier &aConfiguration,
                   TConfigurationCommunePlanningHebdomadaireSemainier &aDeuxiemeConfiguration,
                   bool aModePlanningHebdomadaire, TCallbacksPlanner aCallbacks);

    void activerDeuxiemeConfiguration(bool aValeur) { FPenseBeteRacine.FActiverDeuxiemeConfiguration = aValeur; }
    void fixeConfiguration(TConfigurationCommunePlanningHebdomadaireSemainier &aConfiguration)
    {
        FConfiguration = &aConfiguration;
    }
    void fixeDeuxiemeConfiguration(TConfigurationCommunePlanningHebdomadaireSemainier &aConfiguration)
    {
        FDeuxiemeConfiguration = &aConfiguration;
    }
    TPenseBeteRacine &penseBeteModifiable() { return FPenseBeteRacine; }
    // What a view's own painting delegate reads of the base.
    IVuePeinture &vuePeinture() { return *this; }
    // The owner's button-bar refresh, when it gave one.
    void miseAJourBarreOutilsProprietaire() const
    {
        if (FCallbackMiseAJourBarreOutils)
            FCallbackMiseAJourBarreOutils();
    }
    TAnneeScolaire &annee() const override { return *FAnneeCourante; }
    TParametresApplication &parametresApplication() const override { return *FParametresApplication; }
    const TCommandLine *commandLine() const override { return FCommandLine; }
    QWidget *formParent() const override { return FFormParent; }
    TEvenementsDispatcher *dispatcher() const override { return FDispatcher; }
    TActionsCollector *collector() const override { return FCollector; }
    QList<zk::TJours> &joursAffiches() { return FJoursAffiches; }

    // Positions: the views fill the ids and the dates in step, then apply them.
    void videDatesPositions() { FDatesPositions.clear(); }
    void ajouteDatePosition(const QDate &aDate) { FDatesPositions.append(aDate); }
    QDate renvoieDatePosition(int aIndex) const;
    int nombreDatesPositions() const { return static_cast<int>(FDatesPositions.size()); }
    const QList<QDate> &datesPositions() const { return FDatesPositions; }
    void videIdentifiantsPositions() { FIdentifiantsPositions.clear(); }
    void ajouteIdentifiantPosition(qint64 aId) { FIdentifiantsPositions.append(aId); }
    // The grid's positions from the ids: texts, header colours; groups as given.
    void appliquePositions(std::vector<widgets::PlannerGroup> aGroupes);
    // The name headers for the widest name (aLargeurTexte, in the grid's font): as long as it
    // needs, and down to a few letters when the time is short of room.
    void fixeTailleEntetesPositions(double aLargeurTexte);
    // The text of a position header: the post's title or the AED's name; empty for special ones.
    QString renvoieTextePosition(int aPosition) const;

    void deselectionner() override;
    // The minute of the bar under the mouse; the bar's start when the item shows no bar.
    int renvoieMinuteSouris(QPointF aPoint, const widgets::PlannerItem &aItem) const;
    // The cut tool on a bar item: two bars, each of at least one minute, one data action.
    void couperBarrette(QPointF aPoint, widgets::PlannerItem *aItem);
    void restaurerAEDPostesAffiches();
    void memoriserAEDPostesAffiches();
    void miseAJourPanneauResume();
    bool confirmerSuppression(const QString &aTexte) const override;
    // Carries out a refresh: the asked steps in the order 1, 2, 3, 5, 4, 6, 7, with one
    // layout and one repaint of the grid.
    void appliqueMiseAJour(const TMiseAJourPlanner &aDrapeaux, const TEtapesMiseAJour &aEtapes);

    static bool estItemDebutDeNuit(const widgets::PlannerItem &aItem) { return aItem.tag() == TAG_DEBUT_NUIT; }
    static bool estItemFinDeNuit(const widgets::PlannerItem &aItem) { return aItem.tag() == TAG_FIN_NUIT; }
    static bool estItemLigneEffectifs(const widgets::PlannerItem &aItem) { return aItem.tag() == TAG_EFFECTIF; }
    static bool estItemOuvertureExceptionnelle(const widgets::PlannerItem &aItem)
    {
        return aItem.tag() == TAG_OUVERTURE_EXCEPTIONNELLE;
    }
    static bool estItemEvenementAvantOuverture(const widgets::PlannerItem &aItem)
    {
        return aItem.tag() == TAG_EVENEMENT_AVANT_OUVERTURE;
    }
    static bool estItemEvenementApresFermeture(const widgets::PlannerItem &aItem)
    {
        return aItem.tag() == TAG_EVENEMENT_APRES_FERMETURE;
    }
    bool estPositionLigneEffectifs(int aPosition) const;
    bool estPositionJourSansColonne(int aPosition) const;
    bool estPositionJourAvecOuverture(int aPosition) const;
    bool itemEstUneAbsence(const widgets::PlannerItem &aItem) const;
    bool itemEstUneBarretteJour(const widgets::PlannerItem &aItem) const;
    QString renvoieNomAED(const TSurveillant &aAED) const override;
    QString renvoieIntitulePoste(qint64 aId) const override;
    QString renvoieLibelleJour(zk::TJours aJour) const;
    widgets::PlannerItem *renvoieItemBarrette(qint64 aIdBarrette) const { return itemByTag(aIdBarrette); }
    // The flags a bar item is created with: selectable, movable and sizeable by drag.
    static widgets::PlannerItem::Flags drapeauxItemBarrette();

    // Listener parts, called by the views' listener methods.
    void racineApresAjoutAED(qint64 aId);
    void racineApresAjoutPlusieursAED(const zk::TListeIdentifiants &aListe);
    void racineApresModificationAED();
    void racineApresSuppressionAED(qint64 aId);
    void racineApresAjoutPoste(qint64 aId);
    void racineApresAjoutPostes(const zk::TListeIdentifiants &aListe);
    void racineApresModificationPoste();
    void racineApresSuppressionPoste(qint64 aId);
    void racineApresSuppressionPostes(const zk::TListeIdentifiants &aListe);
    void racineApresModificationCouleursAED();
    void racineApresUndoCouleursAED() { racineApresModificationCouleursAED(); }
    void racineApresModificationCouleursPostes();
    void racineApresUndoCouleursPostes() { racineApresModificationCouleursPostes(); }
    void racineApresModificationCriteresCalculHoraire();

    // Layout steps, called by the views' layout builders in this order.
    void customRenseigneHeuresAffichage(int &aDebut, int &aFin) const;
    void customRenseigneParametresTimeline();
    void customRenseigneAutresParametres(int aDebut, int aFin);
    void customRenseigneParametresZoom();
    // After the grid has its positions: reads the stretched sizes back.
    void customRenseigneDerniersParametres();
    void initialiserEvenementsRacine(bool aInitialiserTousLesEvenements);

private:
    const std::vector<TPositionPeinte> &positionsPeintes() const override;
    void preparePeinture() const;

    void annulerOuRetablir(bool aAnnuler);
    const TPlanningHebdomadaire *planningAffiche() const override { return virtual_renvoiePlanningHebdomadaire(); }
    // The night bar of a date of the board, without making it: a missing one counts as no AED.
    const TBarrette *nuitSemainier(const QDate &aDate) const override;
    const TSurveillant *aedParId(qint64 aId) const override;
    zk::TColor couleurEntetePosition(qint64 aId) const;
    bool aucunPosteDansEcole() const;
    int minutesGranularite() const override;

    // The mouse (PlannerRacineSouris.cpp): press dispatch, move feedback, item click,
    // Delete key, a gesture given up.
    void initialiserEvenementsSouris();
    void onRacineMouseDown(const widgets::PlannerMouseEvent &aEvenement);
    void onRacineMouseMove(const widgets::PlannerMouseEvent &aEvenement);
    void onRacineItemClick(widgets::PlannerItem *aItem);
    bool onRacineBeforeDeleteItem(widgets::PlannerItem *aItem);
    void gesteAnnule();
    void afficheStatusBar(const QString &aTexte);
    QString remarqueNuitSemainier(int aPosition) const;
    // The hooks only the roles call.
    widgets::PlannerGrid &grille() override { return *this; }
    QWidget &grilleVue() override { return *this; }
    const TCallbacksPlanner &callbacks() const override { return FCallbacks; }
    void repeint() override;

    // Move and resize of bar items, guarded from construction.
    bool autoriseEtape(widgets::PlannerItem *aItem, int aPosition, widgets::PlannerTime aDebut,
                       widgets::PlannerTime aFin, bool aDeplacement);
    void etapeDeplacement(widgets::PlannerItem *aItem, bool aDeplacement);
    void finDeplacement(widgets::PlannerItem *aItem, bool aDeplacement);
    QString hintSurvol(const widgets::PlannerHit &aHit) const;

    TConfigurationCommunePlanningHebdomadaireSemainier *FConfiguration;
    TConfigurationCommunePlanningHebdomadaireSemainier *FDeuxiemeConfiguration;
    TListeAEDPostesAffiches FAEDPostesAffiches;
    QList<QDate> FDatesPositions;
    QPointer<QWidget> FFormParent;
    const TTheme *FTheme;
    TPenseBeteRacine FPenseBeteRacine;
    const TUtilisateur *FUtilisateurCourant;
    TAnneeScolaire *FAnneeCourante;
    TParametresApplication *FParametresApplication;
    TPressePapiers FPressePapiers;
    QMenu *FPopupMenu;
    TEvenementsDispatcher *FDispatcher;
    TActionsCollector *FCollector;
    QList<zk::TJours> FJoursAffiches;
    zk::TListeIdentifiants FIdentifiantsPositions;
    const TCommandLine *FCommandLine;
    TOuvreurMotDePasse FOuvreMotDePasse;
    TOuvreurConseils FOuvreConseils;
    bool FVisionneuse;
    bool FModePlanningHebdomadaire;
    std::function<void()> FCallbackMiseAJourBarreOutils;
    TCallbacksPlanner FCallbacks;
    int FLargeurSansCeder = 0; // as last told
    TDeleguePlannerRacine *FDelegue;
    mutable std::vector<TPositionPeinte> FPositionsPeintes;
    // The AED's shown names during one update (every header and bar of a week asks), by id.
    mutable std::optional<QHash<qint64, QString>> FNomsAED;
    // Bars' hours by start and end: a week's bars share a few dozen.
    mutable QHash<qint64, QString> FAmplitudes;
    // The four colours of an item by its colour: a week's items share a few dozen colours.
    struct TCouleursItem
    {
        QColor fond, texte, fondActif, texteActif;
    };
    mutable QHash<zk::TColor, TCouleursItem> FCouleursItems;
    mutable quint64 FGenerationPeinte = ~quint64(0);
    QString FTexteStatusBar; // last text sent, so that a mouse move sends only changes
    std::unique_ptr<TAffichagePlanner> FAffichage;
    std::unique_ptr<TOutilsPlanner> FOutils;
    std::unique_ptr<TClavierPlanner> FClavier;
    std::unique_ptr<TMenusPlannerRacine> FMenus;
};

} // namespace thrx

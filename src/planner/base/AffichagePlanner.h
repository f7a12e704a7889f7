#pragma once
// The display and zoom role of a planner view: the +1 / -1 size steps and the zoom, the
// fill requests and the lock of the sizes, the drop-down choosers of the button bar
// (granularity, information and colouring modes, the AED or posts shown), the cycles of
// the display keys, the time line and the button bar shown or hidden, and the small display
// commands. Every command records itself in the action journal.
//
// Made once by the planner base, which it reaches through IVueAffichage only.
#include "src/classes/modele/Enumerations.h"
#include "src/planner/base/MiseEnPagePlanner.h"

#include <QChar>
#include <QDate>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>

class QWidget;

namespace thrx {

class TActionsCollector;
class TAnneeScolaire;
class TConfigurationCommunePlanningHebdomadaireSemainier;
class TListeAEDPostesAffiches;
class TMiseAJourPlanner;
class TParametresApplication;
class TParametresApplicationCommunPlanningHebdomadaireSemainier;
class TPlanningHebdomadaire;
class TSemainier;
class TTheme;
struct TCallbacksPlanner;
struct TCommandLine;

// The rules, as plain functions.
// A size one step larger or smaller, within 20..100 (a size above 100 left by a zoom
// comes back to 100 even on a +1 step).
double tailleApresPas(double aTaille, bool aPlus);
// Zoom in (x 1.1) when the cell size is at most 100, out (x 0.9) when it is at least 20:
// only the cell size is tested, before the step.
bool zoomPossible(double aTailleCellules, bool aPlus);
double facteurZoom(bool aPlus);
TModeColorationBarrettes modeColorationSuivant(TModeColorationBarrettes aMode);
TAffichageNuits affichageNuitsSuivant(TAffichageNuits aAffichage);
// The characters the journal records for a key ("H" -> {'H', 'h'}, "/" -> {'/', ':'}).
QSet<QChar> touchesJournal(QChar aTouche);
// A key's own entry in the journal (none without a journal).
void journaliseTouche(TActionsCollector *aJournal, QChar aTouche, bool aCtrl);

// What the display role reaches of its view.
class IVueAffichage
{
public:
    virtual ~IVueAffichage() = default;
    // The grid: the choosers open over it.
    virtual QWidget &grilleVue() = 0;
    virtual TConfigurationCommunePlanningHebdomadaireSemainier &configuration() const = 0;
    virtual TParametresApplicationCommunPlanningHebdomadaireSemainier &renvoieParametres() const = 0;
    virtual TParametresApplication &parametresApplication() const = 0;
    virtual TActionsCollector *collector() const = 0;
    virtual const TCallbacksPlanner &callbacks() const = 0;
    virtual void virtual_miseAJourTMSPlanner(const TMiseAJourPlanner &aDrapeaux) = 0;
    virtual bool modeAED() const = 0;
    virtual bool affichageHorizontal() const = 0;
    virtual bool modePlanningHebdomadaire() const = 0;
    virtual bool unInternat() const = 0;
    virtual bool visionneuse() const = 0;
    virtual void fixeModeAffichage(TModeAffichage aMode) = 0;
    // What the choosers of the AED and posts shown read and change.
    virtual TListeAEDPostesAffiches &aedPostesAffiches() = 0;
    virtual TAnneeScolaire &annee() const = 0;
    virtual const TTheme &theme() const = 0;
    virtual QDate virtual_renvoieDateReference() const = 0;
    virtual TPlanningHebdomadaire *virtual_renvoiePlanningHebdomadaire() const = 0;
    virtual TSemainier *virtual_renvoieSemainier() const = 0;
    // The shortcuts window's owner and the program's command line.
    virtual QWidget *formParent() const = 0;
    virtual const TCommandLine *commandLine() const = 0;
};

class TAffichagePlanner
{
public:
    explicit TAffichagePlanner(IVueAffichage &aVue) : FVue(aVue) {}

    // Zoom and sizes.
    void _0_actionCustomZoomPlus();
    void _0_actionCustomZoomMoins();
    void _0_actionCustomAgrandirLargeurColonnes();
    void _0_actionCustomDiminuerLargeurColonnes();
    void _0_actionCustomAgrandirHauteurLignes();
    void _0_actionCustomDiminuerHauteurLignes();
    void _0_actionCustomOccuperTouteLaLargeur();
    void _0_actionCustomOccuperTouteLaHauteur();
    void _0_actionCustomReinitialiserZoom();
    void _0_actionCustomVerrouillerDeverrouillerZoom();
    void modifierTailleCellules(bool aPlus);
    void modifierTailleGraduation(bool aPlus);
    // The menu items "Colonnes" and "Lignes": aTag 1 larger, -1 smaller.
    void callbackLargeurColonnes(int aTag);
    void callbackHauteurLignes(int aTag);
    // The layout's zoom: the stretch the lock and the fill requests ask for, computed at
    // each layout; the requests are answered once the stretched sizes are read back.
    const TEtatZoom &calculeEtatZoom();
    const TEtatZoom &etatZoom() const { return FEtatZoom; }
    void requetesRemplissageServies();
    bool occuperTouteLaLargeur() const { return FOccuperTouteLaLargeur; }

    // Drop-down choosers: a list under aControle, aIndice preselected; aHandler gets the
    // index chosen. Nothing happens when the list is closed without a choice.
    void construirePopupTMS(const QStringList &aListe, int aIndice, int aLargeur, QWidget *aControle,
                            const std::function<void(int)> &aHandler);
    void fermerPopupTMS();
    // The buttons the choosers open under.
    void fixeControlesPopup(QWidget *aGraduation, QWidget *aQuelsAED, QWidget *aQuelsPostes,
                            QWidget *aModeCouleurBarrette, QWidget *aModeInfosBarrette);
    void OnClickChoisirGraduation();
    void _0_actionCustomModeAffichageInfosBarrettes();
    void _0_actionCustomModeColorationBarrettes();
    void _0_actionCustomChoisirAEDouPoste();
    void changerGranularite(TGranularites aGranularite);

    // The cycles of the display keys (C, I, N) and the key toggles (B, G).
    void modeColorationSuivantVue();
    void modeInfosSuivantVue();
    void affichageNuitsSuivantVue();
    void basculerBarreOutils();
    void basculerTimeline();
    bool barreOutilsMasquee() const { return FMasquerBarreOutils; }
    bool timelineMasquee() const { return FMasquerTimeline; }

    // Display commands; each records its key's entry in the journal, whatever its trigger.
    void OnClickModeAED();
    void OnClickModePostes();
    void OnClickAffichageHorizontalVertical();
    void _0_actionCustomAfficherNuits();
    void _0_actionCustomAfficherSeulementSoirees();
    void _0_actionCustomMasquerNuits();
    void _0_actionCustomAfficherLigneEffectifs();
    // The headcount line's own menu: it hides the line.
    void _0_actionCustomMasquerLigneEffectifs();
    void OnClickAide();
    void OnClickRaccourcisClavier();
    // The summary panel shown or hidden (key R, its button).
    void afficherMasquerResume();

    // The help page of the view.
    static QString pageAide(bool aModePlanningHebdomadaire);

private:
    void enregistreTouche(QChar aTouche);
    void zoom(bool aPlus);
    void changeAffichageNuits(TAffichageNuits aAffichage);
    QString libelleVue() const;

    IVueAffichage &FVue;
    bool FOccuperTouteLaLargeur = false; // one-shot fill requests
    bool FOccuperTouteLaHauteur = false;
    TEtatZoom FEtatZoom;
    bool FMasquerTimeline = false;
    bool FMasquerBarreOutils = false;
    struct TControlesPopup
    {
        QPointer<QWidget> graduation, quelsAED, quelsPostes, modeCouleurBarrette, modeInfosBarrette;
    } FControlesPopup;
};

} // namespace thrx

#pragma once
// The keyboard, zoom and display commands of the planner base: the character keys and
// the virtual keys of both views, the +1 / -1 size steps and the zoom, the fill and lock
// of the sizes, the drop-down choosers of the button bar (granularity, information and
// colouring modes, the AED or posts shown) and the small display commands. Every command
// records itself in the action journal. A key that is a command of the bar is found in the
// command table (commandeDeTouche) and runs the tab's routine; the switch keeps the others.
//
// A TClavierPlanner holds nothing but its view: make one where a command is needed
// (TPlannerRacine::clavier()).
#include "src/classes/modele/Enumerations.h"
#include "src/planner/BoutonsPanneau.h"

#include <QChar>
#include <QSet>
#include <QStringList>

#include <functional>

class QWidget;

namespace thrx {

class TPlannerRacine;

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
// A widget where typed keys are text (a line, a text, a spin box, an editable combo):
// the planner leaves them alone.
bool estChampTexte(const QWidget *aWidget);

class TClavierPlanner
{
public:
    explicit TClavierPlanner(TPlannerRacine &aPlanner) : FPlanner(aPlanner) {}

    // Key handlers; true when the key is consumed.
    bool onRacineKeyPress(QChar aTouche);
    bool onRacineKeyDown(int aTouche, Qt::KeyboardModifiers aModificateurs);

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

    // Drop-down choosers: a list under aControle, aIndice preselected; aHandler gets the
    // index chosen. Nothing happens when the list is closed without a choice.
    void construirePopupTMS(const QStringList &aListe, int aIndice, int aLargeur, QWidget *aControle,
                            const std::function<void(int)> &aHandler);
    void fermerPopupTMS();
    void OnClickChoisirGraduation();
    void _0_actionCustomModeAffichageInfosBarrettes();
    void _0_actionCustomModeColorationBarrettes();
    void _0_actionCustomChoisirAEDouPoste();
    void changerGranularite(TGranularites aGranularite);

    // Display commands; each records its key's entry in the journal, whatever its trigger.
    void OnClickModeAED();
    void OnClickModePostes();
    void OnClickOutilDecoupe();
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
    // A key of the command table: its guard, its journal entry, then the command's routine.
    // True when the key is consumed.
    bool toucheCommande(const TRaccourciCommande &aLigne, QChar aTouche, bool aCtrl);
    void enregistreTouche(QChar aTouche, bool aCtrl);
    void zoom(bool aPlus);
    void changeAffichageNuits(TAffichageNuits aAffichage);
    QString libelleVue() const;

    TPlannerRacine &FPlanner;
};

} // namespace thrx

#pragma once
// The panel of the working-week tab: the planner panel's bar, view and summary, with the
// board's own buttons (shown days, import, the week chooser and the five week buttons,
// the activity report, the board's deletion) kept enabled and visible by the view's state.
#include "src/planner/base/PanneauRacine.h"
#include "src/planner/semainier/ReglesSemainier.h"

namespace thrx {

class TPlannerSemainier;
class TSemainier;

class TPanneauSemainier : public TPanneauRacine
{
    Q_OBJECT
public:
    // The board is the school year's (aContexte.anneeScolaire->semainier()), not owned.
    // aCallbackSuppressionSemainier: the main window's deletion of the whole board (with its
    // confirmations); aCallbackChangementAffichage: told after a switch of view.
    TPanneauSemainier(QWidget *aParent, const TContextePlanner &aContexte, int aTailleGlyphsBarreOutils,
                      TSemainier &aSemainier, std::function<void()> aCallbackSuppressionSemainier = {},
                      std::function<void()> aCallbackChangementAffichage = {});
    ~TPanneauSemainier() override;

    TPlannerSemainier *plannerSemainier() const { return FPlanner; }
    TSemainier &semainier() const { return FSemainier; }
    // The board's rules after the base's.
    void miseAJourBarreOutils() override;
    // What the board's rules read now.
    TSituationBoutonsSemainier situationBoutons() const;
    int indiceSeparationSupprimerSemainier() const { return FIndiceSeparation9; }

private:
    void creerBarreOutilsSemainier();

    TPlannerSemainier *FPlanner = nullptr;
    TSemainier &FSemainier;
    int FIndiceSeparation9 = -1;
};

} // namespace thrx

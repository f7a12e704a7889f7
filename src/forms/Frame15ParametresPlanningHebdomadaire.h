#pragma once
// Settings dialog page "Les plannings hebdomadaires". Its table, shared with the
// working-week board's page, is written once here: most values are the two views' shared
// ones, and the board's page only adds and words a few lines its own way.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"

#include <QVBoxLayout>

namespace thrx {

class TListePostes;

// The table of either planner page. aListePostes: the year's posts (not reordered), or null.
TTableControlesParametres tableParametresPlanner(bool aSemainier, bool aInternat, const TListePostes *aListePostes);

// A planner page: its table over a copy of TPage, with the list of the view's computed
// summary columns (by position, at least one of them shown, titled by TAssistant).
template <typename TPage, typename TAssistant>
class TPageParametresPlanner : public TPageParametres
{
public:
    TPage &parametres() { return static_cast<TPage &>(copie()); }
    TListeColonnesParametres *listeColonnes() const { return FColonnes; }

protected:
    TPageParametresPlanner(const TPage &aParametres, const QString &aTitre, bool aInternat,
                           const TListePostes *aListePostes, const QColor &aCouleurPastilles, QWidget *aParent)
        : TPageParametres(aParametres.clone(),
                          tableParametresPlanner(!aParametres.modePlanningHebdomadaire(), aInternat, aListePostes),
                          aTitre, aInternat, aCouleurPastilles, aParent)
    {
        using T = typename TPage::T;
        TPage &copie = parametres();
        TColonnesParametres c;
        c.ordre = [&copie] {
            return ordinauxParPosition(TPage::renvoieOrdPremiereColonneCalculee(),
                                       TPage::renvoieOrdDerniereColonneCalculee(),
                                       [&copie](int o) { return copie.renvoieIndice(static_cast<T>(o)); });
        };
        c.titre = [](int o) { return TAssistant::renvoieChaine(static_cast<T>(o)); };
        c.visible = [&copie](int o) { return copie.afficherColonne(static_cast<T>(o)); };
        c.fixeVisible = [&copie](int o, bool v) { copie.fixeAfficherColonne(static_cast<T>(o), v); };
        c.permute = [&copie](int a, int b) { copie.permuteIndices(static_cast<T>(a), static_cast<T>(b)); };
        c.auMoinsUneVisible = true;
        FColonnes = new TListeColonnesParametres(std::move(c), this);
        emplacement(QStringLiteral("pnlColonnes"))->addWidget(FColonnes);
    }

    void chargeParticuliers() override { FColonnes->charge(); }

private:
    TListeColonnesParametres *FColonnes;
};

class TFrameParametresPlanningHebdomadaire : public TPageParametresPlanner<TParametresApplicationPlanningHebdomadaire,
                                                                           TTypeColonneResumeServicesPlanningAssistant>
{
    Q_OBJECT
public:
    TFrameParametresPlanningHebdomadaire(const TParametresApplicationPlanningHebdomadaire &aParametres,
                                         const QString &aTitre, bool aInternat, const TListePostes *aListePostes,
                                         const QColor &aCouleurPastilles, QWidget *aParent);

    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
};

} // namespace thrx

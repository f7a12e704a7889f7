#pragma once
// Settings dialog page "Les plannings hebdomadaires". Its table, shared with the
// working-week board's page, is written once here: most values are the two views' shared
// ones, and the board's page only adds and words a few lines its own way.
#include "src/forms/Ecran24PageParametres.h"

#include "src/classes/parametres/ParametresApplicationPlanningHebdomadaire.h"

#include <algorithm>

namespace thrx {

class TListePostes;

// The table of either planner page. aListePostes: the year's posts (not reordered), or null.
TTableControlesParametres tableParametresPlanner(bool aSemainier, bool aInternat, const TListePostes *aListePostes);

// The column list of a view's services summary: its computed columns by position, at
// least one of them shown.
template <typename TPage, typename TAssistant>
TColonnesParametres colonnesCalculeesParametres(TPage &aCopie)
{
    using T = typename TPage::T;
    TColonnesParametres c;
    c.ordre = [&aCopie] {
        std::vector<int> ordre;
        for (int o = TPage::renvoieOrdPremiereColonneCalculee(); o <= TPage::renvoieOrdDerniereColonneCalculee(); ++o)
            ordre.push_back(o);
        std::stable_sort(ordre.begin(), ordre.end(), [&aCopie](int a, int b) {
            return aCopie.renvoieIndice(static_cast<T>(a)) < aCopie.renvoieIndice(static_cast<T>(b));
        });
        return ordre;
    };
    c.titre = [](int o) { return TAssistant::renvoieChaine(static_cast<T>(o)); };
    c.visible = [&aCopie](int o) { return aCopie.afficherColonne(static_cast<T>(o)); };
    c.fixeVisible = [&aCopie](int o, bool v) { aCopie.fixeAfficherColonne(static_cast<T>(o), v); };
    c.permute = [&aCopie](int a, int b) { aCopie.permuteIndices(static_cast<T>(a), static_cast<T>(b)); };
    c.auMoinsUneVisible = true;
    return c;
}

class TFrameParametresPlanningHebdomadaire : public TPageParametres
{
    Q_OBJECT
public:
    TFrameParametresPlanningHebdomadaire(const TParametresApplicationPlanningHebdomadaire &aParametres,
                                         const QString &aTitre, bool aInternat, const TListePostes *aListePostes,
                                         const QColor &aCouleurPastilles, QWidget *aParent);

    TParametresApplicationPlanningHebdomadaire &parametres()
    {
        return static_cast<TParametresApplicationPlanningHebdomadaire &>(copie());
    }
    bool injecte(TParametresApplication &aParametres, TSetDetailChangementParametresApplication &aDetail) override;
    TListeColonnesParametres *listeColonnes() const { return FColonnes; }

protected:
    void chargeSpecifiques() override;

private:
    TListeColonnesParametres *FColonnes;
};

} // namespace thrx

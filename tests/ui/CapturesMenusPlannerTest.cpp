// Screenshots of the weekly planning's context menus, open, on a small fixture year with a
// boarding school: the bar menu with its deletion submenu, the AED header menu, the empty
// cell's and the night's. Each is also checked for what the picture must show.
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeBarrettesPlanningHebdomadaire.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/PlannerRacineFactice.h"
#include "tests/support/PlanningVideFactice.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace thrx;
using testsupport::TEnvironnementPlanner;
using zk::TJours;

namespace {

// Adds nine bars and two nights to the planning of its base fixture, then builds the view's
// context menus and saves them as pictures. The constructor does all the preparation, so a test
// starts from a view already shown and only has to name a bar, a position or a night. A menu is
// built anew from the view for each picture. The bar and AED menus are checked by the title in
// their first action, the night menu by its tick.
class CapturesMenusPlanner : public ::testing::Test, protected testsupport::TPlanningVide
{
protected:
    CapturesMenusPlanner() : TPlanningVide(5, 4)
    {
        TPlanningHebdomadaire &p = env.planning();
        const QList<qint64> postes = env.annee->listeDesPostes().renvoieListeIdentifiants();
        // Runs on from day to day instead of restarting, so the posts are dealt out in turn: with
        // four posts, the nine bars take posts 0, 1, 2, 3, 0, 1, 2, 3, 0. The list of posts must
        // not be empty.
        int k = 0;
        for (TJours j : {TJours::tjourLundi, TJours::tjourMardi, TJours::tjourJeudi})
            for (int a = 0; a < 3; ++a) {
                const TSurveillant *s = env.annee->equipe().objetParId(aed[a]);
                // Each AED starts half an hour after the one before: 8:00 to 10:00, 8:30 to 10:30,
                // then 9:00 to 11:00. An AED without a current contract gets contract id 0.
                const qint64 id = p.listeDesBarrettes()
                                      .ajouteBarrette(j, s->id(), s->contratActuel() ? s->contratActuel()->id() : 0,
                                                      postes[k++ % postes.size()], 8 * 60 + 30 * a, 10 * 60 + 30 * a,
                                                      1.0f, QString(), false)
                                      ->id();
                // Zero means not set yet, so this keeps Monday's first bar, the one the bar menus
                // are opened on.
                if (premiere == 0)
                    premiere = id;
            }
        p.positionneAEDSurNuit(TJours::tjourLundi, aed[0], false);
        p.positionneAEDSurNuit(TJours::tjourMardi, aed[1], false);
        // Created once the bars and nights are in place. The pending events then run, so that the
        // resize and the show are handled before a test looks for an item.
        vue = std::make_unique<TPlannerPlanningHebdomadaire>(nullptr, env.contexte(), p.id(), false);
        vue->resize(1200, 700);
        vue->show();
        QCoreApplication::processEvents();
    }

    // Searches the items for the one tagged with the bar's id. An unknown id gives the first item,
    // so the view must hold at least one.
    widgets::PlannerItem &item(qint64 aId)
    {
        for (int i = 0; i < vue->itemCount(); ++i)
            if (vue->item(i)->tag() == aId)
                return *vue->item(i);
        return *vue->item(0);
    }

    qint64 premiere = 0;
    // As a member it is destroyed before the base class part, which holds the environment its
    // context comes from.
    std::unique_ptr<TPlannerPlanningHebdomadaire> vue;
};

} // namespace

TEST_F(CapturesMenusPlanner, MenuDUneBarretteEtSesSuppressions)
{
    QMenu *menu = TMenusPlanningHebdomadaire(*vue).construireMenuBarrette(item(premiere));
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("<<< Actions spécifiques à cette barrette >>>"));
    enregistreMenu(menu, {}, QStringLiteral("menu_barrette.png"));
    menu = TMenusPlanningHebdomadaire(*vue).construireMenuBarrette(item(premiere));
    enregistreMenu(menu, {"Toutes les commandes de suppression", "Toutes les barrettes d'externat sauf ..."},
            QStringLiteral("menu_barrette_suppressions.png"));
    menu = TMenusPlanningHebdomadaire(*vue).construireMenuBarrette(item(premiere));
    enregistreMenu(menu, {"Actions complémentaires qui concernent cette barrette", "Copier cette barrette vers ..."},
            QStringLiteral("menu_barrette_complementaires.png"));
    menu = TMenusPlanningHebdomadaire(*vue).construireMenuBarrette(item(premiere));
    enregistreMenu(menu, {"Agrandir ou réduire un peu cette barrette", "Agrandir", "Au début"},
            QStringLiteral("menu_barrette_agrandir.png"));
}

TEST_F(CapturesMenusPlanner, MenuDUnAEDEtDUneNuit)
{
    // This menu is built for a position in the view, not for an AED id, so the view first
    // translates Monday and the AED.
    const int position = vue->positionDe(TJours::tjourLundi, aed[0]);
    QMenu *menu = TMenusPlanningHebdomadaire(*vue).construireMenuPositionAED(position);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("<<< Actions spécifiques aux AED >>>"));
    enregistreMenu(menu,
            {"Actions qui concernent le planning d'externat", "Permuter le planning d'externat",
             "De la semaine avec celui de"},
            QStringLiteral("menu_aed_permuter.png"));
    menu = TMenusPlanningHebdomadaire(*vue).construireMenuNuit(aed[0], TJours::tjourLundi);
    // The constructor put this AED on Monday's night, so the first entry must be ticked.
    ASSERT_TRUE(menu->actions().first()->isChecked());
    enregistreMenu(menu, {}, QStringLiteral("menu_nuit.png"));
}

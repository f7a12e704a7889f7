// The planner tabs on a school laptop's screen (1366 x 768), as the user sees their commands:
// the window, the overflow menu of the tool bar, and the context menus that offer the
// tab's commands (a bar's menu, the default menu with its submenus). Written to
// "captures/commandes_*.png" beside the test program, to be compared after a change of the
// commands' structure.
#include "src/application/FenetrePrincipale.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/planner/base/PanneauRacine.h"
#include "src/planner/planning/MenusPlanningHebdomadaire.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/planner/semainier/PlannerSemainier.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/OngletsPlanner.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/BarreOutils.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

void enregistreMenuCommande(QMenu &aMenu, const QString &aNom)
{
    aMenu.ensurePolished();
    aMenu.adjustSize();
    const QPixmap p = aMenu.grab();
    ASSERT_FALSE(p.isNull()) << aNom.toStdString();
    ASSERT_TRUE(p.save(dossierCaptures() + QStringLiteral("/commandes_") + aNom + QStringLiteral(".png")))
        << aNom.toStdString();
}

// The menu, then each of its submenus (filled as they would be when about to show).
void enregistreMenuCommandeEtSousMenus(QMenu &aMenu, const QString &aNom)
{
    enregistreMenuCommande(aMenu, aNom);
    int n = 0;
    for (QAction *a : aMenu.actions())
        if (QMenu *sous = a->menu()) {
            emit sous->aboutToShow();
            enregistreMenuCommande(*sous, aNom + QStringLiteral("_sous%1").arg(++n));
        }
}

} // namespace

TEST(CapturesCommandesPlanner, OngletsMenusEtDebordementsA1366)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSurAnneeFactice(dossier, QSize(1366, 768));

    for (const bool semainier : {false, true})
        essaieLigne(semainier ? "board" : "weekly planning", [&] {
            const QString nom = semainier ? QStringLiteral("semainier") : QStringLiteral("planning");
            thrx::TPanneauRacine *panneau = panneauPlanner(*f, semainier);
            ASSERT_NE(panneau, nullptr);
            QApplication::processEvents();
            ASSERT_TRUE(f->grab().save(dossierCaptures() + QStringLiteral("/commandes_%1_fenetre.png").arg(nom)));
            zk::TBarreOutils &barre = *panneau->barreOutils();
            if (barre.prepareMenuDebordement() > 0)
                enregistreMenuCommande(*barre.menuDebordement(), nom + QStringLiteral("_debordement"));

            thrx::TPlannerRacine &vue = *panneau->planner();
            // Every item that offers a command of the bar: undo and the zoom's items too.
            thrx::TParametresApplicationCommunPlanningHebdomadaireSemainier &page = vue.renvoieParametres();
            page.setInclureUndoDansPopup(true);
            page.setInclureSupprimerBarretteDansPopup(true);
            page.setAfficherSousMenuQuelleVue(true);
            page.setAfficherSousMenuQuelsParametresAffichage(true);
            page.setAfficherSousMenuQuelZoom(true);
            QMenu *barrette = menuPremiereBarrette(vue);
            ASSERT_NE(barrette, nullptr);
            enregistreMenuCommandeEtSousMenus(*barrette, nom + QStringLiteral("_menu_barrette"));
            if (auto *p = qobject_cast<thrx::TPlannerPlanningHebdomadaire *>(&vue))
                if (QMenu *m = thrx::TMenusPlanningHebdomadaire(*p).construireMenuParDefaut())
                    enregistreMenuCommandeEtSousMenus(*m, nom + QStringLiteral("_menu_defaut"));
        });
}

// The planner tabs on a school laptop's screen (1366 x 768), as the user sees their commands:
// the window, the overflow menu of the tool bar, and the context menus that offer the
// tab's commands (a bar's menu, the default menu with its submenus). Written to
// "captures/commandes_*.png" beside the test program, to be compared after a change of the
// commands' structure.
#include "src/application/FenetrePrincipale.h"
#include "src/planner/MenusPlanningHebdomadaire.h"
#include "src/planner/PanneauRacine.h"
#include "src/planner/PlannerPlanningHebdomadaire.h"
#include "src/planner/PlannerSemainier.h"
#include "src/classes/readWrite/Barrette.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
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

void enregistreMenu(QMenu &aMenu, const QString &aNom)
{
    aMenu.ensurePolished();
    aMenu.adjustSize();
    const QPixmap p = aMenu.grab();
    ASSERT_FALSE(p.isNull()) << aNom.toStdString();
    ASSERT_TRUE(p.save(dossierCaptures() + QStringLiteral("/commandes_") + aNom + QStringLiteral(".png")))
        << aNom.toStdString();
}

// The menu, then each of its submenus (filled as they would be when about to show).
void enregistreMenuEtSousMenus(QMenu &aMenu, const QString &aNom)
{
    enregistreMenu(aMenu, aNom);
    int n = 0;
    for (QAction *a : aMenu.actions())
        if (QMenu *sous = a->menu()) {
            emit sous->aboutToShow();
            enregistreMenu(*sous, aNom + QStringLiteral("_sous%1").arg(++n));
        }
}

widgets::PlannerItem *premiereBarrette(thrx::TPlannerRacine &aVue)
{
    widgets::PlannerItem *premier = nullptr;
    for (int i = 0; i < aVue.itemCount(); ++i) {
        widgets::PlannerItem *item = aVue.item(i);
        const thrx::TBarrette *b = item->tag() > 0 ? aVue.virtual_renvoieBarrette(item->tag()) : nullptr;
        if (b != nullptr && b->barretteJour() && (premier == nullptr || item->tag() < premier->tag()))
            premier = item;
    }
    return premier;
}

} // namespace

TEST(CapturesCommandesPlanner, OngletsMenusEtDebordementsA1366)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    const QString donnees = dossier.racine() + QStringLiteral("/donnees");
    QDir().mkpath(donnees);
    ecrireOctets(donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"), fichierDonneesFactice());
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->setConfirmation([](const QString &) { return true; });
    f->move(0, 0);
    f->show();
    f->resize(QSize(1366, 768));
    QApplication::processEvents();

    for (const bool semainier : {false, true}) {
        const QString nom = semainier ? QStringLiteral("semainier") : QStringLiteral("planning");
        QTest::keyClick(f.get(), semainier ? Qt::Key_2 : Qt::Key_1);
        QApplication::processEvents();
        const thrx::TPanneauOnglet &onglet = semainier ? f->panneauSemainier() : f->panneauPlanningHebdomadaire();
        auto *panneau = qobject_cast<thrx::TPanneauRacine *>(onglet.FWidget.data());
        ASSERT_NE(panneau, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(f->grab().save(dossierCaptures() + QStringLiteral("/commandes_%1_fenetre.png").arg(nom)));
        zk::TBarreOutils &barre = *panneau->barreOutils();
        if (barre.prepareMenuDebordement() > 0)
            enregistreMenu(*barre.menuDebordement(), nom + QStringLiteral("_debordement"));

        thrx::TPlannerRacine &vue = *panneau->planner();
        widgets::PlannerItem *item = premiereBarrette(vue);
        ASSERT_NE(item, nullptr);
        if (auto *s = qobject_cast<thrx::TPlannerSemainier *>(&vue)) {
            if (QMenu *m = s->construireMenuItem(item))
                enregistreMenuEtSousMenus(*m, nom + QStringLiteral("_menu_barrette"));
        } else {
            auto *p = qobject_cast<thrx::TPlannerPlanningHebdomadaire *>(&vue);
            thrx::TMenusPlanningHebdomadaire menus(*p);
            if (QMenu *m = menus.construireMenuBarrette(*item))
                enregistreMenuEtSousMenus(*m, nom + QStringLiteral("_menu_barrette"));
            if (QMenu *m = menus.construireMenuParDefaut())
                enregistreMenuEtSousMenus(*m, nom + QStringLiteral("_menu_defaut"));
        }
    }
}

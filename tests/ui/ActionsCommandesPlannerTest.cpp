// One command, one object: in the weekly-planning and board tabs, a command's tool button,
// its overflow item and the context-menu items that offer it are one QAction, the panel's,
// so that they show one caption, one image and one enabled state. On a school laptop's
// screen the board's week steps and undo/redo stay on the bar.
#include "src/application/FenetrePrincipale.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/parametres/ParametresApplicationCommunPlanningHebdomadaireSemainier.h"
#include "src/classes/readWrite/listes/ListeBarrettes.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/MenusPlannerRacine.h"
#include "src/planner/base/PanneauRacine.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/OngletsPlanner.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/BarreOutils.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <set>

#include <gtest/gtest.h>

using thrx::TBoutonPanneau;
using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

using B = TBoutonPanneau;

// The actions of a menu and of its submenus.
void actionsMenu(QMenu &aMenu, QList<QAction *> &aActions)
{
    for (QAction *a : aMenu.actions()) {
        if (QMenu *sous = a->menu()) {
            emit sous->aboutToShow();
            actionsMenu(*sous, aActions);
        } else if (!a->isSeparator()) {
            aActions << a;
        }
    }
}

} // namespace

TEST(ActionsCommandesPlanner, ChaqueDeclencheurEstLaMemeAction)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSurAnneeFactice(dossier, QSize(1366, 768));
    for (thrx::TParametresApplicationCommunPlanningHebdomadaireSemainier *page :
         {static_cast<thrx::TParametresApplicationCommunPlanningHebdomadaireSemainier *>(
              f->donnees()->parametresApplication().planningHebdomadaire()),
          static_cast<thrx::TParametresApplicationCommunPlanningHebdomadaireSemainier *>(
              f->donnees()->parametresApplication().semainier())}) {
        page->setInclureUndoDansPopup(true);
        page->setAfficherSousMenuQuelZoom(true);
    }

    for (const bool semainier : {false, true})
        essaieLigne(semainier ? "semainier" : "planning hebdomadaire", [&] {
            thrx::TPanneauRacine *panneau = panneauPlanner(*f, semainier);
            ASSERT_NE(panneau, nullptr);
            zk::TBarreOutils &barre = *panneau->barreOutils();
            barre.prepareMenuDebordement();
            const QList<QAction *> debordement = barre.menuDebordement()->actions();
            QMenu *menu = menuPremiereBarrette(*panneau->planner());
            ASSERT_NE(menu, nullptr);
            QList<QAction *> items;
            actionsMenu(*menu, items);
            // The default part every menu of the view ends with.
            QMenu parDefaut;
            panneau->planner()->menus().ajouterPartieParDefaut(parDefaut);
            actionsMenu(parDefaut, items);

            int boutons = 0;
            for (int i = 0; i < thrx::NOMBRE_COMMANDES; ++i) {
                const auto b = static_cast<B>(i);
                const int indice = panneau->indiceBouton(b);
                if (indice < 0)
                    continue;
                SCOPED_TRACE(i);
                ++boutons;
                QAction *action = panneau->action(b);
                ASSERT_NE(action, nullptr);
                const thrx::TDescriptionBouton d =
                    thrx::descriptionBouton(b, panneau->renvoieLibelleBarrettesPanneau());
                // One caption, one image, one state.
                EXPECT_EQ(action->text(), d.hint);
                auto *bouton = qobject_cast<QToolButton *>(barre.renvoieControl(indice));
                ASSERT_NE(bouton, nullptr);
                EXPECT_EQ(bouton->defaultAction(), action);
                EXPECT_EQ(barre.renvoieAction(indice), action);
                EXPECT_EQ(bouton->toolTip(), d.hint);
                EXPECT_EQ(bouton->icon().cacheKey(), action->icon().cacheKey());
                EXPECT_EQ(bouton->isEnabled(), action->isEnabled());
                // The key the table gives the command, on its action; never shown beside the
                // menus' own texts.
                const std::optional<thrx::TRaccourciCommande> r = thrx::raccourciCommande(b);
                EXPECT_EQ(action->shortcuts(), r ? r->touches : QList<QKeySequence>{});
                if (r)
                    EXPECT_FALSE(action->isShortcutVisibleInContextMenu());
                // In the overflow menu exactly when left out of the bar, as the same object.
                const bool dansDebordement = debordement.contains(action);
                EXPECT_EQ(dansDebordement, barre.visibleDemande(indice) && barre.masqueFauteDePlace(indice));
                // A menu item that offers the command is the command's action, never a copy.
                for (const QAction *item : items)
                    if (item != action)
                        EXPECT_NE(item->text(), d.hint) << d.hint.toStdString();
            }
            EXPECT_GT(boutons, 20);
            // The overflow menu holds nothing but the panel's actions.
            for (QAction *a : debordement)
                if (!a->isSeparator())
                    EXPECT_TRUE(std::ranges::any_of(panneau->findChildren<QAction *>(), [a](QAction *p) {
                        return p == a;
                    })) << a->text().toStdString();
            // Undo offered by the bar's menu is the button's action, with its state.
            EXPECT_TRUE(items.contains(panneau->action(B::UndoBarrette)));
            EXPECT_TRUE(items.contains(panneau->action(B::ZoomReinitialiser)));
            EXPECT_EQ(panneau->action(B::UndoBarrette)->isEnabled(), panneau->bouton(B::UndoBarrette)->isEnabled());
            delete menu;

            // The most used commands stay on the bar at 1366 pixels.
            std::vector<B> gardes{B::UndoBarrette, B::RedoBarrette};
            if (semainier)
                gardes.insert(gardes.end(), {B::SemainePrecedente, B::SemaineCourante, B::SemaineSuivante});
            for (const B b : gardes) {
                const int indice = panneau->indiceBouton(b);
                ASSERT_GE(indice, 0);
                EXPECT_FALSE(barre.masqueFauteDePlace(indice)) << int(b);
                EXPECT_TRUE(barre.renvoieControl(indice)->isVisible()) << int(b);
                EXPECT_LT(barre.renvoieControl(indice)->geometry().right(), barre.barre()->width()) << int(b);
            }
        });
}

// Every key of the command table, typed on the view, runs its command's routine, the tab's;
// a key typed in a text field stays the field's.
TEST(ActionsCommandesPlanner, ChaqueToucheLanceLaCommandeDeSaLigne)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSurAnneeFactice(dossier, QSize(1366, 768));
    QApplication::setActiveWindow(f.get());
    int lignes = 0;
    for (const bool semainier : {false, true})
        essaieLigne(semainier ? "semainier" : "planning hebdomadaire", [&] {
            thrx::TPanneauRacine *panneau = panneauPlanner(*f, semainier);
            ASSERT_NE(panneau, nullptr);
            thrx::TPlannerRacine &vue = *panneau->planner();
            // Something to undo and something to redo, so that Ctrl+Z and the redo keys act.
            thrx::TListeBarrettes *liste = vue.virtual_renvoieListeBarrettes();
            ASSERT_NE(liste, nullptr);
            ASSERT_GT(liste->effectif(), 0);
            liste->dupliqueBarrette(liste->renvoieObjet(0)->id(), true);
            liste->dupliqueBarrette(liste->renvoieObjet(0)->id(), true);
            ASSERT_TRUE(liste->undo());
            ASSERT_TRUE(liste->undoDisponible());
            ASSERT_TRUE(liste->redoDisponible());

            std::vector<B> lances;
            for (int i = 0; i < thrx::NOMBRE_COMMANDES; ++i)
                panneau->fixeCommande(static_cast<B>(i), [&lances, i] { lances.push_back(static_cast<B>(i)); });
            for (int i = 0; i < thrx::NOMBRE_COMMANDES; ++i) {
                const auto b = static_cast<B>(i);
                const std::optional<thrx::TRaccourciCommande> r = thrx::raccourciCommande(b);
                if (!r)
                    continue;
                ++lignes;
                for (const QKeySequence &touche : r->touches)
                    essaieLigne(touche.toString().toStdString(), [&] {
                        const QKeyCombination k = touche[0];
                        const QString texte =
                            k.keyboardModifiers() == Qt::NoModifier ? QString(QChar(k.key())) : QString();
                        vue.setFocus();
                        QApplication::processEvents();
                        ASSERT_EQ(QApplication::focusWidget(), &vue);
                        lances.clear();
                        QKeyEvent appui(QEvent::KeyPress, k.key(), k.keyboardModifiers(), texte);
                        QApplication::sendEvent(&vue, &appui);
                        EXPECT_EQ(lances, std::vector<B>{b});
                    });
            }
            // A field of the window keeps its letters.
            QLineEdit champ(panneau);
            champ.show();
            champ.setFocus();
            QApplication::processEvents();
            lances.clear();
            QTest::keyClicks(&champ, QStringLiteral("zfx"));
            EXPECT_TRUE(lances.empty());
            EXPECT_EQ(champ.text(), QStringLiteral("zfx"));
        });
    EXPECT_GE(lignes, 2 * 10);
}

// A menu item that offers a command with a text and an image of its own (« Supprimer cette
// barrette », the views, the nights, the zoom) runs the command's routine, the tab's, as its
// button and its key do.
TEST(ActionsCommandesPlanner, ChaqueItemDeMenuLanceLaCommandeDuBouton)
{
    initialiseApparenceProgramme();
    DossierTemporaire dossier;
    auto f = fenetreSurAnneeFactice(dossier, QSize(1366, 768));
    for (const bool semainier : {false, true})
        essaieLigne(semainier ? "semainier" : "planning hebdomadaire", [&] {
            thrx::TPanneauRacine *panneau = panneauPlanner(*f, semainier);
            ASSERT_NE(panneau, nullptr);
            thrx::TPlannerRacine &vue = *panneau->planner();
            thrx::TParametresApplicationCommunPlanningHebdomadaireSemainier &page = vue.renvoieParametres();
            page.setAfficherSousMenuQuelleVue(true);
            page.setAfficherSousMenuQuelsParametresAffichage(true);
            page.setAfficherSousMenuQuelZoom(true);
            page.setInclureSupprimerBarretteDansPopup(true);
            std::unique_ptr<QMenu> menu(menuPremiereBarrette(vue));
            ASSERT_NE(menu, nullptr);
            QList<QAction *> items;
            actionsMenu(*menu, items);
            QMenu parDefaut;
            vue.menus().ajouterPartieParDefaut(parDefaut);
            actionsMenu(parDefaut, items);

            std::vector<B> lances;
            for (int i = 0; i < thrx::NOMBRE_COMMANDES; ++i)
                panneau->fixeCommande(static_cast<B>(i), [&lances, i] { lances.push_back(static_cast<B>(i)); });
            std::set<B> offertes;
            for (QAction *item : items) {
                const std::optional<B> c = thrx::TMenusPlannerRacine::commandeItem(*item);
                if (!c || !item->isEnabled())
                    continue;
                SCOPED_TRACE(item->text().toStdString());
                lances.clear();
                item->trigger();
                EXPECT_EQ(lances, std::vector<B>{*c});
                offertes.insert(*c);
            }
            for (const B b : {B::SupprimerBarrette, B::AffichageHorizontalVertical, B::ZoomIn, B::ZoomOut,
                              B::ZoomOccuperLargeur, B::ZoomOccuperHauteur, B::ZoomAgrandirColonnes,
                              B::ZoomReduireColonnes, B::ZoomAgrandirLignes, B::ZoomReduireLignes, B::ZoomVerrouiller})
                EXPECT_TRUE(offertes.contains(b)) << int(b);
            EXPECT_TRUE(offertes.contains(B::ModeAED) || offertes.contains(B::ModePostes));
        });
}

// Room runs out: the buttons of lowest priority go to the overflow menu first, the others
// keep their order on the bar; ties go from the end of the bar.
TEST(ActionsCommandesPlanner, LeDebordementSuitLaPriorite)
{
    QWidget parent;
    parent.resize(400, 60);
    zk::TBarreOutils barre(24, {}, &parent);
    std::vector<std::unique_ptr<QAction>> actions;
    const auto ajoute = [&](int aPriorite) {
        actions.push_back(std::make_unique<QAction>(QStringLiteral("%1").arg(actions.size())));
        return barre.ajouteAction(actions.back().get(), aPriorite);
    };
    // Five buttons of 32 pixels on a 90-pixel bar: two fit beside the overflow button.
    const int a = ajoute(1);
    const int b = ajoute(3);
    const int c = ajoute(2);
    const int d = ajoute(3);
    const int e = ajoute(1);
    barre.barre()->resize(90, barre.barre()->height());
    barre.replace();
    EXPECT_FALSE(barre.masqueFauteDePlace(b));
    EXPECT_FALSE(barre.masqueFauteDePlace(d));
    for (const int i : {a, c, e})
        EXPECT_TRUE(barre.masqueFauteDePlace(i)) << i;
    EXPECT_LT(barre.renvoieControl(b)->x(), barre.renvoieControl(d)->x());
    ASSERT_EQ(barre.prepareMenuDebordement(), 3);
    const QList<QAction *> menu = barre.menuDebordement()->actions();
    EXPECT_EQ(menu, (QList<QAction *>{actions[0].get(), actions[2].get(), actions[4].get()}));
    // Wider: the next in priority comes back first.
    barre.barre()->resize(120, barre.barre()->height());
    barre.replace();
    EXPECT_FALSE(barre.masqueFauteDePlace(c));
    EXPECT_TRUE(barre.masqueFauteDePlace(a));
    EXPECT_TRUE(barre.masqueFauteDePlace(e));
}

// The tool bars of the main window's tabs on a school laptop's screen and a smaller one: every
// command stays reachable, on the bar or in its overflow menu, and an overflow item runs the
// command of its button.
#include "src/application/FenetrePrincipale.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/Semainier.h"
#include "src/forms/Frame04TableauDeBordAED.h"
#include "src/forms/Frame05TableauDeBordPostes.h"
#include "src/planner/base/BoutonsPanneau.h"
#include "src/planner/base/PanneauRacine.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/BarreOutils.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

using thrx::TBoutonPanneau;
using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

class BarresOutilsOnglets : public ::testing::Test
{
protected:
    void SetUp() override { initialiseApparenceProgramme(); }

    std::unique_ptr<TFormPrincipale> lance(QSize aTaille, const QStringList &aOptions = {})
    {
        const QString dossier = FDossier.racine() + QStringLiteral("/donnees");
        QDir().mkpath(dossier);
        ecrireOctets(dossier + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"), fichierDonneesFactice());
        auto f = lanceFenetrePrincipale(argumentsProgramme(dossier, aOptions));
        f->setConfirmation([](const QString &) { return true; });
        // At the size asked, not maximised on the small offscreen screen.
        f->setWindowState(Qt::WindowNoState);
        f->show();
        f->resize(aTaille);
        QApplication::processEvents();
        return f;
    }

    DossierTemporaire FDossier;
};

// The tab's bar, shown.
zk::TBarreOutils &barre(const thrx::TPanneauOnglet &aOnglet)
{
    if (auto *p = dynamic_cast<thrx::TPanneauRacine *>(aOnglet.FWidget.data()))
        return *p->barreOutils();
    if (auto *t = dynamic_cast<thrx::TFrameTableauDeBordAED *>(aOnglet.FWidget.data()))
        return t->barreOutils();
    return dynamic_cast<thrx::TFrameTableauDeBordPostes &>(*aOnglet.FWidget).barreOutils();
}

// Every control the tab wants shown is on the bar, whole and clear of the overflow button,
// or, for a button, out of sight and in the overflow menu with its hint, image and enabled state. Answers the
// number of buttons only the menu offers.
int verifieCommandesAccessibles(zk::TBarreOutils &aBarre, const QString &aOnglet)
{
    SCOPED_TRACE(aOnglet.toStdString());
    QFrame *cadre = aBarre.barre();
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_LE(cadre->geometry().right(), cadre->parentWidget()->width() - 1);
    QToolButton *debordement = aBarre.boutonDebordement();
    const int limite = debordement->isVisible() ? debordement->x() : cadre->width();
    const int nombreMenu = aBarre.prepareMenuDebordement();
    QList<QAction *> items;
    for (QAction *a : aBarre.menuDebordement()->actions())
        if (!a->isSeparator())
            items << a;
    EXPECT_EQ(items.size(), nombreMenu);
    EXPECT_EQ(debordement->isVisible(), nombreMenu > 0);
    if (debordement->isVisible()) {
        EXPECT_EQ(debordement->geometry().right(), cadre->width() - 3);
    }
    int seulementDansLeMenu = 0;
    for (int i = 0; i < aBarre.nombreControls(); ++i) {
        QWidget *w = aBarre.renvoieControl(i);
        if (!aBarre.visibleDemande(i) || w == nullptr)
            continue;
        auto *bouton = qobject_cast<QToolButton *>(w);
        auto *liste = qobject_cast<QComboBox *>(w);
        if (bouton == nullptr && liste == nullptr)
            continue; // a separator
        const QString nom = bouton ? bouton->toolTip() : liste->toolTip();
        if (w->isVisible() && w->x() < limite) {
            EXPECT_GE(w->x(), 0) << nom.toStdString();
            EXPECT_LE(w->geometry().right(), limite - 1) << nom.toStdString();
            continue;
        }
        // A list cannot go into the menu: only buttons may be left out.
        EXPECT_NE(bouton, nullptr) << nom.toStdString();
        EXPECT_TRUE(aBarre.masqueFauteDePlace(i)) << nom.toStdString();
        if (bouton == nullptr)
            continue;
        ++seulementDansLeMenu;
        const auto item = std::ranges::find_if(items, [&](QAction *a) { return a->text() == nom; });
        EXPECT_NE(item, items.end()) << nom.toStdString();
        if (item == items.end())
            continue;
        EXPECT_EQ((*item)->isEnabled(), bouton->isEnabled()) << nom.toStdString();
        EXPECT_EQ((*item)->icon().cacheKey(), bouton->icon().cacheKey()) << nom.toStdString();
    }
    EXPECT_EQ(seulementDansLeMenu, nombreMenu);
    return seulementDansLeMenu;
}

// The window with the overflow menu drawn where it opened.
void enregistreAvecMenu(QWidget &aFenetre, QMenu &aMenu, const QString &aNom)
{
    QApplication::processEvents();
    QPixmap image = aFenetre.grab();
    QPainter peintre(&image);
    peintre.drawPixmap(aFenetre.mapFromGlobal(aMenu.pos()), aMenu.grab());
    peintre.end();
    ASSERT_TRUE(image.save(dossierCaptures() + '/' + aNom)) << aNom.toStdString();
}

// The overflow item whose text is aHint.
QAction *item(zk::TBarreOutils &aBarre, const QString &aHint)
{
    aBarre.prepareMenuDebordement();
    for (QAction *a : aBarre.menuDebordement()->actions())
        if (a->text() == aHint)
            return a;
    return nullptr;
}

} // namespace

TEST_F(BarresOutilsOnglets, ToutesLesCommandesAccessiblesSurDeuxEcrans)
{
    for (const QSize taille : {QSize(1366, 768), QSize(1024, 768)})
        essaieLigne(taille.width(), [&] {
            auto f = lance(taille);
            using Panneau = const thrx::TPanneauOnglet &(TFormPrincipale::*)() const;
            const std::vector<std::tuple<Qt::Key, QString, Panneau>> onglets{
                {Qt::Key_1, QStringLiteral("planning hebdomadaire"), &TFormPrincipale::panneauPlanningHebdomadaire},
                {Qt::Key_2, QStringLiteral("semainier"), &TFormPrincipale::panneauSemainier},
                {Qt::Key_3, QStringLiteral("tableau de bord des AED"), &TFormPrincipale::tableauDeBordAED},
                {Qt::Key_4, QStringLiteral("tableau de bord des postes"), &TFormPrincipale::tableauDeBordPostes},
            };
            for (const auto &ligneDeTable : onglets)
                essaieLigne(std::get<1>(ligneDeTable), [&] {
                    const auto &[touche, nom, accesseur] = ligneDeTable;
                    QTest::keyClick(f.get(), touche);
                    QApplication::processEvents();
                    const thrx::TPanneauOnglet &onglet = ((*f).*accesseur)();
                    ASSERT_TRUE(onglet.existe()) << nom.toStdString();
                    const int caches = verifieCommandesAccessibles(barre(onglet), nom);
                    if (taille.width() == 1366 && onglet.FWidget->inherits("thrx::TPanneauRacine")) {
                        // The planners show their summary beside the grid; what it takes is in the menu.
                        auto &p = static_cast<thrx::TPanneauRacine &>(*onglet.FWidget);
                        EXPECT_TRUE(p.panneauResume()->isVisible()) << nom.toStdString();
                        EXPECT_GT(caches, 0) << nom.toStdString();
                    }
                });
        });
}

TEST_F(BarresOutilsOnglets, LItemDuMenuLanceLaCommandeDuBouton)
{
    auto f = lance(QSize(1366, 768));

    // The board: the first week through the overflow menu, as its button does; the next
    // week's arrow, used more, stays on the bar.
    QTest::keyClick(f.get(), Qt::Key_2);
    QApplication::processEvents();
    auto &semainier = static_cast<thrx::TPanneauRacine &>(*f->panneauSemainier().FWidget);
    zk::TBarreOutils &b = *semainier.barreOutils();
    const int indicePremiere = semainier.indiceBouton(TBoutonPanneau::PremiereSemaine);
    const int indiceSuivante = semainier.indiceBouton(TBoutonPanneau::SemaineSuivante);
    ASSERT_GE(indicePremiere, 0);
    ASSERT_GE(indiceSuivante, 0);
    auto *premiere = static_cast<QToolButton *>(b.renvoieControl(indicePremiere));
    auto *suivante = static_cast<QToolButton *>(b.renvoieControl(indiceSuivante));
    thrx::TSemainier &s = *f->donnees()->anneeScolaire()->semainier();
    ASSERT_NE(s.lundiCourant(), s.premierLundi());
    ASSERT_TRUE(b.masqueFauteDePlace(indicePremiere)) << "the first week arrow overflows at 1366 pixels";
    ASSERT_FALSE(b.masqueFauteDePlace(indiceSuivante)) << "the next week arrow stays on the bar";
    ASSERT_TRUE(b.boutonDebordement()->isVisible());
    b.boutonDebordement()->click();
    ASSERT_TRUE(b.menuDebordement()->isVisible());
    enregistreAvecMenu(*f, *b.menuDebordement(), QStringLiteral("semainier_1366_debordement.png"));
    QAction *a = item(b, premiere->toolTip());
    ASSERT_NE(a, nullptr);
    a->trigger();
    b.menuDebordement()->hide();
    QApplication::processEvents();
    EXPECT_EQ(s.lundiCourant(), s.premierLundi());
    suivante->click();
    EXPECT_EQ(s.lundiCourant(), s.premierLundi().addDays(7));

    // The weekly planning: its detached window opened through the overflow menu.
    QTest::keyClick(f.get(), Qt::Key_1);
    QApplication::processEvents();
    auto &planning = static_cast<thrx::TPanneauRacine &>(*f->panneauPlanningHebdomadaire().FWidget);
    zk::TBarreOutils &p = *planning.barreOutils();
    const int indiceDetache = planning.indiceBouton(TBoutonPanneau::AfficherPlanningDetache);
    ASSERT_GE(indiceDetache, 0);
    ASSERT_TRUE(p.masqueFauteDePlace(indiceDetache)) << "the detach button overflows at 1366 pixels";
    p.boutonDebordement()->click();
    ASSERT_TRUE(p.menuDebordement()->isVisible());
    enregistreAvecMenu(*f, *p.menuDebordement(), QStringLiteral("planning_1366_debordement.png"));
    auto *vue = qobject_cast<thrx::TPlannerPlanningHebdomadaire *>(planning.planner());
    ASSERT_NE(vue, nullptr);
    const qint64 id = vue->idPlanningActif();
    ASSERT_EQ(vue->fenetreDetachee(id), nullptr);
    QAction *detacher = item(p, static_cast<QToolButton *>(p.renvoieControl(indiceDetache))->toolTip());
    ASSERT_NE(detacher, nullptr);
    detacher->trigger();
    p.menuDebordement()->hide();
    QApplication::processEvents();
    EXPECT_NE(vue->fenetreDetachee(id), nullptr);
    vue->fermerFenetresDetachees();
    QApplication::processEvents();
}

// In viewer mode, which writes nothing, every command of the planner bars that changes the
// data or the settings is disabled on both tabs, its overflow item with it; the display
// commands stay. The same commands are enabled in an editor's run on the same file.
TEST_F(BarresOutilsOnglets, EnVisionneuseAucuneCommandeDEdition)
{
    using B = TBoutonPanneau;
    const std::vector<B> edition{B::SupprimerBarrette,  B::UndoBarrette,         B::RedoBarrette,
                                 B::ActiverOutilDecoupe, B::ActiverOutilTampon,   B::Configuration,
                                 B::AjouterBarrette,     B::BaguetteMagique,      B::AjouterPlanning,
                                 B::ModifierPlanning,    B::VerrouillerPlanning,  B::DeverrouillerPlanning,
                                 B::SupprimerPlanning,   B::ImporterBarrettes,    B::SupprimerSemainier};
    // Enabled in an editor's run on the fixture year (nothing to undo, no bar selected there).
    const std::vector<B> editionPossible{B::ActiverOutilDecoupe, B::ActiverOutilTampon,    B::Configuration,
                                         B::AjouterBarrette,     B::AjouterPlanning,       B::ModifierPlanning,
                                         B::VerrouillerPlanning, B::DeverrouillerPlanning, B::SupprimerPlanning,
                                         B::ImporterBarrettes,   B::SupprimerSemainier};
    const std::vector<B> affichage{B::ModePostes,
                                   B::AffichageHorizontalVertical,
                                   B::Graduation,
                                   B::ZoomIn,
                                   B::ZoomOut,
                                   B::ZoomReinitialiser,
                                   B::ModeColorationBarrettes,
                                   B::ModeAffichageInfosBarrettes,
                                   B::AfficherPanneauResumeServices,
                                   B::Aide,
                                   B::RaccourcisClavier,
                                   B::TouteLaSemaine,
                                   B::QuelPlanningAfficher,
                                   B::ExporterPlanningPdf,
                                   B::FeuillePosteAEDPDF,
                                   B::ChoisirSemaine,
                                   B::SemaineSuivante,
                                   B::RapportActivitePDF};
    for (const bool visionneuse : {true, false})
        essaieLigne(visionneuse ? "visionneuse" : "éditeur", [&] {
            auto f = lance(QSize(1366, 768), visionneuse ? QStringList{QStringLiteral("-Visionneuse")} : QStringList{});
            ASSERT_EQ(f->visionneuse(), visionneuse);
            std::set<B> editionsVues;
            for (const auto &[touche, onglet] : {std::pair{Qt::Key_1, &f->panneauPlanningHebdomadaire()},
                                                 std::pair{Qt::Key_2, &f->panneauSemainier()}}) {
                QTest::keyClick(f.get(), touche);
                QApplication::processEvents();
                auto &p = dynamic_cast<thrx::TPanneauRacine &>(*onglet->FWidget);
                barre(*onglet).prepareMenuDebordement();
                for (B b : edition) {
                    if (p.bouton(b) == nullptr)
                        continue;
                    editionsVues.insert(b);
                    const bool attendu = !visionneuse && std::find(editionPossible.begin(), editionPossible.end(), b) !=
                                                             editionPossible.end();
                    EXPECT_EQ(p.bouton(b)->isEnabled(), attendu) << int(b);
                    EXPECT_EQ(p.action(b)->isEnabled(), attendu) << int(b);
                }
                for (B b : affichage)
                    if (p.bouton(b) != nullptr)
                        EXPECT_TRUE(p.bouton(b)->isEnabled()) << int(b);
            }
            // Every editing command but the magic wand (a command-line option) is on one of the bars.
            EXPECT_EQ(editionsVues.size(), edition.size() - 1);
        });
}

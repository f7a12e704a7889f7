// Choices of the main window where they act: the side of the tab set against the pages,
// chosen in the settings and read again at the next start; the update check offered only
// with data; a view's zoom kept across a save and a new start.
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/planner/planning/PlannerPlanningHebdomadaire.h"
#include "src/widgets/BarreOnglets.h"
#include "tests/support/Captures.h"
#include "tests/support/EssaiFenetrePrincipale.h"
#include "tests/support/InterfaceTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using thrx::TFormPrincipale;
using namespace testsupport;

namespace {

class FenetrePrincipaleChoix : public EssaiFenetrePrincipale
{
protected:
    void ecritFichierFactice()
    {
        QDir().mkpath(dossierDonnees());
        ecrireOctets(fichierDonnees(), fichierDonneesFactice());
    }
    // A run shown at a laptop's size.
    std::unique_ptr<TFormPrincipale> montre()
    {
        auto f = lance();
        f->setWindowState(Qt::WindowNoState);
        f->setGeometry(0, 0, 1366, 700);
        f->show();
        QApplication::processEvents();
        return f;
    }
    // The side chosen in the settings dialog, opened from its menu item, as a user does.
    static void choisitCote(TFormPrincipale &f, const QString &aLibelle)
    {
        bool clique = false;
        ModaleAttendue parametres(
            [](QWidget *w) { return qobject_cast<thrx::TFormParametresApplication *>(w); },
            [&](QWidget *w) {
                auto *form = qobject_cast<thrx::TFormParametresApplication *>(w);
                form->selectionneRubrique(thrx::rpAutres);
                for (QAbstractButton *b : form->page(thrx::rpAutres)->findChildren<QAbstractButton *>())
                    if (b->text() == aLibelle) {
                        b->ensurePolished();
                        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
                        clique = true;
                    }
                QTest::mouseClick(form->helper()->boutonValider(), Qt::LeftButton);
            });
        ReponseMessage miseALEchelle(QMessageBox::Ok);
        f.action(QStringLiteral("menuItemConfigurationGlobale"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(parametres.vue());
        EXPECT_TRUE(clique) << aLibelle.toStdString();
    }
};

QStackedWidget *pile(TFormPrincipale &f)
{
    return f.findChild<QStackedWidget *>(QStringLiteral("pileOnglets"));
}

// The tab set lies on its side of the pages, against them, as thick as its tabs; the pages
// keep the rest of the window. Down a side, every caption is level and whole, and every
// tab within the window's height.
void verifieCote(TFormPrincipale &f, Qt::Edge aCote)
{
    QTabBar *onglets = f.onglets();
    ASSERT_TRUE(onglets->isVisible());
    const QRect barre = onglets->geometry();
    const QRect pages = pile(f)->geometry();
    const QRect centre = f.centralWidget()->rect();
    switch (aCote) {
    case Qt::TopEdge:
        EXPECT_EQ(barre.bottom() + 1, pages.top());
        break;
    case Qt::BottomEdge:
        EXPECT_EQ(pages.bottom() + 1, barre.top());
        break;
    case Qt::LeftEdge:
        EXPECT_EQ(barre.right() + 1, pages.left());
        break;
    case Qt::RightEdge:
        EXPECT_EQ(pages.right() + 1, barre.left());
        break;
    }
    const bool cote = aCote == Qt::LeftEdge || aCote == Qt::RightEdge;
    if (cote) {
        EXPECT_EQ(pages.height(), centre.height());
        EXPECT_EQ(barre.width() + pages.width(), centre.width());
        EXPECT_LT(barre.width(), centre.width() / 5);
        const QFontMetrics fm = onglets->fontMetrics();
        for (int i = 0; i < onglets->count(); ++i) {
            const QRect r = onglets->tabRect(i);
            const QStringList lignes = thrx::widgets::TBarreOnglets::libelleSurLeCote(onglets->tabText(i)).split(u'\n');
            EXPECT_EQ(lignes.size(), 2) << i;
            EXPECT_GT(r.width(), r.height()) << i;
            for (const QString &ligne : lignes)
                EXPECT_GE(r.width(), fm.horizontalAdvance(ligne) + onglets->iconSize().width()) << i;
            EXPECT_GE(r.height(), lignes.size() * fm.height()) << i;
            EXPECT_LE(r.bottom(), barre.height()) << i;
        }
    } else {
        EXPECT_EQ(pages.width(), centre.width());
        EXPECT_EQ(barre.height() + pages.height(), centre.height());
        EXPECT_LT(barre.height(), 80);
    }
}

} // namespace

// Each side chosen in the settings moves the tab set at once, and the next start puts it
// there again; the keys still switch the tabs and O still hides the set, the pages then
// taking the whole window.
TEST_F(FenetrePrincipaleChoix, PositionDesOngletsAutourDesPages)
{
    ecritFichierFactice();
    struct TCas
    {
        const char *libelle;
        Qt::Edge cote;
        const char *capture;
    };
    const TCas cas[] = {{"À gauche", Qt::LeftEdge, "fenetre_principale_onglets_a_gauche.png"},
                        {"En bas", Qt::BottomEdge, "fenetre_principale_onglets_en_bas.png"},
                        {"À droite", Qt::RightEdge, "fenetre_principale_onglets_a_droite.png"},
                        {"En haut", Qt::TopEdge, "fenetre_principale_onglets_en_haut.png"}};
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.libelle);
        {
            auto f = montre();
            choisitCote(*f, QString::fromUtf8(c.libelle));
            QApplication::processEvents();
            verifieCote(*f, c.cote);
            f->close();
        }
        auto f = montre();
        verifieCote(*f, c.cote);
        enregistre(*f, QString::fromLatin1(c.capture));
        for (const auto &[touche, onglet] :
             {std::pair{Qt::Key_3, 2}, std::pair{Qt::Key_2, 1}, std::pair{Qt::Key_4, 3}, std::pair{Qt::Key_1, 0}}) {
            QTest::keyClick(f.get(), touche);
            EXPECT_EQ(f->onglets()->currentIndex(), onglet);
            verifieCote(*f, c.cote);
        }
        QTest::keyClick(f.get(), Qt::Key_O);
        QApplication::processEvents();
        EXPECT_FALSE(f->onglets()->isVisible());
        EXPECT_EQ(pile(*f)->geometry(), f->centralWidget()->rect());
        QTest::keyClick(f.get(), Qt::Key_O);
        QApplication::processEvents();
        verifieCote(*f, c.cote);
        f->close();
    }
}

// « Vérifier si une nouvelle version est disponible » asks for data: off on the panel of an
// unreadable data file, on with data.
TEST_F(FenetrePrincipaleChoix, VerificationNouvelleVersionAvecDonnees)
{
    QDir().mkpath(dossierDonnees());
    QByteArray abime = fichierDonneesFactice();
    abime.truncate(abime.size() / 2);
    ecrireOctets(fichierDonnees(), abime);
    {
        auto f = lance();
        f->show();
        ASSERT_EQ(f->donnees(), nullptr);
        ASSERT_NE(f->panneauErreurDemarrage(), nullptr);
        QAction *verification = f->action(QStringLiteral("menuItemNouvelleVersion"));
        ASSERT_NE(verification, nullptr);
        EXPECT_TRUE(verification->isVisible());
        EXPECT_FALSE(verification->isEnabled());
        // The menu opened: still off.
        auto *aide = f->findChild<QMenu *>(QStringLiteral("menuAide"));
        ASSERT_NE(aide, nullptr);
        emit aide->aboutToShow();
        EXPECT_FALSE(verification->isEnabled());
        f->close();
    }
    ecritFichierFactice();
    auto f = lance();
    f->show();
    ASSERT_NE(f->donnees(), nullptr);
    EXPECT_TRUE(f->action(QStringLiteral("menuItemNouvelleVersion"))->isEnabled());
    f->close();
}

// Zoomed in as far as the zoom goes, the weekly planning reopens at that size after the
// save at close.
TEST_F(FenetrePrincipaleChoix, ZoomLePlusGrandGardeAuRedemarrage)
{
    ecritFichierFactice();
    double cellules = 0;
    double graduation = 0;
    {
        auto f = montre();
        auto *planner = f->panneauPlanningHebdomadaire().FWidget->findChild<thrx::TPlannerPlanningHebdomadaire *>();
        ASSERT_NE(planner, nullptr);
        const thrx::TConfigurationPlanningHebdomadaire &c =
            f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->configuration();
        QApplication::setActiveWindow(f.get());
        planner->setFocus();
        // Until a step changes nothing: the largest size the zoom makes.
        for (double avant = -1; avant != c.renvoieTailleCellules();) {
            avant = c.renvoieTailleCellules();
            QTest::keyClick(planner, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        }
        cellules = c.renvoieTailleCellules();
        graduation = c.renvoieTailleGraduation();
        ASSERT_GT(cellules, thrx::TConfigurationCommunePlanningHebdomadaireSemainier::TAILLE_MAXIMALE);
        f->close();
    }
    auto f = montre();
    const thrx::TConfigurationPlanningHebdomadaire &c =
        f->donnees()->anneeScolaire()->renvoiePlanningHebdomadaireActif()->configuration();
    // Saved in single precision.
    EXPECT_DOUBLE_EQ(c.renvoieTailleCellules(), static_cast<double>(static_cast<float>(cellules)));
    EXPECT_DOUBLE_EQ(c.renvoieTailleGraduation(), static_cast<double>(static_cast<float>(graduation)));
    auto *planner = f->panneauPlanningHebdomadaire().FWidget->findChild<thrx::TPlannerPlanningHebdomadaire *>();
    ASSERT_NE(planner, nullptr);
    EXPECT_DOUBLE_EQ(planner->layoutOptions().positionSize, c.renvoieTailleCellules());
    f->close();
}

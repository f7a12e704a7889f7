// What a user meets on a screen smaller than the program is laid out for: the menus, opened as
// the program opens them. Every item can be brought into view and lies whole on the screen.
// CTest runs this suite on a 600 x 400 offscreen screen (tests/CMakeLists.txt); on a screen of
// 1366 x 768 or more it is skipped. It writes its pictures to "captures" (petit_ecran_<nom>.png).
#include "src/application/FenetrePrincipale.h"
#include "src/planner/base/PanneauRacine.h"
#include "tests/support/Captures.h"
#include "tests/support/FenetrePrincipaleFactice.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/TestSupport.h"

#include "zk/src/gui/BarreOutils.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace testsupport;

namespace {

class PetitEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ecran = QGuiApplication::primaryScreen();
        ASSERT_NE(ecran, nullptr);
        if (ecran->size().width() >= 1366 && ecran->size().height() >= 768)
            GTEST_SKIP() << "écran de " << ecran->size().width() << " x " << ecran->size().height()
                         << " : la suite tourne sous le test CTest PetitEcran.600x400";
        initialiseApparenceProgramme();
        zone = ecran->availableGeometry();
    }

    QScreen *ecran = nullptr;
    QRect zone;
};

// The item of a shown menu: made the current one, as the arrow keys or the pointer going down
// the menu make it (a menu that scrolls brings it into view), it shows whole in height on the
// screen with the start of its text, and the menu finds it under that point.
void itemAtteignable(QMenu &aMenu, QAction &aItem, const QRect &aEcran)
{
    aMenu.setActiveAction(&aItem);
    QApplication::processEvents();
    const QRect r = aMenu.actionGeometry(&aItem);
    const QRect menu(aMenu.mapToGlobal(QPoint(0, 0)), aMenu.size());
    const QRect vu = QRect(aMenu.mapToGlobal(r.topLeft()), r.size()).intersected(menu).intersected(aEcran);
    // Enough of it to read its first words and point at it.
    constexpr int DEBUT = 120;
    const bool atteint = vu.height() == r.height() && vu.width() >= std::min(r.width(), DEBUT) &&
                         aMenu.actionAt(aMenu.mapFromGlobal(vu.center())) == &aItem;
    EXPECT_TRUE(atteint) << "« " << aItem.text().toStdString() << " » en " << r.x() << "," << r.y() << " " << r.width()
                         << " x " << r.height() << " dans le menu placé en " << menu.x() << "," << menu.y() << " "
                         << menu.width() << " x " << menu.height();
}

} // namespace

// Menus of any length, opened anywhere on the screen: each item can be reached. A menu taller
// than the screen scrolls in one column instead of laying further columns off its right edge.
TEST_F(PetitEcran, ChaqueItemDUnMenuSeLaisseAtteindre)
{
    static const QStringList MOTS = {
        QStringLiteral("Afficher"),   QStringLiteral("les"),          QStringLiteral("barrettes"),
        QStringLiteral("d'externat"), QStringLiteral("du"),           QStringLiteral("semainier"),
        QStringLiteral("rapports"),   QStringLiteral("d'activité"),   QStringLiteral("AED"),
        QStringLiteral("au"),         QStringLiteral("format"),       QStringLiteral("PDF"),
        QStringLiteral("Créer"),      QStringLiteral("la"),           QStringLiteral("semaine"),
        QStringLiteral("planning"),   QStringLiteral("hebdomadaire"), QStringLiteral("(confirmation demandée)")};
    std::mt19937 alea(20250901);
    for (int n = 0; n < 10; ++n)
        essaieLigne(n, [&] {
            QMenu menu;
            const int nombre = std::uniform_int_distribution<int>(3, 90)(alea);
            for (int i = 0; i < nombre; ++i) {
                // Now and then a text wider than the screen.
                const int mots = std::uniform_int_distribution<int>(1, i % 11 == 5 ? 40 : 9)(alea);
                QStringList texte;
                for (int m = 0; m < mots; ++m)
                    texte << MOTS.at(std::uniform_int_distribution<qsizetype>(0, MOTS.size() - 1)(alea));
                menu.addAction(texte.join(QLatin1Char(' ')));
                if (i % 7 == 6)
                    menu.addSeparator();
            }
            const QPoint ou(std::uniform_int_distribution<int>(zone.left(), zone.right())(alea),
                            std::uniform_int_distribution<int>(zone.top(), zone.bottom())(alea));
            menu.popup(ou);
            QApplication::processEvents();
            ASSERT_TRUE(menu.isVisible());
            if (n == 0)
                enregistre(menu, QStringLiteral("petit_ecran_menu_long.png"));
            for (QAction *a : menu.actions())
                if (!a->isSeparator())
                    itemAtteignable(menu, *a, zone);
            menu.hide();
        });
}

// The board's overflow menu on a year of 20 AED: all the commands the bar cannot hold, down to
// the activity reports, are reached and run from it.
TEST_F(PetitEcran, MenuDeDebordementDuSemainier)
{
    DossierTemporaire dossier;
    const QString donnees = dossier.chemin(QStringLiteral("donnees"));
    QDir().mkpath(donnees);
    ecrireOctets(donnees + QStringLiteral("/NE_SURTOUT_PAS_EFFACER.hrxdonnees"),
                 fichierDonneesAnneeFactice({.nombreAED = 20, .nombrePostes = 10, .nombrePlannings = 2}));
    auto f = lanceFenetrePrincipale(argumentsProgramme(donnees));
    f->showMaximized();
    QApplication::processEvents();
    QTest::keyClick(f.get(), Qt::Key_2);
    QApplication::processEvents();
    auto *panneau = dynamic_cast<thrx::TPanneauRacine *>(f->panneauSemainier().FWidget.data());
    ASSERT_NE(panneau, nullptr);
    zk::TBarreOutils &barre = *panneau->barreOutils();
    ASSERT_TRUE(barre.boutonDebordement()->isVisible());
    barre.boutonDebordement()->click();
    QMenu &menu = *barre.menuDebordement();
    ASSERT_TRUE(menu.isVisible());
    enregistre(menu, QStringLiteral("petit_ecran_debordement_semainier.png"));
    QAction *rapports = nullptr;
    for (QAction *a : menu.actions()) {
        if (a->isSeparator())
            continue;
        itemAtteignable(menu, *a, zone);
        if (a->text() == QStringLiteral("Créer les rapports d'activité des AED au format PDF"))
            rapports = a;
    }
    ASSERT_NE(rapports, nullptr);
    // A click where it shows runs it.
    menu.setActiveAction(rapports);
    QApplication::processEvents();
    const QRect r = menu.actionGeometry(rapports).intersected(menu.rect());
    const QPoint ou = menu.mapFromGlobal(zone.intersected(QRect(menu.mapToGlobal(r.topLeft()), r.size())).center());
    DialogueAttendu ecran47(QStringLiteral("Ecran47CreerRapportActivite"),
                            [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    QTest::mouseClick(&menu, Qt::LeftButton, {}, ou);
    EXPECT_TRUE(ecran47.vue());
}

#pragma once
// The main window's full-window panels from its least size to a laptop's screen: the sizes
// tried, and whether each line of an HTML panel, or each field of a panel whose content
// scrolls, can be brought into view inside the window's display area (or inside a dialog).
//
// Header-only: include it from any test of the interface.
#include "src/application/FenetrePrincipale.h"
#include "tests/support/EssaiFenetrePrincipale.h"

#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/THtPanel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <vector>

namespace testsupport {

// The main window run on the test's data folder and shown at a size of its own, not maximised.
class EssaiTailleMinimale : public EssaiFenetrePrincipale
{
protected:
    std::unique_ptr<thrx::TFormPrincipale> montre()
    {
        auto f = lance();
        f->setWindowState(Qt::WindowNoState);
        f->show();
        QApplication::processEvents();
        return f;
    }
};

// The window at its least size, a laptop's screen, six sizes drawn between them from aGraine
// (the same sizes at each run), then the least size again: nothing may keep a width it had.
inline std::vector<QSize> taillesDeLaFenetre(const QWidget &aFenetre, unsigned aGraine)
{
    const QSize minimum = aFenetre.minimumSize();
    std::vector<QSize> tailles = {minimum, {1366, 768}};
    std::mt19937 aleatoire(aGraine);
    std::uniform_int_distribution<int> largeur(minimum.width(), 1366), hauteur(minimum.height(), 768);
    for (int i = 0; i < 6; ++i)
        tailles.emplace_back(largeur(aleatoire), hauteur(aleatoire));
    tailles.push_back(minimum);
    return tailles;
}

// The window at that size, settled: a panel whose text takes its height from its width takes
// a few turns of the event loop (the scroll bar that shows or hides narrows or widens the text).
inline void donneTaille(QWidget &aFenetre, QSize aTaille)
{
    aFenetre.resize(aTaille);
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    ASSERT_EQ(aFenetre.size(), aTaille);
}

// Where the main window shows its panels, in the window's coordinates.
inline QRect zoneAffichage(const thrx::TFormPrincipale &aFenetre)
{
    return {aFenetre.pnlAffichage()->mapTo(&aFenetre, QPoint(0, 0)), aFenetre.pnlAffichage()->size()};
}

inline QRect dansLaFenetre(const QWidget &aFenetre, const QWidget &aWidget)
{
    return {aWidget.mapTo(&aFenetre, QPoint(0, 0)), aWidget.size()};
}

// One line of an HTML panel's text, in the coordinates of its whole content.
struct TLigneHtml
{
    QRect rect;
    QString texte;
};

inline std::vector<TLigneHtml> lignesHtml(const zk::THtPanel &aPanneau)
{
    const QPoint defilement(aPanneau.horizontalScrollBar()->value(), aPanneau.verticalScrollBar()->value());
    std::vector<TLigneHtml> l;
    for (QTextBlock b = aPanneau.document()->firstBlock(); b.isValid(); b = b.next())
        for (int i = 0; b.layout() != nullptr && i < b.layout()->lineCount(); ++i) {
            const QTextLine ligne = b.layout()->lineAt(i);
            if (ligne.textLength() == 0)
                continue;
            QTextCursor debut(b);
            debut.setPosition(b.position() + ligne.textStart());
            QTextCursor fin(b);
            fin.setPosition(b.position() + ligne.textStart() + ligne.textLength());
            const QRect r = aPanneau.cursorRect(debut).united(aPanneau.cursorRect(fin)).translated(defilement);
            l.push_back({r, b.text().mid(ligne.textStart(), ligne.textLength())});
        }
    return l;
}

// Scrolls the panel as little as it takes to show aRect (content coordinates), as a user
// would with its scroll bars.
inline void montreLigne(zk::THtPanel &aPanneau, const QRect &aRect)
{
    const QSize vue = aPanneau.viewport()->size();
    for (auto [barre, debut, longueur, place] :
         {std::tuple{aPanneau.horizontalScrollBar(), aRect.left(), aRect.width(), vue.width()},
          std::tuple{aPanneau.verticalScrollBar(), aRect.top(), aRect.height(), vue.height()}}) {
        if (debut < barre->value())
            barre->setValue(debut);
        else if (debut + longueur > barre->value() + place)
            barre->setValue(debut + longueur - place);
    }
}

// Every line of the HTML panel (its buttons are lines of its text) brought into view lies
// inside its viewport and inside the window's display area.
inline void chaqueLigneSeLaisseAtteindre(thrx::TFormPrincipale &aFenetre, zk::THtPanel &aPanneau)
{
    const QRect zone = zoneAffichage(aFenetre);
    ASSERT_TRUE(aFenetre.rect().contains(zone));
    const std::vector<TLigneHtml> l = lignesHtml(aPanneau);
    ASSERT_GT(l.size(), 5u);
    for (const TLigneHtml &ligne : l) {
        montreLigne(aPanneau, ligne.rect);
        const QPoint defilement(aPanneau.horizontalScrollBar()->value(), aPanneau.verticalScrollBar()->value());
        const QRect dansLaVue = ligne.rect.translated(-defilement);
        const QRect r(aPanneau.viewport()->mapTo(&aFenetre, dansLaVue.topLeft()), dansLaVue.size());
        EXPECT_TRUE(aPanneau.viewport()->rect().contains(dansLaVue)) << ligne.texte.toStdString() << " hors de la vue";
        EXPECT_TRUE(zone.contains(r)) << ligne.texte.toStdString() << " hors de la fenêtre";
    }
    aPanneau.horizontalScrollBar()->setValue(0);
    aPanneau.verticalScrollBar()->setValue(0);
}

// At its full size the HTML panel is as wide as it asks and as high as its text: nothing
// scrolls.
inline void htmlMontreEntier(const zk::THtPanel &aPanneau, int aLargeur)
{
    EXPECT_EQ(aPanneau.width(), aLargeur);
    EXPECT_FALSE(aPanneau.verticalScrollBar()->isVisible());
    EXPECT_FALSE(aPanneau.horizontalScrollBar()->isVisible());
    EXPECT_GE(aPanneau.viewport()->height(), std::ceil(aPanneau.document()->size().height()));
}

// Shows aPartie (in aWidget's coordinates) in each area that scrolls around aWidget in the
// window, the innermost first, as little as it takes, as a user would with their scroll bars;
// the view left, in the window's coordinates.
inline QRect montrePartie(QWidget &aFenetre, const QRect &aZone, QWidget &aWidget, const QRect &aPartie)
{
    QRect vue = aZone;
    for (QWidget *w = aWidget.parentWidget(); w != nullptr && w != &aFenetre; w = w->parentWidget()) {
        auto *zone = qobject_cast<QScrollArea *>(w);
        if (zone == nullptr || zone->widget() == nullptr)
            continue;
        const QRect dansLeContenu(aWidget.mapTo(zone->widget(), aPartie.topLeft()), aPartie.size());
        zone->ensureVisible(dansLeContenu.center().x(), dansLeContenu.center().y(), dansLeContenu.width() / 2 + 1,
                            dansLeContenu.height() / 2 + 1);
        QApplication::processEvents();
        vue = vue.intersected(dansLaFenetre(aFenetre, *zone->viewport()));
    }
    return vue;
}

// aPartie of aWidget (in its coordinates), brought into view by montrePartie, lies whole inside
// the view left, aZone and the window, and no panel between it and the window cuts it. Its
// place in the window, or an empty rectangle when it cannot be seen whole.
inline QRect partieSeLaisseAtteindre(QWidget &aFenetre, const QRect &aZone, QWidget &aWidget, const QRect &aPartie)
{
    const QRect vue = montrePartie(aFenetre, aZone, aWidget, aPartie);
    const QRect r(aWidget.mapTo(&aFenetre, aPartie.topLeft()), aPartie.size());
    bool coupe = !aWidget.rect().contains(aPartie);
    for (QWidget *w = aWidget.parentWidget(); w != nullptr && w != &aFenetre; w = w->parentWidget())
        coupe = coupe || !dansLaFenetre(aFenetre, *w).contains(r);
    const bool vu = vue.contains(r) && aZone.contains(r) && aFenetre.rect().contains(r) && !coupe;
    EXPECT_TRUE(vu) << aWidget.objectName().toStdString() << " (" << aWidget.metaObject()->className() << ") en "
                    << r.x() << "," << r.y() << " " << r.width() << " x " << r.height() << " hors de la vue en "
                    << vue.x() << "," << vue.y() << " " << vue.width() << " x " << vue.height()
                    << (coupe ? ", coupé par un panneau" : "");
    return vu ? r : QRect();
}

// aChamp, a field of a window, lies whole inside aZone (in the window's coordinates) and the
// window, scrolled into view first in each area that scrolls around it (as little as it takes
// to show it whole, as a user would: ensureWidgetVisible would show only a text field's
// cursor), and then inside those areas' views; and no panel between it and the window cuts it.
// A field larger than the view it scrolls in (a year's grid, a check box as wide as its
// column) is reached in parts: its first and its last corner are each brought into view.
inline void champSeLaisseAtteindre(QWidget &aFenetre, const QRect &aZone, QWidget &aChamp)
{
    QApplication::processEvents();
    const QRect vue = montrePartie(aFenetre, aZone, aChamp, aChamp.rect());
    const QRect entier = dansLaFenetre(aFenetre, aChamp);
    std::vector<QRect> parties{aChamp.rect()};
    if (entier.width() > vue.width() || entier.height() > vue.height())
        parties = {QRect(0, 0, 8, 8).intersected(aChamp.rect()),
                   QRect(aChamp.width() - 8, aChamp.height() - 8, 8, 8).intersected(aChamp.rect())};
    for (const QRect &partie : parties)
        partieSeLaisseAtteindre(aFenetre, aZone, aChamp, partie);
}

// The same in the main window's display area.
inline void champSeLaisseAtteindre(thrx::TFormPrincipale &aFenetre, QWidget &aChamp)
{
    champSeLaisseAtteindre(aFenetre, zoneAffichage(aFenetre), aChamp);
}

// The tests of a screen smaller than the program is laid out for: on a screen of 1366 x 768 or
// more they are skipped, CTest running their suite on a 600 x 400 one (tests/CMakeLists.txt).
class EssaiPetitEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ecran = QGuiApplication::primaryScreen();
        ASSERT_NE(ecran, nullptr);
        if (ecran->size().width() >= 1366 && ecran->size().height() >= 768)
            GTEST_SKIP() << "écran de " << ecran->size().width() << " x " << ecran->size().height()
                         << " : la suite tourne sous le test CTest "
                         << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() << ".600x400";
        initialiseApparenceProgramme();
        zone = ecran->availableGeometry();
    }

    QScreen *ecran = nullptr;
    // The screen's work area.
    QRect zone;
};

// The window within the work area aZone, no larger than the room the window manager leaves there.
inline void fenetreTientDans(const QWidget &aFenetre, const QRect &aZone)
{
    const QRect cadre = aFenetre.frameGeometry();
    EXPECT_TRUE(aZone.contains(cadre)) << "placée en " << cadre.x() << "," << cadre.y() << " " << cadre.width() << " x "
                                       << cadre.height();
    const QSize utile = zk::tailleUtileFenetre(aZone.size());
    EXPECT_LE(aFenetre.width(), utile.width());
    EXPECT_LE(aFenetre.height(), utile.height());
}

// The buttons that close the dialog (the kit's « Valider » and « Annuler » or « Fermer », a
// report's, a button box's) lie whole inside it and out of what scrolls: in view as it opens.
// Answers their number.
inline int boutonsDeFermetureEnVue(QWidget &aDialogue)
{
    int nombre = 0;
    for (QAbstractButton *b : aDialogue.findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(&aDialogue) ||
            (b->objectName() != QStringLiteral("btnValider") && b->objectName() != QStringLiteral("btnAnnuler") &&
             qobject_cast<QDialogButtonBox *>(b->parentWidget()) == nullptr))
            continue;
        ++nombre;
        const QRect r = dansLaFenetre(aDialogue, *b);
        EXPECT_TRUE(aDialogue.rect().contains(r)) << b->objectName().toStdString() << " hors de la boîte";
        for (QWidget *w = b->parentWidget(); w != nullptr && w != &aDialogue; w = w->parentWidget()) {
            EXPECT_TRUE(dansLaFenetre(aDialogue, *w).contains(r))
                << b->objectName().toStdString() << " coupé par " << w->objectName().toStdString();
            EXPECT_EQ(qobject_cast<QAbstractScrollArea *>(w), nullptr)
                << b->objectName().toStdString() << " défile avec le contenu";
        }
    }
    return nombre;
}

// What a user works in the panel: each visible button under aPanneau and each widget that takes
// the focus (lists, fields); text panels and what they hold are left out (their lines are
// checked with chaqueLigneSeLaisseAtteindre).
inline std::vector<QWidget *> champsDe(const QWidget &aPanneau)
{
    const auto texte = [](const QWidget *w) {
        return qobject_cast<const QAbstractScrollArea *>(w) != nullptr && qobject_cast<const QScrollArea *>(w) == nullptr;
    };
    const auto dansUnTexte = [&](const QWidget *w) {
        for (w = w->parentWidget(); w != nullptr && w != &aPanneau; w = w->parentWidget())
            if (texte(w))
                return true;
        return false;
    };
    // A widget parked wholly outside its parent (a tool bar's overflow) is not shown.
    const auto gare = [](const QWidget *w) {
        return w->parentWidget() != nullptr && !w->parentWidget()->rect().intersects(w->geometry());
    };
    std::vector<QWidget *> champs;
    for (QWidget *w : aPanneau.findChildren<QWidget *>())
        if (w->isVisibleTo(&aPanneau) && (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(w)) &&
            !qobject_cast<QAbstractScrollArea *>(w) && !dansUnTexte(w) && !gare(w))
            champs.push_back(w);
    return champs;
}

} // namespace testsupport

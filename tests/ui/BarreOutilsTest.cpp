/*
 * Checks how a tool bar lays out its controls, moves those that no longer fit into an overflow
 * menu and brings them back when the window widens. Each test builds a real, shown window, adds
 * controls and keeps the indices returned, which are the only handle on a control afterwards.
 * Adding is followed by a call to replace() before positions are read, whereas resizing the window
 * or changing a control's visibility lays the bar out again by itself. The expected coordinates
 * are exact pixels and depend on the glyph size of 32 given at construction.
 */
#include "zk/src/gui/BarreOutils.h"
#include "zk/src/Exception.h"
#include "zk/src/gui/TGlyphes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zk;

namespace {

std::vector<QIcon> glyphes()
{
    // Filled in index order, so that position i holds the library's glyph i.
    std::vector<QIcon> l;
    for (int i = 0; i < NOMBRE_GLYPHES_LIBRAIRIE; ++i)
        l.push_back(glypheLibrairie(i));
    return l;
}

// A parent window 200 high with its bar. The parent is declared first because the bar is built on
// it; members are destroyed in reverse order, so the bar goes before the window it points to.
struct Fenetre
{
    QWidget parent;
    std::unique_ptr<TBarreOutils> barre;
    explicit Fenetre(int largeur)
    {
        parent.resize(largeur, 200);
        barre = std::make_unique<TBarreOutils>(32, glyphes(), &parent);
        // isVisible() is false for a child as long as its window isn't shown, so the visibility
        // checks need this.
        parent.show();
        QApplication::processEvents();
    }
    void largeur(int l)
    {
        parent.resize(l, 200);
        // Lets pending layout and paint events run before the test reads any geometry.
        QApplication::processEvents();
    }
    QStringList menu()
    {
        // The entries are rebuilt for the current width before they are read, so the list never
        // reflects an earlier size.
        barre->prepareMenuDebordement();
        QStringList l;
        // Flattens the menu to text, so one comparison covers order, separators and enabled state:
        // a disabled "Aide" reads "Aide (grisé)".
        for (QAction *a : barre->menuDebordement()->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (grisé)"));
        return l;
    }
};

} // namespace

TEST(BarreOutils, PositionsEtTailles)
{
    Fenetre f(400);
    const int b1 = f.barre->ajouteBouton(glValider, "Un", nullptr);
    const int b2 = f.barre->ajouteBouton(glAnnuler, "Deux", nullptr);
    const int sep = f.barre->ajouteSeparation();
    QComboBox *combo = f.barre->ajouteComboBox("Semaine", nullptr, 60);
    const int fin = f.barre->ajouteBoutonAuBout(glAide, "Aide", nullptr);
    f.barre->replace();
    EXPECT_EQ(f.barre->barre()->geometry(), QRect(0, 0, 400, 48));
    const struct
    {
        int indice;
        QRect geometrie;
    } cas[] = {
        {b1, {6, 4, 40, 40}},
        {b2, {47, 4, 40, 40}},
        {sep, {88, 8, 1, 32}},
        {fin, {350, 4, 40, 40}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(f.barre->renvoieControl(c.indice)->geometry(), c.geometrie) << c.indice;
    // The separator is one pixel wide, so the combo box starts at 88 + 1 + 1 = 90. Its height is
    // its own, hence the centring computed from it.
    EXPECT_EQ(combo->x(), 90);
    EXPECT_EQ(combo->width(), 60);
    EXPECT_EQ(combo->y(), (48 - combo->height()) / 2);

    // The first button of the right group is the rightmost.
    const int fin2 = f.barre->ajouteBoutonAuBout(glDebug, "Debug", nullptr);
    f.barre->replace();
    // One button further left: 350 - 1 - 40 = 309.
    EXPECT_EQ(f.barre->renvoieControl(fin2)->x(), 309);

    // A hidden left control leaves no gap.
    f.barre->setVisible(b1, false);
    EXPECT_EQ(f.barre->renvoieControl(b2)->x(), 6);
    // An index outside the controls added, too large or negative, throws instead of returning
    // null.
    EXPECT_THROW(f.barre->renvoieControl(99), Exception);
    EXPECT_THROW(f.barre->setEnabled(-1, true), Exception);
}

TEST(BarreOutils, DebordementEtRetour)
{
    Fenetre f(400);
    f.barre->ajouteBouton(glValider, "Un", nullptr);
    f.barre->ajouteBouton(glAnnuler, "Deux", nullptr);
    const int cache = f.barre->ajouteBoutonAuBout(glDebug, "Caché", nullptr);
    f.barre->setVisible(cache, false);
    // The hidden button was added first and would be the rightmost, yet this one takes x = 350:
    // hidden controls leave no gap on the right either.
    const int fin = f.barre->ajouteBoutonAuBout(glAide, "Aide", nullptr, TVisibilite::visible, TActivation::inactif);
    f.barre->replace();
    EXPECT_TRUE(f.barre->renvoieControl(fin)->isVisible());
    EXPECT_EQ(f.barre->prepareMenuDebordement(), 0); // nothing overflows: no menu

    f.largeur(120); // the right button would start at 70, inside the left group (ends at 88)
    EXPECT_FALSE(f.barre->renvoieControl(fin)->isVisible());
    EXPECT_EQ(f.menu(), QStringList{"Aide (grisé)"}); // enabled state copied, hidden button left out

    f.largeur(60); // the second left button passes the right edge too
    // "Deux" spans 47 to 86 and no longer fits in 60. Left controls are listed first, then a
    // separator, then the right group.
    EXPECT_EQ(f.menu(), QStringList({"Deux", "-", "Aide (grisé)"}));

    f.largeur(400);
    EXPECT_TRUE(f.barre->renvoieControl(fin)->isVisible());
    EXPECT_EQ(f.barre->renvoieControl(fin)->x(), 350);
    // Widening brings back only what lacked room; a button hidden by the caller stays hidden.
    EXPECT_FALSE(f.barre->renvoieControl(cache)->isVisible());
    EXPECT_EQ(f.barre->prepareMenuDebordement(), 0);
}

TEST(BarreOutils, MenuDeclencheLeClic)
{
    Fenetre f(70); // "Un" fits before the overflow button, "Deux" does not
    int clics = 0;
    f.barre->ajouteBouton(glValider, "Un", nullptr);
    f.barre->ajouteBouton(glAnnuler, "Deux", [&] { ++clics; });
    f.barre->replace();
    // Stops the test here if the menu is empty, since first() needs at least one action.
    ASSERT_EQ(f.barre->prepareMenuDebordement(), 1);
    f.barre->menuDebordement()->actions().first()->trigger();
    EXPECT_EQ(clics, 1);
    // The button left out of the bar still runs its command when clicked directly, so both ways
    // lead to the same callback. Index 1 is the second control added.
    static_cast<QToolButton *>(f.barre->renvoieControl(1))->click();
    EXPECT_EQ(clics, 2);
}

TEST(BarreOutils, BoutonDeDebordementVisibleAuBout)
{
    Fenetre f(400);
    int clics = 0;
    f.barre->ajouteBouton(glValider, "Un", nullptr);
    const int deux = f.barre->ajouteBouton(glAnnuler, "Deux", [&] { ++clics; });
    const int sep = f.barre->ajouteSeparation();
    const int trois = f.barre->ajouteBouton(glZoomIn, "Trois", nullptr);
    const int fin = f.barre->ajouteBoutonAuBout(glAide, "Aide", nullptr);
    f.barre->replace();
    QToolButton *debordement = f.barre->boutonDebordement();
    ASSERT_NE(debordement, nullptr);
    EXPECT_FALSE(debordement->isVisible()); // everything fits
    EXPECT_EQ(debordement->text(), QStringLiteral("\u00BB"));
    EXPECT_FALSE(debordement->toolTip().isEmpty());

    f.largeur(100);
    ASSERT_TRUE(debordement->isVisible());
    // At the bar's end, over no control that shows: "Un" before it, the controls it would cut
    // past the bar's end, out of sight.
    EXPECT_EQ(debordement->geometry().right(), 100 - 3);
    EXPECT_LE(f.barre->renvoieControl(0)->geometry().right(), debordement->x() - 1);
    // "Deux" would end at 86, within the 100 pixels, but the overflow button needs that room. Left
    // controls are checked by position, the right one by visibility.
    for (int i : {deux, sep, trois}) {
        EXPECT_TRUE(f.barre->masqueFauteDePlace(i)) << i;
        EXPECT_GE(f.barre->renvoieControl(i)->x(), 100) << i;
    }
    EXPECT_FALSE(f.barre->renvoieControl(fin)->isVisible());

    // A click opens the menu of what is left out, with images; its item runs the button's command.
    debordement->click();
    QMenu *menu = f.barre->menuDebordement();
    // Read straight after click(), so opening the menu must not block until it is closed.
    ASSERT_TRUE(menu->isVisible());
    // The bar's own separator is left out too but gets no entry; the "-" only divides the left
    // group from the right.
    EXPECT_EQ(f.menu(), QStringList({"Deux", "Trois", "-", "Aide"}));
    EXPECT_FALSE(menu->actions().first()->icon().isNull());
    menu->actions().first()->trigger();
    EXPECT_EQ(clics, 1);
    // Triggering an action from code doesn't close the menu, so it is hidden by hand.
    menu->hide();

    f.largeur(400);
    EXPECT_FALSE(debordement->isVisible());
    EXPECT_EQ(f.barre->renvoieControl(deux)->x(), 47);
    EXPECT_TRUE(f.barre->renvoieControl(fin)->isVisible());
}

TEST(BarreOutils, TailleDesGlyphes)
{
    Fenetre f(400);
    int miseAJour = 0;
    f.barre->OnUpdateEvent = [&](TBarreOutils *) { ++miseAJour; };
    const int b = f.barre->ajouteBouton(glValider, "Un", nullptr);
    const int s = f.barre->ajouteSeparation();
    f.barre->setGlyphHeight(32);
    // Setting the size already in use raises no event; only a real change does.
    EXPECT_EQ(miseAJour, 0);
    f.barre->setGlyphHeight(16);
    EXPECT_EQ(miseAJour, 1);
    // Sizes follow the glyph: bar 16 + 16 = 32, button 16 + 8 = 24, separator as high as the glyph
    // and placed at 6 + 24 + 1 = 31.
    EXPECT_EQ(f.barre->barre()->height(), 32);
    EXPECT_EQ(f.barre->renvoieControl(b)->geometry(), QRect(6, 4, 24, 24));
    EXPECT_EQ(f.barre->renvoieControl(s)->geometry(), QRect(31, 8, 1, 16));
    EXPECT_EQ(static_cast<QToolButton *>(f.barre->renvoieControl(b))->iconSize(), QSize(16, 16));
}

TEST(BarreOutils, AncreeEnBas)
{
    Fenetre f(300);
    f.barre->placeBarreOutilsEnHaut(false);
    // The top is the window's height less the bar's: 200 - 48 = 152. Widening the window must
    // change the width alone.
    EXPECT_EQ(f.barre->barre()->geometry(), QRect(0, 152, 300, 48));
    f.largeur(500);
    EXPECT_EQ(f.barre->barre()->geometry(), QRect(0, 152, 500, 48));
}

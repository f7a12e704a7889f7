#pragma once
// What the post and AED choosers of the planner views share: the two-column check list,
// the flat glyph buttons, the panel colours, and the popup frame they are shown in under
// a button of the bar.
#include "zk/src/Configuration.h"

#include <QPointer>
#include <QString>

#include <functional>

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace thrx {

class TTheme;

// The three panels of a chooser, top to bottom: "pnlHaut" (aHauteurHaut high) with its
// row of buttons, "pnlPrincipal" with the two-column check list "clstboxAED" (aLargeur
// wide) and "pnlBas" (50 high) with its row; coloured by the theme's dialog colours.
struct TPanneauxChoix
{
    QWidget *haut;
    QHBoxLayout *rangeeHaut;
    QListWidget *liste;
    QWidget *bas;
    QHBoxLayout *rangeeBas;
};
TPanneauxChoix creePanneauxChoix(QWidget &aFrame, const TTheme &aTheme, int aLargeur, int aHauteurHaut);

// A check list laid out in two columns of aLargeur pixels in all.
QListWidget *creeListeDeuxColonnes(QWidget *aParent, const QString &aNom, int aLargeur);
// The list tall enough for its items in two columns, and its window resized to show it.
void ajusteHauteurListe(QListWidget &aListe, QWidget &aFrame, int aLargeur, int aHauteurMinimale);
// Appends an item, checked or not.
void ajouteElementACocher(QListWidget &aListe, const QString &aTexte, bool aCoche);
int nombreCoches(const QListWidget &aListe);
bool estCoche(const QListWidget &aListe, int aIndex);
// Checks each item i for which aCocher(i) holds and unchecks the others.
void cocheSelon(QListWidget &aListe, const std::function<bool(int)> &aCocher);

// A flat square button with the theme's icon aIcone and the hint.
QToolButton *creeBoutonGlyphe(QWidget *aParent, const QString &aNom, const QString &aIcone, const QString &aHint,
                              int aCote);
// "Valider" or "Annuler", 140 x 40, with its icon and hint.
QPushButton *creeBoutonValiderAnnuler(QWidget *aParent, bool aValider);
void colorePanneau(QWidget &aPanneau, zk::TColor aCouleur);

// Shows aContenu in a popup frame under aAncre (centred below it; at the pointer when
// null) and waits until the popup closes: a click outside, Esc, or fermePopup.
void affichePopupSousControle(QWidget *aContenu, QWidget *aAncre);
// Closes the popup frame that holds aContenu.
void fermePopup(QWidget *aContenu);

// While it lives, the popup frame that holds aContenu (when it is shown in one) is a plain
// window in the same place: Qt closes the popups when a modal box opens, and a box opened
// from the chooser must leave it open, what was ticked kept. A popup again at its end.
class TPopupGardeOuvert
{
public:
    explicit TPopupGardeOuvert(QWidget *aContenu);
    ~TPopupGardeOuvert();
    TPopupGardeOuvert(const TPopupGardeOuvert &) = delete;
    TPopupGardeOuvert &operator=(const TPopupGardeOuvert &) = delete;

private:
    QPointer<QWidget> FCadre;
};

} // namespace thrx

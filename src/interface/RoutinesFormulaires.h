#pragma once
// Small routines shared by the program's screens: the guard that keeps an exception from
// leaving a slot or a panel routine, and the numbered badges beside the inputs.
#include "zk/src/gui/THtPanelBuilder.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QDialog;
class QGridLayout;
class QToolButton;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace zk {
class TFormHelper;
class THtPanel;
class THtPanelParametres;
} // namespace zk

namespace thrx {

// Runs aRoutine; a failure is traced under aNomRoutine and shown in the error box, never
// passed on to the event loop. True when the routine ran to its end.
bool executeAvecGarde(const char *aNomRoutine, const std::function<void()> &aRoutine);

// What a failure that reaches the guard does instead, when given (the crash switch of the
// command line): it gets the failure's message and the class of aNomRoutine (its part
// before the first "."), and stops the program. Empty: the guard's box.
using TArretSurException = std::function<void(const QString &aMessage, const QString &aClasse)>;
void fixeArretSurException(TArretSurException aArret);

// Side of a badge in pixels.
inline constexpr int TAILLE_PASTILLE = 26;

// A label showing the number aNumero in a disc of colour aCouleur.
QLabel *creePastille(int aNumero, const QColor &aCouleur, QWidget *aParent);

// The dialog kit on aForm as most screens use it: no confirmation before closing, no
// debug button, "Valider" disabled until the screen enables it.
zk::TFormHelper *creeFormHelper(QDialog *aForm, const QString &aCaption, const QString &aURL);

// The dialog kit of a window that only shows: one centred "Fermer" button, hint aHint
// (none when empty), no cancel, help or debug button. aReglages adjusts the kit before it
// lays the dialog out.
zk::TFormHelper *creeFormHelperFermer(QDialog *aForm, const QString &aCaption, const QString &aHint,
                                      const std::function<void(zk::TFormHelper &)> &aReglages = {});

// The kit of the data-file tools (copy, recover): one "Fermer" button, hint "Fermer la
// fenêtre", never disabled, no confirmation, the help button on aURL.
zk::TFormHelper *creeFormHelperOutilFichier(QDialog *aForm, const QString &aCaption, const QString &aURL);

// An HTML panel named aNom that takes the height of its text (no vertical scroll bar).
zk::THtPanel *creePanneauHtml(QWidget *aParent, const QString &aNom);

// The explanation panel at the top of a dialog: blue border and icon, no buttons, no link,
// image, warning or information style, no default hint.
zk::THtPanelParametres parametresPanneauDescription();
// The same with buttons aLargeurBoutons wide and their hints.
zk::THtPanelParametres parametresPanneauBoutons(int aLargeurBoutons);

// The column of a dialog's main panel, the explanation panel ("pnlDescription") on top.
struct TColonneFormulaire
{
    QVBoxLayout *disposition;
    zk::THtPanel *description;
};
TColonneFormulaire creeColonneAvecDescription(QWidget *aPanneauPrincipal, int aEspacement);

QLabel *creeLabelGras(const QString &aTexte, QWidget *aParent);

// Why « Valider » is greyed, said beside the field at fault: a line in red named aNom,
// hidden while there is nothing to say. A screen that refuses a value shows its reason on
// such a line, never only a greyed button.
QLabel *creeRaisonRefus(QWidget *aParent, const QString &aNom);
// Shows aRaison on the line (plain text), or hides the line when it is empty; true when
// there is no reason. A line tied to fields (relieRaisonRefus) keeps the reason hidden until
// one of them has changed or « Valider » was pressed: an untouched new form shows no reason.
bool afficheRaisonRefus(QLabel *aLigne, const QString &aRaison);
// Ties the line to aChamp (a line edit, list, check or radio box, spin box or text box): the
// first change of its value shows the line's reason from then on.
void relieRaisonRefus(QLabel *aLigne, QWidget *aChamp);
// aChamp with its reason line under it, in a widget of their own that takes the field's
// place in a layout; the line is tied to the field.
QWidget *champAvecRaisonRefus(QWidget *aChamp, QLabel *aLigne);
// Row aLigne of aGrille held at the top, its labels as high as aChamp: a reason line under a
// field of the row (a date field's) grows it downwards and moves nothing beside the field.
void aligneLigneEnHaut(QGridLayout &aGrille, int aLigne, const QWidget &aChamp);
// A menu caption or a button text that holds a user's text (a name, a title): each « & »
// doubled, so that it shows as written instead of marking a shortcut letter.
QString libelleMenu(const QString &aTexte);

// Keeps aPanneau centred in its parent: now, and whenever either changes size (an HTML
// panel of automatic height only knows its height once it is laid out at its width). A
// panel with a layout of its own also keeps the size its layout asks for.
void garderCentreDansParent(QWidget *aPanneau);
// aPanneau kept centred in its parent, aLargeur wide or the parent's width when narrower, and
// never higher than the parent: what it holds scrolls (a panel made with zk::creeContenuDefilant).
void garderFormulaireDansParent(QWidget *aPanneau, int aLargeur);
// Keeps a full-window HTML panel of automatic height centred in its parent, aLargeur wide
// and as high as its text; in a smaller parent it is narrowed and lowered to the parent's
// size and its text scrolls, so that all of it can be reached at the main window's least size.
void garderHtPanelDansParent(zk::THtPanel &aPanneau, int aLargeur);

// The settings of a full-window HTML panel of the main window: its icon, and the colour of
// the icon and of the border.
zk::THtPanelParametres parametresPanneauFenetrePrincipale(zk::TIconeHtPanel aIcone, const QString &aCouleur,
                                                          int aLargeurBoutons);
// A full-window HTML panel of the main window, named aNom, aLargeur wide and as high as its
// text, with the HTML-panel images, aHtml injected with aParametres, kept in its parent
// (garderHtPanelDansParent).
void prepareHtPanelFenetrePrincipale(zk::THtPanel &aPanneau, const QString &aNom, int aLargeur,
                                     const zk::THtPanelParametres &aParametres, const QStringList &aHtml);

// The dialog's main panel ("pnlPrincipal"), filling the dialog above the kit's bottom
// panel; returns the widget to lay the content on, which scrolls inside it on a low screen.
QWidget *creePanneauPrincipal(QDialog &aForm);
// The kit with one centred "Fermer" button, always enabled: the calculators.
void configureBoutonFermer(zk::TFormHelper &aHelper);
// A flat icon button of a screen's button row; its caption shows only when the desktop
// theme has no such icon.
QToolButton *creeBoutonPlat(QWidget *aParent, const char *aNom, const char *aIcone, const char *aCaption,
                            const char *aHint);
// An explanation panel: no buttons, the information icon and the border in blue.
zk::THtPanelParametres parametresPanneauExplication();

} // namespace thrx

#pragma once
// The pieces the planning dialogs (screens 19, 20, 23) share: the main panel with its grid,
// the numbered section headers, the length-limited edits and the dialog kit.
#include <QString>

class QColor;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace zk {
class TFormHelper;
}

namespace thrx {

class TTheme;

// The dialog's main panel "pnlPrincipal" filling it, laid out by the returned grid whose
// second column stretches; the grid's widget scrolls inside the panel on a low screen.
QGridLayout *grillePanneauPrincipal(QDialog *aForm);
// A numbered badge in column 0 and a bold title in column 1 of that line.
QLabel *enteteSection(QWidget *aParent, QGridLayout *aGrille, int aLigne, int aNumero, const QString &aTitre,
                      const QColor &aCouleur);
// An edit of at most aLongueur characters, its hint saying so.
QLineEdit *zoneTexteLimitee(QWidget *aParent, int aLongueur, const QString &aNom);
// The kit with Validate and Cancel, no question before either, no debug button.
zk::TFormHelper *kitDialoguePlanning(QDialog *aForm, const TTheme &aTheme);

} // namespace thrx

#pragma once
// Keeps out of a text field, where it is typed or pasted, any text that the program's files
// cannot carry or that holds a refused invisible character (zk/src/classes/TexteEnregistrable.h):
// the edit is refused as a whole, the field keeps its text, and the reason shows under the
// field. A line edit holds one line (no tab, no line break); a text area keeps them. An edit
// that goes past the field's length is cut to it, with a message saying so, never silently.
// Every field whose text reaches the data goes through one of these.
#include <QString>

class QInputDialog;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zk {

// The line edit's length (setMaxLength, to be set before) becomes the guard's: the field
// itself then takes any length, so that nothing is cut before the guard sees it.
void protegeSaisie(QLineEdit *aChamp);
// aLongueurMaximale: 0 for no limit but the file's.
void protegeSaisie(QPlainTextEdit *aChamp, int aLongueurMaximale = 0);
// The dialog's text field (a text-input QInputDialog), and the dialog as wide as its title,
// which is set before.
void protegeSaisie(QInputDialog &aDialogue);

// The message of the last edit refused or cut on this field; empty when none was.
QString dernierRefusSaisie(const QWidget *aChamp);

// The most characters the field takes: the guard's length, else the field's own.
int longueurMaximaleSaisie(const QLineEdit *aChamp);

// The message of an edit cut to aLongueur characters.
QString messageTexteCoupe(int aLongueur);

} // namespace zk

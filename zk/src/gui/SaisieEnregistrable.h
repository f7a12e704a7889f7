#pragma once
// Keeps out of a text field, where it is typed or pasted, any text that the program's files
// cannot carry (zk/src/classes/TexteEnregistrable.h): the edit is refused as a whole, the
// field keeps its text, and the reason shows under the field. Every field whose text
// reaches the data goes through one of these.
#include <QString>

class QInputDialog;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zk {

void protegeSaisie(QLineEdit *aChamp);
void protegeSaisie(QPlainTextEdit *aChamp);
// The dialog's text field (a text-input QInputDialog).
void protegeSaisie(QInputDialog &aDialogue);

// The message of the last edit refused on this field; empty when none was.
QString dernierRefusSaisie(const QWidget *aChamp);

} // namespace zk

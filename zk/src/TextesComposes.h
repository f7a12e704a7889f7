#pragma once
// Messages made of parts: a context and the detail of its failure joined after « : », and a
// text that quotes paths as a label shows it.
#include <QString>

namespace zk {

// aDetail as it goes after « : » in a composed message: a first letter that opens a sentence
// ("Impossible d'écrire…") is lowered; an acronym ("HTTP"), a quote or a path stays as written.
QString suiteApresDeuxPoints(const QString &aDetail);
// "aContexte : aDetail", the detail as above.
QString contexteEtDetail(const QString &aContexte, const QString &aDetail);

// The text as a wrapped label shows it: a quoted path ("/tmp/x") never breaks after its opening
// quote nor inside its first name; then only after a separator, or inside a long name after
// « _ » or a space (a label clips a name it cannot break), never at a hyphen. Invisible marks
// (word joiners U+2060, zero-width spaces U+200B) say where: for the screen only, a text the
// user may copy or that is traced keeps its path as it is.
QString cheminsInsecables(const QString &aTexte);
// The text without those marks: what the user reads.
QString sansJointures(const QString &aTexte);

} // namespace zk

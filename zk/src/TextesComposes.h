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

// The text as a wrapped label shows it: a quoted path ("/tmp/x") breaks only after one of its
// separators that follows a name, or at a space of a name; never after its opening quote, nor
// at a hyphen. Invisible word joiners (U+2060) hold the rest together: for the screen only, a text
// the user may copy or that is traced keeps its path as it is.
QString cheminsInsecables(const QString &aTexte);
// The text without those joiners: what the user reads.
QString sansJointures(const QString &aTexte);

} // namespace zk

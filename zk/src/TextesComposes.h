#pragma once
// Messages made of parts: a context and the detail of its failure joined after « : ».
#include <QString>

namespace zk {

// aDetail as it goes after « : » in a composed message: a first letter that opens a sentence
// ("Impossible d'écrire…") is lowered; an acronym ("HTTP"), a quote or a path stays as written.
QString suiteApresDeuxPoints(const QString &aDetail);
// "aContexte : aDetail", the detail as above.
QString contexteEtDetail(const QString &aContexte, const QString &aDetail);

} // namespace zk

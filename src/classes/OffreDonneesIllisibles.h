#pragma once
// What the start offers when the data file cannot be read: a run of hers killed while it rewrote
// the data file in place left it half-written, and its whole copy is her work.
#include "src/classes/LectureCopies.h"

#include <optional>

namespace thrx {

// The copy that the start offers of aReleve (renvoieSauvegardePlusRecente), when it is hers: the
// data file aCheminCompletFichier being unreadable, another account's copy is never put forward
// in its place. None when there is no such copy of hers.
std::optional<TSauvegardePlusRecente> offreDonneesIllisibles(const QString &aCheminCompletFichier,
                                                             const TReleveDemarrage &aReleve);

} // namespace thrx

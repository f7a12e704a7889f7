#pragma once
// The start's cleaning: what a run killed while saving left behind, in the places that the
// start's look (LectureCopies.h) opened and checked.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"

#include <QStringList>

namespace thrx {

// At start, once this run holds the lock (no other run writes these folders then): what a
// run killed while saving left behind. The temporary files of the atomic saves of the
// data file, the journal file and the autosave's temporary file (beside the file their
// links point at) and of the copies in the backup folder are removed; an autosave's temporary
// file, a whole data file that was not copied yet, is copied into the backups first, as its
// pass would have done, and kept aside (renvoieNomFichierNonSauvegarde) when that fails; those
// kept by earlier starts are copied and removed the same way, as are the data files that a
// replacement kept beside the data file (the kinds that GENRES_COPIES sends to the backups). The
// temporary files of every kind of copy are removed too, beside the data file and in each place
// of aReleve that is admitted (those made when the fixed ones were refused included; one refused
// is not listed). Her emergency copies that she declined are then bounded: past
// NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES (CopiesGardees.h), the oldest of them go. aReleve is kept
// true: what was removed, copied or kept aside is in it. Failures are traced, never thrown. Answers
// the full names of the files removed.
QStringList nettoieFichiersTemporaires(TReleveDemarrage &aReleve);
QStringList nettoieFichiersTemporaires(const TEmplacementsFichiers &aEmplacements);

} // namespace thrx

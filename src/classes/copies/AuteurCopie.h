#pragma once
// Whose a copy is. Its owner says so, except on a share that shows one owner for every file
// (zk::estPartageProprietaireUnique, forced or presumed): there a copy is hers only when her own
// notes name it as the very file she wrote (NotesPersonnelles.h: its name, device, inode, size and
// last write), and any other is another account's, which that share does not name. Her record
// beside the data file says nothing there: anybody may write it.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"

#include "zk/src/CopieRelue.h"

#include <QString>

#include <optional>
#include <sys/types.h>

struct stat;

namespace thrx {

// Whether the copy aChemin, as aEtat describes it (lstat), is hers by aNotes; none off a share that
// shows one owner (its owner then says).
std::optional<bool> copieASoiSelonSuivi(const struct stat &aEtat, const QString &aChemin,
                                        const TNotesPersonnelles &aNotes);
// The same, her notes read for it (one copy judged alone).
std::optional<bool> copieASoiSelonSuivi(dev_t aPeripherique, const QString &aChemin,
                                        const TEmplacementsFichiers &aEmplacements);
// aCopie read back from aChemin, its FASoi as aNotes say on such a share, and its owner unknown
// (-1) when it is another account's there.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TNotesPersonnelles &aNotes);
// The same, her notes read only when aCopie lies on such a share.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements);
// The account that wrote another account's copy: « paul (1002) », or, owner unknown (-1),
// « un compte que ce partage ne nomme pas ».
QString nommeAuteurCopie(qint64 aProprietaire);

} // namespace thrx

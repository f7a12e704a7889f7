#pragma once
// Whose a copy is. Its owner says so, except on a share that shows one owner for every file
// (zk::estPartageProprietaireUnique, forced or presumed): there a copy is hers only when her own
// record names it (TEtatSession::FCopiesEcrites), and any other is another account's, which that
// share does not name.
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/CopieRelue.h"

#include <QString>

#include <optional>
#include <sys/types.h>

namespace thrx {

// Whether the copy aChemin, on device aPeripherique, is hers by her record; none off a share
// that shows one owner (its owner then says).
std::optional<bool> copieASoiSelonSuivi(dev_t aPeripherique, const QString &aChemin,
                                        const TEmplacementsFichiers &aEmplacements);
// aCopie read back from aChemin, its FASoi as copieASoiSelonSuivi says, and its owner unknown
// (-1) when it is another account's on such a share.
void attribueAuteurCopie(zk::TCopieRelue &aCopie, const QString &aChemin, const TEmplacementsFichiers &aEmplacements);
// The account that wrote another account's copy: « paul (1002) », or, owner unknown (-1),
// « un compte que ce partage ne nomme pas ».
QString nommeAuteurCopie(qint64 aProprietaire);

} // namespace thrx

#pragma once
// A file the user places in a folder of her choice (an export, a copy of her data): made new,
// never over anything that stands at its name, a link included (zk::ecrisCopie, the mode of a new
// file of that folder); or, once she agreed to replace what stands there, written over the name
// itself, never through a link she did not choose; or through the link she chose in a save dialog
// that asked her (zk::TFichierAtomique). Each way is atomic: a failure leaves the name as it was.
#include "zk/src/CopieEcrite.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace zk {

// nouveau: nothing stood at the name when she chose it; whatever stands there now is left as it is
// and the write fails (the file exists). nomRemplace: she agreed to replace what stands at the
// name: the name itself is replaced, a link included, never its target. lienSuivi: the link of hers
// she chose in a save dialog, which asked her, is followed and the file it leads to replaced; a link
// of another account's found there is left as it is and the write fails (with its owner).
enum class TPlacement { nouveau, nomRemplace, lienSuivi };

// Writes aOctets as the file aChemin, as aPlacement says, with the mode aMode (TModeCopie::prive:
// her year kept private, 0600, wherever she places it, whatever the folder's mode and the umask; a
// new file 0640 when aGroupeLecteur may read it, the folder lets that group in and the file gets
// that very group, as her copies beside a data file that group reads). Fails with a zk::Exception
// (« Impossible d'écrire le fichier "<path>" : <reason> »).
void ecrisFichierPlace(const QString &aChemin, const QByteArray &aOctets, TPlacement aPlacement,
                       TModeCopie aMode = TModeCopie::commeLeDossier,
                       std::optional<gid_t> aGroupeLecteur = std::nullopt);

} // namespace zk

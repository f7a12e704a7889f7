#pragma once
// Places where the program keeps what it reads back and may offer to restore, checked before
// each use: a place qualifies when nobody but the writers the place admits could have written
// its folders (zk::TEcrivains). The program's own places (in the user's state folder, in the
// temporary folder) admit the user alone; the places beside the data file (the backup folder)
// admit whoever may already write the data file. A folder must be a folder and may not be a
// symbolic link, but for the base of a place that follows its links (zk::relisCopie says how).
//
// The same check serves writing and reading: a place that does not qualify is neither written
// nor read. A file of a place is read back only through zk::relisCopie.
#include "zk/src/Ecrivains.h"

#include <QString>

namespace zk {

enum class TCreationDossier : bool { sans, avec };
// Whether the base of a place may be a symbolic link, then followed.
enum class TLiensBase : bool { refuses, suivis };

// A folder and the folder it lies in, which the user trusts: the folders below FBase, down
// to the folder itself, are the program's own and each one is checked (FBase alone when
// FSousDossier is empty). A folder inside a shared one (the temporary folder) is safe once
// each of the program's folders between them qualifies: nobody else can rename or replace
// what lies in them.
struct TDossierPrive
{
    QString FBase;
    QString FSousDossier; // relative, "" for FBase itself
    // Who may write there besides nobody: the user alone unless told otherwise.
    TEcrivains FAdmis = TEcrivains::utilisateurCourant();
    TLiensBase FLiensBase = TLiensBase::refuses;

    // The folder, ending with "/".
    QString chemin() const;
    // Why the folder cannot be used (in French, naming the folder), empty when it can.
    // With TCreationDossier::avec, the folders missing on its path are made first, with
    // mode 0700.
    QString raison(TCreationDossier aCreation) const;
};

} // namespace zk

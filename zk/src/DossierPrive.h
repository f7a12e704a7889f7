#pragma once
// Places where the program keeps what it reads back and may offer to restore, checked before
// each use: a place, and a file in it, qualify when nobody but the writers the place admits
// could have written them (zk::TEcrivains). The program's own places (in the user's state
// folder, in the temporary folder) admit the user alone; the places beside the data file (the
// backup folder) admit whoever may already write the data file. A folder must be a folder, a
// file a regular file, and neither may be a symbolic link, but for the base of a place that
// follows its links as the data folder does.
//
// The same check serves writing and reading: a place that does not qualify is neither written
// nor read.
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
    // Why aFichier, a file of this place, may not be read back (in French, naming it), empty
    // when it may; the place itself is not looked at.
    QString raisonFichier(const QString &aFichier) const;
};

// Why aFichier does not qualify as a file the user alone may have written (in French, naming
// it), empty when it does; its folder is not looked at.
QString raisonFichierPrive(const QString &aFichier);
// The same, for a file that aAdmis may have written.
QString raisonFichierEcritPar(const QString &aFichier, const TEcrivains &aAdmis);

} // namespace zk

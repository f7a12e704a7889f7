#pragma once
// Places that no other local user can write: where a program keeps what it reads back and
// may offer to restore. A folder or a file qualifies when it is not a symbolic link (lstat),
// belongs to the current user (geteuid) and gives no write to its group or to others; a
// folder must be a folder, a file a regular file.
//
// The same check serves writing and reading, and is made before each use: a place that
// does not qualify is neither written nor read.
#include <QString>

namespace zk {

enum class TCreationDossier : bool { sans, avec };

// A folder and the folder it lies in, which the user trusts: the folders below FBase, down
// to the folder itself, are the program's own and each one is checked (FBase alone when
// FSousDossier is empty). A folder inside a shared one (the temporary folder) is safe once
// each of the program's folders between them qualifies: nobody else can rename or replace
// what lies in them.
struct TDossierPrive
{
    QString FBase;
    QString FSousDossier; // relative, "" for FBase itself

    // The folder, ending with "/".
    QString chemin() const;
    // Why the folder cannot be used (in French, naming the folder), empty when it can.
    // With TCreationDossier::avec, the folders missing on its path are made first, with
    // mode 0700.
    QString raison(TCreationDossier aCreation) const;
};

// Why aFichier does not qualify (in French, naming it), empty when it does; its folder is
// not looked at.
QString raisonFichierPrive(const QString &aFichier);

} // namespace zk

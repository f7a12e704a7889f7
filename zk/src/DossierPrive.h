#pragma once
// Places where the program keeps what it reads back and may offer to restore, checked before
// each use: a place qualifies when nobody but the writers the place admits could have written
// its folders (zk::TEcrivains). The program's own places (in the user's state folder, in the
// temporary folder) admit the user alone; the places beside the data file (the backup folder)
// admit whoever may already write the data file. A folder must be a folder and may not be a
// symbolic link, but for the base of a place that follows its links.
//
// One walk serves writing and reading (TDossierPrive::ouvre): each folder is opened from the
// one above it, then checked once opened, and what is read (zk::relisCopie) or written
// (zk::ecrisCopie) goes through the descriptor of the folder checked. A folder renamed or
// replaced between the check and the use cannot slip in.
//
// A base that may be a link (the backup folder) is followed only when its target and every
// folder above it can be written by nobody outside the admitted writers (root included); a
// folder above it with the sticky bit, owned by root or the user, is allowed, as /tmp. A link
// met on the way in a sticky folder that others may write is followed only when the user or
// that folder's owner owns it, as the system's protected links do.
#include "zk/src/Descripteur.h"
#include "zk/src/Ecrivains.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <sys/types.h>

struct stat;

namespace zk {

enum class TCreationDossier : bool { sans, avec };
// Whether the base of a place may be a symbolic link, then followed.
enum class TLiensBase : bool { refuses, suivis };

// A folder of a place, opened and checked.
struct TDossierOuvert
{
    TDescripteur FDescripteur;
    // As reached: a link's target in place of the link.
    QString FChemin;
    // As its place says (TDossierPrive).
    std::optional<gid_t> FGroupeLecteurCopies = std::nullopt;

    // The path of aNom in it, for messages.
    QString chemin(const QString &aNom) const;
};

// The folder aChemin opened by its path, trusted as it is (the data folder, the temporary
// folder: its links followed, nothing checked); a folder that may be crossed but not listed is
// held as a path descriptor. Not opened (errno set) when it cannot be.
TDossierOuvert ouvreDossierTel(const QString &aChemin);

// "\"<aChemin>\" : <aRaison>": a refusal names what it is about first.
QString raisonSurChemin(const QString &aChemin, const QString &aRaison);

// True when aNom names an entry of a folder itself: not empty, no "/", neither "." nor "..".
bool estNomDansDossier(const QString &aNom);

// The last-write time that fstat gave, to the millisecond.
QDateTime derniereEcritureDe(const struct stat &aEtat);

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
    // The group that may read the copies kept there too, never write them (beside a data file
    // that this group reads): a copy is its group's to read only when it gets that very group.
    std::optional<gid_t> FGroupeLecteurCopies = std::nullopt;

    // The folder, ending with "/".
    QString chemin() const;
    // The folder opened and checked into aDossier; why it cannot be used (in French, naming the
    // folder), empty when it can. With TCreationDossier::avec, the folders missing on its path
    // are made first, with mode 0700: those above the place by path (the user trusts them),
    // the place's own, and a link's missing target, each from the folder above it once checked.
    QString ouvre(TCreationDossier aCreation, TDossierOuvert &aDossier) const;
    // The same, the folder closed again.
    QString raison(TCreationDossier aCreation) const;

private:
    // ouvre, but for FGroupeLecteurCopies.
    QString ouvreSansMarque(TCreationDossier aCreation, TDossierOuvert &aDossier) const;
};

} // namespace zk

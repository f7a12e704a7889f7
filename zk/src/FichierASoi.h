#pragma once
// The program's own files beside the data file (the trace, the settings) opened where others may
// write the folder: the name itself, never a link's target, and only a file of hers
// (zk::estFichierASoi, judged on the descriptor opened). A link or another account's file at
// the name is left as it is: closed at once, nothing written, nothing cut, and the reason names
// it (zk::raisonPasASoi, with a link's owner).
#include "zk/src/Descripteur.h"

#include <QString>

#include <cstdint>
#include <sys/types.h>

namespace zk {

enum class TOuvertureASoi : std::uint8_t {
    ouvert,    // a regular file of hers, opened
    refuse,    // a link, or what is not a regular file of hers, left as it is
    impossible // the system refused the opening itself (no such folder, no permission...)
};

struct TFichierASoi
{
    TDescripteur FDescripteur;
    TOuvertureASoi FEtat = TOuvertureASoi::impossible;
    // Why it is not open, in French without the path (« c'est un lien symbolique d'un autre
    // utilisateur (bob, 1001) », the system's message); empty when it is.
    QString FRaison;
    // The system's error when it refused the opening itself (ENOENT: nothing there), else 0.
    int FErreur = 0;

    bool estOuvert() const { return FEtat == TOuvertureASoi::ouvert; }
};

// Who made a symbolic link, as far as the program may follow it. soi: the user, or root, who may
// already write every file of hers. autreCompte: any other account. inconnu: on a share that shows
// one owner for every file (zk::estPartageProprietaireUnique) nobody can tell who made it, and a
// link there that leads out of the share (to another device or another mount) is never taken as
// hers; one that leads to an entry of the share itself is, as it can reach nothing else.
enum class TAuteurLien : std::uint8_t { soi, autreCompte, inconnu };

// The link at aLien judged so; autreCompte when it is no link or cannot be read.
TAuteurLien auteurLien(const QString &aLien);

// Why the way to a file stops.
enum class TRefusLien : std::uint8_t {
    aucun,
    lien,   // a link that is not hers (TAuteurLien::autreCompte or inconnu)
    dossier // a folder of another account, in a folder others may write, on the way her link names
};

// Where the symbolic links at aChemin lead when only links of hers are followed, each one after
// the other (the data file: a link of hers is a data file kept elsewhere). A link of another
// account, or one on a share that cannot tell who made it and that leads out of it, is where the
// way stops: it is neither followed for a read nor written through. The path that her links name
// is walked one element after the other: each link met there, a folder's included, is judged so,
// and a folder that sits in a folder others may write stops the way unless it is hers or root's
// (a colleague may make it, then put anything in it). The folder of aChemin itself is not judged:
// a data folder her group shares may be a colleague's. Each link's owner and text are read from
// the link itself, opened once, so that what is judged is what is followed.
struct TLiensASoi
{
    // The end of the way: the file to read or replace (aChemin itself when it is no link), or the
    // link or folder refused.
    QString FChemin;
    // A link or a folder of another account stands on the way, at FChemin.
    bool FRefuse = false;
    TRefusLien FMotif = TRefusLien::aucun;
    // The link leads out of a share that shows one owner for every file: who made it is unknown.
    bool FAuteurInconnu = false;
    // That share is a mount that may force its owners, which nothing told (zk::estProprietaireUniquePresume).
    bool FMontagePresume = false;
    // Its owner, and where it leads in the end (read from the links alone, nothing there opened).
    uid_t FProprietaire = 0;
    QString FDestination;

    // Why aNom is not followed, in French (« c'est un lien symbolique d'un autre utilisateur (bob,
    // 1001), qui mène à "…" ; il n'a pas été suivi »); empty when nothing was refused.
    QString raison(const QString &aNom) const;
};

// Fails with a zk::Exception on a loop of links.
TLiensASoi suisLiensASoi(const QString &aChemin);

// aChemin opened with aDrapeaux (O_RDONLY, O_WRONLY or O_RDWR, with O_CREAT, O_APPEND, O_TRUNC as
// needed), its last element never followed; a file made gets aMode (which the umask reduces). A
// file is cut (O_TRUNC) only once it is known to be hers.
TFichierASoi ouvreFichierASoi(const QString &aChemin, int aDrapeaux, mode_t aMode = 0600);

} // namespace zk

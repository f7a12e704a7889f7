#pragma once
// Whose an entry is, the one rule for every test of "hers": the user this process runs as, or,
// on a share that shows one owner for every file (an export that squashes every account, a
// mount with a forced owner), the owner that a file this run made there reads with. Every folder
// that holds her copies is probed by a file she makes there (sondeProprietaires; the data folder
// by the start's test of it, inscritFichierFait), once while that file system stays mounted,
// whatever folder or mount of it is reached: on that device, that owner is hers, and the program
// works there as in a folder of her own. What was known of a device goes when its file system is
// unmounted: a share mounted again under the same device number is probed anew. Whose a copy
// there is, the owner cannot tell: her notes do (src/classes/copies/AuteurCopie.h).
#include <QByteArray>
#include <QString>

#include <future>
#include <sys/types.h>

struct stat;

namespace zk {

// The owner aEtat reads with (st_uid, or what the test hook below makes it read).
uid_t proprietaireDe(const struct stat &aEtat);
// True when aEtat's owner is the user: geteuid(), or the owner registered for its device.
bool estProprietaireASoi(const struct stat &aEtat);
// What a mount shows of its files' owners, as far as the program can see it from the folder
// where she has just made a file. reels: every file its real owner's (a local disk, a mount that
// shows another account's entry with its own owner); imposes: one owner forced on every file (her
// file reads with another, an entry named after another account reads as hers, an SMB mount
// without owners of its own or with a forced one); inconnus: a FUSE mount where all she sees is
// hers, which may be hers alone or forced to her.
enum class TProprietairesMontage : unsigned char { reels, imposes, inconnus };

// aEtat describes a file this run has just made: when it reads with another owner than the
// user, that owner is hers on its device from now on. On a mount whose owners are forced or
// cannot be told (aMontage), so is the user herself: the device is then a share that shows one
// owner even when that owner is hers.
void inscritProprietaireASoi(const struct stat &aEtat, TProprietairesMontage aMontage = TProprietairesMontage::reels);
// Whether the file system that holds the open file aFichier is of a kind whose mounts may show one
// forced owner for every file (FUSE, SMB): its owners may then be nobody's real ones.
bool proprietaireImposable(int aFichier);
// What the mount that holds aFichier, a file she has just made in the folder aDossier, shows of
// its owners: read from the folder's entries on that mount (their owners, the account numbers the
// program puts in its files' names: « Horaxis.1001.ini ») and, for SMB, its mount options.
TProprietairesMontage proprietairesMontage(int aFichier, const QString &aDossier);
// What an SMB mount, device aPeripherique, shows of its owners where her new file reads as hers,
// from its options in aMontages (the text of /proc/self/mountinfo): real ones with its Unix or POSIX
// extensions and no forced owner (forceuid), else one forced; forced too when it is not listed.
TProprietairesMontage proprietairesMontageSmb(const QByteArray &aMontages, dev_t aPeripherique);
// Whether every entry of device aPeripherique reads with one owner (an owner registered there, or
// the test hook below): who made an entry there cannot be known.
bool estPartageProprietaireUnique(dev_t aPeripherique);
// The same of the entry aChemin (its links followed), true when it cannot be looked at: nothing
// there then says whose it is either.
bool estSurPartageProprietaireUnique(const QString &aChemin);
// Whether that is only presumed: a mount that may force its owners, where nothing told whether
// it does (TProprietairesMontage::inconnus).
bool estProprietaireUniquePresume(dev_t aPeripherique);
// Whether aErreur, what the system answered for the open file aFichier, is a share that shows
// one owner refusing her what only that owner may do (a mode, a date): EPERM on a file that is
// hers only as that share's owner. A file system that holds owners never answers so for hers.
bool refusDuPartage(int aFichier, int aErreur);

// The prefix of the small files written to probe a folder (a hidden name).
inline const QString PREFIXE_ESSAI_ECRITURE = QStringLiteral(".essai_ecriture_");
// A new file of hers in aDossier to probe it, open for writing: a name of PREFIXE_ESSAI_ECRITURE
// made with O_EXCL, so never through a link nor over a file; its path in aChemin. -1, errno set,
// when the folder takes none.
int creeFichierEssai(const QString &aDossier, QByteArray &aChemin);
// That file removed, with the probes of her runs killed before they removed theirs (older than a
// minute: another run may be probing now); on a thread of its own that aSuppression holds when
// given, as freeing a block may wait for the disk.
void retireFichierEssai(const QByteArray &aChemin, const QString &aDossier, std::future<void> *aSuppression = nullptr);
// aFichier, a file she has just made in aDossier: what it and its mount say of the owners there,
// registered (inscritProprietaireASoi with proprietairesMontage). Its device counts as probed
// until its file system is unmounted (an inotify watch on aDossier tells; where none can be set,
// until another mount is seen at that device number).
void inscritFichierFait(int aFichier, const QString &aDossier);
// The probe of a folder that holds copies of hers (her backups, the folder of a copy she placed
// elsewhere), its links followed: a file of hers made there, registered as above, then removed (by
// aSuppression when given). Nothing is written when the folder's device was probed already (the
// data folder's, most often). The error (errno) when the folder takes no file, 0 otherwise; such
// a folder is not probed, and a mount that may force its owners is then presumed to show one
// (estProprietaireUniquePresume) until a folder of it takes a probe.
int sondeProprietaires(const QString &aDossier, std::future<void> *aSuppression = nullptr);

// Test hooks. Every entry of device aPeripherique reads as owned by aProprietaire, as on a share
// that shows one owner for every file; oublieProprietairesASoi puts the device back as it reads
// and forgets every owner registered and every device probed.
void fixeProprietaireUnique(dev_t aPeripherique, uid_t aProprietaire);
void oublieProprietairesASoi();

} // namespace zk

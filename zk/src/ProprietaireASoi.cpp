#include "zk/src/ProprietaireASoi.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <tuple>
#include <unistd.h>

namespace zk {

namespace {

std::mutex gMutexProprietaires;
// By device: the owner registered as hers there, and the one every entry reads with (test hook).
std::map<dev_t, uid_t> gInscrits;
std::map<dev_t, uid_t> gUniques;
// The devices registered only because their owners may be forced (TProprietairesMontage::inconnus).
std::set<dev_t> gPresumes;
// The devices of a kind that may force its owners whose folder took no probe (a share she may
// not write): whose a file there is, nothing tells.
std::set<dev_t> gSansSonde;

// A device where a file of hers was made to probe it in this run. A device number comes back with
// another file system once the earlier one is gone (a share mounted again, forced to another
// owner), so the probe holds while that file system is there: an inotify watch on a folder of it
// is told when it ends (IN_UNMOUNT), whichever of its mounts (a bind mount shows the same one)
// any folder is reached through. Where nothing watches, the mounts probed (their ids, which a
// kernel before 6.8 gives again to a later mount) are all that tells one from another.
struct TSondage
{
    int FVeille = -1;
    std::set<std::uint64_t> FMontages;
};
std::map<dev_t, TSondage> gSondes;
// The inotify instance of the watches: -2 until the first probe, -1 where the system gives none.
int gVeilles = -2;
// By device, the folders that took no probe, each as it stood (its inode, mode and last change: a
// right given since changes them) with the error: each is tried once, not at every judgment there.
using TDossierRefuse = std::tuple<ino_t, mode_t, std::int64_t, std::int64_t>;
std::map<dev_t, std::map<TDossierRefuse, int>> gRefus;

// The mount that aChemin of aDossier lies on (AT_EMPTY_PATH: aDossier itself), 0 when the system
// does not tell: the id that no other mount gets again where the kernel gives it (6.8).
std::uint64_t montageDe(int aDossier, const char *aChemin, int aOptions)
{
    constexpr unsigned int MONTAGE_UNIQUE = 0x4000U; // STATX_MNT_ID_UNIQUE, unknown to older headers
    struct statx etat
    {};
    if (::statx(aDossier, aChemin, aOptions | AT_STATX_DONT_SYNC, STATX_MNT_ID | MONTAGE_UNIQUE, &etat) != 0 ||
        (etat.stx_mask & (STATX_MNT_ID | MONTAGE_UNIQUE)) == 0)
        return 0;
    return etat.stx_mnt_id;
}

// What was known of device aPeripherique, its probe included (under gMutexProprietaires).
void oublieSansVerrou(dev_t aPeripherique)
{
    if (const auto sonde = gSondes.find(aPeripherique); sonde != gSondes.end()) {
        if (sonde->second.FVeille >= 0)
            (void)::inotify_rm_watch(gVeilles, sonde->second.FVeille);
        gSondes.erase(sonde);
    }
    gInscrits.erase(aPeripherique);
    gPresumes.erase(aPeripherique);
    gSansSonde.erase(aPeripherique);
    gRefus.erase(aPeripherique);
}

// The file systems that ended since the last look forgotten, the probe of a device whose watched
// folder went (removed, the file system still there) held by its mounts alone (under
// gMutexProprietaires). Events lost: every probe is held by its mounts alone.
void retireFinsSansVerrou()
{
    if (gVeilles < 0)
        return;
    alignas(inotify_event) char tampon[4096];
    for (;;) {
        const ssize_t lus = ::read(gVeilles, tampon, sizeof tampon);
        if (lus <= 0)
            return;
        for (ssize_t i = 0; i + static_cast<ssize_t>(sizeof(inotify_event)) <= lus;) {
            inotify_event evenement{};
            std::memcpy(&evenement, tampon + i, sizeof evenement);
            i += static_cast<ssize_t>(sizeof evenement + evenement.len);
            for (auto &[peripherique, sondage] : gSondes) {
                if ((evenement.mask & IN_Q_OVERFLOW) != 0) {
                    sondage.FVeille = -1;
                } else if (sondage.FVeille == evenement.wd) {
                    if ((evenement.mask & IN_UNMOUNT) != 0)
                        oublieSansVerrou(peripherique);
                    else if ((evenement.mask & IN_IGNORED) != 0)
                        sondage.FVeille = -1;
                    break;
                }
            }
        }
    }
}

// The lock of what is known, once the file systems that ended are forgotten.
std::unique_lock<std::mutex> verrouilleSansFins()
{
    std::unique_lock verrou(gMutexProprietaires);
    retireFinsSansVerrou();
    return verrou;
}

// Whether device aPeripherique was probed through the mount aMontage, or through any while the file
// system probed is watched (under gMutexProprietaires).
bool estSondeSansVerrou(dev_t aPeripherique, std::uint64_t aMontage)
{
    const auto sonde = gSondes.find(aPeripherique);
    return sonde != gSondes.end() && (sonde->second.FVeille >= 0 || sonde->second.FMontages.count(aMontage) != 0);
}

// A probe of another mount at a device number probed before, where nothing watched the earlier
// file system: what was known of it goes (under gMutexProprietaires).
void oublieAutreMontageSansVerrou(dev_t aPeripherique, std::uint64_t aMontage)
{
    if (gSondes.count(aPeripherique) != 0 && !estSondeSansVerrou(aPeripherique, aMontage))
        oublieSansVerrou(aPeripherique);
}

// A watch on aDossier, a folder of device aPeripherique, told when that file system ends; -1 when
// none can be set (no inotify instance left, a folder she may not read).
int veilleDossier(const QString &aDossier, dev_t aPeripherique)
{
    int veilles = -1;
    {
        const std::lock_guard verrou(gMutexProprietaires);
        if (gVeilles == -2)
            gVeilles = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        veilles = gVeilles;
    }
    if (veilles < 0)
        return -1;
    const QByteArray chemin = QFile::encodeName(aDossier);
    const int veille = ::inotify_add_watch(veilles, chemin.constData(), IN_DELETE_SELF | IN_ONLYDIR);
    struct stat etat
    {};
    // Another file system mounted there since the probe: the watch would tell of that one.
    if (veille >= 0 && (::stat(chemin.constData(), &etat) != 0 || etat.st_dev != aPeripherique)) {
        (void)::inotify_rm_watch(veilles, veille);
        return -1;
    }
    return veille;
}

} // namespace

uid_t proprietaireDe(const struct stat &aEtat)
{
    const std::lock_guard verrou(gMutexProprietaires);
    const auto unique = gUniques.find(aEtat.st_dev);
    return unique == gUniques.end() ? aEtat.st_uid : unique->second;
}

bool estProprietaireASoi(const struct stat &aEtat)
{
    const uid_t proprietaire = proprietaireDe(aEtat);
    if (proprietaire == ::geteuid())
        return true;
    const auto verrou = verrouilleSansFins();
    const auto inscrit = gInscrits.find(aEtat.st_dev);
    return inscrit != gInscrits.end() && inscrit->second == proprietaire;
}

namespace {

// Whether a file of hers that reads with aProprietaire on a mount that shows aMontage of its
// owners tells anything: the user on a mount of real owners is any folder's.
bool ditUnSeulProprietaire(uid_t aProprietaire, TProprietairesMontage aMontage)
{
    if (aProprietaire == ::geteuid() && aMontage == TProprietairesMontage::reels)
        return false;
    ZK_TRACE(u"Les fichiers de ce dossier se lisent avec un seul propriétaire, le sien ici",
             QString::number(aProprietaire));
    return true;
}

// inscritProprietaireASoi under gMutexProprietaires, what it tells traced already.
void inscritSansVerrou(dev_t aPeripherique, uid_t aProprietaire, TProprietairesMontage aMontage)
{
    gInscrits[aPeripherique] = aProprietaire;
    gSansSonde.erase(aPeripherique);
    if (aProprietaire == ::geteuid() && aMontage == TProprietairesMontage::inconnus)
        gPresumes.insert(aPeripherique);
    else
        gPresumes.erase(aPeripherique);
}

} // namespace

void inscritProprietaireASoi(const struct stat &aEtat, TProprietairesMontage aMontage)
{
    const uid_t proprietaire = proprietaireDe(aEtat);
    if (!ditUnSeulProprietaire(proprietaire, aMontage))
        return;
    const std::lock_guard verrou(gMutexProprietaires);
    inscritSansVerrou(aEtat.st_dev, proprietaire, aMontage);
}

namespace {

// The kernel's magic numbers of the FUSE and SMB clients (linux/magic.h, fs/smb/client).
constexpr unsigned long SYSTEME_FUSE = 0x65735546;
constexpr unsigned long SYSTEME_CIFS = 0xFF534D42;
constexpr unsigned long SYSTEME_SMB2 = 0xFE534D42;

unsigned long typeSysteme(int aFichier)
{
    struct statfs systeme
    {};
    if (::fstatfs(aFichier, &systeme) != 0)
        return 0;
    return static_cast<unsigned long>(systeme.f_type) & 0xFFFFFFFFUL;
}

// The options of the file system mounted as device aPeripherique in aMontages (the text of
// /proc/self/mountinfo: after the type and the source), empty when it is not listed.
QStringList optionsMontage(const QByteArray &aMontages, dev_t aPeripherique)
{
    const QString numero =
        QStringLiteral("%1:%2").arg(QString::number(major(aPeripherique)), QString::number(minor(aPeripherique)));
    for (const QByteArray &ligne : aMontages.split('\n')) {
        const QStringList champs = QString::fromUtf8(ligne).split(QLatin1Char(' '));
        const qsizetype separateur = champs.indexOf(QStringLiteral("-"));
        if (champs.size() > 2 && champs.at(2) == numero && separateur > 0 && separateur + 3 < champs.size())
            return champs.at(separateur + 3).split(QLatin1Char(','));
    }
    return {};
}

// Whether the bare name aNom carries another account's number as the program names the files each
// account keeps for itself: « Horaxis.1001.ini », « NE_SURTOUT_PAS_EFFACER.1001.session »,
// « NE_SURTOUT_PAS_EFFACER.1001.bis.session ».
bool nommeUnAutreCompte(const char *aNom)
{
    const QStringList parties = QFile::decodeName(aNom).split(QLatin1Char('.'));
    const qsizetype n = parties.size();
    qsizetype numero = -1;
    if (n >= 3 && (parties.at(n - 1) == QLatin1String("ini") || parties.at(n - 1) == QLatin1String("session")))
        numero = n >= 4 && parties.at(n - 1) == QLatin1String("session") && parties.at(n - 2) == QLatin1String("bis")
                     ? n - 3
                     : n - 2;
    if (numero < 1)
        return false;
    bool nombre = false;
    const uint compte = parties.at(numero).toUInt(&nombre);
    return nombre && parties.at(numero).size() <= 10 && compte != ::geteuid();
}

} // namespace

bool proprietaireImposable(int aFichier)
{
    const unsigned long type = typeSysteme(aFichier);
    return type == SYSTEME_FUSE || type == SYSTEME_CIFS || type == SYSTEME_SMB2;
}

TProprietairesMontage proprietairesMontage(int aFichier, const QString &aDossier)
{
    const unsigned long type = typeSysteme(aFichier);
    struct stat fichier
    {};
    if ((type != SYSTEME_FUSE && type != SYSTEME_CIFS && type != SYSTEME_SMB2) || ::fstat(aFichier, &fichier) != 0)
        return TProprietairesMontage::reels;
    if (fichier.st_uid != ::geteuid())
        return TProprietairesMontage::imposes;
    if (type != SYSTEME_FUSE) {
        QFile montages(QStringLiteral("/proc/self/mountinfo"));
        return proprietairesMontageSmb(montages.open(QIODevice::ReadOnly) ? montages.readAll() : QByteArray(),
                                       fichier.st_dev);
    }
    // A mount that forces one owner shows it on every entry: another owner there shows real ones,
    // and an entry named after another account that reads as hers shows one forced to her.
    bool autreProprietaire = false;
    bool nomDUnAutre = false;
    DIR *dossier = ::opendir(QFile::encodeName(aDossier).constData());
    if (!dossier)
        return TProprietairesMontage::inconnus;
    while (const dirent *entree = ::readdir(dossier)) {
        struct stat etat
        {};
        if (::fstatat(::dirfd(dossier), entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0 ||
            etat.st_dev != fichier.st_dev)
            continue;
        if (etat.st_uid != ::geteuid())
            autreProprietaire = true;
        else if (nommeUnAutreCompte(entree->d_name))
            nomDUnAutre = true;
    }
    ::closedir(dossier);
    return nomDUnAutre         ? TProprietairesMontage::imposes
           : autreProprietaire ? TProprietairesMontage::reels
                               : TProprietairesMontage::inconnus;
}

TProprietairesMontage proprietairesMontageSmb(const QByteArray &aMontages, dev_t aPeripherique)
{
    // SMB shows its server's owners only with its Unix extensions, and none when forced.
    const QStringList options = optionsMontage(aMontages, aPeripherique);
    const bool extensionsUnix = options.contains(QStringLiteral("unix")) || options.contains(QStringLiteral("posix"));
    return extensionsUnix && !options.contains(QStringLiteral("forceuid")) ? TProprietairesMontage::reels
                                                                           : TProprietairesMontage::imposes;
}

bool estPartageProprietaireUnique(dev_t aPeripherique)
{
    const auto verrou = verrouilleSansFins();
    return gInscrits.count(aPeripherique) != 0 || gUniques.count(aPeripherique) != 0 ||
           gSansSonde.count(aPeripherique) != 0;
}

bool estSurPartageProprietaireUnique(const QString &aChemin)
{
    struct stat etat
    {};
    return ::stat(QFile::encodeName(aChemin).constData(), &etat) != 0 || estPartageProprietaireUnique(etat.st_dev);
}

bool estProprietaireUniquePresume(dev_t aPeripherique)
{
    const auto verrou = verrouilleSansFins();
    return gPresumes.count(aPeripherique) != 0 || gSansSonde.count(aPeripherique) != 0;
}

bool refusDuPartage(int aFichier, int aErreur)
{
    struct stat etat
    {};
    return aErreur == EPERM && ::fstat(aFichier, &etat) == 0 && proprietaireDe(etat) != ::geteuid() &&
           estProprietaireASoi(etat);
}

int creeFichierEssai(const QString &aDossier, QByteArray &aChemin)
{
    aChemin = QFile::encodeName(QDir(aDossier).filePath(PREFIXE_ESSAI_ECRITURE + QStringLiteral("XXXXXX")));
    return ::mkostemp(aChemin.data(), O_CLOEXEC);
}

namespace {

// The probes of her runs killed before they removed theirs (effaceSiASoi), older than a minute.
// On a share that shows one owner, whose a probe is nothing tells: they stay.
void supprimeEssaisAbandonnes(const QString &aDossier)
{
    const TDossierOuvert dossier = ouvreDossierTel(aDossier);
    struct stat etat
    {};
    if (!dossier.FDescripteur.estOuvert() || ::fstat(dossier.FDescripteur.get(), &etat) != 0 ||
        estPartageProprietaireUnique(etat.st_dev))
        return;
    const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo &f : QDir(aDossier).entryInfoList({PREFIXE_ESSAI_ECRITURE + QLatin1Char('*')},
                                                           QDir::Files | QDir::Hidden | QDir::System))
        if (f.lastModified().toUTC() < avant)
            (void)effaceSiASoi(dossier, f.fileName());
}

} // namespace

void retireFichierEssai(const QByteArray &aChemin, const QString &aDossier, std::future<void> *aSuppression)
{
    // The very file made, as it stood once made: another put at its name since stays.
    struct stat fait
    {};
    const bool vu = ::lstat(aChemin.constData(), &fait) == 0;
    const auto retire = [aChemin, aDossier, vu, fait] {
        const QFileInfo info(QFile::decodeName(aChemin));
        if (vu)
            (void)effaceSiMeme(ouvreDossierTel(info.absolutePath()), info.fileName(), TFichierVu::de(fait));
        supprimeEssaisAbandonnes(aDossier);
    };
    if (aSuppression)
        *aSuppression = std::async(std::launch::async, retire);
    else
        retire();
}

void inscritFichierFait(int aFichier, const QString &aDossier)
{
    struct stat etat
    {};
    if (::fstat(aFichier, &etat) != 0)
        return;
    const std::uint64_t montage = montageDe(aFichier, "", AT_EMPTY_PATH);
    const TProprietairesMontage vu = proprietairesMontage(aFichier, aDossier);
    const uid_t proprietaire = proprietaireDe(etat);
    const bool unique = ditUnSeulProprietaire(proprietaire, vu);
    // Set before the lock, where none watches yet: on a FUSE mount, it asks the process that serves it.
    bool veillee = false;
    {
        const auto verrou = verrouilleSansFins();
        const auto sonde = gSondes.find(etat.st_dev);
        veillee = sonde != gSondes.end() && sonde->second.FVeille >= 0;
    }
    const int veille = veillee ? -1 : veilleDossier(aDossier, etat.st_dev);
    const auto verrou = verrouilleSansFins();
    oublieAutreMontageSansVerrou(etat.st_dev, montage);
    if (unique)
        inscritSansVerrou(etat.st_dev, proprietaire, vu);
    TSondage &sondage = gSondes[etat.st_dev];
    sondage.FMontages.insert(montage);
    if (sondage.FVeille < 0)
        sondage.FVeille = veille;
    else if (veille >= 0 && veille != sondage.FVeille)
        (void)::inotify_rm_watch(gVeilles, veille);
}

int sondeProprietaires(const QString &aDossier, std::future<void> *aSuppression)
{
    const QByteArray dossierEncode = QFile::encodeName(aDossier);
    struct stat dossier
    {};
    if (::stat(dossierEncode.constData(), &dossier) != 0)
        return errno;
    // As the folder stands now: a share mounted there since the last probe is another file system.
    const std::uint64_t montage = montageDe(AT_FDCWD, dossierEncode.constData(), 0);
    const TDossierRefuse tel{dossier.st_ino, dossier.st_mode, dossier.st_ctim.tv_sec, dossier.st_ctim.tv_nsec};
    {
        const auto verrou = verrouilleSansFins();
        if (estSondeSansVerrou(dossier.st_dev, montage))
            return 0;
        if (const auto refus = gRefus.find(dossier.st_dev); refus != gRefus.end()) {
            if (const auto refuse = refus->second.find(tel); refuse != refus->second.end())
                return refuse->second;
        }
    }
    QByteArray chemin;
    const int fd = creeFichierEssai(aDossier, chemin);
    if (fd < 0) {
        const int erreur = errno;
        ZK_TRACE(QStringLiteral("Dossier \"%1\" non sondé").arg(aDossier), messageErreurSysteme(erreur));
        // A mount that may force its owners and takes no file of hers says nothing of whose its
        // files are. Not probed: the next folder of it that takes a file tells.
        const TDescripteur ouvert(::open(dossierEncode.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const bool imposable = ouvert.estOuvert() && proprietaireImposable(ouvert.get());
        const auto verrou = verrouilleSansFins();
        oublieAutreMontageSansVerrou(dossier.st_dev, montage);
        gRefus[dossier.st_dev][tel] = erreur;
        if (imposable && gInscrits.count(dossier.st_dev) == 0)
            gSansSonde.insert(dossier.st_dev);
        return erreur;
    }
    inscritFichierFait(fd, aDossier);
    ::close(fd);
    retireFichierEssai(chemin, aDossier, aSuppression);
    return 0;
}

void fixeProprietaireUnique(dev_t aPeripherique, uid_t aProprietaire)
{
    const std::lock_guard verrou(gMutexProprietaires);
    gUniques[aPeripherique] = aProprietaire;
}

void oublieProprietairesASoi()
{
    const std::lock_guard verrou(gMutexProprietaires);
    while (!gSondes.empty())
        oublieSansVerrou(gSondes.begin()->first);
    gUniques.clear();
    gInscrits.clear();
    gPresumes.clear();
    gSansSonde.clear();
    gRefus.clear();
}

} // namespace zk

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
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zk {

namespace {

std::mutex gMutexProprietaires;
// By device: the owner registered as hers there, and the one every entry reads with (test hook).
std::map<dev_t, uid_t> gInscrits;
std::map<dev_t, uid_t> gUniques;
// The devices registered only because their owners may be forced (TProprietairesMontage::inconnus).
std::set<dev_t> gPresumes;
// The devices where a file of hers was made to probe them in this run, each with the mount probed
// (its mount id; 0 where the system tells none): a device number may come back with another mount
// (a share mounted again, forced to another owner), which is probed anew.
std::map<dev_t, std::uint64_t> gSondes;
// The devices of a kind that may force its owners whose folder took no probe (a share she may
// not write): whose a file there is, nothing tells.
std::set<dev_t> gSansSonde;

// The mount that aChemin of aDossier lies on (AT_EMPTY_PATH: aDossier itself), 0 when the system
// does not tell.
std::uint64_t montageDe(int aDossier, const char *aChemin, int aOptions)
{
    struct statx etat
    {};
    if (::statx(aDossier, aChemin, aOptions | AT_STATX_DONT_SYNC, STATX_MNT_ID, &etat) != 0 ||
        (etat.stx_mask & STATX_MNT_ID) == 0)
        return 0;
    return etat.stx_mnt_id;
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
    const std::lock_guard verrou(gMutexProprietaires);
    const auto inscrit = gInscrits.find(aEtat.st_dev);
    return inscrit != gInscrits.end() && inscrit->second == proprietaire;
}

void inscritProprietaireASoi(const struct stat &aEtat, TProprietairesMontage aMontage)
{
    const uid_t proprietaire = proprietaireDe(aEtat);
    if (proprietaire == ::geteuid() && aMontage == TProprietairesMontage::reels)
        return;
    ZK_TRACE(u"Les fichiers de ce dossier se lisent avec un seul propriétaire, le sien ici",
             QString::number(proprietaire));
    const std::lock_guard verrou(gMutexProprietaires);
    gInscrits[aEtat.st_dev] = proprietaire;
    gSansSonde.erase(aEtat.st_dev);
    if (proprietaire == ::geteuid() && aMontage == TProprietairesMontage::inconnus)
        gPresumes.insert(aEtat.st_dev);
    else
        gPresumes.erase(aEtat.st_dev);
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
    const std::lock_guard verrou(gMutexProprietaires);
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
    const std::lock_guard verrou(gMutexProprietaires);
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
    {
        // Another mount at a device number probed before: what was known of the earlier one goes.
        const std::lock_guard verrou(gMutexProprietaires);
        if (const auto sonde = gSondes.find(etat.st_dev); sonde != gSondes.end() && sonde->second != montage) {
            gInscrits.erase(etat.st_dev);
            gPresumes.erase(etat.st_dev);
            gSansSonde.erase(etat.st_dev);
        }
    }
    inscritProprietaireASoi(etat, proprietairesMontage(aFichier, aDossier));
    const std::lock_guard verrou(gMutexProprietaires);
    gSondes[etat.st_dev] = montage;
}

int sondeProprietaires(const QString &aDossier, std::future<void> *aSuppression)
{
    const QByteArray dossierEncode = QFile::encodeName(aDossier);
    struct stat dossier
    {};
    if (::stat(dossierEncode.constData(), &dossier) != 0)
        return errno;
    // As the folder stands now: a share mounted there since the last probe is another mount.
    const std::uint64_t montage = montageDe(AT_FDCWD, dossierEncode.constData(), 0);
    {
        const std::lock_guard verrou(gMutexProprietaires);
        if (const auto sonde = gSondes.find(dossier.st_dev); sonde != gSondes.end() && sonde->second == montage)
            return 0;
    }
    QByteArray chemin;
    const int fd = creeFichierEssai(aDossier, chemin);
    if (fd < 0) {
        const int erreur = errno;
        ZK_TRACE(QStringLiteral("Dossier \"%1\" non sondé").arg(aDossier), messageErreurSysteme(erreur));
        // Looked at once per mount: a mount that may force its owners and takes no file of hers
        // says nothing of whose its files are.
        const TDescripteur ouvert(::open(dossierEncode.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const bool imposable = ouvert.estOuvert() && proprietaireImposable(ouvert.get());
        const std::lock_guard verrou(gMutexProprietaires);
        gSondes[dossier.st_dev] = montage;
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
    gUniques.clear();
    gInscrits.clear();
    gPresumes.clear();
    gSondes.clear();
    gSansSonde.clear();
}

} // namespace zk

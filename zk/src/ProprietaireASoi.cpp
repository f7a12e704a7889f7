#include "zk/src/ProprietaireASoi.h"

#include "zk/src/classes/TMonitoring.h"

#include <QString>

#include <cerrno>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zk {

namespace {

std::mutex gMutexProprietaires;
// By device: the owner registered as hers there, and the one every entry reads with (test hook).
std::map<dev_t, uid_t> gInscrits;
std::map<dev_t, uid_t> gUniques;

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

void inscritProprietaireASoi(const struct stat &aEtat, bool aProprietaireImpose)
{
    const uid_t proprietaire = proprietaireDe(aEtat);
    if (proprietaire == ::geteuid() && !aProprietaireImpose)
        return;
    ZK_TRACE(u"Les fichiers de ce dossier se lisent avec un seul propriétaire, le sien ici",
             QString::number(proprietaire));
    const std::lock_guard verrou(gMutexProprietaires);
    gInscrits[aEtat.st_dev] = proprietaire;
}

bool proprietaireImposable(int aFichier)
{
    // The magic numbers of the kernel's FUSE and SMB clients (linux/magic.h, fs/smb/client).
    constexpr unsigned long FUSE = 0x65735546;
    constexpr unsigned long CIFS = 0xFF534D42;
    constexpr unsigned long SMB2 = 0xFE534D42;
    struct statfs systeme
    {};
    if (::fstatfs(aFichier, &systeme) != 0)
        return false;
    const auto type = static_cast<unsigned long>(systeme.f_type) & 0xFFFFFFFFUL;
    return type == FUSE || type == CIFS || type == SMB2;
}

bool estPartageProprietaireUnique(dev_t aPeripherique)
{
    const std::lock_guard verrou(gMutexProprietaires);
    return gInscrits.count(aPeripherique) != 0 || gUniques.count(aPeripherique) != 0;
}

bool refusDuPartage(int aFichier, int aErreur)
{
    struct stat etat
    {};
    return aErreur == EPERM && ::fstat(aFichier, &etat) == 0 && proprietaireDe(etat) != ::geteuid() &&
           estProprietaireASoi(etat);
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
}

} // namespace zk

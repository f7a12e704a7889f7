/*
 * Creates folders and files with explicit modes, and widens a folder's rights only when its parent
 * is shared with a group. Folder creation reports failure as a sentence, file creation as a
 * boolean, and sharing reports nothing.
 */
#include "zk/src/ModesCreation.h"

#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

QString creeDossiersPrives(const QString &aDossier)
{
    const QString chemin = QDir::cleanPath(QFileInfo(aDossier).absoluteFilePath());
    QString courant;
    for (const QString &partie : chemin.split(QLatin1Char('/'))) {
        courant += partie;
        // « /a/b » is tried as « /a », then « /a/b »; the empty piece before the first slash is
        // skipped.
        if (!courant.isEmpty() && ::mkdir(QFile::encodeName(courant).constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("\"%1\"\u00A0: %2")
                .arg(QDir::toNativeSeparators(courant), messageErreurSysteme(errno));
        courant += QLatin1Char('/');
    }
    // EEXIST is also what mkdir gives for a plain file, hence this last check.
    if (!QFileInfo(chemin).isDir())
        return QStringLiteral("\"%1\"\u00A0: ce n'est pas un dossier").arg(QDir::toNativeSeparators(chemin));
    return QString();
}

void partageAvecLeGroupeDe(int aDossier, const QString &aParent)
{
    struct stat parent
    {};
    struct stat dossier
    {};
    struct stat dessus
    {};
    // Comparing device and inode of ".." proves that the open folder lies directly in aParent,
    // whatever its path says.
    if (::stat(QFile::encodeName(aParent).constData(), &parent) != 0 || (parent.st_mode & S_IWGRP) == 0 ||
        ::fstat(aDossier, &dossier) != 0 || !S_ISDIR(dossier.st_mode) || !estProprietaireASoi(dossier) ||
        ::fstatat(aDossier, "..", &dessus, 0) != 0 || dessus.st_dev != parent.st_dev || dessus.st_ino != parent.st_ino)
        return;
    if (dossier.st_gid != parent.st_gid)
        (void)::fchown(aDossier, static_cast<uid_t>(-1), parent.st_gid);
    // A parent of 02770 gives bits 02070, so a 0700 folder becomes 02770.
    const mode_t bits = parent.st_mode & (S_IRWXG | S_ISGID | S_ISVTX);
    if ((dossier.st_mode & bits) != bits)
        (void)::fchmod(aDossier, (dossier.st_mode & 07777) | bits);
}

mode_t modeNouveauFichier(const QString &aDossier, mode_t aModeOrdinaire)
{
    struct stat etat
    {};
    if (::stat(QFile::encodeName(aDossier).constData(), &etat) == 0 && (etat.st_mode & 077) == 0)
        return 0600;
    return aModeOrdinaire;
}

bool creeFichierSiAbsent(const QString &aFichier)
{
    const QByteArray chemin = QFile::encodeName(aFichier);
    const mode_t mode = modeNouveauFichier(QFileInfo(aFichier).absolutePath());
    int fd;
    do {
        // O_EXCL makes test and creation one step, so an existing file is never opened.
        fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        return ::close(fd) == 0;
    return errno == EEXIST;
}

} // namespace zk

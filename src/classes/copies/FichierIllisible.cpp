/*
 * Finds why a file cannot be read, words it for the user, and gives the owner's read right back.
 * lectureRetablissable only looks at the path; retablisLecture tests type and owner again on the
 * file it has opened, as the path may have changed since.
 */
#include "src/classes/copies/FichierIllisible.h"

#include "zk/src/Descripteur.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

TCauseIllisible causeFichierIllisible(const QString &aChemin)
{
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer.
    const zk::TDescripteur fichier(
        ::open(QFile::encodeName(aChemin).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fichier.estOuvert())
        return errno == EACCES || errno == EPERM ? TCauseIllisible::lectureRefusee : TCauseIllisible::endommage;
    struct stat etat
    {};
    // Only a regular file counts as empty; a folder, which also opens for reading, falls through
    // to endommage.
    if (::fstat(fichier.get(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size == 0)
        return TCauseIllisible::vide;
    return TCauseIllisible::endommage;
}

QString texteCauseIllisible(TCauseIllisible aCause)
{
    switch (aCause) {
    case TCauseIllisible::lectureRefusee:
        return QStringLiteral("vous n'avez pas l'autorisation de le lire");
    case TCauseIllisible::vide:
        return QStringLiteral("il est vide");
    case TCauseIllisible::endommage:
        break;
    }
    return QStringLiteral("son contenu est endommagé");
}

bool lectureRetablissable(const QString &aChemin)
{
    struct stat etat
    {};
    return ::lstat(QFile::encodeName(aChemin).constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
           zk::estProprietaireASoi(etat) && (etat.st_mode & S_IRUSR) == 0;
}

QString retablisLecture(const QString &aChemin)
{
    // Opened without following a link and changed through that descriptor: the file looked at.
    const zk::TDescripteur fichier(::open(QFile::encodeName(aChemin).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat etat
    {};
    if (!fichier.estOuvert() || ::fstat(fichier.get(), &etat) != 0)
        return zk::messageErreurSysteme(errno);
    if (!S_ISREG(etat.st_mode) || !zk::estProprietaireASoi(etat))
        return QStringLiteral("ce n'est pas un fichier qui vous appartient");
    // fchmod refuses an O_PATH descriptor, so the mode is changed through its /proc entry, which
    // leads to that same file.
    const QByteArray procedure = "/proc/self/fd/" + QByteArray::number(fichier.get());
    // Other bits stay as they were: 0040 becomes 0640.
    if (::chmod(procedure.constData(), (etat.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0)
        return zk::messageErreurSysteme(errno);
    return QString();
}

} // namespace thrx

#include "zk/src/FichierASoi.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

TFichierASoi ouvreFichierASoi(const QString &aChemin, int aDrapeaux, mode_t aMode)
{
    TFichierASoi fichier;
    const QByteArray chemin = QFile::encodeName(aChemin);
    // A device or a pipe is not waited for nor made the terminal: the descriptor then refuses it.
    const int drapeaux = (aDrapeaux & ~O_TRUNC) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd;
    do
        fd = ::open(chemin.constData(), drapeaux, aMode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int erreur = errno;
        struct stat etat
        {};
        // A link at the name, or another account's entry that she may not open: told with its owner.
        if (::lstat(chemin.constData(), &etat) == 0 && (S_ISLNK(etat.st_mode) || !estProprietaireASoi(etat))) {
            fichier.FEtat = TOuvertureASoi::refuse;
            fichier.FRaison = raisonPasASoi(etat);
        } else {
            fichier.FErreur = erreur;
            fichier.FRaison = messageErreurSysteme(erreur);
        }
        return fichier;
    }
    fichier.FDescripteur = TDescripteur(fd);
    struct stat etat
    {};
    if (::fstat(fd, &etat) != 0) {
        fichier.FErreur = errno;
        fichier.FRaison = messageErreurSysteme(fichier.FErreur);
        fichier.FDescripteur = TDescripteur();
        return fichier;
    }
    if (QString raison = raisonPasASoi(etat); !raison.isEmpty()) {
        fichier.FEtat = TOuvertureASoi::refuse;
        fichier.FRaison = std::move(raison);
        fichier.FDescripteur = TDescripteur();
        return fichier;
    }
    const int modes = ::fcntl(fd, F_GETFL);
    if (modes >= 0)
        (void)::fcntl(fd, F_SETFL, modes & ~O_NONBLOCK);
    if ((aDrapeaux & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        fichier.FErreur = errno;
        fichier.FRaison = messageErreurSysteme(fichier.FErreur);
        fichier.FDescripteur = TDescripteur();
        return fichier;
    }
    fichier.FEtat = TOuvertureASoi::ouvert;
    return fichier;
}

} // namespace zk

#include "zk/src/FichierASoi.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

// The system's own bound on a chain of links.
constexpr int NOMBRE_MAXIMUM_LIENS_SUIVIS = 40;

} // namespace

QString TLiensASoi::raison(const QString &aNom) const
{
    if (!FRefuse)
        return QString();
    const QString proprietaire = nommeUtilisateur(FProprietaire);
    if (FChemin == aNom)
        return QString::fromUtf8("c'est un lien symbolique d'un autre utilisateur (%1), qui mène à \"%2\"\u00A0; il "
                                 "n'a pas été suivi")
            .arg(proprietaire, FDestination);
    return QString::fromUtf8("il passe par le lien symbolique \"%1\" d'un autre utilisateur (%2), qui mène à "
                             "\"%3\"\u00A0; ce lien n'a pas été suivi")
        .arg(FChemin, proprietaire, FDestination);
}

TLiensASoi suisLiensASoi(const QString &aChemin)
{
    TLiensASoi liens;
    QString chemin = aChemin;
    for (int i = 0; i < NOMBRE_MAXIMUM_LIENS_SUIVIS; ++i) {
        liens.FChemin = chemin;
        // The link itself, not followed: its owner and its text are those of one entry.
        const TDescripteur lien(::open(QFile::encodeName(chemin).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat etat
        {};
        // Nothing there, or no link: the end of the way, which the read or the write looks at.
        if (!lien.estOuvert() || ::fstat(lien.get(), &etat) != 0 || !S_ISLNK(etat.st_mode))
            return liens;
        if (!estProprietaireASoi(etat)) {
            liens.FRefuse = true;
            liens.FProprietaire = proprietaireDe(etat);
            try {
                liens.FDestination = TFichierAtomique::cheminReel(chemin);
            } catch (const Exception &) {
                liens.FDestination = QFileInfo(chemin).symLinkTarget();
            }
            return liens;
        }
        char texte[PATH_MAX];
        const ssize_t n = ::readlinkat(lien.get(), "", texte, sizeof texte);
        if (n < 0 || static_cast<size_t>(n) >= sizeof texte)
            throw Exception(QString::fromUtf8("Impossible de suivre le lien symbolique \"%1\"\u00A0: %2")
                                .arg(chemin, messageErreurSysteme(n < 0 ? errno : ENAMETOOLONG)));
        const QString suite = QFile::decodeName(QByteArray(texte, static_cast<qsizetype>(n)));
        // As TFichierAtomique::cheminReel reads it: from the link's own folder, no cleanPath.
        chemin = QDir::isAbsolutePath(suite) ? suite : QFileInfo(chemin).absolutePath() + QLatin1Char('/') + suite;
    }
    throw Exception(QString::fromUtf8("Impossible de suivre le lien symbolique \"%1\"\u00A0: %2")
                        .arg(aChemin, messageErreurSysteme(ELOOP)));
}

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

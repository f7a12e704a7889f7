#include "zk/src/CopieEcrite.h"

#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

constexpr qint64 TAILLE_BLOC_COPIE_ECRITE = qint64{1} << 20;
constexpr int ESSAIS_NOM_TEMPORAIRE = 16;

std::atomic<TCrochetCopieAvantRenommage> crochetAvantRenommage{nullptr};

[[noreturn]] void echecEcriture(const QString &aChemin, int aErreur)
{
    throw Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: %2")
                        .arg(QDir::toNativeSeparators(aChemin), messageErreurSysteme(aErreur)));
}

// The folder's descriptor as one that reads: a folder held as a path descriptor is opened
// again from itself. -1 (errno set) when it cannot be.
int descripteurLisible(const TDossierOuvert &aDossier, TDescripteur &aPropre)
{
    const int drapeaux = ::fcntl(aDossier.FDescripteur.get(), F_GETFL);
    if (drapeaux >= 0 && (drapeaux & O_PATH) == 0)
        return aDossier.FDescripteur.get();
    aPropre = TDescripteur(::openat(aDossier.FDescripteur.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return aPropre.get();
}

// The temporary file, removed from its folder unless renamed.
class TTemporaire
{
public:
    TTemporaire(const TDossierOuvert &aDossier, const QString &aNom) : FDossier(aDossier)
    {
        for (int essai = 0; essai < ESSAIS_NOM_TEMPORAIRE && !FFichier.estOuvert(); ++essai) {
            FNom = QFile::encodeName(TFichierAtomique::nomFichierTemporaire(aNom));
            int fd;
            do {
                fd = ::openat(aDossier.FDescripteur.get(), FNom.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            } while (fd < 0 && errno == EINTR);
            if (fd < 0 && errno != EEXIST)
                echecEcriture(aDossier.chemin(aNom), errno);
            FFichier = TDescripteur(fd);
        }
        if (!FFichier.estOuvert())
            echecEcriture(aDossier.chemin(aNom), EEXIST);
    }
    TTemporaire(const TTemporaire &) = delete;
    TTemporaire &operator=(const TTemporaire &) = delete;
    ~TTemporaire()
    {
        if (!FRenomme)
            (void)::unlinkat(FDossier.FDescripteur.get(), FNom.constData(), 0);
    }
    int get() const { return FFichier.get(); }
    const QByteArray &nom() const { return FNom; }
    void marqueRenomme() { FRenomme = true; }

private:
    const TDossierOuvert &FDossier;
    QByteArray FNom;
    TDescripteur FFichier;
    bool FRenomme = false;
};

} // namespace

void fixeCrochetCopieAvantRenommage(TCrochetCopieAvantRenommage aCrochet)
{
    crochetAvantRenommage.store(aCrochet);
}

void ecrisCopie(const TDossierOuvert &aDossier, const QString &aNom, const TSourceCopie &aSource,
                const QDateTime &aDate)
{
    const QString chemin = aDossier.chemin(aNom);
    if (!estNomDansDossier(aNom))
        throw Exception(raisonSurChemin(chemin, QStringLiteral("ce n'est pas un nom de fichier")));
    TTemporaire temporaire(aDossier, aNom);
    // The mode that the umask or a default access-control list would have widened: the mask of
    // the list follows the group bits, so no named entry keeps a right.
    if (::fchmod(temporaire.get(), 0600) != 0)
        echecEcriture(chemin, errno);
    QByteArray bloc(TAILLE_BLOC_COPIE_ECRITE, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = aSource(bloc.data(), bloc.size());
        if (lus <= 0)
            break;
        const char *octets = bloc.constData();
        qint64 reste = lus;
        while (reste > 0) {
            const ssize_t n = ::write(temporaire.get(), octets, static_cast<size_t>(reste));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                echecEcriture(chemin, errno);
            octets += n;
            reste -= n;
        }
    }
    // Dated before the sync, so that the date reaches the disk with the bytes: a power cut
    // never leaves a copy dated at the time of writing.
    if (aDate.isValid()) {
        const qint64 ms = aDate.toMSecsSinceEpoch();
        const struct timespec dates[2] = {{0, UTIME_OMIT},
                                          {static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)}};
        if (::futimens(temporaire.get(), dates) != 0)
            echecEcriture(chemin, errno);
    }
    if (const TCrochetCopieAvantRenommage crochet = crochetAvantRenommage.load())
        crochet(aDossier.chemin(QFile::decodeName(temporaire.nom())));
    if (::fsync(temporaire.get()) != 0)
        echecEcriture(chemin, errno);
    const QByteArray nom = QFile::encodeName(aNom);
    if (::renameat(aDossier.FDescripteur.get(), temporaire.nom().constData(), aDossier.FDescripteur.get(),
                   nom.constData()) != 0)
        echecEcriture(chemin, errno);
    temporaire.marqueRenomme();
    // The new name on disk too.
    TDescripteur propre;
    const int dossier = descripteurLisible(aDossier, propre);
    if (dossier >= 0 && ::fsync(dossier) != 0 && errno != EINVAL)
        echecEcriture(chemin, errno);
}

void ecrisCopie(const TDossierOuvert &aDossier, const QString &aNom, const QByteArray &aOctets,
                const QDateTime &aDate)
{
    qint64 position = 0;
    ecrisCopie(
        aDossier, aNom,
        [&](char *aTampon, qint64 aTaille) {
            const qint64 n = std::min(aTaille, aOctets.size() - position);
            std::copy_n(aOctets.constData() + position, n, aTampon);
            position += n;
            return n;
        },
        aDate);
}

QStringList listeDossierOuvert(const TDossierOuvert &aDossier)
{
    const auto echec = [&aDossier](int aErreur) {
        return Exception(QStringLiteral("Impossible de lire le contenu du dossier \"%1\"\u00A0: %2")
                             .arg(QDir::toNativeSeparators(aDossier.FChemin), messageErreurSysteme(aErreur)));
    };
    // A descriptor of its own: the listing moves its position and closes it.
    const int fd = ::openat(aDossier.FDescripteur.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw echec(errno);
    DIR *dossier = ::fdopendir(fd);
    if (!dossier) {
        const int erreur = errno;
        ::close(fd);
        throw echec(erreur);
    }
    QStringList noms;
    errno = 0;
    while (const dirent *entree = ::readdir(dossier)) {
        const QString nom = QFile::decodeName(entree->d_name);
        if (nom != QLatin1String(".") && nom != QLatin1String(".."))
            noms << nom;
        errno = 0;
    }
    const int erreur = errno;
    ::closedir(dossier);
    if (erreur != 0)
        throw echec(erreur);
    return noms;
}

QString effaceDansDossier(const TDossierOuvert &aDossier, const QString &aNom)
{
    if (!estNomDansDossier(aNom))
        return QStringLiteral("ce n'est pas un nom de fichier");
    if (::unlinkat(aDossier.FDescripteur.get(), QFile::encodeName(aNom).constData(), 0) != 0 && errno != ENOENT)
        return messageErreurSysteme(errno);
    return QString();
}

} // namespace zk

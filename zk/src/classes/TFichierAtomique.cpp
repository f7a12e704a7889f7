#include "zk/src/classes/TFichierAtomique.h"

#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

[[noreturn]] void echec(const QString &aFichier, int aErreur)
{
    throw Exception(
        QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: %2").arg(aFichier, messageErreurSysteme(aErreur)));
}

int ouvre(const QByteArray &aChemin, int aDrapeaux, mode_t aMode = 0)
{
    int fd;
    do {
        fd = ::open(aChemin.constData(), aDrapeaux | O_CLOEXEC, aMode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The system's own bound on a chain of links.
constexpr int NOMBRE_MAXIMUM_LIENS = 40;

const QRegularExpression &motifTemporaire()
{
    static const QRegularExpression motif(QStringLiteral(R"(^\.(.+)\.[0-9a-f]{16}\.zktmp$)"));
    return motif;
}

std::atomic<TFichierAtomique::TCrochetAvantValidation> crochetAvantValidation{nullptr};

} // namespace

void TFichierAtomique::fixeCrochetAvantValidation(TCrochetAvantValidation aCrochet)
{
    crochetAvantValidation.store(aCrochet);
}

QString TFichierAtomique::cheminReel(const QString &aChemin)
{
    QString chemin = aChemin;
    for (int i = 0; i < NOMBRE_MAXIMUM_LIENS; ++i) {
        char lien[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(chemin).constData(), lien, sizeof lien);
        // Not a link (EINVAL), or nothing there: this is the file to write.
        if (n < 0)
            return chemin;
        if (static_cast<size_t>(n) >= sizeof lien)
            echec(aChemin, ENAMETOOLONG);
        const QString suite = QFile::decodeName(QByteArray(lien, static_cast<qsizetype>(n)));
        // A relative link is read from the link's own folder; no cleanPath, for ".." after
        // a linked folder is the system's business.
        chemin = QDir::isAbsolutePath(suite) ? suite : QFileInfo(chemin).absolutePath() + QLatin1Char('/') + suite;
    }
    echec(aChemin, ELOOP);
}

QString TFichierAtomique::nomFichierTemporaire(const QString &aNomCible)
{
    const QString aleatoire =
        QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, QLatin1Char('0'));
    // One arg call: a "%1" in the name is never filled.
    return QStringLiteral(".%1.%2.zktmp").arg(aNomCible, aleatoire);
}

QString TFichierAtomique::cibleDuFichierTemporaire(const QString &aNomFichier)
{
    const QRegularExpressionMatch trouve = motifTemporaire().match(aNomFichier);
    return trouve.hasMatch() ? trouve.captured(1) : QString();
}

TFichierAtomique::TFichierAtomique(const QString &aCible, TPermissionsFichier aPermissions)
    : FCible(aCible), FCibleReelle(cheminReel(aCible))
{
    const QFileInfo info(FCibleReelle);
    const QString dossier = info.absolutePath();
    // The new file keeps the permissions of the one it replaces: until they are copied it is
    // the owner's alone. A first file takes the mode of a new file in its folder.
    struct stat etat;
    const bool remplace = ::stat(QFile::encodeName(FCibleReelle).constData(), &etat) == 0;
    const bool privees = aPermissions == TPermissionsFichier::privees;
    const mode_t mode = remplace || privees ? 0600 : modeNouveauFichier(dossier);
    // A hidden name in the same folder, so that the rename stays on one file system.
    for (int essai = 0; essai < 16 && FDescripteur < 0; ++essai) {
        const QString nom = dossier + QLatin1Char('/') + nomFichierTemporaire(info.fileName());
        FDescripteur = ouvre(QFile::encodeName(nom), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (FDescripteur >= 0)
            FTemporaire = nom;
        else if (errno != EEXIST)
            echec(aCible, errno);
    }
    if (FDescripteur < 0)
        echec(aCible, EEXIST);
    if (privees)
        (void)::fchmod(FDescripteur, 0600);
    else if (remplace)
        (void)::fchmod(FDescripteur, etat.st_mode & 07777);
}

TFichierAtomique::~TFichierAtomique()
{
    abandonner();
}

void TFichierAtomique::ecrire(const char *aDonnees, qint64 aTaille)
{
    if (FDescripteur < 0)
        throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: fichier fermé").arg(FCible));
    while (aTaille > 0) {
        const ssize_t n = ::write(FDescripteur, aDonnees, static_cast<size_t>(aTaille));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            echec(FCible, errno);
        }
        aDonnees += n;
        aTaille -= n;
    }
}

void TFichierAtomique::valider()
{
    if (FDescripteur < 0)
        throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: fichier fermé").arg(FCible));
    try {
        if (const TCrochetAvantValidation crochet = crochetAvantValidation.load())
            crochet(*this);
        // A failed sync is a failed save: the data may not be on disk.
        if (::fsync(FDescripteur) != 0)
            echec(FCible, errno);
        const int fd = FDescripteur;
        FDescripteur = -1;
        if (::close(fd) != 0)
            echec(FCible, errno);
        // Over the file the links point at: renaming over the link would make it a plain
        // file and leave its target with the old data.
        if (::rename(QFile::encodeName(FTemporaire).constData(), QFile::encodeName(FCibleReelle).constData()) != 0)
            echec(FCible, errno);
        FTemporaire.clear();
        FValide = true;
    } catch (...) {
        abandonner();
        throw;
    }
    // The rename itself must survive a power cut: sync the folder. The new file is in
    // place by now, so a failure here is reported but changes nothing on disk.
    const int dossier = ouvre(QFile::encodeName(QFileInfo(FCibleReelle).absolutePath()), O_RDONLY | O_DIRECTORY);
    if (dossier < 0)
        echec(FCible, errno);
    const int resultat = ::fsync(dossier);
    const int erreur = errno;
    ::close(dossier);
    if (resultat != 0 && erreur != EINVAL) // EINVAL: the file system cannot sync folders
        echec(FCible, erreur);
}

void TFichierAtomique::abandonner()
{
    if (FDescripteur >= 0) {
        ::close(FDescripteur);
        FDescripteur = -1;
    }
    if (!FTemporaire.isEmpty()) {
        ::unlink(QFile::encodeName(FTemporaire).constData());
        FTemporaire.clear();
    }
}

void TFichierAtomique::ecrireFichier(const QString &aCible, const QByteArray &aOctets, TPermissionsFichier aPermissions)
{
    TFichierAtomique fichier(aCible, aPermissions);
    fichier.ecrire(aOctets);
    fichier.valider();
}

} // namespace zk

#include "zk/src/classes/TFichierAtomique.h"

#include "zk/src/AuteurLienInconnu.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Descripteur.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/FormatFrancais.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/ProprietaireASoi.h"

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
std::atomic<int> echecSynchronisationDossier{0};
std::atomic<TFichierAtomique::TCrochetAvantValidation> crochetAvantRenommage{nullptr};
std::atomic<TFichierAtomique::TCrochetAvantValidation> crochetAvantEcritureSurPlace{nullptr};
std::atomic<TFichierAtomique::TCrochetAvantValidation> crochetPendantEcritureSurPlace{nullptr};
std::atomic<int> echecSynchronisationSurPlace{0};

// Whether the sticky bit of the folder described by aDossier keeps this account from replacing
// or removing the entry aEntree: neither is hers, and she is not root.
bool collantInterdit(const struct stat &aDossier, const struct stat &aEntree)
{
    const uid_t moi = ::geteuid();
    return (aDossier.st_mode & S_ISVTX) != 0 && moi != 0 && aEntree.st_uid != moi && aDossier.st_uid != moi;
}

// The whole of aFichier (a descriptor at its start) read; fails with a zk::Exception naming aCible.
QByteArray lisTout(int aFichier, const QString &aCible)
{
    QByteArray octets;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(aFichier, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            echec(aCible, errno);
        if (n == 0)
            return octets;
        octets.append(tampon, n);
    }
}

// aOctets written at aPosition of aFichier: 0, or the system's error.
int ecrisA(int aFichier, const char *aOctets, qint64 aTaille, qint64 aPosition)
{
    while (aTaille > 0) {
        const ssize_t n = ::pwrite(aFichier, aOctets, static_cast<size_t>(aTaille), aPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        aOctets += n;
        aTaille -= n;
        aPosition += n;
    }
    return 0;
}

// Why the link now at aNom in the folder aDossier (the name of aCible), put there since the look
// that found a file, is not written through: its owner (where the owner tells who made it) and where
// it leads, read from the link itself; empty when no link is there.
QString raisonLienMisALaPlace(int aDossier, const QByteArray &aNom, const QString &aCible)
{
    int fd;
    do {
        fd = ::openat(aDossier, aNom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    const TDescripteur lien(fd);
    struct stat etat
    {};
    if (!lien.estOuvert() || ::fstat(lien.get(), &etat) != 0 || !S_ISLNK(etat.st_mode))
        return QString();
    QString destination;
    try {
        destination = TFichierAtomique::cheminReel(aCible);
    } catch (const Exception &) {
        destination = QFileInfo(aCible).symLinkTarget();
    }
    // On a share that shows one owner for every file, the owner read names nobody.
    if (estPartageProprietaireUnique(etat.st_dev))
        return QString::fromUtf8("c'est désormais un lien symbolique qui mène à \"%1\", mis à sa place pendant "
                                 "l'enregistrement\u00A0; %2, et il n'a pas été suivi")
            .arg(destination,
                 raisonAuteurLienInconnu(TPartageAuteurInconnu{estProprietaireUniquePresume(etat.st_dev)}));
    if (estProprietaireASoi(etat))
        return QString::fromUtf8("c'est désormais un lien symbolique, qui mène à \"%1\", mis à sa place pendant "
                                 "l'enregistrement\u00A0; il n'a pas été suivi")
            .arg(destination);
    return QString::fromUtf8("c'est désormais un lien symbolique d'un autre utilisateur (%1), qui mène à \"%2\", mis à "
                             "sa place pendant l'enregistrement\u00A0; il n'a pas été suivi")
        .arg(nommeUtilisateur(proprietaireDe(etat)), destination);
}

QString messageCibleChangee(const QString &aCible, const TIdentiteFichier &aAttendue, const TIdentiteFichier &aTrouvee)
{
    const QString debut = QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: ").arg(aCible);
    if (!aAttendue.FExiste)
        return debut + QString::fromUtf8("un fichier s'y trouve désormais (écrit le %1), qui n'a pas été remplacé")
                           .arg(formateDateHeure(aTrouvee.derniereEcriture()));
    return debut + QString::fromUtf8("il a été modifié ou remplacé depuis que le programme l'a lu ou écrit (le "
                                     "fichier présent a été écrit le %1)\u00A0; il n'a pas été remplacé")
                       .arg(formateDateHeure(aTrouvee.derniereEcriture()));
}

// The entry at aNom in the folder aDossier, its link not followed: 1 when something is there
// (aEtat), 0 when nothing is, -1 when the system cannot tell (errno).
int etatEntree(int aDossier, const QByteArray &aNom, struct stat &aEtat)
{
    if (::fstatat(aDossier, aNom.constData(), &aEtat, AT_SYMLINK_NOFOLLOW) == 0)
        return 1;
    return errno == ENOENT ? 0 : -1;
}

// Whether the entry aNom of the folder aDossier, found as aTrouvee, holds exactly aOctets: read
// once from one descriptor of that very file, and still at the name once read.
bool memeContenu(int aDossier, const QByteArray &aNom, const TIdentiteFichier &aTrouvee,
                 const TEmpreinteOctets &aOctets)
{
    if (!aOctets.estConnue() || aTrouvee.FTaille != aOctets.FTaille)
        return false;
    int fd;
    do {
        fd = ::openat(aDossier, aNom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    const TDescripteur fichier(fd);
    struct stat lu
    {};
    if (!fichier.estOuvert() || ::fstat(fichier.get(), &lu) != 0 ||
        static_cast<quint64>(lu.st_dev) != aTrouvee.FPeripherique ||
        static_cast<quint64>(lu.st_ino) != aTrouvee.FInode || !aLesOctets(fichier.get(), aOctets))
        return false;
    struct stat encore
    {};
    return etatEntree(aDossier, aNom, encore) == 1 && TIdentiteFichier::de(encore) == aTrouvee;
}

} // namespace

ECibleChangee::ECibleChangee(const QString &aCible, const TIdentiteFichier &aAttendue, const TIdentiteFichier &aTrouvee)
    : Exception(messageCibleChangee(aCible, aAttendue, aTrouvee)), FAttendue(aAttendue), FTrouvee(aTrouvee)
{
}

void TFichierAtomique::fixeCrochetAvantValidation(TCrochetAvantValidation aCrochet)
{
    crochetAvantValidation.store(aCrochet);
}

void TFichierAtomique::fixeEchecSynchronisationDossier(int aErreur)
{
    echecSynchronisationDossier.store(aErreur);
}

void TFichierAtomique::fixeCrochetAvantRenommage(TCrochetAvantValidation aCrochet)
{
    crochetAvantRenommage.store(aCrochet);
}

void TFichierAtomique::fixeCrochetAvantEcritureSurPlace(TCrochetAvantValidation aCrochet)
{
    crochetAvantEcritureSurPlace.store(aCrochet);
}

void TFichierAtomique::fixeCrochetPendantEcritureSurPlace(TCrochetAvantValidation aCrochet)
{
    crochetPendantEcritureSurPlace.store(aCrochet);
}

void TFichierAtomique::fixeEchecSynchronisationSurPlace(int aErreur)
{
    echecSynchronisationSurPlace.store(aErreur);
}

QString TFichierAtomique::raisonNonRemplacable(const QString &aCible)
{
    const QByteArray chemin = QFile::encodeName(cheminReel(aCible));
    const QByteArray dossier = QFile::encodeName(QFileInfo(QFile::decodeName(chemin)).absolutePath());
    struct stat fichier
    {};
    struct stat etatDossier
    {};
    if (::stat(chemin.constData(), &fichier) != 0 || !S_ISREG(fichier.st_mode) ||
        ::stat(dossier.constData(), &etatDossier) != 0 || !collantInterdit(etatDossier, fichier) ||
        ::faccessat(AT_FDCWD, chemin.constData(), R_OK | W_OK, AT_EACCESS) == 0)
        return QString();
    return QString::fromUtf8("le dossier partagé ne permet qu'à son propriétaire, %1, de remplacer ce fichier, et ce "
                             "compte n'a pas le droit de l'écrire")
        .arg(nommeCompte(fichier.st_uid));
}

bool TFichierAtomique::ecrisSurPlacePossible(int aErreur, int aDossier, const struct stat &aPresent) const
{
    struct stat dossier
    {};
    return FSurPlace.FCopie && (aErreur == EPERM || aErreur == EACCES) && S_ISREG(aPresent.st_mode) &&
           ::fstat(aDossier, &dossier) == 0 && collantInterdit(dossier, aPresent);
}

void TFichierAtomique::ecrisSurPlace(int aDossier, const QByteArray &aNomCible, const TIdentiteFichier &aTrouvee,
                                     struct stat &aEcrit)
{
    const QByteArray nomTemporaire = QFile::encodeName(QFileInfo(FTemporaire).fileName());
    int fd;
    do {
        fd = ::openat(aDossier, nomTemporaire.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        echec(FCible, errno);
    QByteArray octets;
    {
        const TDescripteur temporaire(fd);
        octets = lisTout(temporaire.get(), FCible);
    }
    // Opened as it was found, before anything is copied: another file put there since stays.
    do {
        fd = ::openat(aDossier, aNomCible.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int erreur = errno;
        // A link put at the name since the look: told as such, never as a loop of links.
        if (const QString raison =
                erreur == ELOOP ? raisonLienMisALaPlace(aDossier, aNomCible, FCibleReelle) : QString();
            !raison.isEmpty())
            throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: %2").arg(FCible, raison));
        echec(FCible, erreur);
    }
    const TDescripteur cible(fd);
    struct stat ouvert
    {};
    if (::fstat(cible.get(), &ouvert) != 0)
        echec(FCible, errno);
    if (!(TIdentiteFichier::de(ouvert) == aTrouvee))
        throw ECibleChangee(FCible, FAttendue.value_or(aTrouvee), TIdentiteFichier::de(ouvert));
    // Her bytes whole in a copy of hers first: a crash from here on leaves them there.
    FCopieSurPlace = FSurPlace.FCopie(octets);
    ::unlinkat(aDossier, nomTemporaire.constData(), 0);
    FTemporaire.clear();
    if (const TCrochetAvantValidation crochet = crochetAvantEcritureSurPlace.load())
        crochet(*this);
    // From here on the copy stays whatever fails, and the failure says where her bytes are.
    const auto echecCopieGardee = [this](const QString &aRaison) {
        throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: %2\u00A0; ces données restent "
                                          "dans le fichier \"%3\"")
                            .arg(FCible, aRaison, FCopieSurPlace));
    };
    const qint64 moitie = octets.size() / 2;
    int erreur = ecrisA(cible.get(), octets.constData(), moitie, 0);
    if (erreur == 0) {
        if (const TCrochetAvantValidation crochet = crochetPendantEcritureSurPlace.load())
            crochet(*this);
        erreur = ecrisA(cible.get(), octets.constData() + moitie, octets.size() - moitie, moitie);
    }
    while (erreur == 0 && ::ftruncate(cible.get(), octets.size()) != 0)
        if (errno != EINTR)
            erreur = errno;
    // A failed sync is a failed save: the bytes may not be on disk.
    if (erreur == 0)
        erreur = echecSynchronisationSurPlace.load();
    if (erreur == 0 && ::fsync(cible.get()) != 0)
        erreur = errno;
    if (erreur == 0 && ::fstat(cible.get(), &aEcrit) != 0)
        erreur = errno;
    if (erreur != 0)
        echecCopieGardee(messageErreurSysteme(erreur));
    // Read back from the disk's side: a file that does not hold them keeps the copy for the next start.
    if (::lseek(cible.get(), 0, SEEK_SET) != 0 || !aLesOctets(cible.get(), TEmpreinteOctets::de(octets)))
        echecCopieGardee(QString::fromUtf8("il ne contient pas ce qui vient d'y être écrit"));
    if (FSurPlace.FEfface)
        FSurPlace.FEfface(FCopieSurPlace);
    FCopieSurPlace.clear();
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

TFichierAtomique::TFichierAtomique(const QString &aCible, TPermissionsFichier aPermissions, TLiensCible aLiens)
    : FCible(aCible), FCibleReelle(aLiens == TLiensCible::suivis ? cheminReel(aCible)
                                   : aLiens == TLiensCible::aSoi ? suisLiensASoi(aCible).FChemin
                                                                 : aCible),
      FLiens(aLiens)
{
    if (const QString raison = raisonRefus(); !raison.isEmpty())
        throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: %2").arg(aCible, raison));
    const QFileInfo info(FCibleReelle);
    const QString dossier = info.absolutePath();
    // The new file keeps the permissions of the one it replaces, asked for at its creation too:
    // a share that shows one owner refuses her the change of mode. A first file takes the mode of
    // a new file in its folder. A link whose name is replaced gives nothing: its target's mode is
    // not its own.
    struct stat etat;
    const QByteArray reel = QFile::encodeName(FCibleReelle);
    const bool remplace = aLiens == TLiensCible::suivis
                              ? ::stat(reel.constData(), &etat) == 0
                              : ::lstat(reel.constData(), &etat) == 0 && S_ISREG(etat.st_mode);
    const bool privees = aPermissions == TPermissionsFichier::privees;
    const mode_t mode = privees    ? 0600
                        : remplace ? (etat.st_mode & 0777) | S_IRUSR | S_IWUSR
                                   : modeNouveauFichier(dossier);
    // A hidden name in the same folder, so that the rename stays on one file system.
    for (int essai = 0; essai < 16 && FDescripteur < 0; ++essai) {
        const QString nom = dossier + QLatin1Char('/') + nomFichierTemporaire(info.fileName());
        FDescripteur = ouvre(QFile::encodeName(nom), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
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

QString TFichierAtomique::raisonRefus() const
{
    // The way looked at again: a link of another account put there since is never written through.
    if (FLiens == TLiensCible::aSoi)
        return suisLiensASoi(FCible).raison(FCible);
    if (FLiens != TLiensCible::refuses)
        return QString();
    struct stat etat;
    if (::lstat(QFile::encodeName(FCibleReelle).constData(), &etat) != 0)
        return QString();
    return raisonPasASoi(etat);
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
    const QFileInfo info(FCibleReelle);
    const QByteArray nomCible = QFile::encodeName(info.fileName());
    const QByteArray nomTemporaire = QFile::encodeName(QFileInfo(FTemporaire).fileName());
    int dossier = -1;
    struct Fermeture
    {
        int &fd;
        ~Fermeture()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } fermeture{dossier};
    struct stat ecrit
    {};
    try {
        if (const TCrochetAvantValidation crochet = crochetAvantValidation.load())
            crochet(*this);
        // A failed sync is a failed save: the data may not be on disk.
        if (::fsync(FDescripteur) != 0)
            echec(FCible, errno);
        if (::fstat(FDescripteur, &ecrit) != 0)
            echec(FCible, errno);
        const int fd = FDescripteur;
        FDescripteur = -1;
        if (::close(fd) != 0)
            echec(FCible, errno);
        // The rename and the looks before it go through one descriptor of the folder.
        dossier = ouvre(QFile::encodeName(info.absolutePath()), O_RDONLY | O_DIRECTORY);
        if (dossier < 0)
            echec(FCible, errno);
        if (const QString raison = raisonRefus(); !raison.isEmpty())
            throw Exception(QString::fromUtf8("Impossible d'écrire le fichier \"%1\"\u00A0: %2").arg(FCible, raison));
        struct stat present
        {};
        const int existe = etatEntree(dossier, nomCible, present);
        if (existe < 0)
            echec(FCible, errno);
        const TIdentiteFichier trouvee = existe ? TIdentiteFichier::de(present) : TIdentiteFichier::absente();
        if (FAttendue && trouvee.FExiste && !(trouvee == *FAttendue) &&
            !memeContenu(dossier, nomCible, trouvee, FOctetsAttendus))
            throw ECibleChangee(FCible, *FAttendue, trouvee);
        if (const TCrochetAvantValidation crochet = crochetAvantRenommage.load())
            crochet(*this);
        if (FAttendue && !trouvee.FExiste) {
            // Made, never over a file that appeared meanwhile.
            const int erreur = renommeSansRemplacer(dossier, nomTemporaire.constData(), nomCible.constData());
            if (erreur == EEXIST) {
                struct stat apparu
                {};
                throw ECibleChangee(FCible, *FAttendue,
                                    etatEntree(dossier, nomCible, apparu) == 1 ? TIdentiteFichier::de(apparu)
                                                                               : TIdentiteFichier::absente());
            }
            if (erreur != 0)
                echec(FCible, erreur);
        } else if (::renameat(dossier, nomTemporaire.constData(), dossier, nomCible.constData()) != 0) {
            // Over the file the links point at (or the name itself, as asked): renaming over
            // a link of hers would make it a plain file and leave its target with the old data.
            const int erreur = errno;
            if (!existe || !ecrisSurPlacePossible(erreur, dossier, present))
                echec(FCible, erreur);
            ecrisSurPlace(dossier, nomCible, trouvee, ecrit);
        }
        FTemporaire.clear();
        FValide = true;
    } catch (...) {
        abandonner();
        throw;
    }
    // What stands there now: a file system that dates the file at its close gives its own date.
    struct stat place
    {};
    FIdentiteEcrite =
        etatEntree(dossier, nomCible, place) == 1 && place.st_dev == ecrit.st_dev && place.st_ino == ecrit.st_ino
            ? TIdentiteFichier::de(place)
            : TIdentiteFichier::de(ecrit);
    // The rename itself must survive a power cut: sync the folder. The new file is in
    // place by now, so a failure here is reported but changes nothing on disk.
    const int injecte = echecSynchronisationDossier.load();
    const int resultat = injecte != 0 ? -1 : ::fsync(dossier);
    const int erreur = injecte != 0 ? injecte : errno;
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

void TFichierAtomique::ecrireFichier(const QString &aCible, const QByteArray &aOctets, TPermissionsFichier aPermissions,
                                     TLiensCible aLiens)
{
    TFichierAtomique fichier(aCible, aPermissions, aLiens);
    fichier.ecrire(aOctets);
    fichier.valider();
}

} // namespace zk

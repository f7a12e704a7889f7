#include "zk/src/CopieEcrite.h"

#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

constexpr qint64 TAILLE_BLOC_COPIE_ECRITE = qint64{1} << 20;
constexpr int ESSAIS_NOM_TEMPORAIRE = 16;
// Names tried before a copy gives up (a copy's names move on by a second at a time), and
// renames tried: a name seen free but taken at the rename is looked at again.
constexpr int ESSAIS_NOM_COPIE = 1000;

std::atomic<TCrochetCopieAvantRenommage> crochetAvantRenommage{nullptr};

[[noreturn]] void echecEcriture(const QString &aChemin, int aErreur)
{
    throw Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: %2")
                        .arg(QDir::toNativeSeparators(aChemin), messageErreurSysteme(aErreur)));
}

// Why aNom names no entry of a folder itself, empty when it does.
QString raisonNom(const QString &aNom)
{
    return estNomDansDossier(aNom) ? QString() : QStringLiteral("ce n'est pas un nom de fichier");
}

// aNom encoded for the system, once it names an entry of aDossier itself; fails otherwise.
QByteArray nomVerifie(const TDossierOuvert &aDossier, const QString &aNom)
{
    if (const QString raison = raisonNom(aNom); !raison.isEmpty())
        throw Exception(raisonSurChemin(aDossier.chemin(aNom), raison));
    return QFile::encodeName(aNom);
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

// The mode a new file of the folder aDossier is created with: 0600 when the folder gives nothing
// to its group and others, else 0666 (which the umask and a default access-control list reduce).
mode_t modeNouveauFichierDe(const TDossierOuvert &aDossier)
{
    struct stat etat
    {};
    return ::fstat(aDossier.FDescripteur.get(), &etat) == 0 && (etat.st_mode & 077) == 0 ? 0600 : 0666;
}

// The mode of a copy the program keeps: 0600, with the group's read bit where the place lets a
// group read the copies, the folder lets the group in, and a new file there gets that very group
// (the folder's with its setgid bit, else her own): a copy never shows a year to a group that
// could not read the data file itself.
mode_t modeCopiePrivee(const TDossierOuvert &aDossier)
{
    struct stat etat
    {};
    if (!aDossier.FGroupeLecteurCopies || ::fstat(aDossier.FDescripteur.get(), &etat) != 0 ||
        (etat.st_mode & S_IXGRP) == 0)
        return 0600;
    const gid_t groupe = (etat.st_mode & S_ISGID) != 0 ? etat.st_gid : ::getegid();
    return groupe == *aDossier.FGroupeLecteurCopies ? 0640 : 0600;
}

// Whether the copy just made at aFichier got another group than the one its place lets read the
// copies (a file system that gives new files another group): it must then be hers alone.
bool autreGroupeQueLecteur(const TDossierOuvert &aDossier, int aFichier)
{
    struct stat etat
    {};
    return aDossier.FGroupeLecteurCopies &&
           (::fstat(aFichier, &etat) != 0 || etat.st_gid != *aDossier.FGroupeLecteurCopies);
}

// The temporary file, removed from its folder unless renamed.
class TTemporaire
{
public:
    TTemporaire(const TDossierOuvert &aDossier, const QString &aNom, mode_t aMode) : FDossier(aDossier)
    {
        for (int essai = 0; essai < ESSAIS_NOM_TEMPORAIRE && !FFichier.estOuvert(); ++essai) {
            FNom = QFile::encodeName(TFichierAtomique::nomFichierTemporaire(aNom));
            int fd;
            do {
                fd = ::openat(aDossier.FDescripteur.get(), FNom.constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, aMode);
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

std::atomic<int> echecSansRemplacer{0};
std::atomic<int> echecLien{0};
std::atomic<int> echecEffacementSource{0};
std::atomic<int> echecSynchronisationCopie{0};

// Whether the sticky bit of the folder aDossier keeps this user from renaming its entry aSource:
// the folder is sticky and neither it nor the entry is the user's. Its link would then stay, as
// the entry could not be removed.
bool renommageRefuseParLeBitCollant(int aDossier, const char *aSource)
{
    struct stat dossier
    {};
    struct stat source
    {};
    return ::fstat(aDossier, &dossier) == 0 && (dossier.st_mode & S_ISVTX) != 0 && !estProprietaireASoi(dossier) &&
           ::fstatat(aDossier, aSource, &source, AT_SYMLINK_NOFOLLOW) == 0 && !estProprietaireASoi(source);
}

} // namespace

// Each refusal that says the system cannot do it (not that the name is taken) gives way to the
// next way.
int renommeSansRemplacer(int aDossier, const char *aSource, const char *aNom)
{
    const int injecte = echecSansRemplacer.load();
    if (injecte == 0 && ::renameat2(aDossier, aSource, aDossier, aNom, RENAME_NOREPLACE) == 0)
        return 0;
    const int refus = injecte != 0 ? injecte : errno;
    // EPERM: what a system-call filter answers for a call it does not know, unless the folder's
    // sticky bit refuses the rename itself.
    if (refus != EINVAL && refus != ENOSYS && refus != EPERM)
        return refus;
    if (refus == EPERM && renommageRefuseParLeBitCollant(aDossier, aSource))
        return EPERM;
    // A second link fails on a name taken; then the first name goes, or the move did not happen.
    const int injecteLien = echecLien.load();
    if (injecteLien == 0 && ::linkat(aDossier, aSource, aDossier, aNom, 0) == 0) {
        const int injecteEffacement = echecEffacementSource.load();
        if (injecteEffacement == 0 && ::unlinkat(aDossier, aSource, 0) == 0)
            return 0;
        const int erreur = injecteEffacement != 0 ? injecteEffacement : errno;
        // The first name stays: the second goes, so that the file keeps its one name.
        (void)::unlinkat(aDossier, aNom, 0);
        return erreur;
    }
    const int refusLien = injecteLien != 0 ? injecteLien : errno;
    if (refusLien != EPERM && refusLien != EOPNOTSUPP && refusLien != ENOSYS && refusLien != EACCES)
        return refusLien;
    // Nor links (a FAT key, a filter): looked at first, the best that is left.
    struct stat etat
    {};
    if (::fstatat(aDossier, aNom, &etat, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(aDossier, aSource, aDossier, aNom) == 0 ? 0 : errno;
}

namespace {

// The file a copy is written from, and whom a file standing at a copy's name must be to stand for it.
struct TSourceOuverte
{
    int FFichier = -1; // -1: none stands for it (a file moved, not written)
    qint64 FTaille = 0;
    const TJugeAuteur *FSienne = nullptr;
};

// Whether aNom in the folder aDossier is a regular file that holds the bytes of aSource and that
// aSource's judge says she wrote; that very file in aVu when it is.
bool tientLieuDeCopie(const TDossierOuvert &aDossier, const QString &aNom, const QByteArray &aEncode,
                      const TSourceOuverte &aSource, TFichierVu &aVu)
{
    const TDescripteur fd(
        ::openat(aDossier.FDescripteur.get(), aEncode.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat etat
    {};
    if (!fd.estOuvert() || ::fstat(fd.get(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size != aSource.FTaille)
        return false;
    QByteArray a(qint64{1} << 16, Qt::Uninitialized);
    QByteArray b(a.size(), Qt::Uninitialized);
    for (qint64 position = 0; position < aSource.FTaille;) {
        const ssize_t n = ::pread(aSource.FFichier, a.data(), static_cast<size_t>(a.size()), position);
        if (n <= 0 || ::pread(fd.get(), b.data(), static_cast<size_t>(n), position) != n ||
            std::memcmp(a.constData(), b.constData(), static_cast<size_t>(n)) != 0)
            return false;
        position += n;
    }
    // The same bytes are no proof of whose they are: another account's copy of the same year holds them.
    if (!(*aSource.FSienne)(fd.get(), etat, aDossier.chemin(aNom), nullptr).estSoi())
        return false;
    aVu = TFichierVu::de(etat);
    return true;
}

// The name a copy takes, from its aPremierEssai-th try on: the first of aNoms that names nothing
// in the folder aDossier, or that names a file of hers holding the bytes of aSource. FEssai -1 when
// every name is taken.
struct TNomLibre
{
    int FEssai = -1;
    QString FNom;
    bool FMemesOctets = false;
    TFichierVu FVu; // with FMemesOctets
};
TNomLibre prochainNomLibre(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, int aPremierEssai,
                           const TSourceOuverte &aSource)
{
    for (int essai = aPremierEssai; essai < ESSAIS_NOM_COPIE; ++essai) {
        const QString nom = aNoms(essai);
        if (nom.isEmpty())
            break;
        const QByteArray encode = nomVerifie(aDossier, nom);
        struct stat etat
        {};
        if (::fstatat(aDossier.FDescripteur.get(), encode.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
            return {essai, nom, false, {}};
        TNomLibre libre{essai, nom, true, {}};
        if (aSource.FFichier >= 0 && tientLieuDeCopie(aDossier, nom, encode, aSource, libre.FVu))
            return libre;
    }
    return {};
}

// aSource (a bare name of the folder aDossier) renamed to the first free name of aNoms (a file
// standing for it, when aFichier is its open file, ends the search: aSource then stays); answers
// the name taken with whether it was already there. Fails with the error of the rename, EEXIST
// when every name is taken, or when names seen free are still found taken at the rename after
// as many tries as there are names.
TNomLibre renommeVersNomLibre(const TDossierOuvert &aDossier, const QByteArray &aSource, const TNomsCopie &aNoms,
                              const TSourceOuverte &aOuverte)
{
    int essai = 0;
    for (int renommage = 0; renommage < ESSAIS_NOM_COPIE; ++renommage) {
        const TNomLibre libre = prochainNomLibre(aDossier, aNoms, essai, aOuverte);
        if (libre.FEssai < 0)
            break;
        if (libre.FMemesOctets)
            return libre;
        const int erreur = renommeSansRemplacer(aDossier.FDescripteur.get(), aSource.constData(),
                                                QFile::encodeName(libre.FNom).constData());
        // Taken meanwhile: that name looked at again, by a file that may stand for it, else the next.
        if (erreur == EEXIST) {
            essai = libre.FEssai;
            continue;
        }
        if (erreur != 0)
            echecEcriture(aDossier.chemin(libre.FNom), erreur);
        return libre;
    }
    echecEcriture(aDossier.chemin(aNoms(0)), EEXIST);
}

// The new name on disk too.
void synchroniseDossier(const TDossierOuvert &aDossier, const QString &aNom)
{
    TDescripteur propre;
    const int lisible = descripteurLisible(aDossier, propre);
    if (lisible >= 0 && ::fsync(lisible) != 0 && errno != EINVAL)
        echecEcriture(aDossier.chemin(aNom), errno);
}

} // namespace

QString nomCopiePrevu(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, int aSource,
                      const TJugeAuteur &aSienne)
{
    struct stat source
    {};
    const qint64 taille = ::fstat(aSource, &source) == 0 ? source.st_size : -1;
    return prochainNomLibre(aDossier, aNoms, 0, {aSource, taille, &aSienne}).FNom;
}

TJugeAuteur aucuneCopieASoi()
{
    return [](int, const struct stat &, const QString &, const QByteArray *) { return TAuteurCopie::inconnu(); };
}

TNomsCopie nomSeul(const QString &aNom)
{
    return [aNom](int aEssai) { return aEssai == 0 ? aNom : QString(); };
}

void fixeCrochetCopieAvantRenommage(TCrochetCopieAvantRenommage aCrochet)
{
    crochetAvantRenommage.store(aCrochet);
}

QString ecrisCopie(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, const TSourceCopie &aSource,
                   const TJugeAuteur &aSienne, const QDateTime &aDate, TModeCopie aMode, TFichierVu *aVu)
{
    const QString premier = aNoms(0);
    (void)nomVerifie(aDossier, premier);
    const QString chemin = aDossier.chemin(premier);
    const bool prive = aMode == TModeCopie::prive;
    mode_t mode = prive ? modeCopiePrivee(aDossier) : modeNouveauFichierDe(aDossier);
    TTemporaire temporaire(aDossier, premier, mode);
    const bool groupeInattendu = prive && (mode & S_IRGRP) != 0 && autreGroupeQueLecteur(aDossier, temporaire.get());
    if (groupeInattendu)
        mode = 0600;
    // The mode that the umask or a default access-control list would have widened: the mask of
    // the list follows the group bits, so no named entry keeps a right. A share that shows one
    // owner keeps the mode the file was made with, but for a group that must lose its read.
    if (prive && ::fchmod(temporaire.get(), mode) != 0 && (groupeInattendu || !refusDuPartage(temporaire.get(), errno)))
        echecEcriture(chemin, errno);
    QByteArray bloc(TAILLE_BLOC_COPIE_ECRITE, Qt::Uninitialized);
    qint64 taille = 0;
    for (;;) {
        const qint64 lus = aSource(bloc.data(), bloc.size());
        if (lus <= 0)
            break;
        const char *octets = bloc.constData();
        qint64 reste = lus;
        taille += lus;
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
        // Such a share keeps the time of writing: its name dates the copy.
        if (::futimens(temporaire.get(), dates) != 0 && !refusDuPartage(temporaire.get(), errno))
            echecEcriture(chemin, errno);
    }
    if (const TCrochetCopieAvantRenommage crochet = crochetAvantRenommage.load())
        crochet(aDossier.chemin(QFile::decodeName(temporaire.nom())));
    if (const int injecte = echecSynchronisationCopie.load(); injecte != 0 || ::fsync(temporaire.get()) != 0)
        echecEcriture(chemin, injecte != 0 ? injecte : errno);
    const TNomLibre pris = renommeVersNomLibre(aDossier, temporaire.nom(), aNoms, {temporaire.get(), taille, &aSienne});
    // The same bytes already there, hers: that file is the copy, the temporary one goes.
    if (pris.FMemesOctets) {
        if (aVu)
            *aVu = pris.FVu;
        return pris.FNom;
    }
    temporaire.marqueRenomme();
    // The very file written, from its own descriptor: whatever is put at its name later is not it.
    if (struct stat etat{}; aVu && ::fstat(temporaire.get(), &etat) == 0)
        *aVu = TFichierVu::de(etat);
    synchroniseDossier(aDossier, pris.FNom);
    return pris.FNom;
}

namespace {

// The bytes aOctets given a block at a time.
TSourceCopie sourceDe(const QByteArray &aOctets)
{
    return [&aOctets, position = qint64{0}](char *aTampon, qint64 aTaille) mutable {
        const qint64 n = std::min(aTaille, aOctets.size() - position);
        std::copy_n(aOctets.constData() + position, n, aTampon);
        position += n;
        return n;
    };
}

} // namespace

QString ecrisCopie(const TDossierOuvert &aDossier, const TNomsCopie &aNoms, const QByteArray &aOctets,
                   const TJugeAuteur &aSienne, const QDateTime &aDate, TModeCopie aMode, TFichierVu *aVu)
{
    return ecrisCopie(aDossier, aNoms, sourceDe(aOctets), aSienne, aDate, aMode, aVu);
}

TSourceCopie sourceAvecEmpreinte(const TSourceCopie &aSource, TCalculEmpreinte &aCalcul)
{
    return [aSource, &aCalcul](char *aTampon, qint64 aTaille) {
        const qint64 lus = aSource(aTampon, aTaille);
        aCalcul.ajoute(aTampon, lus);
        return lus;
    };
}

TSourceCopie sourceAvecEmpreinte(const QByteArray &aOctets, TCalculEmpreinte &aCalcul)
{
    return sourceAvecEmpreinte(sourceDe(aOctets), aCalcul);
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
    if (QString raison = raisonNom(aNom); !raison.isEmpty())
        return raison;
    if (::unlinkat(aDossier.FDescripteur.get(), QFile::encodeName(aNom).constData(), 0) != 0 && errno != ENOENT)
        return messageErreurSysteme(errno);
    return QString();
}

namespace {

// aNom of aDossier as it stands, a link not followed; false (errno set) when it cannot be looked at.
bool etatEntree(const TDossierOuvert &aDossier, const QByteArray &aNom, struct stat &aEtat)
{
    const TDescripteur entree(::openat(aDossier.FDescripteur.get(), aNom.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return entree.estOuvert() && ::fstat(entree.get(), &aEtat) == 0;
}

} // namespace

TFichierVu fichierVu(const TDossierOuvert &aDossier, const QString &aNom)
{
    struct stat etat
    {};
    return ::fstatat(aDossier.FDescripteur.get(), QFile::encodeName(aNom).constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0
               ? TFichierVu::de(etat)
               : TFichierVu{};
}

QString effaceSiMeme(const TDossierOuvert &aDossier, const QString &aNom, const TFichierVu &aVu)
{
    if (QString raison = raisonNom(aNom); !raison.isEmpty())
        return raison;
    struct stat etat
    {};
    if (!etatEntree(aDossier, QFile::encodeName(aNom), etat))
        return errno == ENOENT ? QString() : messageErreurSysteme(errno);
    if (!aVu.estLeMeme(etat))
        return QStringLiteral("ce n'est plus le fichier examiné");
    return effaceDansDossier(aDossier, aNom);
}

QString effaceCopieRelue(const TDossierOuvert &aDossier, const QString &aNom, const TCopieRelue &aRelue)
{
    if (QString raison = aRelue.raisonPasASoi(); !raison.isEmpty())
        return raison;
    return effaceSiMeme(aDossier, aNom, aRelue.FVu);
}

QString effaceSiASoi(const TDossierOuvert &aDossier, const QString &aNom)
{
    if (QString raison = raisonNom(aNom); !raison.isEmpty())
        return raison;
    struct stat etat
    {};
    if (!etatEntree(aDossier, QFile::encodeName(aNom), etat))
        return errno == ENOENT ? QString() : messageErreurSysteme(errno);
    if (QString raison = raisonPasASoi(etat); !raison.isEmpty())
        return raison;
    return effaceDansDossier(aDossier, aNom);
}

QString deplaceDansDossier(const TDossierOuvert &aDossier, const QString &aSource, const TNomsCopie &aNoms)
{
    const TNomLibre pris = renommeVersNomLibre(aDossier, nomVerifie(aDossier, aSource), aNoms, {});
    synchroniseDossier(aDossier, pris.FNom);
    return pris.FNom;
}

void fixeEchecsRenommage(int aSansRemplacer, int aLien, int aEffacementSource)
{
    echecSansRemplacer.store(aSansRemplacer);
    echecLien.store(aLien);
    echecEffacementSource.store(aEffacementSource);
}

void fixeEchecSynchronisationCopie(int aErreur)
{
    echecSynchronisationCopie.store(aErreur);
}

} // namespace zk

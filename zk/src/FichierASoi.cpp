#include "zk/src/FichierASoi.h"

#include "zk/src/AuteurLienInconnu.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zk {

namespace {

// The system's own bound on a chain of links.
constexpr int NOMBRE_MAXIMUM_LIENS_SUIVIS = 40;

QString joint(const QString &aDossier, const QString &aNom)
{
    return aDossier.endsWith(QLatin1Char('/')) ? aDossier + aNom : aDossier + QLatin1Char('/') + aNom;
}

// Where an entry sits: its device, and its mount where the system tells it (two mounts of one
// device, as a bind mount that shows other owners, are two places).
struct TLieu
{
    quint64 FPeripherique = 0;
    std::optional<quint64> FMontage;
    bool operator==(const TLieu &aAutre) const
    {
        return FPeripherique == aAutre.FPeripherique &&
               (!FMontage || !aAutre.FMontage || *FMontage == *aAutre.FMontage);
    }
};

std::optional<TLieu> lieuDe(int aDossier, const QByteArray &aChemin, int aDrapeaux)
{
    struct statx etat
    {};
    if (::statx(aDossier, aChemin.constData(), aDrapeaux, STATX_BASIC_STATS | STATX_MNT_ID, &etat) != 0)
        return std::nullopt;
    TLieu lieu;
    lieu.FPeripherique = makedev(etat.stx_dev_major, etat.stx_dev_minor);
    if (etat.stx_mask & STATX_MNT_ID)
        lieu.FMontage = etat.stx_mnt_id;
    return lieu;
}

// The link opened (O_PATH) whose text is aTexte, in the folder aDossier, leads to an entry of its
// own share: the entry it names, or else the folder it would be made in, sits where the link does.
bool resteDansLePartage(int aLien, const QString &aDossier, const QString &aTexte)
{
    const std::optional<TLieu> lien = lieuDe(aLien, QByteArray(), AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW);
    const QString cible = QDir::isAbsolutePath(aTexte) ? aTexte : joint(aDossier, aTexte);
    std::optional<TLieu> lieu = lieuDe(AT_FDCWD, QFile::encodeName(cible), AT_SYMLINK_NOFOLLOW);
    if (!lieu && errno == ENOENT)
        lieu = lieuDe(AT_FDCWD, QFile::encodeName(QFileInfo(cible).path()), 0);
    return lien && lieu && *lien == *lieu;
}

// Root may already write every file of hers: its entries are as safe as hers, but on a share
// that shows one owner, where an entry that reads as root's may be anyone's.
bool estASoiOuARoot(const struct stat &aEtat)
{
    return estProprietaireASoi(aEtat) || (aEtat.st_uid == 0 && !estPartageProprietaireUnique(aEtat.st_dev));
}

TAuteurLien auteurLienOuvert(int aLien, const struct stat &aEtat, const QString &aDossier, const QString &aTexte)
{
    if (estPartageProprietaireUnique(aEtat.st_dev))
        return estProprietaireASoi(aEtat) && resteDansLePartage(aLien, aDossier, aTexte) ? TAuteurLien::soi
                                                                                         : TAuteurLien::inconnu;
    return estASoiOuARoot(aEtat) ? TAuteurLien::soi : TAuteurLien::autreCompte;
}

// The text of the link opened as aLien; empty, with errno, when it cannot be read.
std::optional<QString> texteLien(int aLien)
{
    char texte[PATH_MAX];
    const ssize_t n = ::readlinkat(aLien, "", texte, sizeof texte);
    if (n < 0 || static_cast<size_t>(n) >= sizeof texte) {
        if (n >= 0)
            errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray(texte, static_cast<qsizetype>(n)));
}

QStringList elements(const QString &aTexte)
{
    return aTexte.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

TAuteurLien auteurLien(const QString &aLien)
{
    const TDescripteur lien(::open(QFile::encodeName(aLien).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat etat
    {};
    if (!lien.estOuvert() || ::fstat(lien.get(), &etat) != 0 || !S_ISLNK(etat.st_mode))
        return TAuteurLien::autreCompte;
    const std::optional<QString> texte = texteLien(lien.get());
    if (!texte)
        return TAuteurLien::autreCompte;
    return auteurLienOuvert(lien.get(), etat, QFileInfo(aLien).absolutePath(), *texte);
}

QString TLiensASoi::raison(const QString &aNom) const
{
    if (!FRefuse)
        return QString();
    const QString proprietaire = nommeUtilisateur(FProprietaire);
    if (FMotif == TRefusLien::dossier)
        return QString::fromUtf8("il passe par le dossier \"%1\" d'un autre utilisateur (%2), dans un dossier où "
                                 "d'autres peuvent écrire, pour mener à \"%3\"\u00A0; ce chemin n'a pas été suivi")
            .arg(FChemin, proprietaire, FDestination);
    // Who made it, when that can be known, and where it leads.
    const TPartageAuteurInconnu partage{FMontagePresume};
    const QString lien =
        FAuteurInconnu
            ? QString::fromUtf8("qui mène %1, à \"%2\"\u00A0; %3")
                  .arg(horsDuPartage(partage), FDestination, raisonAuteurLienInconnu(partage))
            : QString::fromUtf8("d'un autre utilisateur (%1), qui mène à \"%2\"").arg(proprietaire, FDestination);
    if (FChemin == aNom)
        return QString::fromUtf8("c'est un lien symbolique %1\u00A0; il n'a pas été suivi").arg(lien);
    return QString::fromUtf8("il passe par le lien symbolique \"%1\"%2%3\u00A0; ce lien n'a pas été suivi")
        .arg(FChemin, FAuteurInconnu ? QStringLiteral(", ") : QStringLiteral(" "), lien);
}

TLiensASoi suisLiensASoi(const QString &aChemin)
{
    TLiensASoi liens;
    liens.FChemin = aChemin;
    // The folder that holds aChemin is where the way starts, as the system reaches it.
    QString dossier = QFileInfo(aChemin).absolutePath();
    QStringList reste{QFileInfo(aChemin).fileName()};
    int suivis = 0;
    while (!reste.isEmpty()) {
        const QString nom = reste.takeFirst();
        if (nom == QLatin1String("."))
            continue;
        if (nom == QLatin1String("..")) {
            // The parent of the folder reached, not of its name: a link on the way is no detour.
            const QString reel = QFileInfo(dossier).canonicalFilePath();
            dossier = QFileInfo(reel.isEmpty() ? dossier : reel).path();
            continue;
        }
        const QString chemin = suivis == 0 ? aChemin : joint(dossier, nom);
        // The entry itself, not followed: its owner and its text are those of one entry.
        const TDescripteur entree(::open(QFile::encodeName(chemin).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat etat
        {};
        // Nothing there (or out of reach): the end of the way, which the read or the write looks at.
        if (!entree.estOuvert() || ::fstat(entree.get(), &etat) != 0) {
            liens.FChemin = reste.isEmpty() ? chemin : joint(chemin, reste.join(QLatin1Char('/')));
            return liens;
        }
        if (S_ISLNK(etat.st_mode)) {
            const std::optional<QString> texte = texteLien(entree.get());
            if (!texte)
                throw Exception(QString::fromUtf8("Impossible de suivre le lien symbolique \"%1\"\u00A0: %2")
                                    .arg(chemin, messageErreurSysteme(errno)));
            if (const TAuteurLien auteur = auteurLienOuvert(entree.get(), etat, dossier, *texte);
                auteur != TAuteurLien::soi) {
                liens.FChemin = chemin;
                liens.FRefuse = true;
                liens.FMotif = TRefusLien::lien;
                liens.FAuteurInconnu = auteur == TAuteurLien::inconnu;
                liens.FMontagePresume = liens.FAuteurInconnu && estProprietaireUniquePresume(etat.st_dev);
                liens.FProprietaire = proprietaireDe(etat);
                try {
                    liens.FDestination = TFichierAtomique::cheminReel(chemin);
                } catch (const Exception &) {
                    liens.FDestination = QFileInfo(chemin).symLinkTarget();
                }
                return liens;
            }
            if (++suivis > NOMBRE_MAXIMUM_LIENS_SUIVIS)
                throw Exception(QString::fromUtf8("Impossible de suivre le lien symbolique \"%1\"\u00A0: %2")
                                    .arg(aChemin, messageErreurSysteme(ELOOP)));
            reste = elements(*texte) + reste;
            if (QDir::isAbsolutePath(*texte))
                dossier = QStringLiteral("/");
            continue;
        }
        if (suivis == 0 || reste.isEmpty()) {
            // The end: no link at the name, or what her links name.
            liens.FChemin = chemin;
            return liens;
        }
        // A folder on the way her link names: one that others may change is hers or root's.
        struct stat parent
        {};
        if (S_ISDIR(etat.st_mode) && ::stat(QFile::encodeName(dossier).constData(), &parent) == 0 &&
            ((parent.st_mode & (S_IWGRP | S_IWOTH)) != 0 || !estASoiOuARoot(parent)) && !estASoiOuARoot(etat)) {
            liens.FChemin = chemin;
            liens.FRefuse = true;
            liens.FMotif = TRefusLien::dossier;
            liens.FProprietaire = proprietaireDe(etat);
            liens.FDestination = joint(chemin, reste.join(QLatin1Char('/')));
            return liens;
        }
        dossier = chemin;
    }
    // Her links name a folder: the way ends there.
    liens.FChemin = dossier;
    return liens;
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

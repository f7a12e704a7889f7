#include "zk/src/DossierPrive.h"

#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/ProprietaireASoi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zk {

namespace {

// Links followed at most while a base is resolved, as the kernel does.
constexpr int LIENS_SUIVIS_AU_PLUS = 40;

QString cheminDans(const QString &aDossier, const QString &aNom)
{
    return aDossier.endsWith(QLatin1Char('/')) ? aDossier + aNom : aDossier + QLatin1Char('/') + aNom;
}

// The folders: the place's own ones admit its writers alone; a folder above the target of a
// link may also be root's, or be sticky and owned by root or the user.
enum class TRegleDossier : bool { complete, auDessus };

QString raisonDossierOuvert(int aDescripteur, const QString &aChemin, const TEcrivains &aAdmis,
                            TRegleDossier aRegle)
{
    struct stat etat{};
    if (::fstat(aDescripteur, &etat) != 0)
        return raisonSurChemin(aChemin, messageErreurSysteme(errno));
    if (!S_ISDIR(etat.st_mode))
        return raisonSurChemin(aChemin, QStringLiteral("ce n'est pas un dossier"));
    TEcrivains admis = aAdmis;
    if (aRegle == TRegleDossier::auDessus) {
        if ((etat.st_mode & S_ISVTX) != 0 && (proprietaireDe(etat) == 0 || estProprietaireASoi(etat)))
            return QString();
        admis.ajouteUtilisateur(0);
    }
    QString raisonAcl;
    const TEcrivains ecrivains = TEcrivains::deDescripteur(aDescripteur, etat, raisonAcl);
    if (!raisonAcl.isEmpty())
        return raisonSurChemin(aChemin, raisonAcl);
    if (const QString raison = ecrivains.raisonHors(admis); !raison.isEmpty())
        return raisonSurChemin(aChemin, raison);
    return QString();
}

// Why aNom in aParent could not be opened as a folder.
QString raisonOuvertureDossier(int aParent, const QByteArray &aNom, const QString &aChemin, int aErreur)
{
    struct stat etat{};
    if (::fstatat(aParent, aNom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(etat.st_mode))
            return raisonSurChemin(aChemin, QStringLiteral("c'est un lien symbolique"));
        if (!S_ISDIR(etat.st_mode))
            return raisonSurChemin(aChemin, QStringLiteral("ce n'est pas un dossier"));
    }
    return raisonSurChemin(aChemin, messageErreurSysteme(aErreur));
}

// A folder opened without following a last link; a folder that may be crossed but not listed
// is held as a path descriptor. With TCreationDossier::avec, a missing one is made first (0700,
// whatever the umask: nobody else may enter it before it is checked).
int ouvreDossier(int aParent, const char *aNom, int aLiens, TCreationDossier aCreation = TCreationDossier::sans)
{
    int fd = ::openat(aParent, aNom, O_RDONLY | O_DIRECTORY | O_CLOEXEC | aLiens);
    if (fd < 0 && errno == ENOENT && aCreation == TCreationDossier::avec) {
        if (::mkdirat(aParent, aNom, 0700) != 0 && errno != EEXIST)
            return -1;
        fd = ::openat(aParent, aNom, O_RDONLY | O_DIRECTORY | O_CLOEXEC | aLiens);
    }
    if (fd < 0 && errno == EACCES)
        fd = ::openat(aParent, aNom, O_PATH | O_DIRECTORY | O_CLOEXEC | aLiens);
    return fd;
}

// Why the link aNom of the folder aDossier may not be followed: in a sticky folder that others
// may write, a link that neither the user nor the folder's owner owns was put there by someone
// else, who would choose where it leads.
QString raisonLienDossierPartage(int aDossier, const struct stat &aEtatLien, const QString &aChemin)
{
    struct stat dossier{};
    if (::fstat(aDossier, &dossier) != 0)
        return raisonSurChemin(aChemin, messageErreurSysteme(errno));
    if ((dossier.st_mode & S_ISVTX) == 0 || (dossier.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return QString();
    if (estProprietaireASoi(aEtatLien) || proprietaireDe(aEtatLien) == proprietaireDe(dossier))
        return QString();
    return raisonSurChemin(aChemin, QStringLiteral("c'est un lien symbolique d'un autre utilisateur (%1), dans un "
                                                   "dossier où d'autres utilisateurs peuvent écrire")
                                        .arg(nommeUtilisateur(proprietaireDe(aEtatLien))));
}

// The target of the link aChemin, every folder on the way opened from the one above and
// checked: those above it with TRegleDossier::auDessus, the target with the full rule. A
// missing target is made (with TCreationDossier::avec) in the folder above it, once checked.
QString resousLien(const QString &aChemin, const TEcrivains &aAdmis, TCreationDossier aCreation,
                   TDossierOuvert &aDossier)
{
    std::vector<TDossierOuvert> pile;
    const auto racine = [&pile]() -> QString {
        pile.resize(std::min<size_t>(pile.size(), 1));
        if (!pile.empty())
            return QString();
        TDescripteur fd(ouvreDossier(AT_FDCWD, "/", 0));
        if (!fd.estOuvert())
            return raisonSurChemin(QStringLiteral("/"), messageErreurSysteme(errno));
        pile.push_back({std::move(fd), QStringLiteral("/")});
        return QString();
    };
    std::deque<QString> parties;
    const auto ajouteParties = [&parties](const QString &aCheminLu) {
        const QStringList liste = aCheminLu.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (auto it = liste.crbegin(); it != liste.crend(); ++it)
            parties.push_front(*it);
    };
    const QString absolu = QDir::isAbsolutePath(aChemin) ? aChemin : QDir::current().absoluteFilePath(aChemin);
    if (QString r = racine(); !r.isEmpty())
        return r;
    if (QString r = raisonDossierOuvert(pile.back().FDescripteur.get(), QStringLiteral("/"), aAdmis,
                                        TRegleDossier::auDessus);
        !r.isEmpty())
        return r;
    ajouteParties(absolu);
    int liens = 0;
    while (!parties.empty()) {
        const QString partie = parties.front();
        parties.pop_front();
        if (partie == QLatin1String("."))
            continue;
        if (partie == QLatin1String("..")) {
            if (pile.size() > 1)
                pile.pop_back();
            continue;
        }
        const TDossierOuvert &haut = pile.back();
        const QByteArray nom = QFile::encodeName(partie);
        const QString chemin = cheminDans(haut.FChemin, partie);
        // Only the last folder of the way is made: the target itself.
        TDescripteur fd(ouvreDossier(haut.FDescripteur.get(), nom.constData(), O_NOFOLLOW,
                                     parties.empty() ? aCreation : TCreationDossier::sans));
        if (!fd.estOuvert()) {
            const int erreur = errno;
            struct stat etat{};
            if (::fstatat(haut.FDescripteur.get(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISLNK(etat.st_mode))
                return raisonOuvertureDossier(haut.FDescripteur.get(), nom, chemin, erreur);
            if (QString r = raisonLienDossierPartage(haut.FDescripteur.get(), etat, chemin); !r.isEmpty())
                return r;
            if (++liens > LIENS_SUIVIS_AU_PLUS)
                return raisonSurChemin(aChemin, messageErreurSysteme(ELOOP));
            // The link read from the folder checked, then its parts walked in its place.
            std::vector<char> cible(PATH_MAX + 1);
            const ssize_t n = ::readlinkat(haut.FDescripteur.get(), nom.constData(), cible.data(), cible.size());
            if (n < 0 || static_cast<size_t>(n) >= cible.size())
                return raisonSurChemin(chemin, messageErreurSysteme(n < 0 ? errno : ENAMETOOLONG));
            const QString texte = QFile::decodeName(QByteArray(cible.data(), static_cast<qsizetype>(n)));
            ajouteParties(texte);
            if (texte.startsWith(QLatin1Char('/')))
                if (QString r = racine(); !r.isEmpty())
                    return r;
            continue;
        }
        if (QString r = raisonDossierOuvert(fd.get(), chemin, aAdmis, TRegleDossier::auDessus); !r.isEmpty())
            return r;
        pile.push_back({std::move(fd), chemin});
    }
    TDossierOuvert &cible = pile.back();
    if (QString r = raisonDossierOuvert(cible.FDescripteur.get(), cible.FChemin, aAdmis, TRegleDossier::complete);
        !r.isEmpty())
        return raisonSurChemin(aChemin, QStringLiteral("le lien mène à un dossier refusé\u00A0: ") + r);
    aDossier = std::move(cible);
    return QString();
}

} // namespace

QString TDossierOuvert::chemin(const QString &aNom) const
{
    return cheminDans(FChemin, aNom);
}

TDossierOuvert ouvreDossierTel(const QString &aChemin)
{
    const QString chemin = QDir::cleanPath(aChemin);
    const QByteArray nom = QFile::encodeName(chemin);
    int fd = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(nom.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return {TDescripteur(fd), chemin};
}

QString raisonSurChemin(const QString &aChemin, const QString &aRaison)
{
    return QStringLiteral("\"%1\"\u00A0: %2").arg(QDir::toNativeSeparators(aChemin), aRaison);
}

bool estNomDansDossier(const QString &aNom)
{
    return !aNom.isEmpty() && !aNom.contains(QLatin1Char('/')) && aNom != QLatin1String(".") &&
           aNom != QLatin1String("..");
}

QDateTime derniereEcritureDe(const struct stat &aEtat)
{
    return QDateTime::fromMSecsSinceEpoch(qint64{aEtat.st_mtim.tv_sec} * 1000 + aEtat.st_mtim.tv_nsec / 1000000);
}

QString TDossierPrive::chemin() const
{
    const QString dossier = FSousDossier.isEmpty() ? FBase : QDir(FBase).filePath(FSousDossier);
    return QDir::cleanPath(dossier) + QLatin1Char('/');
}

QString TDossierPrive::raison(TCreationDossier aCreation) const
{
    TDossierOuvert dossier;
    return ouvre(aCreation, dossier);
}

QString TDossierPrive::ouvre(TCreationDossier aCreation, TDossierOuvert &aDossier) const
{
    QString raison = ouvreSansMarque(aCreation, aDossier);
    if (raison.isEmpty())
        aDossier.FGroupeLecteurCopies = FGroupeLecteurCopies;
    return raison;
}

QString TDossierPrive::ouvreSansMarque(TCreationDossier aCreation, TDossierOuvert &aDossier) const
{
    const QString base = QDir::cleanPath(QFileInfo(FBase).absoluteFilePath());
    const QByteArray nomBase = QFile::encodeName(base);
    if (!FSousDossier.isEmpty()) {
        // The base is trusted as it is (the state folder, the temporary folder).
        if (aCreation == TCreationDossier::avec)
            if (QString r = creeDossiersPrives(base); !r.isEmpty())
                return r;
        TDossierOuvert dossier{TDescripteur(ouvreDossier(AT_FDCWD, nomBase.constData(), 0)), base};
        if (!dossier.FDescripteur.estOuvert())
            return raisonSurChemin(base, messageErreurSysteme(errno));
        // Down from the base: a folder is opened only from the one above it, once it qualifies.
        for (const QString &partie : QDir::cleanPath(FSousDossier).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QByteArray nom = QFile::encodeName(partie);
            const QString chemin = cheminDans(dossier.FChemin, partie);
            TDescripteur fd(ouvreDossier(dossier.FDescripteur.get(), nom.constData(), O_NOFOLLOW, aCreation));
            if (!fd.estOuvert())
                return raisonOuvertureDossier(dossier.FDescripteur.get(), nom, chemin, errno);
            if (QString r = raisonDossierOuvert(fd.get(), chemin, FAdmis, TRegleDossier::complete); !r.isEmpty())
                return r;
            dossier = {std::move(fd), chemin};
        }
        aDossier = std::move(dossier);
        return QString();
    }
    // The folders above the base are the user's, as trusted as the base's own path.
    if (aCreation == TCreationDossier::avec)
        if (QString r = creeDossiersPrives(QFileInfo(base).absolutePath()); !r.isEmpty())
            return r;
    struct stat etat{};
    if (FLiensBase == TLiensBase::suivis && ::lstat(nomBase.constData(), &etat) == 0 && S_ISLNK(etat.st_mode))
        return resousLien(base, FAdmis, aCreation, aDossier);
    TDescripteur fd(ouvreDossier(AT_FDCWD, nomBase.constData(), O_NOFOLLOW, aCreation));
    if (!fd.estOuvert())
        return raisonOuvertureDossier(AT_FDCWD, nomBase, base, errno);
    if (QString r = raisonDossierOuvert(fd.get(), base, FAdmis, TRegleDossier::complete); !r.isEmpty())
        return r;
    aDossier = {std::move(fd), base};
    return QString();
}

} // namespace zk

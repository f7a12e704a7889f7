#include "zk/src/CopieRelue.h"

#include "zk/src/MessagesSysteme.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zk {

namespace {

// A descriptor closed with its holder.
class TDescripteurRelu
{
public:
    TDescripteurRelu() = default;
    explicit TDescripteurRelu(int aDescripteur) : FDescripteur(aDescripteur) {}
    TDescripteurRelu(TDescripteurRelu &&aAutre) noexcept : FDescripteur(aAutre.FDescripteur)
    {
        aAutre.FDescripteur = -1;
    }
    TDescripteurRelu &operator=(TDescripteurRelu &&aAutre) noexcept
    {
        std::swap(FDescripteur, aAutre.FDescripteur);
        return *this;
    }
    TDescripteurRelu(const TDescripteurRelu &) = delete;
    TDescripteurRelu &operator=(const TDescripteurRelu &) = delete;
    ~TDescripteurRelu()
    {
        if (FDescripteur >= 0)
            ::close(FDescripteur);
    }
    int get() const { return FDescripteur; }
    bool estOuvert() const { return FDescripteur >= 0; }

private:
    int FDescripteur = -1;
};

// Links followed at most while a base is resolved, as the kernel does.
constexpr int LIENS_SUIVIS_AU_PLUS = 40;

// The reason, after the path it is about.
QString refus(const QString &aChemin, const QString &aRaison)
{
    return QStringLiteral("\"%1\"\u00A0: %2").arg(QDir::toNativeSeparators(aChemin), aRaison);
}

QString joint(const QString &aDossier, const QString &aNom)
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
        return refus(aChemin, messageErreurSysteme(errno));
    if (!S_ISDIR(etat.st_mode))
        return refus(aChemin, QStringLiteral("ce n'est pas un dossier"));
    TEcrivains admis = aAdmis;
    if (aRegle == TRegleDossier::auDessus) {
        if ((etat.st_mode & S_ISVTX) != 0 && (etat.st_uid == 0 || etat.st_uid == ::geteuid()))
            return QString();
        admis.ajouteUtilisateur(0);
    }
    QString raisonAcl;
    const TEcrivains ecrivains = TEcrivains::deDescripteur(aDescripteur, etat, raisonAcl);
    if (!raisonAcl.isEmpty())
        return refus(aChemin, raisonAcl);
    if (const QString raison = ecrivains.raisonHors(admis); !raison.isEmpty())
        return refus(aChemin, raison);
    return QString();
}

// Why aNom in aParent could not be opened as a folder.
QString raisonOuvertureDossier(int aParent, const QByteArray &aNom, const QString &aChemin, int aErreur)
{
    struct stat etat{};
    if (::fstatat(aParent, aNom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(etat.st_mode))
            return refus(aChemin, QStringLiteral("c'est un lien symbolique"));
        if (!S_ISDIR(etat.st_mode))
            return refus(aChemin, QStringLiteral("ce n'est pas un dossier"));
    }
    return refus(aChemin, messageErreurSysteme(aErreur));
}

// A folder opened without following a last link; a folder that may be crossed but not listed
// is held as a path descriptor.
int ouvreDossierRelu(int aParent, const char *aNom, int aLiens)
{
    int fd = ::openat(aParent, aNom, O_RDONLY | O_DIRECTORY | O_CLOEXEC | aLiens);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(aParent, aNom, O_PATH | O_DIRECTORY | O_CLOEXEC | aLiens);
    return fd;
}

struct TDossierOuvert
{
    TDescripteurRelu FDescripteur;
    QString FChemin;
};

// The target of the link aChemin, every folder on the way opened from the one above and
// checked: those above it with TRegleDossier::auDessus, the target with the full rule.
QString resousLien(const QString &aChemin, const TEcrivains &aAdmis, TDossierOuvert &aDossier)
{
    std::vector<TDossierOuvert> pile;
    const auto racine = [&pile]() -> QString {
        pile.resize(std::min<size_t>(pile.size(), 1));
        if (!pile.empty())
            return QString();
        TDescripteurRelu fd(ouvreDossierRelu(AT_FDCWD, "/", 0));
        if (!fd.estOuvert())
            return refus(QStringLiteral("/"), messageErreurSysteme(errno));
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
        const QString chemin = joint(haut.FChemin, partie);
        TDescripteurRelu fd(ouvreDossierRelu(haut.FDescripteur.get(), nom.constData(), O_NOFOLLOW));
        if (!fd.estOuvert()) {
            const int erreur = errno;
            struct stat etat{};
            if (::fstatat(haut.FDescripteur.get(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISLNK(etat.st_mode))
                return raisonOuvertureDossier(haut.FDescripteur.get(), nom, chemin, erreur);
            if (++liens > LIENS_SUIVIS_AU_PLUS)
                return refus(aChemin, messageErreurSysteme(ELOOP));
            // The link read from the folder checked, then its parts walked in its place.
            std::vector<char> cible(PATH_MAX + 1);
            const ssize_t n = ::readlinkat(haut.FDescripteur.get(), nom.constData(), cible.data(), cible.size());
            if (n < 0 || static_cast<size_t>(n) >= cible.size())
                return refus(chemin, messageErreurSysteme(n < 0 ? errno : ENAMETOOLONG));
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
        return refus(aChemin, QStringLiteral("le lien mène à un dossier refusé\u00A0: ") + r);
    aDossier = std::move(cible);
    return QString();
}

// The place's folder, opened and checked down from its base.
QString ouvreLieu(const TDossierPrive &aLieu, TDossierOuvert &aDossier)
{
    const QString base = QDir::cleanPath(aLieu.FBase);
    const QByteArray nomBase = QFile::encodeName(base);
    TDossierOuvert dossier;
    if (!aLieu.FSousDossier.isEmpty()) {
        // The base is trusted as it is (the state folder, the temporary folder).
        dossier.FDescripteur = TDescripteurRelu(ouvreDossierRelu(AT_FDCWD, nomBase.constData(), 0));
        if (!dossier.FDescripteur.estOuvert())
            return refus(base, messageErreurSysteme(errno));
        dossier.FChemin = base;
        // Down from the base: a folder is opened only from the one above it, once it qualifies.
        for (const QString &partie :
             QDir::cleanPath(aLieu.FSousDossier).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            const QByteArray nom = QFile::encodeName(partie);
            const QString chemin = joint(dossier.FChemin, partie);
            TDescripteurRelu fd(ouvreDossierRelu(dossier.FDescripteur.get(), nom.constData(), O_NOFOLLOW));
            if (!fd.estOuvert())
                return raisonOuvertureDossier(dossier.FDescripteur.get(), nom, chemin, errno);
            if (QString r = raisonDossierOuvert(fd.get(), chemin, aLieu.FAdmis, TRegleDossier::complete);
                !r.isEmpty())
                return r;
            dossier = {std::move(fd), chemin};
        }
        aDossier = std::move(dossier);
        return QString();
    }
    struct stat etat{};
    if (aLieu.FLiensBase == TLiensBase::suivis && ::lstat(nomBase.constData(), &etat) == 0 && S_ISLNK(etat.st_mode))
        return resousLien(base, aLieu.FAdmis, aDossier);
    TDescripteurRelu fd(ouvreDossierRelu(AT_FDCWD, nomBase.constData(), O_NOFOLLOW));
    if (!fd.estOuvert())
        return raisonOuvertureDossier(AT_FDCWD, nomBase, base, errno);
    if (QString r = raisonDossierOuvert(fd.get(), base, aLieu.FAdmis, TRegleDossier::complete); !r.isEmpty())
        return r;
    aDossier = {std::move(fd), base};
    return QString();
}

// aNom in the folder opened, opened once, checked, then read from the same descriptor.
TCopieRelue relisDansDossierOuvert(const TDossierOuvert &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                                   TLectureOctets aLecture, qint64 aTailleMaximale)
{
    TCopieRelue copie;
    const QString chemin = joint(aDossier.FChemin, aNom);
    if (aNom.isEmpty() || aNom.contains(QLatin1Char('/')) || aNom == QLatin1String(".") ||
        aNom == QLatin1String("..")) {
        copie.FRaison = refus(chemin, QStringLiteral("ce n'est pas un nom de fichier"));
        return copie;
    }
    const QByteArray nom = QFile::encodeName(aNom);
    // Looked at first so that a device or a pipe is not even opened; the descriptor decides.
    struct stat etat{};
    if (::fstatat(aDossier.FDescripteur.get(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        copie.FRaison = refus(chemin, messageErreurSysteme(errno));
        return copie;
    }
    if (S_ISLNK(etat.st_mode)) {
        copie.FRaison = refus(chemin, QStringLiteral("c'est un lien symbolique"));
        return copie;
    }
    if (!S_ISREG(etat.st_mode)) {
        copie.FRaison = refus(chemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return copie;
    }
    const TDescripteurRelu fd(::openat(aDossier.FDescripteur.get(), nom.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.estOuvert()) {
        copie.FRaison = refus(chemin, errno == ELOOP ? QStringLiteral("c'est un lien symbolique")
                                                     : messageErreurSysteme(errno));
        return copie;
    }
    if (::fstat(fd.get(), &etat) != 0) {
        copie.FRaison = refus(chemin, messageErreurSysteme(errno));
        return copie;
    }
    if (!S_ISREG(etat.st_mode)) {
        copie.FRaison = refus(chemin, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return copie;
    }
    QString raisonAcl;
    const TEcrivains ecrivains = TEcrivains::deDescripteur(fd.get(), etat, raisonAcl);
    if (!raisonAcl.isEmpty()) {
        copie.FRaison = refus(chemin, raisonAcl);
        return copie;
    }
    if (const QString raison = ecrivains.raisonHors(aAdmis); !raison.isEmpty()) {
        copie.FRaison = refus(chemin, raison);
        return copie;
    }
    copie.FTaille = etat.st_size;
    copie.FDerniereEcriture =
        QDateTime::fromMSecsSinceEpoch(qint64{etat.st_mtim.tv_sec} * 1000 + etat.st_mtim.tv_nsec / 1000000);
    if (etat.st_size > aTailleMaximale) {
        copie.FRaison = refus(chemin, QStringLiteral("le fichier est trop volumineux"));
        return copie;
    }
    if (aLecture == TLectureOctets::sans)
        return copie;
    // Read until the system says end of file: the size reported is not trusted.
    QByteArray octets;
    QByteArray bloc(qint64{1} << 16, Qt::Uninitialized);
    for (;;) {
        const ssize_t lus = ::read(fd.get(), bloc.data(), static_cast<size_t>(bloc.size()));
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            copie.FRaison = refus(chemin, messageErreurSysteme(errno));
            return copie;
        }
        if (lus == 0)
            break;
        octets.append(bloc.constData(), static_cast<qsizetype>(lus));
        if (octets.size() > aTailleMaximale) {
            copie.FRaison = refus(chemin, QStringLiteral("le fichier est trop volumineux"));
            return copie;
        }
    }
    copie.FOctets = octets;
    copie.FTaille = octets.size();
    return copie;
}

} // namespace

QString raisonLieu(const TDossierPrive &aLieu)
{
    TDossierOuvert dossier;
    return ouvreLieu(aLieu, dossier);
}

TCopieRelue relisCopie(const TDossierPrive &aLieu, const QString &aNom, TLectureOctets aLecture,
                       qint64 aTailleMaximale)
{
    TDossierOuvert dossier;
    if (QString raison = ouvreLieu(aLieu, dossier); !raison.isEmpty()) {
        TCopieRelue copie;
        copie.FRaison = raison;
        return copie;
    }
    return relisDansDossierOuvert(dossier, aNom, aLieu.FAdmis, aLecture, aTailleMaximale);
}

TCopieRelue relisCopieDansDossier(const QString &aDossier, const QString &aNom, const TEcrivains &aAdmis,
                                  TLectureOctets aLecture, qint64 aTailleMaximale)
{
    const QString chemin = QDir::cleanPath(aDossier);
    TDossierOuvert dossier{TDescripteurRelu(ouvreDossierRelu(AT_FDCWD, QFile::encodeName(chemin).constData(), 0)),
                           chemin};
    if (!dossier.FDescripteur.estOuvert()) {
        TCopieRelue copie;
        copie.FRaison = refus(chemin, messageErreurSysteme(errno));
        return copie;
    }
    return relisDansDossierOuvert(dossier, aNom, aAdmis, aLecture, aTailleMaximale);
}

} // namespace zk

#include "zk/src/FichierIni.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zk {

namespace {

// Settings are a few lines: anything larger is not the program's.
constexpr qsizetype TAILLE_MAXIMALE = 1024 * 1024;

// A key as the library spells it once written: no slash at either end, none doubled (a section
// "[]" reads its keys as "/key", written back under [General] as "key").
QString cleNormalisee(const QString &aCle)
{
    return aCle.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

const QString NOM_COPIE = QStringLiteral("reglages.ini");

// 0, or the errno of a write of aOctets at aDescripteur that did not go through.
int ecritTout(int aDescripteur, const QByteArray &aOctets)
{
    for (qsizetype fait = 0; fait < aOctets.size();) {
        const ssize_t n = ::write(aDescripteur, aOctets.constData() + fait, static_cast<size_t>(aOctets.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        fait += n;
    }
    return 0;
}

// The bytes read in an anonymous memory file that the library reads by its /proc name: nothing
// goes to a disk, so a full temporary folder leaves her settings readable. The library is only
// given it to read (no key set: it then neither takes its lock file nor writes), never to write,
// which would follow the /proc link. Not ready where it cannot be had (no memfd, no /proc).
class TCopieEnMemoire
{
public:
    explicit TCopieEnMemoire(const QByteArray &aOctets) : FFichier(::memfd_create("reglages", MFD_CLOEXEC))
    {
        if (!FFichier.estOuvert() || ecritTout(FFichier.get(), aOctets) != 0)
            return;
        // The library keeps the text it read of a name and reads it again only when the file's size
        // or last-write time (to the millisecond) changed: the next memory file may get this number
        // and this size, so each gets a time of its own.
        static std::atomic<qint64> derniere{0};
        const qint64 n = ++derniere;
        const timespec temps[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(n / 1000), static_cast<long>(n % 1000) * 1000000}};
        if (::futimens(FFichier.get(), temps) != 0)
            return;
        const QString chemin = QStringLiteral("/proc/self/fd/%1").arg(FFichier.get());
        struct stat memoire
        {};
        struct stat parNom
        {};
        // /proc mounted: the name reaches this very file.
        if (::fstat(FFichier.get(), &memoire) != 0 || ::stat(QFile::encodeName(chemin).constData(), &parNom) != 0 ||
            memoire.st_dev != parNom.st_dev || memoire.st_ino != parNom.st_ino)
            return;
        FChemin = chemin;
    }

    bool estPrete() const { return !FChemin.isEmpty(); }
    const QString &chemin() const { return FChemin; }

private:
    TDescripteur FFichier;
    QString FChemin;
};

// The user's runtime folder, ending with "/", when it is hers alone: checked as her private
// folders are, her own, mode 0700, not a link. Empty otherwise.
QString dossierExecution()
{
    const QString dossier = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!QDir::isAbsolutePath(dossier))
        return QString();
    TDossierPrive lieu;
    lieu.FBase = dossier;
    TDossierOuvert ouvert;
    if (!lieu.ouvre(TCreationDossier::sans, ouvert).isEmpty())
        return QString();
    struct stat etat
    {};
    if (::fstat(ouvert.FDescripteur.get(), &etat) != 0 || !estProprietaireASoi(etat) || (etat.st_mode & 07777) != 0700)
        return QString();
    return dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
}

// The settings library follows links and writes where it is told: it only ever sees a copy, in a
// folder of the user's own made for it (mode 0700, checked as her private places are), which goes
// with this object: in her runtime folder first, which a full temporary folder leaves usable,
// else in the temporary folder.
class TCopiePrivee
{
public:
    explicit TCopiePrivee(const QByteArray &aOctets)
    {
        QString raison;
        for (const QString &base : {dossierExecution(), renvoieDossierTemporaire()})
            if (!base.isEmpty() && (raison = place(base, aOctets)).isEmpty())
                return;
        throw Exception(raison);
    }

    QString chemin() const { return FLieu.chemin() + NOM_COPIE; }

    // What the library left in the copy, read back from the checked folder.
    QByteArray relis() const
    {
        const TCopieRelue copie = relisCopie(FLieu, NOM_COPIE, TLectureOctets::avec, TAILLE_MAXIMALE, jugeParProprietaire());
        if (!copie.estSure())
            throw Exception(copie.FRaison);
        return copie.FOctets;
    }

private:
    // The copy in a new folder within aBase; why it could not be made there, empty when it was.
    QString place(const QString &aBase, const QByteArray &aOctets)
    {
        FDossier = std::make_unique<QTemporaryDir>(aBase + QStringLiteral("reglages-XXXXXX"));
        if (!FDossier->isValid())
            return QStringLiteral("Impossible de créer un dossier temporaire pour les réglages\u00A0: %1")
                .arg(FDossier->errorString());
        FLieu.FBase = aBase;
        FLieu.FSousDossier = QFileInfo(FDossier->path()).fileName();
        TDossierOuvert dossier;
        if (QString raison = FLieu.ouvre(TCreationDossier::sans, dossier); !raison.isEmpty())
            return raison;
        // A copy that goes with the object: nothing to sync.
        const TDescripteur fichier(::openat(dossier.FDescripteur.get(), QFile::encodeName(NOM_COPIE).constData(),
                                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        const int erreur = fichier.estOuvert() ? ecritTout(fichier.get(), aOctets) : errno;
        return erreur == 0 ? QString() : raisonSurChemin(chemin(), messageErreurSysteme(erreur));
    }

    std::unique_ptr<QTemporaryDir> FDossier;
    TDossierPrive FLieu;
};

} // namespace

TFichierIni::TFichierIni(QString aFichier) : FFichier(std::move(aFichier))
{
    const TFichierASoi fichier = ouvreFichierASoi(FFichier, O_RDONLY);
    if (!fichier.estOuvert()) {
        if (fichier.FErreur == ENOENT)
            FIdentiteLue = TIdentiteFichier::absente();
        else
            FRaisonLecture = fichier.FRaison;
        return;
    }
    struct stat etat
    {};
    if (::fstat(fichier.FDescripteur.get(), &etat) != 0) {
        FRaisonLecture = messageErreurSysteme(errno);
        return;
    }
    QByteArray octets;
    char bloc[8192];
    for (;;) {
        const ssize_t lus = ::read(fichier.FDescripteur.get(), bloc, sizeof bloc);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0) {
            FRaisonLecture = messageErreurSysteme(errno);
            return;
        }
        if (lus == 0)
            break;
        octets.append(bloc, lus);
        if (octets.size() > TAILLE_MAXIMALE) {
            FRaisonLecture = QStringLiteral("le fichier est trop volumineux");
            return;
        }
    }
    lis(octets);
    if (FRaisonLecture.isEmpty())
        FIdentiteLue = TIdentiteFichier::de(etat);
}

TFichierIni TFichierIni::deTexte(const QByteArray &aOctets)
{
    TFichierIni ini;
    ini.lis(aOctets);
    return ini;
}

void TFichierIni::lis(const QByteArray &aOctets)
{
    FOctets = aOctets;
    if (aOctets.isEmpty())
        return;
    try {
        const TCopieEnMemoire memoire(aOctets);
        std::optional<TCopiePrivee> copie;
        if (!memoire.estPrete())
            copie.emplace(aOctets);
        const QSettings reglages(copie ? copie->chemin() : memoire.chemin(), QSettings::IniFormat);
        for (const QString &cle : reglages.allKeys())
            FValeurs.insert(cle, reglages.value(cle));
        // Read as the library reads it, but not written: what it could not make out would go.
        if (reglages.status() != QSettings::NoError)
            FRaisonLecture = QStringLiteral("une partie de son texte n'est pas lisible comme des réglages");
    } catch (const Exception &e) {
        FValeurs.clear();
        FRaisonLecture = e.message();
    }
}

QVariant TFichierIni::valeur(const QString &aCle) const
{
    const auto fixee = FFixees.constFind(aCle);
    return fixee != FFixees.cend() ? *fixee : FValeurs.value(aCle);
}

bool TFichierIni::contient(const QString &aCle) const
{
    return FFixees.contains(aCle) || FValeurs.contains(aCle);
}

QStringList TFichierIni::toutesLesCles() const
{
    QStringList cles = FValeurs.keys();
    for (const QString &cle : FFixees.keys())
        if (!FValeurs.contains(cle))
            cles << cle;
    cles.sort();
    return cles;
}

QStringList TFichierIni::cles(const QString &aSection) const
{
    const QString debut = aSection.isEmpty() ? QString() : aSection + QLatin1Char('/');
    QStringList cles;
    for (const QString &cle : toutesLesCles())
        if (aSection.isEmpty() ? !cle.contains(QLatin1Char('/')) : cle.startsWith(debut))
            cles << cle.mid(debut.size());
    return cles;
}

void TFichierIni::fixe(const QString &aCle, const QString &aTexte)
{
    FFixees.insert(aCle, aTexte);
}

void TFichierIni::fixe(const QString &aCle, int aEntier)
{
    FFixees.insert(aCle, aEntier);
}

void TFichierIni::fixe(const QString &aCle, bool aBooleen)
{
    FFixees.insert(aCle, aBooleen);
}

QByteArray TFichierIni::texte() const
{
    if (FFixees.isEmpty())
        return FOctets;
    const TCopiePrivee copie(FOctets);
    {
        QSettings reglages(copie.chemin(), QSettings::IniFormat);
        // The copy is thrown away: the file itself is replaced atomically, and synced, below.
        reglages.setAtomicSyncRequired(false);
        for (auto it = FFixees.cbegin(); it != FFixees.cend(); ++it)
            reglages.setValue(it.key(), it.value());
        reglages.sync();
        if (reglages.status() != QSettings::NoError)
            throw Exception(
                QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: les réglages n'ont pas pu être "
                               "écrits dans le dossier temporaire \"%2\"")
                    .arg(FFichier, QFileInfo(copie.chemin()).absolutePath()));
    }
    // Some texts the library reads it cannot write back (a key ending with a slash): a text it
    // would not read again whole, every key there, is never written.
    const QByteArray octets = copie.relis();
    const TFichierIni relu = deTexte(octets);
    QSet<QString> cles;
    for (const QString &cle : relu.toutesLesCles())
        cles.insert(cleNormalisee(cle));
    bool entier = relu.raisonLecture().isEmpty();
    for (const QString &cle : toutesLesCles())
        entier = entier && cles.contains(cleNormalisee(cle));
    if (!entier)
        throw Exception(QStringLiteral("Impossible d'écrire le fichier \"%1\"\u00A0: les réglages ne pourraient pas "
                                       "être relus tels quels\u00A0; il reste tel quel")
                            .arg(FFichier));
    return octets;
}

void TFichierIni::ecris() const
{
    // What could not be read would be lost: only the keys set would be written.
    if (!FRaisonLecture.isEmpty() || !FIdentiteLue)
        throw Exception(
            QStringLiteral(
                "Impossible d'écrire le fichier \"%1\"\u00A0: il n'a pas pu être lu (%2)\u00A0; il reste tel quel")
                .arg(FFichier, FRaisonLecture));
    const QByteArray octets = texte();
    // Hers alone wherever it lies: in a folder her group writes, her answers stay her own.
    TFichierAtomique fichier(FFichier, TPermissionsFichier::privees, TLiensCible::refuses);
    // Never over a file that came or changed since it was read: its keys would be lost.
    fichier.exigeCible(*FIdentiteLue);
    fichier.ecrire(octets);
    fichier.valider();
}

} // namespace zk

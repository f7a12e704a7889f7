#include "zk/src/RoutinesWindows.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"

#include "zk/BuildInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk {

namespace {

QString avecSeparateurFinal(const QString &aDossier)
{
    if (aDossier.isEmpty() || aDossier.endsWith(QLatin1Char('/')))
        return aDossier;
    return aDossier + QLatin1Char('/');
}

QString emplacement(QStandardPaths::StandardLocation aEmplacement)
{
    return avecSeparateurFinal(QStandardPaths::writableLocation(aEmplacement));
}

QString cheminExecutable()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QString renvoieDossierTelechargements()
{
    return emplacement(QStandardPaths::DownloadLocation);
}

QString renvoieDossierWindows()
{
    return qEnvironmentVariable("WINDIR");
}

QString renvoieDossierBureau()
{
    return emplacement(QStandardPaths::DesktopLocation);
}

QString renvoieDossierDocuments()
{
    return emplacement(QStandardPaths::DocumentsLocation);
}

QString renvoieDossierTemporaire()
{
    const QString canonique = QDir(QDir::tempPath()).canonicalPath();
    return avecSeparateurFinal(canonique.isEmpty() ? QDir::tempPath() : canonique);
}

QString renvoieDossierProgrammes()
{
    return QStringLiteral("/usr/");
}

QString renvoieDossierDonneesApplication()
{
    return emplacement(QStandardPaths::GenericDataLocation);
}

QString renvoieDossierExecutable()
{
    return avecSeparateurFinal(QFileInfo(cheminExecutable()).absolutePath());
}

QString renvoieVersionFichier(const QString &aFichier, bool aAvecBuild)
{
    if (!aFichier.isEmpty() &&
        QFileInfo(aFichier).canonicalFilePath() != QFileInfo(cheminExecutable()).canonicalFilePath())
        return QString();
    QString version = QStringLiteral("%1.%2.%3")
                          .arg(buildinfo::versionMajeure)
                          .arg(buildinfo::versionMineure)
                          .arg(buildinfo::versionPatch);
    if (aAvecBuild)
        version += QStringLiteral(".0");
    return version;
}

namespace {

std::atomic<TVerrouFichier::TCrochetAvantVerrou> crochetAvantVerrou{nullptr};

// Tries before giving up when the name leads to another file each time (a run that ended
// removed it between the opening and the lock).
constexpr int ESSAIS_VERROU = 5;

bool memeFichier(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the descriptor holds from its start, at most 4 KiB.
QByteArray contenuDe(int aDescripteur)
{
    QByteArray contenu(4096, Qt::Uninitialized);
    ssize_t lus;
    do
        lus = ::pread(aDescripteur, contenu.data(), static_cast<size_t>(contenu.size()), 0);
    while (lus < 0 && errno == EINTR);
    contenu.resize(lus > 0 ? lus : 0);
    return contenu;
}

// What a refusal adds of another account's entry: whose it is, as it is told.
QString dontProprietaire(const struct stat &aEtat)
{
    return estProprietaireASoi(aEtat) ? QString()
                                      : QStringLiteral(", et %1").arg(raisonAutreProprietaire(proprietaireDe(aEtat)));
}

// In a folder whose group may write (several accounts use it in turn), the lock file is the
// group's too, so that each of them may test it: the folder's group, with its read and write
// bits, whatever the umask. A file of another account is left as it is.
void partageAvecLeGroupe(int aFichier, const struct stat &aEtat, const struct stat &aDossier)
{
    if ((aDossier.st_mode & S_IWGRP) == 0 || !estProprietaireASoi(aEtat))
        return;
    if (aEtat.st_gid != aDossier.st_gid)
        (void)::fchown(aFichier, static_cast<uid_t>(-1), aDossier.st_gid);
    if ((aEtat.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        (void)::fchmod(aFichier, (aEtat.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

} // namespace

void TVerrouFichier::fixeCrochetAvantVerrou(TCrochetAvantVerrou aCrochet)
{
    crochetAvantVerrou.store(aCrochet);
}

TVerrouFichier::TVerrouFichier(QString aChemin) : FChemin(std::move(aChemin))
{
    prends();
}

void TVerrouFichier::refuse(TRefusVerrou aRefus, const QString &aRaison, qint64 aProprietaire)
{
    FEtat = TEtatVerrou::tevRefuse;
    FRefus = aRefus;
    FProprietaire = aProprietaire;
    FRaison = aRaison;
}

void TVerrouFichier::prends()
{
    const QFileInfo info(FChemin);
    const QByteArray nom = QFile::encodeName(info.fileName());
    const auto impossible = [this](int aErreur) {
        FRaison = QStringLiteral("Le fichier de verrou %1 ne peut pas être ouvert\u00A0: %2")
                      .arg(FChemin, messageErreurSysteme(aErreur));
    };
    // The folder held for the whole run: the name is checked and removed there, whatever
    // becomes of the folder's path.
    int dossier = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier < 0 && errno == EACCES)
        dossier = ::open(QFile::encodeName(info.absolutePath()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    FDossier = TDescripteur(dossier);
    struct stat etatDossier
    {};
    if (!FDossier.estOuvert() || ::fstat(FDossier.get(), &etatDossier) != 0)
        return impossible(errno);
    const mode_t mode = (etatDossier.st_mode & S_IWGRP) != 0 ? 0660 : 0600;
    for (int essai = 0; essai < ESSAIS_VERROU; ++essai) {
        // Made by this run when nothing stands there, else opened; never through a link.
        constexpr int drapeaux = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
        bool nouveau = true;
        int fd;
        do
            fd = ::openat(FDossier.get(), nom.constData(), drapeaux | O_CREAT | O_EXCL, mode);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno == EEXIST) {
            nouveau = false;
            do
                fd = ::openat(FDossier.get(), nom.constData(), drapeaux);
            while (fd < 0 && errno == EINTR);
        }
        TDescripteur fichier(fd);
        struct stat etat
        {};
        if (!fichier.estOuvert()) {
            const int erreur = errno;
            // Gone between the two openings: its holder ended.
            if (erreur == ENOENT && !nouveau)
                continue;
            if (::fstatat(FDossier.get(), nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0) {
                if (S_ISLNK(etat.st_mode))
                    return refuse(TRefusVerrou::lien,
                                  QStringLiteral("Le fichier de verrou \"%1\" ne peut pas servir de verrou\u00A0: %2")
                                      .arg(FChemin, raisonPasASoi(etat)),
                                  proprietaireDe(etat));
                // Another account's file that she may not write: an older version made its lock
                // file for its owner alone. Nothing proves that no run holds it.
                if (S_ISREG(etat.st_mode) && !estProprietaireASoi(etat) && (erreur == EACCES || erreur == EPERM))
                    return refuse(TRefusVerrou::illisible,
                                  QStringLiteral("Le fichier de verrou \"%1\" ne peut pas être ouvert\u00A0: %2, qui "
                                                 "seul peut l'ouvrir en écriture")
                                      .arg(FChemin, raisonAutreProprietaire(proprietaireDe(etat))),
                                  proprietaireDe(etat));
            }
            return impossible(erreur);
        }
        if (::fstat(fichier.get(), &etat) != 0)
            return impossible(errno);
        if (!S_ISREG(etat.st_mode))
            return refuse(TRefusVerrou::pasOrdinaire,
                          QStringLiteral("Le fichier de verrou \"%1\" ne peut pas servir de verrou\u00A0: ce n'est pas "
                                         "un fichier ordinaire%2")
                              .arg(FChemin, dontProprietaire(etat)),
                          proprietaireDe(etat));
        // Removed since it was opened: its holder ended.
        if (etat.st_nlink == 0)
            continue;
        // Another name of the same file elsewhere (a hard link) would be written through.
        if (etat.st_nlink > 1)
            return refuse(TRefusVerrou::plusieursNoms,
                          QStringLiteral("Le fichier de verrou \"%1\" ne peut pas servir de verrou\u00A0: il porte "
                                         "aussi d'autres noms (liens physiques)%2")
                              .arg(FChemin, dontProprietaire(etat)),
                          proprietaireDe(etat));
        const int modes = ::fcntl(fichier.get(), F_GETFL);
        if (modes >= 0)
            (void)::fcntl(fichier.get(), F_SETFL, modes & ~O_NONBLOCK);
        if (nouveau)
            (void)::fchmod(fichier.get(), mode);
        else
            partageAvecLeGroupe(fichier.get(), etat, etatDossier);
        if (nouveau && (etatDossier.st_mode & S_IWGRP) != 0 && etat.st_gid != etatDossier.st_gid)
            (void)::fchown(fichier.get(), static_cast<uid_t>(-1), etatDossier.st_gid);
        if (const TCrochetAvantVerrou crochet = crochetAvantVerrou.load())
            crochet(FChemin);
        int resultat;
        do
            resultat = ::flock(fichier.get(), LOCK_EX | LOCK_NB);
        while (resultat != 0 && errno == EINTR);
        const int erreur = errno;
        // The name must still lead to the file locked: a holder that ended removed it.
        struct stat aSonNom
        {};
        const bool toujours = ::fstatat(FDossier.get(), nom.constData(), &aSonNom, AT_SYMLINK_NOFOLLOW) == 0 &&
                              memeFichier(aSonNom, etat);
        if (resultat != 0 && erreur != EWOULDBLOCK) {
            FRaison = QStringLiteral("Le fichier de verrou %1 ne peut pas être verrouillé\u00A0: %2")
                          .arg(FChemin, messageErreurSysteme(erreur));
            return;
        }
        if (!toujours)
            continue;
        FContenuPrecedent = contenuDe(fichier.get());
        // Only a live holder means another run; what it wrote there names it.
        if (resultat != 0) {
            FEtat = TEtatVerrou::tevTenuAilleurs;
            FRaison = QStringLiteral("Le fichier de verrou %1 est tenu par un autre programme en cours.").arg(FChemin);
            return;
        }
        FDescripteur = std::move(fichier);
        FNouveau = nouveau;
        FEtat = TEtatVerrou::tevAcquis;
        return;
    }
    refuse(TRefusVerrou::instable,
           QStringLiteral("Le fichier de verrou \"%1\" ne peut pas servir de verrou\u00A0: son nom a mené à un autre "
                          "fichier à chaque essai")
               .arg(FChemin),
           -1);
}

bool TVerrouFichier::ecrisContenu(const QByteArray &aOctets) const
{
    if (!estAcquis())
        return false;
    ssize_t ecrits;
    do
        ecrits = ::pwrite(FDescripteur.get(), aOctets.constData(), static_cast<size_t>(aOctets.size()), 0);
    while (ecrits < 0 && errno == EINTR);
    return ecrits == aOctets.size() && ::ftruncate(FDescripteur.get(), aOctets.size()) == 0;
}

// Closing the descriptor releases the lock: the file is removed first, while it is still held,
// so that no other run takes a file about to go.
TVerrouFichier::~TVerrouFichier()
{
    if (!FRetirer || !estAcquis())
        return;
    const QByteArray nom = QFile::encodeName(QFileInfo(FChemin).fileName());
    struct stat tenu
    {};
    struct stat aSonNom
    {};
    if (::fstat(FDescripteur.get(), &tenu) == 0 &&
        ::fstatat(FDossier.get(), nom.constData(), &aSonNom, AT_SYMLINK_NOFOLLOW) == 0 && memeFichier(tenu, aSonNom))
        (void)::unlinkat(FDossier.get(), nom.constData(), 0);
}

std::unique_ptr<TVerrouFichier> creeMutex(const QString &aNom)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return std::make_unique<TVerrouFichier>(avecSeparateurFinal(dossier) + aNom + QStringLiteral(".lock"));
}

TCommandeRedemarrage renvoieCommandeRedemarrage(const QString &aExecutable, const QStringList &aArguments)
{
    TCommandeRedemarrage commande;
    commande.programme = QStringLiteral("/bin/sh");
    commande.arguments = {QStringLiteral("-c"), QStringLiteral("sleep 3; exec \"$0\" \"$@\""), aExecutable};
    commande.arguments += aArguments;
    return commande;
}

bool redemarreProgramme()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    const TCommandeRedemarrage commande =
        renvoieCommandeRedemarrage(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    QCoreApplication::processEvents();
    if (!QProcess::startDetached(commande.programme, commande.arguments, QDir::tempPath()))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::quit();
    return true;
}

} // namespace zk

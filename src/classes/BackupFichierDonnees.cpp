#include "src/classes/BackupFichierDonnees.h"

#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/SuiviSession.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/Descripteur.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Exception.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ModesCreation.h"
#include "zk/src/RoutinesWindows.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

namespace {

const QString PREFIXE_SECOURS = QStringLiteral("secours_");
const QString PREFIXE_NON_SAUVEGARDE = QStringLiteral("non_sauvegarde_");
const QString PREFIXE_ENDOMMAGE = QStringLiteral("endommage_");
const QString PREFIXE_REMPLACE = QStringLiteral("remplace_");

const QRegularExpression &motifNomBackup()
{
    static const QRegularExpression motif(QStringLiteral(
        R"(^[0-9]{4}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_NE_SURTOUT_PAS_EFFACER\.hrxdonnees$)"));
    return motif;
}

// The backup folder opened and checked, as reading opens it (made when missing with
// TCreationDossier::avec). Fails with a zk::Exception that gives the reason of the refusal.
zk::TDossierOuvert ouvreRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements,
                                             zk::TCreationDossier aCreation)
{
    zk::TDossierOuvert dossier;
    if (const QString raison = renvoieLieuSauvegarde(aEmplacements).ouvre(aCreation, dossier); !raison.isEmpty())
        throw zk::Exception(raison);
    return dossier;
}

// The data file (or the autosave's file beside it) opened for a copy: the folder it lies in is
// the user's data folder, trusted as it is.
class TSourceSauvegarde
{
public:
    explicit TSourceSauvegarde(const QString &aChemin)
        : FChemin(aChemin), FFichier(::open(QFile::encodeName(aChemin).constData(), O_RDONLY | O_CLOEXEC))
    {
        struct stat etat{};
        if (!FFichier.estOuvert() || ::fstat(FFichier.get(), &etat) != 0)
            throw echec(errno);
        FDerniereEcriture = zk::derniereEcritureDe(etat);
    }
    const QDateTime &derniereEcriture() const { return FDerniereEcriture; }
    // Read until the system says end of file: the size that a file reports is not trusted.
    zk::TSourceCopie lecture() const
    {
        return [this](char *aTampon, qint64 aTaille) -> qint64 {
            for (;;) {
                const ssize_t lus = ::read(FFichier.get(), aTampon, static_cast<size_t>(aTaille));
                if (lus >= 0)
                    return lus;
                if (errno != EINTR)
                    throw echec(errno);
            }
        };
    }

private:
    zk::Exception echec(int aErreur) const
    {
        return zk::Exception(QStringLiteral("Impossible de lire le fichier \"%1\"\u00A0: %2")
                                 .arg(FChemin, zk::messageErreurSysteme(aErreur)));
    }

    QString FChemin;
    zk::TDescripteur FFichier;
    QDateTime FDerniereEcriture;
};

// The dated copy of aCheminCompletFichier in the backup folder aDossier (aRepertoire as the
// user names it); answers its full name.
QString copieSauvegarde(const QString &aCheminCompletFichier, const QString &aRepertoire,
                        const zk::TDossierOuvert &aDossier)
{
    const TSourceSauvegarde source(aCheminCompletFichier);
    const QString nom = renvoieNomFichierBackup(source.derniereEcriture());
    ZK_TRACE(u"nomCompletFichierBackup", aRepertoire + nom);
    // As a copy made by the system, the backup keeps the source's last-write time.
    zk::ecrisCopie(aDossier, nom, source.lecture(), source.derniereEcriture());
    return aRepertoire + nom;
}

// The backups of the folder opened, oldest first: the names of a backup's form that are not
// folders.
QStringList backupsDuDossier(const zk::TDossierOuvert &aDossier)
{
    QStringList noms = zk::listeDossierOuvert(aDossier);
    noms.removeIf([&aDossier](const QString &nom) {
        struct stat etat{};
        return !estNomFichierBackup(nom) ||
               ::fstatat(aDossier.FDescripteur.get(), QFile::encodeName(nom).constData(), &etat,
                         AT_SYMLINK_NOFOLLOW) != 0 ||
               S_ISDIR(etat.st_mode);
    });
    std::sort(noms.begin(), noms.end());
    return noms;
}

void tourneDansDossier(const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                       const QStringList &aEpargnees)
{
    QStringList backups = backupsDuDossier(aDossier);
    for (qsizetype i = 0; i < backups.size(); ++i)
        ZK_TRACE(QStringLiteral("Fichier %1 : %2").arg(i + 1).arg(backups.at(i)));
    ZK_TRACE(u"Nombre de fichiers actuellement dans le répertoire de sauvegarde", backups.size());
    ZK_TRACE(u"Nombre maximum de fichiers de sauvegarde autorisé", NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE);
    if (backups.size() <= NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE)
        return;
    const qsizetype aEffacer = backups.size() - (NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1);
    for (const QString &epargnee : aEpargnees)
        backups.removeOne(QFileInfo(epargnee).fileName());
    for (qsizetype i = 0; i < aEffacer && i < backups.size(); ++i) {
        const QString chemin = aRepertoire + backups.at(i);
        ZK_TRACE(u"On doit effacer", chemin);
        if (const QString raison = zk::effaceDansDossier(aDossier, backups.at(i)); !raison.isEmpty())
            throw zk::Exception(
                QStringLiteral("Impossible d'effacer l'ancienne sauvegarde \"%1\"\u00A0: %2").arg(chemin, raison));
    }
}

// aPrefixe then a backup's name.
bool estNomBackupPrefixe(const QString &aNomFichier, const QString &aPrefixe)
{
    return aNomFichier.startsWith(aPrefixe) && estNomFichierBackup(aNomFichier.mid(aPrefixe.size()));
}

} // namespace

QString renvoieNomFichierBackup(const QDateTime &aDerniereEcriture)
{
    return aDerniereEcriture.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss_")) +
           QStringLiteral("NE_SURTOUT_PAS_EFFACER.hrxdonnees");
}

bool estNomFichierBackup(const QString &aNomFichier)
{
    if (!motifNomBackup().match(aNomFichier).hasMatch())
        return false;
    // Date and time apart: a local time that a change of hour skips is still a backup's.
    const auto champ = [&aNomFichier](int aDebut, int aLongueur) {
        return QStringView(aNomFichier).mid(aDebut, aLongueur).toInt();
    };
    return QDate::isValid(champ(0, 4), champ(5, 2), champ(8, 2)) &&
           QTime::isValid(champ(11, 2), champ(14, 2), champ(17, 2));
}

QStringList listeFichiersBackup(const QString &aRepertoire)
{
    const QDir dossier(aRepertoire);
    if (!dossier.exists() || !dossier.isReadable())
        throw zk::Exception(
            QStringLiteral("Impossible de lire le contenu du répertoire de sauvegarde \"%1\"").arg(aRepertoire));
    QStringList noms = dossier.entryList({QStringLiteral("*.hrxdonnees")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    noms.removeIf([](const QString &nom) { return !estNomFichierBackup(nom); });
    // The names begin with the date: in code-unit order, the oldest come first.
    std::sort(noms.begin(), noms.end());
    return noms;
}

QString backupFichierDonnees(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                             const TEmplacementsFichiers &aEmplacements, TRotationSauvegardes aRotation)
{
    ZK_TRACE_ROUTINE("backupFichierDonnees");
    ZK_TRACE(u"aCheminCompletFichier", aCheminCompletFichier);

    // An unreadable data file is not copied: it would push good backups out.
    if (!QFileInfo(aCheminCompletFichier).isFile() || !estModeNormal(aModeFonctionnement))
        return QString();

    const QString repertoire = renvoieRepertoireSauvegarde(aEmplacements);
    // Written only where it may be read back, from the folder that was checked.
    const zk::TDossierOuvert dossier = ouvreRepertoireSauvegarde(aEmplacements, zk::TCreationDossier::avec);
    ZK_TRACE(QStringLiteral("On se place dans le répertoire \"%1\"").arg(repertoire));

    if (aRotation == TRotationSauvegardes::avant)
        tourneDansDossier(dossier, repertoire, {});
    return copieSauvegarde(aCheminCompletFichier, repertoire, dossier);
}

void tourneSauvegardes(const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees)
{
    ZK_TRACE_ROUTINE("tourneSauvegardes");
    tourneDansDossier(ouvreRepertoireSauvegarde(aEmplacements, zk::TCreationDossier::sans),
                      renvoieRepertoireSauvegarde(aEmplacements), aEpargnees);
}

QString renvoieNomFichierEndommage(const QDateTime &aDerniereEcriture)
{
    return PREFIXE_ENDOMMAGE + renvoieNomFichierBackup(aDerniereEcriture);
}

bool estNomFichierEndommage(const QString &aNomFichier)
{
    return estNomBackupPrefixe(aNomFichier, PREFIXE_ENDOMMAGE);
}

QString renvoieNomFichierRemplace(const QDateTime &aDerniereEcriture)
{
    return PREFIXE_REMPLACE + renvoieNomFichierBackup(aDerniereEcriture);
}

bool estNomFichierRemplace(const QString &aNomFichier)
{
    return estNomBackupPrefixe(aNomFichier, PREFIXE_REMPLACE);
}

namespace {

// Where a data file is kept before it is replaced, in this order: the backup folder, beside the
// data file (its folder admits whoever may write the data file, and may be a link), then the
// emergency copies' places of the user's own.
std::vector<zk::TDossierPrive> lieuxCopieAvantRemplacement(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux{renvoieLieuSauvegarde(aEmplacements),
                                         {renvoieRepertoireDonnees(aEmplacements), QString(),
                                          renvoieEcrivainsDonnees(aEmplacements), zk::TLiensBase::suivis}};
    const QString sauvegardes = lieux.front().chemin();
    for (zk::TDossierPrive &lieu : renvoieLieuxSecours(aEmplacements))
        if (lieu.chemin() != sauvegardes)
            lieux.push_back(std::move(lieu));
    return lieux;
}

// The name a copy kept before a replacement takes in aDossier: a backup's among the backups
// (the same name is the same file, written at the same second), else one that names no file
// yet, its date moved on by a second at a time: another file is never replaced.
QString nomCopieAvantRemplacement(const zk::TDossierOuvert &aDossier, bool aParmiSauvegardes,
                                  TModesFonctionnement aModeFonctionnement, const QDateTime &aDerniereEcriture)
{
    const bool normal = estModeNormal(aModeFonctionnement);
    if (normal && aParmiSauvegardes)
        return renvoieNomFichierBackup(aDerniereEcriture);
    QDateTime date = aDerniereEcriture;
    for (;;) {
        const QString nom = normal ? renvoieNomFichierRemplace(date) : renvoieNomFichierEndommage(date);
        struct stat etat{};
        if (::fstatat(aDossier.FDescripteur.get(), QFile::encodeName(nom).constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
            return nom;
        date = date.addSecs(1);
    }
}

// Runs aDansLieu(folder opened, its path, among the backups) in the first place admitted that
// answers without failing; the backup folder's reason when none does.
template <typename F>
QString dansPremierLieuAdmis(const TEmplacementsFichiers &aEmplacements, F aDansLieu)
{
    QString raisonSauvegardes;
    bool parmiSauvegardes = true;
    for (const zk::TDossierPrive &lieu : lieuxCopieAvantRemplacement(aEmplacements)) {
        zk::TDossierOuvert dossier;
        QString raison = lieu.ouvre(zk::TCreationDossier::avec, dossier);
        if (raison.isEmpty()) {
            try {
                return aDansLieu(dossier, parmiSauvegardes ? renvoieRepertoireSauvegarde(aEmplacements) : lieu.chemin(),
                                 parmiSauvegardes);
            } catch (const zk::Exception &e) {
                raison = e.message();
            }
        }
        ZK_TRACE(u"Copie avant remplacement : lieu écarté", raison);
        if (parmiSauvegardes)
            raisonSauvegardes = raison;
        parmiSauvegardes = false;
    }
    throw zk::Exception(raisonSauvegardes);
}

} // namespace

QString renvoieCopieAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                      const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo source(aCheminCompletFichier);
    if (!source.isFile())
        return QString();
    const QDateTime date = source.lastModified();
    return dansPremierLieuAdmis(aEmplacements, [&](const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                                                   bool aParmiSauvegardes) {
        return aRepertoire + nomCopieAvantRemplacement(aDossier, aParmiSauvegardes, aModeFonctionnement, date);
    });
}

QString conserveAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                  const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("conserveAvantRemplacement");
    if (!QFileInfo(aCheminCompletFichier).isFile())
        return QString();
    return dansPremierLieuAdmis(aEmplacements, [&](const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                                                   bool aParmiSauvegardes) {
        // Among the backups, a readable file is one of them, its rotation deferred.
        if (aParmiSauvegardes && estModeNormal(aModeFonctionnement))
            return copieSauvegarde(aCheminCompletFichier, aRepertoire, aDossier);
        // Else kept apart from the rotation: the only copy of what the file held.
        const TSourceSauvegarde source(aCheminCompletFichier);
        const QString nom =
            nomCopieAvantRemplacement(aDossier, aParmiSauvegardes, aModeFonctionnement, source.derniereEcriture());
        ZK_TRACE(u"On conserve le fichier de données", aRepertoire + nom);
        zk::ecrisCopie(aDossier, nom, source.lecture(), source.derniereEcriture());
        return aRepertoire + nom;
    });
}

QString messageCopieHorsSauvegardes(const QString &aCopie, const TEmplacementsFichiers &aEmplacements)
{
    if (aCopie.isEmpty() ||
        QDir(QFileInfo(aCopie).absolutePath()) == QDir(renvoieRepertoireSauvegarde(aEmplacements)))
        return QString();
    const QString chemin = QDir::toNativeSeparators(aCopie);
    // « Récupérer » refuses a file it cannot read: it is named only for a readable one.
    QString message = estNomFichierEndommage(QFileInfo(aCopie).fileName())
                          ? QStringLiteral("Votre fichier de données précédent, illisible, est gardé tel quel dans le "
                                           "fichier « %1 ».")
                                .arg(chemin)
                          : QStringLiteral("Votre fichier de données précédent est gardé dans le fichier « %1 », que "
                                           "« Récupérer un fichier de données » (menu Fichier, Outils) peut reprendre.")
                                .arg(chemin);
    // Why, when the folder is refused; a write that failed there is in the trace.
    const QString raison = renvoieLieuSauvegarde(aEmplacements).raison(zk::TCreationDossier::sans);
    message += raison.isEmpty() ? QStringLiteral(" Il n'a pas pu être copié dans vos sauvegardes.")
                                : QStringLiteral(" Il n'a pas pu être copié dans vos sauvegardes, car leur dossier "
                                                 "n'est pas sûr\u00A0: %1")
                                      .arg(raison);
    return message;
}

QString renvoieNomFichierSecours(const QDateTime &aDateCopie)
{
    return PREFIXE_SECOURS + renvoieNomFichierBackup(aDateCopie);
}

bool estNomFichierSecours(const QString &aNomFichier)
{
    return estNomBackupPrefixe(aNomFichier, PREFIXE_SECOURS);
}

namespace {

// This data folder's own folder in the places that every data folder of the user shares:
// named after the folder itself, whatever link it was reached through.
QString dossierSecoursPropre(const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo repertoire(renvoieRepertoireDonnees(aEmplacements));
    QString donnees = repertoire.canonicalFilePath();
    if (donnees.isEmpty())
        donnees = QDir::cleanPath(repertoire.absoluteFilePath());
    return PREFIXE_SECOURS +
           QString::fromLatin1(QCryptographicHash::hash(donnees.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The user's own folder of the temporary folder; the folders made when it is refused add
// "-XXXXXX" to its name.
QString nomDossierTemporaire()
{
    return QStringLiteral("Horaxis-%1").arg(::geteuid());
}

// The form of the names that mkdtemp gives: the prefix, then six letters or digits.
bool estNomDossierImprevisible(const QString &aNom)
{
    const QString prefixe = nomDossierTemporaire() + QLatin1Char('-');
    const QString suffixe = aNom.mid(prefixe.size());
    return aNom.startsWith(prefixe) && suffixe.size() == 6 &&
           std::all_of(suffixe.cbegin(), suffixe.cend(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

zk::TDossierPrive lieuImprevisible(const QString &aNom, const TEmplacementsFichiers &aEmplacements)
{
    return {zk::renvoieDossierTemporaire(), aNom + QLatin1Char('/') + dossierSecoursPropre(aEmplacements)};
}

// Why the folder aNom of the temporary folder is not one of those the program makes there when
// the fixed one is refused (in French), empty when it is: its form of name, then, opened from
// the temporary folder, the user's own, nobody else writing there, no link, mode 0700.
QString raisonDossierImprevisible(const QString &aNom)
{
    const zk::TDossierPrive dossier{zk::renvoieDossierTemporaire(), aNom};
    if (!estNomDossierImprevisible(aNom))
        return zk::raisonSurChemin(dossier.chemin(), QStringLiteral("ce n'est pas un dossier de copies de secours"));
    zk::TDossierOuvert ouvert;
    if (QString raison = dossier.ouvre(zk::TCreationDossier::sans, ouvert); !raison.isEmpty())
        return raison;
    struct stat etat{};
    if (::fstat(ouvert.FDescripteur.get(), &etat) != 0)
        return zk::raisonSurChemin(ouvert.FChemin, zk::messageErreurSysteme(errno));
    if ((etat.st_mode & 07777) != 0700)
        return zk::raisonSurChemin(ouvert.FChemin, QStringLiteral("son mode n'est pas 0700"));
    return QString();
}

// Every place where a copy may lie: the three fixed ones, then those made when they were refused.
std::vector<zk::TDossierPrive> tousLesLieuxSecours(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux = renvoieLieuxSecours(aEmplacements);
    for (zk::TDossierPrive &lieu : renvoieLieuxSecoursImprevisibles(aEmplacements))
        lieux.push_back(std::move(lieu));
    return lieux;
}

} // namespace

std::vector<zk::TDossierPrive> renvoieLieuxSecours(const TEmplacementsFichiers &aEmplacements)
{
    const QString propre = dossierSecoursPropre(aEmplacements);
    QString etat = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(etat))
        etat = QDir::homePath() + QStringLiteral("/.local/state");
    // The backup folder lies beside the data file, as trusted as it, and may be a link to a
    // folder elsewhere; the other two are this user's alone. The temporary folder is
    // everybody's: only inside a folder of this user's own.
    return {renvoieLieuSauvegarde(aEmplacements),
            {etat, QStringLiteral("Horaxis/") + propre},
            {zk::renvoieDossierTemporaire(), nomDossierTemporaire() + QLatin1Char('/') + propre}};
}

QString creeLieuSecoursImprevisible(const TEmplacementsFichiers &aEmplacements, zk::TDossierPrive &aLieu,
                                    zk::TDossierOuvert &aDossier)
{
    ZK_TRACE_ROUTINE("creeLieuSecoursImprevisible");
    const QString temporaire = zk::renvoieDossierTemporaire();
    QByteArray modele = QFile::encodeName(temporaire + nomDossierTemporaire() + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(modele.data()))
        return zk::raisonSurChemin(temporaire, zk::messageErreurSysteme(errno));
    const QString nom = QFileInfo(QFile::decodeName(modele)).fileName();
    ZK_TRACE(u"Nouveau dossier pour la copie de secours", temporaire + nom);
    // Used as the start will read it: opened from the temporary folder, then checked.
    if (QString raison = raisonDossierImprevisible(nom); !raison.isEmpty())
        return raison;
    aLieu = lieuImprevisible(nom, aEmplacements);
    return aLieu.ouvre(zk::TCreationDossier::avec, aDossier);
}

std::vector<zk::TDossierPrive> renvoieLieuxSecoursImprevisibles(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<zk::TDossierPrive> lieux;
    const QStringList noms =
        QDir(zk::renvoieDossierTemporaire())
            .entryList({nomDossierTemporaire() + QStringLiteral("-*")},
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &nom : noms) {
        if (const QString raison = raisonDossierImprevisible(nom); !raison.isEmpty()) {
            ZK_TRACE(u"Dossier de copies de secours ignoré", raison);
            continue;
        }
        lieux.push_back(lieuImprevisible(nom, aEmplacements));
    }
    return lieux;
}

zk::TCopieRelue relisSauvegarde(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                zk::TLectureOctets aLecture)
{
    const QFileInfo info(aChemin);
    const QString dossier = QDir::cleanPath(info.absolutePath());
    for (const zk::TDossierPrive &lieu : renvoieLieuxSecours(aEmplacements))
        if (QDir(lieu.chemin()).absolutePath() == dossier)
            return zk::relisCopie(lieu, info.fileName(), aLecture, zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER);
    zk::TCopieRelue copie;
    // In a folder made when the fixed ones were refused: that folder qualifies first.
    if (const QString nom = QFileInfo(dossier).dir().dirName(); estNomDossierImprevisible(nom)) {
        const zk::TDossierPrive lieu = lieuImprevisible(nom, aEmplacements);
        if (QDir(lieu.chemin()).absolutePath() == dossier) {
            copie.FRaison = raisonDossierImprevisible(nom);
            return copie.estSure()
                       ? zk::relisCopie(lieu, info.fileName(), aLecture, zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER)
                       : copie;
        }
    }
    copie.FRaison = QStringLiteral("\"%1\"\u00A0: ce dossier n'est pas un dossier de sauvegarde")
                        .arg(QDir::toNativeSeparators(dossier));
    return copie;
}

QString raisonSauvegardeNonSure(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    return relisSauvegarde(aChemin, aEmplacements, zk::TLectureOctets::sans).FRaison;
}

namespace {

// A file that may be read back, else traced.
bool estSauvegardeSure(const QString &aChemin, const TEmplacementsFichiers &aEmplacements)
{
    const QString raison = raisonSauvegardeNonSure(aChemin, aEmplacements);
    if (!raison.isEmpty())
        ZK_TRACE(u"Sauvegarde ignorée : un autre utilisateur pourrait l'avoir écrite", raison);
    return raison.isEmpty();
}

// The date of a backup's or an emergency copy's name, else the file's last write.
QDateTime dateSauvegarde(const QString &aChemin)
{
    QString nom = QFileInfo(aChemin).fileName();
    if (estNomFichierSecours(nom))
        nom = nom.mid(PREFIXE_SECOURS.size());
    const QDateTime date = QDateTime::fromString(nom.left(19), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    return date.isValid() ? date : QFileInfo(aChemin).lastModified();
}

enum class TCandidats : bool { copiesSecours, tous };

// The newest backup or emergency copy whose name's date comes after the data file's (the
// emergency copies alone with TCandidats::copiesSecours).
std::optional<TSauvegardePlusRecente> plusRecenteParLesDates(const QFileInfo &aDonnees,
                                                             const TEmplacementsFichiers &aEmplacements,
                                                             TCandidats aCandidats)
{
    QString meilleurNom = renvoieNomFichierBackup(aDonnees.lastModified());
    std::optional<TSauvegardePlusRecente> meilleur;
    const auto candidat = [&](const QString &aChemin, const QString &aNomDate, bool aSecours) {
        if (aNomDate <= meilleurNom || !estSauvegardeSure(aChemin, aEmplacements))
            return false;
        meilleurNom = aNomDate;
        meilleur = TSauvegardePlusRecente{aChemin, dateSauvegarde(aChemin), aSecours, false, {}, {}};
        return true;
    };
    const std::vector<zk::TDossierPrive> lieux = tousLesLieuxSecours(aEmplacements);
    const QString repertoire = renvoieRepertoireSauvegarde(aEmplacements);
    if (aCandidats == TCandidats::tous && QFileInfo(repertoire).isDir()) {
        const QStringList backups = listeFichiersBackup(repertoire);
        // The newest that may be read back.
        for (auto it = backups.crbegin(); it != backups.crend(); ++it)
            if (*it <= meilleurNom || candidat(repertoire + *it, *it, false))
                break;
    }
    for (const zk::TDossierPrive &lieu : lieux) {
        const QString dossier = lieu.chemin();
        const QStringList noms =
            QDir(dossier).entryList({PREFIXE_SECOURS + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::NoSort);
        for (const QString &nom : noms)
            if (estNomFichierSecours(nom))
                candidat(dossier + nom, nom.mid(PREFIXE_SECOURS.size()), true);
    }
    return meilleur;
}

} // namespace

std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TEmplacementsFichiers &aEmplacements)
{
    const QFileInfo donnees(aCheminCompletFichier);
    if (!donnees.isFile())
        return std::nullopt;
    std::optional<TSauvegardePlusRecente> meilleur;
    if (const std::optional<TEtatSession> session =
            lisEtatSession(renvoieNomFichierSession(aEmplacements), renvoieEcrivainsDonnees(aEmplacements))) {
        // What the previous run wrote decides, not the dates.
        const QString travail = renvoieTravailNonSauve(*session);
        const QString nom = QFileInfo(travail).fileName();
        const bool present =
            QFileInfo(travail).isFile() && (estNomFichierBackup(nom) || estNomFichierSecours(nom));
        if (!travail.isEmpty() && !present)
            ZK_TRACE(u"La sauvegarde notée par la session précédente n'est plus là", travail);
        if (present && estSauvegardeSure(travail, aEmplacements))
            meilleur = TSauvegardePlusRecente{travail, dateSauvegarde(travail), estNomFichierSecours(nom), true, {}, {}};
        // An emergency copy that the record could not note (a data folder that takes no file
        // any more, the record's own): by the dates, unless the run ended cleanly.
        if (!session->FFinPropre)
            if (auto copie = plusRecenteParLesDates(donnees, aEmplacements, TCandidats::copiesSecours);
                copie && (!meilleur || copie->FDate > meilleur->FDate))
                meilleur = copie;
    } else {
        meilleur = plusRecenteParLesDates(donnees, aEmplacements, TCandidats::tous);
    }
    if (!meilleur)
        return std::nullopt;
    // Read once, checked as opened: these bytes are what the offer shows and « Oui » restores.
    const zk::TCopieRelue copie = relisSauvegarde(meilleur->FChemin, aEmplacements, zk::TLectureOctets::avec);
    if (!copie.estSure()) {
        ZK_TRACE(u"Sauvegarde ignorée : un autre utilisateur pourrait l'avoir écrite", copie.FRaison);
        return std::nullopt;
    }
    meilleur->FOctets = copie.FOctets;
    meilleur->FDerniereEcriture = copie.FDerniereEcriture;
    QFile a(aCheminCompletFichier);
    if (!a.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (a.size() == copie.FOctets.size() && a.readAll() == copie.FOctets)
        return std::nullopt;
    return meilleur;
}

QString renvoieNomFichierNonSauvegarde(const QDateTime &aDerniereEcriture)
{
    return PREFIXE_NON_SAUVEGARDE + renvoieNomFichierBackup(aDerniereEcriture);
}

bool estNomFichierNonSauvegarde(const QString &aNomFichier)
{
    return estNomBackupPrefixe(aNomFichier, PREFIXE_NON_SAUVEGARDE);
}

namespace {

// The full names of the files of the data folder named aPrefixe then a backup's name, oldest
// first by name.
QStringList fichiersDuDossierDonnees(const TEmplacementsFichiers &aEmplacements, const QString &aPrefixe)
{
    const QString dossier = renvoieRepertoireDonnees(aEmplacements);
    QStringList noms = QDir(dossier).entryList({aPrefixe + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
    noms.removeIf([&aPrefixe](const QString &aNom) { return !estNomBackupPrefixe(aNom, aPrefixe); });
    for (QString &nom : noms)
        nom.prepend(dossier);
    return noms;
}

} // namespace

QStringList fichiersNonSauvegardes(const TEmplacementsFichiers &aEmplacements)
{
    return fichiersDuDossierDonnees(aEmplacements, PREFIXE_NON_SAUVEGARDE);
}

QStringList fichiersRemplaces(const TEmplacementsFichiers &aEmplacements)
{
    return fichiersDuDossierDonnees(aEmplacements, PREFIXE_REMPLACE);
}

std::vector<TTravailRefuse> renvoieTravauxRefuses(const TEmplacementsFichiers &aEmplacements)
{
    std::vector<TTravailRefuse> travaux;
    const std::optional<TEtatSession> session =
        lisEtatSession(renvoieNomFichierSession(aEmplacements), renvoieEcrivainsDonnees(aEmplacements));
    const QString repertoire = QDir(renvoieRepertoireSauvegarde(aEmplacements)).absolutePath();
    if (session) {
        const QString travail = renvoieTravailNonSauve(*session);
        const QString nom = QFileInfo(travail).fileName();
        if (!travail.isEmpty() && QFileInfo(travail).isFile() && (estNomFichierBackup(nom) || estNomFichierSecours(nom)))
            if (QString raison = raisonSauvegardeNonSure(travail, aEmplacements); !raison.isEmpty())
                travaux.push_back({travail, raison,
                                   estNomFichierSecours(nom) ? TTravailRefuse::TGenre::copieSecours
                                                             : TTravailRefuse::TGenre::sauvegarde,
                                   QFileInfo(travail).absolutePath() == repertoire});
    }
    // Left by the start's cleaning only when its copy into the backups failed: the newest.
    QStringList gardes = fichiersNonSauvegardes(aEmplacements);
    if (const QString temporaire = renvoieNomFichierTemporaire(aEmplacements); QFileInfo(temporaire).isFile())
        gardes << temporaire;
    std::sort(gardes.begin(), gardes.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).lastModified() < QFileInfo(b).lastModified();
    });
    if (!gardes.isEmpty())
        if (QString raison = renvoieLieuSauvegarde(aEmplacements).raison(zk::TCreationDossier::sans); !raison.isEmpty())
            travaux.push_back({gardes.constLast(), raison, TTravailRefuse::TGenre::fichierTemporaire, false});
    return travaux;
}

QString messageTravailRefuse(const TTravailRefuse &aTravail)
{
    const QString chemin = QDir::toNativeSeparators(aTravail.FChemin);
    const QString seance = QStringLiteral("lors d'une séance du programme qui ne s'est pas terminée normalement");
    if (aTravail.FGenre == TTravailRefuse::TGenre::fichierTemporaire)
        return QStringLiteral("Les dernières modifications faites %1 n'ont pas pu être copiées dans vos sauvegardes, "
                              "car leur dossier n'est pas sûr\u00A0: %2\n\nElles sont gardées dans le fichier « %3 », "
                              "que « Récupérer un fichier de données » (menu Fichier, Outils) peut reprendre. "
                              "Une fois ce problème corrigé, elles seront copiées dans vos sauvegardes au prochain "
                              "démarrage, et l'écran « Restaurer un fichier de données sauvegardé automatiquement » "
                              "les listera.")
            .arg(seance, aTravail.FRaison, chemin);
    const QString quoi = aTravail.FGenre == TTravailRefuse::TGenre::copieSecours
                             ? QStringLiteral("Une copie de secours de vos données a été écrite")
                             : QStringLiteral("Une sauvegarde automatique de vos données a été faite");
    const QString ou = aTravail.FDansLesSauvegardes
                           ? QStringLiteral("Elle se trouve ici\u00A0: « %1 ». L'écran « Restaurer un fichier de "
                                            "données sauvegardé automatiquement » (menu Fichier, Outils) la liste, "
                                            "avec cette raison.")
                                 .arg(chemin)
                           : QStringLiteral("Elle se trouve ici\u00A0: « %1 », où elle reste.").arg(chemin);
    return QStringLiteral("%1 %2, mais elle ne vous est pas proposée, car un autre utilisateur pourrait "
                          "l'avoir modifiée\u00A0:\n%3\n\n%4")
        .arg(quoi, seance, aTravail.FRaison, ou);
}

namespace {

const QString SECTION_REFUS = QStringLiteral("sauvegardeRefusee/");

// The file's last-write time to the millisecond: a file written again is another offer.
QString dateEcriture(const QString &aChemin)
{
    return QFileInfo(aChemin).lastModified().toString(Qt::ISODateWithMs);
}

} // namespace

bool memoriseSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin)
{
    (void)zk::creeFichierSiAbsent(aFichierIni);
    QSettings ini(aFichierIni, QSettings::IniFormat);
    ini.setValue(SECTION_REFUS + QStringLiteral("nom"), QFileInfo(aChemin).absoluteFilePath());
    ini.setValue(SECTION_REFUS + QStringLiteral("date"), dateEcriture(aChemin));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool estSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin)
{
    if (!QFileInfo::exists(aFichierIni))
        return false;
    const QSettings ini(aFichierIni, QSettings::IniFormat);
    return ini.value(SECTION_REFUS + QStringLiteral("nom")).toString() == QFileInfo(aChemin).absoluteFilePath() &&
           ini.value(SECTION_REFUS + QStringLiteral("date")).toString() == dateEcriture(aChemin);
}

namespace {

// Removes from aDossier the temporary files whose target's name passes aCible; adds the
// removed ones to aSupprimes.
template <typename F>
void supprimeTemporaires(const QString &aDossier, F aCible, QStringList &aSupprimes)
{
    const QDir dossier(aDossier);
    for (const QString &nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(nom);
        if (cible.isEmpty() || !aCible(cible))
            continue;
        const QString chemin = dossier.filePath(nom);
        QFile fichier(chemin);
        if (fichier.remove() || !fichier.exists())
            aSupprimes << chemin;
        else
            ZK_TRACE(QStringLiteral("Impossible d'effacer le fichier temporaire \"%1\" : %2")
                         .arg(chemin, zk::messageErreurFichier(fichier)));
    }
}

// The temporary files of the copies written in the backup folder, removed from the folder
// checked: one that is refused is left alone.
void supprimeTemporairesSauvegardes(const TEmplacementsFichiers &aEmplacements, QStringList &aSupprimes)
{
    const QString repertoire = renvoieRepertoireSauvegarde(aEmplacements);
    try {
        const zk::TDossierOuvert dossier = ouvreRepertoireSauvegarde(aEmplacements, zk::TCreationDossier::sans);
        for (const QString &nom : zk::listeDossierOuvert(dossier)) {
            const QString cible = zk::TFichierAtomique::cibleDuFichierTemporaire(nom);
            if (cible.isEmpty() ||
                !(estNomFichierBackup(cible) || estNomFichierEndommage(cible) || estNomFichierSecours(cible)))
                continue;
            if (const QString raison = zk::effaceDansDossier(dossier, nom); raison.isEmpty())
                aSupprimes << repertoire + nom;
            else
                ZK_TRACE(QStringLiteral("Impossible d'effacer le fichier temporaire \"%1\" : %2").arg(repertoire + nom, raison));
        }
    } catch (const zk::Exception &e) {
        ZK_TRACE(u"Fichiers temporaires des sauvegardes laissés en place", e.message());
    }
}

} // namespace

QStringList nettoieFichiersTemporaires(const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("nettoieFichiersTemporaires");
    QStringList supprimes;
    const QString temporaire = renvoieNomFichierTemporaire(aEmplacements);
    // The names to clean, by folder: the three files usually share one, read once.
    QMap<QString, QSet<QString>> cibles;
    for (const QString &fichier :
         {renvoieNomFichierDonnees(aEmplacements), renvoieNomFichierActions(aEmplacements), temporaire}) {
        // Beside the file, and beside the file its links point at, where its saves write.
        QStringList chemins{fichier};
        try {
            chemins << zk::TFichierAtomique::cheminReel(fichier);
        } catch (const zk::Exception &e) {
            ZK_TRACE(e.message());
        }
        for (const QString &chemin : chemins) {
            const QFileInfo info(chemin);
            cibles[info.absolutePath()].insert(info.fileName());
        }
    }
    for (auto it = cibles.cbegin(); it != cibles.cend(); ++it) {
        const QSet<QString> &noms = it.value();
        supprimeTemporaires(it.key(), [&noms](const QString &aCible) { return noms.contains(aCible); }, supprimes);
    }
    // The autosave's file, then those that earlier starts kept, and the data files that a
    // replacement kept beside the data file: copied into the backups, then removed.
    for (const QString &fichier :
         QStringList{temporaire} + fichiersNonSauvegardes(aEmplacements) + fichiersRemplaces(aEmplacements)) {
        if (!QFileInfo(fichier).isFile())
            continue;
        try {
            backupFichierDonnees(fichier, TModesFonctionnement::tmfNormal, aEmplacements);
            if (QFile::remove(fichier))
                supprimes << fichier;
        } catch (const zk::Exception &e) {
            // Kept: it may hold the only copy of the last changes, out of the way of this run's
            // autosave, which would write its file again.
            ZK_TRACE(u"Le fichier de la sauvegarde automatique reste en place", e.message());
            const QString aPart = renvoieRepertoireDonnees(aEmplacements) +
                                  renvoieNomFichierNonSauvegarde(QFileInfo(fichier).lastModified());
            if (fichier == temporaire && !QFile::rename(temporaire, aPart))
                ZK_TRACE(u"Impossible de mettre de côté le fichier de la sauvegarde automatique", aPart);
        }
    }
    supprimeTemporairesSauvegardes(aEmplacements, supprimes);
    return supprimes;
}

} // namespace thrx

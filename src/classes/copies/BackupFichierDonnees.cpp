/*
 * Makes dated backups of the data file, limits how many are kept, and names or lists the copies
 * set aside in the data folder. A backup request passes the mode check, then
 * dansRepertoireSauvegarde opens the folder once, rotates it if asked, and hands the same open
 * folder to the function that writes. Rotation counts only the copies judged to be hers, while the
 * listing functions go by name alone. Because names start with their date, sorting them gives the
 * order of age on which rotation depends.
 */
#include "src/classes/copies/BackupFichierDonnees.h"

#include "src/classes/copies/AuteurCopie.h"
#include "src/classes/copies/CopiesInterne.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LienDonnees.h"
#include "src/classes/copies/SuiviSession.h"
#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/IdentiteFichier.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TLowLevelRead.h"
#include "zk/src/classes/TMonitoring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace thrx {

namespace {

// A link of hers at a backup's name (off a share that shows one owner, where its owner tells): it
// counts, and goes itself, never what it leads to.
bool estLienASoi(const TCopieJugee &aJugee)
{
    return aJugee.FTrouvee && aJugee.FType == S_IFLNK && aJugee.FAuteur.estSoi();
}

// The backups of the folder opened that are provably hers, oldest first, each as judged: the names
// of a backup's form that are hers by the rule of whose a copy is (AuteurCopie.h). In a folder that
// her group shares, the files of another account are neither counted nor deleted; on a share that
// shows one owner, neither are those her notes do not name with her bytes: planted names and
// another account's newer backups never push hers out.
std::vector<std::pair<QString, TCopieJugee>> backupsDuDossier(const zk::TDossierOuvert &aDossier,
                                                               const TNotesAuBesoin &aNotes)
{
    // Listed from the open folder, the same one that is later used to judge and delete, so the
    // steps cannot end up in different folders.
    QStringList noms = zk::listeDossierOuvert(aDossier);
    // FTournee picks the kinds of copies that take part in rotation; other names are dropped
    // before a file is judged.
    noms.removeIf([](const QString &nom) { return !estCopie(nom, &TDescriptionGenreCopie::FTournee); });
    // Sorted by name, hence by date: the caller deletes from the front and would lose recent
    // backups if this order changed.
    std::sort(noms.begin(), noms.end());
    std::vector<std::pair<QString, TCopieJugee>> backups;
    for (const QString &nom : std::as_const(noms))
        if (TCopieJugee jugee = jugeCopie(aDossier, nom, aNotes); jugee.estASoi() || estLienASoi(jugee))
            backups.emplace_back(nom, std::move(jugee));
    return backups;
}

} // namespace

// Removes the oldest backups until one place is free under the maximum. Files named in aEpargnees
// are not removed, though they still count in the total.
void tourneDansDossier(const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                       const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees)
{
    std::vector<std::pair<QString, TCopieJugee>> backups = backupsDuDossier(aDossier, TNotesAuBesoin(aEmplacements));
    for (std::size_t i = 0; i < backups.size(); ++i)
        ZK_TRACE(QStringLiteral("Fichier %1 : %2").arg(i + 1).arg(backups.at(i).first));
    ZK_TRACE(u"Nombre de fichiers actuellement dans le répertoire de sauvegarde", static_cast<qint64>(backups.size()));
    ZK_TRACE(u"Nombre maximum de fichiers de sauvegarde autorisé", NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE);
    // A folder holding exactly the maximum is left as it is. With a maximum of 10, 10 backups all
    // stay, while 11 lose 2 and come down to 9.
    if (backups.size() <= static_cast<std::size_t>(NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE))
        return;
    // Computed before the spared files are taken out, so that they count. The subtraction cannot
    // wrap, since the size is above the maximum here. With 12 backups and a maximum of 10, it
    // gives 12 - 9 = 3.
    const std::size_t aEffacer = backups.size() - (NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1);
    // Compared by file name alone, so a full path or a bare name will do. With 2 to remove and the
    // oldest spared, the second and third oldest go instead.
    for (const QString &epargnee : aEpargnees)
        std::erase_if(backups, [nom = QFileInfo(epargnee).fileName()](const auto &b) { return b.first == nom; });
    // The second bound matters once spared files have been taken out: fewer candidates than
    // aEffacer may be left.
    for (std::size_t i = 0; i < aEffacer && i < backups.size(); ++i) {
        const auto &[nom, jugee] = backups.at(i);
        const QString chemin = aRepertoire + nom;
        ZK_TRACE(u"On doit effacer", chemin);
        // effaceCopieJugee refuses every symbolic link, so a link of hers goes straight to
        // effaceSiMeme, which receives the state recorded for the link itself.
        const QString raison =
            estLienASoi(jugee) ? zk::effaceSiMeme(aDossier, nom, jugee.FVu) : effaceCopieJugee(aDossier, nom, jugee);
        // The first refusal stops the rotation. Files already removed stay removed, and when
        // rotation comes before a copy, that copy is not written.
        if (!raison.isEmpty())
            throw zk::Exception(
                QStringLiteral("Impossible d'effacer l'ancienne sauvegarde \"%1\"\u00A0: %2").arg(chemin, raison));
    }
}

// Runs aCopie in the backup folder and returns its result. The folder is opened with creation
// allowed, so a first backup does not need it to exist.
QString dansRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements, TRotationSauvegardes aRotation,
                                 const TCopieDansDossier &aCopie)
{
    const QString repertoire = renvoieRepertoireSauvegarde(aEmplacements);
    const zk::TDossierOuvert dossier = ouvreRepertoireSauvegarde(aEmplacements, zk::TCreationDossier::avec);
    ZK_TRACE(QStringLiteral("On se place dans le répertoire \"%1\"").arg(repertoire));
    // With another value of aRotation nothing is removed here; tourneSauvegardes can then do it
    // after the copy, sparing chosen files.
    if (aRotation == TRotationSauvegardes::avant)
        tourneDansDossier(dossier, repertoire, aEmplacements, {});
    return aCopie(repertoire, dossier);
}

QStringList listeFichiersBackup(const QString &aRepertoire)
{
    // Checked beforehand because entryList returns an empty list for a missing or unreadable
    // folder, which would look like a folder without backups.
    const QDir dossier(aRepertoire);
    if (!dossier.exists() || !dossier.isReadable())
        throw zk::Exception(
            QStringLiteral("Impossible de lire le contenu du répertoire de sauvegarde \"%1\"").arg(aRepertoire));
    // The pattern is a first sieve, and estNomFichierBackup then decides on the whole name. Whose
    // the files are is not looked at, so this list can hold more than the rotation counts. Sorting
    // is left to the step below.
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

    // The captures by reference hold because the function is called before
    // dansRepertoireSauvegarde returns.
    return dansRepertoireSauvegarde(aEmplacements, aRotation, [&](const QString &aRepertoire,
                                                                  const zk::TDossierOuvert &aDossier) {
        return copieSauvegarde(aCheminCompletFichier, aRepertoire, aDossier, aEmplacements);
    });
}

// Saves bytes already in memory under the date given, without opening the data file. Outside
// normal mode it returns an empty name before touching the folder, so no older backup is removed
// either.
QString backupOctetsDonnees(const QByteArray &aOctets, const QDateTime &aDate, TModesFonctionnement aModeFonctionnement,
                            const TEmplacementsFichiers &aEmplacements)
{
    ZK_TRACE_ROUTINE("backupOctetsDonnees");
    if (!estModeNormal(aModeFonctionnement))
        return QString();
    return dansRepertoireSauvegarde(aEmplacements, TRotationSauvegardes::avant,
                                    [&](const QString &aRepertoire, const zk::TDossierOuvert &aDossier) {
                                        return ecrisSauvegarde(aOctets, aDate, aRepertoire, aDossier, aEmplacements);
                                    });
}

void tourneSauvegardes(const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees)
{
    ZK_TRACE_ROUTINE("tourneSauvegardes");
    // Opened without creation: a rotation alone has no reason to make a folder.
    tourneDansDossier(ouvreRepertoireSauvegarde(aEmplacements, zk::TCreationDossier::sans),
                      renvoieRepertoireSauvegarde(aEmplacements), aEmplacements, aEpargnees);
}

// This function and the test that follows rely on the same TGenreCopie value, as do the two pairs
// below. Changing the genre in one and not the other would produce names that their own test
// rejects.
QString renvoieNomFichierEndommage(const QDateTime &aDerniereEcriture)
{
    return renvoieNomCopie(TGenreCopie::endommage, aDerniereEcriture);
}

bool estNomFichierEndommage(const QString &aNomFichier)
{
    return genreCopie(aNomFichier) == TGenreCopie::endommage;
}

QString renvoieNomFichierRemplace(const QDateTime &aDerniereEcriture)
{
    return renvoieNomCopie(TGenreCopie::remplace, aDerniereEcriture);
}

bool estNomFichierRemplace(const QString &aNomFichier)
{
    return genreCopie(aNomFichier) == TGenreCopie::remplace;
}

QString renvoieNomFichierNonSauvegarde(const QDateTime &aDerniereEcriture)
{
    return renvoieNomCopie(TGenreCopie::nonSauvegarde, aDerniereEcriture);
}

bool estNomFichierNonSauvegarde(const QString &aNomFichier)
{
    return genreCopie(aNomFichier) == TGenreCopie::nonSauvegarde;
}

// Lists the full paths of the copies in the data folder whose kind aGenre accepts, sorted by name.
// A missing folder gives an empty list and no exception, unlike listeFichiersBackup.
QStringList fichiersGardesDeCote(const TEmplacementsFichiers &aEmplacements,
                                 const std::function<bool(const TDescriptionGenreCopie &)> &aGenre)
{
    const QString dossier = renvoieRepertoireDonnees(aEmplacements);
    QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    noms.removeIf([&aGenre](const QString &aNom) {
        const TDescriptionGenreCopie *d = descriptionCopie(aNom);
        // A name that matches no kind has no description; it is dropped before aGenre is called,
        // since there is nothing to pass by reference.
        return !d || !aGenre(*d);
    });
    // Done after the filter, which needs bare names. The folder is joined as it is, so its path
    // has to end with a separator.
    for (QString &nom : noms)
        nom.prepend(dossier);
    return noms;
}

QStringList fichiersNonSauvegardes(const TEmplacementsFichiers &aEmplacements)
{
    return fichiersGardesDeCote(aEmplacements,
                                [](const TDescriptionGenreCopie &d) { return d.FGenre == TGenreCopie::nonSauvegarde; });
}

QStringList fichiersRemplaces(const TEmplacementsFichiers &aEmplacements)
{
    return fichiersGardesDeCote(aEmplacements,
                                [](const TDescriptionGenreCopie &d) { return d.FGenre == TGenreCopie::remplace; });
}

} // namespace thrx

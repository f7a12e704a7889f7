#pragma once
// Dated backup copies of a data file, kept in the backup folder.
//
// A backup is named after the last-write date and time (local) of the file it copies,
// "yyyy_MM_dd_hh_mm_ss_NE_SURTOUT_PAS_EFFACER.hrxdonnees", so that the names sort from
// the oldest to the newest. Only files with exactly that form of name, and a date and
// time that exist, are backups: any other file of the folder, "*.hrxdonnees" or not, is
// neither counted nor deleted. The other kinds of copy, and what is done with each, are the
// rows of GENRES_COPIES (GenresCopies.h).
// The copies that the boxes keep are in CopiesGardees.h; copies read back, for the restore
// list and the start, in LectureCopies.h; the start's cleaning, in NettoyageDemarrage.h.
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace thrx {

// Backups kept before a new copy is made: with more than that, the oldest go until
// NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE - 1 remain.
inline constexpr int NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE = 100;

// The bare names of the backups in aRepertoire (top level only), oldest first. Fails
// with a zk::Exception when the folder cannot be listed.
QStringList listeFichiersBackup(const QString &aRepertoire);

// When a backup deletes the oldest beyond the limit: before its copy, or later, by the caller
// (tourneSauvegardes), once what the copy was made for has succeeded.
enum class TRotationSauvegardes : bool { avant, differee };

// Copies aCheminCompletFichier into the backup folder of aEmplacements (created when
// missing) under its dated name (renvoieNomsCopie: never over another file; a file of hers
// there with the same bytes stands for the copy), after deleting
// the oldest backups beyond the limit (unless differee). Does nothing when the file does
// not exist or when aModeFonctionnement says that the data file could not be read. The copy
// is atomic: the new backup takes its name only once complete and on disk. Fails with a
// zk::Exception (French message) when the folder cannot be made or listed, a backup
// cannot be deleted, or the copy fails. Answers the backup's full name, empty when
// nothing was copied.
QString backupFichierDonnees(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                             const TEmplacementsFichiers &aEmplacements,
                             TRotationSauvegardes aRotation = TRotationSauvegardes::avant);

// The same for the bytes of a whole data file, held in memory (an autosave's): the dated backup
// of a file last written at aDate, written straight from them, never through a file beside the
// data file. Empty when aModeFonctionnement allows no backup.
QString backupOctetsDonnees(const QByteArray &aOctets, const QDateTime &aDate, TModesFonctionnement aModeFonctionnement,
                            const TEmplacementsFichiers &aEmplacements);

// aCopie(the folder as the user names it, the folder opened) in the backup folder, opened and
// checked (made when missing), after its rotation unless deferred: written only where it may be
// read back, from the folder that was checked. Answers what aCopie answers.
using TCopieDansDossier = std::function<QString(const QString &aRepertoire, const zk::TDossierOuvert &aDossier)>;
QString dansRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements, TRotationSauvegardes aRotation,
                                 const TCopieDansDossier &aCopie);

// Deletes the oldest backups beyond the limit: with more than NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE
// of hers (by the rule of whose a copy is, AuteurCopie.h: another account's are neither counted nor
// deleted), the oldest go until one less remain, each only while it is the very file judged. The
// files of aEpargnees (full or bare names) are never deleted. Fails with a zk::Exception when the
// folder cannot be listed or a backup deleted.
void tourneSauvegardes(const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees = {});
// The same in the backup folder aDossier of aEmplacements, already opened and checked (aRepertoire:
// its path as the user names it, ending with "/").
void tourneDansDossier(const zk::TDossierOuvert &aDossier, const QString &aRepertoire,
                       const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees);

// The bare name under which a data file that could not be read, last written at
// aDerniereEcriture, is kept before a restore replaces it: "endommage_" then a backup's
// name. It never has a backup's form: the rotation neither counts nor deletes it.
QString renvoieNomFichierEndommage(const QDateTime &aDerniereEcriture);
bool estNomFichierEndommage(const QString &aNomFichier);

// The bare name under which a readable data file, last written at aDerniereEcriture, is kept
// before a restore or a recovery replaces it, when it cannot go among the backups (their
// folder refused): "remplace_" then a backup's name. The rotation neither counts nor deletes
// it; beside the data file, a later start copies it into the backups once their folder is
// admitted again, and « Récupérer un fichier de données » takes it back meanwhile.
QString renvoieNomFichierRemplace(const QDateTime &aDerniereEcriture);
bool estNomFichierRemplace(const QString &aNomFichier);
// Those beside the data file, full names, oldest first by name.
QStringList fichiersRemplaces(const TEmplacementsFichiers &aEmplacements);

// The autosave's file that the start's cleaning could not copy into the backups (their folder
// refused), kept beside the data file out of the way of the next autosave: "non_sauvegarde_"
// then a backup's name made from its last write. A later start copies it into the backups,
// then removes it. The full names, oldest first by name.
QString renvoieNomFichierNonSauvegarde(const QDateTime &aDerniereEcriture);
bool estNomFichierNonSauvegarde(const QString &aNomFichier);
QStringList fichiersNonSauvegardes(const TEmplacementsFichiers &aEmplacements);
// The copies beside the data file whose kind's row passes aGenre, full names, oldest first by name.
QStringList fichiersGardesDeCote(const TEmplacementsFichiers &aEmplacements,
                                 const std::function<bool(const TDescriptionGenreCopie &)> &aGenre);

} // namespace thrx

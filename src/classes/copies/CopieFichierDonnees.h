#pragma once
// Moving whole data files: restoring a backup over the data file, copying the data file
// to another folder (a USB key), replacing it by a file brought from elsewhere.
//
// Every copy is atomic (zk::TFichierAtomique: temporary file in the target's folder,
// fsync, rename, fsync of the folder) and checks each step: a failure is thrown as a
// zk::Exception with a French message and leaves the target as it was. Restoring and
// recovering first keep the current data file (among the backups, else where
// conserveAvantRemplacement admits it), and never take the data file itself as their source.
// Only her own links are followed, to read the data file or a source, or to write the data
// file: a link of another account on the data file's way is replaced by the name itself, the
// file it leads to neither read nor kept nor written (LienDonnees.h).
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/GenresCopies.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/FichierPlace.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace thrx {

class TDonneesProgramme;
struct TCommandLine;
enum class TActionQuitterProgramme : bool;

// The extension of the data file and of its backups, without the dot.
inline constexpr const char *EXTENSION_FICHIER_DONNEES = "hrxdonnees";

// A backup listed for restoring.
struct TSauvegardeRestaurable
{
    QString FChemin;
    QDateTime FDateFichier; // last write, local
    // When it was taken, as its name says (its last write for a name of no copy).
    QDateTime FDatePrise;
    // What it is (none: a file of another name).
    std::optional<TGenreCopie> FGenre;
    // Why the program will not restore it (raisonSauvegardeNonSure: somebody who may not write
    // the data file could have written it), empty when it will.
    QString FRaisonRefus;
    // Who wrote it (AuteurCopie.h): another account's file, in a folder her group shares, or on a
    // share that shows one owner a file her notes do not name or her file written since.
    zk::TAuteurCopie FAuteur = zk::TAuteurCopie::soi();
};

// The files of the backup folder (top level) whose name ends with ".hrxdonnees", that
// exact case, the last taken first (by the date of their names, whatever their kind: a backup,
// an emergency copy, a file kept before a replacement). Empty when the folder holds none or
// cannot be listed. A file
// that another user could have written is listed with its reason (traced), never hidden; each
// with who wrote it (auteurCopie).
std::vector<TSauvegardeRestaurable> listeSauvegardesRestaurables(const TEmplacementsFichiers &aEmplacements);

// Keeps the data file (conserveAvantRemplacement: among the backups, or apart when it could
// not be read or their folder is refused), then copies aSauvegarde over it; answers where the
// old file was kept.
// aSauvegarde must not be the data file, and must be a backup or an emergency copy (or what a
// save cut short left, beside the data file too) that no other user could have written: it is
// read once through relisCopieOfferte, and those bytes are what is written. With aOctetsMontres
// (what a preview showed), a file that no longer holds exactly them is refused. Any failure
// throws messageRestaurationNonFaite with its reason, the data file unchanged.
QString restaureFichierDonnees(const QString &aSauvegarde, const TEmplacementsFichiers &aEmplacements,
                               TModesFonctionnement aModeFonctionnement,
                               const std::optional<QByteArray> &aOctetsMontres = std::nullopt);

// The reason a restore gives when the file changed since its preview.
QString raisonSauvegardeModifieeDepuisApercu();

// « La restauration n'a pas été faite : <aRaison>. Votre fichier de données est inchangé. »
QString messageRestaurationNonFaite(const QString &aRaison);

// Copies the data file into aRepertoire under its own name, as aPlacement says of what stands
// there (a new file never over anything, a link included; or the name itself she agreed to
// replace, never a link's target); answers the path written. The folder must not be the data
// folder.
QString copieFichierDonneesVers(const TEmplacementsFichiers &aEmplacements, const QString &aRepertoire,
                                zk::TPlacement aPlacement);

// "Le fichier "%s" n'est pas un fichier de données correct".
QString messageFichierDonneesIncorrect(const QString &aChemin);

// True when aChemin is named exactly like the data file, or is a whole data file the program
// kept under a name of its own beside it (the autosave's file kept aside, a replaced data
// file: estNomFichierNonSauvegarde, estNomFichierRemplace), is not the data file itself, and
// reads as a data file.
bool estFichierDonneesRecuperable(const QString &aChemin, const TEmplacementsFichiers &aEmplacements);

// Checks aSource (estFichierDonneesRecuperable, else messageFichierDonneesIncorrect),
// keeps the data file as a restore does, then copies aSource over it; answers where the
// old file was kept. A copy kept beside the data file that the start tells of as work not taken
// back (non_sauvegarde_…) is then removed: the data file holds it.
QString recupereFichierDonnees(const QString &aSource, const TEmplacementsFichiers &aEmplacements,
                               TModesFonctionnement aModeFonctionnement);
// The same with aOctets, read and checked already from aSource (a copy she placed elsewhere, whose
// name is hers to choose): they must read as a data file (else messageFichierDonneesIncorrect).
QString recupereOctets(const QString &aSource, const QByteArray &aOctets, const TEmplacementsFichiers &aEmplacements,
                       TModesFonctionnement aModeFonctionnement);

// Writes the open data to the data file before it is copied or replaced: the save action
// recorded, the quit action when asked, the journal file too under TracerActions.
void sauveDonneesAvantCopie(TDonneesProgramme &aDonnees, const TEmplacementsFichiers &aEmplacements,
                            const TCommandLine *aCommandLine, TActionQuitterProgramme aActionQuitter);
// The save that comes before a copy or a replacement of the data file, as the screen that makes it
// is given it: true once the open data are in the data file. The main window's own (a data file
// that changed during the session gets its box, her work kept first); sauveDonneesAvantCopie alone
// where no window is (a failure then goes on as an exception).
using TSauvegardeAvantCopie = std::function<bool(TActionQuitterProgramme aActionQuitter)>;
// sauveDonneesAvantCopie as such a save, for a screen shown where no window is: the three are
// kept by reference and must outlive it.
TSauvegardeAvantCopie sauvegardeAvantCopieSansFenetre(TDonneesProgramme &aDonnees,
                                                      const TEmplacementsFichiers &aEmplacements,
                                                      const TCommandLine *aCommandLine);

} // namespace thrx

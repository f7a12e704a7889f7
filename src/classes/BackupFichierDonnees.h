#pragma once
// Dated backup copies of a data file, kept in the backup folder.
//
// A backup is named after the last-write date and time (local) of the file it copies,
// "yyyy_MM_dd_hh_mm_ss_NE_SURTOUT_PAS_EFFACER.hrxdonnees", so that the names sort from
// the oldest to the newest. Only files with exactly that form of name, and a date and
// time that exist, are backups: any other file of the folder, "*.hrxdonnees" or not, is
// neither counted nor deleted. The other kinds of copy, and what is done with each, are the
// rows of GENRES_COPIES (GenresCopies.h).
#include "src/classes/EmplacementsFichiers.h"
#include "src/classes/GenresCopies.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/SuiviSession.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/FichierASoi.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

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

// The names a copy of kind aGenre dated aDate tries, in this order: its dated name, then that
// date moved on by a second at a time. A copy never replaces a file (zk::ecrisCopie): a name
// taken by other bytes gives way to the next.
zk::TNomsCopie renvoieNomsCopie(TGenreCopie aGenre, const QDateTime &aDate);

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

// Deletes the oldest backups beyond the limit: with more than NOMBRE_MAXIMUM_FICHIERS_SAUVEGARDE,
// the oldest go until one less remain. The files of aEpargnees (full or bare names) are never
// deleted. Fails with a zk::Exception when the folder cannot be listed or a backup deleted.
void tourneSauvegardes(const TEmplacementsFichiers &aEmplacements, const QStringList &aEpargnees = {});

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

// Where the data file aCheminCompletFichier is kept before a restore or a recovery
// replaces it, in the first place that is admitted: the backup folder (its backup in normal
// mode, its damaged copy otherwise), else beside the data file, else the emergency copies'
// places of the user's own (renvoieLieuxSecours), each checked as reading checks it. Outside
// the backup folder, a readable file is kept under renvoieNomFichierRemplace, never over
// another file. Empty when there is no such file; the backup folder's reason (a
// zk::Exception) when no place is admitted.
QString renvoieCopieAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                      const TEmplacementsFichiers &aEmplacements);
// Makes that copy (atomically, mode 0600, from the folder checked; a backup goes through
// backupFichierDonnees, its rotation deferred: the caller runs tourneSauvegardes once the
// replacement has succeeded, sparing the file it restored, so that a failed replacement loses
// no backup) and answers its full name, empty when there is no file. A place that refuses the
// write gives way to the next. Fails with a zk::Exception (the backup folder's reason) when
// every place failed: the caller must then replace nothing.
QString conserveAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                  const TEmplacementsFichiers &aEmplacements);
// What a box says, in French, of aCopie (from conserveAvantRemplacement) when it lies outside
// the backup folder: where it is, why, and how to take it back when it can be. Empty when it
// lies among the backups (the restore screen lists it) or is empty.
QString messageCopieHorsSauvegardes(const QString &aCopie, const TEmplacementsFichiers &aEmplacements);

// The file at the data file's place that she replaces by her work, another year than her session's
// (« Remplacer le fichier présent »): copied into the backup folder (made when missing) as a file
// kept before a replacement, named by the time of the copy (renvoieNomFichierRemplace, never over
// another file), its last write kept as the file's own. Outside the rotation, it stays until she
// removes it: the restore screen lists it and « Récupérer un fichier de données » takes it back.
// Fails with a zk::Exception when the folder is refused or the copy fails. Answers its full name,
// empty when there is no such file.
QString gardeFichierRemplace(const QString &aCheminCompletFichier, const TEmplacementsFichiers &aEmplacements);
// What a box says of aCopie (from gardeFichierRemplace), in French: where it stays and how to take it back.
QString messageFichierRemplaceGarde(const QString &aCopie);

// The data file aCheminCompletFichier set aside when she asks to start anew (« Effacer »): never
// deleted, it is renamed beside itself as a file kept before a replacement (renvoieNomFichierRemplace,
// renvoieNomFichierEndommage when it could not be read), without reading it (a file whose read
// permission was taken away moves too) and never over another file or a link. Answers its full
// new name, empty when there is no such file. Fails with a zk::Exception when it cannot be
// moved: it then stays as it was.
QString metDeCoteFichierDonnees(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                const TEmplacementsFichiers &aEmplacements);
// What a box says of aCopie (from metDeCoteFichierDonnees), in French: where it is kept.
QString messageFichierMisDeCote(const QString &aCopie);
// The same when what was set aside is aLien, a link of another account on the data file
// aFichier's way: where it led, and that nothing there was read or changed.
QString messageLienMisDeCote(const QString &aCopie, const zk::TLiensASoi &aLien, const QString &aFichier);

// An emergency copy: the data that a run ended by the system could not write into its
// data file. Its name is "secours_" then a backup's name made from the time of the copy:
// the rotation neither counts nor deletes it.
QString renvoieNomFichierSecours(const QDateTime &aDateCopie);
bool estNomFichierSecours(const QString &aNomFichier);
// Where an emergency copy goes, and where one is looked for, in this order: the backup
// folder, then a folder of this data folder's own in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), then one in the user's own folder of the
// temporary folder ("Horaxis-<uid>", mode 0700). The data folder's own folders are named
// after its canonical path: the same folder opened through a link finds its copies. Each
// place is checked before each use (zk::TDossierPrive): one that another local user could
// write is neither written nor read.
std::vector<zk::TDossierPrive> renvoieLieuxSecours(const TEmplacementsFichiers &aEmplacements);
// The last place, when those three refuse the copy: anybody may make "Horaxis-<uid>" of the
// temporary folder first, so a new folder of the user's own is made there with a name nobody
// can predict ("Horaxis-<uid>-XXXXXX", mkdtemp, mode 0700), then opened from the temporary
// folder and checked as every place is (the user's own, 0700, no link) before this data
// folder's own folder is made in it. aLieu is that place, aDossier the folder opened. Why it
// could not be (in French), empty when done.
QString creeLieuSecoursImprevisible(const TEmplacementsFichiers &aEmplacements, zk::TDossierPrive &aLieu,
                                    zk::TDossierOuvert &aDossier);
// The places that such folders give this data folder, looked for directly in the temporary
// folder: a folder of that form of name that is the user's own, mode 0700, no link. Any other
// is traced and left alone.
std::vector<zk::TDossierPrive> renvoieLieuxSecoursImprevisibles(const TEmplacementsFichiers &aEmplacements);
// aChemin read back as a backup or an emergency copy: it lies directly in one of
// renvoieLieuxSecours or renvoieLieuxSecoursImprevisibles, and zk::relisCopie opens that place
// and the file once, checks what it opened and reads the bytes from it (with
// zk::TLectureOctets::avec). Refused (FRaison) when it lies in none of them.
zk::TCopieRelue relisSauvegarde(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                zk::TLectureOctets aLecture);
// Test hook, off by default: called with the path of each file that relisSauvegarde checks, so
// that a test counts what the start looks at.
using TCrochetRelectureSauvegarde = void (*)(const QString &aChemin);
void fixeCrochetRelectureSauvegarde(TCrochetRelectureSauvegarde aCrochet);
// Why aChemin may not be read back as a backup or an emergency copy (in French), empty
// when it may: relisSauvegarde's reason, nothing read.
QString raisonSauvegardeNonSure(const QString &aChemin, const TEmplacementsFichiers &aEmplacements);

// Her last « Non » to an offer of the start, as memoriseSauvegardeRefusee keeps it: the file and
// its last-write time then (to the millisecond). The same file, not written since, is offered no
// more and stands for no run's work.
struct TSauvegardeRefusee
{
    QString FChemin;
    QString FDate;
};
// None when nothing was refused, or the ini file cannot be read.
std::optional<TSauvegardeRefusee> lisSauvegardeRefusee(const QString &aFichierIni);

// What the start finds of the runs before it, looked at once so that each of its questions
// answers from the same look: the previous run's record read once; each place where a copy may
// lie (renvoieLieuxSecours, then renvoieLieuxSecoursImprevisibles) opened, checked and listed
// once (one refused keeps its reason, nothing in it listed); the names beside the data file
// listed once. The start's cleaning then works on it and keeps it true.
struct TLieuReleve
{
    zk::TDossierPrive FLieu;
    QString FChemin; // as the user names it, ending with "/"
    bool FParmiSauvegardes = false;
    QString FRaison; // why it is refused, empty when admitted
    zk::TDossierOuvert FDossier;
    QStringList FNoms;
};
struct TReleveDemarrage
{
    TEmplacementsFichiers FEmplacements;
    // The previous run's record, none when it cannot speak for that run (suiviParle).
    std::optional<TEtatSession> FSession;
    // What the previous holder of the lock wrote there (none: an older run, or no lock).
    std::optional<TTemoinSeance> FTemoin;
    // Its record could not keep up with it, or is another run's: what it did is not known.
    bool FSuiviMuet = false;
    // With FSuiviMuet, the account of that run when it is another's (« bob (1001) »): what is lost
    // is his, told as his. Empty otherwise.
    QString FCompteSeance;
    // Why its record was not read when what stands at its name is not hers (a link, with its
    // owner, or another account's file), empty otherwise.
    QString FSuiviPasASoi;
    // Her record of a run of hers that did not end cleanly, set aside because the data file was
    // saved after it (another account's run came since): it offers nothing, but where her work
    // stayed is told.
    std::optional<TEtatSession> FSessionDepassee;
    // Whether bytes read back are a year the offer can show (none: any bytes are): a newer name
    // that is not hides nothing behind it.
    std::function<bool(const QString &aChemin, const QByteArray &aOctets)> FLisible;
    std::vector<TLieuReleve> FLieux; // the backup folder first
    QStringList FACote;              // bare names beside the data file
    // The backup that the cleaning made of the autosave's file that a kill left (empty: none):
    // the work of the pass that the record says was begun, when nothing came after it.
    QString FSauvegardePasse;
    // Her last « Non » to an offer (renvoieNomFichierIni).
    std::optional<TSauvegardeRefusee> FRefus;
    // Why the cleaning could not copy a file of hers kept beside the data file into the backups,
    // their folder being safe (a folder she may not write, a full disk); empty when it could.
    QString FEchecVersSauvegardes;
    // Why the cleaning could not open the data folder to read those files (the folder reached
    // through a link that others could change): none of them was copied; empty when it could.
    QString FRaisonDossierDonnees;
};
// aTemoin: the lock file's bytes as this run found them (TVerrouFichier::contenuPrecedent).
TReleveDemarrage releveDemarrage(const TEmplacementsFichiers &aEmplacements, const QByteArray &aTemoin = {});

// The work that a run ended without its last save left, when it differs from the data
// file aCheminCompletFichier. With the previous run's record (TSuiviSession): its autosave
// or emergency copy that came after its last save (or the offer it left unanswered),
// whatever the clocks say, or a newer emergency copy of hers by the dates (one the record could
// not note); another account's copy (a folder her group shares) only when neither is there, so
// that it never takes the place of hers; nothing after a clean end. Without a record (an older run): the newest of the
// backups and emergency copies written after the data file (to the millisecond; its name gives
// the order). Only a file that relisSauvegarde reads back, and that reads as a year (FLisible of
// the look), is offered, with the bytes it read (the offer shows them, and « Oui » restores them or
// nothing); any other is traced and left alone, and by the dates the next newest is tried. A
// copy she refused (FRefus of the look) is offered no more, and hides the older ones.
struct TSauvegardePlusRecente
{
    QString FChemin;
    QDateTime FDate;       // of its name
    bool FSecours = false; // an emergency copy, not a backup
    // Found by the previous run's record: written after its last save, whatever the dates
    // say; else found by the dates alone (written after the data file, to the millisecond).
    bool FApresDerniereSauvegarde = false;
    // That run's last save by its record (invalid: it saved nothing).
    QDateTime FDerniereSauvegarde;
    QByteArray FOctets;          // as read once checked
    QDateTime FDerniereEcriture; // of the file read
    // Hers: another account's copy (a folder her group shares) is no work of her runs.
    bool FASoi = true;
    // Who owns the file read (-1: unknown): the offer names another account.
    qint64 FProprietaire = -1;
    // The data file holds another year than that run had (donneesDUneAutreAnnee).
    bool FDonneesAutreAnnee = false;
};
std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TReleveDemarrage &aReleve);
std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TEmplacementsFichiers &aEmplacements);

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

// The work of a run that ended without its last save, kept where the start may not read it
// back: the copy that the previous run's record names (its autosave or emergency copy, come
// after its last save) when it is refused, and the newest autosave's file left beside the
// data file (as it is, or kept aside) because the backup folder is refused, the cleaning
// could not write there (FEchecVersSauvegardes of aReleve) or could not open the data folder
// (FRaisonDossierDonnees), while it is newer
// than the data file aCheminCompletFichier (once the data file was written after it, by
// « Récupérer » or a save, it is no longer the latest work: it stays, for the backups and
// « Récupérer », untold). The start tells the user (never the trace alone).
struct TTravailRefuse
{
    QString FChemin;
    QString FRaison;
    enum class TGenre { sauvegarde, copieSecours, fichierTemporaire } FGenre = TGenre::sauvegarde;
    // In the backup folder, whose restore screen lists it with its reason.
    bool FDansLesSauvegardes = false;
    // Why it was not copied into the backups (FRaison says more): their folder is unsafe,
    // writing there failed, or the data folder could not be opened to read it.
    enum class TObstacle { sauvegardesNonSures, ecritureEchouee, dossierDonnees };
    TObstacle FObstacle = TObstacle::sauvegardesNonSures;
};
std::vector<TTravailRefuse> renvoieTravauxRefuses(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve);
// On the data file of aEmplacements, looked at anew.
std::vector<TTravailRefuse> renvoieTravauxRefuses(const TEmplacementsFichiers &aEmplacements);
// What the start says of it, in French: what was kept, why it is not offered, where it lies.
QString messageTravailRefuse(const TTravailRefuse &aTravail);

// The changes of a run that ended without its last save and that the start does not offer: its
// record says so (not ended cleanly, changes after its last save) and the copy offered at this
// start, if any, is not a copy of hers written since FDepuis (nor the copy the record names), or
// she refused it (aRefuseeACeDemarrage: her « Non » at this start, FCopieRefusee), or the copy
// that the record names as its work is gone (FCopieDisparue: its folder of the temporary folder
// emptied by a restart). A copy that exists but is not offered counts for nothing: a backup of
// hers dated after FDepuis that reads as a year and holds other bytes than the data file is named
// (FCopieNonProposee); a file kept beside the data file is told by renvoieTravauxRefuses.
// FDepuis: the run's last save of the data file (FDepuisEnregistrement), else the start of the
// run, which saved nothing. None without a record, after a clean end, when the run changed
// nothing since its last save, or when the copy offered holds the changes. A copy she refused
// at an earlier start (her « Non » remembered), one that does not read as a year, another
// account's, or an offer left unanswered by an earlier run holds no work of this run; a copy she
// refused that is newer than the data file is named (FCopieRefusee).
// When the record cannot speak for the last run (FSuiviMuet of the look) and that run did not
// end cleanly: its changes since the data file's last write (FSuiviPerdu), unless a copy of hers
// newer than the data file is offered or told; when that run was another account's
// (FCompteSeance), its changes are his, whatever copy of hers there is.
struct TTravailPerdu
{
    QDateTime FDepuis;
    bool FDepuisEnregistrement = false;
    QString FCopieDisparue;
    bool FSuiviPerdu = false;
    // With FSuiviPerdu: the record that could not be read because it is not hers (its path) and
    // why (FSuiviPasASoi of the look), told in place of the changes that could not be noted.
    QString FSuiviRefuse;
    QString FRaisonSuiviRefuse;
    // The copy she refused, still there and newer than the data file (empty: none): told, as it stays.
    QString FCopieRefusee;
    // Whose it is when it is not hers (« bob, 1001 »), empty when it is: never called hers.
    QString FAutreCompte;
    // The account of the run whose changes may be lost, when it is another's (« bob (1001) »):
    // his, never called hers. Empty when the run was hers.
    QString FCompteSeance;
    // Refused by her « Non » at this very start.
    bool FRefuseeACeDemarrage = false;
    // A copy of hers that holds the run's work but that this start does not offer (empty: none).
    QString FCopieNonProposee;
    // The copy she restored at this start, holding none of the run's work (another account's): the
    // data file opens with it, not as it was (empty: none restored).
    QString FCopieRestauree;
    // Why the backup folder is refused (empty: admitted): the autosave could keep nothing there.
    QString FSauvegardesRefusees;
    // The data file holds another year than that run had (donneesDUneAutreAnnee), written then.
    bool FDonneesAutreAnnee = false;
    QDateTime FEcritureDonnees;
    // That run was hers, and another run saved the data file since (FSessionDepassee), then.
    bool FEnregistreDepuis = false;
};
std::optional<TTravailPerdu> renvoieTravailPerdu(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve,
                                                 const QString &aRefuseeACeDemarrage = QString());
std::optional<TTravailPerdu> renvoieTravailPerdu(const QString &aCheminCompletFichier,
                                                 const TEmplacementsFichiers &aEmplacements);
// What the start says of it, in French, with the date and time since when the changes are lost.
QString messageTravailPerdu(const TTravailPerdu &aTravail);

// Whether the data file aCheminCompletFichier holds another year than the previous run had: not
// the bytes that its record says it read or last wrote there (a file put in its place during that
// run or since, by a sync client, a restore, another computer). False when the record knows none.
bool donneesDUneAutreAnnee(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve);

// All that the start asks of the previous run, from one look (aReleve, after the cleaning),
// before any box changes the data file: what it offers, what it tells as refused, what it tells
// as lost.
struct TBilanDemarrage
{
    std::optional<TSauvegardePlusRecente> FOffre;
    std::vector<TTravailRefuse> FRefuses;
    std::optional<TTravailPerdu> FPerdu;
};
TBilanDemarrage bilanDemarrage(const QString &aCheminCompletFichier, const TReleveDemarrage &aReleve);

// A « Non » to the offer of aChemin, kept in the section "sauvegardeRefusee" of
// aFichierIni with that file's last-write time: the same file is not offered again, a
// newer one (or that one rewritten) is. False when the ini file could not be written.
bool memoriseSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin);
bool estSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin);

// At start, once this run holds the lock (no other run writes these folders then): what a
// run killed while saving left behind. The temporary files of the atomic saves of the
// data file, the journal file and the autosave's temporary file (beside the file their
// links point at) and of the copies in the backup folder are removed; an autosave's temporary
// file, a whole data file that was not copied yet, is copied into the backups first, as its
// pass would have done, and kept aside (renvoieNomFichierNonSauvegarde) when that fails; those
// kept by earlier starts are copied and removed the same way, as are the data files that a
// replacement kept beside the data file (the kinds that GENRES_COPIES sends to the backups). The
// temporary files of every kind of copy are removed too, beside the data file and in each place
// of aReleve that is admitted (those made when the fixed ones were refused included; one refused
// is not listed). aReleve is kept true: what was removed, copied or kept aside is in it.
// Failures are traced, never thrown. Answers the full names of the files removed.
QStringList nettoieFichiersTemporaires(TReleveDemarrage &aReleve);
QStringList nettoieFichiersTemporaires(const TEmplacementsFichiers &aEmplacements);

} // namespace thrx

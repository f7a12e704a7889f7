#pragma once
// The copies read back: for the restore list, and for what the start offers and tells of the
// runs before it (the newest copy offered, the work kept where it may not be read back, the
// work lost), from one look at the places where copies lie and at the previous run's record.
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/NotesPersonnelles.h"
#include "src/classes/copies/SuiviSession.h"

#include "zk/src/CopieRelue.h"
#include "zk/src/DossierPrive.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace thrx {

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
// aChemin read back as the start may offer it: a backup or an emergency copy (relisSauvegarde),
// or what a save of the data file cut short left beside it (a kill during its sync leaves it
// whole), checked against whoever may write the data file. Any other file beside the data file is
// refused as relisSauvegarde refuses it.
zk::TCopieRelue relisCopieOfferte(const QString &aChemin, const TEmplacementsFichiers &aEmplacements,
                                  zk::TLectureOctets aLecture);

// Her last « Non » to an offer of the start as an older version kept it, in the section
// "sauvegardeRefusee" of her settings (memoriseSauvegardeRefusee): the file and its last-write time
// then (to the millisecond). The same file, not written since, is offered no more and stands for no
// run's work. Her « Non » is now kept in her notes, each for its own file (noteRefus); this one is
// still read at each start, so that an upgrade keeps it.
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
    // Her last « Non » to an offer as an older version kept it (renvoieNomFichierIni); those of this
    // version are in FNotes.
    std::optional<TSauvegardeRefusee> FRefus;
    // Her notes (NotesPersonnelles.h), read once: every copy the start judges is judged from them.
    TNotesPersonnelles FNotes;
    // Why the cleaning could not copy a file of hers kept beside the data file into the backups,
    // their folder being safe (a folder she may not write, a full disk); empty when it could.
    QString FEchecVersSauvegardes;
    // Why the cleaning could not open the data folder to read those files (the folder reached
    // through a link that others could change): none of them was copied; empty when it could.
    QString FRaisonDossierDonnees;
    // Her last save of the data file, as her notes keep it; as her record notes it (read before
    // anything set the record aside) only when her notes know none, and never on a share that shows
    // one owner (invalid: none noted): a copy taken before it holds no newer year than the data file had.
    QDateTime FDerniereSauvegardeNotee;
    // Her year that her last run placed outside the data folder, as her notes keep it; as her
    // record notes it only before she has notes (an upgrade), and never on a share that shows one
    // owner, where anybody may write that record.
    TCopieAilleurs FCopieAilleurs;
    // The copies read back for the start's questions, by absolute path: each read once
    // (relueDuReleve), then whether it reads as a year asked once (estAnneeDuReleve). Kept while
    // the start asks them, then emptied: the bytes are not kept for the run.
    struct TRelue
    {
        zk::TCopieRelue FCopie;
        std::optional<bool> FAnnee;
    };
    mutable std::map<QString, TRelue> FRelues;
};
// aTemoin: the lock file's bytes as this run found them (TVerrouFichier::contenuPrecedent).
TReleveDemarrage releveDemarrage(const TEmplacementsFichiers &aEmplacements, const QByteArray &aTemoin = {});

// aChemin read back for the start's offers (relisCopieOfferte, with its bytes), once for the
// look aReleve: a later question gets the same answer from the same bytes.
const zk::TCopieRelue &relueDuReleve(const TReleveDemarrage &aReleve, const QString &aChemin);
// Whether those bytes read as a year (FLisible of the look; none: any bytes are), asked once.
bool estAnneeDuReleve(const TReleveDemarrage &aReleve, const QString &aChemin);

// A copy that may hold the newest year, as the start's look lists it.
struct TCandidatCopie
{
    QString FChemin;
    // By which it is ordered (dateCopieCroyable): its name's, or its last write when earlier.
    QDateTime FDate;
    // An emergency copy, or what a save cut short left whole: no backup.
    bool FSecours = false;
    // Its name dates it believably (nomCopieCroyable): a backup whose name does not is no last
    // good save of anybody's.
    bool FNomCroyable = false;
};
// Every copy that may hold the newest year, newest first (an emergency copy before a backup of
// the same second): the emergency copies in every place admitted, the temporary files that a
// copy of a kind the start offers left there when cut short and those that a save of the data
// file left beside it (a kill during their sync leaves them whole), then, with aSauvegardes, the
// backups of the backup folder. Nothing in a place refused; each one's date looked at without
// opening it.
std::vector<TCandidatCopie> candidatsCopies(const TReleveDemarrage &aReleve, bool aSauvegardes);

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
    QDateTime FDate;       // of its name, or of its last write when earlier (dateCopieCroyable)
    bool FSecours = false; // an emergency copy, or a save cut short (a temporary file): not a backup
    // Found by the previous run's record: written after its last save, whatever the dates
    // say; else found by the dates alone (written after the data file, to the millisecond).
    bool FApresDerniereSauvegarde = false;
    // That run's last save by its record (invalid: it saved nothing).
    QDateTime FDerniereSauvegarde;
    QByteArray FOctets;          // as read once checked
    QDateTime FDerniereEcriture; // of the file read
    // Who wrote the file read (AuteurCopie.h): another account's copy (a folder her group shares)
    // is no work of her runs, and the offer names who wrote it.
    zk::TAuteurCopie FAuteur = zk::TAuteurCopie::soi();
    // The data file holds another year than that run had (donneesDUneAutreAnnee).
    bool FDonneesAutreAnnee = false;
};
std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TReleveDemarrage &aReleve);
std::optional<TSauvegardePlusRecente> renvoieSauvegardePlusRecente(const QString &aCheminCompletFichier,
                                                                   const TEmplacementsFichiers &aEmplacements);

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
    // Who wrote it: another account's copy, or hers written since, is never called hers.
    zk::TAuteurCopie FAuteurCopieRefusee = zk::TAuteurCopie::soi();
    // The account of the run whose changes may be lost, when it is another's (« bob (1001) »):
    // his, never called hers. Empty when the run was hers.
    QString FCompteSeance;
    // Refused by her « Non » at this very start.
    bool FRefuseeACeDemarrage = false;
    // A copy of hers that holds the run's work but that this start does not offer (empty: none).
    QString FCopieNonProposee;
    // A whole copy written since, on a share that shows one owner, whose writer nothing tells: it may
    // hold the run's work (empty: none).
    QString FCopieSansAuteur;
    // The copy she restored at this start, holding none of the run's work (another account's): the
    // data file opens with it, not as it was (empty: none restored).
    QString FCopieRestauree;
    // Why the backup folder is refused (empty: admitted): the autosave could keep nothing there.
    QString FSauvegardesRefusees;
    // The data file holds another year than that run had (donneesDUneAutreAnnee), written then.
    bool FDonneesAutreAnnee = false;
    QDateTime FEcritureDonnees;
    // That run was hers, and another run saved the data file since (FSessionDepassee), then; by whom
    // (« vous », « un autre compte que le vôtre (bob, 1001) », « une autre séance du programme »...).
    bool FEnregistreDepuis = false;
    QString FAuteurDonnees;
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

// A « Non » to the offer of aChemin as an older version kept it, in the section "sauvegardeRefusee"
// of aFichierIni with that file's last-write time (one slot: the last « Non » only). The start
// still reads it (FRefus of its look); the program now keeps her « Non » in her notes (noteRefus).
// False when the ini file could not be written.
bool memoriseSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin);
bool estSauvegardeRefusee(const QString &aFichierIni, const QString &aChemin);
// Whether aChemin is the very file of one of her « Non » (her notes', or the older slot FRefus of
// aReleve), not written since.
bool estRefuseeAuReleve(const TReleveDemarrage &aReleve, const QString &aChemin);

// The copy of her year that her notes keep placed elsewhere (FCopieAilleurs of the look), read
// back as the start offers it: her links alone followed to its folder, its last name opened
// without following a link, a regular file of hers that holds the bytes she wrote (their size and
// digest as noted: the same bytes at a new inode, as a sync client or a backup tool writes them
// back, are still her year), read no further than a year's limit
// (zk::TLowLevelRead::TAILLE_MAXIMALE_FICHIER). FOctets are the bytes read; FRaison says why it is
// not offered (gone, changed, not hers, too large, not read), empty when it is.
struct TCopieAilleursRelue
{
    QByteArray FOctets;
    QString FRaison;
};
TCopieAilleursRelue relisCopieAilleurs(const TCopieAilleurs &aCopie);

// What became of the data file aCheminCompletFichier since her year was placed elsewhere (aCopie):
// saved since when it no longer holds the year her session had at that close (an older version's
// note, which kept nothing of it: written after the copy). Then when and by whom: her own later
// save as aNotes know it (« vous »), else the data file's last write and its owner (« vous », « un
// autre compte que le vôtre (bob, 1001) », on a share that shows one owner « un compte que ce
// partage ne nomme pas », or « une autre séance du programme » where the owner does not tell). A
// data file that is not there is no later save.
struct TDonneesDepuisCopieAilleurs
{
    bool FEnregistreesDepuis = false;
    QDateTime FEcriture;
    QString FAuteur;
};
TDonneesDepuisCopieAilleurs donneesDepuisCopieAilleurs(const QString &aCheminCompletFichier,
                                                       const TCopieAilleurs &aCopie, const TNotesPersonnelles &aNotes);

} // namespace thrx

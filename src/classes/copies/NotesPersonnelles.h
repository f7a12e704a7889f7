#pragma once
// What the program knows of her own work on one data file, kept where only she writes and where it
// outlives the data folder: a file of hers in the program's private folder of her state folder
// ($XDG_STATE_HOME, else ~/.local/state, then "Horaxis/", 0700), one per data file, named from the
// data file's path with her own links followed (a digest of it), so that the data folder reached
// through her link and by its real path has one set of notes, and naming that path inside; that path
// is kept beside them once reached whole, and names them while a folder on the way is out of reach
// (a share away), so that their name does not change with it. It names
// the copies she wrote (start-up backups, autosaves, emergency copies, and the copies kept before a
// replacement), each with what identifies it and the digest of the bytes she wrote; her year saved
// elsewhere at a failed close, with the data file as her session had it then; her « Non » to the
// start's offers, each for its own file; her last save of the data file.
//
// The record beside the data file (SuiviSession.h) lies in the folder that may fail (a share gone,
// a full disk, a folder refused), and on a share that shows one owner anybody may write it: these
// notes are the word on what is hers. They are written atomically, 0600 in a 0700 folder, by their
// name itself (never through a link, never over another account's file), one run at a time (a lock
// of their own held by every run of hers that changes them, waited for a few seconds at most: a run
// stopped while it holds it holds up no other), and read only when they are a regular file of hers,
// no link, in her own folder, bounded in size. Her folder found open to others is made hers alone
// again. A line they cannot read is skipped and written back as it was; notes of a later version of
// the program are neither read nor replaced.
#include "src/classes/copies/CopieAilleurs.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct stat;

namespace thrx {

// A copy she wrote: its bare name, the file as it stood once written (device, inode, size, last
// write to the millisecond), and the bytes she wrote there (unknown: noted by a version that kept
// none). What says it is hers is its name with its size, last write and bytes: a share mounted
// again gets another device number, and some give other inode numbers; those two only tell her
// file written since from another file put at its name.
struct TCopieNotee
{
    QString FNom;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    qint64 FTaille = 0;
    qint64 FEcritureMs = 0;
    zk::TEmpreinteOctets FEmpreinte;
    // The folder it was written in, as the program reached it (empty: noted by a version that kept
    // none): only to know when it is gone, so that its note may go too.
    QString FDossier;

    bool operator==(const TCopieNotee &) const = default;
};

// What her notes say of a file at a copy's name, as it stands now (TNotesPersonnelles::jugeCopie).
enum class TCopieSelonNotes : std::uint8_t {
    // Not a regular file, no note names a copy of hers at that name, or the note keeps no digest
    // of her bytes (an older version's), or the file there is another one (another inode, other
    // bytes): nothing says she wrote it.
    aucune,
    // The file she wrote: its name, size and last write (to the millisecond) those noted, and its
    // bytes those she wrote, on whatever mount.
    sienne,
    // The file she wrote (its inode the one noted), its digest noted, written since by somebody: its
    // size or last write is not the one noted, or, both set back, its bytes are not those she
    // wrote. Never hers any more.
    modifiee,
};

// Her « Non » to the offer of a file: its path, that file as it stood (its last write to the
// millisecond, its device and inode) and the bytes it held (unknown: noted by a version that kept
// none, which the device and inode then tell). The same file, not written since, is offered no
// more, whatever path or mount reaches it.
struct TRefusNote
{
    QString FChemin;
    QString FDate;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    zk::TEmpreinteOctets FEmpreinte;

    bool operator==(const TRefusNote &) const = default;
};

struct TNotesPersonnelles
{
    // A file of her notes was read (false: none yet, or one refused or damaged).
    bool FLues = false;
    // The oldest first: those still on disk all kept, those gone forgotten once there are many.
    std::vector<TCopieNotee> FCopies;
    // Her copies of her other data files, as their notes name them (read, never written here): a
    // backups folder that serves two of her years knows the copies of either as hers.
    std::vector<TCopieNotee> FCopiesAutresDonnees;
    std::vector<TRefusNote> FRefus;   // the oldest first, bounded
    TCopieAilleurs FCopieAilleurs;
    // Her last save of the data file: when, and the bytes it wrote (invalid, unknown: none noted).
    QDateTime FDateSauvegarde;
    zk::TEmpreinteOctets FEmpreinteSauvegarde;
    // The lines that could not be read (a later version's, a damaged one), written back as they were.
    QList<QByteArray> FLignesGardees;

    // What her notes say of the file aEtat describes (fstat or lstat) at the bare name aNom.
    // aALesOctets answers whether that very file holds the bytes of a digest: asked only when a note
    // names the file.
    TCopieSelonNotes jugeCopie(const QString &aNom, const struct stat &aEtat,
                               const std::function<bool(const zk::TEmpreinteOctets &)> &aALesOctets) const;
    // Whether aChemin is a file she refused, as it stands now (not written since, its bytes those
    // she refused).
    bool aRefuse(const QString &aChemin) const;

    bool operator==(const TNotesPersonnelles &) const = default;
};

// Her notes of the data file of aEmplacements: "<state folder>/Horaxis/notes_<digest>".
QString renvoieNomFichierNotes(const TEmplacementsFichiers &aEmplacements);
// Where the path her notes are named after is kept, for the data file of aEmplacements as given:
// "<state folder>/Horaxis/chemin_<digest>".
QString renvoieNomFichierCheminNotes(const TEmplacementsFichiers &aEmplacements);
// Her notes as they stand; empty when there are none, or when they are not a regular file of hers
// in her own folder, are damaged or are a later version's (traced).
TNotesPersonnelles lisNotesPersonnelles(const TEmplacementsFichiers &aEmplacements);
// Test hook, off by default: called with the path of her notes at each reading of them, so that a
// test counts what a start reads.
using TCrochetLectureNotes = void (*)(const QString &aChemin);
void fixeCrochetLectureNotes(TCrochetLectureNotes aCrochet);
// Her notes read, changed by aChange, then written back (the program's folder made first, 0700):
// one change at a time, from any thread of any run of hers. False when they could not be written
// (traced), and why in aRaison (in French) when given: another run of hers that holds them longer
// than a few seconds among the reasons.
bool modifieNotesPersonnelles(const TEmplacementsFichiers &aEmplacements,
                              const std::function<void(TNotesPersonnelles &)> &aChange, QString *aRaison = nullptr);

// Called with the reason (in French) each time her notes could not be written, from the thread that
// tried (none by default): a copy written then is not noted, so that where she will read it is told.
void fixeQuandNotesNonEcrites(std::function<void(const QString &aRaison)> aQuand);

// The copy aNom of the folder aDossier, the very file aVu that she has just written there (or that
// the rule of whose a copy is judged hers), noted as hers, holding aOctets: the bytes she wrote.
// Nothing is noted when either is unknown.
void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const zk::TDossierOuvert &aDossier,
                   const QString &aNom, const zk::TFichierVu &aVu, const zk::TEmpreinteOctets &aOctets);
// Her « Non » to the offer of aChemin, beside those she said before. False when not kept.
bool noteRefus(const TEmplacementsFichiers &aEmplacements, const QString &aChemin);
// Her save of the data file, which now holds aDonnees.
bool noteSauvegardeDonnees(const TEmplacementsFichiers &aEmplacements, const zk::TEmpreinteOctets &aDonnees);
// Her year placed elsewhere at a failed close (none: the note is dropped, answered). False when not
// kept, and why in aRaison when given.
bool noteCopieAilleursPersonnelle(const TEmplacementsFichiers &aEmplacements, const TCopieAilleurs &aCopie,
                                  QString *aRaison = nullptr);

} // namespace thrx

#pragma once
// What the program knows of her own work on one data file, kept where only she writes and where it
// outlives the data folder: a file of hers in the program's private folder of her state folder
// ($XDG_STATE_HOME, else ~/.local/state, then "Horaxis/", 0700), one per data file, named from the
// data file's absolute path (a digest of it) and naming that path inside. It names the copies she
// wrote (start-up backups, autosaves, emergency copies, and the copies kept before a replacement),
// each with what identifies it; her year saved elsewhere at a failed close, with the data file as
// her session had it then; her « Non » to the start's offers, each for its own file; her last save
// of the data file.
//
// The record beside the data file (SuiviSession.h) lies in the folder that may fail (a share gone,
// a full disk, a folder refused), and on a share that shows one owner anybody may write it: these
// notes are the word on what is hers. They are written atomically, 0600 in a 0700 folder, by their
// name itself (never through a link, never over another account's file), and read only when they
// are a regular file of hers, no link, in her own folder, bounded in size. Damaged, they read as
// empty notes (traced).
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/SuiviSession.h"

#include "zk/src/DossierPrive.h"
#include "zk/src/IdentiteFichier.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

struct stat;

namespace thrx {

// A copy she wrote: its bare name, and the file as it stood once written (device, inode, size,
// last write to the millisecond). A file of that name that is not that file is not hers.
struct TCopieNotee
{
    QString FNom;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;
    qint64 FTaille = 0;
    qint64 FEcritureMs = 0;

    bool operator==(const TCopieNotee &) const = default;
};

// Her « Non » to the offer of a file: its path, and that file as it stood (its device and inode,
// its last write to the millisecond). The same file, not written since, is offered no more.
struct TRefusNote
{
    QString FChemin;
    QString FDate;
    quint64 FPeripherique = 0;
    quint64 FInode = 0;

    bool operator==(const TRefusNote &) const = default;
};

struct TNotesPersonnelles
{
    // A file of her notes was read (false: none yet, or one refused or damaged).
    bool FLues = false;
    std::vector<TCopieNotee> FCopies; // the oldest first, bounded
    std::vector<TRefusNote> FRefus;   // the oldest first, bounded
    TCopieAilleurs FCopieAilleurs;
    // Her last save of the data file: when, and the bytes it wrote (invalid, unknown: none noted).
    QDateTime FDateSauvegarde;
    zk::TEmpreinteOctets FEmpreinteSauvegarde;

    // Whether the file that aEtat describes (fstat or lstat), named aNom, is a copy she wrote.
    bool nommeCopie(const QString &aNom, const struct stat &aEtat) const;
    bool nommeCopie(const TCopieNotee &aCopie) const;
    // Whether aChemin is a file she refused, as it stands now (not written since).
    bool aRefuse(const QString &aChemin) const;

    bool operator==(const TNotesPersonnelles &) const = default;
};

// Her notes of the data file of aEmplacements: "<state folder>/Horaxis/notes_<digest>".
QString renvoieNomFichierNotes(const TEmplacementsFichiers &aEmplacements);
// Her notes as they stand; empty when there are none, or when they are not a regular file of hers
// in her own folder, or are damaged (traced).
TNotesPersonnelles lisNotesPersonnelles(const TEmplacementsFichiers &aEmplacements);
// Test hook, off by default: called with the path of her notes at each reading of them, so that a
// test counts what a start reads.
using TCrochetLectureNotes = void (*)(const QString &aChemin);
void fixeCrochetLectureNotes(TCrochetLectureNotes aCrochet);
// Her notes read, changed by aChange, then written back (the program's folder made first, 0700):
// one change at a time in the run, from any thread. False when they could not be written (traced).
bool modifieNotesPersonnelles(const TEmplacementsFichiers &aEmplacements,
                              const std::function<void(TNotesPersonnelles &)> &aChange);

// The copy that aNom of the folder aDossier is now (never through a link), noted as one she wrote.
void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const zk::TDossierOuvert &aDossier,
                   const QString &aNom);
// The same by its path (empty: nothing).
void noteCopieASoi(const TEmplacementsFichiers &aEmplacements, const QString &aChemin);
// Her « Non » to the offer of aChemin, beside those she said before. False when not kept.
bool noteRefus(const TEmplacementsFichiers &aEmplacements, const QString &aChemin);
// Her save of the data file, which now holds aDonnees.
bool noteSauvegardeDonnees(const TEmplacementsFichiers &aEmplacements, const zk::TEmpreinteOctets &aDonnees);
// Her year placed elsewhere at a failed close (none: the note is dropped, answered). False when not kept.
bool noteCopieAilleursPersonnelle(const TEmplacementsFichiers &aEmplacements, const TCopieAilleurs &aCopie);

} // namespace thrx

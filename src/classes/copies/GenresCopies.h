#pragma once
// The kinds of copy of a data file that the program writes, told apart by their bare names
// alone: a backup's name, "yyyy_MM_dd_hh_mm_ss_NE_SURTOUT_PAS_EFFACER.hrxdonnees", as it is or
// after the prefix of its kind. One row per kind says what the rotation, the start's cleaning
// and offer, the restore screen and « Récupérer un fichier de données » do with it, so that a
// new kind is one row of GENRES_COPIES. A copy cut short leaves a temporary file named after
// the copy it was to become (zk::TFichierAtomique), known here by that name.
#include "zk/src/CopieEcrite.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace thrx {

enum class TGenreCopie {
    sauvegarde,        // a dated backup, in the backup folder
    secours,           // an emergency copy: what a run ended by the system could not save
    nonSauvegarde,     // the autosave's file that the start could not copy into the backups
    remplace,          // a readable data file kept before a replacement: outside the backups, or among
                       // them, named by when it was kept, when she put her year in place of another
    endommage,         // an unreadable data file kept before a replacement
    avantRestauration, // a readable data file kept among the backups before a restore replaced it
                       // (before a recovery too, by a version that had no kind below), named by its last
                       // write: apart from the rotation, told as such
    lienRefuse,        // a link that was not followed (another account's), set aside itself: no data file
    avantRecuperation, // the same before a recovery (« Récupérer ») replaced it
};

struct TDescriptionGenreCopie
{
    TGenreCopie FGenre;
    // Before a backup's name; empty for a backup.
    QStringView FPrefixe;
    // Counted and deleted by the rotation of the backups.
    bool FTournee;
    // Offered by the start after a run that ended without its last save, and what the run's
    // record may name as its unsaved work.
    bool FOfferte;
    // Listed by the restore screen when it lies in the backup folder.
    bool FListeeParRestauration;
    // Taken back by « Récupérer un fichier de données ».
    bool FRecuperable;
    // Beside the data file: copied into the backups by a start that may, then removed.
    bool FVersSauvegardes;
    // Beside the data file: told by each start as work not yet in the backups, until it is
    // copied there or « Récupérer » takes it back (it is then removed: the data file holds it).
    bool FAnnoncee;
    // The bytes of a data file that could not be read, kept as they were.
    bool FIllisible;
};

inline constexpr std::array<TDescriptionGenreCopie, 8> GENRES_COPIES{{
    // kind, prefix, rotation, offer, restore list, recover, to the backups, told, unreadable
    {TGenreCopie::sauvegarde, u"", true, true, true, false, false, false, false},
    {TGenreCopie::secours, u"secours_", false, true, true, false, false, false, false},
    {TGenreCopie::nonSauvegarde, u"non_sauvegarde_", false, false, true, true, true, true, false},
    {TGenreCopie::remplace, u"remplace_", false, false, true, true, true, false, false},
    {TGenreCopie::endommage, u"endommage_", false, false, false, false, false, false, true},
    {TGenreCopie::avantRestauration, u"avant_restauration_", false, false, true, false, false, false, false},
    {TGenreCopie::lienRefuse, u"lien_refuse_", false, false, false, false, false, false, false},
    {TGenreCopie::avantRecuperation, u"avant_recuperation_", false, false, true, false, false, false, false},
}};

const TDescriptionGenreCopie &descriptionGenreCopie(TGenreCopie aGenre);

// The bare name of the backup of a file last written at aDerniereEcriture.
QString renvoieNomFichierBackup(const QDateTime &aDerniereEcriture);

// True when aNomFichier (bare name) has the form of a backup's name and its date and time
// exist ("9999_99_99_..." is not a backup and never takes a place among them).
bool estNomFichierBackup(const QString &aNomFichier);

// The bare name of a copy of kind aGenre dated aDate: its prefix, then a backup's name.
QString renvoieNomCopie(TGenreCopie aGenre, const QDateTime &aDate);

// The names a copy of kind aGenre dated aDate tries, in this order: its dated name, then that
// date moved on by a second at a time. A copy never replaces a file (zk::ecrisCopie): a name
// taken by other bytes gives way to the next.
zk::TNomsCopie renvoieNomsCopie(TGenreCopie aGenre, const QDateTime &aDate);

// The kind of the bare name aNom; none for any other name.
std::optional<TGenreCopie> genreCopie(const QString &aNom);
// The row of that kind, null for any other name.
const TDescriptionGenreCopie *descriptionCopie(const QString &aNom);

// The kind of the copy that the temporary file aNom (bare name) was to become; none when it
// is no temporary file of a copy.
std::optional<TGenreCopie> genreCopieTemporaire(const QString &aNom);
// Whether aNom is the temporary file of a copy of a kind that the start offers (an emergency copy,
// a backup: FOfferte): cut short during its sync, it holds that copy whole. The other kinds keep
// a data file that is still where it was.
bool estTemporaireDeCopieOfferte(const QString &aNom);

// The date and time that the name of a copy gives (local), invalid for any other name. In the hour
// repeated when summer time ends, a name means two instants: the latest not after aAuPlusTard (when
// valid: the copy's last write, or now), else the earliest.
QDateTime dateNomCopie(const QString &aNom, const QDateTime &aAuPlusTard = QDateTime());
// aDate to the second, as a copy's name dates it (its milliseconds dropped); invalid stays invalid.
QDateTime dateALaSeconde(const QDateTime &aDate);

// How far a copy's name may date it after now, or after its own last write, and still be
// believed: a name taken moves a copy's date on by a second at a time, and a clock set by hand
// or a file system's coarse dates (two seconds on FAT) stay well within it.
inline constexpr qint64 ECART_NOM_COPIE_CROYABLE_SECONDES = 120;
// Whether the name of the copy aNom, last written at aDerniereEcriture, dates it believably: no
// later than now (zk::THorloge) nor than that write by more than that margin. A name that does
// was given by somebody else than the program that wrote it (a file renamed or copied under a
// later date), or by a clock far ahead of the file system's: such a backup says nothing of when
// the data file was last good.
bool nomCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture);
// The date by which the copy aNom, last written at aDerniereEcriture, is ordered among the
// others: its name's, or its last write (to the second, as a name dates) when that is earlier, as
// for any other name (a temporary file, which has no name of its own yet). A copy is named before
// or as it is written: a name dated after its write was moved on (a name taken by other bytes, a
// second at a time), given by a clock ahead of the file system's, or given by somebody else (a
// file renamed, or copied in under a later date), and never puts the copy before one written later.
QDateTime dateCopieCroyable(const QString &aNom, const QDateTime &aDerniereEcriture);

} // namespace thrx

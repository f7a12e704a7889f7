#pragma once
// The copies that the boxes keep of a data file: before a restore or a recovery replaces it,
// when she replaces it by her work (« Remplacer »), when she sets it aside to start anew
// (« Effacer »), and the emergency copies of a run ended by the system, with their places and
// what the boxes say of them. Their names are the rows of GENRES_COPIES (GenresCopies.h).
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include "zk/src/DossierPrive.h"
#include "zk/src/FichierASoi.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace thrx {

// What replaces the data file: a restore (of a backup, an emergency copy) or a recovery
// (« Récupérer »: a file she chose, her copy saved elsewhere).
enum class TRemplacementPar : bool { restauration, recuperation };

// Where the data file aCheminCompletFichier is kept before a restore or a recovery (aPar)
// replaces it, in the first place that is admitted: the backup folder (a copy named as kept
// before a restore, or before a recovery, in normal mode; its damaged copy otherwise), else beside
// the data file, else the emergency copies' places of the user's own (renvoieLieuxSecours), each
// checked as reading checks it. Outside
// the backup folder, a readable file is kept under renvoieNomFichierRemplace, never over
// another file. Empty when there is no such file; the backup folder's reason (a
// zk::Exception) when no place is admitted.
QString renvoieCopieAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                      TRemplacementPar aPar, const TEmplacementsFichiers &aEmplacements);
// Makes that copy (atomically, mode 0600, from the folder checked, apart from the rotation; the
// caller runs tourneSauvegardes once the replacement has succeeded, sparing the file it restored,
// so that a failed replacement loses no backup) and answers its full name, empty when there is
// no file. A place that refuses the write gives way to the next. Fails with a zk::Exception (the
// backup folder's reason) when every place failed: the caller must then replace nothing.
QString conserveAvantRemplacement(const QString &aCheminCompletFichier, TModesFonctionnement aModeFonctionnement,
                                  TRemplacementPar aPar, const TEmplacementsFichiers &aEmplacements);
// What a box says, in French, of aCopie (from conserveAvantRemplacement) when it lies outside
// the backup folder: where it is, why, and how to take it back when it can be. Empty when it
// lies among the backups (the restore screen lists it) or is empty.
QString messageCopieHorsSauvegardes(const QString &aCopie, const TEmplacementsFichiers &aEmplacements);

// What a box says, in French, of aCopie (from conserveAvantRemplacement) when the data file it holds
// was newer than what replaced it: where it stays, whichever place that is, and how to take it back.
QString messageFichierPlusRecentGarde(const QString &aCopie);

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
// the rotation of the backups neither counts nor deletes it.
QString renvoieNomFichierSecours(const QDateTime &aDateCopie);
bool estNomFichierSecours(const QString &aNomFichier);
// Her emergency copies that she declined (her « Non » to the start's offer) kept at most, in all
// the places where copies lie: past that, her start deletes the oldest of them. Well within the
// « Non » her notes remember, so that each one counted is still known as declined; a copy not yet
// offered to her, or another account's, is never counted nor deleted.
inline constexpr int NOMBRE_MAXIMUM_COPIES_SECOURS_REFUSEES = 5;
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

} // namespace thrx

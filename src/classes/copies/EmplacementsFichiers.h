#pragma once
// Where the program keeps its files. Folders end with "/".
//
// The data folder is the command line's RepertoireRacine when it is given (not blank),
// else the user's application-data folder followed by "Horaxis/"; the backup folder is
// RepertoireSauvegarde under the same rule, else the data folder followed by
// "sauvegardes/". A relative folder from the command line is taken from the current
// folder. Every file, the window-placement and log files included, lies in the data
// folder (the executable's folder is not writable here).
//
// The locations are worked out once, from the command line, into a TEmplacementsFichiers
// that the saves, the backups and the autosave take: they need the folders, not the
// options.
//
// aNomProgramme is the file name of the running executable; the ini and log names are
// made from it.
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"

#include <QString>

#include <optional>
#include <sys/types.h>

namespace thrx {

struct TCommandLine;

struct TEmplacementsFichiers
{
    // The default folders, no option set.
    TEmplacementsFichiers();
    // From the command line's RepertoireRacine, RepertoireSauvegarde and Visionneuse;
    // aCommandLine may be null: no option is then set.
    explicit TEmplacementsFichiers(const TCommandLine *aCommandLine);
    // The folders as those two options would give them (blank: the default one).
    explicit TEmplacementsFichiers(const QString &aRepertoireDonnees, const QString &aRepertoireSauvegarde = QString());

    QString FRepertoireDonnees;
    QString FRepertoireSauvegarde;
    bool FVisionneuse = false; // viewer mode: the window-placement file is its own

    bool operator==(const TEmplacementsFichiers &) const = default;
};

// The file name, without folder, of the running executable.
QString renvoieNomProgramme();

// The user's state folder: $XDG_STATE_HOME when it is an absolute path, else ~/.local/state.
QString renvoieDossierEtat();

QString renvoieRepertoireDonnees(const TEmplacementsFichiers &aEmplacements);
QString renvoieRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements);

// "NE_SURTOUT_PAS_EFFACER.hrxdonnees": the data file.
QString renvoieNomFichierDonnees(const TEmplacementsFichiers &aEmplacements);
// "NE_SURTOUT_PAS_EFFACER.hrxactions": the action-journal file.
QString renvoieNomFichierActions(const TEmplacementsFichiers &aEmplacements);
// "TEMPORAIRE.hrxdonnees": the autosave's temporary file.
QString renvoieNomFichierTemporaire(const TEmplacementsFichiers &aEmplacements);
// The program name with the extension ".ini", prefixed "v_" in viewer mode: the main
// window's placement and her refused offers. Where that name is another account's file (a
// folder that accounts share in turn), or once she has one, hers is "<name>.<her uid>.ini".
QString renvoieNomFichierIni(const TEmplacementsFichiers &aEmplacements,
                             const QString &aNomProgramme = renvoieNomProgramme());
// The settings she kept before she had a file of her own at renvoieNomFichierIni: the common
// "<name>.ini", while her own "<name>.<uid>.ini" does not exist yet and that common file reads as
// hers (a share that shows one owner, where her settings were there before): only what shows
// the window is taken from it, as a colleague may have written it. Empty otherwise.
QString renvoieNomFichierIniAnterieur(const TEmplacementsFichiers &aEmplacements,
                                      const QString &aNomProgramme = renvoieNomProgramme());
// The program name with the extension ".log", prefixed "v_" in viewer mode: the trace log
// (a viewer run beside the run that holds the data never writes into its trace). A run that
// finds the lock held is a viewer too: the start-up takes the lock, and sets FVisionneuse
// when another run holds it, before it starts the trace log.
QString renvoieNomFichierLog(const TEmplacementsFichiers &aEmplacements,
                             const QString &aNomProgramme = renvoieNomProgramme());
// The program name with the extension ".csl": the log viewer's file.
QString renvoieNomFichierCSL(const TEmplacementsFichiers &aEmplacements,
                             const QString &aNomProgramme = renvoieNomProgramme());
// The program name without any ".exe" (that exact case), then "_chronos.log", prefixed
// "v_" in viewer mode: the timing log.
QString renvoieNomFichierChronos(const TEmplacementsFichiers &aEmplacements,
                                 const QString &aNomProgramme = renvoieNomProgramme());

// Create the folder with every missing parent, each made with mode 0700 (the year is personal
// data); a folder that exists keeps its modes. False when it could not be made (the backup
// folder: nor opened and checked as renvoieLieuSauvegarde says).
bool creeRepertoireDonnees(const TEmplacementsFichiers &aEmplacements);
bool creeRepertoireSauvegarde(const TEmplacementsFichiers &aEmplacements);

// Who may already write the data file: this user, whoever may write the data folder (its links
// followed) and the file itself (where her own links lead: none past a link of another account)
// and the folder that holds it. What lies
// beside the data file (its backups, the session record) is as trusted as the data file when
// nobody else could have written it.
zk::TEcrivains renvoieEcrivainsDonnees(const TEmplacementsFichiers &aEmplacements);

// The group that may read the copies of the data file kept beside it (0640, never to write),
// none when they are hers alone: the data file's group, where that group may read the data file
// and write its folder (a folder several accounts use in turn), and where it could reach the
// data file itself: in the data folder, or through root's link down folders that group may pass,
// never through a link of hers that leads out of the data folder (her year kept in her home). A
// copy shows it only to that group (zk::TDossierPrive::FGroupeLecteurCopies).
std::optional<gid_t> groupeLecteurCopies(const TEmplacementsFichiers &aEmplacements);

// The backup folder as a place that is checked before each use, to write as to read: beside
// the data file, it admits whoever may already write the data file, and may be a link to a
// folder elsewhere, followed only on a safe way (zk::TDossierPrive).
zk::TDossierPrive renvoieLieuSauvegarde(const TEmplacementsFichiers &aEmplacements);

// True when the backup folder holds a "*.hrxdonnees" file (top level only); false when
// it holds none or cannot be listed. Never throws.
bool existeFichierSauvegarde(const TEmplacementsFichiers &aEmplacements) noexcept;

} // namespace thrx

#pragma once
// Where the program keeps its files. Folders end with "/".
//
// The data folder is the command line's RepertoireRacine when it is given (not blank),
// else the user's application-data folder followed by "Horaxis/"; the backup folder is
// RepertoireSauvegarde under the same rule, else the data folder followed by
// "sauvegardes/". A relative folder from the command line is taken from the current
// folder. Every file, the window-placement and log files included, lies in the data
// folder (the executable's folder is not writable here). aCommandLine may be null:
// no option is then set.
//
// aNomProgramme is the file name of the running executable; the ini and log names are
// made from it.
#include "src/classes/CommandLine.h"

#include <QString>

namespace thrx {

// The file name, without folder, of the running executable.
QString renvoieNomProgramme();

QString renvoieRepertoireDonnees(const TCommandLine *aCommandLine);
QString renvoieRepertoireSauvegarde(const TCommandLine *aCommandLine);

// "NE_SURTOUT_PAS_EFFACER.hrxdonnees": the data file.
QString renvoieNomFichierDonnees(const TCommandLine *aCommandLine);
// "NE_SURTOUT_PAS_EFFACER.hrxactions": the action-journal file.
QString renvoieNomFichierActions(const TCommandLine *aCommandLine);
// "TEMPORAIRE.hrxdonnees": the autosave's temporary file.
QString renvoieNomFichierTemporaire(const TCommandLine *aCommandLine);
// The program name with the extension ".ini", prefixed "v_" in viewer mode: the main
// window's placement.
QString renvoieNomFichierIni(const TCommandLine *aCommandLine, const QString &aNomProgramme = renvoieNomProgramme());
// The program name with the extension ".log", prefixed "v_" in viewer mode: the trace log
// (a viewer run beside the run that holds the data never writes into its trace). A run that
// finds the lock held is a viewer too: the start-up takes the lock, and sets Visionneuse
// when another run holds it, before it starts the trace log.
QString renvoieNomFichierLog(const TCommandLine *aCommandLine, const QString &aNomProgramme = renvoieNomProgramme());
// The program name with the extension ".csl": the log viewer's file.
QString renvoieNomFichierCSL(const TCommandLine *aCommandLine, const QString &aNomProgramme = renvoieNomProgramme());
// The program name without any ".exe" (that exact case), then "_chronos.log", prefixed
// "v_" in viewer mode: the timing log.
QString renvoieNomFichierChronos(const TCommandLine *aCommandLine,
                                 const QString &aNomProgramme = renvoieNomProgramme());

// Create the folder with every missing parent; false when it could not be made.
bool creeRepertoireDonnees(const TCommandLine *aCommandLine);
bool creeRepertoireSauvegarde(const TCommandLine *aCommandLine);

// True when the backup folder holds a "*.hrxdonnees" file (top level only); false when
// it holds none or cannot be listed. Never throws.
bool existeFichierSauvegarde(const TCommandLine *aCommandLine) noexcept;

} // namespace thrx

#pragma once
// What the program does before its main window exists, in this order: the command line
// and its rules, the data and backup folders, the lock (which decides viewer mode), the
// foundation library and its trace log, then the clean-up of what a killed run left.
//
// Viewer mode comes from the lock itself, taken atomically (flock): another live run holds
// it, whatever its account; a lock file left by a run that no longer lives holds nothing and
// never forces viewer mode, whoever's it is. A link, a file with other names or another
// account's file that she may not open at the lock's name is never opened through nor written:
// viewer mode too, told with its owner. A run that ends cleanly removes its lock file.
#include "src/classes/CommandLine.h"
#include "src/classes/copies/EmplacementsFichiers.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/SuiviSession.h"

#include "zk/src/RoutinesWindows.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class QObject;

namespace thrx {

// "NE_SURTOUT_PAS_EFFACER.lock", in the data folder.
QString renvoieNomFichierLock(const TEmplacementsFichiers &aEmplacements);

// The start of the trace log is the program's, once per run; tests leave it alone.
enum class TInitialisationLibrairie : bool { sans, avec };

struct TDemarrage
{
    // The arguments as given, the program's name first: a restart passes them again.
    QStringList FArguments;
    TCommandLine FCommandLine;
    TEmplacementsFichiers FEmplacements;
    // Held for the whole run; null in viewer mode.
    std::unique_ptr<zk::TVerrouFichier> FVerrou;
    // Another live run holds the lock: this run is a viewer (the window warns).
    bool FVerrouTenuAilleurs = false;
    // The account whose run holds it, as that run wrote (-1: unknown, an older program).
    qint64 FTenantVerrou = -1;
    // What stands at the lock's name is refused (a link, a file with other names, another
    // account's file she may not open), left as it is: why, with its owner. The run is then a
    // viewer (the window warns).
    QString FRaisonVerrouRefuse;
    zk::TRefusVerrou FRefusVerrou = zk::TRefusVerrou::aucun;
    qint64 FProprietaireVerrou = -1;
    // Why the lock could not be taken when it could not (the run goes on).
    QString FRaisonVerrou;
    // Why nothing can be written in the data folder (French), empty when it can: the run
    // is then a viewer, so that nothing is typed that could not be saved.
    QString FRaisonDossierNonInscriptible;
    // Why the data file can be neither replaced nor written by this account (French: a sticky
    // folder and another account's file), empty when it can: the run is then a viewer too.
    QString FRaisonDonneesNonRemplacables;
    // This run's record of its saves; null in viewer mode, which writes nothing.
    std::unique_ptr<TSuiviSession> FSuiviSession;
    // Whose entry holds her record's name (with its owner), her record then written beside it;
    // empty when it is hers or free.
    QString FSuiviNomPris;
    // What the start finds of the previous runs, looked at once and kept true by the clean-up:
    // every question of the start about their work answers from it. None in viewer mode.
    std::optional<TReleveDemarrage> FReleve;
    // Files removed by the clean-up.
    QStringList FFichiersNettoyes;
    // The removal of the data folder's test file, and of the backup folder's probe, on worker
    // threads: freeing a block may wait for the disk. Done by the time the run ends.
    std::future<void> FSuppressionEssai;
    std::future<void> FSuppressionEssaiSauvegardes;
};

// Why a file cannot be written in aDossier, in French ("le disque est plein",
// ...), found by writing a small file there (zk::creeFichierEssai, which probes the owners there
// too) and removing it; empty when it can.
// With aSuppression, the file is removed on a worker thread that it holds.
QString raisonDossierNonInscriptible(const QString &aDossier, std::future<void> *aSuppression = nullptr);

// The steps above. A command line that cannot be understood, or a data folder that
// cannot be made, gives the French message in aErreur and nothing else is done.
std::unique_ptr<TDemarrage> prepareDemarrage(const QStringList &aArguments, TInitialisationLibrairie aLibrairie,
                                             QString &aErreur);

// Who holds the data when another live run does (« bob (1001) », « vous »), empty when no run
// holds them (viewer mode comes from elsewhere: the folder, the lock file, the command line).
QString tenantDonnees(const TDemarrage &aDemarrage);

// Why this run only consults the data, one or two French sentences: whose run holds them, what
// the folder, the data file or the lock file refuse, else the command line's option.
QString causeConsultation(const TDemarrage &aDemarrage);

// What the network routines, on their worker threads, call to tell the user: the text is
// carried to aContexte's thread (the main one) and shown there, in the error box unless
// aAffiche is given. Nothing is shown once aContexte is gone.
std::function<void(const QString &)> afficheurErreursFilPrincipal(QObject *aContexte,
                                                                  std::function<void(const QString &)> aAffiche = {});

} // namespace thrx

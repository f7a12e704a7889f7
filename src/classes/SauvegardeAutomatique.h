#pragma once
// The autosave thread: every period, when the data changed since its last pass, it
// writes the whole program data to the temporary data file, copies that file into the
// backups and deletes it; at every turn it also writes the data file itself when none
// exists yet.
//
// The model is never read off the main thread: each pass asks the main thread, by a
// queued call, to serialise the data into memory (and to record the autosave in the
// journal); the autosave thread waits for the bytes, watching for a stop request, then
// writes the file and the backup itself. A call that the main thread runs after the
// thread gave up waiting does nothing, so the main thread may stop the thread at any
// moment without deadlock.
//
// The autosave keeps its own mark of the journal's change counters, moved only by a
// completed pass: an autosave never makes the data file look saved. An error in a pass is
// traced and reported by erreurSauvegarde, and the pass is tried again at the next period.
//
// Create, start, stop and delete it on the main thread, which must run an event loop.
#include "src/classes/ActionsCollector.h"
#include "src/classes/CommandLine.h"
#include "src/classes/ModesFonctionnement.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace thrx {

class TDonneesProgramme;

class TSauvegardeAutomatique : public QThread
{
    Q_OBJECT

public:
    // aDonneesProgramme and aCommandLine are not owned and must outlive the thread. The
    // thread is created stopped: start it with start().
    TSauvegardeAutomatique(TDonneesProgramme *aDonneesProgramme, int aDecalageInterneReadWrite,
                           TModesFonctionnement aModeFonctionnement, int aFrequenceEnMinutes,
                           bool aSauverFichierBinaireActions, const TCommandLine *aCommandLine,
                           QObject *aParent = nullptr);
    // Asks the thread to stop and waits for its end.
    ~TSauvegardeAutomatique() override;

    // The period between two turns, in milliseconds, in place of the frequency in minutes
    // (tests). Taken into account from the next wait.
    void fixePeriodeEnMillisecondes(qint64 aPeriodeMs);
    int frequenceEnMinutes() const { return FFrequenceEnMinutes; }
    qint64 periodeEnMillisecondes() const { return FPeriodeMs.load(); }

    // Asks the thread to stop: a wait ends at once, a pass in progress ends at its next
    // step (a file write or a backup under way is finished first). Any thread.
    void demandeArret();
    bool arretDemande() const { return FArretDemande.load(); }

    // The mark of the journal's counters that the last completed pass saved.
    TMarqueModifications marqueSauvegardeAutomatique() const;

Q_SIGNALS:
    // Both are emitted on the main thread.
    // A pass failed; aMessage is the failure's French message.
    void erreurSauvegarde(const QString &aMessage);
    // A pass wrote aNomCompletFichierBackup (empty when the operating mode allows no
    // backup).
    void sauvegardeEffectuee(const QString &aNomCompletFichierBackup);

protected:
    void run() override;

private:
    struct TAppelFilPrincipal;

    // Everything handed to the main thread goes through FTravauxFilPrincipal under
    // FMutex, never through the arguments of a queued call: the hand-over stays visible
    // to the thread checkers, which do not see inside Qt.
    void confieAuFilPrincipal(std::function<void()> aTravail);
    Q_INVOKABLE void executeTravauxFilPrincipal();

    // Runs aTache on the main thread and waits for its end; false when a stop was asked
    // first (aTache then does not run, or runs on its own shared state that nobody
    // reads). An exception of aTache is thrown again here.
    bool executeSurFilPrincipal(const std::shared_ptr<TAppelFilPrincipal> &aAppel,
                                std::function<void(TAppelFilPrincipal &)> aTache);
    // Waits for the period or a stop request; true when the thread must stop.
    bool attendPeriode();
    void sauveFichierDonneesAbsent();
    void sauveDansLesBackups();
    void signaleErreur(const QString &aMessage);

    TDonneesProgramme *const FDonneesProgramme;
    const int FFrequenceEnMinutes;
    const TModesFonctionnement FModeFonctionnement;
    const int FDecalageInterneReadWrite;
    const bool FSauverFichierBinaireActions;
    const TCommandLine *const FCommandLine;

    std::atomic<qint64> FPeriodeMs;
    std::atomic<bool> FArretDemande{false};
    mutable std::mutex FMutex;
    std::condition_variable FConditionArret;
    // Guarded by FMutex.
    TMarqueModifications FMarque;
    std::deque<std::function<void()>> FTravauxFilPrincipal;
};

} // namespace thrx

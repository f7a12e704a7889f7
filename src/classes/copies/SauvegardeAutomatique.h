#pragma once
// The autosave thread: every period, when the data changed since its last pass, it
// writes the whole program data as a new backup, straight from memory into the backup folder
// (a free name, never through a link, never over a file: no name beside the data file is
// written); at every turn it also writes the data file itself when none exists yet.
//
// The model is never read off the main thread: each pass asks the main thread, by a
// blocking queued call, to serialise the data into memory, then writes the backup itself. The data file, once missing,
// is made only while nothing has come at its place (fichierDonneesChange). The journal records the autosave (and the
// stale flags its writing sets) only once a pass has written its file; a pass that failed leaves it as it was.
//
// The autosave keeps its own mark of the journal's change counters, moved only by a
// completed pass: an autosave never makes the data file look saved. An error in a pass is
// traced and reported by erreurSauvegarde, and the pass is tried again at the next period.
//
// Create, start, stop and delete it on the main thread, which must run an event loop.
// The main thread stops it with arrete() (or by deleting it), never by waiting on the
// thread alone: the thread may be waiting for the main thread.
#include "src/classes/ActionsCollector.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/copies/EmplacementsFichiers.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace thrx {

class TDonneesProgramme;
class TSuiviSession;

class TSauvegardeAutomatique : public QThread
{
    Q_OBJECT

public:
    // aDonneesProgramme is not owned and must outlive the thread. The thread is created
    // stopped: start it with start().
    TSauvegardeAutomatique(TDonneesProgramme *aDonneesProgramme, int aDecalageInterneReadWrite,
                           TModesFonctionnement aModeFonctionnement, int aFrequenceEnMinutes,
                           bool aSauverFichierBinaireActions, const TEmplacementsFichiers &aEmplacements,
                           QObject *aParent = nullptr);
    // arrete().
    ~TSauvegardeAutomatique() override;

    // The period between two turns, in milliseconds, in place of the frequency in minutes
    // (tests). A wait under way takes it at once, counted from its start.
    void fixePeriodeEnMillisecondes(qint64 aPeriodeMs);
    int frequenceEnMinutes() const { return FFrequenceEnMinutes; }
    qint64 periodeEnMillisecondes() const { return FPeriodeMs.load(); }

    // Asks the thread to stop: a wait ends at once, a pass in progress ends at its next
    // step (a file write or a backup under way is finished first). Any thread.
    void demandeArret();
    bool arretDemande() const { return FArretDemande.load(); }
    // Asks the thread to stop and waits for its end. Main thread: a call of the thread
    // that waits for it is dropped, not run, so that neither waits for the other.
    void arrete();

    // The waits for the period begun so far: the turn after the k-th wait is over once the
    // (k+1)-th has begun (tests wait on it rather than on time).
    int nombreAttentes() const { return FNombreAttentes.load(); }
    // The mark of the journal's counters that the last completed pass saved.
    TMarqueModifications marqueSauvegardeAutomatique() const;

    // The file of a pass, on the calling thread: aOctets (a whole data file) written as a new
    // backup of aEmplacements (backupOctetsDonnees), its pass noted in aSuivi before and its
    // backup after (when given; its pass reserved when the bytes were made). Answers the
    // backup's full name (empty when aModeFonctionnement allows no backup). Fails with a
    // zk::Exception that says why: the backup folder refused (a link, another account's
    // folder, one that others may write), or one she may not write.
    static QString sauveOctetsDansLesBackups(const TEmplacementsFichiers &aEmplacements,
                                             TModesFonctionnement aModeFonctionnement, const QByteArray &aOctets,
                                             TSuiviSession *aSuivi = nullptr);

Q_SIGNALS:
    // Both are emitted by the autosave thread: connect them to a receiver of the main
    // thread, which gets them queued.
    // A pass failed; aMessage is the failure's French message.
    void erreurSauvegarde(const QString &aMessage);
    // A pass wrote aNomCompletFichierBackup (empty when the operating mode allows no
    // backup).
    void sauvegardeEffectuee(const QString &aNomCompletFichierBackup);
    // The data file, missing until now, was not written: another file came at its place.
    void fichierDonneesChange();

protected:
    void run() override;

private:
    // Runs aTache on the main thread, this thread waiting (a blocking queued call); false
    // when the thread is stopping, aTache then not run. An exception of aTache is thrown
    // again here.
    bool executeSurFilPrincipal(const std::function<void()> &aTache);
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
    const TEmplacementsFichiers FEmplacements;

    // Receives the calls of the thread in the main thread; arrete() drops those pending.
    QObject FContexte;
    std::atomic<qint64> FPeriodeMs;
    std::atomic<bool> FArretDemande{false};
    std::atomic<int> FNombreAttentes{0};
    mutable std::mutex FMutex;
    std::condition_variable FConditionArret;
    // Guarded by FMutex.
    TMarqueModifications FMarque;
};

} // namespace thrx

#include "src/classes/copies/SauvegardeAutomatique.h"

#include "src/classes/DonneesProgramme.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/SuiviSession.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TFichierAtomique.h"
#include "zk/src/classes/TMonitoring.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <exception>

namespace thrx {

namespace {

// While stopping, how often the main thread drops a call that the thread may have just
// made. Only the stop waits in slices.
constexpr int TRANCHE_ARRET_MS = 10;

// What one call to the main thread shares with the autosave thread, on the autosave
// thread's stack (the call blocks it). Qt hands the outcome back through its own
// semaphore, which the thread checkers do not see: it also goes through FMutex.
struct TAppel
{
    std::mutex FMutex;
    bool FExecute = false;
    std::exception_ptr FErreur;
};

QString messageErreur(std::exception_ptr aErreur)
{
    try {
        std::rethrow_exception(aErreur);
    } catch (const zk::Exception &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erreur inconnue");
    }
}

} // namespace

TSauvegardeAutomatique::TSauvegardeAutomatique(TDonneesProgramme *aDonneesProgramme, int aDecalageInterneReadWrite,
                                               TModesFonctionnement aModeFonctionnement, int aFrequenceEnMinutes,
                                               bool aSauverFichierBinaireActions,
                                               const TEmplacementsFichiers &aEmplacements, QObject *aParent)
    : QThread(aParent), FDonneesProgramme(aDonneesProgramme), FFrequenceEnMinutes(aFrequenceEnMinutes),
      FModeFonctionnement(aModeFonctionnement), FDecalageInterneReadWrite(aDecalageInterneReadWrite),
      FSauverFichierBinaireActions(aSauverFichierBinaireActions), FEmplacements(aEmplacements),
      // The settings keep the frequency at one minute at least; a zero here would save
      // without pause.
      FPeriodeMs(qint64{60000} * std::max(1, aFrequenceEnMinutes))
{
    ZK_TRACE_ROUTINE("TSauvegardeAutomatique.Create");
    zk::Assert(aDonneesProgramme != nullptr);
}

TSauvegardeAutomatique::~TSauvegardeAutomatique()
{
    arrete();
    // Takes the mutex once more after the end of the thread: for the thread checkers, who
    // do not see Qt's wait, what the thread did comes before the members are freed.
    const std::lock_guard verrou(FMutex);
}

void TSauvegardeAutomatique::fixePeriodeEnMillisecondes(qint64 aPeriodeMs)
{
    {
        const std::lock_guard verrou(FMutex);
        FPeriodeMs.store(std::max<qint64>(1, aPeriodeMs));
    }
    FConditionArret.notify_all();
}

void TSauvegardeAutomatique::demandeArret()
{
    {
        const std::lock_guard verrou(FMutex);
        FArretDemande.store(true);
    }
    FConditionArret.notify_all();
    requestInterruption();
}

void TSauvegardeAutomatique::arrete()
{
    demandeArret();
    // The thread may be blocked in a call to this thread, or about to make one: such a
    // call is dropped (which lets the thread go on) until the thread has ended.
    while (!wait(QDeadlineTimer(TRANCHE_ARRET_MS)))
        QCoreApplication::removePostedEvents(&FContexte, QEvent::MetaCall);
}

TMarqueModifications TSauvegardeAutomatique::marqueSauvegardeAutomatique() const
{
    const std::lock_guard verrou(FMutex);
    return FMarque;
}

bool TSauvegardeAutomatique::attendPeriode()
{
    ++FNombreAttentes;
    std::unique_lock verrou(FMutex);
    const auto debut = std::chrono::steady_clock::now();
    // The period is read again at each wake-up: a new one counts from the wait's start.
    const auto fin = [&] { return debut + std::chrono::milliseconds(FPeriodeMs.load()); };
    while (!FArretDemande.load() && std::chrono::steady_clock::now() < fin())
        FConditionArret.wait_until(verrou, fin());
    return FArretDemande.load();
}

bool TSauvegardeAutomatique::executeSurFilPrincipal(const std::function<void()> &aTache)
{
    TAppel appel;
    if (arretDemande())
        return false;
    // The call is handed over through Qt's queue, which the thread checkers do not see:
    // FMutex, released here and taken first by the main thread, orders what this thread
    // wrote (the call on its stack) before the main thread reads it.
    { const std::lock_guard passage(FMutex); }
    QMetaObject::invokeMethod(
        &FContexte,
        [this, &aTache, &appel] {
            { const std::lock_guard passage(FMutex); }
            const std::lock_guard verrou(appel.FMutex);
            if (arretDemande())
                return;
            try {
                aTache();
            } catch (...) {
                appel.FErreur = std::current_exception();
            }
            appel.FExecute = true;
        },
        Qt::BlockingQueuedConnection);
    const std::lock_guard verrou(appel.FMutex);
    if (appel.FErreur)
        std::rethrow_exception(appel.FErreur);
    return appel.FExecute;
}

void TSauvegardeAutomatique::sauveFichierDonneesAbsent()
{
    const QString nomFichierDonnees = renvoieNomFichierDonnees(FEmplacements);
    if (QFileInfo::exists(nomFichierDonnees))
        return;
    // Written by the main thread, as every other save of the data file, so that a save
    // of the user's never crosses this one.
    executeSurFilPrincipal([this, &nomFichierDonnees] {
        if (QFileInfo::exists(nomFichierDonnees))
            return;
        ZK_TRACE(u"Sauvegarde automatique : on sauve le fichier de données car il n'existe pas encore");
        FDonneesProgramme->sauve(nomFichierDonnees, FDecalageInterneReadWrite, TActionQuitterProgramme::sans,
                                 TActionSauverDonnees::avec, TFichierBinaireActions{FSauverFichierBinaireActions},
                                 DECALAGE_FICHIER_ACTIONS, FEmplacements);
    });
}

QString TSauvegardeAutomatique::sauveOctetsDansLesBackups(const TEmplacementsFichiers &aEmplacements,
                                                          TModesFonctionnement aModeFonctionnement,
                                                          const QByteArray &aOctets, TSuiviSession *aSuivi)
{
    if (aSuivi)
        aSuivi->notePasseSauvegardeAutomatique();
    // Straight into the backups from memory: no name beside the data file is written, so no
    // link there, nor another account's file, ever receives her year.
    ZK_TRACE(u"On fait une sauvegarde des données");
    const QString nomBackup =
        backupOctetsDonnees(aOctets, QDateTime::currentDateTime(), aModeFonctionnement, aEmplacements);
    if (aSuivi)
        aSuivi->noteSauvegardeAutomatique(nomBackup);
    return nomBackup;
}

void TSauvegardeAutomatique::sauveDansLesBackups()
{
    // What the journal names as saved: the backups, where the pass writes.
    const QString sauvegardes = renvoieRepertoireSauvegarde(FEmplacements);
    const TMarqueModifications marque = marqueSauvegardeAutomatique();

    // The model is read on the main thread only: the pass takes its bytes from there.
    TDonneesSerialisees donnees;
    bool aFaire = false;
    const bool appele = executeSurFilPrincipal([&] {
        TActionsCollector &journal = FDonneesProgramme->actionsCollector();
        // Only what changed since this autosave's last pass and is not yet in the data
        // file is worth a backup.
        if (!FDonneesProgramme->donneesModifiees(true) || !journal.modifieDepuis(marque, true)) {
            ZK_TRACE(u"On ne sauve pas les données, elles n'ont pas été modifiées");
            return;
        }
        ZK_TRACE(u"On sauve les données en mémoire pour les sauvegardes", sauvegardes);
        // The bytes hold the save's entries; the journal gets them once the file is written.
        const TActionsCollector::TEssaiSauvegarde essai(journal);
        if (TSuiviSession *suivi = FDonneesProgramme->suiviSession())
            suivi->reservePasseSauvegardeAutomatique();
        donnees = FDonneesProgramme->serialise(
            sauvegardes, FDecalageInterneReadWrite, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
            TFichierBinaireActions{FSauverFichierBinaireActions}, DECALAGE_FICHIER_ACTIONS, FEmplacements);
        aFaire = true;
    });
    if (!appele || !aFaire)
        return;

    const QString nomBackup = sauveOctetsDansLesBackups(FEmplacements, FModeFonctionnement, donnees.FOctets,
                                                        FDonneesProgramme->suiviSession());
    {
        const std::lock_guard verrou(FMutex);
        FMarque = donnees.FMarque;
    }
    executeSurFilPrincipal([&] {
        TActionsCollector &journal = FDonneesProgramme->actionsCollector();
        journal.marqueEcritesJusqua(donnees.FNombreEntreesAjoutees);
        journal.actionSauvegardeDonnees(nomBackup.isEmpty() ? sauvegardes : nomBackup);
        journal.actionSauvegardeAutomatique();
    });
    Q_EMIT sauvegardeEffectuee(nomBackup);
}

void TSauvegardeAutomatique::signaleErreur(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde automatique", aMessage);
    Q_EMIT erreurSauvegarde(aMessage);
}

void TSauvegardeAutomatique::run()
{
    ZK_TRACE_ROUTINE("TSauvegardeAutomatique.Execute");
    setPriority(QThread::HighPriority);
    // A failed turn is reported and the next period tries again: the thread lives until
    // it is asked to stop.
    for (;;) {
        if (!arretDemande()) {
            try {
                sauveFichierDonneesAbsent();
            } catch (const zk::ECibleChangee &e) {
                // Not a failure of the autosave: a file came at the data file's place, hers to judge.
                ZK_TRACE(u"Sauvegarde automatique : un fichier est apparu à la place du fichier de données",
                         e.message());
                Q_EMIT fichierDonneesChange();
            } catch (...) {
                signaleErreur(messageErreur(std::current_exception()));
            }
        }
        if (attendPeriode())
            return;
        try {
            sauveDansLesBackups();
        } catch (...) {
            signaleErreur(messageErreur(std::current_exception()));
        }
    }
}

} // namespace thrx

#include "src/classes/SauvegardeAutomatique.h"

#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/EmplacementsFichiers.h"
#include "zk/src/Exception.h"
#include "zk/src/classes/TMonitoring.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <exception>

namespace thrx {

namespace {

// How often a thread waiting for the main thread looks at the stop request.
constexpr std::chrono::milliseconds TRANCHE_ATTENTE{50};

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

// What one call on the main thread shares with the autosave thread. Held by both through
// a shared_ptr, so that a call run after the thread gave up (or was deleted) writes into
// an object that still exists, and that nobody reads.
struct TSauvegardeAutomatique::TAppelFilPrincipal
{
    std::mutex FMutex;
    std::condition_variable FFin;
    bool FAbandonne = false;
    bool FTermine = false;
    std::exception_ptr FErreur;
    // Results of the tasks.
    bool FAFaire = false;
    TDonneesSerialisees FDonnees;
};

TSauvegardeAutomatique::TSauvegardeAutomatique(TDonneesProgramme *aDonneesProgramme, int aDecalageInterneReadWrite,
                                               TModesFonctionnement aModeFonctionnement, int aFrequenceEnMinutes,
                                               bool aSauverFichierBinaireActions, const TCommandLine *aCommandLine,
                                               QObject *aParent)
    : QThread(aParent), FDonneesProgramme(aDonneesProgramme), FFrequenceEnMinutes(aFrequenceEnMinutes),
      FModeFonctionnement(aModeFonctionnement), FDecalageInterneReadWrite(aDecalageInterneReadWrite),
      FSauverFichierBinaireActions(aSauverFichierBinaireActions), FCommandLine(aCommandLine),
      // The settings keep the frequency at one minute at least; a zero here would save
      // without pause.
      FPeriodeMs(qint64{60000} * std::max(1, aFrequenceEnMinutes))
{
    ZK_TRACE_ROUTINE("TSauvegardeAutomatique.Create");
    zk::Assert(aDonneesProgramme != nullptr);
}

TSauvegardeAutomatique::~TSauvegardeAutomatique()
{
    demandeArret();
    wait();
    // Takes the mutex once more after the end of the thread: for the thread checkers, who
    // do not see Qt's wait, what the thread did comes before the members are freed.
    const std::lock_guard verrou(FMutex);
    FTravauxFilPrincipal.clear();
}

void TSauvegardeAutomatique::fixePeriodeEnMillisecondes(qint64 aPeriodeMs)
{
    FPeriodeMs.store(std::max<qint64>(1, aPeriodeMs));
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

TMarqueModifications TSauvegardeAutomatique::marqueSauvegardeAutomatique() const
{
    const std::lock_guard verrou(FMutex);
    return FMarque;
}

bool TSauvegardeAutomatique::attendPeriode()
{
    std::unique_lock verrou(FMutex);
    FConditionArret.wait_for(verrou, std::chrono::milliseconds(FPeriodeMs.load()),
                             [this] { return FArretDemande.load(); });
    return FArretDemande.load();
}

void TSauvegardeAutomatique::confieAuFilPrincipal(std::function<void()> aTravail)
{
    {
        const std::lock_guard verrou(FMutex);
        FTravauxFilPrincipal.push_back(std::move(aTravail));
    }
    // This object lives in the main thread; deleting it drops a call still queued.
    QMetaObject::invokeMethod(this, "executeTravauxFilPrincipal", Qt::QueuedConnection);
}

void TSauvegardeAutomatique::executeTravauxFilPrincipal()
{
    std::deque<std::function<void()>> travaux;
    {
        const std::lock_guard verrou(FMutex);
        travaux.swap(FTravauxFilPrincipal);
    }
    // A receiver of the signals may delete this object.
    const QPointer<TSauvegardeAutomatique> vivant(this);
    for (const std::function<void()> &travail : travaux) {
        if (!vivant)
            return;
        travail();
    }
}

bool TSauvegardeAutomatique::executeSurFilPrincipal(const std::shared_ptr<TAppelFilPrincipal> &aAppel,
                                                    std::function<void(TAppelFilPrincipal &)> aTache)
{
    confieAuFilPrincipal([aAppel, tache = std::move(aTache)] {
        {
            const std::lock_guard verrou(aAppel->FMutex);
            if (aAppel->FAbandonne)
                return;
        }
        std::exception_ptr erreur;
        try {
            tache(*aAppel);
        } catch (...) {
            erreur = std::current_exception();
        }
        {
            const std::lock_guard verrou(aAppel->FMutex);
            aAppel->FErreur = erreur;
            aAppel->FTermine = true;
        }
        aAppel->FFin.notify_all();
    });

    // In slices: the main thread may itself be waiting for this thread to stop.
    std::unique_lock verrou(aAppel->FMutex);
    while (!aAppel->FTermine) {
        if (FArretDemande.load()) {
            aAppel->FAbandonne = true;
            return false;
        }
        aAppel->FFin.wait_for(verrou, TRANCHE_ATTENTE);
    }
    if (aAppel->FErreur)
        std::rethrow_exception(aAppel->FErreur);
    return true;
}

void TSauvegardeAutomatique::sauveFichierDonneesAbsent()
{
    const QString nomFichierDonnees = renvoieNomFichierDonnees(FCommandLine);
    if (QFileInfo::exists(nomFichierDonnees))
        return;
    // Written by the main thread, as every other save of the data file, so that a save
    // of the user's never crosses this one.
    TDonneesProgramme *donnees = FDonneesProgramme;
    const int decalage = FDecalageInterneReadWrite;
    const bool sauverActions = FSauverFichierBinaireActions;
    const TCommandLine *commandLine = FCommandLine;
    executeSurFilPrincipal(std::make_shared<TAppelFilPrincipal>(), [=](TAppelFilPrincipal &) {
        if (QFileInfo::exists(nomFichierDonnees))
            return;
        ZK_TRACE(u"Sauvegarde automatique : on sauve le fichier de données car il n'existe pas encore");
        donnees->sauve(nomFichierDonnees, decalage, TActionQuitterProgramme::sans, TActionSauverDonnees::avec,
                       TFichierBinaireActions{sauverActions}, DECALAGE_FICHIER_ACTIONS, commandLine);
    });
}

void TSauvegardeAutomatique::sauveDansLesBackups()
{
    const QString cheminCompletFichierTemporaire = renvoieNomFichierTemporaire(FCommandLine);
    TDonneesProgramme *donnees = FDonneesProgramme;
    const int decalage = FDecalageInterneReadWrite;
    const bool sauverActions = FSauverFichierBinaireActions;
    const TCommandLine *commandLine = FCommandLine;
    const TMarqueModifications marque = marqueSauvegardeAutomatique();

    // The model is read on the main thread only: the pass takes its bytes from there.
    const auto appel = std::make_shared<TAppelFilPrincipal>();
    const bool termine = executeSurFilPrincipal(appel, [=](TAppelFilPrincipal &aAppel) {
        // Only what changed since this autosave's last pass and is not yet in the data
        // file is worth a backup.
        if (!donnees->donneesModifiees(true) || !donnees->actionsCollector().modifieDepuis(marque, true)) {
            ZK_TRACE(u"On ne sauve pas les données, elles n'ont pas été modifiées");
            return;
        }
        ZK_TRACE(u"cheminCompletFichierTemporaire", cheminCompletFichierTemporaire);
        ZK_TRACE(u"On sauve les données dans le fichier temporaire");
        aAppel.FDonnees = donnees->serialise(cheminCompletFichierTemporaire, decalage, TActionQuitterProgramme::sans,
                                             TActionSauverDonnees::avec, TFichierBinaireActions{sauverActions},
                                             DECALAGE_FICHIER_ACTIONS, commandLine);
        donnees->actionsCollector().actionSauvegardeAutomatique();
        aAppel.FAFaire = true;
    });
    if (!termine || !appel->FAFaire)
        return;

    TDonneesProgramme::ecrisFichier(cheminCompletFichierTemporaire, appel->FDonnees.FOctets);
    ZK_TRACE(u"On fait une sauvegarde du fichier temporaire");
    const QString nomBackup = backupFichierDonnees(cheminCompletFichierTemporaire, FModeFonctionnement, FCommandLine);
    ZK_TRACE(QStringLiteral("On efface le fichier temporaire %1").arg(cheminCompletFichierTemporaire));
    QFile temporaire(cheminCompletFichierTemporaire);
    if (!temporaire.remove() && temporaire.exists())
        throw zk::Exception(QStringLiteral("Impossible d'effacer le fichier temporaire \"%1\" : %2")
                                .arg(cheminCompletFichierTemporaire, temporaire.errorString()));
    {
        const std::lock_guard verrou(FMutex);
        FMarque = appel->FDonnees.FMarque;
    }
    confieAuFilPrincipal([this, nomBackup] { Q_EMIT sauvegardeEffectuee(nomBackup); });
}

void TSauvegardeAutomatique::signaleErreur(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde automatique", aMessage);
    confieAuFilPrincipal([this, aMessage] { Q_EMIT erreurSauvegarde(aMessage); });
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

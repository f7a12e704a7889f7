#include "src/application/DemarrageProgramme.h"

#include "src/classes/ApercuDonnees.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/modele/VersionFormat.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/Start.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace thrx {

QString renvoieNomFichierLock(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.lock");
}

namespace {

// The test files of runs killed before they removed theirs: this user's (zk::effaceSiASoi),
// older than a minute (another run may be testing now).
void supprimeEssaisAbandonnes(const QString &aDossier)
{
    const zk::TDossierOuvert dossier = zk::ouvreDossierTel(aDossier);
    const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo &f : QDir(aDossier).entryInfoList({PREFIXE_ESSAI_ECRITURE + QLatin1Char('*')},
                                                           QDir::Files | QDir::Hidden | QDir::System))
        if (f.lastModified().toUTC() < avant)
            (void)zk::effaceSiASoi(dossier, f.fileName());
}

} // namespace

QString raisonDossierNonInscriptible(const QString &aDossier, std::future<void> *aSuppression)
{
    QByteArray modele = QFile::encodeName(QDir(aDossier).filePath(PREFIXE_ESSAI_ECRITURE + QStringLiteral("XXXXXX")));
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0)
        return zk::messageErreurSysteme(errno);
    // One byte written and its block reserved: a full disk, a quota or a size limit shows here,
    // not at the first save. No sync: it waits for the disk's journal (milliseconds, far more
    // while other programs write) on every start, for a file removed at once.
    const char octet = 0;
    int erreur = 0;
    if (::write(fd, &octet, 1) != 1)
        erreur = errno;
    else
        do
            erreur = ::posix_fallocate(fd, 0, 1); // the error itself, not errno
        while (erreur == EINTR);
    // A network folder may only report a refused write when the file is closed.
    if (::close(fd) != 0 && errno != EINTR && erreur == 0)
        erreur = errno;
    // Freeing the block may wait for the disk (a discard): the start need not.
    if (aSuppression)
        *aSuppression = std::async(std::launch::async, [modele, aDossier] {
            ::unlink(modele.constData());
            supprimeEssaisAbandonnes(aDossier);
        });
    else
        ::unlink(modele.constData());
    return erreur ? zk::messageErreurSysteme(erreur) : QString();
}

std::unique_ptr<TDemarrage> prepareDemarrage(const QStringList &aArguments, TInitialisationLibrairie aLibrairie,
                                             QString &aErreur)
{
    TResultatLigneCommande analyse = analyseLigneCommande(aArguments);
    if (!analyse.valide()) {
        aErreur = analyse.FErreur;
        return nullptr;
    }
    auto demarrage = std::make_unique<TDemarrage>();
    demarrage->FArguments = aArguments;
    TCommandLine &c = demarrage->FCommandLine;
    c = analyse.FCommandLine;
    if (c.NoUpdate)
        fixeMiseAJourSystematiqueDernierFormat(false);
    c.appliqueReglesCoherence();

    // The folders first: the lock and the logs live in the data folder.
    TEmplacementsFichiers emplacements(&c);
    if (!creeRepertoireDonnees(emplacements)) {
        aErreur = QStringLiteral("Impossible de créer le dossier des données \"%1\"")
                      .arg(renvoieRepertoireDonnees(emplacements));
        return nullptr;
    }
    // A run asked to only show the data makes nothing there.
    if (!c.Visionneuse)
        creeRepertoireSauvegarde(emplacements);

    // A folder that takes no file cannot keep the session's work: the run only shows the data.
    if (!c.Visionneuse) {
        demarrage->FRaisonDossierNonInscriptible =
            raisonDossierNonInscriptible(renvoieRepertoireDonnees(emplacements), &demarrage->FSuppressionEssai);
        if (!demarrage->FRaisonDossierNonInscriptible.isEmpty())
            c.Visionneuse = true;
    }
    if (!c.Visionneuse) {
        demarrage->FVerrou = std::make_unique<zk::TVerrouFichier>(renvoieNomFichierLock(emplacements));
        if (demarrage->FVerrou->estTenuAilleurs()) {
            demarrage->FVerrouTenuAilleurs = true;
            demarrage->FVerrou.reset();
            c.Visionneuse = true;
        } else if (demarrage->FVerrou->estRefuse()) {
            // Another account's file or a link at the lock's name: no lock keeps a second run of
            // hers out, so this one only shows the data.
            demarrage->FRaisonVerrouRefuse = demarrage->FVerrou->raison();
            demarrage->FVerrou.reset();
            c.Visionneuse = true;
        } else if (!demarrage->FVerrou->estAcquis()) {
            demarrage->FRaisonVerrou = demarrage->FVerrou->raison();
        }
    }
    emplacements = TEmplacementsFichiers(&c);
    demarrage->FEmplacements = emplacements;
    // Read by the start's offer, written from then on; its witness in the lock it holds.
    const zk::TVerrouFichier *verrou =
        demarrage->FVerrou && demarrage->FVerrou->estAcquis() ? demarrage->FVerrou.get() : nullptr;
    if (!c.Visionneuse) {
        TSuiviSession::TEcrisTemoin temoin;
        if (verrou)
            temoin = [verrou](const QByteArray &aOctets) { return verrou->ecrisContenu(aOctets); };
        demarrage->FSuiviSession =
            std::make_unique<TSuiviSession>(renvoieNomFichierSession(emplacements), std::move(temoin));
    }

    // The trace log once viewer mode is known: a viewer writes its own "v_" files.
    if (aLibrairie == TInitialisationLibrairie::avec) {
        zk::VARIABLE_LOGUER.store(c.Loguer);
        zk::initialiseLibrairie(32, 48, renvoieNomFichierLog(emplacements), zk::TChronometrage{c.LoguerChronometrage},
                                zk::TEmplacementChronometrages{c.LoguerChronometrageAPart},
                                renvoieNomFichierChronos(emplacements), zk::TOptionVisionneuse{c.LoguerCodeSite},
                                zk::TOptionVisionneuse{c.LoguerCodeSiteLiveViewer},
                                zk::TOptionVisionneuse{c.LoguerApiEurekaLog}, renvoieNomFichierCSL(emplacements),
                                c.LoguerSeuilChronometrage, nullptr, zk::TSignature::avec, zk::TInversionChaine::avec,
                                zk::TDecalageChaine::avec);
    }
    ZK_TRACE(u"----------------------------------------------------------------");
    ZK_TRACE(u"Démarrage du programme principal");
    if (demarrage->FVerrouTenuAilleurs)
        ZK_TRACE(u"Le fichier de lock est tenu par un autre programme : mode consultation des données");
    if (!demarrage->FRaisonDossierNonInscriptible.isEmpty())
        ZK_TRACE(u"Le dossier des données n'accepte aucune écriture : mode consultation des données",
                 demarrage->FRaisonDossierNonInscriptible);
    if (!demarrage->FRaisonVerrouRefuse.isEmpty())
        ZK_TRACE(u"Le fichier de lock n'est pas le sien : mode consultation des données",
                 demarrage->FRaisonVerrouRefuse);
    if (!demarrage->FRaisonVerrou.isEmpty())
        ZK_TRACE(u"Erreur dans creerFichierLock : impossible de créer le fichier de lock", demarrage->FRaisonVerrou);

    // Only the run that holds the lock may clean: nobody else writes these folders then.
    if (!c.Visionneuse) {
        demarrage->FReleve = releveDemarrage(emplacements, verrou ? verrou->contenuPrecedent() : QByteArray());
        demarrage->FReleve->FLisible = [](const QString &aChemin, const QByteArray &aOctets) {
            return TApercuDonnees(aChemin, aOctets).donneesLisibles();
        };
    }
    if (demarrage->FVerrou && demarrage->FVerrou->estAcquis())
        demarrage->FFichiersNettoyes = nettoieFichiersTemporaires(*demarrage->FReleve);
    return demarrage;
}

std::function<void(const QString &)> afficheurErreursFilPrincipal(QObject *aContexte,
                                                                  std::function<void(const QString &)> aAffiche)
{
    if (!aAffiche)
        aAffiche = [](const QString &aTexte) { zk::afficheErreur(aTexte); };
    QPointer<QObject> contexte(aContexte);
    return [contexte, aAffiche](const QString &aTexte) {
        if (contexte)
            QMetaObject::invokeMethod(
                contexte, [aAffiche, aTexte] { aAffiche(aTexte); }, Qt::QueuedConnection);
    };
}

} // namespace thrx

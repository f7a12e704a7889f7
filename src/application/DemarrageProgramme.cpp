#include "src/application/DemarrageProgramme.h"

#include "src/classes/copies/ApercuDonnees.h"
#include "src/classes/copies/BackupFichierDonnees.h"
#include "src/classes/copies/LectureCopies.h"
#include "src/classes/copies/NettoyageDemarrage.h"
#include "src/classes/modele/VersionFormat.h"

#include "zk/src/CopieEcrite.h"
#include "zk/src/DossierPrive.h"
#include "zk/src/Ecrivains.h"
#include "zk/src/MessagesSysteme.h"
#include "zk/src/ProprietaireASoi.h"
#include "zk/src/Start.h"
#include "zk/src/classes/TFichierAtomique.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace thrx {

QString renvoieNomFichierLock(const TEmplacementsFichiers &aEmplacements)
{
    return renvoieRepertoireDonnees(aEmplacements) + QStringLiteral("NE_SURTOUT_PAS_EFFACER.lock");
}

QString raisonDossierNonInscriptible(const QString &aDossier, std::future<void> *aSuppression)
{
    QByteArray chemin;
    const int fd = zk::creeFichierEssai(aDossier, chemin);
    if (fd < 0)
        return zk::messageErreurSysteme(errno);
    // One byte written and its block reserved: a full disk, a quota or a size limit shows here,
    // not at the first save. No sync: it waits for the disk's journal (milliseconds, far more
    // while other programs write) on every start, for a file removed at once.
    const char octet = 0;
    int erreur = 0;
    // A file she has just made: the data folder's probe of its owners too.
    zk::inscritFichierFait(fd, aDossier);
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
    zk::retireFichierEssai(chemin, aDossier, aSuppression);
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

    // A folder that takes no file cannot keep the session's work: the run only shows the data.
    if (!c.Visionneuse) {
        demarrage->FRaisonDossierNonInscriptible =
            raisonDossierNonInscriptible(renvoieRepertoireDonnees(emplacements), &demarrage->FSuppressionEssai);
        if (!demarrage->FRaisonDossierNonInscriptible.isEmpty())
            c.Visionneuse = true;
    }
    // A data file that no save of hers could replace or write: said at once, not at the first save.
    if (!c.Visionneuse) {
        try {
            demarrage->FRaisonDonneesNonRemplacables =
                zk::TFichierAtomique::raisonNonRemplacable(renvoieNomFichierDonnees(emplacements));
        } catch (const zk::Exception &e) {
            ZK_TRACE(e.message());
        }
        if (!demarrage->FRaisonDonneesNonRemplacables.isEmpty())
            c.Visionneuse = true;
    }
    if (!c.Visionneuse) {
        demarrage->FVerrou = std::make_unique<zk::TVerrouFichier>(renvoieNomFichierLock(emplacements));
        if (demarrage->FVerrou->estTenuAilleurs()) {
            demarrage->FVerrouTenuAilleurs = true;
            // Whose run holds it, as that run wrote once it took it.
            demarrage->FTenantVerrou = lisTenant(demarrage->FVerrou->contenuPrecedent());
            demarrage->FVerrou.reset();
            c.Visionneuse = true;
        } else if (demarrage->FVerrou->estRefuse()) {
            // A link, a file with other names or another account's file she may not open at the
            // lock's name: no lock keeps another run out, so this one only shows the data.
            demarrage->FRaisonVerrouRefuse = demarrage->FVerrou->raison();
            demarrage->FRefusVerrou = demarrage->FVerrou->refus();
            demarrage->FProprietaireVerrou = demarrage->FVerrou->proprietaire();
            demarrage->FVerrou.reset();
            c.Visionneuse = true;
        } else if (!demarrage->FVerrou->estAcquis()) {
            demarrage->FRaisonVerrou = demarrage->FVerrou->raison();
        }
    }
    // Once the folder's owner as it reads there is known; a run that only shows the data makes
    // nothing there. Her backups may lie on a share of their own (-RepertoireSauvegarde): probed as
    // the data folder was, before anything there is judged; made again once that probe tells whose
    // a folder there reads as (made by her on a share that shows another owner).
    if (!c.Visionneuse) {
        const bool cree = creeRepertoireSauvegarde(emplacements);
        (void)zk::sondeProprietaires(renvoieRepertoireSauvegarde(emplacements),
                                     &demarrage->FSuppressionEssaiSauvegardes);
        if (!cree)
            creeRepertoireSauvegarde(emplacements);
    }
    emplacements = TEmplacementsFichiers(&c);
    demarrage->FEmplacements = emplacements;
    // Read by the start's offer, written from then on; its witness in the lock it holds.
    const zk::TVerrouFichier *verrou =
        demarrage->FVerrou && demarrage->FVerrou->estAcquis() ? demarrage->FVerrou.get() : nullptr;
    // What the previous holder left, and whose the lock is now, written at once: a start that
    // finds it held names this account, and a kill before this session begins leaves it as found.
    const QByteArray trouve = verrou ? temoinTrouve(verrou->contenuPrecedent(), verrou->estNouveau()) : QByteArray();
    if (verrou)
        (void)verrou->ecrisContenu(temoinALaPrise(trouve));
    if (!c.Visionneuse) {
        TSuiviSession::TEcrisTemoin temoin;
        if (verrou)
            temoin = [verrou](const QByteArray &aOctets) { return verrou->ecrisContenu(aOctets); };
        const QString suivi = renvoieNomFichierSessionEcrit(emplacements, &demarrage->FSuiviNomPris);
        demarrage->FSuiviSession = std::make_unique<TSuiviSession>(suivi, std::move(temoin));
        demarrage->FSuiviSession->remplaceAncien(renvoieNomFichierSessionAncien(emplacements));
        // Back at her record's name: the one kept beside it while his file stood there has served.
        if (suivi == renvoieNomFichierSession(emplacements))
            demarrage->FSuiviSession->remplaceAncien(renvoieNomFichierSessionBis(emplacements));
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
    if (!demarrage->FRaisonDonneesNonRemplacables.isEmpty())
        ZK_TRACE(u"Le fichier de données ne peut être ni remplacé ni écrit : mode consultation des données",
                 demarrage->FRaisonDonneesNonRemplacables);
    if (!demarrage->FRaisonVerrouRefuse.isEmpty())
        ZK_TRACE(u"Le fichier de lock n'est pas le sien : mode consultation des données",
                 demarrage->FRaisonVerrouRefuse);
    if (!demarrage->FRaisonVerrou.isEmpty())
        ZK_TRACE(u"Erreur dans creerFichierLock : impossible de créer le fichier de lock", demarrage->FRaisonVerrou);

    // Only the run that holds the lock may clean: nobody else writes these folders then.
    if (!c.Visionneuse) {
        demarrage->FReleve = releveDemarrage(emplacements, trouve);
        demarrage->FReleve->FLisible = [](const QString &aChemin, const QByteArray &aOctets) {
            return TApercuDonnees(aChemin, aOctets).donneesLisibles();
        };
    }
    if (demarrage->FVerrou && demarrage->FVerrou->estAcquis())
        demarrage->FFichiersNettoyes = nettoieFichiersTemporaires(*demarrage->FReleve);
    return demarrage;
}

QString tenantDonnees(const TDemarrage &aDemarrage)
{
    if (!aDemarrage.FVerrouTenuAilleurs)
        return QString();
    if (aDemarrage.FTenantVerrou < 0)
        return QStringLiteral("un autre programme en cours");
    if (aDemarrage.FTenantVerrou == ::geteuid())
        return QStringLiteral("vous, dans un autre programme en cours");
    return zk::nommeCompte(static_cast<uid_t>(aDemarrage.FTenantVerrou));
}

QString causeConsultation(const TDemarrage &aDemarrage)
{
    if (aDemarrage.FVerrouTenuAilleurs)
        return QStringLiteral("Le fichier de données est ouvert par %1.").arg(tenantDonnees(aDemarrage));
    if (!aDemarrage.FRaisonVerrouRefuse.isEmpty())
        return QStringLiteral("Le fichier de verrou des données ne peut pas servir\u00A0: %1.")
            .arg(aDemarrage.FRaisonVerrouRefuse);
    if (!aDemarrage.FRaisonDossierNonInscriptible.isEmpty())
        return QStringLiteral("Le programme ne peut pas écrire dans le dossier \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(renvoieRepertoireDonnees(aDemarrage.FEmplacements)),
                 aDemarrage.FRaisonDossierNonInscriptible);
    if (!aDemarrage.FRaisonDonneesNonRemplacables.isEmpty())
        return QStringLiteral("Le programme ne pourrait pas enregistrer le fichier de données \"%1\"\u00A0: %2.")
            .arg(QDir::toNativeSeparators(renvoieNomFichierDonnees(aDemarrage.FEmplacements)),
                 aDemarrage.FRaisonDonneesNonRemplacables);
    return QStringLiteral("Le programme a été démarré ainsi par sa ligne de commande (option -Visionneuse).");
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

/*
 * Checks whether a newer version of the program exists and, when there is one, offers to download
 * it. A check begins at start-up, silently, or from the menu, with a waiting panel; both go
 * through the same checker, whose signal brings the result back to a single method. That method
 * closes the panel, then offers the version, reports the outcome or stays quiet. Dialogs, messages
 * and the download itself go through replaceable function members, filled with defaults in the
 * constructor and tested for emptiness before use. The settings and the action journal may be
 * null.
 */
#include "src/application/MiseAJourProgramme.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/parametres/ParametresApplicationDemarrage.h"

#include "zk/BuildInfo.h"
#include "zk/src/classes/TInformationsSysteme.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/FormNouvelleVersionDisponible.h"
#include "zk/src/gui/FormPatience.h"
#include "zk/src/gui/FormTelechargerEtSauvegarderFichier.h"
#include "zk/src/gui/FormVoirErreur.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace thrx {

namespace {
// Handed to the checker by the start-up check; the menu's check passes 0 instead.
constexpr int DELAI_VERIFICATION_DEMARRAGE_MS = 1000;

QString nomProgramme()
{
    return QLatin1String(zk::buildinfo::nomProgramme);
}
} // namespace

TMiseAJourProgramme::TMiseAJourProgramme(QWidget *aFenetre, TParametresApplicationDemarrage *aParametres,
                                         TActionsCollector *aCollector)
    : QObject(aFenetre), FFenetre(aFenetre), FParametres(aParametres), FCollector(aCollector),
      FVerificateur(new TVerificateurNouvelleVersion(this))
{
    boiteModaleOuverte = [] { return QApplication::activeModalWidget() != nullptr; };
    repertoireTelechargement = [] { return zk::TInformationsSysteme::renvoieRepertoireTelechargements(); };
    // Two answers come back: the returned value says whether to download, and the reference
    // carries the user's choice about checking at start-up.
    demandeTelechargement = [this](const zk::TVersionINF &aVersion, bool &aVerifierAuDemarrage) {
        return zk::afficheNouvelleVersionDisponible(
            FFenetre, QStringLiteral("Une nouvelle version de \"%1\" est disponible").arg(nomProgramme()), aVersion,
            QLatin1String(zk::buildinfo::versionTexte), aVerifierAuDemarrage);
    };
    // The form gets the checker's own SSL set-up and simulator, so the download runs under the
    // same conditions as the check.
    telecharge = [this](const zk::TVersionINF &aVersion, const QString &aRepertoire) {
        zk::TFormTelechargerFichier form(FFenetre,
                                         QStringLiteral("Téléchargement de la version %1.%2.%3")
                                             .arg(aVersion.majeure)
                                             .arg(aVersion.mineure)
                                             .arg(aVersion.patch),
                                         nomProgramme(), aVersion, aRepertoire, FVerificateur->configurerSSL,
                                         zk::TMessageTermine::avec, FVerificateur->simulateur);
        // The checked download: bare name, the service's host, the published hash.
        form.telechargeur = &telechargeVersionProposee;
        // Opens the folder that holds the file, not the file: for /tmp/a/setup.bin, it is /tmp/a.
        form.afficheSucces = [this](const QString &aChemin) {
            if (demandeOuvrirDossier && demandeOuvrirDossier(messageVersionTelechargee(aChemin)))
                zk::ouvreDossier(QFileInfo(aChemin).absolutePath());
        };
        // Blocks until the form closes; the outcome can only be read afterwards.
        form.exec();
        return form.telechargementOk();
    };
    demandeOuvrirDossier = [](const QString &aTexte) { return zk::demandeConfirmation(aTexte); };
    afficheInformation = [](const QString &aTexte) { zk::afficheInformation(aTexte); };
    afficheErreur = [this](const zk::TErreur &aErreur) { zk::voirErreur(FFenetre, nomProgramme(), aErreur); };
    connect(FVerificateur, &TVerificateurNouvelleVersion::verificationTerminee, this, &TMiseAJourProgramme::termine);
}

TMiseAJourProgramme::~TMiseAJourProgramme() = default;

void TMiseAJourProgramme::fixeDonnees(TParametresApplicationDemarrage *aParametres, TActionsCollector *aCollector)
{
    // Replaces both pointers for later use: a result that arrives after this call is handled with
    // the new objects.
    FParametres = aParametres;
    FCollector = aCollector;
}

bool TMiseAJourProgramme::verifierAuDemarrage()
{
    ZK_TRACE_ROUTINE("TMiseAJourProgramme.verifierAuDemarrage");
    // Without settings the value passed is false, as if the option were off.
    const bool reglage = FParametres && FParametres->afficherBoiteDeDialogueNouvelleVersionDisponible();
    return FVerificateur->verifier(DELAI_VERIFICATION_DEMARRAGE_MS, TVerificationForcee::non,
                                   TVerificationSilencieuse::oui, reglage, boiteModaleOuverte && boiteModaleOuverte(),
                                   FCollector);
}

bool TMiseAJourProgramme::verifierDepuisMenu()
{
    ZK_TRACE_ROUTINE("TMiseAJourProgramme.verifierDepuisMenu");
    // The panel must not appear when the checker returns false: it is the end of a check that
    // takes it down.
    if (!FVerificateur->verifier(0, TVerificationForcee::oui, TVerificationSilencieuse::non, true,
                                 boiteModaleOuverte && boiteModaleOuverte(), FCollector))
        return false;
    FFormPatience = new zk::TFormPatience(FFenetre);
    FFormPatience->show();
    FFormPatience->start();
    return true;
}

void TMiseAJourProgramme::termine(bool aNouvelleVersion, const zk::TVersionINF &aVersion, const zk::TErreur &aErreur,
                                  bool aSilencieuse)
{
    ZK_TRACE_ROUTINE("TMiseAJourProgramme.termine");
    // A start-up check creates no panel, so there may be none to close.
    if (FFormPatience) {
        FFormPatience->stop();
        FFormPatience->hide();
        // Deletion waits for the event loop, so events still being handled for the panel don't
        // meet a destroyed object.
        FFormPatience->deleteLater();
    }
    // Tested before the silent case: a start-up check must still offer a version it has found.
    if (aNouvelleVersion) {
        proposerTelechargementNouvelleVersion(aVersion);
        return;
    }
    // From here on there is nothing to offer, and a silent check keeps even its errors to itself.
    if (aSilencieuse)
        return;
    if (!aErreur.estErreur()) {
        if (afficheInformation)
            afficheInformation(QStringLiteral("Aucune nouvelle version de \"%1\" n'est disponible pour le moment. Vous "
                                              "utilisez actuellement la version la plus récente.")
                                   .arg(nomProgramme()));
    } else if (aErreur.code() == zk::TCodesErreur::tceTimeoutServeur) {
        // Offline or a server out of reach: nothing unexpected, a calm French message.
        ZK_TRACE(u"Service de mise à jour injoignable", aErreur.exception());
        if (afficheInformation)
            afficheInformation(messageServiceInjoignable(aErreur));
    } else if (afficheErreur)
        afficheErreur(aErreur);
}

QString TMiseAJourProgramme::messageServiceInjoignable(const zk::TErreur &aErreur)
{
    // The transfer's failure is already a French sentence (no network, time-out, refusal,
    // certificate, the server's answer); without one, the likeliest cause.
    const QString cause = aErreur.exception().trimmed();
    // With the cause "Délai dépassé", the text is the first sentence, a blank line, then that
    // cause; a cause made only of spaces counts as empty and gives the connection advice.
    return QString::fromUtf8("Impossible de joindre le service de mise à jour.\n\n") +
           (cause.isEmpty() ? QString::fromUtf8("Vérifiez votre connexion à Internet.") : cause);
}

void TMiseAJourProgramme::proposerTelechargementNouvelleVersion(const zk::TVersionINF &aVersion)
{
    ZK_TRACE_ROUTINE("TMiseAJourProgramme.proposerTelechargementNouvelleVersion");
    // A modal window may have opened while the check was running; the offer is then dropped, not
    // queued.
    if (boiteModaleOuverte && boiteModaleOuverte())
        return;
    // Refused before it is offered: a version that may not be downloaded is not offered.
    const QString refus = controleVersionProposee(aVersion);
    // A non-empty text is the reason for refusal; it goes to the trace and no dialog opens.
    if (!refus.isEmpty()) {
        ZK_TRACE(u"Version proposée refusée", refus);
        return;
    }
    bool verifierAuDemarrage = FParametres ? FParametres->verifierNouvelleVersion() : true;
    const bool telecharger = demandeTelechargement && demandeTelechargement(aVersion, verifierAuDemarrage);
    // Stored before the download answer is looked at, so the start-up choice is kept even when the
    // user declines the version.
    if (FParametres)
        FParametres->setVerifierNouvelleVersion(verifierAuDemarrage);
    if (!telecharger || !telecharge)
        return;
    const QString repertoire = repertoireTelechargement ? repertoireTelechargement() : QString();
    // The journal entry is written only after a download that succeeded; a cancelled or failed one
    // leaves none.
    if (telecharge(aVersion, repertoire) && FCollector)
        FCollector->actionMettreAJourVersNouvelleVersion(aVersion.majeure, aVersion.mineure, aVersion.patch, false);
}

} // namespace thrx

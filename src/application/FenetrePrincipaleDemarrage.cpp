/*
 * Takes the main window from its start to the first panel it displays. The data file is loaded
 * into FDonnees, or new data is made, and FPenseBete.FModeFonctionnement records whether that
 * worked; later steps test both before acting. A newer backup can be offered and restored, which
 * replaces FDonnees, so the wiring of the dispatcher and the collector belongs after that. Dialogs
 * of the first showing are queued from showEvent and go through replaceable openers. The
 * miseAJourPanneau methods then choose what fills the display area and return true when they have
 * put a panel there.
 */
#include "src/application/FenetrePrincipale.h"
#include "src/application/FenetrePrincipaleInterne.h"
#include "src/application/SignauxArret.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/ApercuDonnees.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/InformationsProgramme.h"
#include "src/classes/PlacementFenetre.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/InfosReserve.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/AlerteResolutionEcran.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran09CreerPostesVieScolaire.h"
#include "src/forms/Ecran10CreerEquipe.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran26SaisirMotDePasseDemarrage.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Ecran36APropos.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/interface/IconesTheme.h"
#include "src/planner/ClavierPlanner.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/BuildInfo.h"
#include "zk/src/classes/THorloge.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/EcransSysteme.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace thrx {

namespace {

// The two files side by side: their dates, then only what differs between them, so that the
// box fits a small screen whatever the year holds. Every text from a file is escaped.
QString comparaisonApercus(const QString &aFichierDonnees, const TApercuDonnees &aDonnees,
                           const QString &aFichierSauvegarde, const TApercuDonnees &aSauvegarde,
                           const QString &aTitreSauvegarde)
{
    // The first rows of a preview are the file's dates, name and size: always shown.
    constexpr int LIGNES_EN_TETE = 5;
    // The limit counts differing rows beyond the leading ones. With 15 such differences, 12 are
    // written and nonMontrees ends at 3, which gives the closing line « … et 3 autres différences.
    // ».
    constexpr int DIFFERENCES_MAX = 12;
    // Indexes the label/value rows of a preview by label, leaving out the other row types. When a
    // label comes back, its first value is kept.
    const auto valeurs = [](const TApercuDonnees &aApercu) {
        std::map<QString, QString> v;
        for (const TLigneApercu &l : aApercu.lignes(false))
            if (l.FType == TTypeLigneApercu::tlaLibelleValeur && !v.count(l.FLibelle))
                v[l.FLibelle] = l.FValeur;
        return v;
    };
    // Only the data file is indexed, because the loop below walks the backup's rows and looks each
    // label up here. A label the data file lacks shows as a dash, and one found only in the data
    // file gets no row.
    const std::map<QString, QString> donnees = valeurs(aDonnees);
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th></th>"
                                  "<th>Fichier de données</th><th>%1</th></tr>")
                       .arg(aTitreSauvegarde.toHtmlEscaped());
    // All five texts go into a single arg() call, which substitutes them in one pass: a value that
    // itself contains « %2 » is left as it is. Chained calls would expand it. The bold tags are
    // empty when both values match.
    const auto ligne = [&html](const QString &aLibelle, const QString &a, const QString &b) {
        const bool differe = a != b;
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3%4%5</td></tr>")
                    .arg(aLibelle.toHtmlEscaped(), a.toHtmlEscaped(), differe ? QStringLiteral("<b>") : QString(),
                         b.toHtmlEscaped(), differe ? QStringLiteral("</b>") : QString());
    };
    // These dates come from the file system, not from the previews, and this row counts neither as
    // a leading row nor as a difference.
    ligne(QStringLiteral("Enregistré le"), formateDateHeureApercu(QFileInfo(aFichierDonnees).lastModified()),
          formateDateHeureApercu(QFileInfo(aFichierSauvegarde).lastModified()));
    int rang = 0;
    int differences = 0;
    int nonMontrees = 0;
    for (const TLigneApercu &l : aSauvegarde.lignes(false)) {
        if (l.FType != TTypeLigneApercu::tlaLibelleValeur)
            continue;
        const auto it = donnees.find(l.FLibelle);
        const QString valeurDonnees = it != donnees.end() ? it->second : QStringLiteral("—");
        // The rank advances only on label/value rows, since the others were skipped above. Ranks 0
        // to 4 are therefore written even when both files agree.
        const bool enTete = rang++ < LIGNES_EN_TETE;
        if (!enTete && valeurDonnees == l.FValeur)
            continue;
        // The test on enTete comes first so that a leading row does not use up the quota, even
        // when it differs. The post-increment lets differences 0 to 11 through and sends the
        // thirteenth to the hidden count.
        if (!enTete && differences++ >= DIFFERENCES_MAX) {
            ++nonMontrees;
            continue;
        }
        ligne(l.FLibelle, valeurDonnees, l.FValeur);
    }
    html += QStringLiteral("</table>");
    // The plural mark appears twice in the text and one arg() fills both places: 1 gives « 1 autre
    // différence », 3 gives « 3 autres différences ».
    if (nonMontrees > 0)
        html += QStringLiteral("<p>… et %1 autre%2 différence%2.</p>")
                    .arg(nonMontrees)
                    .arg(nonMontrees > 1 ? QStringLiteral("s") : QString());
    return html;
}

// Tells when the window manager's close request reaches the object it watches.
class TFiltreFermeture : public QObject
{
public:
    explicit TFiltreFermeture(std::function<void()> aQuandFermee) : FQuandFermee(std::move(aQuandFermee)) {}

protected:
    // Only observes. The base implementation returns false, so the watched object still receives
    // the close event and handles it normally.
    bool eventFilter(QObject *aObjet, QEvent *aEvenement) override
    {
        if (aEvenement->type() == QEvent::Close)
            FQuandFermee();
        return QObject::eventFilter(aObjet, aEvenement);
    }

private:
    std::function<void()> FQuandFermee;
};

} // namespace

// --- The data --------------------------------------------------------------------------

void TFormPrincipale::ouvrirDonnees()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.ouvrirDonnees");
    // A missing file is not an error: the method returns with FDonnees and the mode as they were,
    // which is what lets creerDonnees make new data afterwards.
    const QString fichier = nomFichierDonnees();
    if (!QFileInfo::exists(fichier))
        return;
    // Declared outside the try because the constructor receives it and the general handler below
    // still needs it once the load has failed.
    TEtapesLectureDonnees etapes;
    try {
        FDonnees = std::make_unique<TDonneesProgramme>(fichier, FPenseBete.FDateHeureDemarrage, etapes,
                                                       TActionDemarrage::avec, TActionChargementDonnees::avec);
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" est parfaitement lisible ...").arg(fichier));
        // Reached only when the whole load succeeded, so a file that fails halfway cannot leave a
        // normal mode behind.
        FPenseBete.FModeFonctionnement = renvoieModeFonctionnement(true);
    } catch (const EFormatFichierDeDonneesNonPrisEnCharge &e) {
        // A newer program's file: this run reads nothing from it and writes nothing over it.
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" a un format non pris en charge").arg(fichier),
                 e.message());
        // When the constructor throws, the assignment does not take place and FDonnees would still
        // hold any earlier object. The reset makes sure that a failed load leaves no data at all.
        FDonnees.reset();
        FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
        // Kept for the error panel, which receives this text when it is created. The general
        // handler sets the same mode but does not fill it.
        FPenseBete.FFormatNonPrisEnCharge = e.formatAffiche();
    } catch (const std::exception &e) {
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" est illisible").arg(fichier),
                 QString::fromUtf8(e.what()));
        TEtapesLectureDonneesAssistant::L_(etapes);
        FDonnees.reset();
        FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
    }
}

void TFormPrincipale::creerDonnees()
{
    // After a failed load FDonnees is null too, so the mode has to be tested as well: without it,
    // empty data would take the place of the error state of an existing file.
    if (FDonnees || !estModeNormal(FPenseBete.FModeFonctionnement))
        return;
    FDonnees = std::make_unique<TDonneesProgramme>(FPenseBete.FDateHeureDemarrage);
    FPenseBete.FModeFonctionnement = renvoieModeFonctionnement(true);
}

void TFormPrincipale::branchementDonnees()
{
    // FDonnees must exist here, as it is dereferenced without a test. The services and the
    // confirmation callback are set on the current object, so this has to run after the last step
    // that can replace it, proposeSauvegardeAutomatiqueRecente included.
    FDispatcher = std::make_unique<TEvenementsDispatcher>(FDonnees->actionsCollector());
    FDispatcher->referenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    FDonnees->actionsCollector().fixeServicesFenetrePrincipale(this);
    // Gives the data a way to ask the user a question through this window without knowing about
    // it.
    FDonnees->fixeConfirmation([this](const QString &aTexte) { return confirme(aTexte); });
    const TParametresApplicationAutres &autres = *FDonnees->parametresApplication().autres();
    FDonnees->actionsCollector().miseAJourParametresCollecte(autres.collecterActions(),
                                                             autres.nombreMaximumActionsCollectees());
    if (autres.activerSauvegardeAutomatique())
        creerThreadSauvegardeAutomatique();
}

void TFormPrincipale::sauvegardeFichierDeDonneesExistant()
{
    // No copy is made for a viewer, without loaded data, or when the start-up setting is off.
    if (visionneuse() || !FDonnees ||
        !FDonnees->parametresApplication().demarrage()->sauvegarderFichierDonneesExistant())
        return;
    // Waits for an earlier copy before launching another. The assignment below would also wait for
    // the old future, but only after std::async had started the new task, so two copies could
    // overlap.
    attendSauvegardeDemarrage();
    // The path, the mode and the locations are read here and captured by value, so that the worker
    // does not read these members while the window's own thread may be changing them.
    const QString fichier = nomFichierDonnees();
    const TModesFonctionnement mode = FPenseBete.FModeFonctionnement;
    const TEmplacementsFichiers lieux = emplacements();
    FSauvegardeDemarrage = std::async(std::launch::async, [this, fichier, mode, lieux] {
        try {
            backupFichierDonnees(fichier, mode, lieux);
        } catch (const std::exception &e) {
            // Caught inside the worker because std::async would otherwise store the exception and
            // get() would throw it again in attendSauvegardeDemarrage. A failed copy is traced,
            // and the call below is still posted.
            ZK_TRACE(u"Echec de la sauvegarde du fichier de données au démarrage", QString::fromUtf8(e.what()));
        }
        // Posted before the window's QObject part goes: its destruction drops it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                executeAvecGarde("TFormPrincipale.apresSauvegardeDemarrage", [this] {
                    // Runs on the window's thread. Posting this call is the worker's last act, so
                    // the wait is short; it releases the future before the automatic backup thread
                    // may be created.
                    attendSauvegardeDemarrage();
                    if (FCreerThreadApresSauvegardeDemarrage)
                        creerThreadSauvegardeAutomatique();
                });
            },
            Qt::QueuedConnection);
    });
}

void TFormPrincipale::attendSauvegardeDemarrage()
{
    // Blocks until the copy ends. get() leaves the future invalid, so a second call returns at
    // once, and the test also covers the case where no copy was ever started.
    if (FSauvegardeDemarrage.valid())
        FSauvegardeDemarrage.get();
}

void TFormPrincipale::proposeSauvegardeAutomatiqueRecente()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.proposeSauvegardeAutomatiqueRecente");
    const QString fichier = nomFichierDonnees();
    // Four outcomes end without a restore: no newer backup, one already refused, one whose preview
    // cannot be read, and an answer other than « Oui ».
    const std::optional<TSauvegardePlusRecente> recente = renvoieSauvegardePlusRecente(fichier, emplacements());
    if (!recente)
        return;
    // A refusal is remembered by the path of the backup, so a newer one under another name is
    // offered again.
    if (estSauvegardeRefusee(nomFichierIni(), recente->FChemin)) {
        ZK_TRACE(u"La sauvegarde plus récente a déjà été refusée", recente->FChemin);
        return;
    }
    const TApercuDonnees apercuSauvegarde(recente->FChemin);
    // A backup that cannot be read is no offer.
    if (!apercuSauvegarde.donneesLisibles())
        return;
    const TApercuDonnees apercuDonnees(fichier);
    // Whole minutes, rounded down: a backup 150 seconds old gives 2. A date ahead of the clock
    // would give a negative age, so it is brought up to 0, which takes the singular like 1.
    const qint64 minutes = std::max<qint64>(0, recente->FDate.secsTo(zk::THorloge::maintenant()) / 60);
    const QString quoi = recente->FSecours ? QStringLiteral("Une copie de secours de vos données, plus récente que "
                                                            "votre fichier de données, existe")
                                           : QStringLiteral("Une sauvegarde automatique plus récente que votre fichier "
                                                            "de données existe");
    QMessageBox boite(QMessageBox::Question, QString::fromLatin1(zk::buildinfo::nomProgramme),
                      QStringLiteral("%1 (il y a %2 %3). Voulez-vous la restaurer\u00A0?")
                          .arg(quoi)
                          .arg(minutes)
                          .arg(minutes > 1 ? QStringLiteral("minutes") : QStringLiteral("minute")),
                      QMessageBox::Yes | QMessageBox::No, this);
    prepareBoite(boite, QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                 comparaisonApercus(fichier, apercuDonnees, recente->FChemin, apercuSauvegarde,
                                    recente->FSecours ? QStringLiteral("Copie de secours")
                                                      : QStringLiteral("Sauvegarde automatique")),
                 Qt::RichText);
    boite.setDefaultButton(QMessageBox::Yes);
    // The window manager's close answers « Non » for this run only.
    boite.setEscapeButton(QMessageBox::No);
    // With « Non » as the escape button, exec() gives the same answer for a click on « Non » and
    // for a closed box. This flag tells them apart, as only the first is to be remembered.
    bool fermee = false;
    // Declared after the box, so destroyed before it; Qt then drops the filter from the box by
    // itself.
    TFiltreFermeture filtre([&fermee] { fermee = true; });
    boite.installEventFilter(&filtre);
    const int reponse = boite.exec();
    // A signal stopped the start: nothing is restored or remembered.
    if (TSignauxArret::signalRecu())
        return;
    if (reponse != QMessageBox::Yes) {
        ZK_TRACE(u"La sauvegarde automatique plus récente n'est pas restaurée");
        // A « Non » holds for that file: not offered again.
        if (!fermee && !memoriseSauvegardeRefusee(nomFichierIni(), recente->FChemin))
            ZK_TRACE(u"Impossible de mémoriser le refus", nomFichierIni());
        return;
    }
    ZK_TRACE(u"On restaure la sauvegarde automatique plus récente", recente->FChemin);
    // The data file joins the backups first: the restore can itself be undone.
    restaureFichierDonnees(recente->FChemin, emplacements(), FPenseBete.FModeFonctionnement);
    // Releases the old data before the restored file is read. Without it the new object would be
    // built while the old one is still alive. ouvrirDonnees also sets the mode again, so a
    // restored file that fails to load ends in the error state.
    FDonnees.reset();
    ouvrirDonnees();
}

bool TFormPrincipale::demandeMotDePasse()
{
    // Needs FDonnees. Without an active user the answer is false and no screen opens.
    const TUtilisateur *actif = FDonnees->listeUtilisateurs().renvoieUtilisateurActif();
    return actif != nullptr &&
           afficheEcran26SaisirMotDePasseDemarrage(nullptr, &FDonnees->actionsCollector(), *actif, &commandLine());
}

// --- The first showing -----------------------------------------------------------------

TFormPrincipale::TOuvreursDemarrage TFormPrincipale::ouvreursDemarrageParDefaut()
{
    // Each opener is tested before it is called, so an empty one simply skips its step.
    TOuvreursDemarrage o;
    o.avertissementVersion = [](const QString &aMessage) { zk::afficheErreur(aMessage); };
    o.conseils = [this](TParametresApplicationDemarrage &aParametres) {
        // Filled by the screen and passed back, so that afficheConseilsUtilisation knows whether
        // the settings changed and must be announced.
        bool change = false;
        afficheEcran30ConseilsDeDemarrage(this, journal(), aParametres, TCaseNePlusAfficher::affichee,
                                          TConseilAffiche::suivant, &commandLine(), change);
        return change;
    };
    o.alerteResolution = [this] {
        // indexOf counts from 0 and the alert is given a number counted from 1: the first screen
        // gives 1, and a screen not in the list gives 0.
        const int numero = static_cast<int>(QGuiApplication::screens().indexOf(screen())) + 1;
        afficheAlerteResolutionEcran(this, zk::releveEcrans(this).moniteurs, numero);
    };
    return o;
}

void TFormPrincipale::showEvent(QShowEvent *aEvent)
{
    QMainWindow::showEvent(aEvent);
    // Qt sends this event at each showing, while the start steps must run once. A refused start
    // runs none of them.
    if (FPremierAffichageDemande || FPenseBete.FDemarrageRefuse)
        return;
    // Set when the call is posted, not when it runs: a second showing in between would otherwise
    // queue the steps twice.
    FPremierAffichageDemande = true;
    // Once the window is on screen: the boxes of the start open over it.
    QMetaObject::invokeMethod(
        this, [this] { executeAvecGarde("TFormPrincipale.FormShow", [this] { premierAffichage(); }); },
        Qt::QueuedConnection);
}

void TFormPrincipale::premierAffichage()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.premierAffichage");
    // Must come before etapesApresInterface, which returns at once while this flag is false.
    FPremierAffichageFait = true;
    afficherAvertissementsVersionRelease();
    // An unreadable data file shows its panel alone.
    if (estModeNormal(FPenseBete.FModeFonctionnement))
        etapesApresInterface();
    // Called in error mode as well; it tests FDonnees itself and so stays silent when no data was
    // loaded.
    messageAvertissementResolutionInsuffisante();
}

void TFormPrincipale::afficherAvertissementsVersionRelease()
{
    const QString message =
        messageAvertissementVersionRelease(QString::fromLatin1(VERSION_PROGRAMME_CODEE), zk::buildinfo::versionMajeure,
                                           zk::buildinfo::versionMineure, zk::buildinfo::versionPatch);
    if (!message.isEmpty() && FOuvreursDemarrage.avertissementVersion)
        FOuvreursDemarrage.avertissementVersion(message);
}

void TFormPrincipale::etapesApresInterface()
{
    // Before the first showing nothing opens: the first showing runs them.
    if (!FPremierAffichageFait)
        return;
    afficheConseilsUtilisation();
    verifierNouvelleVersionAuDemarrage();
}

void TFormPrincipale::afficheConseilsUtilisation()
{
    // Without data the flag stays set, so a later call can still offer the tips once data exists.
    if (!FPenseBete.FAfficherConseilsDeDemarrage || !FDonnees)
        return;
    // Offered once per run, whatever the answer.
    FPenseBete.FAfficherConseilsDeDemarrage = false;
    // The flag is already cleared here, so tips switched off in the settings are not looked at
    // again during this run.
    TParametresApplicationDemarrage &demarrage = *FDonnees->parametresApplication().demarrage();
    if (!demarrage.afficherBoiteDeDialogueConseilsUtilisation() || !FOuvreursDemarrage.conseils)
        return;
    // Announces the change only when there was one, and only for the start-up category, so that
    // the other settings are not treated as modified.
    if (FOuvreursDemarrage.conseils(demarrage) && FDispatcher)
        FDispatcher->miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpDemarrage}, {});
}

// FDonnees must exist: callers test it first. The update object outlives a replacement of
// FDonnees, so the settings and the collector are handed to it again on each call; otherwise it
// would keep pointers into data already destroyed.
TMiseAJourProgramme &TFormPrincipale::miseAJourProgrammeCree()
{
    // Made on first use: a run that never checks starts no network request. It lives for
    // the run (the silent check runs once per run), on the data of the moment.
    if (!FMiseAJourProgramme)
        FMiseAJourProgramme = std::make_unique<TMiseAJourProgramme>(this, nullptr, nullptr);
    FMiseAJourProgramme->fixeDonnees(FDonnees->parametresApplication().demarrage(), &FDonnees->actionsCollector());
    FMiseAJourProgramme->verificateur().configurerSSL =
        FDonnees->parametresApplication().autres()->configurerExplicitementPileSSL();
    return *FMiseAJourProgramme;
}

void TFormPrincipale::verifierNouvelleVersionAuDemarrage()
{
    // At most once per run, and only when the start-up setting agrees (the check decides).
    if (FDonnees)
        miseAJourProgrammeCree().verifierAuDemarrage();
}

void TFormPrincipale::messageAvertissementResolutionInsuffisante()
{
    if (FDonnees && FDonnees->parametresApplication().demarrage()->afficherMessageAvertissementResolution() &&
        FOuvreursDemarrage.alerteResolution)
        FOuvreursDemarrage.alerteResolution();
}

bool TFormPrincipale::miseAJourPanneauErreurDemarrage()
{
    // False means that the mode is normal and the display area is free for another panel. The
    // error panel is then hidden, not deleted, and serves again if the mode turns bad.
    if (estModeNormal(FPenseBete.FModeFonctionnement)) {
        if (FPanneauErreurDemarrage)
            FPanneauErreurDemarrage->hide();
        return false;
    }
    if (!FPanneauErreurDemarrage)
        FPanneauErreurDemarrage = new TPanelErreurDemarrage(
            FPnlAffichage, [this] { callbackRestaurerFichier(); },
            [this](bool aCorrompu) { callbackEffacementFichierDonnees(aCorrompu); }, FPenseBete.FFormatNonPrisEnCharge);
    FPanneauErreurDemarrage->show();
    montrePnlAffichage(true);
    // Nothing to save, nothing to ask when closing.
    FPenseBete.FForcerFermetureProgramme = true;
    return true;
}

TPanelAssistantDemarrage::TOuvreursEtapes TFormPrincipale::ouvreursEtapes(bool aNouvelleAnnee)
{
    // Steps 1 to 4 open the panel's own screens; 5 (posts) and 6 (team) are given here.
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreurs;
    // The array counts from 0, so index 4 is step 5 and index 5 is step 6. The lambdas read
    // FDonnees and FDispatcher when the step opens, not when they are built.
    ouvreurs[4] = [this, aNouvelleAnnee](TAssistantDemarrage &a) {
        // The active year's posts are passed along only when a new year is being created; the
        // first set-up passes null. The const access keeps this year read-only.
        const TAnneeScolaire *active = aNouvelleAnnee ? std::as_const(*FDonnees).anneeScolaire() : nullptr;
        // A local list whose address is handed to the screen: it is valid only until this lambda
        // returns. An empty list is passed as null.
        const QStringList tous = FDonnees->renvoieTousLesIntitulesPostes();
        return afficheEcran09CreerPostesVieScolaire(
            this, &FDonnees->theme(), *FDispatcher, FDonnees->actionsCollector(), a,
            active ? &active->listeDesPostes() : nullptr, tous.isEmpty() ? nullptr : &tous, &commandLine(),
            FDonnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
    };
    ouvreurs[5] = [this, aNouvelleAnnee](TAssistantDemarrage &a) {
        return afficheEcran10CreerEquipe(this, &FDonnees->theme(), *FDispatcher, FDonnees->actionsCollector(), a,
                                         aNouvelleAnnee, &FDonnees->informationsReserve(), &commandLine());
    };
    return ouvreurs;
}

bool TFormPrincipale::miseAJourPanneauNouvelleAnneeScolaire()
{
    // Both conditions are needed: the display must have been asked for and the data must hold a
    // new-year assistant for the panel to work on.
    if (creationAnneeScolaireAffichee() && FDonnees->assistantNouvelleAnneeScolaire()) {
        if (!FPanneauCreationAnneeScolaire) {
            // Unlike the first set-up's panel, this one also receives an abandon callback, because
            // a new year can be given up.
            FPanneauCreationAnneeScolaire = new TPanelAssistantDemarrage(
                FPnlAffichage, this, *FDispatcher, FDonnees->actionsCollector(), *FDonnees, &commandLine(),
                ouvreursEtapes(true), [this] { callbackValidationCreationNouvelleAnneeScolaire(); },
                [this] { callbackAbandonCreationNouvelleAnneeScolaire(); });
        }
        FPanneauCreationAnneeScolaire->show();
        montrePnlAffichage(true);
        return true;
    }
    if (FPanneauCreationAnneeScolaire)
        FPanneauCreationAnneeScolaire->hide();
    return false;
}

bool TFormPrincipale::miseAJourPanneauAssistantDemarrage(bool aVisible)
{
    // The cases below are tried in order and the first that applies takes the display area: viewer
    // without a valid year, identity, wizard, then the message after the wizard. False means that
    // there is no data or that none of them applies.
    if (!FDonnees)
        return false;
    TAssistantDemarrage *assistant = FDonnees->assistantDemarrage();
    // An assistant that exists but is not valid counts as no year for a viewer. This test comes
    // first so that a viewer does not reach the identity panel or the wizard.
    if (visionneuse() && (!assistant || !assistant->valide())) {
        // A viewer can neither fill in the set-up nor save it: it says there is no year yet.
        if (!FPanneauConsultationSansAnnee)
            FPanneauConsultationSansAnnee =
                new TPanelConsultationSansAnneeScolaire(FPnlAffichage, [this] { rechargerDonnees(); });
        FPanneauConsultationSansAnnee->show();
        montrePnlAffichage(true);
        return true;
    }
    libereDiffere(FPanneauConsultationSansAnnee);
    if (!assistant) {
        // A new data file: the school's identity comes first, then the wizard.
        if (!FPanneauIdentite)
            FPanneauIdentite =
                new TPanelIdentiteEtablissement(FPnlAffichage, [this](const TIdentiteEtablissement &aIdentite) {
                    callbackValidationIdentite(aIdentite);
                });
        FPanneauIdentite->show();
        montrePnlAffichage(true);
        return true;
    }
    // An assistant exists from here on, so the identity has been dealt with and its panel is no
    // longer needed.
    libereDiffere(FPanneauIdentite);
    if (!assistant->valide()) {
        if (!FPanneauAssistantDemarrage)
            FPanneauAssistantDemarrage = new TPanelAssistantDemarrage(
                FPnlAffichage, this, *FDispatcher, FDonnees->actionsCollector(), *FDonnees, &commandLine(),
                ouvreursEtapes(false), [this] { callbackValidationAssistantDemarrage(); });
        FPanneauAssistantDemarrage->show();
        montrePnlAffichage(true);
        return true;
    }
    // The wizard is hidden and kept, so a later call that finds the assistant invalid again shows
    // the same panel.
    if (FPanneauAssistantDemarrage)
        FPanneauAssistantDemarrage->hide();
    if (!messageApresAssistantAffiche()) {
        if (FPanneauApresAssistantDemarrage)
            FPanneauApresAssistantDemarrage->hide();
        return false;
    }
    if (!FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage = new TPanelApresAssistantDemarrage(
            FPnlAffichage, this, [this] { callbackPanneauInformationsApresAssistantDemarrage(); }, aVisible);
    // The panel is created once, so the visibility is applied again on each call. aVisible acts on
    // this panel alone: when it is false the display area is still shown and the method still
    // returns true.
    FPanneauApresAssistantDemarrage->setVisible(aVisible);
    montrePnlAffichage(true);
    return true;
}

} // namespace thrx

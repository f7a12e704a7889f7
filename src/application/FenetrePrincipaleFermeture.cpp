/*
 * Decides how the main window ends and sees that the session's changes are written, or knowingly
 * given up, before it goes. A user's quit, a system signal and a stop on an exception set flags in
 * FPenseBete and then call close(), so closeEvent is where they meet: fermetureAcceptee asks the
 * questions, sauvegardeEnSortant writes, and either can keep the window open. The autosave thread
 * is also started, stopped and reported on here, and it is stopped before the last save. When the
 * normal save fails, a copy goes elsewhere and the exit code records that the data file was not
 * updated.
 */
#include "src/application/FenetrePrincipale.h"
#include "src/application/FenetrePrincipaleInterne.h"
#include "src/widgets/InfobulleTexte.h"

#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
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
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace thrx {

// --- Closing ---------------------------------------------------------------------------

void TFormPrincipale::creerThreadSauvegardeAutomatique()
{
    if (visionneuse() || !FDonnees)
        return;
    // Any earlier thread goes first, so calling this twice still leaves a single one. It also
    // clears FCreerThreadApresSauvegardeDemarrage, which is why it must come before the lines that
    // may set that flag.
    tuerThreadSauvegardeAutomatique();
    // A wait of zero seconds only polls the start-up backup, so the interface is not blocked.
    // While the backup still runs, the creation is put off and only noted in the flag. valid() has
    // to be tested first: wait_for on a future without a shared state is undefined.
    if (FSauvegardeDemarrage.valid() &&
        FSauvegardeDemarrage.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        FCreerThreadApresSauvegardeDemarrage = true;
        return;
    }
    attendSauvegardeDemarrage();
    const TParametresApplicationAutres &autres = *FDonnees->parametresApplication().autres();
    // The thread receives a raw pointer to the data. It must therefore be stopped before FDonnees
    // is replaced or released, as rechargerDonnees does.
    FThreadSauvegardeAutomatique = std::make_unique<TSauvegardeAutomatique>(
        FDonnees.get(), DECALAGE_FICHIER_DONNEES, FPenseBete.FModeFonctionnement,
        autres.frequenceSauvegardeAutomatiqueEnMinutes(), commandLine().TracerActions, emplacements());
    // The window is the context object of both connections, so a signal emitted from another
    // thread is queued and its handler runs in the window's thread, where widgets and boxes may be
    // touched.
    connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::erreurSauvegarde, this,
            [this](const QString &aMessage) {
                executeAvecGarde("TFormPrincipale.erreurSauvegardeAutomatique",
                                 [&] { erreurSauvegardeAutomatique(aMessage); });
            });
    connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::sauvegardeEffectuee, this, [this] {
        executeAvecGarde("TFormPrincipale.sauvegardeAutomatiqueReussie", [this] { sauvegardeAutomatiqueReussie(); });
    });
    // Started only once both signals are connected, otherwise a failure in the very first pass
    // could go unheard.
    FThreadSauvegardeAutomatique->start();
}

void TFormPrincipale::tuerThreadSauvegardeAutomatique()
{
    // Cancels a creation that was put off as well, so the stop also holds for a thread that does
    // not exist yet.
    FCreerThreadApresSauvegardeDemarrage = false;
    if (!FThreadSauvegardeAutomatique)
        return;
    // The thread is told to stop before its object is destroyed. The pointer is null afterwards,
    // so a second call returns early.
    FThreadSauvegardeAutomatique->arrete();
    FThreadSauvegardeAutomatique.reset();
}

void TFormPrincipale::erreurSauvegardeAutomatique(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde automatique", aMessage);
    // Refreshed at each failure, before the streak test below, so the tooltip holds the latest
    // reason even when no box is shown.
    FPanneauSauvegardeAutomatique->setToolTip(widgets::infobulleTexteBrut(aMessage)); // the reason may quote a folder
    FPanneauSauvegardeAutomatique->setVisible(true);
    // One box per streak of failures; the panel stays until a pass succeeds.
    if (FSauvegardeAutomatiqueEnEchec)
        return;
    // Set before the box opens: if another failure is delivered while the box waits for its
    // answer, it finds the flag set and does not open a second one.
    FSauvegardeAutomatiqueEnEchec = true;
    zk::afficheErreur(QStringLiteral("La sauvegarde automatique a échoué\u00A0: %1\n\nElle sera tentée de nouveau à "
                                     "chaque période\u00A0; la barre d'état le signale jusqu'à ce qu'elle réussisse.")
                          .arg(aMessage));
}

void TFormPrincipale::sauvegardeAutomatiqueReussie()
{
    // Ends the streak: the next failure will open a box again.
    FSauvegardeAutomatiqueEnEchec = false;
    FPanneauSauvegardeAutomatique->setVisible(false);
    FPanneauSauvegardeAutomatique->setToolTip(QString());
}

// Saves and shows a box if that fails. The result is true only when the file was written: false
// also covers a viewer, absent data or a mode other than normal, and those cases show no message.
bool TFormPrincipale::sauveDonnees(TActionQuitterProgramme aQuitter)
{
    if (visionneuse() || !FDonnees || !estModeNormal(FPenseBete.FModeFonctionnement))
        return false;
    const std::optional<QString> erreur = essaieSauveDonnees(aQuitter);
    if (erreur)
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: %1").arg(*erreur));
    return !erreur;
}

// Tries the save and hands back the reason of a failure, or nullopt on success, without showing
// anything. Each caller then reacts in its own way: a box in sauveDonnees, a choice in
// sauvegardeEnSortant, a rescue copy in sauvegardeFinSession. FDonnees is not tested here, so
// callers must have done it.
std::optional<QString> TFormPrincipale::essaieSauveDonnees(TActionQuitterProgramme aQuitter)
{
    // The start-up backup may still be reading the data file; the save must not replace that file
    // under it.
    attendSauvegardeDemarrage();
    try {
        FDonnees->sauve(nomFichierDonnees(), DECALAGE_FICHIER_DONNEES, aQuitter, TActionSauverDonnees::avec,
                        TFichierBinaireActions{commandLine().TracerActions}, DECALAGE_FICHIER_ACTIONS, emplacements());
        return std::nullopt;
    } catch (const std::exception &e) {
        ZK_TRACE(u"Echec de la sauvegarde du fichier de données", QString::fromUtf8(e.what()));
        return QString::fromUtf8(e.what());
    }
}

// close() takes no argument, so the user's choice travels to closeEvent in the flag. The close can
// still be refused, and fermetureAcceptee then puts the flag back to saving.
void TFormPrincipale::quitter(bool aSauver)
{
    FPenseBete.FSauverDonneesEnSortant = aSauver;
    close();
}

// Tells whether the window may close, asking the user where the settings want it. The order of the
// tests matters: blocking work first, then the ends that take no question, then the confirmations.
// Nothing is written here; that is left to sauvegardeEnSortant.
bool TFormPrincipale::fermetureAcceptee()
{
    // Tested before the forced ends, so a displayed progress panel refuses those too.
    if (FPanneauProgression)
        return false;
    if (FPenseBete.FForcerFermetureProgramme || FPenseBete.FFermetureSansQuestion)
        return true;
    // The user's close waits for the update check under way (its end reports to this
    // window); the program's own ends above do not.
    if (FMiseAJourProgramme && FMiseAJourProgramme->verificationEnCours()) {
        ZK_TRACE(u"Fermeture refusée : vérification d'une nouvelle version en cours");
        return false;
    }
    // Without data there is nothing to lose and no setting to read.
    if (!FDonnees)
        return true;
    TParametresApplicationSortie &sortie = *FDonnees->parametresApplication().sortie();
    if (FPenseBete.FSauverDonneesEnSortant) {
        // A viewer saves nothing: there is nothing to confirm.
        if (visionneuse() || !sortie.confirmerSortieQuandSauvegardeAutomatique())
            return true;
        bool nePlusAfficher = false;
        const bool accepte = FConfirmationAvecCase(
            QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées automatiquement."),
            QStringLiteral("Ne plus afficher la prochaine fois"), nePlusAfficher);
        // A refusal keeps the question for next time, whatever the box.
        if (accepte && nePlusAfficher) {
            // Changed before sauvegardeEnSortant runs, so that the save belonging to this same
            // close can already carry the new setting.
            sortie.setConfirmerSortieQuandSauvegardeAutomatique(false);
            if (FDispatcher)
                FDispatcher->miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpSortie},
                                                 {});
        }
        return accepte;
    }
    // From here on the user has asked to leave without saving. A viewer has nothing to lose and is
    // not questioned.
    if (!sortie.confirmerSortieQuandAucuneSauvegarde() || visionneuse())
        return true;
    bool accepte =
        confirme(QStringLiteral("Quitter le programme SANS sauver les données\u00A0? Les éventuelles modifications "
                                "de cette session de travail seront perdues."));
    // The second question comes only after a yes to the first, and only if the setting asks for
    // it; a no to either keeps the window open.
    if (accepte && sortie.doubleConfirmationQuandSortieSansSauvegarde())
        accepte = confirme(QStringLiteral("Confirmez-vous vouloir vraiment quitter SANS sauver les données\u00A0?"));
    // Without this, the choice made through quitter(false) would outlive the refusal, and a later
    // close from the window's frame would also leave without saving.
    if (!accepte)
        FPenseBete.FSauverDonneesEnSortant = true;
    return accepte;
}

// The common test of the normal close and of the session's end: all conditions must hold for a
// save to be due. A refused start, for instance, gives false even if the data count as modified,
// so a half-finished start never reaches the file by this way.
bool TFormPrincipale::sauvegardeAttendue() const
{
    return FDonnees && !FPenseBete.FDemarrageRefuse && FPenseBete.FSauverDonneesEnSortant && !visionneuse() &&
           estModeNormal(FPenseBete.FModeFonctionnement) && FDonnees->donneesModifiees(true);
}

// Returns whether the window may close, not whether the data were written: true also means nothing
// to save, a copy made elsewhere, or changes given up. After a failure the loop goes on until one
// of these is reached or the user cancels.
bool TFormPrincipale::sauvegardeEnSortant()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeEnSortant");
    // The open tab is noted for the next start before the test for modifications below. Qt reports
    // -1 when there is no current tab, and that becomes 0.
    if (FDonnees && !FPenseBete.FDemarrageRefuse)
        FDonnees->parametresApplication().demarrage()->setIndiceOngletsAuDemarrage(
            std::max(0, FOnglets->currentIndex()));
    if (!FPenseBete.FSauverDonneesEnSortant)
        ZK_TRACE(u"On quitte SANS sauver les données");
    if (!sauvegardeAttendue()) {
        if (FDonnees && FPenseBete.FSauverDonneesEnSortant)
            ZK_TRACE(u"Inutile de sauver les données, les données n'ont pas été modifiées");
        return true;
    }
    // The autosave stops before the last save; it starts again when the window stays.
    tuerThreadSauvegardeAutomatique();
    ZK_TRACE(u"On sauve le fichier de données");
    for (;;) {
        const std::optional<QString> erreur = essaieSauveDonnees(TActionQuitterProgramme::avec);
        if (!erreur)
            return true;
        // The system ends the run: no box would be answered.
        if (FPenseBete.FFermetureSansQuestion || FPenseBete.FArretSystemeDemande) {
            // The close goes on whatever becomes of the rescue copy, since a system stop cannot be
            // held up by a question.
            finSystemeSansSauvegarde(*erreur);
            return true;
        }
        switch (demandeChoixEchecSauvegarde(*erreur)) {
        // Both cases go round the loop and try the save again. After arretSysteme a new failure is
        // caught by the test above, so no second box opens.
        case TChoixEchecSauvegarde::reessayer:
        case TChoixEchecSauvegarde::arretSysteme:
            break;
        case TChoixEchecSauvegarde::copieAilleurs:
            // If the copy is given up or fails, the loop tries the usual save again before the box
            // comes back.
            if (enregistreCopieAilleurs())
                return true;
            break;
        case TChoixEchecSauvegarde::quitterSansEnregistrer:
            if (confirme(QStringLiteral("Quitter SANS enregistrer\u00A0? Toutes les modifications de cette session de "
                                        "travail seront perdues."))) {
                ZK_TRACE(u"On quitte SANS sauver les données, après un échec de la sauvegarde");
                // Makes sauvegardeAttendue false from now on, so a later end of session does not
                // write what the user has just given up.
                FPenseBete.FSauverDonneesEnSortant = false;
                return true;
            }
            break;
        case TChoixEchecSauvegarde::annuler:
            // The window stays, so the state from before the attempt comes back: the next close
            // saves, and the autosave stopped above runs again if the settings want it.
            FPenseBete.FSauverDonneesEnSortant = true;
            if (FDonnees->parametresApplication().autres()->activerSauvegardeAutomatique())
                creerThreadSauvegardeAutomatique();
            return false;
        }
    }
}

TFormPrincipale::TChoixEchecSauvegarde TFormPrincipale::demandeChoixEchecSauvegarde(const QString &aRaison)
{
    QMessageBox boite(QMessageBox::Critical, QString::fromLatin1(zk::buildinfo::nomProgramme),
                      QStringLiteral("Vos données n'ont pas pu être enregistrées."), QMessageBox::NoButton, this);
    prepareBoite(boite, QStringLiteral("boiteEchecSauvegardeSortie"),
                 QStringLiteral("%1\n\nVotre fichier de données précédent est intact\u00A0: les modifications de cette "
                                "session ne sont pas encore enregistrées. Que souhaitez-vous faire\u00A0?")
                     .arg(aRaison));
    QPushButton *reessayer = boite.addButton(QStringLiteral("Réessayer"), QMessageBox::AcceptRole);
    QPushButton *copie = boite.addButton(QStringLiteral("Enregistrer une copie ailleurs…"), QMessageBox::ActionRole);
    QPushButton *quitter = boite.addButton(QStringLiteral("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
    QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Enter retries and Escape cancels, so neither key alone can drop the session's work.
    boite.setDefaultButton(reessayer);
    boite.setEscapeButton(annuler);
    boite.exec();
    // Closed by the system's end: the save is tried once more, as the system's.
    if (FPenseBete.FArretSystemeDemande)
        return TChoixEchecSauvegarde::arretSysteme;
    // The system flag must be read before this point: a box closed by the signal would otherwise
    // count as Annuler and keep the window open.
    const QAbstractButton *clique = boite.clickedButton();
    if (clique == reessayer)
        return TChoixEchecSauvegarde::reessayer;
    if (clique == copie)
        return TChoixEchecSauvegarde::copieAilleurs;
    if (clique == quitter)
        return TChoixEchecSauvegarde::quitterSansEnregistrer;
    // Anything that is not one of the three other buttons counts as a cancel, the answer that
    // keeps both the window and the data.
    return TChoixEchecSauvegarde::annuler;
}

// Writes the data to a folder the user picks. Only a completed write gives true and lets the
// window close; a cancelled choice, a refused replacement or an error gives false.
bool TFormPrincipale::enregistreCopieAilleurs()
{
    // A missing folder chooser behaves like a cancelled one: both give an empty folder.
    const QString dossier = FChoixDossier ? FChoixDossier() : QString();
    if (dossier.isEmpty())
        return false;
    // The copy keeps the data file's own name: a data file named a.dat and the chosen folder
    // /media/cle give /media/cle/a.dat.
    const QString cible = QDir(dossier).filePath(QFileInfo(nomFichierDonnees()).fileName());
    // The usual location is turned down: the save there has just failed, and the copy is meant to
    // be a second file.
    if (QFileInfo(cible).absoluteFilePath() == QFileInfo(nomFichierDonnees()).absoluteFilePath()) {
        zk::afficheErreur(QStringLiteral("Choisissez un autre dossier que celui de votre fichier de données."));
        return false;
    }
    if (QFileInfo::exists(cible) &&
        !confirme(
            QStringLiteral("Le fichier \"%1\" existe déjà. Voulez-vous le remplacer par vos données\u00A0?").arg(cible)))
        return false;
    try {
        // The program's atomic save: the file takes its name only once whole and on disk.
        FDonnees->sauve(cible, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                        TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, emplacements());
    } catch (const std::exception &e) {
        ZK_TRACE(u"Echec de la copie des données", QString::fromUtf8(e.what()));
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être enregistrées dans \"%1\"\u00A0: %2")
                              .arg(dossier, QString::fromUtf8(e.what())));
        return false;
    }
    zk::afficheInformation(
        QStringLiteral("Vos données ont été enregistrées dans le fichier \"%1\".\n\nAu prochain démarrage, "
                       "reprenez-les par le menu « Récupérer un fichier de données ».")
            .arg(cible));
    return true;
}

// Tries the rescue folders in the order given and stops at the first that takes the file. Returns
// its full path, or an empty string when none worked. It shows no box, since it serves ends where
// nobody may answer, and it relies on the caller for a non-null FDonnees.
QString TFormPrincipale::ecritCopieSecours()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.ecritCopieSecours");
    const QString nom = renvoieNomFichierSecours(zk::THorloge::maintenant());
    for (const QString &dossier : renvoieRepertoiresSecours(emplacements())) {
        // mkpath also succeeds when the folder is already there, so only a folder that cannot be
        // had is skipped.
        if (!QDir().mkpath(dossier)) {
            ZK_TRACE(u"Copie de secours : dossier impossible à créer", dossier);
            continue;
        }
        // Joined without a separator: the folders must come with a trailing one.
        const QString cible = dossier + nom;
        try {
            FDonnees->sauve(cible, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                            TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, emplacements());
            ZK_TRACE(u"Copie de secours des données écrite", cible);
            return cible;
        } catch (const std::exception &e) {
            ZK_TRACE(QStringLiteral("Copie de secours impossible dans \"%1\"").arg(dossier),
                     QString::fromUtf8(e.what()));
        }
    }
    return QString();
}

void TFormPrincipale::finSystemeSansSauvegarde(const QString &aRaison)
{
    ZK_TRACE(u"Fin demandée par le système : la sauvegarde a échoué", aRaison);
    const QString copie = ecritCopieSecours();
    // Said where a terminal or the session's log shows it: nobody answers a box now.
    if (copie.isEmpty())
        std::fprintf(stderr,
                     "Horaxis : vos données n'ont pas pu être enregistrées (%s), ni dans une copie de secours.\n",
                     qPrintable(aRaison));
    else
        std::fprintf(stderr,
                     "Horaxis : vos données n'ont pas pu être enregistrées (%s). Copie de secours : %s\n"
                     "Elle vous sera proposée au prochain démarrage.\n",
                     qPrintable(aRaison), qPrintable(QDir::toNativeSeparators(copie)));
    FPenseBete.FSauverDonneesEnSortant = false;
    // Set even when a rescue copy exists, because the usual data file does not hold the last
    // changes.
    FCodeSortie = CODE_SORTIE_DONNEES_NON_ENREGISTREES;
}

// Runs the questions, then the save. A failure caught by the guard counts differently in the two
// steps: in the questions it lets the close go on, in the save it keeps the window open with its
// data.
void TFormPrincipale::closeEvent(QCloseEvent *aEvent)
{
    // Tells fermetureDemandeeParLeSysteme that a close is already running, so that it ends the
    // open boxes instead of calling close() a second time.
    FPenseBete.FFermetureEnCours = true;
    bool accepte = true;
    if (!executeAvecGarde("TFormPrincipale.FormCloseQuery", [&] { accepte = fermetureAcceptee(); }))
        accepte = true;
    // The system's end, come while a question was open, is not refused by its closing.
    if (!accepte && FPenseBete.FArretSystemeDemande) {
        accepte = true;
        // The system's end saves even if the interrupted question was about leaving without
        // saving.
        FPenseBete.FSauverDonneesEnSortant = true;
    }
    // The save belongs to the close: when it fails the window stays, with the user's choice.
    if (accepte && !executeAvecGarde("TFormPrincipale.sauvegardeEnSortant", [&] { accepte = sauvegardeEnSortant(); }))
        accepte = false;
    // Records the outcome for a later signal. The flags cleared next are valid for one attempt
    // only: left set, they would make the next close by the user silent.
    FPenseBete.FSortieTraitee = accepte;
    FPenseBete.FFermetureSansQuestion = false;
    FPenseBete.FFermetureEnCours = false;
    FPenseBete.FArretSystemeDemande = false;
    if (accepte)
        aEvent->accept();
    else
        aEvent->ignore();
}

void TFormPrincipale::fermetureDemandeeParLeSysteme(int aSignal)
{
    ZK_TRACE(u"Fin demandée par le système, signal", aSignal);
    // The window is already closed: a second signal changes nothing.
    if (FPenseBete.FSortieTraitee && !isVisible())
        return;
    if (FPenseBete.FFermetureEnCours) {
        // A close under way waits in one of its boxes: each one opened over the window is
        // closed, innermost first, and that close goes on as the system's.
        FPenseBete.FArretSystemeDemande = true;
        // activeModalWidget returns the same widget again if it does not go away, so the number of
        // rounds is limited.
        for (int i = 0; i < 16; ++i) {
            QWidget *modale = QApplication::activeModalWidget();
            if (!modale || modale == this)
                break;
            if (auto *dialogue = qobject_cast<QDialog *>(modale))
                dialogue->reject();
            else
                modale->close();
        }
        // No close() here: the closeEvent under way resumes once its box has returned.
        return;
    }
    // No close is running, so one is started that asks nothing and saves, whatever the user chose
    // earlier.
    FPenseBete.FFermetureSansQuestion = true;
    FPenseBete.FSauverDonneesEnSortant = true;
    close();
}

// Saves at the end of a session without closing the window or asking anything. False means the
// data file could not be written, even if a rescue copy was.
bool TFormPrincipale::sauvegardeFinSession()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeFinSession");
    if (!sauvegardeAttendue())
        return true;
    const std::optional<QString> erreur = essaieSauveDonnees(TActionQuitterProgramme::sans);
    if (!erreur)
        return true;
    // The session may end without asking again: the work goes somewhere first.
    ecritCopieSecours();
    return false;
}

// Only sets flags, the caller still has to close. FDemarrageRefuse rules out the save and the
// noting of the open tab, and the forced close skips the questions.
void TFormPrincipale::abandonneDemarrage()
{
    ZK_TRACE(u"Démarrage interrompu : rien n'est enregistré");
    FPenseBete.FDemarrageRefuse = true;
    FPenseBete.FSauverDonneesEnSortant = false;
    FPenseBete.FForcerFermetureProgramme = true;
}

void TFormPrincipale::arretSurException(const QString &aMessage, const QString &aClasse)
{
    // A failure while stopping stops nothing more.
    if (FPenseBete.FArretSurException)
        return;
    // Set before the other steps, since any of them may fail and lead back here.
    FPenseBete.FArretSurException = true;
    ZK_TRACE(u"Arrêt sur exception", aMessage);
    // Both background tasks are finished with before the data are serialised.
    tuerThreadSauvegardeAutomatique();
    attendSauvegardeDemarrage();
    // The work of the session goes into the backups first (the box may never be answered),
    // never over the data file: the next start offers it.
    if (FDonnees && !visionneuse() && estModeNormal(FPenseBete.FModeFonctionnement) &&
        FDonnees->donneesModifiees(true)) {
        try {
            TActionsCollector &journal = FDonnees->actionsCollector();
            // Lives until the end of the try block, so it covers the serialising and the writing
            // of the backup alike.
            const TActionsCollector::TEssaiSauvegarde essai(journal);
            const TDonneesSerialisees octets = FDonnees->serialise(
                renvoieNomFichierTemporaire(emplacements()), DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::sans,
                TActionSauverDonnees::avec, TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, emplacements());
            const QString backup = TSauvegardeAutomatique::sauveOctetsDansLesBackups(
                emplacements(), FPenseBete.FModeFonctionnement, octets.FOctets);
            ZK_TRACE(u"Données modifiées écrites dans les sauvegardes", backup);
        } catch (const std::exception &e) {
            ZK_TRACE(u"Echec de la sauvegarde avant l'arrêt", QString::fromUtf8(e.what()));
            // Second fallback: if the backups cannot take the data, the rescue folders are tried.
            ecritCopieSecours();
        }
    }
    // From here the close must neither touch the data file nor ask anything; the changes, if there
    // were any, have been dealt with above.
    FPenseBete.FSauverDonneesEnSortant = false;
    FPenseBete.FForcerFermetureProgramme = true;
    FCodeSortie = CODE_SORTIE_DONNEES_NON_ENREGISTREES;
    zk::afficheErreur(
        QStringLiteral("L'exception \"%1\" s'est produite dans la classe \"%2\". Le programme va être stoppé.")
            .arg(aMessage, aClasse));
    // closeEvent can still refuse this, for instance while a progress panel is displayed, so the
    // exit that follows does not depend on it.
    close();
    // Every loop ends, a box's included: the run stops here.
    QCoreApplication::exit(FCodeSortie);
}

} // namespace thrx

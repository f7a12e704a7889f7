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

namespace thrx {

// --- Closing ---------------------------------------------------------------------------

void TFormPrincipale::creerThreadSauvegardeAutomatique()
{
    if (visionneuse() || !FDonnees)
        return;
    tuerThreadSauvegardeAutomatique();
    if (FSauvegardeDemarrage.valid() &&
        FSauvegardeDemarrage.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        FCreerThreadApresSauvegardeDemarrage = true;
        return;
    }
    attendSauvegardeDemarrage();
    const TParametresApplicationAutres &autres = *FDonnees->parametresApplication().autres();
    FThreadSauvegardeAutomatique = std::make_unique<TSauvegardeAutomatique>(
        FDonnees.get(), DECALAGE_FICHIER_DONNEES, FPenseBete.FModeFonctionnement,
        autres.frequenceSauvegardeAutomatiqueEnMinutes(), commandLine().TracerActions, emplacements());
    connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::erreurSauvegarde, this,
            [this](const QString &aMessage) {
                executeAvecGarde("TFormPrincipale.erreurSauvegardeAutomatique",
                                 [&] { erreurSauvegardeAutomatique(aMessage); });
            });
    connect(FThreadSauvegardeAutomatique.get(), &TSauvegardeAutomatique::sauvegardeEffectuee, this, [this] {
        executeAvecGarde("TFormPrincipale.sauvegardeAutomatiqueReussie", [this] { sauvegardeAutomatiqueReussie(); });
    });
    FThreadSauvegardeAutomatique->start();
}

void TFormPrincipale::tuerThreadSauvegardeAutomatique()
{
    FCreerThreadApresSauvegardeDemarrage = false;
    if (!FThreadSauvegardeAutomatique)
        return;
    FThreadSauvegardeAutomatique->arrete();
    FThreadSauvegardeAutomatique.reset();
}

void TFormPrincipale::erreurSauvegardeAutomatique(const QString &aMessage)
{
    ZK_TRACE(u"Erreur de la sauvegarde automatique", aMessage);
    FPanneauSauvegardeAutomatique->setToolTip(widgets::infobulleTexteBrut(aMessage)); // the reason may quote a folder
    FPanneauSauvegardeAutomatique->setVisible(true);
    // One box per streak of failures; the panel stays until a pass succeeds.
    if (FSauvegardeAutomatiqueEnEchec)
        return;
    FSauvegardeAutomatiqueEnEchec = true;
    zk::afficheErreur(QStringLiteral("La sauvegarde automatique a échoué\u00A0: %1\n\nElle sera tentée de nouveau à "
                                     "chaque période\u00A0; la barre d'état le signale jusqu'à ce qu'elle réussisse.")
                          .arg(aMessage));
}

void TFormPrincipale::sauvegardeAutomatiqueReussie()
{
    FSauvegardeAutomatiqueEnEchec = false;
    FPanneauSauvegardeAutomatique->setVisible(false);
    FPanneauSauvegardeAutomatique->setToolTip(QString());
}

bool TFormPrincipale::sauveDonnees(TActionQuitterProgramme aQuitter)
{
    if (visionneuse() || !FDonnees || !estModeNormal(FPenseBete.FModeFonctionnement))
        return false;
    const std::optional<QString> erreur = essaieSauveDonnees(aQuitter);
    if (erreur)
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être sauvées\u00A0: %1").arg(*erreur));
    return !erreur;
}

std::optional<QString> TFormPrincipale::essaieSauveDonnees(TActionQuitterProgramme aQuitter)
{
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

void TFormPrincipale::quitter(bool aSauver)
{
    FPenseBete.FSauverDonneesEnSortant = aSauver;
    close();
}

bool TFormPrincipale::fermetureAcceptee()
{
    if (FPanneauProgression)
        return false;
    if (FPenseBete.FForcerFermetureProgramme || FPenseBete.FFermetureSansQuestion)
        return true;
    if (!FDonnees)
        return true;
    TParametresApplicationSortie &sortie = *FDonnees->parametresApplication().sortie();
    if (FPenseBete.FSauverDonneesEnSortant) {
        // A viewer saves nothing: there is nothing to confirm.
        if (visionneuse() || !sortie.confirmerSortieQuandSauvegardeAutomatique())
            return true;
        return confirme(QStringLiteral("Quitter le programme\u00A0? Les données seront sauvegardées automatiquement."));
    }
    if (!sortie.confirmerSortieQuandAucuneSauvegarde() || visionneuse())
        return true;
    bool accepte =
        confirme(QStringLiteral("Quitter le programme SANS sauver les données\u00A0? Les éventuelles modifications "
                                "de cette session de travail seront perdues."));
    if (accepte && sortie.doubleConfirmationQuandSortieSansSauvegarde())
        accepte = confirme(QStringLiteral("Confirmez-vous vouloir vraiment quitter SANS sauver les données\u00A0?"));
    if (!accepte)
        FPenseBete.FSauverDonneesEnSortant = true;
    return accepte;
}

bool TFormPrincipale::sauvegardeAttendue() const
{
    return FDonnees && !FPenseBete.FDemarrageRefuse && FPenseBete.FSauverDonneesEnSortant && !visionneuse() &&
           estModeNormal(FPenseBete.FModeFonctionnement) && FDonnees->donneesModifiees(true);
}

bool TFormPrincipale::sauvegardeEnSortant()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeEnSortant");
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
        switch (demandeChoixEchecSauvegarde(*erreur)) {
        case TChoixEchecSauvegarde::reessayer:
            break;
        case TChoixEchecSauvegarde::copieAilleurs:
            if (enregistreCopieAilleurs())
                return true;
            break;
        case TChoixEchecSauvegarde::quitterSansEnregistrer:
            if (confirme(QStringLiteral("Quitter SANS enregistrer\u00A0? Toutes les modifications de cette session de "
                                        "travail seront perdues."))) {
                ZK_TRACE(u"On quitte SANS sauver les données, après un échec de la sauvegarde");
                FPenseBete.FSauverDonneesEnSortant = false;
                return true;
            }
            break;
        case TChoixEchecSauvegarde::annuler:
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
    boite.setDefaultButton(reessayer);
    boite.setEscapeButton(annuler);
    boite.exec();
    const QAbstractButton *clique = boite.clickedButton();
    if (clique == reessayer)
        return TChoixEchecSauvegarde::reessayer;
    if (clique == copie)
        return TChoixEchecSauvegarde::copieAilleurs;
    if (clique == quitter)
        return TChoixEchecSauvegarde::quitterSansEnregistrer;
    return TChoixEchecSauvegarde::annuler;
}

bool TFormPrincipale::enregistreCopieAilleurs()
{
    const QString dossier = FChoixDossier ? FChoixDossier() : QString();
    if (dossier.isEmpty())
        return false;
    const QString cible = QDir(dossier).filePath(QFileInfo(nomFichierDonnees()).fileName());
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

void TFormPrincipale::closeEvent(QCloseEvent *aEvent)
{
    bool accepte = true;
    if (!executeAvecGarde("TFormPrincipale.FormCloseQuery", [&] { accepte = fermetureAcceptee(); }))
        accepte = true;
    // The save belongs to the close: when it fails the window stays, with the user's choice.
    if (accepte && !executeAvecGarde("TFormPrincipale.sauvegardeEnSortant", [&] { accepte = sauvegardeEnSortant(); }))
        accepte = false;
    FPenseBete.FSortieTraitee = accepte;
    FPenseBete.FFermetureSansQuestion = false;
    if (accepte)
        aEvent->accept();
    else
        aEvent->ignore();
}

void TFormPrincipale::fermetureDemandeeParLeSysteme(int aSignal)
{
    ZK_TRACE(u"Fin demandée par le système, signal", aSignal);
    FPenseBete.FFermetureSansQuestion = true;
    FPenseBete.FSauverDonneesEnSortant = true;
    close();
}

bool TFormPrincipale::sauvegardeFinSession()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.sauvegardeFinSession");
    if (!sauvegardeAttendue())
        return true;
    return !essaieSauveDonnees(TActionQuitterProgramme::sans);
}

} // namespace thrx

/*
 * Builds the menu bar and carries out its entries, and receives the callbacks through which panels
 * hand back their results. creeMenus creates the entries once, configureMenuPrincipal shows or
 * hides them according to the mode, and mettreAJourMenuPrincipal refreshes their state whenever a
 * main menu opens. Routines that change the school year alter FDonnees first, then release and
 * rebuild the interface and refresh the submenu of years. Routines that replace or erase the data
 * file restart the program without saving, so that the data still in memory cannot overwrite the
 * result. Handlers that modify data test viewer mode themselves and do not rely on a hidden entry.
 */
#include "src/application/FenetrePrincipale.h"
#include "src/application/FenetrePrincipaleInterne.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/ApercuDonnees.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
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
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"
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

// --- Menus ------------------------------------------------------------------------------

void TFormPrincipale::creeMenus()
{
    // Common way to add an entry. The object name is also its key in FActionsMenu, and the
    // configuring methods look entries up by these same strings, so a name changed here must be
    // changed there too. The routine's name is kept as a bare pointer and must outlive the menu,
    // as the string literals passed here do.
    const auto ajoute = [this](QMenu *aMenu, const QString &aNom, const QString &aCaption,
                               std::function<void()> aRoutine, const char *aNomRoutine) {
        QAction *a = aMenu->addAction(aCaption);
        a->setObjectName(aNom);
        FActionsMenu.insert(aNom, a);
        connect(a, &QAction::triggered, this,
                [aRoutine = std::move(aRoutine), aNomRoutine] { executeAvecGarde(aNomRoutine, aRoutine); });
        return a;
    };
    // Items whose screen another part of the program brings: present, disabled.
    FMenuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    FMenuFichier->setObjectName(QStringLiteral("menuFichier"));
    QMenu *outils = FMenuFichier->addMenu(QStringLiteral("Outils"));
    outils->setObjectName(QStringLiteral("menuOutils"));
    ajoute(
        outils, QStringLiteral("menuItemCopierFichierDeDonnees"),
        QStringLiteral("Copier votre fichier de données actuel (sur une clé USB par exemple)"),
        [this] { ouvreCopieFichierDonnees(); }, "TFormPrincipale.menuItemCopierFichierDeDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemRecupererFichierDeDonnees"),
        QStringLiteral("Récupérer un fichier de données (qui est sur une clé USB par exemple)"),
        [this] { ouvreRecuperationFichierDonnees(); }, "TFormPrincipale.menuItemRecupererFichierDeDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemRestaurerUnFichierDeDonneesSauvegarde"),
        QStringLiteral("Restaurer un fichier de données sauvegardé automatiquement"),
        [this] { ouvreRestaurationFichierDonnees(); },
        "TFormPrincipale.menuItemRestaurerUnFichierDeDonneesSauvegardeClick");
    ajoute(
        outils, QStringLiteral("menuItemSauverLesDonnees"),
        QStringLiteral("Sauver votre fichier de données dans son emplacement habituel"), [this] { sauverLesDonnees(); },
        "TFormPrincipale.menuItemSauverLesDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemOuvrirRepertoireDesDonnees"),
        QStringLiteral("Ouvrir le répertoire de votre fichier de données dans le gestionnaire de fichiers"),
        [this] {
            // Looked up at the click, not when the menu is built: the folder may be missing at
            // that moment, and then nothing is opened.
            const QString dossier = renvoieRepertoireDonnees(emplacements());
            if (QFileInfo(dossier).isDir())
                zk::ouvreDossier(dossier);
        },
        "TFormPrincipale.menuItemOuvrirRepertoireDesDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemEffacerleFichierDeDonnees"),
        QStringLiteral("Effacer votre fichier de données (double confirmation demandée)"),
        [this] { effacerFichierDeDonneesDepuisMenu(); }, "TFormPrincipale.menuItemEffacerleFichierDeDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemRechargerlefichierDeDonnees"),
        QStringLiteral("Recharger le fichier de données"), [this] { rechargerDonnees(); },
        "TFormPrincipale.menuItemRechargerlefichierDeDonneesClick");
    ajoute(
        FMenuFichier, QStringLiteral("menuItemConfigurationGlobale"), QStringLiteral("Configuration"),
        [this] { callbackConfiguration(0); }, "TFormPrincipale.ActionConfigurationGlobaleExecute");
    FMenuFichier->addSeparator();
    // Both quit entries only pass on whether to save; the questions and the writing belong to
    // closeEvent.
    ajoute(
        FMenuFichier, QStringLiteral("ActionQuitterSansSauver"), QStringLiteral("Quitter sans sauver les données"),
        [this] { quitter(false); }, "TFormPrincipale.ActionQuitterSansSauverExecute");
    ajoute(
        FMenuFichier, QStringLiteral("Quitter1"), QStringLiteral("&Quitter"), [this] { quitter(true); },
        "TFormPrincipale.ActionQuitterExecute");

    FMenuAnneeScolaire = menuBar()->addMenu(QStringLiteral("&Année scolaire"));
    FMenuAnneeScolaire->setObjectName(QStringLiteral("SousMenuAnneeScolaire"));
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemOrganisationHebdomadaire"),
        QStringLiteral("Organisation hebdomadaire actuelle"),
        [this] {
            // The year is fetched at each click and never captured, because the menu outlives the
            // year objects: these change when a year is activated, deleted or reloaded. The other
            // entries of this menu do the same.
            if (TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr)
                afficheEcran18VoirOrganisationHebdomadaireActuelle(this, *annee, FDonnees->actionsCollector(),
                                                                   &commandLine());
        },
        "TFormPrincipale.OrganisationHebdomadaireActuelleClick");
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemCalendrierScolaire"), QStringLiteral("Calendrier scolaire actuel"),
        [this] {
            if (TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr)
                afficheEcran39VoirCalendrierAnnuel(
                    this, FDonnees->theme(), FDonnees->actionsCollector(), *annee, FDonnees->identiteEtablissement(),
                    FDonnees->parametresApplication().autres()->configurerExplicitementPileSSL(), &commandLine());
        },
        "TFormPrincipale.CalendrierScolaireActuelClick");
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemExporterPlanningHebdomadaire"),
        QStringLiteral("Exporter un planning hebdomadaire (PDF)"),
        [this] {
            TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
            if (!annee)
                return;
            // The tab's button opens the same screen with the same name.
            afficheEcran16ExporterPlanningHebdomadaire(
                this, *annee, FDonnees->theme(), FDonnees->actionsCollector(),
                *FDonnees->parametresApplication().exportationPlanning(), &commandLine(), nomEtablissement(*FDonnees),
                FDonnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
        },
        "TFormPrincipale.ExporterPlanningHebdomadaireClick");
    FMenuAnneeScolaire->addSeparator();
    // Left empty here; miseAJourSousMenuAnneesScolaires fills it once there are years to list.
    FMenuChoisirAnnee = FMenuAnneeScolaire->addMenu(QStringLiteral("Choisir quelle année scolaire afficher"));
    FMenuChoisirAnnee->setObjectName(QStringLiteral("Choisirquelleannescolairechoisir1"));
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("Ajouterunenouvelleannescolaire1"),
        QStringLiteral("Ajouter une nouvelle année scolaire"), [this] { ajouterNouvelleAnneeScolaire(); },
        "TFormPrincipale.Ajouterunenouvelleannescolaire1Click");
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("Supprimerlannescolairecourante1"),
        QStringLiteral("Supprimer l'année scolaire courante"), [this] { supprimerAnneeScolaireCourante(); },
        "TFormPrincipale.Supprimerlannescolairecourante1Click");

    FMenuAide = menuBar()->addMenu(QStringLiteral("A&ide"));
    FMenuAide->setObjectName(QStringLiteral("menuAide"));
    // The number passed with the page only selects which action is logged: 0 for the help, 1 for
    // the tutorials, 2 for the conditions of use.
    ajoute(
        FMenuAide, QStringLiteral("menuItemAideEnLigne"), QStringLiteral("Aide en ligne"),
        [this] { ouvreAideEnLigne(QStringLiteral("index.php"), 0); }, "TFormPrincipale.AideEnLigneClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemConseils"), QStringLiteral("Voir les conseils et astuces d'utilisation"),
        [this] { ouvreConseilsUtilisation(); }, "TFormPrincipale.ConseilsClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemTutoriels"), QStringLiteral("Voir les tutoriels vidéos"),
        [this] { ouvreAideEnLigne(QStringLiteral("21_aide_02_voir_tutoriels_videos.php"), 1); },
        "TFormPrincipale.TutorielsClick");
    FMenuRaccourcis = FMenuAide->addMenu(QStringLiteral("Raccourcis clavier"));
    FMenuRaccourcis->setObjectName(QStringLiteral("menuRaccourcisClavier"));
    // One entry per tab. For i = 2 the object is menuItemRaccourcis2, labelled "Tableau de bord
    // des AED", and its click opens the shortcuts of that screen; i is captured by value because
    // the loop is long over by then.
    for (int i = 0; i < NOMBRE_ONGLETS; ++i)
        ajoute(
            FMenuRaccourcis, QStringLiteral("menuItemRaccourcis%1").arg(i), QString::fromUtf8(NOMS_ECRANS[i]),
            [this, i] { callbackRaccourcisClavier(i); }, "TFormPrincipale.raccourcisClavierClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemCGU"), QStringLiteral("Conditions Générales d'Utilisation"),
        [this] { ouvreAideEnLigne(QStringLiteral("cgu/"), 2); }, "TFormPrincipale.CGUClick");
    FMenuAide->addSeparator();
    ajoute(
        FMenuAide, QStringLiteral("menuItemNouvelleVersion"),
        QStringLiteral("Vérifier si une nouvelle version est disponible"),
        [this] { ouvreVerificationNouvelleVersion(); }, "TFormPrincipale.NouvelleVersionClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemHistoriqueActions"), QStringLiteral("Historique des actions"),
        [this] { ouvreHistoriqueActions(); }, "TFormPrincipale.HistoriqueActionsClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemInformationsDeveloppement"), QStringLiteral("Informations de développement"),
        [this] { ouvreInformationsDeveloppement(); }, "TFormPrincipale.InformationsDeveloppementClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemInformationsTechniques"), QStringLiteral("Informations techniques"),
        [this] { ouvreInformationsTechniques(); }, "TFormPrincipale.InformationsTechniquesClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemAPropos"),
        QStringLiteral("À propos de %1").arg(QLatin1String(zk::buildinfo::nomProgramme)), [this] { ouvreAProposDe(); },
        "TFormPrincipale.AProposDeClick");

    // The state is worked out when a menu is about to open, so code that changes the data in the
    // meantime need not update the entries itself.
    for (QMenu *m : {FMenuFichier, FMenuAnneeScolaire, FMenuAide})
        connect(m, &QMenu::aboutToShow, this, [this] {
            executeAvecGarde("TFormPrincipale.mettreAJourMenuPrincipal", [this] { mettreAJourMenuPrincipal(); });
        });
}

// Sets which entries are visible for the current mode and command line. It has to run again when
// the mode changes, as rechargerDonnees does; mettreAJourMenuPrincipal deals with what depends on
// the data.
void TFormPrincipale::configureMenuPrincipal()
{
    // The two conditions are independent: a viewer sees Recharger in either case, but it is
    // enabled only in the normal mode.
    const bool v = visionneuse();
    const bool m = estModeNormal(FPenseBete.FModeFonctionnement);
    // This loop shows the erase, restore and recover entries again outside viewer mode. The test
    // for a newer format further down hides them, so it must stay after this one.
    for (const char *nom : {"Quitter1", "menuItemConfigurationGlobale", "menuItemCopierFichierDeDonnees",
                            "menuItemRecupererFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                            "menuItemOuvrirRepertoireDesDonnees", "menuItemEffacerleFichierDeDonnees",
                            "menuItemInformationsTechniques", "menuItemAideEnLigne", "menuItemTutoriels"})
        action(QString::fromLatin1(nom))->setVisible(!v);
    // These change the data, so they need both a writable session and the normal mode. The submenu
    // of years below follows the same rule.
    for (const char *nom :
         {"Ajouterunenouvelleannescolaire1", "Supprimerlannescolairecourante1", "menuItemSauverLesDonnees"})
        action(QString::fromLatin1(nom))->setVisible(!v && m);
    FMenuChoisirAnnee->menuAction()->setVisible(!v && m);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setVisible(v);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setEnabled(m);
    FMenuRaccourcis->menuAction()->setVisible(m);
    // These two depend on command line options only; outside the normal mode they may be visible
    // but are disabled.
    action(QStringLiteral("menuItemInformationsDeveloppement"))->setVisible(commandLine().Dev);
    action(QStringLiteral("menuItemHistoriqueActions"))->setVisible(commandLine().Actions);
    // "Quitter sans sauver les données" stays in viewer mode: it writes nothing, and it is
    // how a viewer quits from the menu ("Quitter" is hidden there).
    // Nothing replaces or erases a file of a newer format.
    if (!FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        for (const char *nom : {"menuItemEffacerleFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                                "menuItemRecupererFichierDeDonnees"})
            action(QString::fromLatin1(nom))->setVisible(false);
    // Brings the enabled states into line at once, without waiting for a menu to open.
    mettreAJourMenuPrincipal();
}

void TFormPrincipale::mettreAJourMenuPrincipal()
{
    const bool donnees = FDonnees != nullptr;
    action(QStringLiteral("menuItemConfigurationGlobale"))->setEnabled(donnees);
    // Having data is not enough for the entries below: the program must also be in its normal
    // mode.
    const bool lisible = donnees && estModeNormal(FPenseBete.FModeFonctionnement);
    for (const char *nom : {"menuItemHistoriqueActions", "menuItemInformationsDeveloppement",
                            "menuItemCopierFichierDeDonnees", "menuItemRecupererFichierDeDonnees", "menuItemConseils"})
        action(QString::fromLatin1(nom))->setEnabled(lisible);
    // The whole year menu disappears while no year exists, while the panel shown after the
    // assistant is visible, or while a new year is being created. Switching or deleting a year is
    // thus not offered in the middle of those steps.
    const bool annee = donnees && FDonnees->anneeScolaire() &&
                       (!FPanneauApresAssistantDemarrage || !FPanneauApresAssistantDemarrage->isVisible()) &&
                       !creationAnneeScolaireAffichee();
    FMenuAnneeScolaire->menuAction()->setVisible(annee);
    // Viewer mode changes nothing: no year to add, delete or export into the data.
    action(QStringLiteral("menuItemSauverLesDonnees"))->setEnabled(donnees && !visionneuse());
}

// Rebuilds the list of years from scratch. Call it after each change of the list or of the active
// year, since neither the entries nor the check mark follow by themselves.
void TFormPrincipale::miseAJourSousMenuAnneesScolaires()
{
    // Cleared before the test, so that without data the submenu ends up empty and keeps no old
    // years.
    FMenuChoisirAnnee->clear();
    if (!FDonnees || !FDonnees->listeAnneesScolaires())
        return;
    TListeAnneesScolaires &liste = *FDonnees->listeAnneesScolaires();
    // Sorts the list itself, not a copy; the indexes used below are those of the sorted list.
    liste.trier();
    ZK_TRACE(QStringLiteral("%1 année(s) scolaire(s) dans la liste").arg(liste.effectif()));
    const TAnneeScolaire *active = FDonnees->anneeScolaire();
    for (int i = 0; i < liste.effectif(); ++i) {
        const TAnneeScolaire *annee = liste.renvoieObjet(i);
        QAction *a = FMenuChoisirAnnee->addAction(annee->chaine());
        a->setCheckable(true);
        // The active year is recognised by its label, not by comparing pointers.
        const bool cochee = active && annee->chaine() == active->chaine();
        a->setChecked(cochee);
        a->setData(annee->debut());
        // The active year gets no handler, so picking it does not reload what is already
        // displayed.
        if (!cochee) {
            // The start year is captured as a number: a pointer to the year could dangle by the
            // time of the click.
            const int debut = annee->debut();
            connect(a, &QAction::triggered, this, [this, debut] {
                executeAvecGarde("TFormPrincipale.activerAnneeScolaireClick", [&] { activerAnneeScolaire(debut); });
            });
        }
    }
}

void TFormPrincipale::activerAnneeScolaire(int aDebutAnneeScolaire)
{
    if (!FDonnees || !FDonnees->listeAnneesScolaires())
        return;
    // The data change before the interface does. A null result means the year was not activated,
    // and the current display is left as it is.
    TAnneeScolaire *annee = FDonnees->listeAnneesScolaires()->activeAnneeScolaire(aDebutAnneeScolaire);
    if (!annee)
        return;
    FDonnees->actionsCollector().actionActiverAnneeScolaire(annee->chaine());
    // The tabs are hidden before their content is released, so no panel of the former year stays
    // on view during the rebuild.
    FOnglets->setVisible(false);
    libereMemoireGUI(true);
    miseAJourGUI(
        true, QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter").arg(annee->chaine()),
        -1);
    miseAJourSousMenuAnneesScolaires();
}

// Only opens the creation. The year joins the data when
// callbackValidationCreationNouvelleAnneeScolaire applies it, and
// callbackAbandonCreationNouvelleAnneeScolaire undoes the start made here.
void TFormPrincipale::ajouterNouvelleAnneeScolaire()
{
    if (!FDonnees || !FDonnees->listeAnneesScolaires() || visionneuse())
        return;
    libereMemoireGUI(true);
    FDonnees->demarreCreationNouvelleAnneeScolaire();
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
}

void TFormPrincipale::supprimerAnneeScolaireCourante()
{
    if (!FDonnees || !FDonnees->anneeScolaire() || visionneuse())
        return;
    // The label is copied before the deletion, because the log needs it once the year is gone.
    const QString texte = FDonnees->anneeScolaire()->chaine();
    // On false nothing was deleted, so neither the log nor the interface is touched.
    if (!FDonnees->supprimeAnneeScolaireCourante())
        return;
    FDonnees->actionsCollector().actionSupprimerAnneeScolaire(texte);
    libereMemoireGUI(true);
    // Another year may have become current, and its tabs are then rebuilt under a message that
    // names it. When the last year has gone, miseAJourGUI has to find out what to show without
    // one.
    if (const TAnneeScolaire *autre = FDonnees->anneeScolaire())
        miseAJourGUI(
            true,
            QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter").arg(autre->chaine()),
            -1);
    else
        miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
    miseAJourSousMenuAnneesScolaires();
}

void TFormPrincipale::sauverLesDonnees()
{
    if (!FDonnees || visionneuse())
        return;
    // sauveDonnees has already shown the reason of a failure, so there is nothing to add here.
    if (!sauveDonnees(TActionQuitterProgramme::sans))
        return;
    // The settings can turn this message off; the status bar is refreshed either way.
    if (FDonnees->parametresApplication().autres()->messageQuandOnSauveDonnees())
        zk::afficheInformation(
            QStringLiteral("Vos données ont été sauvées correctement dans votre répertoire utilisateur."));
    miseAJourStatusBar();
}

void TFormPrincipale::ouvreAideEnLigne(const QString &aPage, int aGenre)
{
    const QString url = renvoieURLPageAide(aPage);
    if (url.isEmpty())
        return;
    // The page opens even without data; only the log entry needs them.
    if (FDonnees) {
        TActionsCollector &c = FDonnees->actionsCollector();
        if (aGenre == 0)
            c.actionVoirAideEnLigne(url);
        else if (aGenre == 1)
            c.actionVoirTutorielsVideos(url);
        else
            c.actionVoirConditionsGeneralesUtilisation(url);
    }
    zk::ouvreURL(url);
}

// The screens of the menus.
TActionsCollector *TFormPrincipale::journal()
{
    // Null as long as no data are loaded. Screens that open in that state, such as the technical
    // information, must accept a null journal.
    return FDonnees ? &FDonnees->actionsCollector() : nullptr;
}

void TFormPrincipale::ouvreCopieFichierDonnees()
{
    if (FDonnees)
        afficheEcran14CopierFichierDeDonnees(this, *FDonnees, emplacements(), FDispatcher.get(), &commandLine());
}

void TFormPrincipale::ouvreRecuperationFichierDonnees()
{
    // The restart follows only when the screen returns true; with any other outcome the session
    // simply goes on.
    if (FDonnees && afficheEcran21RecupererFichierDeDonnees(this, *FDonnees, emplacements(),
                                                            FPenseBete.FModeFonctionnement, &commandLine()))
        redemarreApresRemplacement();
}

// Also serves callbackRestaurerFichier. FDonnees is not required: the restore gets only the
// journal, which may be null, so it can be used when no data could be loaded.
void TFormPrincipale::ouvreRestaurationFichierDonnees()
{
    // A newer program's file is never replaced by this one.
    if (visionneuse() || !FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        return;
    // The autosave must not write the file being replaced.
    attendSauvegardeDemarrage();
    if (restaureFichierDonneesDepuisMenu(this, journal(), emplacements(), FPenseBete.FModeFonctionnement,
                                         &commandLine()))
        redemarreApresRemplacement();
}

// Common end of a recovery, a restoration or an erasure of the data file. What is on disk now is
// the reference, and the older data in memory must not be written over it.
void TFormPrincipale::redemarreApresRemplacement()
{
    tuerThreadSauvegardeAutomatique();
    // Both flags must be set before close(): the first prevents the final save, the second skips
    // the questions.
    FPenseBete.FSauverDonneesEnSortant = false;
    FPenseBete.FForcerFermetureProgramme = true;
    // The new run is launched before this one closes. A missing or failing restarter is reported,
    // and the program closes all the same, leaving the user to start it by hand.
    if (!FRedemarreur || !FRedemarreur(FDemarrage->FArguments))
        zk::afficheErreur(QStringLiteral("Le programme n'a pas pu être redémarré\u00A0: relancez-le."));
    close();
}

void TFormPrincipale::ouvreVerificationNouvelleVersion()
{
    if (FDonnees)
        miseAJourProgrammeCree().verifierDepuisMenu();
}

void TFormPrincipale::ouvreHistoriqueActions()
{
    // The same condition as the one that enables the entry, repeated here because the state of the
    // menu is only as fresh as its last opening.
    if (FDonnees && estModeNormal(FPenseBete.FModeFonctionnement))
        afficheEcran13HistoriqueActions(this, *FDonnees, &commandLine());
}

void TFormPrincipale::ouvreInformationsDeveloppement()
{
    if (FDonnees && estModeNormal(FPenseBete.FModeFonctionnement))
        afficheEcran35InformationsDeveloppement(this, *FDonnees, emplacements(), &commandLine());
}

void TFormPrincipale::ouvreInformationsTechniques()
{
    // Needs no data, which keeps the technical information within reach when the data file could
    // not be read.
    afficheEcran43InformationsTechniques(this, journal(), emplacements(), &commandLine());
}

void TFormPrincipale::ouvreAProposDe()
{
    afficheEcran36AProposDe(this, journal(), &commandLine());
}

void TFormPrincipale::ouvreConseilsUtilisation()
{
    if (!FDonnees)
        return;
    // Filled in by the screen. The dispatcher is told only after a real change, so that merely
    // reading the tips does not notify anyone.
    bool change = false;
    // From the menu: the last tip seen, without the start-up box.
    afficheEcran30ConseilsDeDemarrage(this, journal(), *FDonnees->parametresApplication().demarrage(),
                                      TCaseNePlusAfficher::masquee, TConseilAffiche::dernier, &commandLine(), change);
    if (change && FDispatcher)
        FDispatcher->miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpDemarrage}, {});
}

// --- Callbacks -------------------------------------------------------------------------

void TFormPrincipale::callbackValidationIdentite(const TIdentiteEtablissement &aIdentite)
{
    if (!FDonnees)
        return;
    // The identity feeds the start-up assistant. It is saved right after, before the interface is
    // rebuilt, so closing the program at the next step does not lose what was typed.
    FDonnees->initialiseAssistantDemarrage(aIdentite);
    sauveFinAssistant();
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
}

void TFormPrincipale::sauveFinAssistant()
{
    // A failure is shown (the box of « Sauver »); the data stay modified, so the autosave
    // and the quit try again.
    if (sauveDonnees(TActionQuitterProgramme::sans))
        ZK_TRACE(u"Fichier de données écrit à la fin de l'assistant");
}

void TFormPrincipale::callbackValidationAssistantDemarrage()
{
    // On false nothing was applied, and the assistant stays on screen with its input.
    if (!FDonnees || !FDonnees->appliqueAssistantDemarrage())
        return;
    FDonnees->actionsCollector().actionAssistantValide(true);
    sauveFinAssistant();
    // The panel runs this routine: it goes once the routine has returned.
    libereDiffere(FPanneauAssistantDemarrage);
    // The panel is still alive until the event loop deletes it, but the pointer is dropped now so
    // that the rebuild below does not take the old panel for a usable one.
    FPanneauAssistantDemarrage = nullptr;
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
    miseAJourSousMenuAnneesScolaires();
}

void TFormPrincipale::callbackPanneauInformationsApresAssistantDemarrage()
{
    if (!FDonnees || !FDonnees->assistantDemarrage())
        return;
    // The panel is only hidden: its own button may be what called this routine.
    if (FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage->hide();
    // Recorded before miseAJourGUI, so that the rebuild finds the information message already
    // dismissed.
    FDonnees->assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
    FDonnees->actionsCollector().actionMasquerMessageInformationsApresAssistant();
    miseAJourGUI(false,
                 QStringLiteral("Création de l'année scolaire %1 ... merci de patienter")
                     .arg(TAnneeScolaire::chaine(FDonnees->assistantDemarrage()->anneeDebutAnneeScolaire())),
                 -1);
}

void TFormPrincipale::callbackValidationCreationNouvelleAnneeScolaire()
{
    // On false the new year was not applied, and the creation panel stays as it is.
    if (!FDonnees || !FDonnees->appliqueNouvelleAnneeScolaire())
        return;
    TAnneeScolaire *annee = FDonnees->anneeScolaire();
    const QString texte = annee ? annee->chaine() : QString();
    // Two actions are logged because the validation does two things: it adds the year and makes it
    // the current one.
    FDonnees->actionsCollector().actionAjouterAnneeScolaire(texte);
    FDonnees->actionsCollector().actionActiverAnneeScolaire(texte);
    // Written before the long rebuild of the interface, so the new year is already on disk if that
    // is interrupted.
    sauveFinAssistant();
    FOnglets->setVisible(false);
    libereMemoireGUI(true);
    miseAJourGUI(true, QStringLiteral("Création de la nouvelle année scolaire %1 ... merci de patienter").arg(texte),
                 -1);
    miseAJourSousMenuAnneesScolaires();
}

void TFormPrincipale::callbackAbandonCreationNouvelleAnneeScolaire()
{
    if (!FDonnees || !FDonnees->listeAnneesScolaires())
        return;
    FDonnees->actionsCollector().actionAssistantNouvelleAnneeScolaireAbandonne();
    // Undone before the interface is released and rebuilt, so that the rebuild shows the year that
    // was current and not the creation again.
    FDonnees->annuleCreationNouvelleAnneeScolaire();
    libereMemoireGUI(true);
    const TAnneeScolaire *annee = FDonnees->anneeScolaire();
    miseAJourGUI(true,
                 QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter")
                     .arg(annee ? annee->chaine() : QString()),
                 -1);
}

// Creates the work schedule from a weekly planning and a range of dates. The order counts: hide
// the creation panel, create the data, build the tab that displays them, notify the others, and
// free the calling panel last.
void TFormPrincipale::callbackCreationSemainier(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.callbackCreationSemainier");
    TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    if (!annee || visionneuse())
        return;
    // The planning comes by its identifier and may no longer exist; leaving here keeps both data
    // and panel untouched.
    const TPlanningHebdomadaire *planning = annee->renvoiePlanningHebdomadaireParId(aPlanningId);
    if (!planning)
        return;
    ZK_TRACE(u"On masque le panneau de création du semainier");
    if (FPanneauCreerSemainier)
        FPanneauCreerSemainier->hide();
    ZK_TRACE(u"On crée le semainier");
    annee->initialiseSemainier(this, annee->equipe(), aPlanningId, aDateDebut, aDateFin);
    ZK_TRACE(u"On crée le panel du semainier");
    // Built after the data it displays and before the dispatcher call, so that the new panel is in
    // place when the others are notified.
    construitPanneauOnglet(ONGLET_SEMAINIER, FPanneauSemainier, &creePanneauSemainier, true);
    ZK_TRACE(u"On appelle le dispatcher");
    // The dates are converted to the TDateTime form the dispatcher expects.
    FDispatcher->apresCreationSemainier(*planning, zk::enTDateTime(aDateDebut), zk::enTDateTime(aDateFin));
    miseAJourAffichageOnglets(-1);
    ZK_TRACE(u"On met à jour la barre de status");
    miseAJourStatusBar();
    // The panel that called is freed once its routine has returned.
    ZK_TRACE(u"On poste le message __WM_SUPPRIMER_PANNEAU_CREER_SEMAINIER__");
    libereDiffere(FPanneauCreerSemainier);
    // Dropped at once, while the widget itself lives on until control is back in the event loop.
    FPanneauCreerSemainier = nullptr;
}

void TFormPrincipale::callbackSuppressionSemainier()
{
    TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    if (!annee || !annee->semainierCree() || visionneuse())
        return;
    // The two questions are chained, so a no to the first ends the routine without asking the
    // second.
    if (!confirme(QStringLiteral("Voulez-vous supprimer votre semainier de travail (Une deuxième confirmation sera "
                                 "demandée)\u00A0?")) ||
        !confirme(QStringLiteral("Voulez-vous VRAIMENT supprimer votre semainier de travail\u00A0?")))
        return;
    // Hidden before its data are deleted, so that it is not repainted from a schedule that is
    // gone.
    if (FPanneauSemainier.existe())
        FPanneauSemainier.FWidget->hide();
    // The data go first, then the dispatcher spreads the news, so that whoever is notified already
    // finds no schedule.
    annee->supprimeSemainier();
    FDispatcher->apresSuppressionSemainier();
    // The board panel that asked goes once its routine has returned.
    libereDiffere(FPanneauSemainier.FWidget);
    // Reset to the empty state so that the rebuild below no longer sees a schedule panel; the old
    // widget is deleted later.
    FPanneauSemainier = TPanneauOnglet();
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
}

void TFormPrincipale::callbackChangementAffichage()
{
    miseAJourStatusBar();
}

void TFormPrincipale::callbackRepartition(bool aHorizontale)
{
    if (!FDonnees)
        return;
    const TParametresApplicationPlanningHebdomadaire *p = FDonnees->parametresApplication().planningHebdomadaire();
    // The settings tell whether the main window goes to the top or to the left, and the zk
    // routines are given the opposite: when the setting says top, the argument is false.
    if (aHorizontale)
        zk::placeDansMoitieHauteOuBasse(this, !p->repartitionHorizontaleFenetrePrincipaleEnHaut());
    else
        zk::placeDansMoitieGaucheOuDroite(this, !p->repartitionVerticaleFenetrePrincipaleAGauche());
}

// The settings' start-up page buttons: the active user's password, the tips on the page's
// copy (the last tip seen, without the start-up box).
TOuvreurMotDePasse TFormPrincipale::ouvreurMotDePasse()
{
    // The active user is looked up at each click, since it can change after the function was
    // handed out; without one nothing opens. The function captures the window and must not be used
    // after it.
    return [this](QWidget *aOwner) {
        if (TUtilisateur *actif = FDonnees ? FDonnees->listeUtilisateurs().renvoieUtilisateurActif() : nullptr)
            afficheEcran32ModifierMotDePasseDemarrage(aOwner, journal(), *actif, &commandLine());
    };
}

TOuvreurConseils TFormPrincipale::ouvreurConseils()
{
    return [this](QWidget *aOwner, TParametresApplicationDemarrage &aCopie) {
        // Not passed on to the dispatcher, unlike in ouvreConseilsUtilisation: the screen works
        // here on the copy of the settings page, and the live settings have not changed.
        bool change = false;
        afficheEcran30ConseilsDeDemarrage(aOwner, journal(), aCopie, TCaseNePlusAfficher::masquee,
                                          TConseilAffiche::dernier, &commandLine(), change);
    };
}

void TFormPrincipale::callbackConfiguration(int aTag)
{
    if (!FDonnees || visionneuse())
        return;
    // The context holds raw pointers into FDonnees and the current year, so it is valid only as
    // long as both stay in place.
    TContexteEcran24ParametresApplication contexte;
    contexte.parametres = &FDonnees->parametresApplication();
    contexte.dispatcher = FDispatcher.get();
    const TAnneeScolaire *annee = FDonnees->anneeScolaire();
    // Without a current year the list of posts is null and the two year-dependent values that
    // follow are false; the settings screen must cope with that.
    contexte.listePostes = annee ? &annee->listeDesPostes() : nullptr;
    contexte.internat = annee && annee->organisationHebdomadaire().internat();
    contexte.semainierCree = annee && annee->semainierCree();
    contexte.theme = &FDonnees->theme();
    contexte.ouvreMotDePasse = ouvreurMotDePasse();
    contexte.ouvreConseils = ouvreurConseils();
    afficheEcran24ParametresApplication(this, contexte, &FDonnees->actionsCollector(), &commandLine(), aTag);
}

void TFormPrincipale::callbackRaccourcisClavier(int aEcran)
{
    const TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    // The index is forced into the range of the tabs before the cast, so -1 opens the shortcuts of
    // the first screen. Without data the scale message counts as wanted, and without a year the
    // boarding option counts as present.
    afficheEcran31RaccourcisClavier(
        this, journal(), static_cast<TEcranRaccourcis>(std::clamp(aEcran, 0, NOMBRE_ONGLETS - 1)), visionneuse(),
        !FDonnees || FDonnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle(),
        &commandLine(), !annee || annee->organisationHebdomadaire().internat());
}

void TFormPrincipale::callbackEffacementFichierDonnees(bool aFichierCorrompu)
{
    Q_UNUSED(aFichierCorrompu);
    // A file in a newer format is unreadable only to this program, so it is not offered for
    // erasing.
    if (visionneuse() || !FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        return;
    if (!confirme(QStringLiteral("Effacer le fichier de données illisible et redémarrer le programme\u00A0? (deuxième "
                                 "confirmation à suivre)")) ||
        !confirme(QStringLiteral("Vraiment effacer le fichier de données illisible et redémarrer\u00A0? Toutes vos données "
                                 "seront perdues.")))
        return;
    effacerFichierDeDonneesEtRedemarrer();
}

void TFormPrincipale::callbackRestaurerFichier()
{
    ouvreRestaurationFichierDonnees();
}

void TFormPrincipale::effacerFichierDeDonneesDepuisMenu()
{
    // Tested again although the menu hides the entry in these two cases, so that a call from
    // elsewhere is stopped as well.
    if (visionneuse() || !FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        return;
    if (!confirme(
            QStringLiteral("Voulez-vous vraiment effacer votre fichier de données\u00A0? TOUTES les informations seront "
                           "supprimées (deuxième confirmation à suivre)")) ||
        !confirme(QStringLiteral("Effacer votre fichier de données et redémarrer le programme\u00A0?")))
        return;
    effacerFichierDeDonneesEtRedemarrer();
}

void TFormPrincipale::effacerFichierDeDonneesEtRedemarrer()
{
    const QString fichier = nomFichierDonnees();
    ZK_TRACE(u"Fichier de données à effacer", fichier);
    // The autosave would write the file again; the start-up backup may still read it.
    tuerThreadSauvegardeAutomatique();
    attendSauvegardeDemarrage();
    // A file that is already missing is not an error: the restart takes place as after an erasure.
    if (QFileInfo::exists(fichier)) {
        ZK_TRACE(u"On efface le fichier de données");
        // On failure the program does not restart, since it would only come back to the same file.
        if (!QFile::remove(fichier)) {
            zk::afficheErreur(QStringLiteral("Le fichier de données \"%1\" n'a pas pu être effacé.").arg(fichier));
            return;
        }
    }
    // The restart must skip the final save, otherwise closing would write the erased file again
    // from memory.
    redemarreApresRemplacement();
}

// Reads the file again in viewer mode without restarting the program. Everything that refers to
// the old data is detached first, then data and dispatcher are released, then the start-up
// sequence of opening, creating and connecting is run again.
void TFormPrincipale::rechargerDonnees()
{
    if (!visionneuse())
        return;
    tuerThreadSauvegardeAutomatique();
    // The panels display the old data and must go before these are destroyed.
    libereMemoireGUI(true);
    if (FDispatcher)
        FDispatcher->dereferenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    if (FMiseAJourProgramme)
        FMiseAJourProgramme->fixeDonnees(nullptr, nullptr);
    // By now the window has left the dispatcher and the update object has been given null
    // pointers, so neither keeps a link to what is released here.
    FDonnees.reset();
    FDispatcher.reset();
    // Mode and format marker describe the previous reading. They return to their initial values so
    // that an earlier failure does not weigh on the new attempt.
    FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfNormal;
    FPenseBete.FFormatNonPrisEnCharge.clear();
    ouvrirDonnees();
    creerDonnees();
    // The new attempt may also end without data; connecting is then skipped, but the interface and
    // the menus are still refreshed.
    if (FDonnees)
        branchementDonnees();
    // The current tab is passed along here, where the other calls give -1, so that the viewer can
    // stay on the same screen after reloading.
    miseAJourGUI(true, QStringLiteral("Lancement en cours ..."), FOnglets->currentIndex());
    miseAJourSousMenuAnneesScolaires();
    // Done last, because what the menus show depends on the mode and format found by this reading.
    configureMenuPrincipal();
}

} // namespace thrx

/*
 * Builds the main window's menus and carries out their commands. Fixed items are created together,
 * filed under their object names and tied to guarded routines, and later passes find them by name
 * to hide or grey them. What is visible follows the mode of the run, while what is enabled follows
 * the data present and is refreshed whenever a top menu is about to open. Commands that need the
 * data look them up in the shared context at the click, as there may be none, and leave saving,
 * erasing and restarting to the window's closing object. Those that change the school year free
 * the window's contents and then have them rebuilt.
 */
#include "src/application/MenusFenetrePrincipale.h"

#include "src/application/ContexteFenetrePrincipale.h"
#include "src/application/DemarrageFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/application/FenetrePrincipale.h"
#include "src/application/FermetureFenetrePrincipale.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/application/PanneauxFenetrePrincipale.h"
#include "src/classes/ActionsCollector.h"
#include "src/classes/DonneesProgramme.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/listes/ListeAnneesScolaires.h"
#include "src/classes/readWrite/listes/ListeUtilisateurs.h"
#include "src/forms/Ecran04RestaurerFichierDonnees.h"
#include "src/forms/Ecran13HistoriqueActions.h"
#include "src/forms/Ecran14CopierFichierDeDonnees.h"
#include "src/forms/Ecran16ExporterPlanningHebdomadaire.h"
#include "src/forms/Ecran18VoirOrganisationHebdomadaireActuelle.h"
#include "src/forms/Ecran21RecupererFichierDeDonnees.h"
#include "src/forms/Ecran24ParametresApplication.h"
#include "src/forms/Ecran30ConseilsDeDemarrage.h"
#include "src/forms/Ecran31RaccourcisClavier.h"
#include "src/forms/Ecran32ModifierMotDePasseDemarrage.h"
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Ecran36APropos.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"
#include "zk/BuildInfo.h"
#include "zk/src/Exception.h"
#include "zk/src/FichierASoi.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/gui/RoutinesGUI.h"
#include "zk/src/gui/RoutinesShell.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <array>
#include <functional>

namespace thrx {

namespace {

// The screens of « Raccourcis clavier », one per tab.
constexpr std::array<const char *, NOMBRE_ONGLETS> NOMS_ECRANS = {
    "Planning hebdomadaire", "Semainier de travail", "Tableau de bord des AED",
    "Tableau de bord des postes Vie Scolaire"};

// The folder a save of aFichier writes in: at the end of her links, where the data file is kept.
QString repertoireEcrit(const QString &aFichier)
{
    // The path as given is the answer to fall back on: when following the links throws, the
    // failure is traced and the message shown after a save still has a folder to name.
    QString fichier = aFichier;
    try {
        fichier = zk::suisLiensASoi(aFichier).FChemin;
    } catch (const zk::Exception &e) {
        ZK_TRACE(e.message());
    }
    // A link /a/lien.dat leading to /b/vrai.dat gives /b, where the save really wrote; had the
    // link not been followed, the answer would be /a.
    return QFileInfo(fichier).absolutePath();
}

} // namespace

TMenusFenetrePrincipale::TMenusFenetrePrincipale(TFormPrincipale &aFenetre, TContexteFenetrePrincipale &aContexte,
                                                 QMenuBar &aBarre)
    : FFenetre(aFenetre), FContexte(aContexte)
{
    // Creates the items only. Their visibility is settled by configure(), which finds them through
    // the map filled here and so must not run before.
    creeMenus(aBarre);
}

// Meant for a single call, from the constructor. Object names must differ from one item to the
// next, since action() gives back one action per name and configure() and mettreAJour() rely on
// it.
void TMenusFenetrePrincipale::creeMenus(QMenuBar &aBarre)
{
    // Creates one item, names it, files it for action() and ties its click to aRoutine.
    // aNomRoutine is kept as a bare pointer for the whole life of the connection, so a caller must
    // pass text that lasts as long, as the literals below do. The action is returned so that a
    // caller can add to it, as « Sauver » does with its shortcut.
    const auto ajoute = [this](QMenu *aMenu, const QString &aNom, const QString &aCaption,
                               std::function<void()> aRoutine, const char *aNomRoutine) {
        QAction *a = aMenu->addAction(aCaption);
        a->setObjectName(aNom);
        FActionsMenu.insert(aNom, a);
        // The routine is moved into the connection and lives with it. FFenetre as the context
        // object ends the connection when the window is destroyed; the routines themselves capture
        // this object, which must exist as long as a click can come.
        QObject::connect(a, &QAction::triggered, &FFenetre,
                         [aRoutine = std::move(aRoutine), aNomRoutine] { executeAvecGarde(aNomRoutine, aRoutine); });
        return a;
    };
    // Items whose screen another part of the program brings: present, disabled.
    FMenuFichier = aBarre.addMenu(QStringLiteral("&Fichier"));
    // Menus are not filed in the map of actions: the ones shown, hidden, greyed or refilled later
    // are kept as members and reached through menuAction().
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
    // Ctrl+S, as in every desktop program: shown beside it, active wherever the focus is.
    ajoute(
        outils, QStringLiteral("menuItemSauverLesDonnees"),
        QStringLiteral("Sauver votre fichier de données dans son emplacement habituel"), [this] { sauverLesDonnees(); },
        "TFormPrincipale.menuItemSauverLesDonneesClick")
        ->setShortcut(QKeySequence::Save);
    // The folder is worked out at the click, not when the menu is built, and nothing is opened
    // when it is not an existing folder.
    ajoute(
        outils, QStringLiteral("menuItemOuvrirRepertoireDesDonnees"),
        QStringLiteral("Ouvrir le répertoire de votre fichier de données dans le gestionnaire de fichiers"),
        [this] {
            const QString dossier = renvoieRepertoireDonnees(FContexte.emplacements());
            if (QFileInfo(dossier).isDir())
                zk::ouvreDossier(dossier);
        },
        "TFormPrincipale.menuItemOuvrirRepertoireDesDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemEffacerleFichierDeDonnees"),
        QStringLiteral("Effacer votre fichier de données (double confirmation demandée)"),
        [this] { effacerFichierDeDonnees(); }, "TFormPrincipale.menuItemEffacerleFichierDeDonneesClick");
    ajoute(
        outils, QStringLiteral("menuItemRechargerlefichierDeDonnees"),
        QStringLiteral("Recharger le fichier de données"), [this] { FFenetre.demarrage().rechargeDonnees(); },
        "TFormPrincipale.menuItemRechargerlefichierDeDonneesClick");
    ajoute(
        FMenuFichier, QStringLiteral("menuItemConfigurationGlobale"), QStringLiteral("Configuration"),
        [this] { ouvreConfiguration(0); }, "TFormPrincipale.ActionConfigurationGlobaleExecute");
    FMenuFichier->addSeparator();
    ajoute(
        FMenuFichier, QStringLiteral("ActionQuitterSansSauver"), QStringLiteral("Quitter sans sauver les données"),
        [this] { FFenetre.fermeture().quitterSansSauver(); }, "TFormPrincipale.ActionQuitterSansSauverExecute");
    ajoute(
        FMenuFichier, QStringLiteral("Quitter1"), QStringLiteral("&Quitter"), [this] { FFenetre.fermeture().quitter(); },
        "TFormPrincipale.ActionQuitterExecute");

    FMenuAnneeScolaire = aBarre.addMenu(QStringLiteral("&Année scolaire"));
    FMenuAnneeScolaire->setObjectName(QStringLiteral("SousMenuAnneeScolaire"));
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemOrganisationHebdomadaire"),
        QStringLiteral("Organisation hebdomadaire actuelle"),
        [this] {
            // Data and year are looked up at each click rather than captured: the active year can
            // be switched or deleted between two clicks, and a kept pointer would then show the
            // wrong year or one that is gone. Without a year the click does nothing.
            TDonneesProgramme *donnees = FContexte.FDonnees.get();
            if (TAnneeScolaire *annee = donnees ? donnees->anneeScolaire() : nullptr)
                afficheEcran18VoirOrganisationHebdomadaireActuelle(&FFenetre, *annee, donnees->actionsCollector(),
                                                                   &FContexte.commandLine());
        },
        "TFormPrincipale.OrganisationHebdomadaireActuelleClick");
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemCalendrierScolaire"), QStringLiteral("Calendrier scolaire actuel"),
        [this] {
            TDonneesProgramme *donnees = FContexte.FDonnees.get();
            if (TAnneeScolaire *annee = donnees ? donnees->anneeScolaire() : nullptr)
                afficheEcran39VoirCalendrierAnnuel(
                    &FFenetre, donnees->theme(), donnees->actionsCollector(), *annee, donnees->identiteEtablissement(),
                    donnees->parametresApplication().autres()->configurerExplicitementPileSSL(),
                    &FContexte.commandLine());
        },
        "TFormPrincipale.CalendrierScolaireActuelClick");
    ajoute(
        FMenuAnneeScolaire, QStringLiteral("menuItemExporterPlanningHebdomadaire"),
        QStringLiteral("Exporter un planning hebdomadaire (PDF)"),
        [this] {
            TDonneesProgramme *donnees = FContexte.FDonnees.get();
            TAnneeScolaire *annee = donnees ? donnees->anneeScolaire() : nullptr;
            if (!annee)
                return;
            // The tab's button opens the same screen with the same name.
            afficheEcran16ExporterPlanningHebdomadaire(
                &FFenetre, *annee, donnees->theme(), donnees->actionsCollector(),
                *donnees->parametresApplication().exportationPlanning(), &FContexte.commandLine(),
                nomEtablissement(*donnees),
                donnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle());
        },
        "TFormPrincipale.ExporterPlanningHebdomadaireClick");
    FMenuAnneeScolaire->addSeparator();
    // Left empty here: miseAJourSousMenuAnneesScolaires() fills it from the list of years and
    // refills it when the active year changes.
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

    FMenuAide = aBarre.addMenu(QStringLiteral("A&ide"));
    FMenuAide->setObjectName(QStringLiteral("menuAide"));
    ajoute(
        FMenuAide, QStringLiteral("menuItemAideEnLigne"), QStringLiteral("Aide en ligne"),
        [this] { ouvreAideEnLigne(QStringLiteral("index.php"), TPageAide::aideEnLigne); },
        "TFormPrincipale.AideEnLigneClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemConseils"), QStringLiteral("Voir les conseils et astuces d'utilisation"),
        [this] { ouvreConseilsUtilisation(); }, "TFormPrincipale.ConseilsClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemTutoriels"), QStringLiteral("Voir les tutoriels vidéos"),
        [this] { ouvreAideEnLigne(QStringLiteral("21_aide_02_voir_tutoriels_videos.php"), TPageAide::tutoriels); },
        "TFormPrincipale.TutorielsClick");
    FMenuRaccourcis = FMenuAide->addMenu(QStringLiteral("Raccourcis clavier"));
    FMenuRaccourcis->setObjectName(QStringLiteral("menuRaccourcisClavier"));
    // One item per tab, numbered from 0: i = 2 makes menuItemRaccourcis2, labelled « Tableau de
    // bord des AED ». i is captured by value, since a reference would outlive the loop variable. A
    // new tab needs its name in NOMS_ECRANS, in the tabs' order, or its item would have no text.
    for (int i = 0; i < NOMBRE_ONGLETS; ++i)
        ajoute(
            FMenuRaccourcis, QStringLiteral("menuItemRaccourcis%1").arg(i),
            QString::fromUtf8(NOMS_ECRANS[static_cast<std::size_t>(i)]), [this, i] { ouvreRaccourcisClavier(i); },
            "TFormPrincipale.raccourcisClavierClick");
    ajoute(
        FMenuAide, QStringLiteral("menuItemCGU"), QStringLiteral("Conditions Générales d'Utilisation"),
        [this] { ouvreAideEnLigne(QStringLiteral("cgu/"), TPageAide::conditionsUtilisation); },
        "TFormPrincipale.CGUClick");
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

    // Refreshing just before a menu opens spares the commands from updating the items after each
    // change of the data. A keyboard shortcut opens no menu, though: Ctrl+S goes by the state left
    // by the last refresh, which is why the routines test their conditions again.
    for (QMenu *m : {FMenuFichier, FMenuAnneeScolaire, FMenuAide})
        QObject::connect(m, &QMenu::aboutToShow, &FFenetre, [this] {
            executeAvecGarde("TFormPrincipale.mettreAJourMenuPrincipal", [this] { mettreAJour(); });
        });
}

// Gives null for a name that was never filed. The callers here use the result at once, so the
// names they list must match those of creeMenus() letter for letter.
QAction *TMenusFenetrePrincipale::action(const QString &aNom) const
{
    return FActionsMenu.value(aNom);
}

// Settles what is visible, then has mettreAJour() settle what is enabled. The order counts: the
// block for a file that must not be touched comes after the general loops, because those loops
// make the same items visible again outside viewer mode.
void TMenusFenetrePrincipale::configure()
{
    // Two separate conditions, combined item by item. With v and m both true, « Recharger » is
    // visible and enabled, « Sauver » is visible with its refusal as text, and adding a year is
    // hidden. With v true and m false, « Recharger » is visible but grey and « Sauver » is hidden.
    const bool v = FContexte.visionneuse();
    const bool m = FContexte.modeNormal();
    for (const char *nom : {"Quitter1", "menuItemConfigurationGlobale", "menuItemCopierFichierDeDonnees",
                            "menuItemRecupererFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                            "menuItemOuvrirRepertoireDesDonnees", "menuItemEffacerleFichierDeDonnees",
                            "menuItemInformationsTechniques", "menuItemAideEnLigne", "menuItemTutoriels"})
        action(QString::fromLatin1(nom))->setVisible(!v);
    // Hiding these is not their only protection: both routines test viewer mode again before they
    // touch the list of years.
    for (const char *nom : {"Ajouterunenouvelleannescolaire1", "Supprimerlannescolairecourante1"})
        action(QString::fromLatin1(nom))->setVisible(!v && m);
    // A viewer keeps the command and its key, which say why nothing is saved: a hidden action
    // would leave Ctrl+S silent.
    QAction *sauver = action(QStringLiteral("menuItemSauverLesDonnees"));
    sauver->setVisible(m);
    sauver->setText(v ? QStringLiteral("Sauver votre fichier de données (impossible en mode consultation des données)")
                      : QStringLiteral("Sauver votre fichier de données dans son emplacement habituel"));
    // A submenu is hidden through the action that stands for it in its parent menu, the QMenu
    // being only the list that pops up.
    FMenuChoisirAnnee->menuAction()->setVisible(!v && m);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setVisible(v);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setEnabled(m);
    FMenuRaccourcis->menuAction()->setVisible(m);
    // This item and the next appear only when the command line asks for them; mettreAJour() may
    // still grey them when there are no data to show.
    action(QStringLiteral("menuItemInformationsDeveloppement"))->setVisible(FContexte.commandLine().Dev);
    action(QStringLiteral("menuItemHistoriqueActions"))->setVisible(FContexte.commandLine().Actions);
    // "Quitter sans sauver les données" stays in viewer mode: it writes nothing, and it is
    // how a viewer quits from the menu ("Quitter" is hidden there).
    // Nothing replaces or erases a file of a newer format, nor what a link to nothing may lead to.
    if (FContexte.fichierIntouchable())
        for (const char *nom : {"menuItemEffacerleFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                                "menuItemRecupererFichierDeDonnees"})
            action(QString::fromLatin1(nom))->setVisible(false);
    // Done at once rather than at the first opening of a menu, so that Ctrl+S already has its
    // right state when no menu has been opened yet.
    mettreAJour();
}

// Changes enabled states only, except for the school year menu, shown or hidden as a whole. It
// never touches the enabled state of the three top menus, so a refresh that comes between
// suspend() and reprend() does not lift the suspension.
void TMenusFenetrePrincipale::mettreAJour()
{
    const TDonneesProgramme *donnees = FContexte.FDonnees.get();
    // They need a year: before the wizard made one, they would act on nothing she sees.
    for (const char *nom : {"menuItemConfigurationGlobale", "menuItemNouvelleVersion"})
        action(QString::fromLatin1(nom))->setEnabled(donnees && donnees->anneeScolaire());
    // Stricter than having data: the run must also be in normal mode, the condition which the
    // history and development screens test again when opened.
    const bool lisible = donnees && FContexte.modeNormal();
    for (const char *nom : {"menuItemHistoriqueActions", "menuItemInformationsDeveloppement",
                            "menuItemCopierFichierDeDonnees", "menuItemRecupererFichierDeDonnees", "menuItemConseils"})
        action(QString::fromLatin1(nom))->setEnabled(lisible);
    // The year menu needs an active year and a window that is showing it. While the panel that
    // follows the wizard or the creation of a year is on screen, the menu stays hidden even though
    // a year may exist. The panel can be null, which counts as not shown.
    const TPanelApresAssistantDemarrage *apresAssistant = FFenetre.panneauApresAssistant();
    const bool annee = donnees && donnees->anneeScolaire() && (!apresAssistant || !apresAssistant->isVisible()) &&
                       !FContexte.creationAnneeScolaireAffichee();
    FMenuAnneeScolaire->menuAction()->setVisible(annee);
    // Viewer mode saves nothing, and its « Sauver » says why.
    action(QStringLiteral("menuItemSauverLesDonnees"))->setEnabled(donnees != nullptr);
}

// Greys the three menus by their titles and leaves each item's own state alone, so that reprend()
// has nothing to work out again. Calls are not counted: one reprend() ends the suspension however
// many times this was called.
void TMenusFenetrePrincipale::suspend()
{
    for (QMenu *m : {FMenuFichier, FMenuAide, FMenuAnneeScolaire})
        m->menuAction()->setEnabled(false);
}

// Enables the titles whatever they were before. Visibility is a separate setting, so a year menu
// that mettreAJour() has hidden stays hidden.
void TMenusFenetrePrincipale::reprend()
{
    for (QMenu *m : {FMenuFichier, FMenuAide, FMenuAnneeScolaire})
        m->menuAction()->setEnabled(true);
}

// --- The school years -----------------------------------------------------------------

void TMenusFenetrePrincipale::miseAJourSousMenuAnneesScolaires()
{
    // Emptied before the test for data, so that no year of a former list can still be chosen when
    // there is none now. Clearing also removes the old items' connections along with their
    // actions.
    FMenuChoisirAnnee->clear();
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    if (!donnees || !donnees->listeAnneesScolaires())
        return;
    TListeAnneesScolaires &liste = *donnees->listeAnneesScolaires();
    // Sorts the data's own list, not a copy. It must come before the loop, which reads the years
    // by position and adds the items in that order.
    liste.trier();
    ZK_TRACE(QStringLiteral("%1 année(s) scolaire(s) dans la liste").arg(liste.effectif()));
    const TAnneeScolaire *active = donnees->anneeScolaire();
    for (int i = 0; i < liste.effectif(); ++i) {
        const TAnneeScolaire *annee = liste.renvoieObjet(i);
        QAction *a = FMenuChoisirAnnee->addAction(annee->chaine());
        a->setCheckable(true);
        // The active year is recognised by its text, not by its address. With three years and the
        // second one active, the second is ticked and gets no routine, while the first and the
        // third can be chosen.
        const bool cochee = active && annee->chaine() == active->chaine();
        a->setChecked(cochee);
        a->setData(annee->debut());
        // Only the other years get a routine: choosing the active one would free and rebuild the
        // whole window to show the same thing.
        if (!cochee) {
            // The starting year is kept as a number instead of a pointer to the year.
            // activerAnneeScolaire() looks it up again in the list at the click, and receives it
            // by value, so it depends on nothing that goes away when this submenu is refilled at
            // its end.
            const int debut = annee->debut();
            QObject::connect(a, &QAction::triggered, &FFenetre, [this, debut] {
                executeAvecGarde("TFormPrincipale.activerAnneeScolaireClick", [&] { activerAnneeScolaire(debut); });
            });
        }
    }
}

void TMenusFenetrePrincipale::activerAnneeScolaire(int aDebutAnneeScolaire)
{
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    if (!donnees || !donnees->listeAnneesScolaires())
        return;
    // Comes before anything on screen is touched: when the list gives no year for this number, the
    // window stays as it was.
    TAnneeScolaire *annee = donnees->listeAnneesScolaires()->activeAnneeScolaire(aDebutAnneeScolaire);
    if (!annee)
        return;
    donnees->actionsCollector().actionActiverAnneeScolaire(annee->chaine());
    // The tabs are hidden before their contents are freed, so that no half-emptied tab is seen
    // while the new year is being read.
    FFenetre.onglets()->setVisible(false);
    // The former year's contents go before the new ones are built; miseAJourGUI() then reads the
    // year made active above.
    FFenetre.libereMemoireGUI();
    FFenetre.miseAJourGUI(
        TAffichageProgression::avec,
        QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter").arg(annee->chaine()),
        std::nullopt);
    // The tick and the missing routine both belong to the active year. Without this refill the
    // former year would remain ticked and could not be chosen again, while the new one could be
    // chosen for nothing.
    miseAJourSousMenuAnneesScolaires();
}

void TMenusFenetrePrincipale::ajouterNouvelleAnneeScolaire()
{
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    // The item is hidden from a viewer as well; this test holds for a call that does not come
    // through the visible menu.
    if (!donnees || !donnees->listeAnneesScolaires() || FContexte.visionneuse())
        return;
    // Freed before the data change, so that the window is not left displaying the former year
    // while the creation of another begins. No progress is asked for below, unlike the switch to a
    // year whose data have to be read.
    FFenetre.libereMemoireGUI();
    donnees->demarreCreationNouvelleAnneeScolaire();
    FFenetre.miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
}

void TMenusFenetrePrincipale::supprimerAnneeScolaireCourante()
{
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    if (!donnees || !donnees->anneeScolaire() || FContexte.visionneuse())
        return;
    // The text is copied while the year still exists: the journal needs it after the deletion,
    // when the object must no longer be used.
    const QString texte = donnees->anneeScolaire()->chaine();
    // When the deletion is not done, nothing is journaled and the window keeps its contents.
    if (!donnees->supprimeAnneeScolaireCourante())
        return;
    donnees->actionsCollector().actionSupprimerAnneeScolaire(texte);
    FFenetre.libereMemoireGUI();
    // The active year is asked for again, since the one known above has been deleted. If another
    // has taken its place, it is read with a progress display under its own name; if none is left,
    // the window is updated without a year.
    if (const TAnneeScolaire *autre = donnees->anneeScolaire())
        FFenetre.miseAJourGUI(
            TAffichageProgression::avec,
            QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter").arg(autre->chaine()),
            std::nullopt);
    else
        FFenetre.miseAJourGUI(TAffichageProgression::sans, QStringLiteral("Merci de patienter ..."), std::nullopt);
    // Needed in both cases: the deleted year must leave the submenu, and the tick must move to the
    // year now active, if there is one.
    miseAJourSousMenuAnneesScolaires();
}

// --- The data file --------------------------------------------------------------------

void TMenusFenetrePrincipale::sauverLesDonnees()
{
    if (!FContexte.FDonnees)
        return;
    // A viewer gets a box with the cause rather than silence, because the item and its key stay
    // active in that mode. Returning here also keeps the save below from being tried.
    if (FContexte.visionneuse()) {
        zk::afficheInformation(QStringLiteral("Vos données n'ont pas été sauvées\u00A0: le programme est ouvert en mode "
                                              "\"consultation des données\", qui n'enregistre rien.\n\n%1")
                                   .arg(causeConsultation(*FContexte.FDemarrage)));
        return;
    }
    // sauveDonnees() has already shown why it failed, so a false answer ends the command with no
    // second message.
    if (!FFenetre.fermeture().sauveDonnees(TActionQuitterProgramme::sans))
        return;
    // A warning said instead: not « correctement ».
    if (FContexte.FDonnees->parametresApplication().autres()->messageQuandOnSauveDonnees() &&
        FFenetre.fermeture().avertissementSauvegarde().isEmpty())
        zk::afficheInformation(
            QStringLiteral("Vos données ont été sauvées correctement dans le répertoire «\u00A0%1\u00A0».")
                .arg(QDir::toNativeSeparators(repertoireEcrit(FContexte.nomFichierDonnees()))));
    // Reached after any successful save, with or without the box above, so that the status bar can
    // drop the mark of an earlier failed save.
    FFenetre.miseAJourStatusBar();
}

void TMenusFenetrePrincipale::effacerFichierDeDonnees()
{
    if (FContexte.visionneuse() || FContexte.fichierIntouchable())
        return;
    // The second question is asked only after a yes to the first, and a no to either leaves the
    // file alone. Both must stay here: effacerFichierDeDonneesEtRedemarrer() counts on them having
    // been asked and asks nothing itself.
    if (!FContexte.confirme(
            QStringLiteral("Voulez-vous vraiment effacer votre fichier de données\u00A0? TOUTES les informations seront "
                           "supprimées (deuxième confirmation à suivre)")) ||
        !FContexte.confirme(QStringLiteral("Effacer votre fichier de données et redémarrer le programme\u00A0?")))
        return;
    FFenetre.fermeture().effacerFichierDeDonneesEtRedemarrer();
}

void TMenusFenetrePrincipale::ouvreCopieFichierDonnees()
{
    // The save of « Enregistrer »: a data file changed during the session gets its box.
    if (FContexte.FDonnees)
        afficheEcran14CopierFichierDeDonnees(
            &FFenetre, *FContexte.FDonnees, FContexte.emplacements(), FContexte.FDispatcher.get(),
            &FContexte.commandLine(),
            [this](TActionQuitterProgramme aQuitter) { return FFenetre.fermeture().sauveDonnees(aQuitter); });
}

void TMenusFenetrePrincipale::ouvreRecuperationFichierDonnees()
{
    // The screen receives the save as a routine, so that a save made from there goes through the
    // same steps and failure boxes as the menu's. A true answer leads to a restart with no save:
    // writing the session's data now would put them over the file just recovered.
    if (FContexte.FDonnees &&
        afficheEcran21RecupererFichierDeDonnees(
            &FFenetre, *FContexte.FDonnees, FContexte.emplacements(), FContexte.FPenseBete.FModeFonctionnement,
            &FContexte.commandLine(),
            [this](TActionQuitterProgramme aQuitter) { return FFenetre.fermeture().sauveDonnees(aQuitter); }))
        FFenetre.fermeture().redemarreApresRemplacement();
}

void TMenusFenetrePrincipale::ouvreRestaurationFichierDonnees()
{
    // A newer program's file is never replaced by this one, nor a link to nothing followed.
    if (FContexte.visionneuse() || FContexte.fichierIntouchable())
        return;
    // The autosave must not write the file being replaced.
    FFenetre.fermeture().attendSauvegardeDemarrage();
    // The restart drops what the session has not saved: the confirmation says so.
    const bool modifiees = FContexte.FDonnees && FContexte.modeNormal() && FContexte.FDonnees->donneesModifiees(true);
    // The last screen before the replacement is told whether work would be lost: data modified in
    // normal mode give « avec », while no data or another mode gives « sans » without asking the
    // data. As with the recovery, a true answer restarts without saving, or the old data would
    // cover the restored file.
    if (restaureFichierDonneesDepuisMenu(&FFenetre, FContexte.journal(), FContexte.emplacements(),
                                         FContexte.FPenseBete.FModeFonctionnement,
                                         modifiees ? TModificationsNonEnregistrees::avec
                                                   : TModificationsNonEnregistrees::sans,
                                         &FContexte.commandLine()))
        FFenetre.fermeture().redemarreApresRemplacement();
}

// --- The screens ----------------------------------------------------------------------

// The settings' start-up page buttons: the active user's password, the tips on the page's
// copy (the last tip seen, without the start-up box).
TOuvreurMotDePasse TMenusFenetrePrincipale::ouvreurMotDePasse()
{
    // The routine looks for the data and the active user when the button is pressed, not when it
    // is made, and does nothing without an active user. It captures this object, so it must not be
    // kept longer than the menus exist.
    return [this](QWidget *aOwner) {
        TDonneesProgramme *d = FContexte.FDonnees.get();
        if (TUtilisateur *actif = d ? d->listeUtilisateurs().renvoieUtilisateurActif() : nullptr)
            afficheEcran32ModifierMotDePasseDemarrage(aOwner, FContexte.journal(), *actif, &FContexte.commandLine());
    };
}

TOuvreurConseils TMenusFenetrePrincipale::ouvreurConseils()
{
    // The tips screen works on the settings page's own copy. Its change therefore stays with that
    // page and is not announced to the dispatcher, in contrast to ouvreConseilsUtilisation(),
    // which works on the real settings.
    return [this](QWidget *aOwner, TParametresApplicationDemarrage &aCopie) {
        bool change = false;
        afficheEcran30ConseilsDeDemarrage(aOwner, FContexte.journal(), aCopie, TCaseNePlusAfficher::masquee,
                                          TConseilAffiche::dernier, &FContexte.commandLine(), change);
    };
}

void TMenusFenetrePrincipale::ouvreConfiguration(int aTag)
{
    TDonneesProgramme *donnees = FContexte.FDonnees.get();
    if (!donnees || FContexte.visionneuse())
        return;
    // Filled with bare pointers into the data and the active year, owned by neither this structure
    // nor the screen: the data must not be replaced while the settings are open.
    TContexteEcran24ParametresApplication contexte;
    contexte.parametres = &donnees->parametresApplication();
    contexte.dispatcher = FContexte.FDispatcher.get();
    const TAnneeScolaire *annee = donnees->anneeScolaire();
    // Without a year the list of posts is null and the two flags below are false, so that the
    // settings can be described even before a year exists.
    contexte.listePostes = annee ? &annee->listeDesPostes() : nullptr;
    contexte.internat = annee && annee->organisationHebdomadaire().internat();
    contexte.semainierCree = annee && annee->semainierCree();
    contexte.theme = &donnees->theme();
    contexte.ouvreMotDePasse = ouvreurMotDePasse();
    contexte.ouvreConseils = ouvreurConseils();
    afficheEcran24ParametresApplication(&FFenetre, contexte, &donnees->actionsCollector(), &FContexte.commandLine(),
                                        aTag);
}

void TMenusFenetrePrincipale::ouvreRaccourcisClavier(int aEcran)
{
    const TDonneesProgramme *donnees = FContexte.FDonnees.get();
    const TAnneeScolaire *annee = donnees ? donnees->anneeScolaire() : nullptr;
    // The tab number is brought into range before the cast: with four tabs, -1 becomes 0 and 7
    // becomes 3. The cast also requires the values of TEcranRaccourcis to follow the order of the
    // tabs. Without data the message about scaled screens is left on, and without a year the last
    // argument is true, as for a year with « internat ».
    afficheEcran31RaccourcisClavier(
        &FFenetre, FContexte.journal(), static_cast<TEcranRaccourcis>(std::clamp(aEcran, 0, NOMBRE_ONGLETS - 1)),
        FContexte.visionneuse(),
        !donnees || donnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle(),
        &FContexte.commandLine(), !annee || annee->organisationHebdomadaire().internat());
}

void TMenusFenetrePrincipale::ouvreVerificationNouvelleVersion()
{
    if (FContexte.FDonnees)
        FFenetre.demarrage().miseAJourProgrammeCree().verifierDepuisMenu();
}

void TMenusFenetrePrincipale::ouvreHistoriqueActions()
{
    // The same condition as the one that greys the item, tested again because the item's state
    // dates from the last refresh.
    if (FContexte.FDonnees && FContexte.modeNormal())
        afficheEcran13HistoriqueActions(&FFenetre, *FContexte.FDonnees, &FContexte.commandLine());
}

void TMenusFenetrePrincipale::ouvreInformationsDeveloppement()
{
    if (FContexte.FDonnees && FContexte.modeNormal())
        afficheEcran35InformationsDeveloppement(&FFenetre, *FContexte.FDonnees, FContexte.emplacements(),
                                                &FContexte.commandLine());
}

void TMenusFenetrePrincipale::ouvreInformationsTechniques()
{
    // Asks for neither data nor normal mode, so the screen can still be opened when the data file
    // could not be read.
    afficheEcran43InformationsTechniques(&FFenetre, FContexte.journal(), FContexte.emplacements(),
                                         &FContexte.commandLine());
}

void TMenusFenetrePrincipale::ouvreAProposDe()
{
    afficheEcran36AProposDe(&FFenetre, FContexte.journal(), &FContexte.commandLine());
}

void TMenusFenetrePrincipale::ouvreConseilsUtilisation()
{
    if (!FContexte.FDonnees)
        return;
    // Set by the screen through a reference; it starts false so that closing without a change
    // announces nothing.
    bool change = false;
    // From the menu: the last tip seen, without the start-up box.
    afficheEcran30ConseilsDeDemarrage(&FFenetre, FContexte.journal(),
                                      *FContexte.FDonnees->parametresApplication().demarrage(),
                                      TCaseNePlusAfficher::masquee, TConseilAffiche::dernier, &FContexte.commandLine(),
                                      change);
    // The screen has already written into the real settings, so what is left is to tell the rest
    // of the program, and only for the start-up category. With no change or no dispatcher there is
    // nobody to tell.
    if (change && FContexte.FDispatcher)
        FContexte.FDispatcher->miseAJourParametres(
            TSetParametresApplication{TCategoriesParametresApplication::tcpDemarrage}, {});
}

void TMenusFenetrePrincipale::ouvreAideEnLigne(const QString &aPage, TPageAide aGenre)
{
    // An empty address ends the command before the journal, which therefore gets no entry for a
    // page that was not opened.
    const QString url = renvoieURLPageAide(aPage);
    if (url.isEmpty())
        return;
    // The journal is optional: without one the page is opened all the same, just not recorded.
    if (TActionsCollector *journal = FContexte.journal()) {
        // There is no default branch, so a kind of page added to TPageAide needs its own case
        // here; until then its page would open without leaving an entry in the journal.
        switch (aGenre) {
        case TPageAide::aideEnLigne:
            journal->actionVoirAideEnLigne(url);
            break;
        case TPageAide::tutoriels:
            journal->actionVoirTutorielsVideos(url);
            break;
        case TPageAide::conditionsUtilisation:
            journal->actionVoirConditionsGeneralesUtilisation(url);
            break;
        }
    }
    zk::ouvreURL(url);
}

} // namespace thrx

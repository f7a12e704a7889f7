#include "src/application/FenetrePrincipale.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/ApercuDonnees.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/PlacementFenetre.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/BlocInformationsDebutFichier.h"
#include "src/classes/readWrite/Etablissement.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/InfosReserve.h"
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
#include "src/forms/Ecran35InformationsDeveloppement.h"
#include "src/forms/Ecran36APropos.h"
#include "src/forms/Ecran39VoirCalendrierAnnuel.h"
#include "src/forms/Ecran43InformationsTechniques.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame13Progression.h"
#include "src/interface/IconesTheme.h"
#include "src/planner/ClavierPlanner.h"
#include "src/application/MiseAJourProgramme.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/interface/RoutinesFormulaires.h"
#include "src/widgets/InfobulleTexte.h"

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

#include <map>

namespace thrx {

namespace {

const QColor COULEUR_FOND(0xF0, 0xF8, 0xFF); // $FFF8F0
const QColor COULEUR_ERREUR(0xE7, 0x4C, 0x3C);
constexpr int PERIODE_INDICATEUR_HORAIRE_MS = 60 * 1000;

const char *const CAPTIONS_ONGLETS[NOMBRE_ONGLETS] = {"Planning hebdomadaire [1]", "Semainier de travail [2]",
                                                      "Tableau de bord des AED [3]",
                                                      "Tableau de bord des postes Vie Scolaire [4]"};
const char *const IMAGES_ONGLETS[NOMBRE_ONGLETS] = {"01_PLANNING_HEBDOMADAIRE", "02_SEMAINIER_DE_TRAVAIL",
                                                    "03_TABLEAU_DE_BORD_AED", "04_TABLEAU_DE_BORD_POSTES"};
const char *const NOMS_ECRANS[NOMBRE_ONGLETS] = {"Planning hebdomadaire", "Semainier de travail",
                                                 "Tableau de bord des AED", "Tableau de bord des postes Vie Scolaire"};

// A panel that may be running the routine that got here goes once that has returned.
void libereDiffere(QWidget *aPanneau)
{
    if (aPanneau) {
        aPanneau->hide();
        aPanneau->deleteLater();
    }
}

// The two files side by side: their dates, then only what differs between them, so that the
// box fits a small screen whatever the year holds. Every text from a file is escaped.
QString comparaisonApercus(const QString &aFichierDonnees, const TApercuDonnees &aDonnees,
                           const QString &aFichierSauvegarde, const TApercuDonnees &aSauvegarde)
{
    // The first rows of a preview are the file's dates, name and size: always shown.
    constexpr int LIGNES_EN_TETE = 5;
    constexpr int DIFFERENCES_MAX = 12;
    const auto valeurs = [](const TApercuDonnees &aApercu) {
        std::map<QString, QString> v;
        for (const TLigneApercu &l : aApercu.lignes(false))
            if (l.FType == TTypeLigneApercu::tlaLibelleValeur && !v.count(l.FLibelle))
                v[l.FLibelle] = l.FValeur;
        return v;
    };
    const std::map<QString, QString> donnees = valeurs(aDonnees);
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th></th>"
                                  "<th>Fichier de données</th><th>Sauvegarde automatique</th></tr>");
    const auto ligne = [&html](const QString &aLibelle, const QString &a, const QString &b) {
        const bool differe = a != b;
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3%4%5</td></tr>")
                    .arg(aLibelle.toHtmlEscaped(), a.toHtmlEscaped(), differe ? QStringLiteral("<b>") : QString(),
                         b.toHtmlEscaped(), differe ? QStringLiteral("</b>") : QString());
    };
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
        const bool enTete = rang++ < LIGNES_EN_TETE;
        if (!enTete && valeurDonnees == l.FValeur)
            continue;
        if (!enTete && differences++ >= DIFFERENCES_MAX) {
            ++nonMontrees;
            continue;
        }
        ligne(l.FLibelle, valeurDonnees, l.FValeur);
    }
    html += QStringLiteral("</table>");
    if (nonMontrees > 0)
        html += QStringLiteral("<p>… et %1 autre%2 différence%2.</p>")
                    .arg(nonMontrees)
                    .arg(nonMontrees > 1 ? QStringLiteral("s") : QString());
    return html;
}

// A box of the window: its name (tests find it by it), its texts as plain text (they may
// quote a path or a user's text) unless the details are the program's own HTML.
void prepareBoite(QMessageBox &aBoite, const QString &aNom, const QString &aDetails,
                  Qt::TextFormat aFormatDetails = Qt::PlainText)
{
    aBoite.setObjectName(aNom);
    aBoite.setTextFormat(Qt::PlainText);
    aBoite.setInformativeText(aDetails);
    if (auto *details = aBoite.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setTextFormat(aFormatDetails);
}

bool redemarreAvec(const QStringList &aArguments)
{
    const zk::TCommandeRedemarrage commande =
        zk::renvoieCommandeRedemarrage(QCoreApplication::applicationFilePath(), aArguments.mid(1));
    if (!QProcess::startDetached(commande.programme, commande.arguments, QDir::tempPath()))
        return false;
    QCoreApplication::quit();
    return true;
}

} // namespace

// --- Creation --------------------------------------------------------------------------

TFormPrincipale::TFormPrincipale(std::unique_ptr<TDemarrage> aDemarrage, QWidget *aParent)
    : QMainWindow(aParent), FDemarrage(std::move(aDemarrage)),
      FConfirmation([](const QString &aTexte) { return zk::demandeConfirmation(aTexte); }),
      FRedemarreur(&redemarreAvec), FChoixDossier([this] {
          return QFileDialog::getExistingDirectory(
              this, QStringLiteral("Choisir le dossier où enregistrer une copie de vos données"),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
      })
{
    ZK_TRACE_ROUTINE("TFormPrincipale.FormCreate");
    zk::Assert(FDemarrage != nullptr, QStringLiteral("TFormPrincipale sans démarrage"));
    FPenseBete.FDateHeureDemarrage = zk::enTDateTime(zk::THorloge::maintenant());
    ZK_TRACE(u"Date et heure de démarrage", zk::THorloge::maintenant().toString(Qt::ISODate));

    creeInterface();
    setMinimumSize(600, 400);
    setWindowTitle(
        visionneuse()
            ? QStringLiteral("%1 [Mode consultation des données]").arg(QString::fromLatin1(zk::buildinfo::nomProgramme))
            : QString::fromLatin1(zk::buildinfo::nomProgramme));

    // FormShow: the data, then what shows them.
    ouvrirDonnees();
    if (FDonnees && !visionneuse())
        executeAvecGarde("TFormPrincipale.proposeSauvegardeAutomatiqueRecente",
                         [this] { proposeSauvegardeAutomatiqueRecente(); });
    if (FDonnees && !visionneuse())
        executeAvecGarde("TFormPrincipale.sauvegardeFichierDeDonneesExistant",
                         [this] { sauvegardeFichierDeDonneesExistant(); });
    creerDonnees();
    int ongletDemarrage = 0;
    bool motDePasse = false;
    if (FDonnees) {
        branchementDonnees();
        motDePasse = FDonnees->demanderMotDePasseAuDemarrage();
        ongletDemarrage = std::clamp(FDonnees->parametresApplication().demarrage()->indiceOngletsAuDemarrage(), 0,
                                     NOMBRE_ONGLETS - 1);
        FDonnees->actionsCollector().actionOuvrirEcran01FenetrePrincipale();
    }
    if (motDePasse && !demandeMotDePasse()) {
        // A refused start ends at once: nothing is built, nothing is saved.
        FPenseBete.FDemarrageRefuse = true;
        FPenseBete.FSauverDonneesEnSortant = false;
        FPenseBete.FForcerFermetureProgramme = true;
        return;
    }
    miseAJourGUI(false, QStringLiteral("Lancement en cours ..."), ongletDemarrage);
    miseAJourSousMenuAnneesScolaires();
    lectureFichierIni();
    configureMenuPrincipal();
    qApp->installEventFilter(this);
}

void TFormPrincipale::creeInterface()
{
    setObjectName(QStringLiteral("FormPrincipale"));
    auto *centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("pnlCentre"));
    QPalette palette = centre->palette();
    palette.setColor(QPalette::Window, COULEUR_FOND);
    centre->setPalette(palette);
    centre->setAutoFillBackground(true);
    auto *colonne = new QVBoxLayout(centre);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    FOnglets = new QTabBar(centre);
    FOnglets->setObjectName(QStringLiteral("Onglets"));
    FOnglets->setFocusPolicy(Qt::NoFocus);
    FOnglets->setExpanding(false);
    FOnglets->setDocumentMode(true);
    for (int i = 0; i < NOMBRE_ONGLETS; ++i)
        FOnglets->addTab(iconeProgramme(QString::fromLatin1(IMAGES_ONGLETS[i])),
                         QString::fromUtf8(CAPTIONS_ONGLETS[i]));
    FOnglets->setIconSize(QSize(24, 24));
    FOnglets->setVisible(false);
    connect(FOnglets, &QTabBar::currentChanged, this, [this](int aIndex) {
        executeAvecGarde("TFormPrincipale.OngletsChangeTab", [&] { changementOnglet(aIndex); });
    });
    colonne->addWidget(FOnglets);

    FPile = new QStackedWidget(centre);
    FPile->setObjectName(QStringLiteral("pileOnglets"));
    FPnlAffichage = new QWidget(FPile);
    FPnlAffichage->setObjectName(QStringLiteral("pnlAffichage"));
    FPile->addWidget(FPnlAffichage);
    for (int i = 0; i < NOMBRE_ONGLETS; ++i) {
        auto *page = new QWidget(FPile);
        page->setObjectName(QStringLiteral("pageOnglet%1").arg(i));
        auto *disposition = new QVBoxLayout(page);
        disposition->setContentsMargins(0, 0, 0, 0);
        FPile->addWidget(page);
        FPages[static_cast<std::size_t>(i)] = page;
    }
    colonne->addWidget(FPile, 1);
    setCentralWidget(centre);

    statusBar()->setObjectName(QStringLiteral("statusbar"));
    for (int i = 0; i < NOMBRE_PANNEAUX_BARRE_STATUT; ++i) {
        auto *label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("panneauStatut%1").arg(i));
        label->setTextFormat(Qt::PlainText); // the school's name, a planning's title: shown as written
        if (i == 0)
            label->setFixedWidth(30);
        if (i == 0 || i == 1 || i == 2 || i == 3 || i == 5)
            label->setAlignment(Qt::AlignCenter);
        label->setContentsMargins(6, 0, 6, 0);
        if (i == 8)
            statusBar()->addWidget(label, 1);
        else
            statusBar()->addWidget(label);
        FPanneauxStatut[static_cast<std::size_t>(i)] = label;
    }
    FPanneauSauvegardeAutomatique = new QLabel(QStringLiteral("Sauvegarde automatique en échec"), statusBar());
    FPanneauSauvegardeAutomatique->setObjectName(QStringLiteral("panneauSauvegardeAutomatique"));
    FPanneauSauvegardeAutomatique->setTextFormat(Qt::PlainText);
    FPanneauSauvegardeAutomatique->setContentsMargins(6, 0, 6, 0);
    FPanneauSauvegardeAutomatique->setStyleSheet(
        QStringLiteral("QLabel { background-color: %1; color: white; font-weight: bold; }").arg(COULEUR_ERREUR.name()));
    statusBar()->addPermanentWidget(FPanneauSauvegardeAutomatique);
    FPanneauSauvegardeAutomatique->setVisible(false);
    statusBar()->setVisible(false);

    FMinuterieSemainier = new QTimer(this);
    FMinuterieSemainier->setInterval(PERIODE_INDICATEUR_HORAIRE_MS);
    connect(FMinuterieSemainier, &QTimer::timeout, this,
            [this] { executeAvecGarde("TFormPrincipale.ApplicationEventsIdle", [this] { redessineSemainier(); }); });
    FMinuterieSemainier->start();

    creeMenus();
}

void TFormPrincipale::creeMenus()
{
    const auto ajoute = [this](QMenu *aMenu, const QString &aNom, const QString &aCaption,
                               std::function<void()> aRoutine, const char *aNomRoutine) {
        QAction *a = aMenu->addAction(aCaption);
        a->setObjectName(aNom);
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
        FMenuAide, QStringLiteral("menuItemAPropos"), QStringLiteral("A propos de"), [this] { ouvreAProposDe(); },
        "TFormPrincipale.AProposDeClick");

    for (QMenu *m : {FMenuFichier, FMenuAnneeScolaire, FMenuAide})
        connect(m, &QMenu::aboutToShow, this, [this] {
            executeAvecGarde("TFormPrincipale.mettreAJourMenuPrincipal", [this] { mettreAJourMenuPrincipal(); });
        });
}

QAction *TFormPrincipale::action(const QString &aNom) const
{
    return findChild<QAction *>(aNom);
}

bool TFormPrincipale::visionneuse() const
{
    return FDemarrage && FDemarrage->FCommandLine.Visionneuse;
}

QString TFormPrincipale::nomFichierDonnees() const
{
    return renvoieNomFichierDonnees(emplacements());
}

QString TFormPrincipale::nomFichierIni() const
{
    return renvoieNomFichierIni(emplacements());
}

void TFormPrincipale::setConfirmation(TConfirmation aConfirmation)
{
    FConfirmation = std::move(aConfirmation);
    if (FDonnees)
        FDonnees->fixeConfirmation([this](const QString &aTexte) { return confirme(aTexte); });
}

bool TFormPrincipale::confirme(const QString &aTexte)
{
    return FConfirmation && FConfirmation(aTexte);
}

void TFormPrincipale::afficheAvertissementDossierNonInscriptible()
{
    if (FDemarrage->FRaisonDossierNonInscriptible.isEmpty())
        return;
    QMessageBox boite(QMessageBox::Warning, QString::fromLatin1(zk::buildinfo::nomProgramme),
                      QStringLiteral("Le dossier des données ne peut pas être modifié"), QMessageBox::Ok, this);
    prepareBoite(
        boite, QStringLiteral("boiteDossierNonInscriptible"),
        QStringLiteral("Le programme ne peut pas écrire dans le dossier \"%1\" (%2).\n\nIl démarre donc en mode "
                       "consultation des données : vous pouvez tout consulter, mais rien ne pourra être modifié ni "
                       "enregistré. Corrigez ce problème (espace disque, droits du dossier), puis relancez le "
                       "programme.")
            .arg(QDir::toNativeSeparators(renvoieRepertoireDonnees(emplacements())),
                 FDemarrage->FRaisonDossierNonInscriptible));
    boite.exec();
}

void TFormPrincipale::afficheAvertissementVerrou()
{
    if (!FDemarrage->FVerrouTenuAilleurs)
        return;
    const QString programme = QString::fromLatin1(zk::buildinfo::nomProgramme);
    QMessageBox boite(QMessageBox::Warning, programme, QStringLiteral("Avertissement de démarrage"), QMessageBox::Ok,
                      this);
    boite.setObjectName(QStringLiteral("boiteAvertissementVerrou"));
    boite.setInformativeText(QStringLiteral("Le fichier de données de \"%1\" est verrouillé. Le programme va donc être "
                                            "démarré en mode \"consultation des données\".")
                                 .arg(programme));
    QPushButton *dossier =
        boite.addButton(QStringLiteral("Ouvrir le dossier du fichier de données"), QMessageBox::ActionRole);
    // The folder button keeps the warning open.
    for (;;) {
        boite.exec();
        if (boite.clickedButton() != dossier)
            break;
        zk::ouvreDossier(renvoieRepertoireDonnees(emplacements()));
    }
}

// --- The data --------------------------------------------------------------------------

void TFormPrincipale::ouvrirDonnees()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.ouvrirDonnees");
    const QString fichier = nomFichierDonnees();
    if (!QFileInfo::exists(fichier))
        return;
    TEtapesLectureDonnees etapes;
    try {
        FDonnees = std::make_unique<TDonneesProgramme>(fichier, FPenseBete.FDateHeureDemarrage, etapes,
                                                       TActionDemarrage::avec, TActionChargementDonnees::avec);
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" est parfaitement lisible ...").arg(fichier));
        FPenseBete.FModeFonctionnement = renvoieModeFonctionnement(true);
    } catch (const EFormatFichierDeDonneesNonPrisEnCharge &e) {
        // A newer program's file: this run reads nothing from it and writes nothing over it.
        ZK_TRACE(QStringLiteral("Le fichier de données \"%1\" a un format non pris en charge").arg(fichier),
                 e.message());
        FDonnees.reset();
        FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfErreurFichierDeDonneesIncorrect;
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
    if (FDonnees || !estModeNormal(FPenseBete.FModeFonctionnement))
        return;
    FDonnees = std::make_unique<TDonneesProgramme>(FPenseBete.FDateHeureDemarrage);
    FPenseBete.FModeFonctionnement = renvoieModeFonctionnement(true);
}

void TFormPrincipale::branchementDonnees()
{
    FDispatcher = std::make_unique<TEvenementsDispatcher>(FDonnees->actionsCollector());
    FDispatcher->referenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    FDonnees->actionsCollector().fixeServicesFenetrePrincipale(this);
    FDonnees->fixeConfirmation([this](const QString &aTexte) { return confirme(aTexte); });
    const TParametresApplicationAutres &autres = *FDonnees->parametresApplication().autres();
    FDonnees->actionsCollector().miseAJourParametresCollecte(autres.collecterActions(),
                                                             autres.nombreMaximumActionsCollectees());
    if (autres.activerSauvegardeAutomatique())
        creerThreadSauvegardeAutomatique();
}

void TFormPrincipale::sauvegardeFichierDeDonneesExistant()
{
    if (visionneuse() || !FDonnees ||
        !FDonnees->parametresApplication().demarrage()->sauvegarderFichierDonneesExistant())
        return;
    attendSauvegardeDemarrage();
    const QString fichier = nomFichierDonnees();
    const TModesFonctionnement mode = FPenseBete.FModeFonctionnement;
    const TEmplacementsFichiers lieux = emplacements();
    FSauvegardeDemarrage = std::async(std::launch::async, [this, fichier, mode, lieux] {
        try {
            backupFichierDonnees(fichier, mode, lieux);
        } catch (const std::exception &e) {
            ZK_TRACE(u"Echec de la sauvegarde du fichier de données au démarrage", QString::fromUtf8(e.what()));
        }
        // Posted before the window's QObject part goes: its destruction drops it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                executeAvecGarde("TFormPrincipale.apresSauvegardeDemarrage", [this] {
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
    if (FSauvegardeDemarrage.valid())
        FSauvegardeDemarrage.get();
}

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
    FPanneauSauvegardeAutomatique->setToolTip(aMessage);
    FPanneauSauvegardeAutomatique->setVisible(true);
    // One box per streak of failures; the panel stays until a pass succeeds.
    if (FSauvegardeAutomatiqueEnEchec)
        return;
    FSauvegardeAutomatiqueEnEchec = true;
    zk::afficheErreur(QStringLiteral("La sauvegarde automatique a échoué : %1\n\nElle sera tentée de nouveau à "
                                     "chaque période ; la barre d'état le signale jusqu'à ce qu'elle réussisse.")
                          .arg(aMessage));
}

void TFormPrincipale::sauvegardeAutomatiqueReussie()
{
    FSauvegardeAutomatiqueEnEchec = false;
    FPanneauSauvegardeAutomatique->setVisible(false);
    FPanneauSauvegardeAutomatique->setToolTip(QString());
}

void TFormPrincipale::proposeSauvegardeAutomatiqueRecente()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.proposeSauvegardeAutomatiqueRecente");
    const QString fichier = nomFichierDonnees();
    const std::optional<TSauvegardePlusRecente> recente = renvoieSauvegardePlusRecente(fichier, emplacements());
    if (!recente)
        return;
    const TApercuDonnees apercuSauvegarde(recente->FChemin);
    // A backup that cannot be read is no offer.
    if (!apercuSauvegarde.donneesLisibles())
        return;
    const TApercuDonnees apercuDonnees(fichier);
    const qint64 minutes = std::max<qint64>(0, recente->FDate.secsTo(zk::THorloge::maintenant()) / 60);
    QMessageBox boite(QMessageBox::Question, QString::fromLatin1(zk::buildinfo::nomProgramme),
                      QStringLiteral("Une sauvegarde automatique plus récente que votre fichier de données existe "
                                     "(il y a %1 %2). Voulez-vous la restaurer ?")
                          .arg(minutes)
                          .arg(minutes > 1 ? QStringLiteral("minutes") : QStringLiteral("minute")),
                      QMessageBox::Yes | QMessageBox::No, this);
    prepareBoite(boite, QStringLiteral("boiteSauvegardeAutomatiqueRecente"),
                 comparaisonApercus(fichier, apercuDonnees, recente->FChemin, apercuSauvegarde), Qt::RichText);
    boite.setDefaultButton(QMessageBox::Yes);
    if (boite.exec() != QMessageBox::Yes) {
        ZK_TRACE(u"La sauvegarde automatique plus récente n'est pas restaurée");
        return;
    }
    ZK_TRACE(u"On restaure la sauvegarde automatique plus récente", recente->FChemin);
    // The data file joins the backups first: the restore can itself be undone.
    restaureFichierDonnees(recente->FChemin, emplacements(), FPenseBete.FModeFonctionnement);
    FDonnees.reset();
    ouvrirDonnees();
}

bool TFormPrincipale::sauveDonnees(TActionQuitterProgramme aQuitter)
{
    if (visionneuse() || !FDonnees || !estModeNormal(FPenseBete.FModeFonctionnement))
        return false;
    const std::optional<QString> erreur = essaieSauveDonnees(aQuitter);
    if (erreur)
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être sauvées : %1").arg(*erreur));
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

bool TFormPrincipale::demandeMotDePasse()
{
    const TUtilisateur *actif = FDonnees->listeUtilisateurs().renvoieUtilisateurActif();
    return actif != nullptr &&
           afficheEcran26SaisirMotDePasseDemarrage(nullptr, &FDonnees->actionsCollector(), *actif, &commandLine());
}

// --- What fills the window --------------------------------------------------------------

void TFormPrincipale::montrePnlAffichage(bool aVisible)
{
    if (aVisible)
        FPile->setCurrentWidget(FPnlAffichage);
}

void TFormPrincipale::affichePage(QWidget *aPage)
{
    FPile->setCurrentWidget(aPage);
}

void TFormPrincipale::miseAJourGUI(bool aAfficherProgression, const QString &aMessageAttente, int aIndiceOnglets)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.miseAJourGUI");
    if (!miseAJourPanneauErreurDemarrage()) {
        if (aAfficherProgression)
            I_initialiseProgression(5, aMessageAttente);
        const bool nouvelleAnnee = miseAJourPanneauNouvelleAnneeScolaire();
        I_avancementProgression();
        const bool assistant = !nouvelleAnnee && miseAJourPanneauAssistantDemarrage(!aAfficherProgression);
        const bool onglets = !nouvelleAnnee && !assistant;
        I_avancementProgression();
        if (onglets)
            miseAJourEtatPlanningHebdomadaire(!aAfficherProgression);
        I_avancementProgression();
        // The board and the dashboards are built when their tab first shows (the first frame
        // comes sooner); the board-creation panel is cheap and answers the planning events.
        if (onglets && FDonnees->anneeScolaire() && !FDonnees->anneeScolaire()->semainierCree())
            miseAJourEtatPanneauCreerSemainier(!aAfficherProgression);
        I_avancementProgression();
        I_avancementProgression();
        if (aAfficherProgression)
            I_termineProgression();
    }
    miseAJourAffichageOnglets(aIndiceOnglets);
    miseAJourStatusBar();
}

bool TFormPrincipale::miseAJourPanneauErreurDemarrage()
{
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
    ouvreurs[4] = [this, aNouvelleAnnee](TAssistantDemarrage &a) {
        const TAnneeScolaire *active = aNouvelleAnnee ? std::as_const(*FDonnees).anneeScolaire() : nullptr;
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
    if (FDonnees && FDonnees->creationAnneeScolaireEnCours() && FDonnees->assistantNouvelleAnneeScolaire()) {
        if (!FPanneauCreationAnneeScolaire) {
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
    if (!FDonnees)
        return false;
    TAssistantDemarrage *assistant = FDonnees->assistantDemarrage();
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
    if (FPanneauAssistantDemarrage)
        FPanneauAssistantDemarrage->hide();
    if (!assistant->afficherMessageInformationsApresValidation()) {
        if (FPanneauApresAssistantDemarrage)
            FPanneauApresAssistantDemarrage->hide();
        return false;
    }
    if (!FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage = new TPanelApresAssistantDemarrage(
            FPnlAffichage, this, [this] { callbackPanneauInformationsApresAssistantDemarrage(); }, aVisible);
    FPanneauApresAssistantDemarrage->setVisible(aVisible);
    montrePnlAffichage(true);
    return true;
}

bool TFormPrincipale::preconditionsPanneaux() const
{
    if (!FDonnees || !FDonnees->anneeScolaire())
        return false;
    const TAssistantDemarrage *assistant = FDonnees->assistantDemarrage();
    return assistant && assistant->valide() && !assistant->afficherMessageInformationsApresValidation();
}

TContextePanneauxOnglets TFormPrincipale::contextePanneaux()
{
    TContextePanneauxOnglets c;
    c.FFenetre = this;
    c.FDonnees = FDonnees.get();
    c.FDispatcher = FDispatcher.get();
    c.FCommandLine = &commandLine();
    c.FVisionneuse = visionneuse();
    c.FCallbackChangementAffichage = [this] { callbackChangementAffichage(); };
    c.FCallbackSuppressionSemainier = [this] { callbackSuppressionSemainier(); };
    c.FCallbackRepartition = [this](bool aHorizontale) { callbackRepartition(aHorizontale); };
    c.FCallbackConfiguration = [this](int aTag) { callbackConfiguration(aTag); };
    c.FCallbackRaccourcisClavier = [this](int aEcran) { callbackRaccourcisClavier(aEcran); };
    return c;
}

namespace {

void libere(TPanneauOnglet &aPanneau)
{
    if (aPanneau.FWidget)
        delete aPanneau.FWidget.data();
    aPanneau = TPanneauOnglet();
}

} // namespace

void TFormPrincipale::construitPanneauOnglet(int aOnglet, TPanneauOnglet &aPanneau,
                                             TPanneauOnglet (*aBuilder)(QWidget *, const TContextePanneauxOnglets &),
                                             bool aVisible)
{
    if (aPanneau.existe())
        return;
    QWidget *page = FPages[static_cast<std::size_t>(aOnglet)];
    aPanneau = aBuilder(page, contextePanneaux());
    if (!aPanneau.existe())
        return;
    page->layout()->addWidget(aPanneau.FWidget);
    if (aPanneau.FAffiche)
        aPanneau.FAffiche(aVisible);
    else
        aPanneau.FWidget->setVisible(aVisible);
}

void TFormPrincipale::miseAJourEtatPlanningHebdomadaire(bool aVisible)
{
    if (preconditionsPanneaux())
        construitPanneauOnglet(ONGLET_PLANNING_HEBDOMADAIRE, FPanneauPlanningHebdomadaire,
                               &creePanneauPlanningHebdomadaire, aVisible);
}

void TFormPrincipale::miseAJourEtatPanneauCreerSemainier(bool aVisible)
{
    if (!preconditionsPanneaux() || !FPanneauPlanningHebdomadaire.existe())
        return;
    TAnneeScolaire *annee = FDonnees->anneeScolaire();
    if (!annee->semainierCree()) {
        if (!FPanneauCreerSemainier)
            FPanneauCreerSemainier = new TFrameCreerSemainier(
                FPnlAffichage, *annee,
                [this](qint64 aId, QDate aDebut, QDate aFin) { callbackCreationSemainier(aId, aDebut, aFin); },
                aVisible);
        FPanneauCreerSemainier->setConfirmation([this](const QString &aTexte) { return confirme(aTexte); });
        FPanneauCreerSemainier->setEnabled(!visionneuse());
        return;
    }
    libereDiffere(FPanneauCreerSemainier);
    construitPanneauOnglet(ONGLET_SEMAINIER, FPanneauSemainier, &creePanneauSemainier, aVisible);
}

void TFormPrincipale::miseAJourEtatTableauDeBordPostes(bool aVisible)
{
    if (FDonnees && FDonnees->anneeScolaire())
        construitPanneauOnglet(ONGLET_TABLEAU_DE_BORD_POSTES, FTableauDeBordPostes, &creeTableauDeBordPostes, aVisible);
}

void TFormPrincipale::miseAJourEtatTableauDeBordAED(bool aVisible)
{
    if (FDonnees && FDonnees->anneeScolaire())
        construitPanneauOnglet(ONGLET_TABLEAU_DE_BORD_AED, FTableauDeBordAED, &creeTableauDeBordAED, aVisible);
}

void TFormPrincipale::libereMemoireGUI(bool aLibererPanneauCreationAnneeScolaire)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.libereMemoireGUI");
    if (aLibererPanneauCreationAnneeScolaire) {
        libereDiffere(FPanneauCreationAnneeScolaire);
        FPanneauCreationAnneeScolaire = nullptr;
    } else if (FPanneauCreationAnneeScolaire) {
        FPanneauCreationAnneeScolaire->hide();
    }
    libereDiffere(FPanneauErreurDemarrage);
    FPanneauErreurDemarrage = nullptr;
    libereDiffere(FPanneauIdentite);
    FPanneauIdentite = nullptr;
    libereDiffere(FPanneauAssistantDemarrage);
    FPanneauAssistantDemarrage = nullptr;
    libereDiffere(FPanneauApresAssistantDemarrage);
    FPanneauApresAssistantDemarrage = nullptr;
    libere(FPanneauPlanningHebdomadaire);
    libere(FPanneauSemainier);
    libereDiffere(FPanneauCreerSemainier);
    FPanneauCreerSemainier = nullptr;
    libere(FTableauDeBordPostes);
    libere(FTableauDeBordAED);
}

void TFormPrincipale::miseAJourPositionOnglets()
{
    if (!FDonnees)
        return;
    const bool textes = FDonnees->parametresApplication().autres()->afficherTexteOnglets();
    for (int i = 0; i < NOMBRE_ONGLETS; ++i) {
        const QString caption = QString::fromUtf8(CAPTIONS_ONGLETS[i]);
        FOnglets->setTabText(i, textes ? caption : QString());
        FOnglets->setTabToolTip(i, textes ? QString() : caption);
    }
    switch (FDonnees->parametresApplication().autres()->positionOnglets()) {
    case TAlign::alBottom:
        FOnglets->setShape(QTabBar::RoundedSouth);
        break;
    case TAlign::alLeft:
        FOnglets->setShape(QTabBar::RoundedWest);
        break;
    case TAlign::alRight:
        FOnglets->setShape(QTabBar::RoundedEast);
        break;
    default:
        FOnglets->setShape(QTabBar::RoundedNorth);
        break;
    }
}

void TFormPrincipale::miseAJourAffichageOnglets(int aIndiceOnglet)
{
    const TAssistantDemarrage *assistant = FDonnees ? FDonnees->assistantDemarrage() : nullptr;
    FPenseBete.FOngletsAffichables = estModeNormal(FPenseBete.FModeFonctionnement) && assistant &&
                                     assistant->valide() && !assistant->afficherMessageInformationsApresValidation() &&
                                     !FDonnees->creationAnneeScolaireEnCours() && FDonnees->anneeScolaire();
    const bool affichables = FPenseBete.FOngletsAffichables;
    FOnglets->setVisible(affichables && !FPenseBete.FMasquerOnglets);
    miseAJourPositionOnglets();
    if (affichables && aIndiceOnglet >= 0 && aIndiceOnglet < NOMBRE_ONGLETS) {
        const QSignalBlocker bloqueur(FOnglets);
        FOnglets->setCurrentIndex(aIndiceOnglet);
    }
    if (!affichables)
        return;
    const int t = FOnglets->currentIndex();
    switch (t) {
    case ONGLET_PLANNING_HEBDOMADAIRE:
        miseAJourEtatPlanningHebdomadaire(true);
        break;
    case ONGLET_SEMAINIER:
        miseAJourEtatPanneauCreerSemainier(true);
        break;
    case ONGLET_TABLEAU_DE_BORD_AED:
        miseAJourEtatTableauDeBordAED(true);
        break;
    case ONGLET_TABLEAU_DE_BORD_POSTES:
        miseAJourEtatTableauDeBordPostes(true);
        break;
    default:
        break;
    }
    const bool semainierCree = FDonnees->anneeScolaire()->semainierCree();
    if (FPanneauCreerSemainier) {
        const bool visible = t == ONGLET_SEMAINIER && !semainierCree;
        FPanneauCreerSemainier->setVisible(visible);
        if (visible)
            montrePnlAffichage(true);
    }
    const auto montre = [this](int aOnglet, TPanneauOnglet &aPanneau) {
        if (!aPanneau.existe())
            return;
        if (aPanneau.FAffiche)
            aPanneau.FAffiche(true);
        else
            aPanneau.FWidget->show();
        affichePage(FPages[static_cast<std::size_t>(aOnglet)]);
        if (aPanneau.FRetaille)
            aPanneau.FRetaille();
    };
    switch (t) {
    case ONGLET_PLANNING_HEBDOMADAIRE:
        montre(t, FPanneauPlanningHebdomadaire);
        break;
    case ONGLET_SEMAINIER:
        if (!FPanneauCreerSemainier || semainierCree)
            montre(t, FPanneauSemainier);
        break;
    case ONGLET_TABLEAU_DE_BORD_AED:
        montre(t, FTableauDeBordAED);
        break;
    case ONGLET_TABLEAU_DE_BORD_POSTES:
        montre(t, FTableauDeBordPostes);
        break;
    default:
        break;
    }
    for (TPanneauOnglet *p : {&FPanneauSemainier, &FPanneauPlanningHebdomadaire})
        if (p->existe() && p->FChangementOnglet)
            p->FChangementOnglet();
}

void TFormPrincipale::changementOnglet(int aNouveauIndex)
{
    if (FDonnees)
        FDonnees->actionsCollector().actionPriveeChangementOnglet(FOnglets->property("ancienIndex").toInt(),
                                                                  aNouveauIndex);
    FOnglets->setProperty("ancienIndex", aNouveauIndex);
    miseAJourAffichageOnglets(-1);
    miseAJourStatusBar();
    centrerTout();
}

void TFormPrincipale::centrerTout()
{
    for (TPanneauOnglet *p :
         {&FTableauDeBordPostes, &FTableauDeBordAED, &FPanneauSemainier, &FPanneauPlanningHebdomadaire})
        if (p->existe() && p->FRetaille)
            p->FRetaille();
}

void TFormPrincipale::redessineSemainier()
{
    if (FPanneauSemainier.existe() && FOnglets->currentIndex() == ONGLET_SEMAINIER &&
        FPile->currentWidget() == FPages[ONGLET_SEMAINIER]) {
        if (FPanneauSemainier.FRedessine)
            FPanneauSemainier.FRedessine();
        else
            FPanneauSemainier.FWidget->update();
    }
}

void TFormPrincipale::miseAJourStatusBar(const QString &aAutreInformation)
{
    TInfosVuesBarreStatut vues;
    const int onglet = FOnglets->currentIndex();
    if (FPanneauPlanningHebdomadaire.existe()) {
        vues.FPanneauPlanningHebdomadaire = true;
        if (FPanneauPlanningHebdomadaire.FInfosBarreStatut)
            FPanneauPlanningHebdomadaire.FInfosBarreStatut(vues);
    }
    if (FPanneauSemainier.existe() && FPile->currentWidget() == FPages[ONGLET_SEMAINIER]) {
        vues.FSemainierVisible = true;
        if (FPanneauSemainier.FInfosBarreStatut)
            FPanneauSemainier.FInfosBarreStatut(vues);
    }
    const auto contenu = contenuBarreStatut(FDonnees.get(), onglet, vues, aAutreInformation);
    statusBar()->setVisible(contenu.has_value());
    if (!contenu)
        return;
    for (int i = 0; i < NOMBRE_PANNEAUX_BARRE_STATUT; ++i) {
        QLabel *label = FPanneauxStatut[static_cast<std::size_t>(i)];
        const TPanneauBarreStatut &p = (*contenu)[static_cast<std::size_t>(i)];
        label->setVisible(p.FVisible);
        label->setText(p.FTexte);
        label->setToolTip(widgets::infobulleTexteBrut(p.FHint));
    }
}

// --- Menus ------------------------------------------------------------------------------

void TFormPrincipale::configureMenuPrincipal()
{
    const bool v = visionneuse();
    const bool m = estModeNormal(FPenseBete.FModeFonctionnement);
    for (const char *nom : {"Quitter1", "menuItemConfigurationGlobale", "menuItemCopierFichierDeDonnees",
                            "menuItemRecupererFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                            "menuItemOuvrirRepertoireDesDonnees", "menuItemEffacerleFichierDeDonnees",
                            "menuItemInformationsTechniques", "menuItemAideEnLigne", "menuItemTutoriels"})
        action(QString::fromLatin1(nom))->setVisible(!v);
    for (const char *nom :
         {"Ajouterunenouvelleannescolaire1", "Supprimerlannescolairecourante1", "menuItemSauverLesDonnees"})
        action(QString::fromLatin1(nom))->setVisible(!v && m);
    FMenuChoisirAnnee->menuAction()->setVisible(!v && m);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setVisible(v);
    action(QStringLiteral("menuItemRechargerlefichierDeDonnees"))->setEnabled(m);
    FMenuRaccourcis->menuAction()->setVisible(m);
    action(QStringLiteral("menuItemInformationsDeveloppement"))->setVisible(commandLine().Dev);
    action(QStringLiteral("menuItemHistoriqueActions"))->setVisible(commandLine().Actions);
    // Quitting without saving means nothing to a run that never saves.
    action(QStringLiteral("ActionQuitterSansSauver"))->setVisible(!v);
    // Nothing replaces or erases a file of a newer format.
    if (!FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        for (const char *nom : {"menuItemEffacerleFichierDeDonnees", "menuItemRestaurerUnFichierDeDonneesSauvegarde",
                                "menuItemRecupererFichierDeDonnees"})
            action(QString::fromLatin1(nom))->setVisible(false);
    mettreAJourMenuPrincipal();
}

void TFormPrincipale::mettreAJourMenuPrincipal()
{
    const bool donnees = FDonnees != nullptr;
    action(QStringLiteral("menuItemConfigurationGlobale"))->setEnabled(donnees);
    const bool lisible = donnees && estModeNormal(FPenseBete.FModeFonctionnement);
    for (const char *nom : {"menuItemHistoriqueActions", "menuItemInformationsDeveloppement",
                            "menuItemCopierFichierDeDonnees", "menuItemRecupererFichierDeDonnees", "menuItemConseils"})
        action(QString::fromLatin1(nom))->setEnabled(lisible);
    const bool annee = donnees && FDonnees->anneeScolaire() &&
                       (!FPanneauApresAssistantDemarrage || !FPanneauApresAssistantDemarrage->isVisible()) &&
                       !FDonnees->creationAnneeScolaireEnCours();
    FMenuAnneeScolaire->menuAction()->setVisible(annee);
    // Viewer mode changes nothing: no year to add, delete or export into the data.
    action(QStringLiteral("menuItemSauverLesDonnees"))->setEnabled(donnees && !visionneuse());
}

void TFormPrincipale::miseAJourSousMenuAnneesScolaires()
{
    FMenuChoisirAnnee->clear();
    if (!FDonnees || !FDonnees->listeAnneesScolaires())
        return;
    TListeAnneesScolaires &liste = *FDonnees->listeAnneesScolaires();
    liste.trier();
    ZK_TRACE(QStringLiteral("%1 année(s) scolaire(s) dans la liste").arg(liste.effectif()));
    const TAnneeScolaire *active = FDonnees->anneeScolaire();
    for (int i = 0; i < liste.effectif(); ++i) {
        const TAnneeScolaire *annee = liste.renvoieObjet(i);
        QAction *a = FMenuChoisirAnnee->addAction(annee->chaine());
        a->setCheckable(true);
        const bool cochee = active && annee->chaine() == active->chaine();
        a->setChecked(cochee);
        a->setData(annee->debut());
        if (!cochee) {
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
    TAnneeScolaire *annee = FDonnees->listeAnneesScolaires()->activeAnneeScolaire(aDebutAnneeScolaire);
    if (!annee)
        return;
    FDonnees->actionsCollector().actionActiverAnneeScolaire(annee->chaine());
    FOnglets->setVisible(false);
    libereMemoireGUI(true);
    miseAJourGUI(
        true, QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter").arg(annee->chaine()),
        -1);
    miseAJourSousMenuAnneesScolaires();
}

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
    const QString texte = FDonnees->anneeScolaire()->chaine();
    if (!FDonnees->supprimeAnneeScolaireCourante())
        return;
    FDonnees->actionsCollector().actionSupprimerAnneeScolaire(texte);
    libereMemoireGUI(true);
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
    if (!sauveDonnees(TActionQuitterProgramme::sans))
        return;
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
    return FDonnees ? &FDonnees->actionsCollector() : nullptr;
}

void TFormPrincipale::ouvreCopieFichierDonnees()
{
    if (FDonnees)
        afficheEcran14CopierFichierDeDonnees(this, *FDonnees, emplacements(), FDispatcher.get(), &commandLine());
}

void TFormPrincipale::ouvreRecuperationFichierDonnees()
{
    if (FDonnees && afficheEcran21RecupererFichierDeDonnees(this, *FDonnees, emplacements(),
                                                            FPenseBete.FModeFonctionnement, &commandLine()))
        redemarreApresRemplacement();
}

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

void TFormPrincipale::redemarreApresRemplacement()
{
    tuerThreadSauvegardeAutomatique();
    FPenseBete.FSauverDonneesEnSortant = false;
    FPenseBete.FForcerFermetureProgramme = true;
    if (!FRedemarreur || !FRedemarreur(FDemarrage->FArguments))
        zk::afficheErreur(QStringLiteral("Le programme n'a pas pu être redémarré : relancez-le."));
    close();
}

void TFormPrincipale::ouvreVerificationNouvelleVersion()
{
    if (!FDonnees)
        return;
    // Made on first use: a run that never asks starts no network check.
    if (!FMiseAJourProgramme) {
        FMiseAJourProgramme = std::make_unique<TMiseAJourProgramme>(this, FDonnees->parametresApplication().demarrage(),
                                                                    &FDonnees->actionsCollector());
        FMiseAJourProgramme->verificateur().configurerSSL =
            FDonnees->parametresApplication().autres()->configurerExplicitementPileSSL();
    }
    FMiseAJourProgramme->verifierDepuisMenu();
}

void TFormPrincipale::ouvreHistoriqueActions()
{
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
    bool change = false;
    afficheEcran30ConseilsDeDemarrage(this, journal(), *FDonnees->parametresApplication().demarrage(),
                                      TCaseNePlusAfficher::affichee, TConseilAffiche::suivant, &commandLine(), change);
    if (change && FDispatcher)
        FDispatcher->miseAJourParametres(TSetParametresApplication{TCategoriesParametresApplication::tcpDemarrage}, {});
}

// --- Callbacks -------------------------------------------------------------------------

void TFormPrincipale::callbackValidationIdentite(const TIdentiteEtablissement &aIdentite)
{
    if (!FDonnees)
        return;
    FDonnees->initialiseAssistantDemarrage(aIdentite);
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
}

void TFormPrincipale::callbackValidationAssistantDemarrage()
{
    if (!FDonnees || !FDonnees->appliqueAssistantDemarrage())
        return;
    FDonnees->actionsCollector().actionAssistantValide(true);
    // The panel runs this routine: it goes once the routine has returned.
    libereDiffere(FPanneauAssistantDemarrage);
    FPanneauAssistantDemarrage = nullptr;
    miseAJourGUI(false, QStringLiteral("Merci de patienter ..."), -1);
    miseAJourSousMenuAnneesScolaires();
}

void TFormPrincipale::callbackPanneauInformationsApresAssistantDemarrage()
{
    if (!FDonnees || !FDonnees->assistantDemarrage())
        return;
    if (FPanneauApresAssistantDemarrage)
        FPanneauApresAssistantDemarrage->hide();
    FDonnees->assistantDemarrage()->setAfficherMessageInformationsApresValidation(false);
    FDonnees->actionsCollector().actionMasquerMessageInformationsApresAssistant();
    miseAJourGUI(false,
                 QStringLiteral("Création de l'année scolaire %1 ... merci de patienter")
                     .arg(TAnneeScolaire::chaine(FDonnees->assistantDemarrage()->anneeDebutAnneeScolaire())),
                 -1);
}

void TFormPrincipale::callbackValidationCreationNouvelleAnneeScolaire()
{
    if (!FDonnees || !FDonnees->appliqueNouvelleAnneeScolaire())
        return;
    TAnneeScolaire *annee = FDonnees->anneeScolaire();
    const QString texte = annee ? annee->chaine() : QString();
    FDonnees->actionsCollector().actionAjouterAnneeScolaire(texte);
    FDonnees->actionsCollector().actionActiverAnneeScolaire(texte);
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
    FDonnees->annuleCreationNouvelleAnneeScolaire();
    libereMemoireGUI(true);
    const TAnneeScolaire *annee = FDonnees->anneeScolaire();
    miseAJourGUI(true,
                 QStringLiteral("Lecture des données de l'année scolaire %1 ... merci de patienter")
                     .arg(annee ? annee->chaine() : QString()),
                 -1);
}

void TFormPrincipale::callbackCreationSemainier(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin)
{
    ZK_TRACE_ROUTINE("TFormPrincipale.callbackCreationSemainier");
    TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    if (!annee || visionneuse())
        return;
    const TPlanningHebdomadaire *planning = annee->renvoiePlanningHebdomadaireParId(aPlanningId);
    if (!planning)
        return;
    ZK_TRACE(u"On masque le panneau de création du semainier");
    if (FPanneauCreerSemainier)
        FPanneauCreerSemainier->hide();
    ZK_TRACE(u"On crée le semainier");
    annee->initialiseSemainier(this, annee->equipe(), aPlanningId, aDateDebut, aDateFin);
    ZK_TRACE(u"On crée le panel du semainier");
    construitPanneauOnglet(ONGLET_SEMAINIER, FPanneauSemainier, &creePanneauSemainier, true);
    ZK_TRACE(u"On appelle le dispatcher");
    FDispatcher->apresCreationSemainier(*planning, zk::enTDateTime(aDateDebut), zk::enTDateTime(aDateFin));
    miseAJourAffichageOnglets(-1);
    ZK_TRACE(u"On met à jour la barre de status");
    miseAJourStatusBar();
    // The panel that called is freed once its routine has returned.
    ZK_TRACE(u"On poste le message __WM_SUPPRIMER_PANNEAU_CREER_SEMAINIER__");
    libereDiffere(FPanneauCreerSemainier);
    FPanneauCreerSemainier = nullptr;
}

void TFormPrincipale::callbackSuppressionSemainier()
{
    TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    if (!annee || !annee->semainierCree() || visionneuse())
        return;
    if (!confirme(QStringLiteral("Voulez-vous supprimer votre semainier de travail (Une deuxième confirmation sera "
                                 "demandée) ?")) ||
        !confirme(QStringLiteral("Voulez-vous VRAIMENT supprimer votre semainier de travail ?")))
        return;
    if (FPanneauSemainier.existe())
        FPanneauSemainier.FWidget->hide();
    annee->supprimeSemainier();
    FDispatcher->apresSuppressionSemainier();
    // The board panel that asked goes once its routine has returned.
    libereDiffere(FPanneauSemainier.FWidget);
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
    if (aHorizontale)
        zk::placeDansMoitieHauteOuBasse(this, !p->repartitionHorizontaleFenetrePrincipaleEnHaut());
    else
        zk::placeDansMoitieGaucheOuDroite(this, !p->repartitionVerticaleFenetrePrincipaleAGauche());
}

void TFormPrincipale::callbackConfiguration(int aTag)
{
    if (!FDonnees || visionneuse())
        return;
    TContexteEcran24ParametresApplication contexte;
    contexte.parametres = &FDonnees->parametresApplication();
    contexte.dispatcher = FDispatcher.get();
    const TAnneeScolaire *annee = FDonnees->anneeScolaire();
    contexte.listePostes = annee ? &annee->listeDesPostes() : nullptr;
    contexte.internat = annee && annee->organisationHebdomadaire().internat();
    contexte.semainierCree = annee && annee->semainierCree();
    contexte.theme = &FDonnees->theme();
    afficheEcran24ParametresApplication(this, contexte, &FDonnees->actionsCollector(), &commandLine(), aTag);
}

void TFormPrincipale::callbackRaccourcisClavier(int aEcran)
{
    const TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    afficheEcran31RaccourcisClavier(
        this, journal(), static_cast<TEcranRaccourcis>(std::clamp(aEcran, 0, NOMBRE_ONGLETS - 1)), visionneuse(),
        !FDonnees || FDonnees->parametresApplication().autres()->afficherMessageAvantOuvrirEcranMisAEchelle(),
        &commandLine(), !annee || annee->organisationHebdomadaire().internat());
}

void TFormPrincipale::callbackEffacementFichierDonnees(bool aFichierCorrompu)
{
    Q_UNUSED(aFichierCorrompu);
    if (visionneuse() || !FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        return;
    if (!confirme(QStringLiteral("Effacer le fichier de données illisible et redémarrer le programme ? (deuxième "
                                 "confirmation à suivre)")) ||
        !confirme(QStringLiteral("Vraiment effacer le fichier de données illisible et redémarrer ? Toutes vos données "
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
    if (visionneuse() || !FPenseBete.FFormatNonPrisEnCharge.isEmpty())
        return;
    if (!confirme(
            QStringLiteral("Voulez-vous vraiment effacer votre fichier de données ? TOUTES les informations seront "
                           "supprimées (deuxième confirmation à suivre)")) ||
        !confirme(QStringLiteral("Effacer votre fichier de données et redémarrer le programme ?")))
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
    if (QFileInfo::exists(fichier)) {
        ZK_TRACE(u"On efface le fichier de données");
        if (!QFile::remove(fichier)) {
            zk::afficheErreur(QStringLiteral("Le fichier de données \"%1\" n'a pas pu être effacé.").arg(fichier));
            return;
        }
    }
    redemarreApresRemplacement();
}

void TFormPrincipale::rechargerDonnees()
{
    if (!visionneuse())
        return;
    tuerThreadSauvegardeAutomatique();
    libereMemoireGUI(true);
    if (FDispatcher)
        FDispatcher->dereferenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    FDonnees.reset();
    FDispatcher.reset();
    FPenseBete.FModeFonctionnement = TModesFonctionnement::tmfNormal;
    FPenseBete.FFormatNonPrisEnCharge.clear();
    ouvrirDonnees();
    creerDonnees();
    if (FDonnees)
        branchementDonnees();
    miseAJourGUI(true, QStringLiteral("Lancement en cours ..."), FOnglets->currentIndex());
    miseAJourSousMenuAnneesScolaires();
    configureMenuPrincipal();
}

// --- Listeners -------------------------------------------------------------------------

void TFormPrincipale::onMessageDonneesModifiees()
{
    // Any thread (the autosave's too): the status bar is refreshed on the main thread.
    QMetaObject::invokeMethod(
        this, [this] { executeAvecGarde("TFormPrincipale.WMDonneesModifiees", [this] { miseAJourStatusBar(); }); },
        Qt::QueuedConnection);
}

void TFormPrincipale::I_initialiseProgression(int aNombreEtapes, const QString &aMessageInformations)
{
    if (!FPanneauProgression) {
        montrePnlAffichage(true);
        FPanneauProgression = new TFrameProgression(FPnlAffichage, aNombreEtapes, aMessageInformations);
    }
    FOnglets->setEnabled(false);
    for (QMenu *m : {FMenuFichier, FMenuAide, FMenuAnneeScolaire})
        m->menuAction()->setEnabled(false);
}

void TFormPrincipale::I_avancementProgression()
{
    if (FPanneauProgression)
        FPanneauProgression->avance();
}

void TFormPrincipale::I_termineProgression()
{
    delete FPanneauProgression.data();
    FOnglets->setEnabled(true);
    for (QMenu *m : {FMenuFichier, FMenuAide, FMenuAnneeScolaire})
        m->menuAction()->setEnabled(true);
}

void TFormPrincipale::I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                            TSetDetailChangementParametresApplication aDetailChangementParametres)
{
    Q_UNUSED(aDetailChangementParametres);
    if (!aSetParametres.contient(TCategoriesParametresApplication::tcpAutres) || !FDonnees)
        return;
    const TParametresApplicationAutres &autres = *FDonnees->parametresApplication().autres();
    FDonnees->actionsCollector().miseAJourParametresCollecte(autres.collecterActions(),
                                                             autres.nombreMaximumActionsCollectees());
    miseAJourPositionOnglets();
    if (autres.activerSauvegardeAutomatique()) {
        if (!FThreadSauvegardeAutomatique ||
            FThreadSauvegardeAutomatique->frequenceEnMinutes() != autres.frequenceSauvegardeAutomatiqueEnMinutes())
            creerThreadSauvegardeAutomatique();
    } else {
        tuerThreadSauvegardeAutomatique();
    }
}

void TFormPrincipale::I_miseAJourStatusBar(const QString &aAutreInformation)
{
    miseAJourStatusBar(aAutreInformation);
}

void TFormPrincipale::I_apresAjoutPlanningHebdomadaire(qint64 aId)
{
    const TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    const TPlanningHebdomadaire *planning = annee ? annee->renvoiePlanningHebdomadaireParId(aId) : nullptr;
    if (!planning)
        return;
    miseAJourStatusBar();
    if (FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(planning->intitule());
}

void TFormPrincipale::I_apresSuppressionPlanningHebdomadaire(qint64 aId)
{
    Q_UNUSED(aId);
    const TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    const TPlanningHebdomadaire *actif = annee ? annee->renvoiePlanningHebdomadaireActif() : nullptr;
    if (actif && FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(actif->intitule());
    miseAJourStatusBar();
}

void TFormPrincipale::I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                                           const QString &aNouvelIntitule)
{
    Q_UNUSED(aAncienIntitule);
    const TAnneeScolaire *annee = FDonnees ? FDonnees->anneeScolaire() : nullptr;
    if (!annee || !annee->renvoiePlanningHebdomadaireParId(aId))
        return;
    miseAJourStatusBar();
    if (FPanneauCreerSemainier && !annee->semainierCree())
        FPanneauCreerSemainier->renseigneComboBox(aNouvelIntitule);
}

void TFormPrincipale::I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId)
{
    Q_UNUSED(aId);
    miseAJourStatusBar();
}

void TFormPrincipale::I_miseAJourPlanningHebdomadaireSource(qint64 aId)
{
    // The weekly-planning panel refreshes its own planner when its view exists.
    Q_UNUSED(aId);
}

void TFormPrincipale::I_miseAJourPlanningHebdomadaireDetache(qint64 aId)
{
    Q_UNUSED(aId);
}

// --- Keys, size, placement -------------------------------------------------------------

bool TFormPrincipale::eventFilter(QObject *aObjet, QEvent *aEvent)
{
    if (aEvent->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(aObjet, aEvent);
    auto *widget = qobject_cast<QWidget *>(aObjet);
    // Only the keys typed in this window (not in a dialog it opened), once per key.
    if (!widget || widget->window() != this || (widget != QApplication::focusWidget() && widget != this))
        return QMainWindow::eventFilter(aObjet, aEvent);
    bool gardee = false;
    executeAvecGarde("TFormPrincipale.FormKeyPress", [&] { gardee = toucheFenetre(static_cast<QKeyEvent *>(aEvent)); });
    return gardee || QMainWindow::eventFilter(aObjet, aEvent);
}

bool TFormPrincipale::toucheFenetre(QKeyEvent *aEvent)
{
    if (aEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (estChampTexte(QApplication::focusWidget()))
        return false;
    const QString texte = aEvent->text();
    if (texte.size() != 1)
        return false;
    const QChar c = texte.at(0);
    const bool affichables = FPenseBete.FOngletsAffichables;
    bool gardee = false;
    if (c == QLatin1Char('k') || c == QLatin1Char('K')) {
        gardee = true;
        if (affichables) {
            if (FDonnees)
                FDonnees->actionsCollector().actionToucheRaccourci({QLatin1Char('K'), QLatin1Char('k')}, false);
            callbackRaccourcisClavier(FOnglets->currentIndex());
        }
    } else if (c == QLatin1Char('o') || c == QLatin1Char('O')) {
        FPenseBete.FMasquerOnglets = !FPenseBete.FMasquerOnglets;
        miseAJourAffichageOnglets(-1);
        if (FDonnees)
            FDonnees->actionsCollector().actionToucheRaccourci({QLatin1Char('O'), QLatin1Char('o')}, false);
    } else if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) {
        if (affichables)
            FOnglets->setCurrentIndex(c.digitValue() - 1);
    }
    if (affichables) {
        TPanneauOnglet *panneaux[NOMBRE_ONGLETS] = {&FPanneauPlanningHebdomadaire, &FPanneauSemainier,
                                                    &FTableauDeBordAED, &FTableauDeBordPostes};
        const int t = FOnglets->currentIndex();
        // A panel that has the focus gets the key itself.
        QWidget *focus = QApplication::focusWidget();
        if (t >= 0 && t < NOMBRE_ONGLETS && panneaux[t]->existe() && panneaux[t]->FTouche && !gardee &&
            !(focus && (focus == panneaux[t]->FWidget || panneaux[t]->FWidget->isAncestorOf(focus))))
            panneaux[t]->FTouche(aEvent);
    }
    return gardee;
}

void TFormPrincipale::resizeEvent(QResizeEvent *aEvent)
{
    QMainWindow::resizeEvent(aEvent);
    centrerTout();
}

void TFormPrincipale::lectureFichierIni()
{
    QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect bureau = ecran ? ecran->availableGeometry() : QRect(0, 0, 1366, 768);
    const auto placement = lisPlacementFenetre(nomFichierIni());
    if (placement) {
        setGeometry(rameneSurBureau(*placement, bureau));
        if (placement->FMax)
            setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        const TPlacementFenetre defaut;
        setGeometry(centreSurEcran(QSize(defaut.FWidth, defaut.FHeight), ecran ? ecran->geometry() : bureau));
    }
}

void TFormPrincipale::ecritureFichierIni()
{
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    TPlacementFenetre p{r.left(), r.top(), r.width(), r.height(), isMaximized()};
    if (!ecrisPlacementFenetre(nomFichierIni(), p))
        ZK_TRACE(u"Impossible d'écrire le fichier de placement", nomFichierIni());
}

// --- Closing ---------------------------------------------------------------------------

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
        return confirme(QStringLiteral("Quitter le programme ? Les données seront sauvegardées automatiquement."));
    }
    if (!sortie.confirmerSortieQuandAucuneSauvegarde() || visionneuse())
        return true;
    bool accepte =
        confirme(QStringLiteral("Quitter le programme SANS sauver les données ? Les éventuelles modifications "
                                "de cette session de travail seront perdues."));
    if (accepte && sortie.doubleConfirmationQuandSortieSansSauvegarde())
        accepte = confirme(QStringLiteral("Confirmez-vous vouloir vraiment quitter SANS sauver les données ?"));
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
            if (confirme(QStringLiteral("Quitter SANS enregistrer ? Toutes les modifications de cette session de "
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
                 QStringLiteral("%1\n\nVotre fichier de données précédent est intact : les modifications de cette "
                                "session ne sont pas encore enregistrées. Que souhaitez-vous faire ?")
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
            QStringLiteral("Le fichier \"%1\" existe déjà. Voulez-vous le remplacer par vos données ?").arg(cible)))
        return false;
    try {
        // The program's atomic save: the file takes its name only once whole and on disk.
        FDonnees->sauve(cible, DECALAGE_FICHIER_DONNEES, TActionQuitterProgramme::avec, TActionSauverDonnees::avec,
                        TFichierBinaireActions::sans, DECALAGE_FICHIER_ACTIONS, emplacements());
    } catch (const std::exception &e) {
        ZK_TRACE(u"Echec de la copie des données", QString::fromUtf8(e.what()));
        zk::afficheErreur(QStringLiteral("Vos données n'ont pas pu être enregistrées dans \"%1\" : %2")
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

TFormPrincipale::~TFormPrincipale()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.FormDestroy");
    qApp->removeEventFilter(this);
    // The threads are always stopped before the data go, whatever happens next.
    attendSauvegardeDemarrage();
    tuerThreadSauvegardeAutomatique();
    executeAvecGarde("TFormPrincipale.FormDestroy", [this] {
        // A window never closed (the application ended another way): a last try, traced.
        if (!FPenseBete.FSortieTraitee && sauvegardeAttendue()) {
            ZK_TRACE(u"On sauve le fichier de données sans fermeture de la fenêtre");
            if (const std::optional<QString> erreur = essaieSauveDonnees(TActionQuitterProgramme::avec))
                ZK_TRACE(u"Echec de la dernière sauvegarde", *erreur);
        }
        if (!FPenseBete.FDemarrageRefuse)
            ecritureFichierIni();
    });
    libereMemoireGUI(true);
    if (FDispatcher)
        FDispatcher->dereferenceObject(static_cast<IServicesFenetrePrincipale *>(this));
    if (FDonnees)
        FDonnees->actionsCollector().fixeServicesFenetrePrincipale(nullptr);
    // The panels that hold the data go before them.
    delete centralWidget();
    FDonnees.reset();
    FDispatcher.reset();
    // The lock goes last (FDemarrage): another run may then take the data.
}

} // namespace thrx

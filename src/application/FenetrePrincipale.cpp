#include "src/application/FenetrePrincipale.h"
#include "src/application/FenetrePrincipaleInterne.h"
#include "src/application/SignauxArret.h"

#include "src/classes/ActionsCollector.h"
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/CopieFichierDonnees.h"
#include "src/classes/EvenementsDispatcher.h"
#include "src/classes/PlacementFenetre.h"
#include "src/classes/RoutinesWeb.h"
#include "src/classes/SauvegardeAutomatique.h"
#include "src/classes/parametres/ParametresApplication.h"
#include "src/classes/readWrite/AnneeScolaire.h"
#include "src/classes/readWrite/AssistantDemarrage.h"
#include "src/classes/readWrite/Etablissement.h"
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
#include "zk/src/gui/TDialogueTache.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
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

namespace {

const QColor COULEUR_FOND(0xF0, 0xF8, 0xFF); // $FFF8F0
const QColor COULEUR_ERREUR(0xE7, 0x4C, 0x3C);

constexpr int PERIODE_INDICATEUR_HORAIRE_MS = 60 * 1000;

bool redemarreAvec(const QStringList &aArguments)
{
    const zk::TCommandeRedemarrage commande =
        zk::renvoieCommandeRedemarrage(QCoreApplication::applicationFilePath(), aArguments.mid(1));
    if (!QProcess::startDetached(commande.programme, commande.arguments, QDir::tempPath()))
        return false;
    QCoreApplication::quit();
    return true;
}

void libere(TPanneauOnglet &aPanneau)
{
    if (aPanneau.FWidget)
        delete aPanneau.FWidget.data();
    aPanneau = TPanneauOnglet();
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
      }),
      FConfirmationAvecCase([this](const QString &aTexte, const QString &aTexteCase, bool &aCochee) {
          auto boite = zk::creeConfirmationAvecCaseACocher(
              QString::fromLatin1(zk::buildinfo::nomProgramme), QStringLiteral("Confirmation"), aTexte, aTexteCase,
              [&aCochee](bool aCoche) { aCochee = aCoche; }, true, this);
          boite->setObjectName(QStringLiteral("boiteConfirmationAvecCase"));
          boite->exec();
          return boite->resultatModal() == zk::mrYes;
      })
{
    FOuvreursDemarrage = ouvreursDemarrageParDefaut();
    ZK_TRACE_ROUTINE("TFormPrincipale.FormCreate");
    zk::Assert(FDemarrage != nullptr, QStringLiteral("TFormPrincipale sans démarrage"));
    // The crash switch: a failure that reaches a guard stops the run, its work kept.
    if (commandLine().NoEurekaLog)
        fixeArretSurException(
            [this](const QString &aMessage, const QString &aClasse) { arretSurException(aMessage, aClasse); });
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
    // A signal during that box: the run ends before anything is done.
    if (TSignauxArret::signalRecu()) {
        abandonneDemarrage();
        return;
    }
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
    if ((motDePasse && !demandeMotDePasse()) || TSignauxArret::signalRecu()) {
        // A refused start ends at once: nothing is built, nothing is saved.
        abandonneDemarrage();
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
    // White bold on the error colour, from the palette: a style sheet would give the label a
    // style of its own to build at every start, for a panel seldom shown.
    QPalette couleurs = FPanneauSauvegardeAutomatique->palette();
    couleurs.setColor(QPalette::Window, COULEUR_ERREUR);
    couleurs.setColor(QPalette::WindowText, Qt::white);
    FPanneauSauvegardeAutomatique->setPalette(couleurs);
    FPanneauSauvegardeAutomatique->setAutoFillBackground(true);
    QFont gras = FPanneauSauvegardeAutomatique->font();
    gras.setBold(true);
    FPanneauSauvegardeAutomatique->setFont(gras);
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

QAction *TFormPrincipale::action(const QString &aNom) const
{
    if (QAction *a = FActionsMenu.value(aNom))
        return a;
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
    FConfirmationAvecCase = [this](const QString &aTexte, const QString &, bool &aCochee) {
        aCochee = false;
        return confirme(aTexte);
    };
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
                       "consultation des données\u00A0: vous pouvez tout consulter, mais rien ne pourra être modifié ni "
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
    // The window manager's close answers OK, as Escape does.
    boite.setEscapeButton(boite.button(QMessageBox::Ok));
    QPushButton *aide = boite.addButton(QStringLiteral("Voir l'aide en ligne sur ce message"), QMessageBox::ActionRole);
    QPushButton *dossier =
        boite.addButton(QStringLiteral("Ouvrir le dossier du fichier de données"), QMessageBox::ActionRole);
    // The help and folder buttons keep the warning open.
    for (;;) {
        boite.exec();
        // A signal ends the start here.
        if (TSignauxArret::signalRecu())
            break;
        if (boite.clickedButton() == aide)
            zk::ouvreURL(renvoieURLPageAide(QStringLiteral("message_avertissement_fichier_de_donnees_verrouille.php")));
        else if (boite.clickedButton() == dossier)
            zk::ouvreDossier(renvoieRepertoireDonnees(emplacements()));
        else
            break;
    }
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
        etapesApresInterface();
    }
    miseAJourAffichageOnglets(aIndiceOnglets);
    miseAJourStatusBar();
    // The menu bar shows « Année scolaire » as soon as a year is there, not at the next menu opened.
    mettreAJourMenuPrincipal();
}

bool TFormPrincipale::preconditionsPanneaux() const
{
    if (!FDonnees || !FDonnees->anneeScolaire())
        return false;
    const TAssistantDemarrage *assistant = FDonnees->assistantDemarrage();
    return assistant && assistant->valide() && !messageApresAssistantAffiche();
}

bool TFormPrincipale::messageApresAssistantAffiche() const
{
    const TAssistantDemarrage *assistant = FDonnees ? FDonnees->assistantDemarrage() : nullptr;
    return assistant && assistant->afficherMessageInformationsApresValidation() && !visionneuse();
}

bool TFormPrincipale::creationAnneeScolaireAffichee() const
{
    return FDonnees && FDonnees->creationAnneeScolaireEnCours() && !visionneuse();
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
    c.FOuvreMotDePasse = ouvreurMotDePasse();
    c.FOuvreConseils = ouvreurConseils();
    return c;
}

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
    libereDiffere(FPanneauConsultationSansAnnee);
    FPanneauConsultationSansAnnee = nullptr;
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
                                     assistant->valide() && !messageApresAssistantAffiche() &&
                                     !creationAnneeScolaireAffichee() && FDonnees->anneeScolaire();
    const bool affichables = FPenseBete.FOngletsAffichables;
    FOnglets->setVisible(affichables && !FPenseBete.FMasquerOnglets);
    miseAJourPositionOnglets();
    if (affichables && aIndiceOnglet >= 0 && aIndiceOnglet < NOMBRE_ONGLETS) {
        const QSignalBlocker bloqueur(FOnglets);
        FOnglets->setCurrentIndex(aIndiceOnglet);
        // Silent: the next change is recorded from this tab.
        FOnglets->setProperty("ancienIndex", aIndiceOnglet);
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
        // The tab keys are the window's: the focused widget never gets them too.
        gardee = true;
        FPenseBete.FMasquerOnglets = !FPenseBete.FMasquerOnglets;
        miseAJourAffichageOnglets(-1);
        if (FDonnees)
            FDonnees->actionsCollector().actionToucheRaccourci({QLatin1Char('O'), QLatin1Char('o')}, false);
    } else if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) {
        if (affichables) {
            gardee = true;
            FOnglets->setCurrentIndex(c.digitValue() - 1);
        }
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
        // The first run opens maximised: the first screens need the room. Its normal geometry
        // covers most of the desktop too, for a desktop that does not maximise windows.
        const TPlacementFenetre defaut;
        const QSize taille = QSize(defaut.FWidth, defaut.FHeight).expandedTo(bureau.size() * 9 / 10);
        setGeometry(centreSurEcran(taille, bureau));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TFormPrincipale::ecritureFichierIni()
{
    const QRect r = isMaximized() ? normalGeometry() : geometry();
    TPlacementFenetre p{r.left(), r.top(), r.width(), r.height(), isMaximized()};
    if (!ecrisPlacementFenetre(nomFichierIni(), p))
        ZK_TRACE(u"Impossible d'écrire le fichier de placement", nomFichierIni());
}

TFormPrincipale::~TFormPrincipale()
{
    ZK_TRACE_ROUTINE("TFormPrincipale.FormDestroy");
    qApp->removeEventFilter(this);
    if (commandLine().NoEurekaLog)
        fixeArretSurException({});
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
    // The panels and the update check that hold the data go before them.
    delete centralWidget();
    FMiseAJourProgramme.reset();
    FDonnees.reset();
    FDispatcher.reset();
    // The lock goes last (FDemarrage): another run may then take the data.
}

} // namespace thrx

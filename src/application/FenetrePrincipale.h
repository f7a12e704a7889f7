#pragma once
// The program's main window. It owns, for the whole run, the start-up (command line,
// locations, lock), the program data, the events dispatcher, the autosave thread and
// every panel it shows, and chooses from the state of the data what fills it: the
// start-up error panel (data file unreadable), the school's identity and the set-up
// wizard (no school year yet), the new-school-year wizard, the after-wizard information,
// or the four tabs (weekly planning, working-week board, AED and posts dashboards).
//
// Every slot and callback runs under executeAvecGarde: no exception reaches the event
// loop. Nothing writes the data file in viewer mode; every write is the atomic save.
#include "src/classes/DonneesProgramme.h"
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/ServicesFenetrePrincipale.h"
#include "src/application/DemarrageProgramme.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame13Progression.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/forms/Panneau05ConsultationSansAnneeScolaire.h"
#include "src/application/PanneauxFenetrePrincipale.h"

#include "zk/src/DateTime.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTimer;

namespace thrx {

class TEvenementsDispatcher;
class TMiseAJourProgramme;
class TParametresApplicationDemarrage;
class TSauvegardeAutomatique;

// The tabs, in order.
inline constexpr int ONGLET_PLANNING_HEBDOMADAIRE = 0;
inline constexpr int ONGLET_SEMAINIER = 1;
inline constexpr int ONGLET_TABLEAU_DE_BORD_AED = 2;
inline constexpr int ONGLET_TABLEAU_DE_BORD_POSTES = 3;
inline constexpr int NOMBRE_ONGLETS = 4;

// The exit status of a run that ended without writing its data into the data file: they
// went into an emergency copy or the backups (or, traced, nowhere).
inline constexpr int CODE_SORTIE_DONNEES_NON_ENREGISTREES = 1;

// What the window remembers of its run.
struct TPenseBeteFenetrePrincipale
{
    zk::TDateTime FDateHeureDemarrage = 0;
    TModesFonctionnement FModeFonctionnement = TModesFonctionnement::tmfNormal;
    bool FSauverDonneesEnSortant = true;
    bool FForcerFermetureProgramme = false;
    bool FAfficherConseilsDeDemarrage = true;
    bool FOngletsAffichables = true;
    bool FMasquerOnglets = false;
    // The system asks the run to end (a signal): the close asks nothing but still saves.
    bool FFermetureSansQuestion = false;
    // The close request has run its save (or was told not to): the destruction saves nothing.
    bool FSortieTraitee = false;
    // The data file's format is newer than this program's (empty otherwise): the file is
    // neither written nor offered for erasing.
    QString FFormatNonPrisEnCharge;
    // The start was refused (start-up password, a signal during a box of the start): the
    // run ends at once.
    bool FDemarrageRefuse = false;
    // A close request is under way (its questions, its save, its failure box).
    bool FFermetureEnCours = false;
    // The system asked to end while a close request was under way: that close goes on as
    // the system's (no question, the save, an emergency copy when it fails).
    bool FArretSystemeDemande = false;
    // The crash switch is stopping the run.
    bool FArretSurException = false;
};

class TFormPrincipale : public QMainWindow,
                        public IServicesFenetrePrincipale,
                        public IParametresApplication,
                        public IEvenementsBarreStatus,
                        public IEvenementsPlanningHebdomadaire
{
    Q_OBJECT
public:
    using TConfirmation = std::function<bool(const QString &)>;
    // Starts the program again with these arguments (the program's name first); false
    // when it could not.
    using TRedemarreur = std::function<bool(const QStringList &)>;
    // Chooses a folder; empty when cancelled.
    using TChoixDossier = std::function<QString()>;
    // A yes/no question with a "do not show again" box: the answer, the box in aCochee.
    using TConfirmationAvecCase = std::function<bool(const QString &aTexte, const QString &aTexteCase, bool &aCochee)>;
    // The screens the first showing may open, each replaceable (tests): the release-version
    // warning with its text, the start-up tips on the start-up settings (true when they
    // changed them), the resolution alert (it shows only on a screen too small).
    struct TOuvreursDemarrage
    {
        std::function<void(const QString &aMessage)> avertissementVersion;
        std::function<bool(TParametresApplicationDemarrage &aParametres)> conseils;
        std::function<void()> alerteResolution;
    };
    // The answers to a save that failed while quitting.
    // arretSysteme: the system asked to end while the box was open (the save is tried again).
    enum class TChoixEchecSauvegarde { reessayer, copieAilleurs, quitterSansEnregistrer, annuler, arretSysteme };

    // Reads or creates the data and builds what the window shows; show() it afterwards
    // unless demarrageRefuse().
    explicit TFormPrincipale(std::unique_ptr<TDemarrage> aDemarrage, QWidget *aParent = nullptr);
    ~TFormPrincipale() override;

    // Who answers the window's yes/no questions (and the data's); the confirmation box
    // unless replaced (tests). A replaced answerer also answers the questions with a box,
    // the box left unticked, until setConfirmationAvecCase.
    void setConfirmation(TConfirmation aConfirmation);
    void setConfirmationAvecCase(TConfirmationAvecCase aConfirmation)
    {
        FConfirmationAvecCase = std::move(aConfirmation);
    }
    TOuvreursDemarrage &ouvreursDemarrage() { return FOuvreursDemarrage; }
    // The program's own screens for the first showing.
    TOuvreursDemarrage ouvreursDemarrageParDefaut();
    void setRedemarreur(TRedemarreur aRedemarreur) { FRedemarreur = std::move(aRedemarreur); }
    // Who picks the folder of « Enregistrer une copie ailleurs… »; the folder dialog unless
    // replaced (tests).
    void setChoixDossier(TChoixDossier aChoixDossier) { FChoixDossier = std::move(aChoixDossier); }

    // The warning of a run started while another holds the data (viewer mode).
    void afficheAvertissementVerrou();
    // The warning of a data folder the run cannot write (viewer mode).
    void afficheAvertissementDossierNonInscriptible();

    // The system asks the program to end (SIGTERM, SIGHUP, SIGINT): the close request
    // without its questions, the data saved when modified. Over a close request under way
    // (its question or its failure box open) the boxes close and that close goes on as
    // the system's. When the save fails, the data go into an emergency copy and the run
    // ends with CODE_SORTIE_DONNEES_NON_ENREGISTREES.
    void fermetureDemandeeParLeSysteme(int aSignal);
    // The desktop session ends: the data saved when modified, nothing asked. False when a
    // save failed (the data then went into an emergency copy).
    bool sauvegardeFinSession();
    // A start stopped before the window was shown (a signal during a box of the start):
    // nothing is saved or written at the end.
    void abandonneDemarrage();
    // The crash switch: an exception reached a guard. The modified data go into the
    // backups (never over the data file), the box says so, and the run stops.
    void arretSurException(const QString &aMessage, const QString &aClasse);
    // The run's exit status once the window is closed: 0, or
    // CODE_SORTIE_DONNEES_NON_ENREGISTREES.
    int codeSortie() const { return FCodeSortie; }

    bool demarrageRefuse() const { return FPenseBete.FDemarrageRefuse; }
    bool visionneuse() const;
    TModesFonctionnement modeFonctionnement() const { return FPenseBete.FModeFonctionnement; }
    const TPenseBeteFenetrePrincipale &penseBete() const { return FPenseBete; }
    const TCommandLine &commandLine() const { return FDemarrage->FCommandLine; }
    const TEmplacementsFichiers &emplacements() const { return FDemarrage->FEmplacements; }
    QString nomFichierDonnees() const;
    QString nomFichierIni() const;
    TDonneesProgramme *donnees() { return FDonnees.get(); }
    TEvenementsDispatcher *dispatcher() { return FDispatcher.get(); }
    TSauvegardeAutomatique *threadSauvegardeAutomatique() { return FThreadSauvegardeAutomatique.get(); }
    // The update check, made with the data (none without them).
    TMiseAJourProgramme *miseAJourProgramme() { return FMiseAJourProgramme.get(); }
    // The start-up steps of the first showing have run.
    bool premierAffichageFait() const { return FPremierAffichageFait; }

    // The widgets, for the tests.
    QTabBar *onglets() const { return FOnglets; }
    QWidget *pnlAffichage() const { return FPnlAffichage; }
    QLabel *panneauBarreStatut(int aIndex) const { return FPanneauxStatut[static_cast<std::size_t>(aIndex)]; }
    // Shown while the autosave fails, its reason as the hint.
    QLabel *panneauSauvegardeAutomatique() const { return FPanneauSauvegardeAutomatique; }
    TPanelErreurDemarrage *panneauErreurDemarrage() const { return FPanneauErreurDemarrage; }
    TPanelIdentiteEtablissement *panneauIdentite() const { return FPanneauIdentite; }
    TPanelAssistantDemarrage *panneauAssistantDemarrage() const { return FPanneauAssistantDemarrage; }
    TPanelAssistantDemarrage *panneauCreationAnneeScolaire() const { return FPanneauCreationAnneeScolaire; }
    TPanelApresAssistantDemarrage *panneauApresAssistant() const { return FPanneauApresAssistantDemarrage; }
    TPanelConsultationSansAnneeScolaire *panneauConsultationSansAnnee() const { return FPanneauConsultationSansAnnee; }
    TFrameCreerSemainier *panneauCreerSemainier() const { return FPanneauCreerSemainier; }
    TFrameProgression *panneauProgression() const { return FPanneauProgression; }
    const TPanneauOnglet &panneauPlanningHebdomadaire() const { return FPanneauPlanningHebdomadaire; }
    const TPanneauOnglet &panneauSemainier() const { return FPanneauSemainier; }
    const TPanneauOnglet &tableauDeBordAED() const { return FTableauDeBordAED; }
    const TPanneauOnglet &tableauDeBordPostes() const { return FTableauDeBordPostes; }
    // The menu action of that object name, nullptr when there is none.
    QAction *action(const QString &aNom) const;

    // What fills the window, chosen again from the data.
    void miseAJourGUI(bool aAfficherProgression, const QString &aMessageAttente, int aIndiceOnglets);
    void libereMemoireGUI(bool aLibererPanneauCreationAnneeScolaire);
    void miseAJourStatusBar(const QString &aAutreInformation = QString());
    void miseAJourAffichageOnglets(int aIndiceOnglet);
    void centrerTout();

    // The callbacks the panels receive.
    void callbackValidationIdentite(const TIdentiteEtablissement &aIdentite);
    void callbackValidationAssistantDemarrage();
    void callbackValidationCreationNouvelleAnneeScolaire();
    void callbackAbandonCreationNouvelleAnneeScolaire();
    void callbackPanneauInformationsApresAssistantDemarrage();
    void callbackCreationSemainier(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin);
    void callbackSuppressionSemainier();
    void callbackChangementAffichage();
    void callbackRepartition(bool aHorizontale);
    void callbackConfiguration(int aTag);
    // The openers the settings' start-up page gets, wherever the settings open.
    TOuvreurMotDePasse ouvreurMotDePasse();
    TOuvreurConseils ouvreurConseils();
    void callbackRaccourcisClavier(int aEcran);
    void callbackEffacementFichierDonnees(bool aFichierCorrompu);
    void callbackRestaurerFichier();

    // The menu commands.
    void sauverLesDonnees();
    void effacerFichierDeDonneesDepuisMenu();
    void rechargerDonnees();
    void activerAnneeScolaire(int aDebutAnneeScolaire);
    void ajouterNouvelleAnneeScolaire();
    void supprimerAnneeScolaireCourante();
    void quitter(bool aSauver);

    // The screens of the menus (the update check's item stays disabled until its screen
    // is wired here).
    void ouvreCopieFichierDonnees();
    void ouvreRecuperationFichierDonnees();
    void ouvreRestaurationFichierDonnees();
    void ouvreVerificationNouvelleVersion();
    void ouvreHistoriqueActions();
    void ouvreInformationsDeveloppement();
    void ouvreInformationsTechniques();
    void ouvreAProposDe();
    void ouvreConseilsUtilisation();

    // IServicesFenetrePrincipale
    void onMessageDonneesModifiees() override;
    void creerThreadSauvegardeAutomatique() override;
    void tuerThreadSauvegardeAutomatique() override;
    // The copy runs on a worker thread, off the first frame; whatever writes the data file
    // or the backups waits for it first.
    void sauvegardeFichierDeDonneesExistant() override;
    // Waits for the start-up backup, if one runs (tests, writers).
    void attendSauvegardeDemarrage();
    void I_initialiseProgression(int aNombreEtapes, const QString &aMessageInformations) override;
    void I_avancementProgression() override;
    void I_termineProgression() override;
    // IParametresApplication
    void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                               TSetDetailChangementParametresApplication aDetailChangementParametres) override;
    // IEvenementsBarreStatus
    void I_miseAJourStatusBar(const QString &aAutreInformation) override;
    // IEvenementsPlanningHebdomadaire
    void I_apresAjoutPlanningHebdomadaire(qint64 aId) override;
    void I_apresSuppressionPlanningHebdomadaire(qint64 aId) override;
    void I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                              const QString &aNouvelIntitule) override;
    void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireSource(qint64 aId) override;
    void I_miseAJourPlanningHebdomadaireDetache(qint64 aId) override;

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    void showEvent(QShowEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;
    bool eventFilter(QObject *aObjet, QEvent *aEvent) override;

private:
    void creeInterface();
    void creeMenus();
    void configureMenuPrincipal();
    void mettreAJourMenuPrincipal();
    void miseAJourSousMenuAnneesScolaires();
    void miseAJourPositionOnglets();
    void ouvrirDonnees();
    void creerDonnees();
    void branchementDonnees();
    void lectureFichierIni();
    void ecritureFichierIni();
    bool demandeMotDePasse();
    // The steps of the first showing, once the window is on screen: the release-version
    // warning, the tips and the silent update check, then the resolution alert.
    void premierAffichage();
    void afficherAvertissementsVersionRelease();
    // After the interface is built (from the first showing on): the tips once per run, then
    // the silent update check.
    void etapesApresInterface();
    void afficheConseilsUtilisation();
    void verifierNouvelleVersionAuDemarrage();
    void messageAvertissementResolutionInsuffisante();
    TMiseAJourProgramme &miseAJourProgrammeCree();
    // A key of the window (the form sees each key first); true when it is kept.
    bool toucheFenetre(QKeyEvent *aEvent);
    void changementOnglet(int aNouveauIndex);
    void redessineSemainier();

    bool miseAJourPanneauErreurDemarrage();
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreursEtapes(bool aNouvelleAnnee);
    bool miseAJourPanneauNouvelleAnneeScolaire();
    bool miseAJourPanneauAssistantDemarrage(bool aVisible);
    // The tab's panel from its builder, into its page, when it does not exist yet.
    void construitPanneauOnglet(int aOnglet, TPanneauOnglet &aPanneau,
                                TPanneauOnglet (*aBuilder)(QWidget *, const TContextePanneauxOnglets &), bool aVisible);
    void miseAJourEtatPlanningHebdomadaire(bool aVisible);
    void miseAJourEtatPanneauCreerSemainier(bool aVisible);
    void miseAJourEtatTableauDeBordPostes(bool aVisible);
    void miseAJourEtatTableauDeBordAED(bool aVisible);
    bool preconditionsPanneaux() const;
    // The after-wizard information is shown (never in viewer mode, where nothing it asks
    // for can be done).
    bool messageApresAssistantAffiche() const;
    // A new school year is being created here (a viewer shows the active year instead).
    bool creationAnneeScolaireAffichee() const;
    // The set-up has reached a step worth keeping (identity, wizard, new year): the data
    // file is written at once, as « Sauver » does, not at the first autosave or quit.
    void sauveFinAssistant();
    TContextePanneauxOnglets contextePanneaux();
    void montrePnlAffichage(bool aVisible);
    void affichePage(QWidget *aPage);

    void effacerFichierDeDonneesEtRedemarrer();
    // The data file was erased or replaced: no save, no question, a restart.
    void redemarreApresRemplacement();
    TActionsCollector *journal();
    bool sauveDonnees(TActionQuitterProgramme aQuitter);
    // The save itself: the failure's French message, nothing when the file is written.
    std::optional<QString> essaieSauveDonnees(TActionQuitterProgramme aQuitter);
    // The data must be written before the run ends.
    bool sauvegardeAttendue() const;
    // The save of the close request; false when the window must stay open.
    bool sauvegardeEnSortant();
    TChoixEchecSauvegarde demandeChoixEchecSauvegarde(const QString &aRaison);
    // The data written atomically into a folder the user picks; true once written.
    bool enregistreCopieAilleurs();
    // The data written atomically, under an emergency copy's name, into the first of its
    // folders that takes them (traced); the copy's full name, empty when none did.
    QString ecritCopieSecours();
    // The close that the system asked for could not save: the emergency copy, the exit
    // status, nothing saved at the end.
    void finSystemeSansSauvegarde(const QString &aRaison);
    // A newer autosave backup (or emergency copy) than the data file is offered before the
    // data are used; a « Non » is remembered for that file.
    void proposeSauvegardeAutomatiqueRecente();
    void erreurSauvegardeAutomatique(const QString &aMessage);
    void sauvegardeAutomatiqueReussie();
    bool confirme(const QString &aTexte);
    bool fermetureAcceptee();
    void ouvreAideEnLigne(const QString &aPage, int aGenre);

    std::unique_ptr<TDemarrage> FDemarrage;
    TPenseBeteFenetrePrincipale FPenseBete;
    std::unique_ptr<TDonneesProgramme> FDonnees;
    std::unique_ptr<TEvenementsDispatcher> FDispatcher;
    std::unique_ptr<TSauvegardeAutomatique> FThreadSauvegardeAutomatique;
    std::unique_ptr<TMiseAJourProgramme> FMiseAJourProgramme;
    std::future<void> FSauvegardeDemarrage;
    // The autosave starts once the start-up backup is done (both write the backups).
    bool FCreerThreadApresSauvegardeDemarrage = false;
    TConfirmation FConfirmation;
    TRedemarreur FRedemarreur;
    TChoixDossier FChoixDossier;
    TConfirmationAvecCase FConfirmationAvecCase;
    TOuvreursDemarrage FOuvreursDemarrage;
    bool FPremierAffichageDemande = false;
    bool FPremierAffichageFait = false;
    // The autosave fails since its last completed pass.
    bool FSauvegardeAutomatiqueEnEchec = false;
    int FCodeSortie = 0;
    QLabel *FPanneauSauvegardeAutomatique = nullptr;

    QTabBar *FOnglets = nullptr;
    QStackedWidget *FPile = nullptr;
    QWidget *FPnlAffichage = nullptr;
    std::array<QWidget *, NOMBRE_ONGLETS> FPages{};
    std::array<QLabel *, NOMBRE_PANNEAUX_BARRE_STATUT> FPanneauxStatut{};
    QTimer *FMinuterieSemainier = nullptr;

    QPointer<TPanelErreurDemarrage> FPanneauErreurDemarrage;
    QPointer<TPanelIdentiteEtablissement> FPanneauIdentite;
    QPointer<TPanelAssistantDemarrage> FPanneauAssistantDemarrage;
    QPointer<TPanelAssistantDemarrage> FPanneauCreationAnneeScolaire;
    QPointer<TPanelApresAssistantDemarrage> FPanneauApresAssistantDemarrage;
    QPointer<TPanelConsultationSansAnneeScolaire> FPanneauConsultationSansAnnee;
    QPointer<TFrameCreerSemainier> FPanneauCreerSemainier;
    QPointer<TFrameProgression> FPanneauProgression;
    TPanneauOnglet FPanneauPlanningHebdomadaire;
    TPanneauOnglet FPanneauSemainier;
    TPanneauOnglet FTableauDeBordAED;
    TPanneauOnglet FTableauDeBordPostes;

    QMenu *FMenuFichier = nullptr;
    QMenu *FMenuAnneeScolaire = nullptr;
    QMenu *FMenuAide = nullptr;
    QMenu *FMenuChoisirAnnee = nullptr;
    QMenu *FMenuRaccourcis = nullptr;
    // The menu actions by object name, as made: the menus are set up from their names several
    // times at each start, and a search of the whole window's tree for each costs.
    QHash<QString, QPointer<QAction>> FActionsMenu;
};

} // namespace thrx

#pragma once
// The program's main window. It owns, for the whole run, what its roles share (the start-up
// record, the program data, the events dispatcher: TContexteFenetrePrincipale), its roles
// (the start-up, the closing and its saves, the menus) and every panel it shows, and
// chooses from the state of the data what fills it: the start-up error panel (data file
// unreadable), the school's identity and the set-up wizard (no school year yet), the
// new-school-year wizard, the after-wizard information, or the four tabs (weekly planning,
// working-week board, AED and posts dashboards).
//
// Every slot and callback runs under executeAvecGarde: no exception reaches the event
// loop. Nothing writes the data file in viewer mode; every write is the atomic save.
#include "src/application/ContexteFenetrePrincipale.h"
#include "src/application/PanneauxFenetrePrincipale.h"
#include "src/classes/ServicesFenetrePrincipale.h"
#include "src/forms/Frame03CreerSemainier.h"
#include "src/forms/Frame13Progression.h"
#include "src/forms/Panneau01ErreurDemarrage.h"
#include "src/forms/Panneau02IdentiteEtablissement.h"
#include "src/forms/Panneau03AssistantDemarrage.h"
#include "src/forms/Panneau04ApresAssistantDemarrage.h"
#include "src/forms/Panneau05ConsultationSansAnneeScolaire.h"
#include "src/forms/Panneau06FichierDonneesIntrouvable.h"
#include "src/forms/Panneau07LienDonneesAutreCompte.h"
#include "src/widgets/BarreOnglets.h"
#include "src/widgets/LibelleCoupe.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTimer;

namespace thrx {

class TDemarrageFenetrePrincipale;
class TFermetureFenetrePrincipale;
class TMenusFenetrePrincipale;

// The tabs, in order.
enum class TOnglet { planningHebdomadaire, semainier, tableauDeBordAED, tableauDeBordPostes };
inline constexpr int NOMBRE_ONGLETS = 4;
constexpr int indiceOnglet(TOnglet aOnglet)
{
    return static_cast<int>(aOnglet);
}

// What fills the window again shows a progress panel meanwhile, or not.
enum class TAffichageProgression : bool { sans, avec };

class TFormPrincipale : public QMainWindow,
                        public IServicesFenetrePrincipale,
                        public IParametresApplication,
                        public IEvenementsBarreStatus,
                        public IEvenementsPlanningHebdomadaire
{
    Q_OBJECT
public:
    // Reads or creates the data and builds what the window shows; show() it afterwards
    // unless demarrageRefuse().
    explicit TFormPrincipale(std::unique_ptr<TDemarrage> aDemarrage, QWidget *aParent = nullptr);
    ~TFormPrincipale() override;

    // Who answers the window's yes/no questions (and the data's); the confirmation box
    // unless replaced (tests). A replaced answerer also answers the questions with a box,
    // the box left unticked, until fermeture().setConfirmationAvecCase.
    void setConfirmation(TContexteFenetrePrincipale::TConfirmation aConfirmation);

    // The roles.
    TDemarrageFenetrePrincipale &demarrage() { return *FDemarrageFenetre; }
    TFermetureFenetrePrincipale &fermeture() { return *FFermeture; }
    TMenusFenetrePrincipale &menus() { return *FMenus; }

    bool demarrageRefuse() const { return FContexte.FPenseBete.FDemarrageRefuse; }
    bool visionneuse() const { return FContexte.visionneuse(); }
    TModesFonctionnement modeFonctionnement() const { return FContexte.FPenseBete.FModeFonctionnement; }
    const TPenseBeteFenetrePrincipale &penseBete() const { return FContexte.FPenseBete; }
    const TEmplacementsFichiers &emplacements() const { return FContexte.emplacements(); }
    QString nomFichierDonnees() const { return FContexte.nomFichierDonnees(); }
    QString nomFichierIni() const;
    TDonneesProgramme *donnees() { return FContexte.FDonnees.get(); }
    TEvenementsDispatcher *dispatcher() { return FContexte.FDispatcher.get(); }

    // The widgets, for the tests and the roles.
    QTabBar *onglets() const { return FOnglets; }
    // The tab shown, none before the tabs show.
    std::optional<TOnglet> ongletCourant() const;
    QWidget *pnlAffichage() const { return FPnlAffichage; }
    QLabel *panneauBarreStatut(int aIndex) const { return FPanneauxStatut[static_cast<std::size_t>(aIndex)]; }
    // Shown while the autosave fails, its reason as the hint.
    QLabel *panneauSauvegardeAutomatique() const { return FPanneauSauvegardeAutomatique; }
    // Shown once the start-up backup failed, its reason as the hint, until a backup succeeds.
    QLabel *panneauSauvegardeDemarrage() const { return FPanneauSauvegardeDemarrage; }
    // Shown while the session's record cannot be written (aRaison, in French), hidden once it
    // can (aRaison empty).
    QLabel *panneauSuiviSession() const { return FPanneauSuiviSession; }
    void signaleSuiviSession(const QString &aRaison);
    // The mark of a save of the data file that failed, with its reason; an empty reason once a
    // save succeeds.
    widgets::TLibelleCoupe *panneauSauvegardeEnEchec() const { return FPanneauSauvegardeEnEchec; }
    void signaleEchecSauvegarde(const QString &aRaison);
    // Shown while the actions journal (-ta) cannot be written at the saves (aRaison, in French),
    // hidden once it is (aRaison empty).
    QLabel *panneauJournalActions() const { return FPanneauJournalActions; }
    void signaleJournalActions(const QString &aRaison);
    // Shown from the first time her notes could not be written in this run (aRaison, in French): a
    // copy written then may not be known as hers where only her notes say so.
    QLabel *panneauNotesPersonnelles() const { return FPanneauNotesPersonnelles; }
    void signaleNotesPersonnelles(const QString &aRaison);
    TPanelErreurDemarrage *panneauErreurDemarrage() const { return FPanneauErreurDemarrage; }
    // Shown in its place when the data file is a link to nothing.
    TPanelFichierDonneesIntrouvable *panneauFichierIntrouvable() const { return FPanneauFichierIntrouvable; }
    // Shown in its place when a link of another account stands on the data file's way.
    TPanelLienDonneesAutreCompte *panneauLienAutreCompte() const { return FPanneauLienAutreCompte; }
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

    // What fills the window, chosen again from the data; the tab given shows when the tabs do.
    void miseAJourGUI(TAffichageProgression aProgression, const QString &aMessageAttente,
                      std::optional<TOnglet> aOnglet);
    // Every panel goes (those running the routine that got here once it has returned).
    void libereMemoireGUI();
    void miseAJourStatusBar(const QString &aAutreInformation = QString());

    // The callbacks the panels receive that the tests drive too.
    // The start-up error panel: the unreadable data file erased (two questions), a restart.
    void callbackEffacementFichierDonnees();
    // Gives her back the permission to read the data file, then restarts to read it.
    void callbackRetablirLectureFichierDonnees();
    // The aIndice-th whole copy that the start-up panel names restored over the unreadable data
    // file (kept aside first), after her « Oui », then a restart on it.
    void callbackRestaurerCopieEntiere(std::size_t aIndice);
    // The data file a link to nothing: a new year there, once she said so in so many words.
    void callbackNouvelleAnneeALEmplacementDuLien();
    // A file now where the link leads: offered to open, as « Réessayer » does; false when none is there.
    bool proposeFichierApparuAuLien();
    // A link of another account on the data file's way: set aside, once she said so, and a restart
    // with a new year at the name itself.
    void callbackNouvelleAnneeALaPlaceDuLien();
    // The board panel: the board deleted (two questions).
    void callbackSuppressionSemainier();

    // IServicesFenetrePrincipale
    void onMessageDonneesModifiees(bool aDonnees = true) override;
    void creerThreadSauvegardeAutomatique() override;
    void tuerThreadSauvegardeAutomatique() override;
    // The copy runs on a worker thread, off the first frame; whatever writes the data file
    // or the backups waits for it first.
    void sauvegardeFichierDeDonneesExistant() override;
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
    // A panel made hidden (while a progress panel shows) or shown.
    enum class TVisibilite : bool { masque, visible };
    // The wizard of the first school year, or of a new one.
    enum class TAssistant : bool { premiereAnnee, nouvelleAnnee };

    void creeInterface();
    void creeBarreStatut();
    // The marks of a failed save and of a session record that cannot be written, from their reasons.
    void miseAJourMarquesEchecEcriture();
    void reserveMarqueSauvegardeEnEchec();
    void miseAJourPositionOnglets();
    void miseAJourAffichageOnglets(std::optional<TOnglet> aOnglet);
    void centrerTout();
    void lectureFichierIni();
    void ecritureFichierIni();
    // A key of the window (the form sees each key first); true when it is kept.
    bool toucheFenetre(QKeyEvent *aEvent);
    void changementOnglet(int aNouveauIndex);
    void redessineSemainier();

    bool miseAJourPanneauErreurDemarrage();
    TPanelAssistantDemarrage::TOuvreursEtapes ouvreursEtapes(TAssistant aAssistant);
    bool miseAJourPanneauNouvelleAnneeScolaire();
    bool miseAJourPanneauAssistantDemarrage(TVisibilite aVisibilite);
    TPanneauOnglet &panneauOnglet(TOnglet aOnglet);
    // The tab's panel from its builder, into its page, when it does not exist yet.
    void construitPanneauOnglet(TOnglet aOnglet, TVisibilite aVisibilite);
    void miseAJourEtatPlanningHebdomadaire(TVisibilite aVisibilite);
    void miseAJourEtatPanneauCreerSemainier(TVisibilite aVisibilite);
    void miseAJourEtatTableauDeBord(TOnglet aOnglet, TVisibilite aVisibilite);
    bool preconditionsPanneaux() const;
    TContextePanneauxOnglets contextePanneaux();
    void montrePnlAffichage();
    void affichePage(QWidget *aPage);

    // The callbacks of the panels.
    void callbackValidationIdentite(const TIdentiteEtablissement &aIdentite);
    void callbackValidationAssistantDemarrage();
    void callbackValidationCreationNouvelleAnneeScolaire();
    void callbackAbandonCreationNouvelleAnneeScolaire();
    void callbackPanneauInformationsApresAssistantDemarrage();
    void callbackCreationSemainier(qint64 aPlanningId, QDate aDateDebut, QDate aDateFin);
    void callbackRepartition(bool aHorizontale);

    // What the roles share; it goes last, after the roles that refer to it.
    TContexteFenetrePrincipale FContexte;
    std::unique_ptr<TDemarrageFenetrePrincipale> FDemarrageFenetre;
    std::unique_ptr<TFermetureFenetrePrincipale> FFermeture;
    std::unique_ptr<TMenusFenetrePrincipale> FMenus;

    QBoxLayout *FDispositionCentre = nullptr;
    widgets::TBarreOnglets *FOnglets = nullptr;
    QStackedWidget *FPile = nullptr;
    QWidget *FPnlAffichage = nullptr;
    std::array<QWidget *, NOMBRE_ONGLETS> FPages{};
    std::array<QLabel *, NOMBRE_PANNEAUX_BARRE_STATUT> FPanneauxStatut{};
    QLabel *FPanneauSauvegardeAutomatique = nullptr;
    QLabel *FPanneauSauvegardeDemarrage = nullptr;
    QLabel *FPanneauSuiviSession = nullptr;
    widgets::TLibelleCoupe *FPanneauSauvegardeEnEchec = nullptr;
    QString FRaisonSuiviSession;
    QString FRaisonEchecSauvegarde;
    QLabel *FPanneauJournalActions = nullptr;
    QLabel *FPanneauNotesPersonnelles = nullptr;
    QTimer *FMinuterieSemainier = nullptr;

    QPointer<TPanelErreurDemarrage> FPanneauErreurDemarrage;
    QPointer<TPanelIdentiteEtablissement> FPanneauIdentite;
    QPointer<TPanelAssistantDemarrage> FPanneauAssistantDemarrage;
    QPointer<TPanelAssistantDemarrage> FPanneauCreationAnneeScolaire;
    QPointer<TPanelApresAssistantDemarrage> FPanneauApresAssistantDemarrage;
    QPointer<TPanelConsultationSansAnneeScolaire> FPanneauConsultationSansAnnee;
    QPointer<TPanelFichierDonneesIntrouvable> FPanneauFichierIntrouvable;
    QPointer<TPanelLienDonneesAutreCompte> FPanneauLienAutreCompte;
    QPointer<TFrameCreerSemainier> FPanneauCreerSemainier;
    QPointer<TFrameProgression> FPanneauProgression;
    TPanneauOnglet FPanneauPlanningHebdomadaire;
    TPanneauOnglet FPanneauSemainier;
    TPanneauOnglet FTableauDeBordAED;
    TPanneauOnglet FTableauDeBordPostes;
};

} // namespace thrx

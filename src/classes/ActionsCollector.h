#pragma once
// The action journal: what the user did, one entry per action (code, kind, user, remark,
// date-time). Stored with the data file, shown by the history screen, and the source of
// the "data modified" answer through its change counters, which every data (or display)
// action bumps whether or not the entry is kept; a tab change, or the tab set hidden, is
// journalled but changes nothing the data file holds, and bumps none.
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/InformationsBarrettePlanning.h"
#include "src/classes/parametres/EnumerationsParametres.h"
#include "src/classes/readWrite/ActionUtilisateur.h"
#include "zk/src/DateTime.h"
#include "zk/src/Types.h"
#include "zk/src/classes/TEnsembleGenerique.h"

#include <QChar>
#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

namespace thrx {

class IServicesFenetrePrincipale;
class TUtilisateur;
class TSurveillant;
class TPosteVieScolaire;
class TPlanningHebdomadaire;
class TBarrette;
class TGroupeAED;
class TBarretteExceptionnelle;

// The former action numbers that the journal still records as such (the numbers of the
// former enumeration that have no counterpart in the catalogue). Their categories and
// descriptions are TActionAssistant's.
enum class TActionDisponible : std::uint16_t {
    taChangementModeFonctionnement = 40,
    taChangementGranularite = 44,
    taActiverUtilisateur = 53,
    taSupprimerBarrettePlanningHebdomadaire = 97,
    taSupprimerBarretteSemainier = 98,
    taSupprimerPlusieursBarrettesPlanningHebdomadaire = 99,
    taSupprimerPlusieursBarrettesSemainier = 100,
    taAjouterBarrettePlanningHebdomadaire = 101,
    taAjouterBarretteSemainier = 102,
    taModifierPosteBarretteSemainier = 103,
    taModifierPosteBarrettePlanningHebdomadaire = 104,
    taAgrandirBarrettePlanningHebdomadaire = 105,
    taReduireBarrettePlanningHebdomadaire = 106,
    taAgrandirBarretteSemainier = 107,
    taReduireBarretteSemainier = 108,
    taDeplacerBarrettePlanningHebdomadaire = 109,
    taDeplacerBarretteSemainier = 110,
    taTransformerBarretteSemainierHorsContrat = 111,
    taAnnulerBarretteSemainierHorsContrat = 112,
    taRetaillerBarrettePlanningHebdomadaire = 113,
    taRetaillerBarretteSemainier = 114,
    taDupliquerBarretteSemainier = 121,
    taEtendreBarretteDerriereSemainier = 122,
    taEtendreBarretteDevantSemainier = 123,
    taEtendreBarretteDevantDerriereSemainier = 124,
    taFusionnerBarretteDerriereSemainier = 125,
    taFusionnerBarretteDevantSemainier = 126,
    taPermuterBarretteDerriereSemainier = 127,
    taPermuterBarretteDevantSemainier = 128,
    taTransformerBarretteSemainierEnAbsence = 129,
    taRetransformerAbsenceEnBarretteSemainier = 130,
    taSupprimerAbsenceSemainier = 131,
    taSupprimerEvenementExceptionnelSemainier = 132,
    taUndoBarrettesSemainier = 133,
    taRedoBarrettesSemainier = 134,
    taImporterBarrettesSemainier = 135,
    taModifierCoefficientBarretteSemainier = 136,
    taCopierDansPPBarretteSemainier = 137,
    taCollerDepuisPPBarretteSemainier = 138,
    taNuitsPlanningHebdomadaire = 139,
    taNuitsSemainier = 140,
    taPermuterNuitsSemainier = 141,
    taTransformerNuitSemainierEnAbsence = 142,
    taUndoBarrettesPlanningHebdomadaire = 156,
    taRedoBarrettesPlanningHebdomadaire = 157,
    taDupliquerAvantBarrettePlanningHebdomadaire = 158,
    taDupliquerApresBarrettePlanningHebdomadaire = 159,
    taDupliquerAvantApresBarrettePlanningHebdomadaire = 160,
    taCopierBarretteVersJour = 161,
    taCopierBarretteVersAutresJours = 162,
    taCopierPlusieursBarrettesVersJour = 163,
    taCopierPlusieursBarrettesVersAutresJours = 164,
    taCopierDansPPBarrettePlanningHebdomadaire = 165,
    taModifierCoefficientBarrettePlanningHebdomadaire = 166,
    taEtendreBarretteDerrierePlanningHebdomadaire = 167,
    taEtendreBarretteDevantPlanningHebdomadaire = 168,
    taEtendreBarretteDevantDerrierePlanningHebdomadaire = 169,
    taFusionnerBarretteDerrierePlanningHebdomadaire = 170,
    taFusionnerBarretteDevantPlanningHebdomadaire = 171,
    taPermuterBarretteDerrierePlanningHebdomadaire = 172,
    taPermuterBarretteDevantPlanningHebdomadaire = 173,
    taPermuterServicesPlanningHebdomadaire = 174,
    taRemplacerServicesPlanningHebdomadaire = 175,
    taCollerDepuisPPBarrettePlanningHebdomadaire = 176,
    taCopierServiceUnAEDVersJour = 177,
    taCopierServiceUnAEDVersAutresJours = 178,
    taPermuterNuitsPlanningHebdomadaire = 179,
    taMiseAJourListeAEDAffiches = 226,
    taMiseAJourListePostesAffiches = 227,
    taModeColorationBarrettes = 228,
    taModeAffichageInformationBarrettes = 229,
};

// Values of the journal's change counters at one moment: the data file and the
// autosave each keep the mark they last saved.
struct TMarqueModifications
{
    quint64 FDonnees = 0;
    quint64 FDonneesEtAffichage = 0;
};

class TActionsCollector : public zk::TEnsembleGenerique<TActionUtilisateur>
{
public:
    ZK_CLASSNAME(TActionsCollector)

    inline static constexpr int NOMBRE_MAXIMUM_ACTIONS_DEFAUT = 100;

    // Empty, no current user, collecting, at most 100 entries.
    TActionsCollector();
    // The same, stamping aUtilisateurCourant (not owned, may be null) on new entries.
    explicit TActionsCollector(const TUtilisateur *aUtilisateurCourant);
    // Reads a journal; the switch is off and the maximum 0 until
    // miseAJourParametresCollecte. The entries read are stale.
    explicit TActionsCollector(zk::IReadFlow &aFlux);
    ~TActionsCollector() override;

    void fixeUtilisateurCourant(const TUtilisateur *aUtilisateur) { FUtilisateurCourant = aUtilisateur; }
    const TUtilisateur *utilisateurCourant() const { return FUtilisateurCourant; }
    // Existing entries are trimmed only when the next entry is added.
    void miseAJourParametresCollecte(bool aCollecterActions, int aNombreMaximumActions);
    bool collecterActions() const { return FCollecterActions; }
    int nombreMaximumActions() const { return FNombreMaximumActions; }
    // The main window's notice (message 1027); nullptr = none. Not owned.
    void fixeServicesFenetrePrincipale(IServicesFenetrePrincipale *aServices) { FServices = aServices; }

    // Change counters: every data action bumps FDonnees, every data or display action
    // FDonneesEtAffichage, whether or not its entry is collected or later trimmed; the
    // tab change and the tab set's key bump neither.
    // Readable from any thread.
    TMarqueModifications marqueModifications() const;
    // Some data action (or display action, when aAussiActionGUI) since aMarque was taken.
    bool modifieDepuis(const TMarqueModifications &aMarque, bool aAussiActionGUI) const;

    // Some entry not yet written to or read from a file is of the data category (or of
    // the display category, when aAussiActionGUI).
    bool actionCategorieDonneesPresente(bool aAussiActionGUI) const;

    // Writes the journal alone as the whole file aChemin with the shift aDecalage,
    // atomically: on failure (thrown, with the flow's message) the previous file stays
    // as it was, and so do the stale flags. Once the file is in place, every entry is
    // stale. A link or another account's file at aChemin is left as it is: the write fails
    // and says so, with its owner.
    void sauverFichierBinaire(const QString &aChemin, int aDecalage) const;

    // A save of the data under way: until valide(), what the save does to the journal is
    // undone when this object goes, the entries it records (and the oldest ones they push
    // out) and the stale flags its writing sets, so that a save that failed leaves the
    // journal as it was. Meanwhile the journal only takes new entries. One at a time, on
    // the thread that edits the journal, which must outlive it.
    class TEssaiSauvegarde
    {
    public:
        explicit TEssaiSauvegarde(TActionsCollector &aJournal);
        ~TEssaiSauvegarde();
        TEssaiSauvegarde(const TEssaiSauvegarde &) = delete;
        TEssaiSauvegarde &operator=(const TEssaiSauvegarde &) = delete;
        // The save is complete: what it did to the journal stays.
        void valide();

    private:
        friend class TActionsCollector;
        TActionsCollector &FJournal;
        std::vector<bool> FPerimees;
        quint64 FNombreEntreesAjoutees;
        TElements FRetirees; // the oldest entries pushed out meanwhile, oldest first
        bool FValide = false;
    };

    // How many entries were ever added to this journal; marqueEcritesJusqua takes it.
    quint64 nombreEntreesAjoutees() const { return FNombreEntreesAjoutees; }
    // Marks stale the entries that were already in the journal when it had added
    // aNombreEntreesAjoutees entries: those a write that has completed since held.
    void marqueEcritesJusqua(quint64 aNombreEntreesAjoutees);

    // Queries: new lists of entries that stay owned by the journal, in journal order.
    std::vector<const TActionUtilisateur *> renvoieActions(zk::TDateTime aDate) const;
    // Trimmed filter, case ignored, matched against the code's description and the
    // entry's remark; tcaToutes wants the neutral, display and data categories.
    std::vector<const TActionUtilisateur *> renvoieActions(const QString &aDescriptionOuRemarque,
                                                           TCategoriesActions aCategorie) const;
    // The distinct days of the entries, in order of first appearance.
    std::vector<zk::TDateTime> renvoieListeDates() const;

    // Recording ---------------------------------------------------------------------
    // The core: every recorder ends here.
    void ajouteAction(const TUtilisateur *aUtilisateur, int aNumeroUnique, TStatusActionUtilisateur aStatus,
                      bool aForcerCollecte, const QString &aRemarque);

    void collectAction(TActionDisponible aCodeAction, const QString &aRemarque, TStatusActionUtilisateur aStatus,
                       bool aForcerCollecte);
    void collectAction(int aNumeroUnique, const QString &aRemarque, TStatusActionUtilisateur aStatus,
                       bool aForcerCollecte);
    void collectActionPublique(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte = false);
    void collectActionPublique(TActionDisponible aCodeAction, const QString &aRemarque, bool aForcerCollecte = false);
    void collectActionProtegee(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte = false);
    void collectActionPrivee(TActionDisponible aCodeAction, const QString &aRemarque, bool aForcerCollecte = false);
    void collectActionPrivee(int aNumeroUnique, const QString &aRemarque, bool aForcerCollecte = false);

    // Opening a screen.
    void actionOuvrirEcran01FenetrePrincipale();
    void actionOuvrirEcran04RestaurerFichierDonnees();
    void actionOuvrirEcran05ChoisirAnneeScolaire();
    void actionOuvrirEcran06PlagesHorairesQuotidiennes();
    void actionOuvrirEcran07ParametresMetier();
    void actionOuvrirEcran08CreerCalendrierScolaire();
    void actionOuvrirEcran09CreerPostesVieScolaire();
    void actionOuvrirEcran10CreerEquipe();
    void actionOuvrirEcran11CreerPoste();
    void actionOuvrirEcran11ModifierPoste(const TPosteVieScolaire &aPoste);
    void actionOuvrirEcran12CreerSurveillant();
    void actionOuvrirEcran12ModifierSurveillant(const TSurveillant &aAED);
    void actionPriveeOuvrirEcran13HistoriqueActions();
    void actionOuvrirEcran15DetailActiviteSurveillant(const TSurveillant &aAED);
    void actionOuvrirEcran16ExportationPlanningHebdomadaire();
    void actionOuvrirEcran17CreerPlusieursAED();
    void actionOuvrirEcran18VoirOrganisationHebdomadaireActuelle();
    void actionOuvrirEcran19AjouterPlanningHebdomadaire();
    void actionOuvrirEcran20ModifierPlanningHebdomadaire(const QString &aIntitulePlanning);
    void actionOuvrirEcran21RecupererFichierDonnees();
    void actionOuvrirEcran22PlanningHebdomadaireDetache(const TPlanningHebdomadaire &aPlanning);
    void actionOuvrirEcran23AjouterBarrettesPlanningHebdomadaire();
    void actionOuvrirEcran24ConfigurationApplication();
    void actionOuvrirEcran27AjouterModifierOuvertureEvenementExceptionnel(bool aOuverture);
    void actionOuvrirEcran30ConseilsDemarrage();
    void actionOuvrirEcran31RaccourcisClavier(const QString &aEcran);
    void actionPriveeOuvrirEcran35InformationsDeveloppement();
    void actionOuvrirEcran36AProposDe();
    void actionOuvrirEcran38SimulateurHoraireHebdomadaireTheorique();
    void actionOuvrirEcran39VoirCalendrierAnnuel();
    void actionOuvrirEcran40CalculateurReserveHoraire();
    void actionOuvrirEcran43InformationsTechniques();
    void actionOuvrirEcran45CreerFichesDePoste();
    void actionOuvrirEcran46CreerBilanInternat();
    void actionOuvrirEcran47CreerRapportActivite();

    // Program, files and web pages.
    void actionDemarrageProgramme();
    void actionQuitterProgramme();
    void actionMettreAJourVersNouvelleVersion(int aVersionMajeure, int aVersionMineure, int aVersionPatch,
                                              bool aVersionPortable);
    void actionCreationFichierDeDonnees();
    void actionChargementDonnees(const QString &aNomFichier);
    void actionSauvegardeDonnees(const QString &aNomFichier);
    void actionSauvegardeAutomatique();
    void actionRestaurerFichierDonnees(const QString &aNomFichier);
    void actionCopierFichierDonnees(const QString &aDestination);
    void actionRecupererFichierDonnees(const QString &aSource);
    void actionVoirVideoPresentation(const QString &aURL);
    void actionVoirAideEnLigne(const QString &aURL);
    void actionVoirPageAideVersionBeta(const QString &aURL);
    void actionVoirPageAideVersionPortable(const QString &aURL);
    void actionVoirTutorielsVideos(const QString &aURL);
    void actionVoirConditionsGeneralesUtilisation(const QString &aURL);
    void actionProtegeeRequeteNouvelleVersionDisponible(const QString &aURL);

    // Wizards, years, users, groups, posts, AED, plannings and board.
    void actionEtape1AssistantValidee();
    void actionEtape2AssistantValidee();
    void actionEtape3AssistantValidee();
    void actionEtape4AssistantValidee();
    void actionEtape5AssistantValidee();
    void actionEtape6AssistantValidee();
    void actionAssistantValide(bool aAssistantDemarrage);
    void actionMasquerMessageInformationsApresAssistant();
    void actionAssistantDemarrageReinitialise();
    void actionEtape1NouvelleAnneeScolaireValidee();
    void actionEtape2NouvelleAnneeScolaireValidee();
    void actionEtape3NouvelleAnneeScolaireValidee();
    void actionEtape4NouvelleAnneeScolaireValidee();
    void actionEtape5NouvelleAnneeScolaireValidee();
    void actionEtape6NouvelleAnneeScolaireValidee();
    void actionAssistantNouvelleAnneeScolaireAbandonne();
    void actionAjouterAnneeScolaire(const QString &aAnneeScolaire);
    void actionSupprimerAnneeScolaire(const QString &aAnneeScolaire);
    void actionActiverAnneeScolaire(const QString &aAnneeScolaire);
    void activerUtilisateur(const TUtilisateur &aUtilisateur);
    void actionAjouterGroupeAED(const TGroupeAED &aGroupeAED);
    void actionModifierNomGroupeAED(const QString &aAncienNom, const QString &aNouveauNom);
    void actionModifierCompositionGroupeAED(const TGroupeAED &aGroupeAED, int aAncienNombreAED);
    void actionSupprimerGroupeAED(const QString &aNom);
    void actionSupprimerTousLesGroupesAED(int aNombreGroupesAED);
    void actionAjouterPoste(const TPosteVieScolaire &aPoste);
    void actionModifierPoste(const TPosteVieScolaire &aPoste);
    void actionSupprimerPoste(const QString &aDescription);
    void actionAjouterPostes(int aNombrePostes);
    void actionSupprimerListePostes();
    void actionColorerAutomatiquementPostes();
    void actionUndoColorerAutomatiquementPostes();
    void actionSauverPostesDansFichier(const QString &aNomFichier);
    void actionCopierListeDansPressePapiers();
    void actionChargerListePostesDepuisFichier();
    void actionCollerListePostesDepuisListePostesHabituels();
    void actionCollerListePostesDepuisPressePapiers();
    void actionAjouterAED(const TSurveillant &aAED);
    // aDetail: service share in percent -> number of AED; the remark lists the largest
    // shares first.
    void actionAjouterPlusieursAED(const std::map<int, int> &aDetail);
    void actionDupliquerAED(const TSurveillant &aAED);
    void actionSupprimerAED(const QString &aDescription);
    void actionDesactiverAED(const TSurveillant &aAED);
    void actionReactiverAED(const TSurveillant &aAED);
    void actionModifierAED(const TSurveillant &aAED, const QString &aAncienNomPrenom);
    void actionModifierCouleurPersonnaliseeAED(const TSurveillant &aAED);
    void actionSupprimerListeAED();
    void actionColorerAutomatiquementAED();
    void actionUndoColorerAutomatiquementAED();
    void actionSauverAEDDansFichier(const QString &aNomFichier);
    void actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                           const TPlanningHebdomadaire &aPlanningSource);
    void actionAjouterPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, zk::TDateTime aDateInitiale);
    void actionSupprimerPlanningHebdomadaire(const QString &aDescription);
    void actionModifierNomPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, const QString &aAncienIntitule);
    void actionModifierCommentairePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                       const QString &aAncienCommentaire);
    void actionVerrouillerDeverrouillerPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void actionChoisirPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void actionChargerOrganisationHebdomadaireDepuisFichier(const QString &aNomFichier);
    void actionSauverOrganisationHebdomadaireDansFichier(const QString &aNomFichier);
    void actionModifierOrganisationHebdomadaire();
    void actionAjouterEvenementExceptionnel(const TBarretteExceptionnelle &aEvenementExceptionnel);
    void actionModifierEvenementExceptionnel(const TBarretteExceptionnelle &aEvenementExceptionnel);
    void actionSupprimerEvenementExceptionnel(const QString &aMessage);
    void actionAjouterOuvertureExceptionnelle(const TBarretteExceptionnelle &aOuvertureExceptionnelle);
    void actionModifierOuvertureExceptionnelle(const TBarretteExceptionnelle &aOuvertureExceptionnelle);
    void actionSupprimerOuvertureExceptionnelle(const QString &aMessage);
    void actionCreerSemainier(const TPlanningHebdomadaire &aPlanning, zk::TDateTime aDateDebut, zk::TDateTime aDateFin);
    void actionSupprimerSemainier();
    void actionAfficherSemaineSuivante(zk::TDateTime aDate);
    void actionAfficherSemainePrecedente(zk::TDateTime aDate);
    void actionAfficherSemaineCourante(zk::TDateTime aDate);
    void actionAfficherPremiereSemaine(zk::TDateTime aDate);
    void actionAfficherDerniereSemaine(zk::TDateTime aDate);
    void actionChoisirSemaineAffichee(zk::TDateTime aDate);
    void changementModeDeFonctionnement(TModesFonctionnement aModeFonctionnement);

    // Exports and their headers and footers.
    void actionExporterFichePostes(const QString &aNomFichier, int aNombreFiches);
    void actionExporterRapportActivite(const QString &aNomFichier, int aNombreRapports);
    void actionExporterBilanInternat(const QString &aNomFichier);
    void actionExporterPlanningHebdomadaire(const QString &aNomFichier);
    void actionModifierHeaderFooterFichePostes(bool aHeader, TPositionHeaderFooter aPosition,
                                               THeaderFooterFichePoste aHeaderFooter);
    void actionModifierHeaderFooterBilanInternat(bool aHeader, TPositionHeaderFooter aPosition,
                                                 THeaderFooterBilanInternat aHeaderFooter);
    void actionModifierHeaderFooterExportationPlanning(bool aHeader, TPositionHeaderFooter aPosition,
                                                       TTypeHeaderFooterExportationPlanning aHeaderFooter);
    void actionModifierHeaderFooterRapportActivite(bool aHeader, TPositionHeaderFooter aPosition,
                                                   THeaderFooterRapportActivite aHeaderFooter);
    void actionModifierHeaderFooterFichePostes(bool aHeader, TPositionHeaderFooter aPosition, const QString &aValeur);
    void actionModifierHeaderFooterBilanInternat(bool aHeader, TPositionHeaderFooter aPosition, const QString &aValeur);
    void actionModifierHeaderFooterExportationPlanning(bool aHeader, TPositionHeaderFooter aPosition,
                                                       const QString &aValeur);
    void actionModifierHeaderFooterRapportActivite(bool aHeader, TPositionHeaderFooter aPosition,
                                                   const QString &aValeur);

    // Settings and display.
    void actionPriveeModificationParametres(TSetParametresApplication aSetParametresApplication);
    void actionPriveeChangementOnglet(int aAncienIndex, int aNouveauIndex);
    // The main window's key O, that hides or shows the tab set.
    void actionToucheMasquerOnglets();
    void actionMinimiserPanneauResumeServices();
    void actionMaximiserPanneauResumeServices();
    void actionRetaillerPanneauResumeServices(bool aPlanning, int aLargeur);
    void actionAfficherMasquerPanneauResumeServices(bool aVisible);
    void actionChangementArrondiColonne(bool aModePlanningHebdomadaire, const QString &aIntituleColonne,
                                        TTypeArrondiPourcentage aNouvelArrondi);
    void actionChangementOrdreColonne(bool aModePlanningHebdomadaire, const QString &aIntituleColonne,
                                      int aNouvelIndiceColonne);
    void actionChangementVisibiliteColonnes(bool aModePlanningHebdomadaire, const QString &aIntituleColonne,
                                            zk::TVisibilite aVisibilite);
    void actionDetacherPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void actionFermeturePlanningHebdomadaireDetache(const TPlanningHebdomadaire &aPlanning);
    void changementGranularite(TGranularites aNouvelleGranularite);
    void miseAJourListeAEDAffiches();
    void miseAJourListePostesAffiches();
    void modeColorationBarrettes(const QString &aDescription);
    void modeAffichageInformationBarrettes(const QString &aDescription);
    void actionZoomParDefaut();
    void actionZoomPlus();
    void actionZoomMoins();
    void actionZoomOccuperTouteLaLargeur();
    void actionZoomOccuperTouteLaHauteur();
    void actionZoomAgrandirLargeurColonnes();
    void actionZoomDiminuerLargeurColonnes();
    void actionZoomAgrandirHauteurLignes();
    void actionZoomDiminuerHauteurLignes();
    void actionZoomVerrouillerDeverrouiller();
    void actionToucheShiftFlecheGauche();
    void actionToucheShiftFlecheDroite();
    void actionToucheShiftFlecheHaut();
    void actionToucheShiftFlecheBas();
    // aRaccourci: the key's characters ({'H', 'h'}, {'+'}, {'/', ':'}, {' '} ...). A set
    // that names no shortcut records nothing.
    void actionToucheRaccourci(const QSet<QChar> &aRaccourci, bool aCtrl);

    // Bars ("semainier": the working-week board, otherwise a weekly planning).
    void supprimerBarrette(bool aSemainier, const QString &aRemarque);
    void supprimerPlusieursBarrettes(bool aSemainier, const QString &aRemarque);
    void ajouterBarrette(bool aSemainier, const QString &aRemarque);
    void modifierPosteBarrette(bool aSemainier, const QString &aRemarque, const TPosteVieScolaire *aAncienPoste,
                               const TPosteVieScolaire *aNouveauPoste);
    void agrandirReduireBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                 const TPosteVieScolaire *aPoste, int aNombreMinutes, TBoutBarrette aDebut,
                                 TSensRedimensionnement aAgrandir);
    void deplacerBarrette(bool aSemainier, const QString &aRemarque);
    void modifierJourBarrette(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId, zk::TJours aNouveauJour);
    void retaillerBarrette(bool aSemainier, const QString &aRemarque);
    void dupliquerAvantBarretteSemainier(qint64 aBarretteID);
    void dupliquerApresBarretteSemainier(qint64 aBarretteID);
    void dupliquerAvantApresBarretteSemainier(qint64 aBarretteID);
    void etendreBarretteDerriereSemainier(qint64 aBarretteID);
    void etendreBarretteDevantSemainier(qint64 aBarretteID);
    void etendreBarretteDevantDerriereSemainier(qint64 aBarretteID);
    void fusionnerBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId, bool aAvant);
    // tdAvantApres records nothing.
    void permuterAvecBarretteSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2, TTypeDirection aDirection);
    void transformerBarretteSemainierEnAbsence(qint64 aIdBarrette, zk::TDateTime aDate, const TSurveillant &aAED,
                                               TMotifAbsences aMotif, bool aBarretteJour);
    void retransformerAbsenceEnBarrette(qint64 aIdBarretteAbsence, TMotifAbsences aMotif, zk::TDateTime aDate);
    void modifierCoefficientBarretteSemainier(qint64 aIdBarrette, float aAncienCoefficient, float aNouveauCoefficient);
    void copierDansPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                       const TPosteVieScolaire *aPoste);
    void collerDepuisPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                         const TPosteVieScolaire *aPoste);
    void undoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void redoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void dupliquerBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                               qint64 aAEDId, bool aAvant);
    void dupliquerBarretteAvantEtApresPlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdBarretteAvant,
                                                           qint64 aIdBarretteApres, qint64 aIdPlanning, qint64 aAEDId);
    void copierBarretteVersJour(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId, zk::TJours aJour);
    void copierBarretteVersAutresJours(qint64 aIdBarrette, qint64 aIdPlanning, zk::TJours aJourExclu);
    void copierPlusieursBarrettesVersJour(qint64 aIdPlanning, zk::TJours aJourDepart, zk::TJours aJourDestination);
    void copierPlusieursBarrettesVersAutresJours(qint64 aIdPlanning, zk::TJours aJourExclu);
    void copierDansPPBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                                  const TSurveillant &aAED, const TPosteVieScolaire *aPoste);
    void modifierCoefficientBarrette(const TInformationsBarrettePlanning &aInfosBarrettePlanning,
                                     float aAncienCoefficient, float aNouveauCoefficient);
    // aNouvelleHeureDebut, aNouvelleHeureFin: minutes of the day.
    void modifierEtendueBarrette(const TInformationsBarrettePlanning &aInfosBarrettePlanning, int aNouvelleHeureDebut,
                                 int aNouvelleHeureFin, TTypeDirection aDirection);
    void fusionnerBarrette(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning, qint64 aAEDId,
                           bool aAvant);
    // tdAvantApres records nothing.
    void permuterAvecBarrette(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning, TTypeDirection aDirection);
    void permuterServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2, qint64 aIdPlanning);
    void permuterServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                    zk::TJours aJour, qint64 aIdPlanning);
    void remplacerServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                               qint64 aIdPlanning);
    void remplacerServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                     zk::TJours aJour, qint64 aIdPlanning);
    void collerDepuisPPBarrettePlanningHebdomadaire(const TInformationsBarrettePlanning &aInfosBarrettePlanning,
                                                    const TPosteVieScolaire *aPoste);
    void copierServiceUnAEDVersJour(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourDepart,
                                    zk::TJours aJourDestination);
    void copierServiceUnAEDVersAutresJours(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourExclu);

private:
    // The core; aCompte false: an action that changes nothing the data file holds, kept
    // in the journal but no change to save.
    void enregistre(const TUtilisateur *aUtilisateur, int aNumeroUnique, TStatusActionUtilisateur aStatus,
                    bool aForcerCollecte, const QString &aRemarque, bool aCompte);
    void collectePriveeSansModification(int aNumeroUnique, const QString &aRemarque);
    void collectePublique(int aNumeroUnique, const QString &aRemarque = QString());
    void collectePrivee(int aNumeroUnique, const QString &aRemarque = QString());
    void collecteBarrette(TActionDisponible aCodeAction, const QString &aRemarque);
    // Each entry's stale flag, in journal order, and the same flags set back.
    std::vector<bool> drapeauxPerimee() const;
    void retablitDrapeauxPerimee(const std::vector<bool> &aPerimees) const;
    // Removes the aNombre oldest entries; a save under way keeps them until it is over.
    void retireLesPlusAnciennes(int aNombre);
    void annuleEssai(TEssaiSauvegarde &aEssai);

    const TUtilisateur *FUtilisateurCourant = nullptr;
    bool FCollecterActions = true;
    int FNombreMaximumActions = NOMBRE_MAXIMUM_ACTIONS_DEFAUT;
    IServicesFenetrePrincipale *FServices = nullptr;
    std::atomic<quint64> FCompteurDonnees{0};
    std::atomic<quint64> FCompteurDonneesEtAffichage{0};
    quint64 FNombreEntreesAjoutees = 0;
    TEssaiSauvegarde *FEssai = nullptr;
};

} // namespace thrx

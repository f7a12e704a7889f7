#pragma once
// The events dispatcher: the views announce every change they make to the model here,
// one method per kind of change. The dispatcher hands the change on to every registered
// object that implements the matching listener interface, in registration order, on the
// caller's thread, then records the change in the action journal.
//
// Each event walks a snapshot of the listeners taken when it starts, so a listener may
// register or deregister objects during the walk: an object registered meanwhile waits
// for the next event, an object deregistered meanwhile is not called any more.
// When a listener throws, the walk stops, the journal still records the change and the
// exception goes on to the announcing view; only miseAJourParametres catches, traces and
// goes on with the next listener.
//
// Main thread only; no lock.
#include "src/classes/ModesFonctionnement.h"
#include "src/classes/modele/Enumerations.h"
#include "src/classes/modele/Interfaces.h"

#include "zk/src/DateTime.h"
#include "zk/src/Interfaces.h"
#include "zk/src/Types.h"

#include <QString>

#include <map>
#include <vector>

namespace thrx {

class TActionsCollector;
class TBarrette;
class TPlanningHebdomadaire;
class TPosteVieScolaire;
class TSurveillant;

// An AED put on a night, or taken off it; "false" value first (zk/src/Types.h).
enum class TPositionnementNuit : bool { supprime, positionne };

class TEvenementsDispatcher
{
public:
    // aActionsCollector: the journal of the program data, not owned; it must outlive
    // the dispatcher.
    explicit TEvenementsDispatcher(TActionsCollector &aActionsCollector);
    ~TEvenementsDispatcher();
    TEvenementsDispatcher(const TEvenementsDispatcher &) = delete;
    TEvenementsDispatcher &operator=(const TEvenementsDispatcher &) = delete;

    // Registers aObjet (not owned, not null) at the end of the list; registering it
    // again has no effect. An object implementing several interfaces is registered once.
    void referenceObject(IEcouteur *aObjet);
    // Removes aObjet from the list; an object that is not registered, or null, is only
    // traced. Never throws.
    void dereferenceObject(IEcouteur *aObjet) noexcept;
    // The registered objects, in registration order.
    const std::vector<IEcouteur *> &objetsReferences() const { return FListeObjets; }

    // AED -------------------------------------------------------------------------
    void ajouterAED(const TSurveillant &aAED);
    void dupliquerAED(const TSurveillant &aAED);
    // aDetail: service share in percent -> number of AED added.
    void ajouterPlusieursAED(const zk::TListeIdentifiants &aListeIdentifiants, const std::map<int, int> &aDetail);
    void modifierAED(const TSurveillant &aAED, const QString &aAncienNomPrenom);
    void supprimerAED(qint64 aId, const QString &aDescription);
    void modifierCouleurPersonnaliseeAED(const TSurveillant &aAED);
    void modifierAutomatiquementCouleursAED();
    void undoCouleursAED();
    void modificationCriteresCalculHoraire();
    void desactiverAED(const TSurveillant &aAED);
    void reactiverAED(const TSurveillant &aAED);

    // Posts -----------------------------------------------------------------------
    void ajouterPoste(const TPosteVieScolaire &aPoste);
    void ajouterPostes(const zk::TListeIdentifiants &aListeIdentifiants);
    void modifierPoste(const TPosteVieScolaire &aPoste);
    // The listeners are told only when aAppellerInterface; the journal records in every case.
    void supprimerPoste(qint64 aId, const QString &aDescription, bool aAppellerInterface);
    void supprimerPostes(const zk::TListeIdentifiants &aListeIdentifiants);
    void modifierCouleursPostes();
    void undoCouleursPostes();

    // Weekly plannings, board, mode, settings and service summary --------------------
    void ajouterPlanningHebdomadaireVide(const TPlanningHebdomadaire &aPlanning);
    void ajouterPlanningHebdomadaireAPartirAutre(const TPlanningHebdomadaire &aPlanning,
                                                 const TPlanningHebdomadaire &aPlanningSource);
    void ajouterPlanningHebdomadaireAPartirSemaineSemainier(const TPlanningHebdomadaire &aPlanning,
                                                            zk::TDateTime aDateInitiale);
    void supprimerPlanningHebdomadaire(qint64 aId, const QString &aDescription);
    // aPlanning already holds its new title and comment; each one that changed (exact,
    // case-sensitive comparison) is recorded.
    void modifierInformationsPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                  const QString &aAncienIntitule, const QString &aAncienCommentaire);
    void choisirPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void miseAJourPlanningHebdomadaireSource(qint64 aId);
    void miseAJourPlanningHebdomadaireDetache(qint64 aId);
    void apresCreationSemainier(const TPlanningHebdomadaire &aPlanningHebdomadaire, zk::TDateTime aDateDebut,
                                zk::TDateTime aDateFin);
    void apresSuppressionSemainier();
    void fixeModeFonctionnement(TModesFonctionnement aModeFonctionnement);
    // Every listener is called even when an earlier one throws (traced).
    void miseAJourParametres(TSetParametresApplication aSetParametres,
                             TSetDetailChangementParametresApplication aDetailChangementParametres);
    void arrondiColonneModifie(bool aSemainier);
    void visibiliteColonneModifiee(bool aSemainier);
    void ordreAffichageColonnesModifie(bool aSemainier);
    // The status bar's listener shows the text (nothing is recorded).
    void miseAJourStatusBar(const QString &aAutreInformation);

    // One bar. aSemainier: the working-week board; aPlanning null on the board.
    // aPoste null: a bar without post. ----------------------------------------------
    void ajouterBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDId, const QString &aDescription,
                         TTypeBarrette aTypeBarrette, qint64 aPlanningId);
    void supprimerBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDId, const QString &aDescription,
                           TTypeBarrette aTypeBarrette, qint64 aPlanningId);
    void supprimerPlusieursBarrettes(bool aSemainier, const QString &aDescription, qint64 aIdPlanning);
    void deplacerBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                          const TPosteVieScolaire *aPoste, const TPlanningHebdomadaire *aPlanning);
    void retaillerBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                           const TPosteVieScolaire *aPoste, const TPlanningHebdomadaire *aPlanning);
    void agrandirReduireBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                                 const TPosteVieScolaire *aPoste, int aNombreMinutes, TBoutBarrette aAuDebut,
                                 TSensRedimensionnement aAgrandir, const TPlanningHebdomadaire *aPlanning);
    void modifierPosteBarrette(bool aSemainier, const TBarrette &aBarrette, const TSurveillant &aAED,
                               const TPosteVieScolaire *aAncienPoste, const TPosteVieScolaire *aNouveauPoste,
                               const TPlanningHebdomadaire *aPlanning);
    void modifierCoefficientBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning,
                                                         const TBarrette &aBarrette, const TSurveillant &aAED,
                                                         float aAncienCoefficient, float aNouveauCoefficient);
    void modifierCoefficientBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId, float aAncienCoefficient,
                                              float aNouveauCoefficient);
    // aNouvelleHeureDebut, aNouvelleHeureFin: minutes of the day.
    void modifierEtendueBarrette(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                 const TSurveillant &aAED, int aNouvelleHeureDebut, int aNouvelleHeureFin,
                                 TTypeDirection aDirection);
    void modifierJourBarrette(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId, zk::TJours aNouveauJour);
    void etendreDerriereBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId);
    void etendreDevantBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId);
    void etendreDevantDerriereBarretteSemainier(qint64 aIdBarrette, qint64 aAEDId);
    // A board bar put out of contract or back under it (aBarrette holds its new state).
    void apresChangementBarretteHorsContrat(const TBarrette &aBarrette, const TSurveillant &aAED,
                                            const TPosteVieScolaire *aPoste);
    void collerDepuisPPBarrettePlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning, const TBarrette &aBarrette,
                                                    const TSurveillant &aAED, const TPosteVieScolaire *aPoste);
    void collerDepuisPPBarretteSemainier(const TBarrette &aBarrette, const TSurveillant &aAED,
                                         const TPosteVieScolaire *aPoste);
    void copierBarretteVersJour(qint64 aIdBarrette, qint64 aIdPlanning, qint64 aAEDId, zk::TJours aJour);
    // The listeners get the new bar's id.
    void dupliquerAvantBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                                    qint64 aAEDId);
    void dupliquerApresBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning,
                                                    qint64 aAEDId);
    // The listeners get the id of the bar that was duplicated.
    void dupliquerAvantBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId);
    void dupliquerApresBarretteSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId);
    void dupliquerAvantApresBarretteSemainier(qint64 aIdBarrette, qint64 aIdBarretteAvant, qint64 aIdBarretteApres,
                                              qint64 aAEDId);
    void fusionnerBarretteAvant(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning, qint64 aAEDId);
    void fusionnerBarretteApres(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aIdPlanning, qint64 aAEDId);
    void fusionnerBarretteAvantSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId);
    void fusionnerBarretteApresSemainier(qint64 aIdBarrette, qint64 aIdNouvelleBarrette, qint64 aAEDId);
    void transformerBarretteSemainierEnAbsence(qint64 aIdBarrette, zk::TDateTime aDate, const TSurveillant &aAED,
                                               TMotifAbsences aMotif, bool aBarretteJour);
    // Recorded only: the views refresh on their own.
    void retransformerAbsenceEnBarrette(qint64 aIdBarretteAbsence, TMotifAbsences aMotif, zk::TDateTime aDate);

    // Many bars of a weekly planning ---------------------------------------------------
    void copierBarretteVersAutresJours(qint64 aIdBarrette, qint64 aIdPlanning, zk::TJours aJourExclu);
    void copierPlusieursBarrettesVersJour(qint64 aIdPlanning, zk::TJours aJourDepart, zk::TJours aJourDestination);
    void copierPlusieursBarrettesVersAutresJours(qint64 aIdPlanning, zk::TJours aJourExclu);
    void copierServiceUnAEDVersJour(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourDepart,
                                    zk::TJours aJourDestination);
    void copierServiceUnAEDVersAutresJours(qint64 aIdPlanning, qint64 aIdAED, zk::TJours aJourExclu);
    void dupliquerAvantApresBarrettePlanningHebdomadaire(qint64 aIdBarrette, qint64 aIdBarretteAvant,
                                                         qint64 aIdBarretteApres, qint64 aIdPlanning, qint64 aAEDId);
    void permuterAvecBarretteDevant(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning);
    void permuterAvecBarretteDerriere(qint64 aIdBarrette1, qint64 aIdBarrette2, qint64 aIdPlanning);
    void permuterServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2, qint64 aIdPlanning);
    void permuterServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                    zk::TJours aJour, qint64 aIdPlanning);
    void remplacerServicesPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                               qint64 aIdPlanning);
    void remplacerServicesUnJourPlanningHebdomadaire(const TSurveillant &aAED1, const TSurveillant &aAED2,
                                                     zk::TJours aJour, qint64 aIdPlanning);
    void undoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);
    void redoBarrettesPlanningHebdomadaire(const TPlanningHebdomadaire &aPlanning);

    // Many bars of the board -----------------------------------------------------------
    void importerBarrettesSemainier();
    void permuterAvecBarretteDevantSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2);
    void permuterAvecBarretteDerriereSemainier(qint64 aIdBarrette1, qint64 aIdBarrette2);
    void undoBarrettesSemainier();
    void redoBarrettesSemainier();

    // Nights (aPlanning null on the board; aAEDSauf null: no AED kept) ------------------
    void apresChangementPositionnementNuit(const TSurveillant &aAED, const TJDate &aJDate,
                                           TPositionnementNuit aPositionne, bool aSemainier,
                                           const TPlanningHebdomadaire *aPlanning);
    void apresChangementPositionnementNuits(const TSurveillant &aAED, TPositionnementNuit aPositionne, bool aSemainier,
                                            const TPlanningHebdomadaire *aPlanning);
    void apresSuppressionTousLesAEDSurUneNuit(const TJDate &aJDate, bool aSemainier,
                                              const TPlanningHebdomadaire *aPlanning, const TSurveillant *aAEDSauf);
    void apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier, const TPlanningHebdomadaire *aPlanning,
                                                   const TSurveillant *aAEDSauf);
    void apresSuppressionToutesLesNuits(bool aSemainier, const TPlanningHebdomadaire *aPlanning);
    void apresSuppressionToutesLesNuitsSauf(const TJDate &aJDateSauf, bool aSemainier,
                                            const TPlanningHebdomadaire *aPlanning);
    void apresPermutationNuits(const TSurveillant &aAED1, const TSurveillant &aAED2, bool aSemainier,
                               const TPlanningHebdomadaire *aPlanning);

private:
    // Calls aAppel(I &) on each object of a snapshot of the list that implements I and
    // is still registered when its turn comes.
    template <typename I, typename Appel>
    void parcourt(Appel &&aAppel);
    // parcourt, then aEnregistrement (the journal), which runs even when a listener
    // threw; the listener's exception then goes on.
    template <typename I, typename Appel, typename Enregistrement>
    void diffuse(Appel &&aAppel, Enregistrement &&aEnregistrement);
    // A day bar changed: diffuse with the bar listeners' call for that change.
    template <typename Enregistrement>
    void diffuseModificationBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId,
                                     TTypeModificationBarrette aModification, qint64 aIdPlanning,
                                     Enregistrement &&aEnregistrement);
    // A day bar was added: diffuse with the bar listeners' call for it.
    template <typename Enregistrement>
    void diffuseAjoutBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId, qint64 aIdPlanning,
                              Enregistrement &&aEnregistrement);
    // A bar was taken away: diffuse with the bar listeners' call for it.
    template <typename Enregistrement>
    void diffuseSuppressionBarrette(bool aSemainier, qint64 aIdBarrette, qint64 aAEDId, TTypeBarrette aTypeBarrette,
                                    qint64 aIdPlanning, Enregistrement &&aEnregistrement);
    // The bars of a weekly planning changed together: diffuse with that call.
    template <typename Enregistrement>
    void diffuseChangementPlanning(qint64 aIdPlanning, Enregistrement &&aEnregistrement);
    // Night events: listeners, then a public entry (139 planning, 140 board) with the
    // remark aRemarque() builds.
    template <typename Appel, typename Remarque>
    void diffuseNuit(bool aSemainier, Appel &&aAppel, Remarque &&aRemarque);
    bool estReference(const IEcouteur *aObjet) const;

    // The listeners in registration order; not owned.
    std::vector<IEcouteur *> FListeObjets;
    TActionsCollector *FActionsCollector;
};

} // namespace thrx

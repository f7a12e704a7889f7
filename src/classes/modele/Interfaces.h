#pragma once
// The listener interfaces through which the views learn of changes to the model.
//
// A view object implements any number of them. Every interface derives (virtually) from
// IEcouteur, so an object is registered once, as an IEcouteur, and asked for each
// interface with interfaceDe<I>() (dynamic_cast): the answer is the object's interface
// or nullptr, lent for the call. No interface pointer owns the object: the objects are
// view components whose owners manage their lifetime.
//
// Identifiers are the 64-bit identifiers of the model objects; -1 stands for "no
// object". aSemainier is true when the change concerns the working-week board, false
// when it concerns a weekly planning. Lists and texts are lent for the call.
//
// The model calls IEvenementsProgression itself (generation of the working-week board);
// the main window and the views call IEvenementsProgression, I_apresChangementSemaine,
// IEvenementsBarreStatus and IFenetrePlanningHebdomadaireDetache directly; the events
// dispatcher calls the others.
#include "src/classes/modele/Enumerations.h"

#include "zk/src/Interfaces.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <type_traits>

namespace thrx {

// The operating mode of the main window (services layer, ModesFonctionnement.h).
enum class TModesFonctionnement : std::uint8_t;

class IEcouteur
{
public:
    virtual ~IEcouteur() = default;
};

// The interface I of aObjet, or nullptr when it does not implement it.
template <typename I>
I *interfaceDe(IEcouteur *aObjet)
{
    static_assert(std::is_base_of_v<IEcouteur, I>);
    return dynamic_cast<I *>(aObjet);
}

class IEvenementsPanneauResumeServices : public virtual IEcouteur
{
public:
    virtual void I_arrondiColonneModifie(bool aSemainier) = 0;
    virtual void I_visibiliteColonneModifiee(bool aSemainier) = 0;
    virtual void I_ordreAffichageColonnesModifie(bool aSemainier) = 0;
};

class IEvenementsAED : public virtual IEcouteur
{
public:
    virtual void I_apresAjoutAED(qint64 aId) = 0;
    virtual void I_apresAjoutPlusieursAED(const zk::TListeIdentifiants &aListeIdentifiants) = 0;
    virtual void I_apresModificationAED(qint64 aId) = 0;
    virtual void I_apresSuppressionAED(qint64 aId) = 0;
    virtual void I_apresModificationCouleursAED() = 0;
    virtual void I_apresUndoCouleursAED() = 0;
    virtual void I_apresModificationCriteresCalculHoraire() = 0;
    virtual void I_apresDesactivationAED(qint64 aId) = 0;
    virtual void I_apresReactivationAED(qint64 aId) = 0;
};

class IEvenementsPoste : public virtual IEcouteur
{
public:
    virtual void I_apresAjoutPoste(qint64 aId) = 0;
    virtual void I_apresAjoutPostes(const zk::TListeIdentifiants &aListeIdentifiants) = 0;
    virtual void I_apresModificationPoste(qint64 aId) = 0;
    virtual void I_apresSuppressionPoste(qint64 aId) = 0;
    virtual void I_apresSuppressionPostes(const zk::TListeIdentifiants &aListeIdentifiants) = 0;
    virtual void I_apresModificationCouleursPostes() = 0;
    virtual void I_apresUndoCouleursPostes() = 0;
};

class IEvenementsPlanningHebdomadaire : public virtual IEcouteur
{
public:
    virtual void I_apresAjoutPlanningHebdomadaire(qint64 aId) = 0;
    virtual void I_apresSuppressionPlanningHebdomadaire(qint64 aId) = 0;
    virtual void I_apresRenommagePlanningHebdomadaire(qint64 aId, const QString &aAncienIntitule,
                                                      const QString &aNouvelIntitule) = 0;
    virtual void I_apresSelectionNouveauPlanningHebdomadaire(qint64 aId) = 0;
    virtual void I_miseAJourPlanningHebdomadaireSource(qint64 aId) = 0;
    virtual void I_miseAJourPlanningHebdomadaireDetache(qint64 aId) = 0;
};

class IEvenementsBarrettes : public virtual IEcouteur
{
public:
    virtual void I_apresSuppressionBarrettes(bool aSemainier, qint64 aPlanningId) = 0;
    virtual void I_apresSuppressionBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                            TTypeBarrette aTypeBarrette, qint64 aPlanningId) = 0;
    virtual void I_apresAjoutBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID, TTypeBarrette aTypeBarrette,
                                      qint64 aPlanningId) = 0;
    virtual void I_apresModificationBarrette(bool aSemainier, qint64 aBarretteId, qint64 aAEDID,
                                             TTypeModificationBarrette aTypeModification, TTypeBarrette aTypeBarrette,
                                             qint64 aPlanningId) = 0;
};

class IEvenementsBarrettePlanningHebdomadaire : public virtual IEcouteur
{
public:
    virtual void I_apresAjoutBarrettesPlanningHebdomadaire(qint64 aIdPlanning) = 0;
    virtual void I_apresChangementBarrettesPlanningHebdomadaire(qint64 aIdPlanning) = 0;
    virtual void I_apresUndoRedoBarrettesPlanningHebdomadaire(qint64 aIdPlanning) = 0;
};

class IEvenementsBarretteSemainier : public virtual IEcouteur
{
public:
    virtual void I_apresAjoutBarrettesSemainier() = 0;
    virtual void I_apresChangementBarrettesSemainier() = 0;
    virtual void I_apresUndoRedoBarrettesSemainier() = 0;
};

class IEvenementsNuit : public virtual IEcouteur
{
public:
    virtual void I_apresChangementPositionnementNuit(qint64 aAEDId, const TJDate &aJDate, bool aPositionne,
                                                     bool aSemainier, qint64 aPlanningId) = 0;
    virtual void I_apresChangementPositionnementNuits(qint64 aAEDId, bool aPositionne, bool aSemainier,
                                                      qint64 aPlanningId) = 0;
    virtual void I_apresSuppressionTousLesAEDSurUneNuit(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId,
                                                        qint64 aAEDIdSauf) = 0;
    virtual void I_apresSuppressionsTousLesAEDToutesLesNuits(bool aSemainier, qint64 aPlanningId,
                                                             qint64 aAEDIdSauf) = 0;
    virtual void I_apresSuppressionToutesLesNuits(bool aSemainier, qint64 aPlanningId) = 0;
    virtual void I_apresSuppressionToutesLesNuitsSaufUne(const TJDate &aJDate, bool aSemainier, qint64 aPlanningId) = 0;
    virtual void I_apresPermutationNuits(qint64 aAEDId1, qint64 aAEDId2, bool aSemainier, qint64 aPlanningId) = 0;
};

class IEvenementsSemainier : public virtual IEcouteur
{
public:
    virtual void I_apresCreationSemainier(qint64 aIdPlanningHebdomadaire) = 0;
    virtual void I_apresSuppressionSemainier() = 0;
    // Called by the views directly, not by the dispatcher.
    virtual void I_apresChangementSemaine(const QDate &aDate) = 0;
};

class IEvenementsModeFonctionnement : public virtual IEcouteur
{
public:
    virtual void I_fixeModeFonctionnement(TModesFonctionnement aModeFonctionnement) = 0;
};

// The progress panel of the main window. Called on the main thread.
class IEvenementsProgression : public virtual IEcouteur
{
public:
    // Shows a progress panel of aNombreEtapes steps with the message, unless one is
    // already shown, and disables the tabs and the menus "Fichier", "Aide" and
    // "Année scolaire" meanwhile.
    virtual void I_initialiseProgression(int aNombreEtapes, const QString &aMessageInformations) = 0;
    // One step further when a panel is shown; nothing otherwise.
    virtual void I_avancementProgression() = 0;
    // Removes the panel when one is shown and enables the tabs and menus again.
    virtual void I_termineProgression() = 0;
};

class IEvenementsBarreStatus : public virtual IEcouteur
{
public:
    virtual void I_miseAJourStatusBar(const QString &aAutreInformation) = 0;
};

// The detached window of a weekly planning.
class IFenetrePlanningHebdomadaireDetache : public virtual IEcouteur
{
public:
    virtual qint64 I_renvoieIdPlanningHebdomadaire() = 0;
    // The window's own listeners, lent (nullptr when it has none).
    virtual IEvenementsAED *I_renvoieIEvenementsAED() = 0;
    virtual IEvenementsPoste *I_renvoieIEvenementsPostes() = 0;
    virtual void I_miseAJourIntitulePlanningHebdomadaire() = 0;
    virtual void I_verrouillePlanningHebdomadaire(bool aVerrouiller) = 0;
    virtual void I_fermeFenetre() = 0;
    virtual void I_repartition(bool aHorizontale) = 0;
};

class IParametresApplication : public virtual IEcouteur
{
public:
    virtual void I_miseAJourParametres(TSetParametresApplication aSetParametres,
                                       TSetDetailChangementParametresApplication aDetailChangementParametres) = 0;
};

} // namespace thrx

#pragma once
// The state of the six-step start-up wizard (also used for the new-school-year wizard):
// the start year (step 1), the week organisation (2), the business parameters (3), the
// school calendar (4), the posts (5) and the AED team (6). Saved with the data file so
// that an interrupted wizard resumes where it stopped; once the six steps are done, the
// first school year is built from it.
//
// Each step's object is a copy owned by the wizard, nullptr until its step is done:
// steps 2 to 6 are done exactly when their object exists. The school identity is only
// referred to (the program data own it): step 1 may change its académie's first month.
//
// Record (after the object header): the six step flags, the final-validation flag and
// the information-message flag (8 Booleans), the start year (Integer), then, each only
// when its step is done, the week organisation, the business parameters, the calendar,
// the post list and the team.
#include "src/classes/readWrite/CalendrierScolaire.h"
#include "src/classes/readWrite/Equipe.h"
#include "src/classes/readWrite/IdentiteEtablissement.h"
#include "src/classes/readWrite/OrganisationSemaine.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/listes/ListePostes.h"

#include "zk/src/classes/TReadWriteObject.h"

#include <array>
#include <memory>

namespace thrx {

class TAssistantDemarrage : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TAssistantDemarrage)

    static constexpr int NOMBRE_ETAPES = 6;
    // The title of step aEtape (1..NOMBRE_ETAPES), "Choisir la nouvelle année scolaire"...
    static QString titreEtape(int aEtape);
    // Start year of a wizard whose step 1 is not done.
    static constexpr int ANNEE_NON_FIXEE = -1;
    // A start year whose school year has dates: it and the next year must exist.
    static constexpr int ANNEE_MINIMALE = 1;
    static constexpr int ANNEE_MAXIMALE = 9998;

    // Nothing done, no school identity.
    TAssistantDemarrage();
    // Nothing done, referring to aIdentiteEtablissement (not owned; nullptr for none).
    explicit TAssistantDemarrage(TIdentiteEtablissement *aIdentiteEtablissement);
    // The same, then Read.
    TAssistantDemarrage(TIdentiteEtablissement *aIdentiteEtablissement, zk::IReadFlow &aFlux);
    TAssistantDemarrage(const TAssistantDemarrage &) = delete;
    TAssistantDemarrage &operator=(const TAssistantDemarrage &) = delete;
    ~TAssistantDemarrage() override;

    void Write(zk::IWriteFlow &aFlux) const override;
    // Reads the whole record before taking it: a damaged record (a start year that is
    // no year, an object that does not read) fails with the read failure and leaves the
    // wizard as it was.
    void Read(zk::IReadFlow &aFlux) override;

    // Step 1: stores the start year; when aPremierMois is not -1, first sets the first
    // month of the identity's académie (which only a school abroad takes; a month
    // outside 1..12 throws and changes nothing). A year outside
    // ANNEE_MINIMALE..ANNEE_MAXIMALE (which the record could not be read back with), or
    // a month without a school identity, fails the assertion and changes nothing.
    void fixeDebutAnneeScolaire(int aDebutAnneeScolaire, int aPremierMois);
    // Steps 2 to 6: each replaces (and frees) the step's object by a copy of the given
    // one, which the caller keeps.
    void fixeOrganisationHebdomadaire(const TOrganisationSemaine &aOrganisationHebdomadaire);
    void fixeParametresMetier(const TParametresMetier &aParametresMetier);
    void fixeCalendrierScolaire(const TCalendrierScolaire &aCalendrierScolaire);
    // A copy keeping the identifiers; "<Aucun poste>" is never added here (the school
    // year adds it).
    void fixeListePostesVieScolaire(const TListePostes &aListePostesVieScolaire);
    // A copy of the AED keeping their identifiers.
    void fixeEquipe(const TEquipe &aEquipe);

    // The six steps are done.
    bool assistantDeDemarrageTermine() const;

    // Step aEtape (1..6) done; another number fails the assertion.
    bool etapeValidee(int aEtape) const;
    bool etape1Validee() const { return FEtapesValidees[0]; }
    bool etape2Validee() const { return FEtapesValidees[1]; }
    bool etape3Validee() const { return FEtapesValidees[2]; }
    bool etape4Validee() const { return FEtapesValidees[3]; }
    bool etape5Validee() const { return FEtapesValidees[4]; }
    bool etape6Validee() const { return FEtapesValidees[5]; }

    // The user closed the wizard with its final validation.
    bool valide() const { return FAssistantDemarrageValide; }
    void setValide(bool aValide) { FAssistantDemarrageValide = aValide; }
    bool afficherMessageInformationsApresValidation() const { return FAfficherMessageInformationsApresValidation; }
    void setAfficherMessageInformationsApresValidation(bool aAfficher)
    {
        FAfficherMessageInformationsApresValidation = aAfficher;
    }

    // Not owned; nullptr when the wizard was made without one.
    TIdentiteEtablissement *identiteEtablissement() { return FIdentiteEtablissement; }
    const TIdentiteEtablissement *identiteEtablissement() const { return FIdentiteEtablissement; }
    // ANNEE_NON_FIXEE until step 1.
    int anneeDebutAnneeScolaire() const { return FDebutAnneeScolaire; }

    // The steps' objects, owned by the wizard; nullptr until their step is done.
    const TOrganisationSemaine *organisationHebdomadaire() const { return FOrganisationHebdomadaire.get(); }
    TOrganisationSemaine *organisationHebdomadaire() { return FOrganisationHebdomadaire.get(); }
    const TParametresMetier *parametresMetier() const { return FParametresMetier.get(); }
    TParametresMetier *parametresMetier() { return FParametresMetier.get(); }
    const TCalendrierScolaire *calendrierScolaire() const { return FCalendrierScolaire.get(); }
    TCalendrierScolaire *calendrierScolaire() { return FCalendrierScolaire.get(); }
    const TListePostes *listeDesPostes() const { return FListePostesVieScolaire.get(); }
    TListePostes *listeDesPostes() { return FListePostesVieScolaire.get(); }
    const TEquipe *equipe() const { return FEquipe.get(); }
    TEquipe *equipe() { return FEquipe.get(); }

private:
    std::array<bool, NOMBRE_ETAPES> FEtapesValidees{};
    bool FAssistantDemarrageValide = false;
    bool FAfficherMessageInformationsApresValidation = false;
    TIdentiteEtablissement *FIdentiteEtablissement = nullptr;
    int FDebutAnneeScolaire = ANNEE_NON_FIXEE;
    std::unique_ptr<TParametresMetier> FParametresMetier;
    std::unique_ptr<TOrganisationSemaine> FOrganisationHebdomadaire;
    std::unique_ptr<TListePostes> FListePostesVieScolaire;
    std::unique_ptr<TEquipe> FEquipe;
    std::unique_ptr<TCalendrierScolaire> FCalendrierScolaire;
};

} // namespace thrx

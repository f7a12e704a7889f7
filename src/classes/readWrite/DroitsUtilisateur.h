/*
 * Exposes a set of boolean rights through getters alone. The values come from the initialisers in
 * the class, and neither the constructors nor Read assign them, so an object keeps the same
 * answers for its whole life. The stream methods deal with the header and carry none of the flags.
 */
#pragma once
// The rights of a user: a reserved structure, every right false, that no operation
// consults yet. Its record is the object header alone; reading it leaves every right
// false.
#include "zk/src/classes/TReadWriteObject.h"

namespace thrx {

// Giving a right a real value takes more than its getter: a constructor or setter must assign the
// field, and Read and Write must both carry it, or it would be back to false after a reload.
class TDroitsUtilisateur : public zk::TReadWriteObject
{
public:
    ZK_CLASSNAME(TDroitsUtilisateur)

    TDroitsUtilisateur();
    // The administrator flag sets no right.
    explicit TDroitsUtilisateur(bool aAdministrateur);
    // Reads the header at once, so the stream must be placed at the start of a rights record.
    explicit TDroitsUtilisateur(zk::IReadFlow &flux);
    ~TDroitsUtilisateur() override;

    // The getters follow the order of the fields below: data file, weekly planning, semainier,
    // posts, then AED. Each returns its own field, and no right implies another: being allowed to
    // modify does not make the matching "voir" right true.
    bool choisirAutreFichierDeDonnees() const { return FChoisirAutreFichierDeDonnees; }
    bool voirPlanningHebdomadaire() const { return FVoirPlanningHebdomadaire; }
    bool changerPlanningHebdomadaire() const { return FChangerPlanningHebdomadaire; }
    bool creerNouveauPlanningHebdomadaire() const { return FCreerNouveauPlanningHebdomadaire; }
    bool renommerPlanningHebdomadaire() const { return FRenommerPlanningHebdomadaire; }
    bool supprimerPlanningHebdomadaire() const { return FSupprimerPlanningHebdomadaire; }
    bool ajouterBarrettePlanningHebdomadaire() const { return FAjouterBarrettePlanningHebdomadaire; }
    bool supprimerBarrettePlanningHebdomadaire() const { return FSupprimerBarrettePlanningHebdomadaire; }
    bool modifierBarrettePlanningHebdomadaire() const { return FModifierBarrettePlanningHebdomadaire; }
    bool voirSemainier() const { return FVoirSemainier; }
    bool creerSemainier() const { return FCreerSemainier; }
    bool supprimerSemainier() const { return FSupprimerSemainier; }
    bool ajouterBarretteSemainier() const { return FAjouterBarretteSemainier; }
    bool supprimerBarretteSemainier() const { return FSupprimerBarretteSemainier; }
    bool modifierBarretteSemainier() const { return FModifierBarretteSemainier; }
    bool voirTableauDeBordPostes() const { return FVoirTableauDeBordPostes; }
    bool ajouterPoste() const { return FAjouterPoste; }
    bool modifierPoste() const { return FModifierPoste; }
    bool supprimerPoste() const { return FSupprimerPoste; }
    bool modifierCouleursAutomatiquePostes() const { return FModifierCouleursAutomatiquePostes; }
    bool voirTableauDeBordAED() const { return FVoirTableauDeBordAED; }
    bool ajouterAED() const { return FAjouterAED; }
    bool modifierAED() const { return FModifierAED; }
    bool supprimerAED() const { return FSupprimerAED; }
    bool modifierCouleursAutomatiquesAED() const { return FModifierCouleursAutomatiquesAED; }

    // Must consume exactly what Write produces, since whatever follows this object in the stream
    // is read from the point where it stops.
    void Read(zk::IReadFlow &flux) override;
    void Write(zk::IWriteFlow &flux) const override;

private:
    // These initialisers are the single source of the values; a field added without one would be
    // left indeterminate, as no constructor sets it.
    bool FChoisirAutreFichierDeDonnees = false;
    bool FVoirPlanningHebdomadaire = false;
    bool FChangerPlanningHebdomadaire = false;
    bool FCreerNouveauPlanningHebdomadaire = false;
    bool FRenommerPlanningHebdomadaire = false;
    bool FSupprimerPlanningHebdomadaire = false;
    bool FAjouterBarrettePlanningHebdomadaire = false;
    bool FSupprimerBarrettePlanningHebdomadaire = false;
    bool FModifierBarrettePlanningHebdomadaire = false;
    bool FVoirSemainier = false;
    bool FCreerSemainier = false;
    bool FSupprimerSemainier = false;
    bool FAjouterBarretteSemainier = false;
    bool FSupprimerBarretteSemainier = false;
    bool FModifierBarretteSemainier = false;
    bool FVoirTableauDeBordPostes = false;
    bool FAjouterPoste = false;
    bool FModifierPoste = false;
    bool FSupprimerPoste = false;
    bool FModifierCouleursAutomatiquePostes = false;
    bool FVoirTableauDeBordAED = false;
    bool FAjouterAED = false;
    bool FModifierAED = false;
    bool FSupprimerAED = false;
    bool FModifierCouleursAutomatiquesAED = false;
};

} // namespace thrx

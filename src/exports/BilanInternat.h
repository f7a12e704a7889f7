#pragma once
// The boarding-school report of a weekly planning: up to three tables on the nights
// (AED each night, nights per AED, AED grouped by their number of nights), one a sheet or
// the last two on one sheet. A pure function of the model and the options.
#include "src/exports/MiseEnPageRapport.h"

#include <functional>
#include <memory>
#include <vector>

namespace thrx {

class TEquipe;
class TOrganisationSemaine;
class TPlanningHebdomadaire;
class TSurveillant;

struct TOptionsBilanInternat
{
    bool tableauNombreAEDChaqueNuit = true;
    bool tableauNombreNuitsParAED = true;
    bool tableauListeAEDParNombreNuits = true;
    bool preciserNomsAED = true;
    bool utiliserCouleursAED = true;
    bool grouperDeuxDerniersTableaux = true;
    bool afficherZeroNuit = false;
    bool centrerHorizontalement = false;
    bool centrerVerticalement = false;
    // Header and footer of sheet aNumero of aTotal (page-number kinds need both).
    std::function<void(int aNumero, int aTotal, zk::TEnteteOuPied &aEntete, zk::TEnteteOuPied &aPied)> entetesPieds;

    bool groupe() const
    {
        return tableauNombreNuitsParAED && tableauListeAEDParNombreNuits && grouperDeuxDerniersTableaux;
    }
    int nombreFeuilles() const
    {
        return int(tableauNombreAEDChaqueNuit) + int(tableauNombreNuitsParAED) + int(tableauListeAEDParNombreNuits) -
               int(groupe());
    }
};

// The active AED sorted by surname and first name in French order, case ignored; the
// team itself is left as it is.
std::vector<const TSurveillant *> aedActifsTries(const TEquipe &aEquipe);

// The report, or nullptr when no table is asked.
std::unique_ptr<zk::TClasseur> construitBilanInternat(const TOrganisationSemaine &aOrganisation, const TEquipe &aEquipe,
                                                      const TPlanningHebdomadaire &aPlanning,
                                                      const TOptionsBilanInternat &aOptions);

} // namespace thrx

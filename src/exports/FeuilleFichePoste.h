#pragma once
// The job-description sheet of one AED from a weekly planning: the weekly total, the
// theoretical weekly hours and the time still to assign or given in excess, and the
// detail of each worked day. A pure function of the model and the options.
#include "src/classes/modele/Enumerations.h"
#include "src/exports/MiseEnPageRapport.h"

namespace thrx {

class TAnneeScolaire;
class TPlanningHebdomadaire;
class TSurveillant;

struct TOptionsFichePoste
{
    bool afficherHoraireTheorique = true;
    bool afficherDeltaTemps = true;
    bool utiliserCouleurs = true;
    bool afficherDetailParJour = true;
    bool detaillerTempsDeTravail = true;
    bool afficherPoste = true;
    bool utiliserCouleurPostes = true;
    TTempsUtilise tempsUtilise = TTempsUtilise::amplitude;
    TMiseEnPageRapport miseEnPage;
};

// Fills sheet aFeuille (it must exist) of aClasseur for aAED on aPlanning.
void construitFeuilleFichePoste(zk::TClasseur &aClasseur, int aFeuille, const TAnneeScolaire &aAnnee,
                                const TPlanningHebdomadaire &aPlanning, const TSurveillant &aAED,
                                const TOptionsFichePoste &aOptions);

} // namespace thrx

/*
 * Feeds the formulas of TObjetMetier with the fields of an AED's current contract and the year's
 * employment rules; no arithmetic is done here.
 */
#include "src/classes/calculs/CalculateurAssistant.h"

#include "src/classes/modele/ObjetMetier.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/ParametresMetier.h"
#include "src/classes/readWrite/Surveillant.h"

namespace thrx {

int TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(const TSurveillant &aAED,
                                                                        const TParametresMetier &aParametresMetier)
{
    // The AED must have a current contract, since the pointer is dereferenced at once.
    const TContrat &contrat = *aAED.contratActuel();
    // An imposed time is returned as it stands, without quota, training credit or split-leave
    // hours.
    if (!contrat.horaireHebdomadaireAutomatique())
        return contrat.horaireHebdomadaireImpose();
    return TObjetMetier::calculeHoraireHebdomadaireEnMinutes(
        contrat.nombreHeures(), aParametresMetier.nombreHeuresCreditFormation(),
        aParametresMetier.nombreHeuresFractionnementDesConges(), contrat.quotite(), contrat.nombreSemainesTravaillees(),
        TFormation{contrat.enFormation()}, TCreditFormation{contrat.prendreEnCompteCreditFormation()},
        TProrata{aParametresMetier.calculerFractionnementDeCongesAuProrata()});
}

int TCalculateurAssistant::renvoieNombreHeuresTotal(const TSurveillant &aAED,
                                                    const TParametresMetier &aParametresMetier)
{
    const TContrat &contrat = *aAED.contratActuel();
    // Unlike the weekly time, the total takes no number of weeks and does not look at
    // horaireHebdomadaireAutomatique: it is computed even when the weekly time is imposed.
    return TObjetMetier::renvoieTotalHeuresContrat(
        contrat.nombreHeures(), aParametresMetier.nombreHeuresCreditFormation(),
        aParametresMetier.nombreHeuresFractionnementDesConges(), contrat.quotite(), TFormation{contrat.enFormation()},
        TCreditFormation{contrat.prendreEnCompteCreditFormation()},
        TProrata{aParametresMetier.calculerFractionnementDeCongesAuProrata()});
}

} // namespace thrx

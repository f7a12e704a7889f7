#pragma once
// The contract formulas applied to an AED's current contract and the school year's
// employment rules.
namespace thrx {

class TParametresMetier;
class TSurveillant;

class TCalculateurAssistant
{
public:
    // The computed weekly minutes when the contract's weekly time is automatic, else the
    // contract's imposed minutes.
    static int renvoieHoraireHebdomadaireTheoriqueEnMinutes(const TSurveillant &aAED,
                                                            const TParametresMetier &aParametresMetier);
    // The minutes due over the year (minutes, despite the name).
    static int renvoieNombreHeuresTotal(const TSurveillant &aAED, const TParametresMetier &aParametresMetier);
};

} // namespace thrx

/*
 * Computes contract times in minutes from whole hours, without keeping any state. The yearly total
 * and the weekly figure both start from tempsDuEnMinutes, which takes leave splitting and training
 * credit off the contract minutes. Each deduction, when it applies, goes through
 * heuresAuProrataEnMinutes. Results stay in float until a single final truncation, so the order
 * and grouping of the operations are part of the result.
 */
#include "src/classes/modele/ObjetMetier.h"

#include "zk/src/classes/TMonitoring.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace thrx {

namespace {

// Truncation toward zero into an Integer. Figures beyond its range (absurd hours read
// from a damaged file) saturate rather than overflow.
template <typename R>
int tronque(R aValeur)
{
    // NaN compares false with both limits below and would reach the cast, where its conversion to
    // int is undefined.
    if (std::isnan(aValeur))
        return 0;
    const R t = std::trunc(aValeur);
    // As a float, the int maximum 2147483647 rounds up to 2147483648. The test must therefore be
    // >=, or that very value would reach the cast and overflow.
    if (t >= static_cast<R>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<R>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

int saturee(std::int64_t aValeur)
{
    if (aValeur > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (aValeur < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(aValeur);
}

} // namespace

int TObjetMetier::renvoieTempsContratAnnuelEnMinutes(int aNombreHeures)
{
    // The product is formed in 64 bits: 40000000 hours give 2400000000 minutes, which is clamped
    // to 2147483647 instead of wrapping.
    return saturee(std::int64_t{aNombreHeures} * 60);
}

float TObjetMetier::heuresAuProrataEnMinutes(int aNombreHeures, int aQuotite, bool aAuProrata)
{
    // One float operation per step, in the formula's order: hours / 100 is a floating
    // division, 14 h at 50 % is 0.14f x 50 x 60, not 14 x 50 / 100 x 60.
    if (!aAuProrata || aQuotite == 100)
        return static_cast<float>(renvoieTempsContratAnnuelEnMinutes(aNombreHeures));
    // For 14 h at 50 % the steps give about 0.14, 7 and 420 minutes. Each step rounds, and a
    // result just under 420 would later truncate to 419, so regrouping the formula can move a
    // figure by one minute.
    const float heures = static_cast<float>(aNombreHeures);
    const float centiemes = heures / 100.0f;
    const float part = centiemes * static_cast<float>(aQuotite);
    return part * 60.0f;
}

float TObjetMetier::renvoieTempsFractionnementCongesEnMinutes(int aNombreHeuresFractionnement, int aQuotite,
                                                              bool aAuProrata)
{
    return heuresAuProrataEnMinutes(aNombreHeuresFractionnement, aQuotite, aAuProrata);
}

float TObjetMetier::renvoieTempsCreditFormationEnMinutes(int aNombreHeuresCreditFormation, int aQuotite,
                                                         TFormation aEnFormation,
                                                         TCreditFormation aPrendreEnCompteCreditFormation)
{
    if (aEnFormation != TFormation::enFormation || aPrendreEnCompteCreditFormation != TCreditFormation::compte)
        return 0.0f;
    // The credit is prorated whatever aAuProrata was given to tempsDuEnMinutes; that switch acts
    // on leave splitting alone.
    return heuresAuProrataEnMinutes(aNombreHeuresCreditFormation, aQuotite, true);
}

int TObjetMetier::renvoieTempsPourNuitsEnMinutes(int aNombreNuits, int aForfaitNuitEnMinutes, int aMultiplicateur,
                                                 bool aCompter)
{
    // A negative number of nights also gives 0, never a negative time.
    if (!aCompter || aNombreNuits <= 0)
        return 0;
    // Widening the first factor makes both multiplications 64-bit; the product is narrowed only
    // after clamping.
    return saturee(std::int64_t{aNombreNuits} * aForfaitNuitEnMinutes * aMultiplicateur);
}

float TObjetMetier::tempsDuEnMinutes(int aNombreHeures, int aNombreHeuresCreditFormation,
                                     int aNombreHeuresFractionnement, int aQuotite, TFormation aEnFormation,
                                     TCreditFormation aPrendreEnCompteCreditFormation, TProrata aAuProrata)
{
    // The share does not reduce the contract minutes, only the deductions. With 1600 h, 14 h of
    // splitting and 200 h of credit at 50 %, both prorated, the result is about 96000 - 420 - 6000
    // = 89580.
    const float a = static_cast<float>(renvoieTempsContratAnnuelEnMinutes(aNombreHeures));
    const float f = renvoieTempsFractionnementCongesEnMinutes(aNombreHeuresFractionnement, aQuotite,
                                                              aAuProrata == TProrata::auProrata);
    const float c = renvoieTempsCreditFormationEnMinutes(aNombreHeuresCreditFormation, aQuotite, aEnFormation,
                                                         aPrendreEnCompteCreditFormation);
    // Two successive subtractions, because a - (f + c) could round differently in float.
    const float sansFractionnement = a - f;
    return sansFractionnement - c;
}

int TObjetMetier::renvoieTotalHeuresContrat(int aNombreHeures, int aNombreHeuresCreditFormation,
                                            int aNombreHeuresFractionnement, int aQuotite, TFormation aEnFormation,
                                            TCreditFormation aPrendreEnCompteCreditFormation, TProrata aAuProrata)
{
    // Truncating only the final difference keeps the fractions of both deductions in play until
    // the end.
    return tronque(tempsDuEnMinutes(aNombreHeures, aNombreHeuresCreditFormation, aNombreHeuresFractionnement, aQuotite,
                                    aEnFormation, aPrendreEnCompteCreditFormation, aAuProrata));
}

int TObjetMetier::calculeHoraireHebdomadaireEnMinutes(int aNombreHeures, int aNombreHeuresCreditFormation,
                                                      int aNombreHeuresFractionnement, int aQuotite,
                                                      int aNombreSemainesTravaillees, TFormation aEnFormation,
                                                      TCreditFormation aPrendreEnCompteCreditFormation,
                                                      TProrata aAuProrata)
{
    // Tested before the division: a positive due time over zero would be infinite, and tronque
    // would turn it into the largest int.
    if (aNombreSemainesTravaillees == 0) {
        ZK_TRACE_ROUTINE("TObjetMetier.calculeHoraireHebdomadaireEnMinutes");
        ZK_TRACE(u"Aucune semaine travaillée dans le contrat : horaire hebdomadaire théorique = 0");
        return 0;
    }
    // Starts from the untruncated float, not from renvoieTotalHeuresContrat, so that only one
    // truncation takes place. For example, 89580 minutes over 39 weeks is 2296.92, which gives
    // 2296.
    const float du = tempsDuEnMinutes(aNombreHeures, aNombreHeuresCreditFormation, aNombreHeuresFractionnement,
                                      aQuotite, aEnFormation, aPrendreEnCompteCreditFormation, aAuProrata);
    // The float due time is divided in extended precision, then truncated.
    const long double hebdomadaire =
        static_cast<long double>(du) / static_cast<long double>(aNombreSemainesTravaillees);
    return tronque(hebdomadaire);
}

} // namespace thrx

#pragma once
// The contract formulas: the minutes an AED owes over the school year and its theoretical
// weekly minutes, from the contract's hours, share and weeks and the employment rules'
// credit and leave-splitting hours.
//
// Every intermediate is a 32-bit float and every result is truncated toward zero, never
// rounded: the figures must match, to the minute, those the school's own records show.
namespace thrx {

// The contract's switches, "false" value first (zk/src/Types.h): the AED is in training;
// the contract counts the training credit; the hours are prorated by the share.
enum class TFormation : bool { horsFormation, enFormation };
enum class TCreditFormation : bool { nonCompte, compte };
enum class TProrata : bool { sansProrata, auProrata };

class TObjetMetier
{
public:
    // aNombreHeures x 60.
    static int renvoieTempsContratAnnuelEnMinutes(int aNombreHeures);
    // Hours x 60 at full time or without pro rata; hours / 100 x share x 60 otherwise.
    static float renvoieTempsFractionnementCongesEnMinutes(int aNombreHeuresFractionnement, int aQuotite,
                                                           bool aAuProrata);
    // 0 unless in training with the credit counted; then hours x 60 at full time, hours /
    // 100 x share x 60 otherwise.
    static float renvoieTempsCreditFormationEnMinutes(int aNombreHeuresCreditFormation, int aQuotite,
                                                      TFormation aEnFormation,
                                                      TCreditFormation aPrendreEnCompteCreditFormation);
    // aNombreNuits x aForfaitNuitEnMinutes x aMultiplicateur when counted and there are
    // nights, else 0.
    static int renvoieTempsPourNuitsEnMinutes(int aNombreNuits, int aForfaitNuitEnMinutes, int aMultiplicateur,
                                              bool aCompter);
    // The minutes due over the year: contract minutes less leave splitting less credit.
    static int renvoieTotalHeuresContrat(int aNombreHeures, int aNombreHeuresCreditFormation,
                                         int aNombreHeuresFractionnement, int aQuotite, TFormation aEnFormation,
                                         TCreditFormation aPrendreEnCompteCreditFormation, TProrata aAuProrata);
    // The minutes due over the year divided by the worked weeks, truncated. No worked week
    // gives 0 (traced): there is then no weekly figure to show.
    static int calculeHoraireHebdomadaireEnMinutes(int aNombreHeures, int aNombreHeuresCreditFormation,
                                                   int aNombreHeuresFractionnement, int aQuotite,
                                                   int aNombreSemainesTravaillees, TFormation aEnFormation,
                                                   TCreditFormation aPrendreEnCompteCreditFormation,
                                                   TProrata aAuProrata);

private:
    // hours x 60, or hours / 100 x share x 60, in 32-bit floats.
    static float heuresAuProrataEnMinutes(int aNombreHeures, int aQuotite, bool aAuProrata);
    // (a - f) - c in 32-bit floats, before the truncation.
    static float tempsDuEnMinutes(int aNombreHeures, int aNombreHeuresCreditFormation, int aNombreHeuresFractionnement,
                                  int aQuotite, TFormation aEnFormation,
                                  TCreditFormation aPrendreEnCompteCreditFormation, TProrata aAuProrata);
};

} // namespace thrx

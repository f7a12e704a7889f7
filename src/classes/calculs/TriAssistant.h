#pragma once
// The comparers that sort the AED of the dashboards: each answers -1, 0 or 1, the first
// AED against the second, ascending.
namespace thrx {

class TParametresMetier;
class TSurveillant;

class TTriAssistant
{
public:
    // Display names (short name when asked) in capitals, French order, case ignored.
    static int compareNomPrenom(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2,
                                bool aAfficherDiminutif);
    // "F" before "H": women first.
    static int compareSexe(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);
    // The current contracts' shares.
    static int compareQuotites(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);
    // The current contracts' hours.
    static int compareHeuresDeContrat(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);
    // The theoretical weekly minutes.
    static int compareHoraireHebdomadaire(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2,
                                          const TParametresMetier &aParametresMetier);
    static int compareAnneesExperience(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);
    // Not permanent before permanent.
    static int compareEnCDI(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);
    // The current contracts' training flags, false before true.
    static int compareEnFormation(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2);

private:
    static int compareEntiers(int aEntier1, int aEntier2);
    static int compareBooleens(bool aBooleen1, bool aBooleen2);
};

} // namespace thrx

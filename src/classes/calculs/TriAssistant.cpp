/*
 * Compares two AED on one property at a time, giving sorts a common answer of -1, 0 or 1. The
 * values are brought to integers and go through compareEntiers, which alone decides the sign. The
 * functions hold no state, and those that read contratActuel() need both AED to have a current
 * contract.
 */
#include "src/classes/calculs/TriAssistant.h"

#include "src/classes/calculs/CalculateurAssistant.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Contrat.h"
#include "src/classes/readWrite/Surveillant.h"

#include <QString>

namespace thrx {

int TTriAssistant::compareEntiers(int aEntier1, int aEntier2)
{
    if (aEntier1 == aEntier2)
        return 0;
    // Comparing instead of subtracting avoids overflow: -2000000000 against 2000000000 gives -1,
    // while their difference does not fit in a 32-bit int.
    return aEntier1 < aEntier2 ? -1 : 1;
}

int TTriAssistant::compareBooleens(bool aBooleen1, bool aBooleen2)
{
    // False becomes 0 and true 1, so false sorts first.
    return compareEntiers(aBooleen1 ? 1 : 0, aBooleen2 ? 1 : 0);
}

int TTriAssistant::compareNomPrenom(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2,
                                    bool aAfficherDiminutif)
{
    const QString nom1 = aSurveillant1.renvoieNomAAfficher(aAfficherDiminutif).toUpper();
    const QString nom2 = aSurveillant2.renvoieNomAAfficher(aAfficherDiminutif).toUpper();
    // Comparing with 0 keeps only the sign of the text comparison: a result of -5 becomes -1.
    return compareEntiers(compareTextesSansCasse(nom1, nom2), 0);
}

int TTriAssistant::compareSexe(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    const QString sexe1 = aSurveillant1.femme() ? QStringLiteral("F") : QStringLiteral("H");
    const QString sexe2 = aSurveillant2.femme() ? QStringLiteral("F") : QStringLiteral("H");
    // QString::compare promises a sign, not a fixed value, so it is reduced in the same way.
    return compareEntiers(QString::compare(sexe1, sexe2), 0);
}

int TTriAssistant::compareQuotites(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    return compareEntiers(aSurveillant1.contratActuel()->quotite(), aSurveillant2.contratActuel()->quotite());
}

int TTriAssistant::compareHeuresDeContrat(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    return compareEntiers(aSurveillant1.contratActuel()->nombreHeures(), aSurveillant2.contratActuel()->nombreHeures());
}

int TTriAssistant::compareHoraireHebdomadaire(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2,
                                              const TParametresMetier &aParametresMetier)
{
    // Both AED are computed with the same parameters, and the calculation is repeated at each
    // comparison of a sort.
    return compareEntiers(
        TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aSurveillant1, aParametresMetier),
        TCalculateurAssistant::renvoieHoraireHebdomadaireTheoriqueEnMinutes(aSurveillant2, aParametresMetier));
}

int TTriAssistant::compareAnneesExperience(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    return compareEntiers(aSurveillant1.anneesExperience(), aSurveillant2.anneesExperience());
}

int TTriAssistant::compareEnCDI(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    return compareBooleens(aSurveillant1.cdi(), aSurveillant2.cdi());
}

int TTriAssistant::compareEnFormation(const TSurveillant &aSurveillant1, const TSurveillant &aSurveillant2)
{
    return compareBooleens(aSurveillant1.contratActuel()->enFormation(), aSurveillant2.contratActuel()->enFormation());
}

} // namespace thrx

/*
 * Maps a display mode to the next mode, to its label and to the text of a bar, with one switch for
 * labels and one for bar texts. The two public text methods differ only in the name they pass as
 * aAutre. A new mode therefore needs a case in both switches, or it falls through to an empty
 * string.
 */
#include "src/classes/modele/TModeAffichageInfosBarrettesAssistant.h"

namespace thrx {

using M = TModeAffichageInfosBarrettes;

M TModeAffichageInfosBarrettesAssistant::renvoieModeAffichageSuivant(M aModeAffichageInfos)
{
    // The ordinals run from 0 to 8: tmiStandard (0) leads to tmiAmplitudeAED (1), while tmiVide
    // gives 9, which names no mode, so the cycle restarts at tmiStandard.
    const std::optional<M> suivant = enumDepuisOrdinal<M>(ordinal(aModeAffichageInfos) + 1);
    // suivant must be tested before it is dereferenced, as an empty optional has no value to read.
    return estValeurValide(aModeAffichageInfos) && suivant ? *suivant : M::tmiStandard;
}

QString TModeAffichageInfosBarrettesAssistant::renvoieLibelle(M aModeAffichageInfos, bool aModeAED)
{
    switch (aModeAffichageInfos) {
    case M::tmiStandard:
        return aModeAED ? QStringLiteral("Amplitude horaire (durée) - Poste")
                        : QStringLiteral("Amplitude horaire (durée) - AED");
    case M::tmiAmplitudeAED:
        return QStringLiteral("Amplitude horaire - AED");
    case M::tmiAmplitudePoste:
        return QStringLiteral("Amplitude horaire - Poste");
    case M::tmiReduit:
        return QStringLiteral("Amplitude horaire (durée)");
    case M::tmiMinimal:
        return QStringLiteral("Amplitude horaire");
    case M::tmiJusteDuree:
        return QStringLiteral("Durée");
    case M::tmiDureePosteOuAED:
        return aModeAED ? QStringLiteral("Durée - Poste") : QStringLiteral("Durée - AED");
    case M::tmiAEDouPoste:
        return aModeAED ? QStringLiteral("Poste") : QStringLiteral("AED");
    case M::tmiVide:
        return QStringLiteral("<Aucune information>");
    }
    // Reached when an integer was cast to the enumeration without matching a case.
    return QString();
}

QString TModeAffichageInfosBarrettesAssistant::renvoieLibelle(int aIndice, bool aModeAED)
{
    // An index that matches no mode yields an empty label, where a plain cast would produce an
    // invalid mode.
    const std::optional<M> mode = enumDepuisOrdinal<M>(aIndice);
    return mode ? renvoieLibelle(*mode, aModeAED) : QString();
}

// aAutre is what the row does not already say: the post in a view of AED rows, the AED
// in a view of post rows.
QString TModeAffichageInfosBarrettesAssistant::renvoieChaine(M aMode, const QString &aAmplitude, const QString &aDuree,
                                                             const QString &aAutre, const QString &aNomSurveillant,
                                                             const QString &aNomPoste)
{
    switch (aMode) {
    case M::tmiStandard:
        // The three-argument arg() substitutes in a single pass, so a name that itself contains
        // "%1" is written as it is.
        return QStringLiteral("%1 (%2) - %3").arg(aAmplitude, aDuree, aAutre);
    case M::tmiAmplitudeAED:
        return QStringLiteral("%1 - %2").arg(aAmplitude, aNomSurveillant);
    case M::tmiAmplitudePoste:
        return QStringLiteral("%1 - %2").arg(aAmplitude, aNomPoste);
    case M::tmiReduit:
        return QStringLiteral("%1 (%2)").arg(aAmplitude, aDuree);
    case M::tmiMinimal:
        return aAmplitude;
    case M::tmiJusteDuree:
        return aDuree;
    case M::tmiDureePosteOuAED:
        return QStringLiteral("%1 - %2").arg(aDuree, aAutre);
    case M::tmiAEDouPoste:
        return aAutre;
    case M::tmiVide:
        return QString();
    }
    return QString();
}

QString TModeAffichageInfosBarrettesAssistant::renvoieChaineModeAED(M aModeAffichageInfos, const QString &aAmplitude,
                                                                    const QString &aDuree,
                                                                    const QString &aNomSurveillant,
                                                                    const QString &aNomPoste)
{
    // The rows are AED, so the post remains to be said: aNomPoste goes in twice, as aAutre and as
    // itself for tmiAmplitudePoste.
    return renvoieChaine(aModeAffichageInfos, aAmplitude, aDuree, aNomPoste, aNomSurveillant, aNomPoste);
}

QString TModeAffichageInfosBarrettesAssistant::renvoieChaineModePoste(M aModeAffichageInfos, const QString &aAmplitude,
                                                                      const QString &aDuree,
                                                                      const QString &aNomSurveillant,
                                                                      const QString &aNomPoste)
{
    // Here aAutre is the AED's name, so tmiStandard ends with it and tmiAEDouPoste writes it
    // alone.
    return renvoieChaine(aModeAffichageInfos, aAmplitude, aDuree, aNomSurveillant, aNomSurveillant, aNomPoste);
}

} // namespace thrx

#pragma once
// The nine ways the information of a bar can be written on it, with their labels and
// the texts they give.
#include "src/classes/modele/Enumerations.h"

#include <QString>

namespace thrx {

// Stored as its ordinal (display configurations, export settings): never reorder.
enum class TModeAffichageInfosBarrettes : int {
    tmiStandard,
    tmiAmplitudeAED,
    tmiAmplitudePoste,
    tmiReduit,
    tmiMinimal,
    tmiJusteDuree,
    tmiDureePosteOuAED,
    tmiAEDouPoste,
    tmiVide
};

template <>
struct TEnumInfo<TModeAffichageInfosBarrettes>
{
    static constexpr int nombre = static_cast<int>(TModeAffichageInfosBarrettes::tmiVide) + 1;
};

class TModeAffichageInfosBarrettesAssistant
{
public:
    static constexpr int nombreLibelles() { return nombreValeurs<TModeAffichageInfosBarrettes>(); }

    // The next mode in declaration order; after tmiVide (or a value outside the
    // enumeration) comes tmiStandard.
    static TModeAffichageInfosBarrettes renvoieModeAffichageSuivant(TModeAffichageInfosBarrettes aModeAffichageInfos);

    // The label of a mode in a view whose rows are AED (aModeAED) or posts; empty for a
    // value outside the enumeration.
    static QString renvoieLibelle(TModeAffichageInfosBarrettes aModeAffichageInfos, bool aModeAED);
    static QString renvoieLibelle(int aIndice, bool aModeAED);

    // The text written on a bar in a view whose rows are AED, from its span text, its
    // length text, its AED's name and its post's title.
    static QString renvoieChaineModeAED(TModeAffichageInfosBarrettes aModeAffichageInfos, const QString &aAmplitude,
                                        const QString &aDuree, const QString &aNomSurveillant,
                                        const QString &aNomPoste);
    // The same in a view whose rows are posts.
    static QString renvoieChaineModePoste(TModeAffichageInfosBarrettes aModeAffichageInfos, const QString &aAmplitude,
                                          const QString &aDuree, const QString &aNomSurveillant,
                                          const QString &aNomPoste);

private:
    static QString renvoieChaine(TModeAffichageInfosBarrettes aMode, const QString &aAmplitude, const QString &aDuree,
                                 const QString &aAutre, const QString &aNomSurveillant, const QString &aNomPoste);
};

} // namespace thrx

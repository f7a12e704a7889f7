/*
 * Maps each step of a time scale to its minutes and label, giving 0 or an empty string for a value
 * outside the enumeration.
 */
#include "src/classes/TGraduationsPossiblesAssistant.h"

#include "src/classes/modele/GranulariteAssistant.h"

#include <array>

namespace thrx {

int TGraduationsPossiblesAssistant::renvoieMinutes(TGraduationsPossibles aGraduationChoisie)
{
    // Indexed by ordinal, in the order of the enumerators: tgp15minutes has ordinal 4 and gives
    // 15. A new step needs its entry at the same rank here.
    static constexpr std::array<int, 9> MINUTES{1, 2, 5, 10, 15, 20, 30, 45, 60};
    const int o = ordinal(aGraduationChoisie);
    return estOrdinalValide<TGraduationsPossibles>(o) ? MINUTES[static_cast<std::size_t>(o)] : 0;
}

QString TGraduationsPossiblesAssistant::renvoieLibelle(TGraduationsPossibles aGraduationChoisie)
{
    // Every chooser of a step shows the planner's labels; both lists share their order.
    static const QStringList libelles = TGranulariteAssistant::renvoieLibelles();
    const int o = ordinal(aGraduationChoisie);
    return estOrdinalValide<TGraduationsPossibles>(o) ? libelles.value(o) : QString();
}

QString TGraduationsPossiblesAssistant::renvoieLibelle(int aIndice)
{
    if (!estOrdinalValide<TGraduationsPossibles>(aIndice))
        return QString();
    return renvoieLibelle(static_cast<TGraduationsPossibles>(aIndice));
}

} // namespace thrx

#include "src/classes/TGraduationsPossiblesAssistant.h"

#include <array>

namespace thrx {

int TGraduationsPossiblesAssistant::renvoieMinutes(TGraduationsPossibles aGraduationChoisie)
{
    static constexpr std::array<int, 9> MINUTES{1, 2, 5, 10, 15, 20, 30, 45, 60};
    const int o = ordinal(aGraduationChoisie);
    return estOrdinalValide<TGraduationsPossibles>(o) ? MINUTES[static_cast<std::size_t>(o)] : 0;
}

QString TGraduationsPossiblesAssistant::renvoieLibelle(TGraduationsPossibles aGraduationChoisie)
{
    const int minutes = renvoieMinutes(aGraduationChoisie);
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

QString TGraduationsPossiblesAssistant::renvoieLibelle(int aIndice)
{
    if (!estOrdinalValide<TGraduationsPossibles>(aIndice))
        return QString();
    return renvoieLibelle(static_cast<TGraduationsPossibles>(aIndice));
}

} // namespace thrx

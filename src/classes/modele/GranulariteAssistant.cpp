/*
 * Converts time-axis steps to minutes and labels, counts divisions and finds neighbouring steps.
 * Minutes, labels and counts come from one table indexed by ordinal. Neighbours are found on the
 * ordinals and stop at both ends instead of wrapping.
 */
#include "src/classes/modele/GranulariteAssistant.h"

#include <array>

namespace thrx {

namespace {
// Must match TGranularites in order and length, since the range check before indexing looks at the
// enumeration, not at this table.
constexpr std::array<int, 9> MINUTES = {1, 2, 5, 10, 15, 20, 30, 45, 60};
constexpr int DERNIER_ORDINAL = TEnumInfo<TGranularites>::nombre - 1;
} // namespace

int TGranulariteAssistant::renvoieMinutes(TGranularites aGranularite)
{
    if (!estValeurValide(aGranularite))
        return 1;
    return MINUTES[static_cast<std::size_t>(ordinal(aGranularite))];
}

QStringList TGranulariteAssistant::renvoieLibelles()
{
    QStringList libelles;
    libelles << QStringLiteral("Chaque minute");
    // Starts at 1 because the one-minute step has its own singular wording above.
    for (std::size_t i = 1; i < MINUTES.size(); ++i)
        libelles << QStringLiteral("Toutes les %1 minutes").arg(MINUTES[i]);
    return libelles;
}

int TGranulariteAssistant::renvoieNombreDivisions(int aEtendueEnMinutes, TGranularites aGranularite)
{
    const int pas = renvoieMinutes(aGranularite);
    // 50 minutes in steps of 15 give 3 whole steps and a remainder, so 4.
    return aEtendueEnMinutes / pas + (aEtendueEnMinutes % pas != 0 ? 1 : 0);
}

bool TGranulariteAssistant::estPremiereGranularite(TGranularites aGranularite)
{
    return ordinal(aGranularite) == 0;
}

bool TGranulariteAssistant::estDerniereGranularite(TGranularites aGranularite)
{
    return ordinal(aGranularite) == DERNIER_ORDINAL;
}

TGranularites TGranulariteAssistant::renvoieGranularitePrecedente(TGranularites aGranularite)
{
    const int o = ordinal(aGranularite);
    // Ordinal 0 stays 0, and 12 becomes 8, the last step, not 11.
    return static_cast<TGranularites>(o <= 0 ? 0 : (o > DERNIER_ORDINAL ? DERNIER_ORDINAL : o - 1));
}

TGranularites TGranulariteAssistant::renvoieGranulariteSuivante(TGranularites aGranularite)
{
    const int o = ordinal(aGranularite);
    return static_cast<TGranularites>(o >= DERNIER_ORDINAL ? DERNIER_ORDINAL : (o < 0 ? 0 : o + 1));
}

} // namespace thrx

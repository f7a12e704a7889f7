/*
 * Turns a day's bars into runs of constant headcount. Each bar becomes a +1 at its start and a -1
 * at its end, and one pass over the sorted marks keeps a running count, closing a run wherever
 * that count changes.
 */
#include "src/classes/calculs/EffectifsAssistant.h"

#include <algorithm>
#include <utility>

namespace thrx {

std::vector<TSegmentEffectif> TEffectifsAssistant::renvoieSegments(const std::vector<TIntervalleEffectif> &aIntervalles,
                                                                   int aOuverture, int aFermeture)
{
    std::vector<TSegmentEffectif> segments;
    if (aFermeture <= aOuverture)
        return segments;

    // (minute, +1 / -1) clipped to the opening hours; at one minute, ends come before starts so
    // that a bar ending where the next begins is never counted with it.
    std::vector<std::pair<int, int>> bornes;
    bornes.reserve(aIntervalles.size() * 2);
    for (const TIntervalleEffectif &i : aIntervalles) {
        const int debut = std::max(i.FDebut, aOuverture);
        const int fin = std::min(i.FFin, aFermeture);
        // Also drops bars wholly outside the opening hours, since clipping leaves them empty or
        // reversed.
        if (fin <= debut)
            continue;
        bornes.emplace_back(debut, +1);
        bornes.emplace_back(fin, -1);
    }
    std::sort(bornes.begin(), bornes.end());

    int nombre = 0;
    int debutSegment = aOuverture;
    std::size_t k = 0;
    while (k < bornes.size()) {
        const int minute = bornes[k].first;
        int variation = 0;
        for (; k < bornes.size() && bornes[k].first == minute; ++k)
            variation += bornes[k].second;
        // One bar ending at 600 as another starts sums to 0, so the run continues unsplit.
        if (variation == 0)
            continue;
        if (minute > debutSegment)
            segments.push_back({debutSegment, minute, nombre});
        debutSegment = minute;
        nombre += variation;
    }
    // Skipped when a change at closing time has already closed the last run.
    if (debutSegment < aFermeture)
        segments.push_back({debutSegment, aFermeture, nombre});
    return segments;
}

} // namespace thrx

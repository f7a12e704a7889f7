#pragma once
// How many AED are on duty, minute by minute, over a day's opening hours: the headcount
// line of both planner views. One sweep over the sorted bar ends, so it stays cheap at
// every live step of a drag.
#include <vector>

namespace thrx {

// A bar's time span, in minutes since that day's midnight, end excluded.
struct TIntervalleEffectif
{
    int FDebut = 0;
    int FFin = 0;
};

// Consecutive minutes with the same count: [FDebut, FFin) with FNombre AED.
struct TSegmentEffectif
{
    int FDebut = 0;
    int FFin = 0;
    int FNombre = 0;

    bool operator==(const TSegmentEffectif &) const = default;
};

class TEffectifsAssistant
{
public:
    // The runs covering [aOuverture, aFermeture) exactly once, two neighbours never with the same
    // count. Bars that touch never count twice; spans with FFin <= FDebut count for nothing.
    // Empty when the hours are empty.
    static std::vector<TSegmentEffectif> renvoieSegments(const std::vector<TIntervalleEffectif> &aIntervalles,
                                                         int aOuverture, int aFermeture);
};

} // namespace thrx

/*
 * Turns a mouse coordinate into a minute by a linear pixel-to-minute scale, clamped to the bar.
 */
#include "src/planner/base/SourisPlanner.h"

#include <algorithm>
#include <cmath>

namespace thrx {

int minuteSouris(int aDebut, int aAmplitude, double aRectDebut, double aRectLongueur, double aCoordonnee)
{
    if (aRectLongueur <= 0 || aAmplitude <= 0)
        return aDebut;
    // With 120 minutes over 60 pixels, 10 pixels in gives 20.
    const double decalage = std::trunc((aCoordonnee - aRectDebut) * aAmplitude / aRectLongueur);
    return aDebut + static_cast<int>(std::clamp(decalage, 0.0, double(aAmplitude)));
}

} // namespace thrx

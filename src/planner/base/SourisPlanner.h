#pragma once
// The mouse rules of the planner base, as plain functions shared by both views.

namespace thrx {

// The minute under the mouse inside a bar [aDebut, aDebut + aAmplitude) drawn from pixel
// aRectDebut over aRectLongueur pixels, truncated towards zero: along X in the horizontal
// layout, along Y in the vertical one. Kept inside the bar.
int minuteSouris(int aDebut, int aAmplitude, double aRectDebut, double aRectLongueur, double aCoordonnee);

// A cut at aMinute leaves two bars of at least one minute each.
constexpr bool coupePossible(int aDebut, int aFin, int aMinute)
{
    return aDebut < aMinute && aMinute < aFin;
}

} // namespace thrx

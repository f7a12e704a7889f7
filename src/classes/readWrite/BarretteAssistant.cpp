/*
 * Tells whether a bar shares time with a span, by testing the ways two intervals can overlap.
 */
#include "src/classes/readWrite/BarretteAssistant.h"

#include "src/classes/readWrite/Barrette.h"

namespace thrx {

bool TBarretteAssistant::intersectePlageHoraire(const TBarrette &aBarrette, int aDebut, int aFin)
{
    const int debut = aBarrette.heureDebutEnMinutes();
    const int fin = aBarrette.heureFinEnMinutes();
    // Two equal spans, 480 to 540 twice, fail both strict tests and count through this one.
    const bool dedans = aDebut <= debut && fin <= aFin;
    const bool debutDedans = aDebut < debut && debut < aFin;
    const bool finDedans = aDebut < fin && fin < aFin;
    const bool couvre = debut <= aDebut && aFin <= fin;
    return dedans || debutDedans || finDedans || couvre;
}

} // namespace thrx

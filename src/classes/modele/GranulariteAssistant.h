#pragma once
// The steps of the planner's time axis, from one minute to one hour.
#include "src/classes/modele/Enumerations.h"

#include <QStringList>

namespace thrx {

struct TGranulariteAssistant
{
    static constexpr int renvoieNombreGranularites() { return TEnumInfo<TGranularites>::nombre; }
    // 1, 2, 5, 10, 15, 20, 30, 45, 60; 1 for a value outside the enumeration.
    static int renvoieMinutes(TGranularites aGranularite);
    // "Chaque minute", "Toutes les 2 minutes", ...
    static QStringList renvoieLibelles();
    // Steps that cover the extent, the last one possibly partial.
    static int renvoieNombreDivisions(int aEtendueEnMinutes, TGranularites aGranularite);
    static bool estPremiereGranularite(TGranularites aGranularite);
    static bool estDerniereGranularite(TGranularites aGranularite);
    static TGranularites renvoieGranularitePrecedente(TGranularites aGranularite);
    static TGranularites renvoieGranulariteSuivante(TGranularites aGranularite);
};

} // namespace thrx

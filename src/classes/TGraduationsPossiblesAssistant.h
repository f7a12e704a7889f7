#pragma once
// The steps of a time scale, with their minutes and labels.
#include "src/classes/modele/Enumerations.h"

#include <QString>

namespace thrx {

// Stored as its ordinal.
enum class TGraduationsPossibles : int {
    tgp1minute,
    tgp2minutes,
    tgp5minutes,
    tgp10minutes,
    tgp15minutes,
    tgp20minutes,
    tgp30minutes,
    tgp45minutes,
    tgp60minutes
};
template <>
struct TEnumInfo<TGraduationsPossibles>
{
    static constexpr int nombre = 9;
};

class TGraduationsPossiblesAssistant
{
public:
    static int nombreLibelles() { return nombreValeurs<TGraduationsPossibles>(); }
    static int renvoieMinutes(TGraduationsPossibles aGraduationChoisie);
    // "Chaque minute", else "Toutes les %d minutes": the planner's labels.
    static QString renvoieLibelle(TGraduationsPossibles aGraduationChoisie);
    static QString renvoieLibelle(int aIndice);
};

} // namespace thrx

#pragma once
// The colouring modes of bars, shared by the planner views and the weekly-planning PDF:
// their labels, and the colour of a bar under a mode. "Normal" is the colour of what the
// view's rows show (the AED in the AED view, the post in the posts view), the second mode
// the colour of the other one.
#include "src/classes/modele/Enumerations.h"

#include "zk/src/Configuration.h"

#include <QString>

namespace thrx {

class TAnneeScolaire;
class TBarrette;
class TTheme;

// Which view asks: rows of AED, or rows of posts.
enum class TVueBarrettes : bool { postes, aed };

class TModeColorationBarrettesAssistant
{
public:
    static constexpr int nombreLibelles() { return nombreValeurs<TModeColorationBarrettes>(); }
    // "" outside the enumeration.
    static QString renvoieLibelle(TModeColorationBarrettes aMode, TVueBarrettes aVue);
    static QString renvoieLibelle(int aIndice, TVueBarrettes aVue);
    // The black-and-white colour when the bar's AED (or, in the posts view, its post) is
    // missing, and for a value outside the enumeration.
    static zk::TColor renvoieCouleurBarrette(TModeColorationBarrettes aMode, const TBarrette &aBarrette,
                                             const TAnneeScolaire &aAnnee, const TTheme &aTheme, TVueBarrettes aVue);
};

} // namespace thrx

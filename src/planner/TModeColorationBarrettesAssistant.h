#pragma once
// The colour of a bar under each colouring mode, for the planner views and the PDF of a
// weekly planning. "Normal" is the colour of what the view's rows show (the AED in the
// AED view, the post in the posts view); the second mode is the colour of the other one.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/Configuration.h"

namespace thrx {

class TAnneeScolaire;
class TBarrette;
class TTheme;

class TModeColorationBarrettesAssistant
{
public:
    static constexpr int nombreLibelles() { return nombreValeurs<TModeColorationBarrettes>(); }
    static QString renvoieLibelle(TModeColorationBarrettes aModeColorationBarrettes, bool aModeAED);
    static QString renvoieLibelle(int aIndice, bool aModeAED);
    // A bar whose AED (or, in the posts view, post) is gone takes the black-and-white
    // colour, as does a value outside the four modes.
    static zk::TColor renvoieCouleurBarrette(TModeColorationBarrettes aModeColorationBarrettes,
                                             const TBarrette &aBarrette, const TAnneeScolaire &aAnneeScolaire,
                                             const TTheme &aTheme, bool aModeAED);
};

} // namespace thrx

#pragma once
// The routines the planner base gives the commands of the bar: a tab's panel starts from
// them, and a command's key runs them in a view without a tab.
#include "src/planner/base/BoutonsPanneau.h"

#include <functional>

namespace thrx {

class TPlannerRacine;

// Empty for a command that only a view brings (the panel's fixeCommande).
std::function<void(TPlannerRacine &)> routineCommandeRacine(TBoutonPanneau aCommande);

} // namespace thrx

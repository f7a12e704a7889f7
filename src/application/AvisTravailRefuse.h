#pragma once
// At the start: the work of a run that ended badly, kept where the start may not read it back
// (thrx::renvoieTravailRefuse), is told to the user in a box, with the reason and where it lies.
#include "src/classes/EmplacementsFichiers.h"

namespace thrx {

void signaleTravailRefuse(const TEmplacementsFichiers &aEmplacements);

} // namespace thrx

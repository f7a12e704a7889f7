#pragma once
// At the start: the work of a run that ended badly, kept where the start may not read it back
// (thrx::renvoieTravauxRefuses), is told to the user in a box, with the reason and where it lies;
// so are the changes it lost with no copy at all (thrx::renvoieTravailPerdu), since when.
#include "src/classes/copies/LectureCopies.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace thrx {

// The box's object name.
inline const QString NOM_BOITE_TRAVAIL_REFUSE = QStringLiteral("boiteTravailRefuse");

// A warning: what became of the work, none of it the user's fault. aRefuses and aPerdu come from
// the start's bilanDemarrage, made before it offered or restored anything.
void signaleTravailRefuse(const std::vector<TTravailRefuse> &aRefuses, const std::optional<TTravailPerdu> &aPerdu,
                          QWidget *aParent);

} // namespace thrx

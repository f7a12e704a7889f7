#pragma once
// At the start: the work of a run that ended badly, kept where the start may not read it back
// (thrx::renvoieTravauxRefuses), is told to the user in a box, with the reason and where it lies;
// so are the changes it lost with no copy at all (thrx::renvoieTravailPerdu), since when.
#include "src/classes/BackupFichierDonnees.h"
#include "src/classes/EmplacementsFichiers.h"

#include <QString>

#include <optional>

class QWidget;

namespace thrx {

// The box's object name.
inline const QString NOM_BOITE_TRAVAIL_REFUSE = QStringLiteral("boiteTravailRefuse");

// aPerdu: what renvoieTravailPerdu answered before the start offered or restored anything (a
// copy just restored is no longer newer than the data file).
void signaleTravailRefuse(const TEmplacementsFichiers &aEmplacements, const std::optional<TTravailPerdu> &aPerdu,
                          QWidget *aParent);

} // namespace thrx

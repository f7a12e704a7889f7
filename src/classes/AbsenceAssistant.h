#pragma once
// The French labels of the absence reasons.
#include "src/classes/modele/Enumerations.h"

#include <QString>

namespace thrx {

class TAbsenceAssistant
{
public:
    // "Maladie", "Formation", ...; "" outside the enumeration.
    static QString renvoieDescription(TMotifAbsences aMotif);
};

} // namespace thrx

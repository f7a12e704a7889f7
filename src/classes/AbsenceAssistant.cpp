/*
 * Turns an absence reason into its French label through a plain switch.
 */
#include "src/classes/AbsenceAssistant.h"

namespace thrx {

QString TAbsenceAssistant::renvoieDescription(TMotifAbsences aMotif)
{
    // There is no default case, so a compiler that checks enum switches can point out a reason
    // added without its label.
    switch (aMotif) {
    case TMotifAbsences::tmaMaladie:
        return QStringLiteral("Maladie");
    case TMotifAbsences::tmaFormation:
        return QStringLiteral("Formation");
    case TMotifAbsences::tmaExamen:
        return QStringLiteral("Examen ou concours");
    case TMotifAbsences::tmaGardeEnfantMalade:
        return QStringLiteral("Garde d'enfant malade");
    case TMotifAbsences::tmaGreve:
        return QString::fromUtf8("Grève");
    case TMotifAbsences::tmaAutre:
        return QStringLiteral("Autre motif");
    }
    return QString();
}

} // namespace thrx

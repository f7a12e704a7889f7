#pragma once
// The helpers with which several units of the actions journal word their remarks;
// included only by them.

#include "src/classes/ActionsCollector.h"
#include "src/classes/calculs/RoutinesDescriptions.h"
#include "src/classes/modele/RoutinesTexte.h"
#include "src/classes/readWrite/Barrette.h"
#include "src/classes/readWrite/BarretteExceptionnelle.h"
#include "src/classes/readWrite/PlanningHebdomadaire.h"
#include "src/classes/readWrite/Surveillant.h"
#include "zk/src/Exception.h"
#include "zk/src/Routines.h"
#include "zk/src/classes/TJoursAssistant.h"
#include "zk/src/classes/TMonitoring.h"
#include "zk/src/classes/TWriteFlowImpl.h"

#include <QCoreApplication>

namespace thrx {

// Inline, not file-local: a unit that includes this header without using one of them gets
// no unused-function warning.
inline QString nombre(qint64 aValeur)
{
    return QString::number(aValeur);
}

inline QString date(zk::TDateTime aDate)
{
    return renvoieDateCourte(zk::enQDate(aDate));
}

inline QString descriptionPlanning(const TPlanningHebdomadaire &aPlanning)
{
    return renvoieDescriptionPlanningHebdomadaire(aPlanning, false);
}

} // namespace thrx

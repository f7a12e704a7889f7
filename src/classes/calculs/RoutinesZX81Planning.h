#pragma once
// The working time of the AED in a weekly planning (a template week: weekday bars, no
// exceptional event), from the kernel. Every contract of the AED counts; absences,
// openings and events do not exist there.
#include "src/classes/modele/Enumerations.h"
#include "zk/src/Types.h"

#include <QtGlobal>

namespace thrx {

class TEquipe;
class TParametresMetier;
class TPlanningHebdomadaire;

// The AED's day bars over the week.
int tempsTravailHebdomadairePlanning(const TPlanningHebdomadaire &aPlanning, TTempsUtilise aUtiliserTempsDecompte,
                                     qint64 aAEDId);
// The same on one weekday.
int tempsTravailJournalierPlanning(const TPlanningHebdomadaire &aPlanning, zk::TJours aJour,
                                   TTempsUtilise aUtiliserTempsDecompte, qint64 aAEDId);
// Day bars plus, with boarding, the AED's nights of the planning at the parameters' lump.
int tempsTravailHebdomadaireAvecNuitsPlanning(const TPlanningHebdomadaire &aPlanning,
                                              TTempsUtilise aUtiliserTempsDecompte, bool aInternat, qint64 aAEDId,
                                              const TParametresMetier &aParametresMetier);
// The previous summed over the active AED of the team.
int tempsTravailHebdomadaireEquipePlanning(const TPlanningHebdomadaire &aPlanning, const TEquipe &aEquipe,
                                           TTempsUtilise aUtiliserTempsDecompte, bool aInternat,
                                           const TParametresMetier &aParametresMetier);

} // namespace thrx

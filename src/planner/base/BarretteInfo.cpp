/*
 * Copies the values of a bar: the constructor that takes a TBarrette reads its getters and
 * delegates to the first one, which stores each value in its member.
 */
#include "src/planner/base/BarretteInfo.h"

#include "src/classes/readWrite/Barrette.h"

namespace thrx {

TBarretteInfo::TBarretteInfo(qint64 aId, int aHeureDebutEnMinutes, int aHeureFinEnMinutes, qint64 aPosteId,
                             float aCoefficient, const QString &aRemarque, bool aHorsContrat)
    : FIdBarretteOrigine(aId), FHeureDebutEnMinutes(aHeureDebutEnMinutes), FHeureFinEnMinutes(aHeureFinEnMinutes),
      FPosteId(aPosteId), FCoefficient(aCoefficient), FRemarque(aRemarque), FHorsContrat(aHorsContrat)
{
}

// No reference to the bar is kept, so this object stays valid after the bar is gone.
TBarretteInfo::TBarretteInfo(const TBarrette &aBarrette)
    : TBarretteInfo(aBarrette.id(), aBarrette.heureDebutEnMinutes(), aBarrette.heureFinEnMinutes(), aBarrette.posteId(),
                    aBarrette.coefficient(), aBarrette.remarque(), aBarrette.horsContrat())
{
}

} // namespace thrx

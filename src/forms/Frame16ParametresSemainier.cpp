/*
 * Completes the working-week board's settings page: the base template builds it over a cloned
 * copy, and this class starts the loading and writes the copy back.
 */
#include "src/forms/Frame16ParametresSemainier.h"

#include "src/classes/parametres/ParametresApplication.h"

namespace thrx {

TTFrameParametresSemainier::TTFrameParametresSemainier(const TParametresApplicationSemainier &aParametres,
                                                       const QString &aTitre, bool aInternat,
                                                       const TListePostes *aListePostes,
                                                       const QColor &aCouleurPastilles, QWidget *aParent)
    : TPageParametresPlanner(aParametres, aTitre, aInternat, aListePostes, aCouleurPastilles, aParent)
{
    // Runs once the base has created FColonnes, which chargeParticuliers needs.
    recharge();
}

bool TTFrameParametresSemainier::injecte(TParametresApplication &aParametres,
                                         TSetDetailChangementParametresApplication &aDetail)
{
    return aParametres.semainier()->injecte(parametres(), aDetail);
}

} // namespace thrx

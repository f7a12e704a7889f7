/*
 * Fills the planner's clipboard, each new copy replacing the last.
 */
#include "src/planner/base/PressePapiers.h"

namespace thrx {

void TPressePapiers::ajoute(const TBarrette &aBarrette)
{
    FBarretteInfo = std::make_unique<TBarretteInfo>(aBarrette);
}

} // namespace thrx

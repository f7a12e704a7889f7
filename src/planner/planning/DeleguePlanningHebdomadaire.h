#pragma once
// The weekly-planning view's shapes over the base's painting: every item inset by one
// pixel, and in the posts view a night's evening stretched across all the posts of its day.
#include "src/planner/base/DeleguePlannerRacine.h"

namespace thrx {

class TPlannerPlanningHebdomadaire;

class TDeleguePlanningHebdomadaire : public TDeleguePlannerRacine
{
    Q_OBJECT

public:
    // aBase is the view's planner base as the base's delegate reads it.
    TDeleguePlanningHebdomadaire(TPlannerPlanningHebdomadaire &aPlanner, IVuePeinture &aBase);

    QRectF customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const override;

private:
    TPlannerPlanningHebdomadaire &FPlanning;
};

} // namespace thrx

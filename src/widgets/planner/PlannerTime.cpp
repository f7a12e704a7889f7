#include "src/widgets/planner/PlannerTime.h"

namespace thrx::widgets {

int PlannerTime::day() const
{
    // Floor division: a negative offset belongs to the day before.
    qint64 d = FSeconds / kSecondsPerDay;
    if (FSeconds % kSecondsPerDay < 0)
        --d;
    return int(d);
}

int PlannerTime::secondOfDay() const
{
    return int(FSeconds - qint64(day()) * kSecondsPerDay);
}

} // namespace thrx::widgets

/*
 * Stretches the evening item before taking off the margin, so that the inset applies once to the
 * final shape.
 */
#include "src/planner/planning/DeleguePlanningHebdomadaire.h"

#include "src/planner/planning/PlannerPlanningHebdomadaire.h"

namespace thrx {

TDeleguePlanningHebdomadaire::TDeleguePlanningHebdomadaire(TPlannerPlanningHebdomadaire &aPlanner, IVuePeinture &aBase)
    : TDeleguePlannerRacine(aBase), FPlanning(aPlanner)
{
}

QRectF TDeleguePlanningHebdomadaire::customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const
{
    QRectF r = rect;
    if (FPlanning.modePostes() && item.tag() == TPlannerRacine::TAG_DEBUT_NUIT) {
        // With 3 posts, an evening 40 pixels wide becomes 120, then 118 after the inset. The
        // horizontal view stretches the height instead.
        const int postes = FPlanning.aedPostesAffiches().listePostes().effectif();
        if (FPlanning.affichageHorizontal())
            r.setHeight(r.height() * postes);
        else
            r.setWidth(r.width() * postes);
    }
    return r.adjusted(1, 1, -1, -1);
}

} // namespace thrx

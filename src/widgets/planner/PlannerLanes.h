#pragma once
// Items of one position that overlap in time share its breadth, as a calendar lays out
// events that overlap: each item gets a lane, and the items joined by overlaps (a
// cluster) divide the position into as many lanes as the cluster needs at its busiest.
// Touching items do not overlap: they neither share nor join a cluster.
#include "src/widgets/planner/PlannerGeometry.h"

#include <QRectF>
#include <QtGlobal>

#include <vector>

namespace thrx::widgets {

struct PlannerLane
{
    int index = 0; // 0 = the near side (top, or left in the vertical layout)
    int count = 1; // lanes of the item's cluster
    bool operator==(const PlannerLane &) const = default;
};

// A span of time of one item, in any unit, the end after the start.
struct PlannerLaneSpan
{
    qint64 start = 0;
    qint64 end = 0;
};

// The lanes of the spans of one position, in their order: each span takes the lowest lane
// free at its start (spans taken by start, the longer first). O(n log n).
std::vector<PlannerLane> planLanes(const std::vector<PlannerLaneSpan> &spans);

// The part of an item's rectangle that its lane takes across time, pixel-aligned.
QRectF laneRect(const QRectF &rect, PlannerLane lane, PlannerOrientation orientation);

} // namespace thrx::widgets

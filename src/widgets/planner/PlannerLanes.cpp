/*
 * Shares the breadth of one position among the items that overlap in time. planLanes sweeps the
 * spans by start and gives each a lane index and the lane count of its cluster; laneRect turns
 * that pair into a strip of the item's rectangle. Nothing is kept between calls, so a changed span
 * calls for a new plan of its position.
 */
#include "src/widgets/planner/PlannerLanes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

namespace thrx::widgets {

std::vector<PlannerLane> planLanes(const std::vector<PlannerLaneSpan> &spans)
{
    std::vector<PlannerLane> lanes(spans.size());
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&spans](std::size_t a, std::size_t b) {
        if (spans[a].start != spans[b].start)
            return spans[a].start < spans[b].start;
        if (spans[a].end != spans[b].end)
            return spans[a].end > spans[b].end;
        // std::sort is not stable, so equal spans fall back on their input index and get the same
        // lanes on every run.
        return a < b;
    });

    using Busy = std::pair<qint64, int>; // end, lane
    std::priority_queue<Busy, std::vector<Busy>, std::greater<>> busy;
    std::priority_queue<int, std::vector<int>, std::greater<>> free;
    std::vector<std::size_t> cluster;
    int used = 0;
    qint64 clusterEnd = 0;
    // The lane count is known only once the cluster ends, so its members receive it here: spans
    // 0-10, 5-15 and 10-20 get lanes 0, 1 and 0, with a count of 2 each.
    const auto closeCluster = [&]() {
        for (std::size_t i : cluster)
            lanes[i].count = used;
        cluster.clear();
        busy = {};
        free = {};
        used = 0;
    };
    for (std::size_t i : order) {
        const PlannerLaneSpan &s = spans[i];
        // A span that starts at or after every end of the cluster begins a new one.
        if (!cluster.empty() && s.start >= clusterEnd)
            closeCluster();
        // An end equal to the start frees its lane too, so touching spans can follow each other in
        // one lane.
        while (!busy.empty() && busy.top().first <= s.start) {
            free.push(busy.top().second);
            busy.pop();
        }
        int lane = used;
        if (!free.empty()) {
            lane = free.top();
            free.pop();
        } else {
            ++used;
        }
        lanes[i].index = lane;
        busy.push({s.end, lane});
        clusterEnd = cluster.empty() ? s.end : std::max(clusterEnd, s.end);
        cluster.push_back(i);
    }
    closeCluster();
    return lanes;
}

QRectF laneRect(const QRectF &rect, PlannerLane lane, PlannerOrientation orientation)
{
    if (lane.count <= 1 || rect.isNull())
        return rect;
    const bool horizontal = orientation == PlannerOrientation::Horizontal;
    const double p0 = horizontal ? rect.top() : rect.left();
    const double breadth = horizontal ? rect.height() : rect.width();
    // Both edges come from the same formula, so neighbouring lanes meet without gap or overlap: a
    // breadth of 20 from 0 in three lanes has its edges at 0, 7, 13 and 20.
    const double a = std::round(p0 + breadth * lane.index / lane.count);
    const double b = std::round(p0 + breadth * (lane.index + 1) / lane.count);
    return horizontal ? QRectF(QPointF(rect.left(), a), QPointF(rect.right(), b))
                      : QRectF(QPointF(a, rect.top()), QPointF(b, rect.bottom()));
}

} // namespace thrx::widgets

/*
 * Each setter compares, stores and then reports to the grid through changed(), so setting an equal
 * value tells the grid nothing. The flag passed along separates changes of place or lane sharing
 * from changes of look. Without a grid the values are still stored, and lane() returns the last
 * one it holds.
 */
#include "src/widgets/planner/PlannerItem.h"

#include "src/widgets/planner/PlannerGrid.h"

namespace thrx::widgets {

void PlannerItem::changed(bool moved)
{
    if (FGrid)
        FGrid->itemChanged(this, moved);
}

void PlannerItem::setPlace(int position, PlannerTime start, PlannerTime end)
{
    if (position == FPosition && start == FStart && end == FEnd)
        return;
    FPosition = position;
    FStart = start;
    FEnd = end;
    // Reported once, after all three fields are set, so the grid never sees a half-changed place.
    changed(true);
}

void PlannerItem::setText(const QString &text)
{
    if (text == FText)
        return;
    FText = text;
    changed(false);
}

void PlannerItem::setHint(const QString &hint)
{
    if (hint == FHint)
        return;
    FHint = hint;
    changed(false);
}

void PlannerItem::setColor(const QColor &color)
{
    if (color == FColor)
        return;
    FColor = color;
    changed(false);
}

void PlannerItem::setActiveColor(const QColor &color)
{
    if (color == FActiveColor)
        return;
    FActiveColor = color;
    changed(false);
}

void PlannerItem::setFontColor(const QColor &color)
{
    if (color == FFontColor)
        return;
    FFontColor = color;
    changed(false);
}

void PlannerItem::setActiveFontColor(const QColor &color)
{
    if (color == FActiveFontColor)
        return;
    FActiveFontColor = color;
    changed(false);
}

void PlannerItem::setFlags(Flags flags)
{
    if (flags == FFlags)
        return;
    // Must be computed before FFlags is overwritten: afterwards the XOR would find no difference.
    const bool lanes = (flags ^ FFlags).testFlag(SharesPosition);
    FFlags = flags;
    // Sharing a position moves the item and its neighbours.
    if (lanes)
        changed(true);
}

PlannerLane PlannerItem::lane() const
{
    // Lanes are planned on demand, so FLane may be stale until the grid has caught up with earlier
    // changes.
    if (FGrid)
        FGrid->ensureLanes();
    return FLane;
}

} // namespace thrx::widgets

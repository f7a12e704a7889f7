#pragma once
// How the working-week board paints over the planner base: items inset by one pixel (a
// night of the posts view across the day's posts), cells of dates outside the school
// calendar, day headers coloured by the calendar (today in bold) with the glyph of their
// exceptional events. It only reads what the
// view computed at its last layout.
#include "src/planner/base/DeleguePlannerRacine.h"

namespace thrx {

class TPlannerSemainier;

class TDelegueSemainier : public TDeleguePlannerRacine
{
    Q_OBJECT

public:
    // aBase is the view's planner base as the base's delegate reads it.
    TDelegueSemainier(TPlannerSemainier &aPlanner, IVuePeinture &aBase);

    QRectF customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const override;
    bool beforePaintCell(const widgets::PlannerCellPaint &info) const override;
    bool beforePaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    // A day's exceptional events: their glyph in the top-right corner of its header.
    void afterPaintHeader(const widgets::PlannerHeaderPaint &info) const override;

private:
    TPlannerSemainier &FSemainier;
};

} // namespace thrx

#pragma once
// How the planner base paints its grid: cell backgrounds by opening hours, boarding
// nights and contracts, the clicked cell, the thick lines between days, the headers in
// the colours of their AED or post with their glyphs, the corner with the granularity or
// the lock, the bars filled and framed by the colouring mode with their texts and glyphs.
// A child of its view; it only reads.
#include "src/planner/PlannerRacine.h"
#include "src/widgets/planner/PlannerDelegate.h"

#include <QHash>
#include <QPair>

#include <optional>

namespace thrx {

class TDeleguePlannerRacine : public widgets::PlannerDelegate
{
    Q_OBJECT

public:
    explicit TDeleguePlannerRacine(TPlannerRacine &aPlanner);

    void beginPaint() const override;
    bool beforePaintCell(const widgets::PlannerCellPaint &info) const override;
    void afterPaintCell(const widgets::PlannerCellPaint &info) const override;
    bool beforePaintCellLine(const widgets::PlannerLinePaint &info) const override;
    bool beforePaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    void afterPaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    bool beforePaintItem(const widgets::PlannerItemPaint &info) const override;
    void afterPaintItem(const widgets::PlannerItemPaint &info) const override;

private:
    void dessineLigneJour(QPainter &aPainter, const QRectF &aRectangle) const;
    void dessineTexteItem(const widgets::PlannerItemPaint &info, const QColor &aCouleur) const;
    void dessineGlyphesPosition(const widgets::PlannerHeaderPaint &info) const;
    bool glyphesSurEntete(const TPlannerRacine::TPositionPeinte &aPosition) const;
    void dessineCoin(const widgets::PlannerHeaderPaint &info) const;
    // The board's absence from a night of that AED that date, nullptr without one.
    const TBarrette *absenceDeNuit(const QDate &aDate, const TSurveillant &aAED) const;

    TPlannerRacine &FPlanner;
    // The board's night absences, read once per paint: every header of a week asks.
    mutable std::optional<QHash<QPair<qint64, qint64>, const TBarrette *>> FAbsencesDeNuit;
};

} // namespace thrx

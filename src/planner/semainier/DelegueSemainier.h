#pragma once
// How the working-week board paints over the planner base: items inset by one pixel (a
// night of the posts view across the day's posts), cells of dates outside the school
// calendar, day headers coloured by the calendar (today in bold) with the glyph of their
// exceptional events. It only reads what the
// view computed at its last layout.
#include "src/planner/base/DeleguePlannerRacine.h"

namespace thrx {

// What painting and hints need of a shown date, computed once per layout.
struct TEtatDateSemainier
{
    bool dansCalendrier = true;
    bool aujourdhui = false;
    zk::TColor couleurGroupe = 0;
    int nombrePostes = 1;      // posts view: the post positions of the day, at least 1
    int glypheEvenements = -1; // its exceptional events on its header, -1 for none
};

// What the board's delegate reads of the board beyond the base: the state of a position's
// date at the last layout, nullptr when the position shows no date.
class IVuePeintureSemainier
{
public:
    virtual ~IVuePeintureSemainier() = default;
    virtual const TEtatDateSemainier *etatPosition(int aPosition) const = 0;
    // The glyphs of the bars the board page's boxes ask for.
    virtual TGlyphesBarrettes glyphesBarrettes() const = 0;
};

class TDelegueSemainier : public TDeleguePlannerRacine
{
    Q_OBJECT

public:
    // aBase is the board's planner base as the base's delegate reads it.
    TDelegueSemainier(const IVuePeintureSemainier &aSemainier, IVuePeinture &aBase);

    QRectF customizeItemRect(const widgets::PlannerItem &item, const QRectF &rect) const override;
    bool beforePaintCell(const widgets::PlannerCellPaint &info) const override;
    bool beforePaintHeader(const widgets::PlannerHeaderPaint &info) const override;
    // A day's exceptional events: their glyph in the top-right corner of its header.
    void afterPaintHeader(const widgets::PlannerHeaderPaint &info) const override;

protected:
    TGlyphesBarrettes glyphesBarrettes() const override { return FSemainier.glyphesBarrettes(); }

private:
    const IVuePeintureSemainier &FSemainier;
};

} // namespace thrx

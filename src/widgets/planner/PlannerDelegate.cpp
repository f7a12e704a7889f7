/*
 * Gives a planner grid its default look and runs the drawing steps of each element in order. The
 * before forms here return false and the after forms do nothing, so a subclass can override a
 * single step and keep the rest. The grid enters through the four draw functions at the end, which
 * hand their three steps to the draw() template; that template alone decides about saving the
 * painter. Item text is a second level inside the first: paintItem() itself runs the before and
 * paint forms of the text.
 */
#include "src/widgets/planner/PlannerDelegate.h"

#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerItem.h"

#include <QPainter>

namespace thrx::widgets {

namespace {

// The edge of a header along which its line runs: its top in rows, its left in columns.
QLineF leadingEdge(const QRectF &r, bool horizontal)
{
    return horizontal ? QLineF(r.left(), r.top(), r.right(), r.top()) : QLineF(r.left(), r.top(), r.left(), r.bottom());
}

} // namespace

// FKeepsState starts empty, so a hooked element is drawn inside a save and restore until the
// subclass declares otherwise.
PlannerDelegate::PlannerDelegate(Elements hooked, QObject *parent) : QObject(parent), FHooked(hooked) {}

QRectF PlannerDelegate::customizeItemRect(const PlannerItem &, const QRectF &rect) const
{
    return rect;
}

void PlannerDelegate::beginPaint() const {}

QRectF PlannerDelegate::positionTextRect(int, const QRectF &rect) const
{
    return rect.adjusted(4, 0, -4, 0);
}

bool PlannerDelegate::isCellInactive(int, int, int) const
{
    return false;
}

bool PlannerDelegate::beforePaintCell(const PlannerCellPaint &) const
{
    return false;
}

void PlannerDelegate::paintCell(const PlannerCellPaint &info) const
{
    // An active cell draws nothing, which leaves whatever is already beneath it in view.
    if (info.inactive)
        info.painter->fillRect(info.rect, info.grid->colors().inactiveCell);
}

void PlannerDelegate::afterPaintCell(const PlannerCellPaint &) const {}

bool PlannerDelegate::beforePaintCellLine(const PlannerLinePaint &) const
{
    return false;
}

void PlannerDelegate::paintCellLine(const PlannerLinePaint &info) const
{
    // A pen of width 0 is cosmetic: it stays one pixel wide whatever the painter's transform.
    info.painter->setPen(QPen(info.color, 0));
    info.painter->drawLine(info.line);
}

void PlannerDelegate::afterPaintCellLine(const PlannerLinePaint &) const {}

bool PlannerDelegate::beforePaintHeader(const PlannerHeaderPaint &) const
{
    return false;
}

void PlannerDelegate::paintHeader(const PlannerHeaderPaint &info) const
{
    QPainter &painter = *info.painter;
    const PlannerGrid &grid = *info.grid;
    const PlannerColors &colors = grid.colors();
    const bool horizontal = grid.orientation() == PlannerOrientation::Horizontal;
    switch (info.kind) {
    case PlannerHeaderPaint::Kind::Position: {
        const QColor color = grid.position(info.index).color;
        // An invalid colour means the position has none of its own, and the background stays as it
        // is.
        if (color.isValid())
            painter.fillRect(info.rect, color);
        painter.setPen(QPen(grid.isGroupStart(info.index) ? colors.groupLine : colors.headerLine, 0));
        painter.drawLine(leadingEdge(info.rect, horizontal));
        const int angle = grid.positionTextAngle();
        // Text is left-aligned only when it is unrotated and the header is a row; a rotated text
        // or a column header is centred.
        const Qt::Alignment alignment = angle != 0 || !horizontal ? Qt::Alignment(Qt::AlignCenter)
                                                                  : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid.paintText(painter, positionTextRect(info.index, info.rect), info.text, angle, alignment,
                       colors.headerText);
        break;
    }
    case PlannerHeaderPaint::Kind::Group:
        // The line uses the full rectangle and so scrolls away with the group's start, while the
        // text below is centred in the visible part. For a header running from 0 to 1000 of which
        // 400 to 600 shows, the text is centred at 500.
        if (grid.isGroupStart(grid.group(info.index).first)) {
            painter.setPen(QPen(colors.groupLine, 0));
            painter.drawLine(leadingEdge(info.rect, horizontal));
        }
        grid.paintText(painter,
                       info.visibleRect.adjusted(kGroupTextInset, kGroupTextInset, -kGroupTextInset, -kGroupTextInset),
                       info.text, grid.groupTextAngle(), Qt::AlignCenter, colors.headerText);
        break;
    case PlannerHeaderPaint::Kind::Corner:
        painter.fillRect(info.rect, colors.header);
        break;
    }
}

void PlannerDelegate::afterPaintHeader(const PlannerHeaderPaint &) const {}

bool PlannerDelegate::beforePaintItem(const PlannerItemPaint &) const
{
    return false;
}

void PlannerDelegate::paintItem(const PlannerItemPaint &info) const
{
    QPainter &painter = *info.painter;
    const QColor fill = info.active ? info.item->activeColor() : info.item->color();
    painter.fillRect(info.rect, fill);
    // The frame is derived from the fill just chosen, so it follows the active colour too.
    painter.setPen(QPen(fill.darker(150), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(info.rect.adjusted(0, 0, -1, -1));

    // The info is const, so a copy carries the smaller rectangle and keeps the painter, item and
    // flags: 40 by 20 becomes 34 by 18. The text forms are reached from here alone, so a
    // beforePaintItem() that returns true, or an override that does not call this method, drops
    // the text as well.
    PlannerItemPaint text = info;
    text.rect = info.rect.adjusted(3, 1, -3, -1);
    if (!beforePaintItemText(text))
        paintItemText(text);
}

void PlannerDelegate::afterPaintItem(const PlannerItemPaint &) const {}

bool PlannerDelegate::beforePaintItemText(const PlannerItemPaint &) const
{
    return false;
}

void PlannerDelegate::paintItemText(const PlannerItemPaint &info) const
{
    const int angle = info.grid->itemTextAngle();
    const Qt::Alignment alignment =
        angle == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter);
    const PlannerItem &item = *info.item;
    // In a lane, the text stays inside it: the next lane is another item.
    const bool lane = item.lane().count > 1;
    if (lane) {
        // IntersectClip narrows a clip already set instead of replacing it, and the restore below
        // brings the former one back.
        info.painter->save();
        info.painter->setClipRect(info.rect, Qt::IntersectClip);
    }
    info.grid->paintText(*info.painter, info.rect, item.text(), angle, alignment,
                         info.active ? item.activeFontColor() : item.fontColor());
    if (lane)
        info.painter->restore();
}

// The steps arrive as pointers to virtual members, and a call through such a pointer dispatches to
// the subclass's override. The after form of a hooked element runs even when the before form
// returned true, since it draws over either result.
template <typename Info>
void PlannerDelegate::draw(Element element, const Info &info, Before<Info> before, Paint<Info> paint,
                           Paint<Info> after) const
{
    if (!FHooked.testFlag(element)) {
        (this->*paint)(info);
        return;
    }
    // Without the save, whatever these forms change in the painter carries over to the next
    // element, so the declaration has to hold for the before, paint and after forms alike.
    if (FKeepsState.testFlag(element)) {
        if (!(this->*before)(info))
            (this->*paint)(info);
        (this->*after)(info);
        return;
    }
    info.painter->save();
    if (!(this->*before)(info))
        (this->*paint)(info);
    (this->*after)(info);
    info.painter->restore();
}

void PlannerDelegate::drawCell(const PlannerCellPaint &info) const
{
    draw(Cells, info, &PlannerDelegate::beforePaintCell, &PlannerDelegate::paintCell, &PlannerDelegate::afterPaintCell);
}

void PlannerDelegate::drawCellLine(const PlannerLinePaint &info) const
{
    draw(CellLines, info, &PlannerDelegate::beforePaintCellLine, &PlannerDelegate::paintCellLine,
         &PlannerDelegate::afterPaintCellLine);
}

void PlannerDelegate::drawHeader(const PlannerHeaderPaint &info) const
{
    draw(Headers, info, &PlannerDelegate::beforePaintHeader, &PlannerDelegate::paintHeader,
         &PlannerDelegate::afterPaintHeader);
}

void PlannerDelegate::drawItem(const PlannerItemPaint &info) const
{
    draw(Items, info, &PlannerDelegate::beforePaintItem, &PlannerDelegate::paintItem, &PlannerDelegate::afterPaintItem);
}

} // namespace thrx::widgets

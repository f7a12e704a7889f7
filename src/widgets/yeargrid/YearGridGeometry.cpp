/*
 * Converts between dates, cells and points for a grid with one column per month and one row per
 * day. The constructor derives the column width and row height from the layout, and the other
 * methods compute from these without changing them. cellAt and dateOfCell lead from a point to a
 * date, while slices leads from a date range to rectangles. Input outside the grid yields an
 * invalid date, a column of -1, a default cell or an empty list.
 */
#include "src/widgets/yeargrid/YearGridGeometry.h"

#include <algorithm>

namespace thrx::widgets {

YearGridGeometry::YearGridGeometry(const YearGridLayout &layout) : FLayout(layout)
{
    FLayout.columnCount = std::max(0, FLayout.columnCount);
    // Any day of the first month will do; it is brought back to the 1st, which lets dateOfCell add
    // the row as days.
    if (layout.firstMonth.isValid())
        FFirstMonth = QDate(layout.firstMonth.year(), layout.firstMonth.month(), 1);
    // cellsArea reads only FLayout, so it can be called before the two sizes are set. A width of
    // 640 with day numbers 20 wide leaves 600, or 50 for each of 12 columns; a widget too small
    // gives sizes of 0, not negative ones.
    const QRectF cells = cellsArea();
    FColumnWidth = FLayout.columnCount > 0 ? std::max(0.0, cells.width()) / FLayout.columnCount : 0;
    FRowHeight = std::max(0.0, cells.height()) / kYearGridRows;
}

QRectF YearGridGeometry::cellsArea() const
{
    return QRectF(FLayout.dayNumberWidth, FLayout.headerHeight,
                  std::max(0.0, FLayout.size.width() - 2 * FLayout.dayNumberWidth),
                  std::max(0.0, FLayout.size.height() - FLayout.headerHeight));
}

QDate YearGridGeometry::monthOfColumn(int column) const
{
    if (!FFirstMonth.isValid() || column < 0 || column >= FLayout.columnCount)
        return QDate();
    return FFirstMonth.addMonths(column);
}

int YearGridGeometry::columnOfDate(const QDate &aDate) const
{
    if (!FFirstMonth.isValid() || !aDate.isValid())
        return -1;
    // Months are counted across years: from November 2024, February 2025 is 1 * 12 + 2 - 11 = 3.
    const int column = (aDate.year() - FFirstMonth.year()) * 12 + aDate.month() - FFirstMonth.month();
    return column >= 0 && column < FLayout.columnCount ? column : -1;
}

QDate YearGridGeometry::dateOfCell(const YearGridCell &cell) const
{
    const QDate month = monthOfColumn(cell.column);
    // Row 0 is the 1st, so in April row 29 is the 30th and row 30 has no date.
    if (!month.isValid() || cell.row < 0 || cell.row >= month.daysInMonth())
        return QDate();
    return month.addDays(cell.row);
}

YearGridCell YearGridGeometry::cellOfDate(const QDate &aDate) const
{
    const int column = columnOfDate(aDate);
    if (column < 0)
        return {};
    return {column, aDate.day() - 1};
}

QRectF YearGridGeometry::cellRect(const YearGridCell &cell) const
{
    const QRectF cells = cellsArea();
    return QRectF(cells.left() + cell.column * FColumnWidth, cells.top() + cell.row * FRowHeight, FColumnWidth,
                  FRowHeight);
}

QRectF YearGridGeometry::headerRect(int column) const
{
    return QRectF(FLayout.dayNumberWidth + column * FColumnWidth, 0, FColumnWidth, FLayout.headerHeight);
}

QRectF YearGridGeometry::dayNumberRect(int row, bool farSide) const
{
    const QRectF cells = cellsArea();
    const double x = farSide ? cells.right() : 0;
    return QRectF(x, cells.top() + row * FRowHeight, FLayout.dayNumberWidth, FRowHeight);
}

YearGridArea YearGridGeometry::areaAt(const QPointF &point) const
{
    const QRectF cells = cellsArea();
    // The near edges belong to the grid and the far edges do not, so a point at x equal to the
    // width is outside.
    if (point.x() < 0 || point.y() < 0 || point.x() >= FLayout.size.width() || point.y() >= FLayout.size.height())
        return YearGridArea::None;
    // The corners above the two day-number columns belong to no area.
    if (point.y() < cells.top())
        return point.x() >= cells.left() && point.x() < cells.right() ? YearGridArea::Header : YearGridArea::None;
    if (point.x() < cells.left() || point.x() >= cells.right())
        return YearGridArea::DayNumbers;
    return YearGridArea::Cell;
}

YearGridCell YearGridGeometry::cellAt(const QPointF &point, bool allowPastMonth) const
{
    // The size checks prevent a division by zero; a positive column width also means at least one
    // column, so the bounds of the clamp below are in order.
    if (areaAt(point) != YearGridArea::Cell || FColumnWidth <= 0 || FRowHeight <= 0)
        return {};
    const QRectF cells = cellsArea();
    // Rounding in the division could give an index one past the end for a point just inside the
    // far edge; the clamp holds it in the last column or row.
    const int column = std::clamp(int((point.x() - cells.left()) / FColumnWidth), 0, FLayout.columnCount - 1);
    const int row = std::clamp(int((point.y() - cells.top()) / FRowHeight), 0, kYearGridRows - 1);
    const YearGridCell cell{column, row};
    if (!allowPastMonth && !dateOfCell(cell).isValid())
        return {};
    return cell;
}

QDate YearGridGeometry::dateAt(const QPointF &point) const
{
    return dateOfCell(cellAt(point));
}

QDate YearGridGeometry::lastDay() const
{
    // With no columns this asks for column -1, which gives an invalid month and so an invalid
    // result.
    const QDate last = monthOfColumn(FLayout.columnCount - 1);
    return last.isValid() ? last.addDays(last.daysInMonth() - 1) : QDate();
}

std::vector<YearGridSlice> YearGridGeometry::slices(const QDate &first, const QDate &last) const
{
    std::vector<YearGridSlice> result;
    if (!first.isValid() || !last.isValid() || last < first || FLayout.columnCount <= 0)
        return result;
    // The range is cut to the days of the grid. One that lies wholly outside leaves from after to,
    // and the loop yields nothing.
    const QDate from = std::max(first, firstDay());
    const QDate to = std::min(last, lastDay());
    // One slice per month: 20 January to 10 March 2025 gives rows 19-30, 0-27 and 0-9.
    for (QDate month(from.year(), from.month(), 1); month <= to; month = month.addMonths(1)) {
        const QDate sliceStart = std::max(from, month);
        const QDate sliceEnd = std::min(to, month.addDays(month.daysInMonth() - 1));
        YearGridSlice s;
        s.column = columnOfDate(month);
        s.firstRow = sliceStart.day() - 1;
        s.lastRow = sliceEnd.day() - 1;
        const QRectF top = cellRect({s.column, s.firstRow});
        const QRectF bottom = cellRect({s.column, s.lastRow});
        s.rect = QRectF(top.topLeft(), bottom.bottomRight());
        // These compare with the uncut range, so an item that began before the grid has no slice
        // that holds its start, and hitTest offers no start edge for it.
        s.holdsStart = sliceStart == first;
        s.holdsEnd = sliceEnd == last;
        result.push_back(s);
    }
    return result;
}

} // namespace thrx::widgets

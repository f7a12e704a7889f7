#pragma once
// Pure geometry of the year grid, with no widget: one column per month, one row per day of
// the month (1 to 31), a header band above the columns and a day-number band on both
// sides. Rows past a month's length are no date. Coordinates are those of the widget (or
// of any target rectangle whose top-left is the origin).
#include <QDate>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace thrx::widgets {

inline constexpr int kYearGridRows = 31;

struct YearGridLayout
{
    QDate firstMonth;         // any day of the first month shown
    int columnCount = 12;     // months shown
    double headerHeight = 35; // month headers
    double dayNumberWidth = 28;
    QSizeF size;
};

// A cell of the grid: a column (month) and a row (day - 1).
struct YearGridCell
{
    int column = -1;
    int row = -1;
    bool isValid() const { return column >= 0 && row >= 0; }
    bool operator==(const YearGridCell &) const = default;
};

// The part of an item's date range that falls in one column, rows first..last included.
struct YearGridSlice
{
    int column = -1;
    int firstRow = 0;
    int lastRow = 0;
    QRectF rect;
    bool holdsStart = false; // the slice holds the item's first day
    bool holdsEnd = false;   // ... and its last day
    bool operator==(const YearGridSlice &) const = default;
};

// What lies under a point.
enum class YearGridArea { None, Header, DayNumbers, Cell };

class YearGridGeometry
{
public:
    static constexpr double kResizeZone = 4.0;

    YearGridGeometry() = default;
    explicit YearGridGeometry(const YearGridLayout &layout);

    const YearGridLayout &layout() const { return FLayout; }
    int columnCount() const { return FLayout.columnCount; }
    double columnWidth() const { return FColumnWidth; }
    double rowHeight() const { return FRowHeight; }
    QRectF cellsArea() const;

    // First day of the month of a column (invalid outside the columns).
    QDate monthOfColumn(int column) const;
    // The column of the month holding aDate; -1 when not shown.
    int columnOfDate(const QDate &aDate) const;
    // The day of a cell; invalid for a row past the month's length or outside the grid.
    QDate dateOfCell(const YearGridCell &cell) const;
    // The cell of a day; invalid when its month is not shown.
    YearGridCell cellOfDate(const QDate &aDate) const;

    QRectF cellRect(const YearGridCell &cell) const;
    QRectF headerRect(int column) const;
    // The day-number band of a row: left (near) or right (far) side.
    QRectF dayNumberRect(int row, bool farSide) const;

    YearGridArea areaAt(const QPointF &point) const;
    // The cell under a point (invalid outside the cells, or on a row past the month).
    YearGridCell cellAt(const QPointF &point, bool allowPastMonth = false) const;
    // The day under a point, invalid outside the cells and on rows past the month.
    QDate dateAt(const QPointF &point) const;

    // The slices of the days first..last (both included) that fall in the columns shown.
    std::vector<YearGridSlice> slices(const QDate &first, const QDate &last) const;

    // First and last day shown.
    QDate firstDay() const { return monthOfColumn(0); }
    QDate lastDay() const;

private:
    YearGridLayout FLayout;
    QDate FFirstMonth;
    double FColumnWidth = 0;
    double FRowHeight = 0;
};

} // namespace thrx::widgets

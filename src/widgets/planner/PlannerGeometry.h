#pragma once
// Pure geometry of the planner grid, with no widget: where cells, items and headers lie
// in both orientations, time <-> pixel, snapping to the time unit, hit-testing.
//
// Everything is computed on two logical axes, T (time) and P (positions), then mapped to
// x/y: in the horizontal orientation time runs across (T = x) and positions are rows
// (P = y); in the vertical one positions are columns (P = x) and time runs down (T = y).
// Along T the position and group headers are frozen bands on both ends of the cells;
// along P the time line is. Cells scroll under them. Coordinates are those of the
// viewport (or of any target rectangle whose top-left is the origin).
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace thrx::widgets {

enum class PlannerOrientation { Horizontal, Vertical };
// Which sides show a band: none, the near side only (top or left), or both.
enum class PlannerSides { None, Near, NearAndFar };
enum class PlannerSide { Near, Far };
// Part of an item under a point: its body or one of its 3-pixel resize zones.
enum class PlannerItemZone { None, Body, StartEdge, EndEdge };

struct PlannerLayoutOptions
{
    PlannerOrientation orientation = PlannerOrientation::Horizontal;
    int positionCount = 0;
    int unitMinutes = 30; // 1 to 60
    int firstMinute = 0;  // first and last minute shown; the units that hold them are shown whole
    int lastMinute = 1439;
    double positionSize = 24.0; // pixels of one position, across time
    // Positions are never narrower, stretched or not: past it they scroll.
    double positionMinSize = 0.0;
    double unitSize = 40.0;     // pixels of one time unit, along time
    bool stretchPositions = false;
    bool stretchTime = false;
    PlannerSides timeLineSides = PlannerSides::Near;
    double timeLineSize = 30.0;
    PlannerSides positionHeaderSides = PlannerSides::Near;
    double positionHeaderSize = 120.0;
    PlannerSides groupHeaderSides = PlannerSides::Near;
    double groupHeaderSize = 30.0;
    // The time area keeps this many minutes (at unitSize, or the whole window when it is
    // shorter) before the frozen bands along time give way (fitFrozenBands); 0: they never do.
    int timeRoomMinutes = 0;
    // How far the headers may narrow when they give way; 0 or above their size: not at all.
    double positionHeaderMinSize = 0.0;
    double groupHeaderMinSize = 0.0;
};

// The frozen bands along time: the group and position headers, near and far.
struct PlannerFrozenBands
{
    PlannerSides groupSides = PlannerSides::Near;
    double groupSize = 0.0;
    PlannerSides positionSides = PlannerSides::Near;
    double positionSize = 0.0;
    double length() const;
    bool operator==(const PlannerFrozenBands &) const = default;
};

// The bands that fit in room pixels, giving way in this order while they do not: the far
// repeat of the groups, then that of the positions, then the group headers narrow down to
// groupMin, then the position headers down to positionMin. Each takes only what it must; a
// band never grows and no near band goes. When even the narrowest do not fit, the
// narrowest.
PlannerFrozenBands fitFrozenBands(const PlannerFrozenBands &wanted, double groupMin, double positionMin, double room);

// A run of positions shown under one group header, both ends included.
struct PlannerSpan
{
    int first = 0;
    int last = -1;
};

// A grid cell: a position and a time unit (0 = first shown unit).
struct PlannerCell
{
    int position = -1;
    int unit = -1;
    bool isValid() const { return position >= 0 && unit >= 0; }
    bool operator==(const PlannerCell &) const = default;
};

class PlannerGeometry
{
public:
    static constexpr double kResizeZone = 3.0;

    // Unit lengths the grid accepts.
    static bool isValidUnit(int minutes) { return minutes >= 1 && minutes <= 60; }
    // Two spans overlap when they share more than an end point: touching is allowed.
    template <typename T>
    static bool overlaps(T a0, T a1, T b0, T b1)
    {
        return a0 < b1 && b0 < a1;
    }

    PlannerGeometry() = default;
    // rowBreadths: per position, how many position sizes it takes across time (at least 1);
    // empty, or shorter than the positions, gives the missing ones one each.
    PlannerGeometry(const PlannerLayoutOptions &options, std::vector<PlannerSpan> groups, QSizeF viewport,
                    const std::vector<int> &rowBreadths = {});

    const PlannerLayoutOptions &options() const { return FOptions; }
    QSizeF viewportSize() const { return FViewport; }

    // Scroll offsets along T and P, clamped to what the content allows.
    void setScroll(double t, double p);
    double scrollT() const { return FScrollT; }
    double scrollP() const { return FScrollP; }
    double maxScrollT() const;
    double maxScrollP() const;
    double contentLengthT() const { return FUnitCount * FUnitSize; }
    double contentLengthP() const { return breadthsBefore(FOptions.positionCount) * FPositionSize; }
    double availableLengthT() const { return FAvailT; }
    // The length along time the viewport needs for nothing but the far repeats to give way:
    // the near bands at their full sizes and the time kept (timeRoomMinutes); 0 when the
    // bands never give way.
    double keptLengthT() const { return FKeptT; }
    double availableLengthP() const { return FAvailP; }

    // Time units.
    int unitMinutes() const { return FOptions.unitMinutes; }
    int firstUnit() const { return FFirstUnit; }
    int unitCount() const { return FUnitCount; }
    int windowStartMinute() const { return FFirstUnit * FOptions.unitMinutes; }
    int windowEndMinute() const { return (FFirstUnit + FUnitCount) * FOptions.unitMinutes; }
    int cellStartMinute(int unit) const { return windowStartMinute() + unit * FOptions.unitMinutes; }
    int cellEndMinute(int unit) const { return cellStartMinute(unit + 1); }

    // Sizes after stretching; the first column and first row in screen terms. A position
    // takes its breadth times positionSize() across time.
    double unitSize() const { return FUnitSize; }
    double positionSize() const { return FPositionSize; }
    int rowBreadth(int position) const;
    double firstColumnWidth() const;
    double firstRowHeight() const;

    // Time <-> pixel along T, and positions along P (viewport coordinates).
    double minuteToT(double minute) const;
    double tToMinute(double t) const;
    double positionToP(int position) const;
    int pToPosition(double p) const; // -1 outside the positions
    int tToUnit(double t) const;     // -1 outside the window
    // Nearest unit boundary (whole minutes), kept inside the shown window.
    int snapMinute(double minute) const;

    // Bands (viewport coordinates).
    QRectF cellsArea() const; // visible part of the cells
    QRectF timeLineRect(PlannerSide side) const;
    QRectF positionHeaderBand(PlannerSide side) const;
    QRectF groupHeaderBand(PlannerSide side) const;
    bool hasTimeLine(PlannerSide side) const;
    bool hasPositionHeader(PlannerSide side) const;
    bool hasGroupHeader(PlannerSide side) const;

    // Rectangles, pixel-aligned (viewport coordinates, not clipped to the visible area).
    QRectF cellRect(const PlannerCell &cell) const;
    // An item of a position from startMinute to endMinute (minutes since midnight of its
    // day, the end may be 1440 or a fraction): null when the position is out of range or
    // the span lies outside the shown window; clipped to the window otherwise.
    QRectF itemRect(int position, double startMinute, double endMinute) const;
    QRectF timeUnitHeaderRect(int unit, PlannerSide side) const;
    QRectF positionHeaderRect(int position, PlannerSide side) const;
    QRectF groupHeaderRect(const PlannerSpan &span, PlannerSide side) const;
    const std::vector<PlannerSpan> &groups() const { return FGroups; }

    // Hit-testing.
    PlannerCell cellAt(QPointF point) const;
    int positionHeaderAt(QPointF point, PlannerSide *side = nullptr) const;
    int groupHeaderAt(QPointF point, PlannerSide *side = nullptr) const;
    static PlannerItemZone zoneInItem(const QRectF &rect, QPointF point, PlannerOrientation orientation, bool sizeable);

    // Logical (T, P) <-> view (x, y).
    QRectF toView(double t0, double t1, double p0, double p1) const;
    double tOf(QPointF point) const;
    double pOf(QPointF point) const;

private:
    // Position sizes taken by the positions before this one (any index: the positions
    // outside the range count one each).
    double breadthsBefore(int position) const;
    double lengthT() const;
    double lengthP() const;
    double bandT(PlannerSides sides, double size) const { return sides == PlannerSides::None ? 0.0 : size; }
    double bandFarT(PlannerSides sides, double size) const { return sides == PlannerSides::NearAndFar ? size : 0.0; }
    double cellsStartT() const;
    double cellsEndT() const;
    double cellsStartP() const;
    double cellsEndP() const;

    PlannerLayoutOptions FOptions;
    std::vector<PlannerSpan> FGroups;
    // Position sizes before each position and after the last; empty while every position takes one.
    std::vector<int> FBreadthsBefore;
    QSizeF FViewport;
    int FFirstUnit = 0;
    int FUnitCount = 0;
    double FUnitSize = 0.0;
    double FPositionSize = 0.0;
    double FAvailT = 0.0;
    double FKeptT = 0.0;
    double FAvailP = 0.0;
    double FScrollT = 0.0;
    double FScrollP = 0.0;
};

} // namespace thrx::widgets

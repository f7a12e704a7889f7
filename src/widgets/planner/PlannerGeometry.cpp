/*
 * Converts between minutes and positions on one side and view pixels on the other, for a grid
 * whose time runs along either axis. The arithmetic is done on two abstract axes, t for time and p
 * for positions, and the orientation is applied at the edges by toView(), tOf(), pOf() and the two
 * length functions. The constructor must first settle the options, the header bands and the unit
 * sizes, in that order, because each step reads the one before. Scrolling then shifts the cells
 * under fixed bands. Rectangles and hit tests use the same offsets and sizes, so a point is found
 * where its element is drawn.
 */
#include "src/widgets/planner/PlannerGeometry.h"

#include <algorithm>
#include <cmath>

namespace thrx::widgets {

namespace {

// A size below one pixel would make time <-> pixel divide by nothing.
constexpr double kMinimumSize = 1.0;

double clampScroll(double value, double maximum)
{
    // The inner max keeps the upper bound at 0 or more; std::clamp is undefined when the upper
    // bound is below the lower.
    return std::clamp(value, 0.0, std::max(0.0, maximum));
}

// Half-open containment, so that two touching rectangles never both claim a point.
bool inside(const QRectF &r, QPointF p)
{
    return p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

bool hasFar(PlannerSides sides)
{
    return sides == PlannerSides::NearAndFar;
}

double bandsOf(PlannerSides sides, double size)
{
    // NearAndFar takes the size twice, once for each side, and Near takes it once.
    return sides == PlannerSides::None ? 0.0 : hasFar(sides) ? 2 * size : size;
}

} // namespace

double PlannerFrozenBands::length() const
{
    return bandsOf(groupSides, groupSize) + bandsOf(positionSides, positionSize);
}

// Gives up header room in a fixed order: the far group band, the far position band, then the width
// of the near group band and last that of the near position band. With groups of 30 (least 20) and
// positions of 100 (least 60), both on two sides, and a room of 100, the length goes from 260 to
// 230 to 130; groups then shrink to 20 and positions to 80. Near bands are not removed, so the
// result can still exceed the room once both are at their least.
PlannerFrozenBands fitFrozenBands(const PlannerFrozenBands &wanted, double groupMin, double positionMin, double room)
{
    PlannerFrozenBands b = wanted;
    if (b.length() <= room)
        return b;
    if (hasFar(b.groupSides)) {
        b.groupSides = PlannerSides::Near;
        if (b.length() <= room)
            return b;
    }
    if (hasFar(b.positionSides)) {
        b.positionSides = PlannerSides::Near;
        if (b.length() <= room)
            return b;
    }
    // Each narrows by what is still missing, not below its least size.
    const auto narrow = [&](PlannerSides sides, double &size, double least) {
        // A least size of 0 or below marks a band that must not narrow.
        if (sides == PlannerSides::None || least <= 0)
            return;
        // The size passed in is a member of b, so length() already counts what the previous call
        // saved and the second band gives up just the remainder. The inner min below stops a band
        // that is already under its least size from growing: a size of 15 with a least of 20 stays
        // at 15 or less.
        const double missing = b.length() - room;
        if (missing > 0)
            size = std::max(std::min(size, least), size - missing);
    };
    narrow(b.groupSides, b.groupSize, groupMin);
    narrow(b.positionSides, b.positionSize, positionMin);
    return b;
}

PlannerGeometry::PlannerGeometry(const PlannerLayoutOptions &options, std::vector<PlannerSpan> groups, QSizeF viewport,
                                 const std::vector<int> &rowBreadths)
    : FOptions(options), FGroups(std::move(groups)), FViewport(viewport)
{
    // A negative count has to become 0 before the cast to an unsigned size, which would make it
    // huge.
    FOptions.positionCount = std::max(0, FOptions.positionCount);
    const std::size_t count = std::size_t(FOptions.positionCount);
    // The table is built only when some row within the count is broader than 1. Left empty, it
    // means that a position equals the sum of the breadths before it, and lookups need no search.
    if (std::any_of(rowBreadths.begin(), rowBreadths.begin() + std::ptrdiff_t(std::min(count, rowBreadths.size())),
                    [](int b) { return b > 1; })) {
        // Running sums with one entry more than there are rows, so that the end of the last row
        // can be read too: breadths 1, 3, 1 give 0, 1, 4, 5. A missing breadth or one below 1
        // counts as 1, which keeps the sums strictly increasing, as the search in pToPosition()
        // needs.
        FBreadthsBefore.resize(count + 1);
        FBreadthsBefore[0] = 0;
        for (std::size_t i = 0; i < count; ++i)
            FBreadthsBefore[i + 1] = FBreadthsBefore[i] + (i < rowBreadths.size() ? std::max(1, rowBreadths[i]) : 1);
    }
    // The lower bound of 1 matters to the divisions by the unit length that follow.
    FOptions.unitMinutes = std::clamp(FOptions.unitMinutes, 1, 60);
    // The time line shows one day: minute 1439 is the last one.
    FOptions.firstMinute = std::clamp(FOptions.firstMinute, 0, 1439);
    FOptions.lastMinute = std::clamp(FOptions.lastMinute, 0, 1439);
    const int g = FOptions.unitMinutes;
    FFirstUnit = FOptions.firstMinute / g;
    // The last minute is included: 480 to 1079 in units of 30 runs from unit 16 to unit 35, which
    // is 20 units. A last minute in an earlier unit than the first gives no units.
    FUnitCount = std::max(0, FOptions.lastMinute / g - FFirstUnit + 1);

    if (FOptions.timeRoomMinutes > 0) {
        // The time the area keeps before the headers give way: the whole window when shorter.
        const double unit = std::max(kMinimumSize, FOptions.unitSize);
        // With 20 units of 30 minutes at 40 pixels, keeping 240 minutes reserves 320 of the 800
        // pixels.
        const double time = std::min(FUnitCount * unit, double(FOptions.timeRoomMinutes) / g * unit);
        // Computed from the header sizes as asked for, so it has to come before the fitted ones
        // are written back below.
        FKeptT = time + bandT(FOptions.groupHeaderSides, FOptions.groupHeaderSize) +
                 bandT(FOptions.positionHeaderSides, FOptions.positionHeaderSize);
        const PlannerFrozenBands fitted =
            fitFrozenBands({FOptions.groupHeaderSides, FOptions.groupHeaderSize, FOptions.positionHeaderSides,
                            FOptions.positionHeaderSize},
                           FOptions.groupHeaderMinSize, FOptions.positionHeaderMinSize, lengthT() - time);
        // Writing the result back into FOptions makes the band rectangles and cell offsets
        // computed later agree with the fitted headers.
        FOptions.groupHeaderSides = fitted.groupSides;
        FOptions.groupHeaderSize = fitted.groupSize;
        FOptions.positionHeaderSides = fitted.positionSides;
        FOptions.positionHeaderSize = fitted.positionSize;
    }
    const PlannerLayoutOptions &o = FOptions;
    const double bandsT =
        bandT(o.groupHeaderSides, o.groupHeaderSize) + bandT(o.positionHeaderSides, o.positionHeaderSize) +
        bandFarT(o.positionHeaderSides, o.positionHeaderSize) + bandFarT(o.groupHeaderSides, o.groupHeaderSize);
    const double bandsP = bandT(o.timeLineSides, o.timeLineSize) + bandFarT(o.timeLineSides, o.timeLineSize);
    FAvailT = std::max(0.0, lengthT() - bandsT);
    FAvailP = std::max(0.0, lengthP() - bandsP);

    // Stretching shares out the available room; with no units the plain size is used, which avoids
    // a division by zero.
    FUnitSize = o.stretchTime && FUnitCount > 0 ? FAvailT / FUnitCount : o.unitSize;
    // The room is divided by the total breadth, not by the number of rows: 500 pixels over
    // breadths 1, 3, 1 give 100 per breadth, so the middle row gets 300.
    FPositionSize =
        o.stretchPositions && o.positionCount > 0 ? FAvailP / breadthsBefore(o.positionCount) : o.positionSize;
    // The least sizes apply after stretching, since a crowded grid can stretch to less than them:
    // 20 plain rows in 300 pixels would get 15 each, and a least size of 24 then wins.
    FUnitSize = std::max(kMinimumSize, FUnitSize);
    FPositionSize = std::max({kMinimumSize, o.positionMinSize, FPositionSize});
}

double PlannerGeometry::breadthsBefore(int position) const
{
    // Without a table, or before the first row, breadths are 1 each and the position is its own
    // answer.
    if (FBreadthsBefore.empty() || position <= 0)
        return position;
    const int count = FOptions.positionCount;
    // Past the end each further position counts 1, so positions outside the grid still have a
    // coordinate: after breadths 1, 3, 1, position 4 gives 6.
    if (position >= count)
        return FBreadthsBefore.back() + (position - count);
    return FBreadthsBefore[std::size_t(position)];
}

int PlannerGeometry::rowBreadth(int position) const
{
    if (FBreadthsBefore.empty() || position < 0 || position >= FOptions.positionCount)
        return 1;
    return FBreadthsBefore[std::size_t(position) + 1] - FBreadthsBefore[std::size_t(position)];
}

double PlannerGeometry::lengthT() const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? FViewport.width() : FViewport.height();
}

double PlannerGeometry::lengthP() const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? FViewport.height() : FViewport.width();
}

double PlannerGeometry::cellsStartT() const
{
    return bandT(FOptions.groupHeaderSides, FOptions.groupHeaderSize) +
           bandT(FOptions.positionHeaderSides, FOptions.positionHeaderSize);
}

double PlannerGeometry::cellsEndT() const
{
    // When the content is shorter than the room, the cells end with the content, and the far
    // headers sit against the last unit rather than at the edge of the viewport.
    return cellsStartT() + std::min(contentLengthT(), FAvailT);
}

double PlannerGeometry::cellsStartP() const
{
    return bandT(FOptions.timeLineSides, FOptions.timeLineSize);
}

double PlannerGeometry::cellsEndP() const
{
    return cellsStartP() + std::min(contentLengthP(), FAvailP);
}

void PlannerGeometry::setScroll(double t, double p)
{
    // The limits depend on the sizes fixed by the constructor, and a content that fits is held at
    // 0.
    FScrollT = clampScroll(t, maxScrollT());
    FScrollP = clampScroll(p, maxScrollP());
}

double PlannerGeometry::maxScrollT() const
{
    return std::max(0.0, contentLengthT() - FAvailT);
}

double PlannerGeometry::maxScrollP() const
{
    return std::max(0.0, contentLengthP() - FAvailP);
}

double PlannerGeometry::firstColumnWidth() const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? FUnitSize : FPositionSize;
}

double PlannerGeometry::firstRowHeight() const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? FPositionSize : FUnitSize;
}

double PlannerGeometry::minuteToT(double minute) const
{
    // With cells starting at 100, no scroll, a window from 480 and units of 30 minutes at 40
    // pixels, minute 540 falls at 180. Nothing is clamped, so a minute outside the window gives a
    // coordinate outside it.
    return cellsStartT() - FScrollT + (minute - windowStartMinute()) / FOptions.unitMinutes * FUnitSize;
}

double PlannerGeometry::tToMinute(double t) const
{
    // The exact inverse of minuteToT(), unclamped as well; the two must change together.
    return windowStartMinute() + (t - cellsStartT() + FScrollT) / FUnitSize * FOptions.unitMinutes;
}

double PlannerGeometry::positionToP(int position) const
{
    return cellsStartP() - FScrollP + breadthsBefore(position) * FPositionSize;
}

int PlannerGeometry::pToPosition(double p) const
{
    // This counts breadths, not rows. The floor matters just before the first row, where a cast to
    // int would turn -0.5 into 0 and hit row 0.
    const double index = std::floor((p - cellsStartP() + FScrollP) / FPositionSize);
    if (index < 0 || index >= breadthsBefore(FOptions.positionCount))
        return -1;
    if (FBreadthsBefore.empty())
        return int(index);
    // The last position that starts at or before the index (a binary search: O(log n)).
    const auto after = std::upper_bound(FBreadthsBefore.begin(), FBreadthsBefore.end(), int(index));
    // The entry found is the first one above the index, so the row is the one before it: with sums
    // 0, 1, 4, 5, index 2 finds the 4 in slot 2 and gives row 1. The bounds test above guarantees
    // that such an entry exists.
    return int(after - FBreadthsBefore.begin()) - 1;
}

int PlannerGeometry::tToUnit(double t) const
{
    const double index = std::floor((t - cellsStartT() + FScrollT) / FUnitSize);
    return index >= 0 && index < FUnitCount ? int(index) : -1;
}

int PlannerGeometry::snapMinute(double minute) const
{
    const int g = FOptions.unitMinutes;
    // Rounds to the nearest unit boundary: in a window from 480 with units of 30, minute 490 gives
    // 480 and 500 gives 510.
    const double units = std::round((minute - windowStartMinute()) / g);
    // The upper limit is the unit count rather than the last unit's index, so the end of the last
    // unit is a possible result.
    return windowStartMinute() + int(std::clamp(units, 0.0, double(FUnitCount))) * g;
}

bool PlannerGeometry::hasTimeLine(PlannerSide side) const
{
    return side == PlannerSide::Near ? FOptions.timeLineSides != PlannerSides::None
                                     : FOptions.timeLineSides == PlannerSides::NearAndFar;
}

bool PlannerGeometry::hasPositionHeader(PlannerSide side) const
{
    return side == PlannerSide::Near ? FOptions.positionHeaderSides != PlannerSides::None
                                     : FOptions.positionHeaderSides == PlannerSides::NearAndFar;
}

bool PlannerGeometry::hasGroupHeader(PlannerSide side) const
{
    return side == PlannerSide::Near ? FOptions.groupHeaderSides != PlannerSides::None
                                     : FOptions.groupHeaderSides == PlannerSides::NearAndFar;
}

QRectF PlannerGeometry::cellsArea() const
{
    return toView(cellsStartT(), cellsEndT(), cellsStartP(), cellsEndP());
}

QRectF PlannerGeometry::timeLineRect(PlannerSide side) const
{
    if (!hasTimeLine(side))
        return {};
    // The scroll along p plays no part here, so the time line stays in place while the rows move.
    const double size = FOptions.timeLineSize;
    return side == PlannerSide::Near ? toView(cellsStartT(), cellsEndT(), 0.0, size)
                                     : toView(cellsStartT(), cellsEndT(), cellsEndP(), cellsEndP() + size);
}

QRectF PlannerGeometry::positionHeaderBand(PlannerSide side) const
{
    if (!hasPositionHeader(side))
        return {};
    const double size = FOptions.positionHeaderSize;
    // The near band lies directly against the cells, which leaves the group band outside it.
    const double start = side == PlannerSide::Near ? cellsStartT() - size : cellsEndT();
    return toView(start, start + size, cellsStartP(), cellsEndP());
}

QRectF PlannerGeometry::groupHeaderBand(PlannerSide side) const
{
    if (!hasGroupHeader(side))
        return {};
    const double size = FOptions.groupHeaderSize;
    // Group bands are outermost: the near one starts at 0 and the far one follows the far position
    // band, if there is one.
    const double start = side == PlannerSide::Near
                             ? 0.0
                             : cellsEndT() + bandFarT(FOptions.positionHeaderSides, FOptions.positionHeaderSize);
    return toView(start, start + size, cellsStartP(), cellsEndP());
}

QRectF PlannerGeometry::cellRect(const PlannerCell &cell) const
{
    if (!cell.isValid() || cell.position >= FOptions.positionCount || cell.unit >= FUnitCount)
        return {};
    // Edges are rounded, not sizes, so neighbours compute the same shared edge and leave neither
    // gap nor overlap. Units of 33.3 pixels starting at 0 have edges at 33, 67 and 100, hence
    // widths of 33, 34 and 33.
    return toView(std::round(minuteToT(cellStartMinute(cell.unit))), std::round(minuteToT(cellEndMinute(cell.unit))),
                  std::round(positionToP(cell.position)), std::round(positionToP(cell.position + 1)));
}

QRectF PlannerGeometry::itemRect(int position, double startMinute, double endMinute) const
{
    if (position < 0 || position >= FOptions.positionCount)
        return {};
    // The item is cut to the window before conversion: one from 420 to 540 in a window that starts
    // at 480 is drawn from 480.
    const double start = std::max(startMinute, double(windowStartMinute()));
    const double end = std::min(endMinute, double(windowEndMinute()));
    // Catches an item wholly outside the window as well as one without duration.
    if (end <= start)
        return {};
    return toView(std::round(minuteToT(start)), std::round(minuteToT(end)), std::round(positionToP(position)),
                  std::round(positionToP(position + 1)));
}

QRectF PlannerGeometry::timeUnitHeaderRect(int unit, PlannerSide side) const
{
    const QRectF band = timeLineRect(side);
    if (band.isNull() || unit < 0 || unit >= FUnitCount)
        return {};
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    // The band is already in view coordinates while toView() expects t and p, so its extent across
    // the time line is read back according to the orientation.
    return toView(std::round(minuteToT(cellStartMinute(unit))), std::round(minuteToT(cellEndMinute(unit))),
                  horizontal ? band.top() : band.left(), horizontal ? band.bottom() : band.right());
}

QRectF PlannerGeometry::positionHeaderRect(int position, PlannerSide side) const
{
    const QRectF band = positionHeaderBand(side);
    if (band.isNull() || position < 0 || position >= FOptions.positionCount)
        return {};
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    // Here the band supplies the t extent and the position the p extent, the reverse of
    // timeUnitHeaderRect().
    return toView(horizontal ? band.left() : band.top(), horizontal ? band.right() : band.bottom(),
                  std::round(positionToP(position)), std::round(positionToP(position + 1)));
}

QRectF PlannerGeometry::groupHeaderRect(const PlannerSpan &span, PlannerSide side) const
{
    const QRectF band = groupHeaderBand(side);
    if (band.isNull() || span.last < span.first)
        return {};
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    // The span's last position is included, hence the + 1. The rectangle may reach beyond the band
    // when the group is partly scrolled out.
    return toView(horizontal ? band.left() : band.top(), horizontal ? band.right() : band.bottom(),
                  std::round(positionToP(span.first)), std::round(positionToP(span.last + 1)));
}

PlannerCell PlannerGeometry::cellAt(QPointF point) const
{
    // This test must come first: with the cells scrolled, a point over a header would also convert
    // to a position and a unit.
    if (!inside(cellsArea(), point))
        return {};
    const PlannerCell cell{pToPosition(pOf(point)), tToUnit(tOf(point))};
    return cell.isValid() ? cell : PlannerCell{};
}

int PlannerGeometry::positionHeaderAt(QPointF point, PlannerSide *side) const
{
    for (PlannerSide s : {PlannerSide::Near, PlannerSide::Far}) {
        if (inside(positionHeaderBand(s), point)) {
            if (side)
                *side = s;
            // The side is written on a hit alone, so the caller's variable keeps its value on a
            // miss.
            return pToPosition(pOf(point));
        }
    }
    return -1;
}

int PlannerGeometry::groupHeaderAt(QPointF point, PlannerSide *side) const
{
    for (PlannerSide s : {PlannerSide::Near, PlannerSide::Far}) {
        if (!inside(groupHeaderBand(s), point))
            continue;
        const int position = pToPosition(pOf(point));
        // Both ends of a span are included and the first group that matches wins. A position in no
        // group ends in -1.
        for (std::size_t i = 0; i < FGroups.size(); ++i) {
            if (position >= FGroups[i].first && position <= FGroups[i].last) {
                if (side)
                    *side = s;
                return int(i);
            }
        }
    }
    return -1;
}

PlannerItemZone PlannerGeometry::zoneInItem(const QRectF &rect, QPointF point, PlannerOrientation orientation,
                                            bool sizeable)
{
    if (rect.isNull() || !inside(rect, point))
        return PlannerItemZone::None;
    // An item that cannot be resized answers Body over its whole rectangle, edges included.
    if (!sizeable)
        return PlannerItemZone::Body;
    const bool horizontal = orientation == PlannerOrientation::Horizontal;
    const double t = horizontal ? point.x() : point.y();
    const double start = horizontal ? rect.left() : rect.top();
    const double end = horizontal ? rect.right() : rect.bottom();
    // A very short item keeps a body between its two zones.
    const double zone = std::min(kResizeZone, (end - start) / 3.0);
    // When the third is the smaller limit, an item 9 pixels long has its start zone below 3, its
    // body from 3 and its end zone from 6.
    if (t < start + zone)
        return PlannerItemZone::StartEdge;
    if (t >= end - zone)
        return PlannerItemZone::EndEdge;
    return PlannerItemZone::Body;
}

QRectF PlannerGeometry::toView(double t0, double t1, double p0, double p1) const
{
    // Time runs along x in the horizontal orientation and along y otherwise; tOf() and pOf() undo
    // this same swap.
    if (FOptions.orientation == PlannerOrientation::Horizontal)
        return QRectF(QPointF(t0, p0), QPointF(t1, p1));
    return QRectF(QPointF(p0, t0), QPointF(p1, t1));
}

double PlannerGeometry::tOf(QPointF point) const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? point.x() : point.y();
}

double PlannerGeometry::pOf(QPointF point) const
{
    return FOptions.orientation == PlannerOrientation::Horizontal ? point.y() : point.x();
}

} // namespace thrx::widgets

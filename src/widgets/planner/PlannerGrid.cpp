/*
 * Draws and runs a scrollable planner of timed items laid out on positions, with frozen headers
 * around the cells. Setters store their value and end in relayout or requestRepaint, which
 * beginUpdate and endUpdate hold back so that a batch costs one layout. Lanes come before layout:
 * item changes mark them dirty, and geometry() plans them and lays the grid out again when a row's
 * breadth changes, so code that needs current rows goes through it. Painting, hit-testing and
 * dragging share drawnRect, so what is clicked is what was drawn. Gestures, hover and tooltips
 * remember items by serial rather than by pointer, because signal receivers and hooks may remove
 * items at any moment.
 */
#include "src/widgets/planner/PlannerGrid.h"
#include "src/widgets/planner/PlannerGroupForms.h"

#include "src/widgets/InfobulleTexte.h"
#include "src/widgets/PeintureSurPlace.h"
#include "src/widgets/planner/PlannerLanes.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace thrx::widgets {

namespace {

// Pointer travel, in pixels, before a press on an item becomes a drag.
constexpr double kDragThreshold = 3.0;

// Texts are drawn level or turned a quarter either way. Another angle counts as level: 45, 180 and
// 270 all give 0.
int normalisedAngle(int degrees)
{
    return degrees == 90 || degrees == -90 ? degrees : 0;
}

// The hour wraps at 24, so the end of a day reads as midnight: minute 545 gives 09:05 and minute
// 1440 gives 00:00.
QString minuteLabel(int minute)
{
    return QStringLiteral("%1:%2")
        .arg(minute / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

PlannerGrid::PlannerGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and the hover and the
    // resize cursors would not follow the pointer.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before a paint, so paintGrid has to cover the whole dirty
    // area itself, the strips beyond the last bands included.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    peintSurPlace(*this);
    relayout();
}

PlannerGrid::~PlannerGrid()
{
    // Items outlive no grid: detach them so that nothing calls back during destruction.
    for (auto &item : FItems)
        item->FGrid = nullptr;
    // A delegate that is a child of the grid goes after this destructor.
    disconnect(FDelegateGone);
}

// The grid draws on with FDefaultDelegate when the delegate is null or has been destroyed. The old
// connection is dropped first, so that the end of a replaced delegate does not repaint a grid it
// no longer draws.
void PlannerGrid::setDelegate(PlannerDelegate *delegate)
{
    if (delegate == FDelegate)
        return;
    disconnect(FDelegateGone);
    FDelegate = delegate;
    if (delegate)
        FDelegateGone = connect(delegate, &QObject::destroyed, this, [this]() { requestRepaint(); });
    requestRepaint();
}

// The choice is made per element: a delegate that hooks only the items still leaves headers and
// lines to the default one. The reference is meant for the paint under way, since the delegate may
// be replaced or destroyed later.
const PlannerDelegate &PlannerGrid::drawerOf(PlannerDelegate::Element element) const
{
    const PlannerDelegate *delegate = FDelegate.data();
    return delegate && delegate->hookedElements().testFlag(element) ? *delegate : FDefaultDelegate;
}

// ---------------------------------------------------------------- layout

void PlannerGrid::setLayoutOptions(const PlannerLayoutOptions &options)
{
    const bool turned = options.orientation != FOptions.orientation;
    // The scroll offsets stay on their logical axes: the same hours and positions stay in view.
    FOptions = options;
    // The count belongs to FPositions, so the caller's value is overwritten. A different count
    // would let the geometry hand out positions that FPositions does not hold.
    FOptions.positionCount = positionCount();
    relayout();
    // A tooltip shown for what was under the pointer would now point at something else.
    if (turned) {
        QToolTip::hideText();
        // With the serial at 0, a later change of that item no longer reopens the tooltip from
        // itemChanged.
        FTooltipSerial = 0;
    }
}

// Goes through setLayoutOptions, so that a turn also hides the tooltip whose place has changed.
void PlannerGrid::setOrientation(PlannerOrientation orientation)
{
    if (orientation == FOptions.orientation)
        return;
    PlannerLayoutOptions options = FOptions;
    options.orientation = orientation;
    setLayoutOptions(options);
}

void PlannerGrid::setUnitMinutes(int minutes)
{
    // Values out of range are brought to the nearest end: 0 becomes 1 and 90 becomes 60. Other
    // code divides by the unit, so it must not reach 0.
    FOptions.unitMinutes = std::clamp(minutes, 1, 60);
    relayout();
}

void PlannerGrid::setDisplayWindow(int firstMinute, int lastMinute)
{
    FOptions.firstMinute = firstMinute;
    FOptions.lastMinute = lastMinute;
    relayout();
}

void PlannerGrid::setPositionSize(double size)
{
    FOptions.positionSize = size;
    relayout();
}

void PlannerGrid::setUnitSize(double size)
{
    FOptions.unitSize = size;
    relayout();
}

void PlannerGrid::setStretch(bool positions, bool time)
{
    FOptions.stretchPositions = positions;
    FOptions.stretchTime = time;
    relayout();
}

// Replaces the positions and keeps the groups. The lanes are marked dirty because the breadths are
// held per position, and a list of another length needs them counted again.
void PlannerGrid::setPositions(std::vector<PlannerPosition> positions)
{
    FPositions = std::move(positions);
    FOptions.positionCount = positionCount();
    FLanesDirty = true;
    // The groups are handed back to themselves to recompute FGroupStarts for the new number of
    // positions. This call also does the layout, so the position count and the dirty mark have to
    // be set before it.
    setGroups(std::move(FGroups));
}

// Keeps one flag per position telling whether a group begins there, so that paintLines finds its
// heavier lines without searching the groups.
void PlannerGrid::setGroups(std::vector<PlannerGroup> groups)
{
    FGroups = std::move(groups);
    FGroupStarts.assign(FPositions.size(), 0);
    for (const PlannerGroup &g : FGroups) {
        // A group that begins at position 0 gets no flag, as no group lies before it to be
        // separated from. A start past the last position is passed over, which keeps the index
        // inside FGroupStarts.
        if (g.first > 0 && g.first < positionCount())
            FGroupStarts[std::size_t(g.first)] = 1;
    }
    relayout();
}

// Turning a text changes no band or row size, so a repaint is enough and no layout is run. The
// same holds for the two setters below.
void PlannerGrid::setPositionTextAngle(int degrees)
{
    FPositionTextAngle = normalisedAngle(degrees);
    requestRepaint();
}

void PlannerGrid::setGroupTextAngle(int degrees)
{
    FGroupTextAngle = normalisedAngle(degrees);
    requestRepaint();
}

void PlannerGrid::setItemTextAngle(int degrees)
{
    FItemTextAngle = normalisedAngle(degrees);
    requestRepaint();
}

void PlannerGrid::setColors(const PlannerColors &colors)
{
    FColors = colors;
    requestRepaint();
}

// Builds a geometry for any size from the present options, groups and breadths. It does not plan
// the lanes itself: FRowBreadths must be up to date, as layoutNow sees to.
PlannerGeometry PlannerGrid::makeGeometry(QSizeF size) const
{
    std::vector<PlannerSpan> spans;
    spans.reserve(FGroups.size());
    for (const PlannerGroup &g : FGroups)
        spans.push_back({g.first, g.last});
    return PlannerGeometry(FOptions, std::move(spans), size, FRowBreadths);
}

// Entry point of the setters that change sizes. Inside a batch it only leaves a mark, and
// endUpdate does the work once, so ten setters in a batch cost one layout.
void PlannerGrid::relayout()
{
    if (FUpdateDepth > 0) {
        FPendingLayout = true;
        return;
    }
    layoutNow();
    requestRepaint();
}

// Rebuilds the geometry for the viewport's present size, whatever the batch depth. It is const
// because geometry() may need it while reading. FLayoutGeneration goes up with each run.
void PlannerGrid::layoutNow() const
{
    // The breadths must be known before makeGeometry reads them. The result is not needed here,
    // since the geometry is rebuilt in either case.
    if (FLanesDirty)
        planLanesNow();
    // A new geometry starts at scroll 0, so the offsets are taken from the old one first.
    // setScroll then clamps them to the new content, which may have become shorter.
    const double t = FGeometry.scrollT();
    const double p = FGeometry.scrollP();
    FGeometry = makeGeometry(QSizeF(viewport()->size()));
    FGeometry.setScroll(t, p);
    ++FLayoutGeneration;
    updateScrollBars();
}

// Maps the logical axes to the two bars: the horizontal bar follows time in the horizontal
// orientation and positions in the vertical one. A page is the visible length and a single step
// one unit or one position, each at least 1 pixel.
void PlannerGrid::updateScrollBars() const
{
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    const double maxX = horizontal ? FGeometry.maxScrollT() : FGeometry.maxScrollP();
    const double maxY = horizontal ? FGeometry.maxScrollP() : FGeometry.maxScrollT();
    const double pageX = horizontal ? FGeometry.availableLengthT() : FGeometry.availableLengthP();
    const double pageY = horizontal ? FGeometry.availableLengthP() : FGeometry.availableLengthT();
    const double stepX = horizontal ? FGeometry.unitSize() : FGeometry.positionSize();
    const double stepY = horizontal ? FGeometry.positionSize() : FGeometry.unitSize();
    const double valueX = horizontal ? FGeometry.scrollT() : FGeometry.scrollP();
    const double valueY = horizontal ? FGeometry.scrollP() : FGeometry.scrollT();

    // With the signals blocked, setting a value does not come back through scrollContentsBy.
    // Otherwise a scroll of 10.4 would return to the geometry rounded to 10.
    const QSignalBlocker blockX(horizontalScrollBar());
    const QSignalBlocker blockY(verticalScrollBar());
    // Rounded up so that the last fraction of a pixel can be reached. With a maximum of 100.3 the
    // bar goes to 101, and setScroll clamps that value to 100.3.
    horizontalScrollBar()->setRange(0, int(std::ceil(maxX)));
    horizontalScrollBar()->setPageStep(std::max(1, int(pageX)));
    horizontalScrollBar()->setSingleStep(std::max(1, int(stepX)));
    horizontalScrollBar()->setValue(int(std::lround(valueX)));
    verticalScrollBar()->setRange(0, int(std::ceil(maxY)));
    verticalScrollBar()->setPageStep(std::max(1, int(pageY)));
    verticalScrollBar()->setSingleStep(std::max(1, int(stepY)));
    verticalScrollBar()->setValue(int(std::lround(valueY)));
}

// The inverse of updateScrollBars: the bar values are screen axes and are swapped for the vertical
// orientation, where the vertical bar moves time.
void PlannerGrid::applyScroll()
{
    ensureLanes();
    const double x = horizontalScrollBar()->value();
    const double y = verticalScrollBar()->value();
    if (FOptions.orientation == PlannerOrientation::Horizontal)
        FGeometry.setScroll(x, y);
    else
        FGeometry.setScroll(y, x);
}

// The two deltas are not used, as the offsets are read from the bars. The whole viewport is
// repainted instead of shifted, because the header bands stay in place while the cells move.
void PlannerGrid::scrollContentsBy(int, int)
{
    applyScroll();
    requestRepaint();
}

void PlannerGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Stretched sizes, scroll limits and the bands that give way all depend on the viewport's
    // size, so a resize needs a layout and not just a repaint.
    relayout();
}

// Inside a batch the request is only remembered, and endUpdate issues one update for all of them.
void PlannerGrid::requestRepaint()
{
    if (FUpdateDepth > 0) {
        FPendingRepaint = true;
        return;
    }
    viewport()->update();
}

// ---------------------------------------------------------------- items

PlannerItem *PlannerGrid::addItem(int position, PlannerTime start, PlannerTime end, qint64 tag)
{
    // The grid owns the item. The returned pointer holds until removeItem or clearItems, so code
    // that runs across signals should keep the serial and look the item up again.
    auto item = std::unique_ptr<PlannerItem>(new PlannerItem(this, FNextSerial++));
    item->FPosition = position;
    item->FStart = start;
    item->FEnd = end;
    item->FTag = tag;
    FItems.push_back(std::move(item));
    // The layout waits for the next geometry() call, or for endUpdate in a batch. Adding many
    // items therefore plans the lanes once and not once per item.
    FLanesDirty = true;
    requestRepaint();
    return FItems.back().get();
}

// A pointer the grid does not hold, null included, is ignored: the search compares addresses and
// does not read through them.
void PlannerGrid::removeItem(PlannerItem *item)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto &p) { return p.get() == item; });
    if (it == FItems.end())
        return;
    // Copied while the item is alive, as the erase below destroys it. The hover, active, tooltip
    // and gesture states are cleared by this serial, so that none refers to an item that is gone.
    const quint64 serial = item->serial();
    if (FActiveSerial == serial)
        FActiveSerial = 0;
    if (FHoverSerial == serial)
        FHoverSerial = 0;
    if (FTooltipSerial == serial)
        FTooltipSerial = 0;
    // The gesture of a removed item ends quietly: there is nothing left to drag.
    if (FGesture.serial == serial)
        resetGesture();
    FItems.erase(it);
    FLanesDirty = true;
    requestRepaint();
}

void PlannerGrid::clearItems()
{
    FItems.clear();
    FLanesDirty = true; // the rows that grew for their lanes come back to their size
    // Serial 0 stands for no item, and itemBySerial returns null for it at once.
    FActiveSerial = FHoverSerial = FTooltipSerial = 0;
    resetGesture();
    requestRepaint();
}

// Tags need not be unique: the item added first wins. The result is null when no item has the tag.
PlannerItem *PlannerGrid::itemByTag(qint64 tag) const
{
    for (const auto &item : FItems) {
        if (item->tag() == tag)
            return item.get();
    }
    return nullptr;
}

// Tells whether a remembered item still exists: null means it was removed. This is how code gets
// back to an item after a signal or a hook that may have rebuilt the items. The search is linear.
PlannerItem *PlannerGrid::itemBySerial(quint64 serial) const
{
    if (serial == 0)
        return nullptr;
    for (const auto &item : FItems) {
        if (item->serial() == serial)
            return item.get();
    }
    return nullptr;
}

// Null clears the active item. Setting the one already active does nothing, so no repaint is asked
// for.
void PlannerGrid::setActiveItem(PlannerItem *item)
{
    const quint64 serial = item ? item->serial() : 0;
    if (serial == FActiveSerial)
        return;
    FActiveSerial = serial;
    requestRepaint();
}

// Batches nest: each call needs its own endUpdate, and only the outermost one applies the pending
// work.
void PlannerGrid::beginUpdate()
{
    ++FUpdateDepth;
}

void PlannerGrid::endUpdate()
{
    // A call without a matching beginUpdate is ignored and the depth does not go below 0. With two
    // levels open, the first endUpdate brings the depth to 1 and returns, and the second does the
    // work.
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    if (FPendingLayout) {
        FPendingLayout = false;
        // The depth is 0 by now, so relayout really runs instead of marking itself pending again.
        relayout();
    } else {
        // The rows follow the lanes of the batch's items now, not at the first paint: the
        // scroll bars are set before anything is drawn.
        ensureLanes();
    }
    if (FPendingRepaint) {
        FPendingRepaint = false;
        viewport()->update();
    }
}

// Carries out a pending layout in the middle of a batch, for a caller that needs current sizes
// before endUpdate.
void PlannerGrid::ensureLayout()
{
    if (!FPendingLayout)
        return;
    FPendingLayout = false;
    layoutNow();
    // The layout mark is gone, so endUpdate will not call relayout. This mark makes sure that the
    // new layout is still painted.
    FPendingRepaint = true;
}

// Called when an item has changed; moved tells whether its place did. A move can change the lanes
// and so the breadth of rows, which may shift everything after them.
void PlannerGrid::itemChanged(PlannerItem *item, bool moved)
{
    if (moved)
        FLanesDirty = true;
    if (FUpdateDepth > 0) {
        FPendingRepaint = true;
        return;
    }
    if (moved) {
        // The former rectangle is not known here and other items may change lanes, so the whole
        // viewport is repainted.
        viewport()->update();
        return;
    }
    // Text, colours or hint: only the item's own rectangle is repainted.
    const QRectF rect = drawnRect(geometry(), *item);
    // The margin of one pixel on each side covers a border drawn on the very edge of the
    // rectangle.
    if (!rect.isNull())
        viewport()->update(rect.toAlignedRect().adjusted(-1, -1, 1, 1));
    // An open tooltip belongs to this item when the serials match. It is shown again with the new
    // hint, or hidden when the hint has become empty.
    if (item->serial() == FTooltipSerial && QToolTip::isVisible()) {
        if (item->hint().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), infobulleTexteBrut(item->hint()), viewport(), rect.toAlignedRect());
    }
}

// Plans the lanes when they are stale and lays out only if a breadth changed. The layout does not
// come back here for more planning, because planLanesNow has already cleared the dirty mark.
void PlannerGrid::ensureLanes() const
{
    if (FLanesDirty && planLanesNow())
        layoutNow();
}

// The reference is to the grid's one geometry, which the next layout overwrites in place. Code
// that needs the old values across a signal or a setter should copy them.
const PlannerGeometry &PlannerGrid::geometry() const
{
    ensureLanes();
    return FGeometry;
}

// Gives each item its lane and each position its breadth, and returns true only when the breadths
// differ from the stored ones, which is when the caller needs a new layout. Lanes alone can change
// without one.
bool PlannerGrid::planLanesNow() const
{
    FLanesDirty = false;
    // The sharing items by position, then each position's lanes: O(n log n) once per change
    // of items, never per paint. A position grows to as many rows as its busiest cluster
    // needs lanes, so that each lane is as broad as a position without sharing.
    std::vector<int> breadths(FPositions.size(), 1);
    std::vector<PlannerItem *> sharing;
    for (const auto &item : FItems) {
        // Items that do not share their position go back to the default lane, in case they had
        // another one before the flag was taken off.
        item->FLane = PlannerLane{};
        if (item->hasFlag(PlannerItem::SharesPosition))
            sharing.push_back(item.get());
    }
    // After the sort the items of one position stand together. A stable sort keeps them in the
    // order they were added, so the lanes do not depend on how the sort treats equal positions.
    std::stable_sort(sharing.begin(), sharing.end(),
                     [](const PlannerItem *a, const PlannerItem *b) { return a->position() < b->position(); });
    std::vector<PlannerLaneSpan> spans;
    // Each turn takes one run of equal positions, from first up to but not including last. The
    // next run begins at last, so the loop always moves forward.
    for (std::size_t first = 0; first < sharing.size();) {
        std::size_t last = first;
        spans.clear();
        while (last < sharing.size() && sharing[last]->position() == sharing[first]->position()) {
            spans.push_back({sharing[last]->start().totalSeconds(), sharing[last]->end().totalSeconds()});
            ++last;
        }
        const std::vector<PlannerLane> lanes = planLanes(spans);
        const int position = sharing[first]->position();
        for (std::size_t i = first; i < last; ++i) {
            // The spans were gathered in the order of the run, so lane i - first belongs to item
            // i.
            sharing[i]->FLane = lanes[i - first];
            // A position is as broad as the largest lane count found on it: counts of 1, 2 and 2
            // give a breadth of 2, so twice the position size. An item on a position that does not
            // exist gets a lane but widens no row.
            if (position >= 0 && position < positionCount())
                breadths[std::size_t(position)] = std::max(breadths[std::size_t(position)], lanes[i - first].count);
        }
        first = last;
    }
    // Every position at one size is kept as no breadths at all: the geometry's plain case.
    if (std::all_of(breadths.begin(), breadths.end(), [](int b) { return b == 1; }))
        breadths.clear();
    // Three positions of breadth 1 have just become an empty list, which equals the stored list of
    // a grid without sharing, so no layout follows.
    if (breadths == FRowBreadths)
        return false;
    FRowBreadths = std::move(breadths);
    return true;
}

// The single source of an item's rectangle for painting, hit-testing and tooltips. The geometry is
// a parameter because renderGrid draws with another one than the viewport's. A null result means
// the item is not shown.
QRectF PlannerGrid::drawnRect(const PlannerGeometry &geometry, const PlannerItem &item) const
{
    // Both ends are measured from the day of the start, so an item that ends after midnight keeps
    // an end later than its start and itemRect can clip it to the window.
    const int day = item.start().day();
    QRectF rect =
        geometry.itemRect(item.position(), item.start().minutesSinceDay(day), item.end().minutesSinceDay(day));
    if (!rect.isNull() && item.hasFlag(PlannerItem::SharesPosition)) {
        ensureLanes();
        rect = laneRect(rect, item.FLane, geometry.options().orientation);
    }
    // The delegate comes last and receives the rectangle already cut down to the item's lane, so
    // its change also applies to clicks.
    if (!rect.isNull() && FDelegate)
        rect = FDelegate->customizeItemRect(item, rect);
    return rect;
}

QRectF PlannerGrid::itemDrawnRect(const PlannerItem &item) const
{
    return drawnRect(geometry(), item);
}

// Finds the item drawn uppermost under the point, or null. Points outside the visible cells are
// refused first, as an item's rectangle may run on under the frozen headers.
PlannerItem *PlannerGrid::itemAt(const PlannerGeometry &geometry, QPointF point) const
{
    if (!geometry.cellsArea().contains(point))
        return nullptr;
    // Topmost first: the active item is painted last, then the others in reverse order.
    if (PlannerItem *active = activeItem()) {
        // Asked with sizeable false, since only inside or outside matters here. hitTest asks again
        // with the item's own flag to get the edge zones.
        if (PlannerGeometry::zoneInItem(drawnRect(geometry, *active), point, FOptions.orientation, false) !=
            PlannerItemZone::None)
            return active;
    }
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
        const PlannerItem &item = **it;
        if (PlannerGeometry::zoneInItem(drawnRect(geometry, item), point, FOptions.orientation, false) !=
            PlannerItemZone::None)
            return it->get();
    }
    return nullptr;
}

// Tests a place the item does not have yet, leaving the item itself out. Touching is allowed:
// 09:00 to 10:00 and 10:00 to 11:00 on one position do not overlap.
bool PlannerGrid::overlapsAnother(const PlannerItem &item, int position, PlannerTime start, PlannerTime end) const
{
    for (const auto &other : FItems) {
        if (other.get() == &item || other->position() != position)
            continue;
        if (PlannerGeometry::overlaps(start, end, other->start(), other->end()))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- hit-testing

PlannerHit PlannerGrid::hitTest(QPointF point) const
{
    // hitTest tries headers first, then items, then cells, then the time line. The order matters
    // where things lie on each other: an item covers a cell, so the cell must be asked for after
    // it.
    const PlannerGeometry &g = geometry();
    PlannerHit hit;
    // Filled before the kind is known, so that an item hit also tells which cell lies under the
    // pointer.
    hit.cell = g.cellAt(point);
    PlannerSide side = PlannerSide::Near;
    if (const int group = g.groupHeaderAt(point, &side); group >= 0) {
        hit.kind = PlannerHit::Kind::GroupHeader;
        hit.group = group;
        hit.side = side;
        return hit;
    }
    if (const int position = g.positionHeaderAt(point, &side); position >= 0) {
        hit.kind = PlannerHit::Kind::PositionHeader;
        hit.position = position;
        hit.side = side;
        return hit;
    }
    if (PlannerItem *item = itemAt(g, point)) {
        hit.kind = PlannerHit::Kind::Item;
        hit.item = item;
        hit.position = item->position();
        hit.zone = PlannerGeometry::zoneInItem(drawnRect(g, *item), point, FOptions.orientation,
                                               item->hasFlag(PlannerItem::Sizeable));
        return hit;
    }
    if (hit.cell.isValid()) {
        hit.kind = PlannerHit::Kind::Cell;
        hit.position = hit.cell.position;
        return hit;
    }
    for (PlannerSide s : {PlannerSide::Near, PlannerSide::Far}) {
        if (g.timeLineRect(s).contains(point)) {
            hit.kind = PlannerHit::Kind::TimeLine;
            hit.side = s;
            return hit;
        }
    }
    return hit;
}

// ---------------------------------------------------------------- current time

void PlannerGrid::setCurrentTimeVisible(bool visible)
{
    FCurrentTimeVisible = visible;
    requestRepaint();
}

// While the marker is hidden the minute is stored without a repaint. Showing it later asks for
// one.
void PlannerGrid::setCurrentMinute(double minuteOfDay)
{
    FCurrentMinute = minuteOfDay;
    if (FCurrentTimeVisible)
        requestRepaint();
}

void PlannerGrid::setCurrentTimeOverItems(bool over)
{
    FCurrentTimeOverItems = over;
    requestRepaint();
}

// Limits the marker to some positions. A negative first means from the first position, and a
// negative last means to the last one.
void PlannerGrid::setCurrentTimePositions(int first, int last)
{
    FCurrentFirst = first;
    FCurrentLast = last;
    requestRepaint();
}

// ---------------------------------------------------------------- painting

void PlannerGrid::drawText(QPainter &painter, const QRectF &rect, const QString &text, int angle,
                           Qt::Alignment alignment, const QColor &color, bool elide)
{
    if (text.isEmpty() || rect.width() < 2 || rect.height() < 2)
        return;
    angle = normalisedAngle(angle);
    painter.save();
    painter.setPen(color);
    QRectF box = rect;
    if (angle != 0) {
        painter.translate(rect.center());
        painter.rotate(angle);
        // The painter now turns about the centre of the rectangle, so the box has its sides
        // exchanged. A header 30 wide and 120 high gives a box 120 wide and 30 high, and the text
        // has 120 pixels to run in.
        box = QRectF(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width());
    }
    QString shown = text;
    if (elide) {
        const QFontMetricsF metrics(painter.font());
        if (metrics.horizontalAdvance(text) > box.width())
            shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    }
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}

// The same bold font that paintGroupHeaders draws with, so that widths measured ahead match what
// is painted.
QFont PlannerGrid::groupFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// Width of a text, or of its widest line when it has several. The font is part of the key, so a
// font change needs no clearing. The cache is emptied once it holds more than 8192 entries, which
// bounds its memory.
double PlannerGrid::textWidth(const QFont &font, const QString &text) const
{
    const QString key = font.key() + QChar(0x1f) + text;
    auto it = FTextWidths.constFind(key);
    if (it == FTextWidths.constEnd()) {
        if (FTextWidths.size() > 8192)
            FTextWidths.clear();
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        it = FTextWidths.insert(key, widest);
    }
    return *it;
}

double PlannerGrid::widestGroupText() const
{
    const QFont font = groupFont();
    double widest = 0;
    for (const PlannerGroup &group : FGroups)
        widest = std::max(widest, textWidth(font, group.text));
    return widest;
}

// The list must hold at least one form, because its first one starts the comparison.
double PlannerGrid::narrowestForm(const QFont &font, const QStringList &forms) const
{
    double narrowest = textWidth(font, forms.first());
    for (const QString &form : forms)
        narrowest = std::min(narrowest, textWidth(font, form));
    return narrowest;
}

// The width a header needs for each group to show at least its shortest form: the widest among the
// groups' narrowest forms. 0 without groups.
double PlannerGrid::narrowestGroupText(const std::function<bool(const QString &)> &keeps) const
{
    const QFont font = groupFont();
    double widest = 0;
    for (const PlannerGroup &group : FGroups) {
        QStringList forms = group.forms();
        // The forms that fail the test are dropped only when at least one passes. The list
        // therefore stays filled, as narrowestForm requires, and a group with no passing form
        // counts with all of them.
        if (keeps && std::any_of(forms.cbegin(), forms.cend(), keeps))
            forms.removeIf([&](const QString &f) { return !keeps(f); });
        widest = std::max(widest, narrowestForm(font, forms));
    }
    return widest;
}

// The position size at which every group's shortest form fits across its own positions. A form
// that takes 90 pixels with both insets, over positions 3 to 5, asks for 30 pixels each. The
// largest demand wins and is rounded up to whole pixels.
double PlannerGrid::narrowestGroupPositionSize() const
{
    const QFont font = groupFont();
    double size = 0;
    for (const PlannerGroup &group : FGroups)
        size = std::max(size, (narrowestForm(font, group.forms()) + 2 * kGroupTextInset) /
                                  std::max(1, group.last - group.first + 1));
    return std::ceil(size);
}

PlannerTextMeasure PlannerGrid::groupTextMeasure(const QFont &font) const
{
    // The function inside refers to this grid, so the measure must not outlive it. The font is
    // held by copy.
    return {[this, font](const QString &text) { return textWidth(font, text); }, QFontMetricsF(font).lineSpacing()};
}

// Returns one text per group, in the order of FGroups. All headers are weighed in one call and not
// one by one, so the choice for one group may take the others into account.
QStringList PlannerGrid::groupHeaderTexts(const QFont &font, const PlannerGeometry &geometry, PlannerSide side) const
{
    std::vector<PlannerHeaderForms> headers;
    headers.reserve(FGroups.size());
    for (const PlannerGroup &group : FGroups) {
        // The whole header's room, as the delegates draw it.
        const QSizeF room = geometry.groupHeaderRect({group.first, group.last}, side)
                                .adjusted(kGroupTextInset, kGroupTextInset, -kGroupTextInset, -kGroupTextInset)
                                .size();
        // A turned text runs along the header's height, so its room has the sides exchanged: 40 by
        // 200 becomes 200 by 40.
        headers.push_back({group.forms(), group.formSet, FGroupTextAngle == 0 ? room : room.transposed()});
    }
    const std::vector<int> ranks = chosenFormRanks(groupTextMeasure(font), headers);
    QStringList texts;
    texts.reserve(qsizetype(headers.size()));
    for (std::size_t i = 0; i < headers.size(); ++i)
        texts << headers[i].forms[ranks[i]];
    return texts;
}

// The reference points into the cache, which the next call may fill or clear. Draw the text before
// asking for another one, as paintText does line by line.
const QStaticText &PlannerGrid::preparedText(const QPainter &painter, const QString &text, double room,
                                             bool elide) const
{
    // Shaping and eliding a text costs far more than drawing it: each text is laid out
    // once for its room and font weight, then drawn from the cache.
    QString key = text;
    key += QChar(0x1f);
    // The room counts in whole pixels, so 120.2 and 120.9 share one entry. A text that is not
    // elided gets -1, as its layout does not depend on the room.
    key += QString::number(elide ? int(room) : -1);
    key += painter.font().bold() ? QLatin1Char('b') : QLatin1Char('n');
    auto it = FTextCache.find(key);
    // A delegate may draw in a font of its own: an entry laid out in another is redone.
    if (it == FTextCache.end() || it->font != painter.font()) {
        if (FTextCache.size() > 8192) {
            FTextCache.clear();
            it = FTextCache.end();
        }
        QString shown = text;
        if (elide) {
            const QFontMetricsF metrics(painter.font());
            if (metrics.horizontalAdvance(text) > room)
                shown = metrics.elidedText(text, Qt::ElideRight, room);
        }
        QStaticText prepared(shown);
        // Keeps a text that contains tags from being read as rich text: it is drawn as typed.
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        prepared.prepare(QTransform(), painter.font());
        // An entry with the same key but another font is replaced here, so two fonts used in turn
        // for one text lay it out again each time.
        it = FTextCache.insert(key, CachedText{prepared, painter.font()});
    }
    return it->text;
}

// Does the work of drawText with cached layouts and also handles several lines. The painter is
// saved only for a turned text, so with a level one the new pen colour stays set for the caller.
void PlannerGrid::paintText(QPainter &painter, const QRectF &rect, const QString &text, int angle,
                            Qt::Alignment alignment, const QColor &color, bool elide) const
{
    if (text.isEmpty() || rect.width() < 2 || rect.height() < 2)
        return;
    angle = normalisedAngle(angle);
    QRectF box = rect;
    if (angle != 0) {
        painter.save();
        painter.translate(rect.center());
        painter.rotate(angle);
        box = QRectF(-rect.height() / 2, -rect.width() / 2, rect.height(), rect.width());
    }
    painter.setPen(color);
    // A static text is drawn from its top left corner and knows no alignment, so both offsets are
    // worked out by hand. Without a flag the text is centred in height and starts at the left.
    const auto top = [&](double height) {
        if (alignment & Qt::AlignTop)
            return box.top();
        if (alignment & Qt::AlignBottom)
            return box.bottom() - height;
        return box.center().y() - height / 2;
    };
    const auto draw = [&](const QStaticText &line, double y) {
        double x = box.left();
        if (alignment & Qt::AlignHCenter)
            x = box.center().x() - line.size().width() / 2;
        else if (alignment & Qt::AlignRight)
            x = box.right() - line.size().width();
        painter.drawStaticText(QPointF(x, y), line);
    };
    if (!text.contains(QLatin1Char('\n'))) {
        const QStaticText &line = preparedText(painter, text, box.width(), elide);
        draw(line, top(line.size().height()));
    } else {
        // Lines stacked one line spacing apart, the block aligned as one text would be.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const double spacing = QFontMetricsF(painter.font()).lineSpacing();
        double y = top(spacing * double(lines.size()));
        for (const QString &line : lines) {
            draw(preparedText(painter, line, box.width(), elide), y);
            y += spacing;
        }
    }
    if (angle != 0)
        painter.restore();
}

// The position must exist, as it indexes FPositions directly. The delegate is asked for the text's
// room, so that the answer follows what it really draws.
bool PlannerGrid::positionTextCut(int position, const QRectF &rect) const
{
    const PlannerDelegate *delegate = FDelegate ? FDelegate.data() : &FDefaultDelegate;
    const QRectF room = delegate->positionTextRect(position, rect);
    const double along = FPositionTextAngle == 0 ? room.width() : room.height();
    return textWidth(font(), FPositions[std::size_t(position)].text) > along;
}

// True when the item is too short for its text or too thin for one line of it. At angle 0 an item
// 50 wide leaves 44 pixels for the text.
bool PlannerGrid::textCutIn(const PlannerItem &item, const QRectF &rect) const
{
    const QString text = item.text().trimmed();
    if (text.isEmpty())
        return false;
    // The delegates draw an item's text a few pixels inside it, across it when its angle is 0.
    const bool across = FItemTextAngle == 0;
    const double length = (across ? rect.width() : rect.height()) - 6;
    const double breadth = across ? rect.height() : rect.width();
    const QFontMetricsF metrics(font());
    return metrics.horizontalAdvance(item.text()) > length || metrics.height() > breadth;
}

void PlannerGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // Only the laid-out texts are dropped. The widths in FTextWidths carry their font in the
        // key and stay right.
        FTextCache.clear();
        requestRepaint();
    }
    QAbstractScrollArea::changeEvent(event);
}

void PlannerGrid::paintEvent(QPaintEvent *event)
{
    // Rows that grow with their lanes are laid out (and the scroll bars set) before painting.
    const PlannerGeometry &laidOut = geometry();
    QPainter painter(viewport());
    painter.setFont(font());
    paintGrid(painter, laidOut, QRectF(event->rect()));
}

// Computes a geometry in which nothing scrolls, for printing or measuring. It works in two passes:
// the first finds the sizes that result from fitting into the given size, the second uses them on
// an area large enough for all the content.
PlannerGeometry PlannerGrid::wholeGeometry(QSizeF fitInto) const
{
    // Stretched sizes are first fitted into the given size, then frozen: the whole grid
    // is laid out at those sizes with room for every position and every unit.
    // The whole grid has room for every header: none gives way.
    ensureLanes();
    PlannerLayoutOptions whole = FOptions;
    whole.timeRoomMinutes = 0;
    std::vector<PlannerSpan> spans;
    for (const PlannerGroup &g : FGroups)
        spans.push_back({g.first, g.last});
    const PlannerGeometry fitted(whole, spans, fitInto, FRowBreadths);
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    // What the cells do not get is taken by the frozen bands. With 800 pixels along time and 650
    // available, the bands take 150; 48 units of 40 pixels make 1920, so the whole length is 2070.
    const double extraT = (horizontal ? fitInto.width() : fitInto.height()) - fitted.availableLengthT();
    const double extraP = (horizontal ? fitInto.height() : fitInto.width()) - fitted.availableLengthP();
    const double fullT = extraT + fitted.contentLengthT();
    const double fullP = extraP + fitted.contentLengthP();
    PlannerLayoutOptions frozen = whole;
    frozen.unitSize = fitted.unitSize();
    frozen.positionSize = fitted.positionSize();
    // The sizes of the first pass are final: with stretching left on, the second pass could work
    // them out anew.
    frozen.stretchPositions = frozen.stretchTime = false;
    return PlannerGeometry(frozen, std::move(spans), horizontal ? QSizeF(fullT, fullP) : QSizeF(fullP, fullT),
                           FRowBreadths);
}

QSizeF PlannerGrid::wholeGridSize() const
{
    return wholeGeometry(QSizeF(viewport()->size())).viewportSize();
}

// Draws the whole grid into the target, whatever the scroll position. It is aligned to the
// target's top left corner, and the painter is left as it was found.
void PlannerGrid::renderGrid(QPainter &painter, const QRectF &target) const
{
    if (target.isEmpty())
        return;
    const PlannerGeometry whole = wholeGeometry(target.size());
    const QSizeF full = whole.viewportSize();
    if (full.isEmpty())
        return;
    // One scale for both directions keeps the proportions. A grid of 2000 by 800 in a target of
    // 1000 by 500 takes the smaller of 0.5 and 0.625 and fills 1000 by 400. The empty sizes were
    // refused above, so nothing is divided by zero.
    const double scale = std::min(target.width() / full.width(), target.height() / full.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setFont(font());
    paintGrid(painter, whole, QRectF(QPointF(0, 0), full));
    painter.restore();
}

bool PlannerGrid::isGroupStart(int position) const
{
    // paintLines also asks for the line after the last position, whose index is one past the end
    // of FGroupStarts, so the range is checked here.
    return position >= 0 && position < int(FGroupStarts.size()) && FGroupStarts[std::size_t(position)];
}

// Paints both the viewport and the output of renderGrid. The cells come first, in a clip that
// keeps items and lines off the bands, then the bands, then the corners where bands cross.
void PlannerGrid::paintGrid(QPainter &painter, const PlannerGeometry &geometry, const QRectF &dirty) const
{
    // Called once per pass, ahead of the drawing hooks, so that a delegate can prepare what they
    // share.
    if (FDelegate)
        FDelegate->beginPaint();
    const bool horizontal = geometry.options().orientation == PlannerOrientation::Horizontal;
    const QRectF cells = geometry.cellsArea();

    // The grid covers the viewport up to its far bands; the rest gets the window colour.
    QRectF covered = cells;
    for (PlannerSide side : {PlannerSide::Near, PlannerSide::Far}) {
        for (const QRectF &band :
             {geometry.timeLineRect(side), geometry.positionHeaderBand(side), geometry.groupHeaderBand(side)}) {
            if (!band.isNull())
                covered = covered.united(band);
        }
    }
    covered.setTopLeft(QPointF(0, 0));
    // The strip on the right takes the full dirty height and the one below stops at the covered
    // width, so the two do not overlap.
    if (dirty.right() > covered.right())
        painter.fillRect(QRectF(QPointF(covered.right(), dirty.top()), dirty.bottomRight()), palette().window());
    if (dirty.bottom() > covered.bottom())
        painter.fillRect(QRectF(QPointF(dirty.left(), covered.bottom()), QPointF(covered.right(), dirty.bottom())),
                         palette().window());

    // Positions and units whose span meets the dirty area, each axis on its own: a dirty
    // header needs its positions even where no cell is dirty.
    int p0 = 0, p1 = -1, u0 = 0, u1 = -1;
    if (geometry.options().positionCount > 0 && geometry.unitCount() > 0 && !cells.isEmpty()) {
        const double pa = std::max(geometry.pOf(cells.topLeft()), horizontal ? dirty.top() : dirty.left());
        const double pb = std::min(geometry.pOf(cells.bottomRight()), horizontal ? dirty.bottom() : dirty.right());
        const double ta = std::max(geometry.tOf(cells.topLeft()), horizontal ? dirty.left() : dirty.top());
        const double tb = std::min(geometry.tOf(cells.bottomRight()), horizontal ? dirty.right() : dirty.bottom());
        if (pb > pa) {
            p0 = std::max(0, geometry.pToPosition(pa));
            // Half a pixel back keeps an edge that falls on a boundary from taking in the next
            // position. With rows of 24 after a band of 30, an edge at 78 would be position 2,
            // while 77.5 is still position 1.
            p1 = geometry.pToPosition(pb - 0.5);
            // The area reaches past the last position, so the range ends with that one.
            if (p1 < 0)
                p1 = geometry.options().positionCount - 1;
        }
        if (tb > ta) {
            u0 = std::max(0, geometry.tToUnit(ta));
            u1 = geometry.tToUnit(tb - 0.5);
            if (u1 < 0)
                u1 = geometry.unitCount() - 1;
        }
    }

    const QRectF dirtyCells = cells.intersected(dirty);
    if (!dirtyCells.isEmpty()) {
        painter.save();
        painter.setClipRect(dirtyCells);
        paintCells(painter, geometry, dirtyCells, p0, p1, u0, u1);
        paintLines(painter, geometry, p0, p1, u0, u1);
        // The marker is painted once, either below the items or above them.
        if (!FCurrentTimeOverItems)
            paintCurrentTime(painter, geometry);
        paintItems(painter, geometry, dirtyCells);
        if (FCurrentTimeOverItems)
            paintCurrentTime(painter, geometry);
        painter.restore();
    }
    for (PlannerSide side : {PlannerSide::Near, PlannerSide::Far}) {
        if (geometry.timeLineRect(side).intersects(dirty))
            paintTimeLine(painter, geometry, side, u0, u1);
        if (geometry.positionHeaderBand(side).intersects(dirty))
            paintPositionHeaders(painter, geometry, side, p0, p1);
        if (geometry.groupHeaderBand(side).intersects(dirty))
            paintGroupHeaders(painter, geometry, side, p0, p1);
    }
    paintCorners(painter, geometry, dirty);
}

void PlannerGrid::paintCells(QPainter &painter, const PlannerGeometry &geometry, const QRectF &area, int p0, int p1,
                             int u0, int u1) const
{
    painter.fillRect(area, FColors.cell);
    // Without a delegate no cell can be inactive, and the plain fill above is all there is to
    // draw.
    const PlannerDelegate *delegate = FDelegate.data();
    if (!delegate)
        return;
    const bool perCell = delegate->hookedElements().testFlag(PlannerDelegate::Cells);
    for (int p = p0; p <= p1; ++p) {
        int runStart = -1;
        // Goes one unit too far on purpose. That last turn counts as active and closes a run still
        // open: with units 4 to 6 inactive and u1 at 6, the turn for 7 fills the three as one
        // rectangle.
        for (int u = u0; u <= u1 + 1; ++u) {
            const bool inside = u <= u1;
            const int s = geometry.cellStartMinute(u);
            const int e = geometry.cellEndMinute(u);
            const bool inactive = inside && delegate->isCellInactive(p, s, e);
            if (perCell && inside) {
                delegate->drawCell({&painter, this, geometry.cellRect({p, u}), {p, u}, s, e, inactive});
                continue;
            }
            // Without cell hooks, consecutive inactive cells are filled as one run.
            if (inactive && runStart < 0)
                runStart = u;
            if (!inactive && runStart >= 0) {
                const QRectF a = geometry.cellRect({p, runStart});
                const QRectF b = geometry.cellRect({p, u - 1});
                painter.fillRect(a.united(b), FColors.inactiveCell);
                runStart = -1;
            }
        }
    }
}

void PlannerGrid::paintLines(QPainter &painter, const PlannerGeometry &geometry, int p0, int p1, int u0, int u1) const
{
    const QRectF cells = geometry.cellsArea();
    const double pStart = geometry.pOf(cells.topLeft());
    const double pEnd = geometry.pOf(cells.bottomRight());
    const double tStart = geometry.tOf(cells.topLeft());
    const double tEnd = geometry.tOf(cells.bottomRight());
    const bool horizontal = geometry.options().orientation == PlannerOrientation::Horizontal;
    // Takes a line in time and position terms and returns it in screen terms, so that the loops
    // below need not know the orientation.
    auto lineOf = [horizontal](double t0, double p0_, double t1, double p1_) {
        return horizontal ? QLineF(t0, p0_, t1, p1_) : QLineF(p0_, t0, p1_, t1);
    };
    const PlannerDelegate &drawer = drawerOf(PlannerDelegate::CellLines);
    // One line more than there are units, to close the far edge. The second test is needed for the
    // empty range 0 to -1, where the first alone would still let one line through.
    for (int u = u0; u <= u1 + 1 && u1 >= u0; ++u) {
        const int minute = geometry.cellStartMinute(u);
        const double t = std::round(geometry.minuteToT(minute));
        drawer.drawCellLine({&painter, this, lineOf(t, pStart, t, pEnd), PlannerLinePaint::Kind::BetweenUnits, u, false,
                             minute % 60 == 0 ? FColors.hourLine : FColors.line});
    }
    for (int p = p0; p <= p1 + 1 && p1 >= p0; ++p) {
        const double pp = std::round(geometry.positionToP(p));
        const bool groupStart = isGroupStart(p);
        drawer.drawCellLine({&painter, this, lineOf(tStart, pp, tEnd, pp), PlannerLinePaint::Kind::BetweenPositions, p,
                             groupStart, groupStart ? FColors.groupLine : FColors.hourLine});
    }
}

// Draws the items in the order they were added and the active one last. itemAt searches in the
// opposite order, so the two must be changed together.
void PlannerGrid::paintItems(QPainter &painter, const PlannerGeometry &geometry, const QRectF &cells) const
{
    const PlannerDelegate &drawer = drawerOf(PlannerDelegate::Items);
    const PlannerItem *active = nullptr;
    for (const auto &item : FItems) {
        if (item->serial() == FActiveSerial) {
            active = item.get();
            continue;
        }
        const QRectF rect = drawnRect(geometry, *item);
        if (!rect.isNull() && rect.intersects(cells))
            drawer.drawItem({&painter, this, item.get(), rect, false, item->serial() == FHoverSerial});
    }
    if (active) {
        const QRectF rect = drawnRect(geometry, *active);
        if (!rect.isNull() && rect.intersects(cells))
            drawer.drawItem({&painter, this, active, rect, true, active->serial() == FHoverSerial});
    }
}

// Draws nothing when the minute lies outside the shown window or the chosen positions do not
// exist. In a grid of 10, a first position of 12 becomes 10, which is past the last one, 9.
void PlannerGrid::paintCurrentTime(QPainter &painter, const PlannerGeometry &geometry) const
{
    if (!FCurrentTimeVisible || FCurrentMinute < geometry.windowStartMinute() ||
        FCurrentMinute > geometry.windowEndMinute())
        return;
    const int count = geometry.options().positionCount;
    const int first = FCurrentFirst < 0 ? 0 : std::min(FCurrentFirst, count);
    const int last = FCurrentLast < 0 ? count - 1 : std::min(FCurrentLast, count - 1);
    if (last < first)
        return;
    const double t = std::round(geometry.minuteToT(FCurrentMinute));
    const double pa = geometry.positionToP(first);
    const double pb = geometry.positionToP(last + 1);
    // A stripe two pixels wide, centred on the minute. The clip set by paintGrid keeps it off the
    // headers when it is scrolled partly out of view.
    const QRectF line = geometry.toView(t - 1, t + 1, pa, pb);
    painter.fillRect(line, FColors.currentTime);
}

void PlannerGrid::paintTimeLine(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int u0,
                                int u1) const
{
    const QRectF band = geometry.timeLineRect(side);
    if (band.isNull() || band.isEmpty())
        return;
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, FColors.header);
    const bool horizontal = geometry.options().orientation == PlannerOrientation::Horizontal;
    const int g = geometry.unitMinutes();

    // Labels every "step" minutes, the finest round step whose labels do not collide.
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF metrics(bold);
    const double needed = (horizontal ? metrics.horizontalAdvance(QStringLiteral("00:00")) : metrics.height()) + 6;
    int step = 1440;
    for (int candidate : {1, 2, 5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 360, 720}) {
        // A step must be a multiple of the unit or divide it, so that labels fall on unit
        // boundaries. With units of 30 minutes, 45 is passed over.
        if (candidate % g != 0 && g % candidate != 0)
            continue;
        const int minutes = std::max(candidate, g);
        // With units of 30 minutes at 10 pixels and 36 needed, 30 gives 10 pixels, 60 gives 20 and
        // 90 gives 30; 120 gives 40 and becomes the step. When no candidate is wide enough, the
        // step stays at a whole day.
        if (minutes / double(g) * geometry.unitSize() >= needed) {
            step = minutes;
            break;
        }
    }

    const double pa = horizontal ? band.top() : band.left();
    const double pb = horizontal ? band.bottom() : band.right();
    // The ticks start on the side that touches the cells and run away from them. On the near band
    // that is its far end, on the far band its beginning.
    const double cellEdge = side == PlannerSide::Near ? pb : pa;
    const double tickInward = side == PlannerSide::Near ? -1 : 1;
    const double length = pb - pa;
    auto lineOf = [horizontal](double t, double p0, double p1) {
        return horizontal ? QLineF(t, p0, t, p1) : QLineF(p0, t, p1, t);
    };
    // A label runs over the following units: start early enough to redraw a label whose
    // text reaches into the painted units.
    const int first = u1 >= u0 ? std::max(0, u0 - step / g) : u0;
    const double windowEnd = std::round(geometry.minuteToT(geometry.windowEndMinute()));
    const double bandStart = horizontal ? band.left() : band.top();
    const double bandEnd = horizontal ? band.right() : band.bottom();
    for (int u = first; u <= u1 + 1 && u1 >= u0; ++u) {
        const int minute = geometry.cellStartMinute(u);
        const double t = std::round(geometry.minuteToT(minute));
        const bool labelled = minute % step == 0;
        // A labelled tick crosses the whole band, one on the full hour half of it and the others a
        // quarter.
        const double tick = labelled ? length : (minute % 60 == 0 ? length / 2 : length / 4);
        painter.setPen(QPen(FColors.headerLine, 0));
        painter.drawLine(lineOf(t, cellEdge, cellEdge + tickInward * tick));
    }
    // The labels over the ticks, each on a patch of the band's colour: no tick runs through
    // a label, not even a small unit's under a tall label of the vertical layout.
    for (int u = first; u <= u1 && u1 >= u0; ++u) {
        const int minute = geometry.cellStartMinute(u);
        if (minute % step != 0)
            continue;
        const double t = std::round(geometry.minuteToT(minute));
        const QString label = minuteLabel(minute);
        const double along = horizontal ? metrics.horizontalAdvance(label) : metrics.height();
        const double span = step / double(g) * geometry.unitSize();
        double from = t + 3;
        double to = t + std::max(span, needed) - 1;
        // A label that the band's visible ends would cut, where the cells scroll on, waits
        // until it shows whole.
        if (from < bandStart || (from + along > bandEnd && bandEnd + 0.5 < windowEnd))
            continue;
        if (from + along > windowEnd) {
            // The last label would run past the end of the window: moved back to end there,
            // over its tick, unless it would meet the label before it; never cut.
            const double previous = minute - step >= geometry.windowStartMinute()
                                        ? std::round(geometry.minuteToT(minute - step)) + 3 + along
                                        : -std::numeric_limits<double>::infinity();
            // With the window ending at 600 and a label 30 long, the text moves to 569. A previous
            // tick at 520 puts the end of its label at 553 and both fit; one at 540 ends at 573,
            // so this label is left out.
            from = windowEnd - along - 1;
            to = windowEnd - 1;
            if (from < previous + 3)
                continue;
        }
        const double across = horizontal ? metrics.height() : metrics.horizontalAdvance(label);
        const double middle = (pa + pb) / 2;
        painter.fillRect(geometry.toView(from - 1, from + along + 1, middle - across / 2 - 1, middle + across / 2 + 1),
                         FColors.header);
        paintText(painter, geometry.toView(from, to, pa, pb), label, 0,
                  horizontal ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                             : Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop),
                  FColors.headerText, false);
    }
    // The edge along the cells.
    painter.setPen(QPen(FColors.headerLine, 0));
    // The near band ends where the cells begin, so its line is drawn one pixel inside. On the edge
    // itself the clip would cut it off.
    const double edge = side == PlannerSide::Near ? cellEdge - 1 : cellEdge;
    painter.drawLine(horizontal ? QLineF(band.left(), edge, band.right(), edge)
                                : QLineF(edge, band.top(), edge, band.bottom()));
    painter.restore();
}

void PlannerGrid::paintPositionHeaders(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int p0,
                                       int p1) const
{
    const QRectF band = geometry.positionHeaderBand(side);
    if (band.isNull() || band.isEmpty())
        return;
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, FColors.header);
    const PlannerDelegate &drawer = drawerOf(PlannerDelegate::Headers);
    for (int p = p0; p <= p1 && p < positionCount(); ++p) {
        const QRectF rect = geometry.positionHeaderRect(p, side);
        // The drawer gets the full rectangle and also the part visible in the band, so that it can
        // place a text by either when the header is scrolled partly out of view.
        drawer.drawHeader({&painter, this, rect, PlannerHeaderPaint::Kind::Position, p, side,
                           FPositions[std::size_t(p)].text, rect.intersected(band)});
    }
    painter.restore();
}

void PlannerGrid::paintGroupHeaders(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int p0,
                                    int p1) const
{
    const QRectF band = geometry.groupHeaderBand(side);
    if (band.isNull() || band.isEmpty())
        return;
    painter.save();
    painter.setClipRect(band);
    painter.fillRect(band, FColors.header);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const PlannerDelegate &drawer = drawerOf(PlannerDelegate::Headers);
    // Chosen from all groups, including those skipped below. The wording then does not change with
    // the area that happens to be repainted.
    const QStringList texts = groupHeaderTexts(bold, geometry, side);
    for (int i = 0; i < groupCount(); ++i) {
        const PlannerGroup &group = FGroups[std::size_t(i)];
        if (group.last < p0 || group.first > p1)
            continue;
        const QRectF rect = geometry.groupHeaderRect({group.first, group.last}, side);
        drawer.drawHeader({&painter, this, rect, PlannerHeaderPaint::Kind::Group, i, side, texts[i], rect.intersected(band)});
    }
    painter.restore();
}

// Fills the places where a time line crosses a header band, near and far. Bands that are not shown
// have a null rectangle and are passed over.
void PlannerGrid::paintCorners(QPainter &painter, const PlannerGeometry &geometry, const QRectF &dirty) const
{
    const bool horizontal = geometry.options().orientation == PlannerOrientation::Horizontal;
    struct Band
    {
        PlannerCorner corner;
        QRectF rect;
    };
    const Band bands[] = {{PlannerCorner::GroupNear, geometry.groupHeaderBand(PlannerSide::Near)},
                          {PlannerCorner::PositionNear, geometry.positionHeaderBand(PlannerSide::Near)},
                          {PlannerCorner::PositionFar, geometry.positionHeaderBand(PlannerSide::Far)},
                          {PlannerCorner::GroupFar, geometry.groupHeaderBand(PlannerSide::Far)}};
    const PlannerDelegate &drawer = drawerOf(PlannerDelegate::Headers);
    for (PlannerSide side : {PlannerSide::Near, PlannerSide::Far}) {
        const QRectF time = geometry.timeLineRect(side);
        if (time.isNull())
            continue;
        for (const Band &band : bands) {
            if (band.rect.isNull())
                continue;
            // The corner spans the header band across T and the time band across P.
            const QRectF rect =
                horizontal ? QRectF(QPointF(band.rect.left(), time.top()), QPointF(band.rect.right(), time.bottom()))
                           : QRectF(QPointF(time.left(), band.rect.top()), QPointF(time.right(), band.rect.bottom()));
            if (!rect.intersects(dirty))
                continue;
            drawer.drawHeader(
                {&painter, this, rect, PlannerHeaderPaint::Kind::Corner, int(band.corner), side, QString(), rect});
        }
    }
}

// ---------------------------------------------------------------- mouse and keys

bool PlannerGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const PlannerHit hit = hitTest(help->pos());
        QString text;
        QRectF area;
        QString whole; // a header's text that its header cuts
        // Set again only for an item below. itemChanged compares it to know whether the open
        // tooltip shows the item that changed.
        FTooltipSerial = 0;
        if (hit.kind == PlannerHit::Kind::Item) {
            text = hit.item->hint();
            area = itemDrawnRect(*hit.item);
            FTooltipSerial = hit.item->serial();
            // Without a hint, a text that its item cuts shows whole.
            if (text.isEmpty() && textCutIn(*hit.item, area))
                text = hit.item->text().trimmed();
        } else if (hit.kind == PlannerHit::Kind::PositionHeader) {
            text = position(hit.position).hint;
            area = geometry().positionHeaderRect(hit.position, hit.side);
            if (positionTextCut(hit.position, area))
                whole = position(hit.position).text;
        } else if (hit.kind == PlannerHit::Kind::GroupHeader) {
            const PlannerGroup &g = group(hit.group);
            text = g.hint;
            area = geometry().groupHeaderRect({g.first, g.last}, hit.side);
        }
        if (FHintQuery && hit.kind != PlannerHit::Kind::None) {
            const QString asked = FHintQuery(hit);
            // A null answer keeps the text found so far, while any other answer replaces it, even
            // an empty one that is not null.
            if (!asked.isNull())
                text = asked;
        }
        // A header's cut name goes above the hint: name Room 12 and hint Closed give two lines. It
        // is left out when the hint already contains it.
        if (!whole.isEmpty() && !text.contains(whole))
            text = text.isEmpty() ? whole : whole + QLatin1Char('\n') + text;
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), infobulleTexteBrut(text), viewport(), area.toAlignedRect());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// Records where the gesture starts; nothing moves yet. Later steps are worked out from this first
// place and not from the previous step, so rounding does not add up during a drag.
void PlannerGrid::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF point = event->position();
    // A press of another button while an item is being dragged changes nothing and is not
    // announced.
    if (FGesture.kind != PlannerGesture::None)
        return;
    emit mousePressed({hitTest(point), point, event->button(), event->buttons(), event->modifiers()});
    // A receiver may have rebuilt the items: test again.
    const PlannerHit hit = hitTest(point);
    resetGesture();
    if (event->button() != Qt::LeftButton || hit.kind != PlannerHit::Kind::Item)
        return;
    PlannerItem *item = hit.item;
    if (item->hasFlag(PlannerItem::Selectable))
        setActiveItem(item);
    // Stored even when the item can be neither moved nor resized. The kind then stays None, but
    // the release can still report a click.
    FGesture.serial = item->serial();
    FGesture.pressPoint = point;
    FGesture.pressMinute = geometry().tToMinute(geometry().tOf(point));
    FGesture.day = item->start().day();
    FGesture.position = item->position();
    FGesture.start = item->start();
    FGesture.end = item->end();
    if (hit.zone == PlannerItemZone::StartEdge)
        FGesture.kind = PlannerGesture::ResizeStart;
    else if (hit.zone == PlannerItemZone::EndEdge)
        FGesture.kind = PlannerGesture::ResizeEnd;
    else if (item->hasFlag(PlannerItem::Movable))
        FGesture.kind = PlannerGesture::Move;
    updateCursor(hit);
}

void PlannerGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF point = event->position();
    emit mouseMoved({hitTest(point), point, Qt::NoButton, event->buttons(), event->modifiers()});
    if (FGesture.serial != 0 && (event->buttons() & Qt::LeftButton)) {
        if (!FGesture.dragged) {
            const QPointF d = point - FGesture.pressPoint;
            // The two distances are added: 2 across and 1 down make 3, which is not enough, while
            // 2 and 2 start the drag. Once set, the flag stays, so coming back to the starting
            // point does not turn a drag into a click.
            FGesture.dragged = std::abs(d.x()) + std::abs(d.y()) > kDragThreshold;
        }
        if (FGesture.dragged && FGesture.kind != PlannerGesture::None)
            dragTo(point);
        // While the button is held on an item the hover and the cursor keep still, even if the
        // pointer crosses other items.
        return;
    }
    updateHover(point);
}

void PlannerGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || FGesture.serial == 0)
        return;
    // The state is copied and reset before a signal goes out, so that a receiver finds no gesture
    // in progress.
    const GestureState done = FGesture;
    resetGesture();
    PlannerItem *item = itemBySerial(done.serial);
    if (!item)
        return;
    // A finish is reported only if at least one step was accepted. A drag whose steps were all
    // refused ends without a signal, neither finish nor click.
    if (done.stepAccepted) {
        if (done.kind == PlannerGesture::Move)
            emit itemMoveFinished(item);
        else
            emit itemResizeFinished(item);
    } else if (!done.dragged) {
        emit itemClicked(item);
    }
    updateHover(event->position());
}

// Qt sends the second press of a double click here instead of to mousePressEvent. No gesture
// starts, so the release that follows emits no second itemClicked.
void PlannerGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const PlannerHit hit = hitTest(event->position());
    if (hit.kind == PlannerHit::Kind::Item)
        emit itemDoubleClicked(hit.item);
    else if (hit.kind == PlannerHit::Kind::PositionHeader)
        emit positionDoubleClicked(hit.position);
}

void PlannerGrid::leaveEvent(QEvent *event)
{
    QAbstractScrollArea::leaveEvent(event);
    // During a gesture the pointer may leave the viewport and the hover stays. Otherwise receivers
    // get null, meaning that no item is hovered.
    if (FHoverSerial != 0 && FGesture.kind == PlannerGesture::None) {
        FHoverSerial = 0;
        emit hoverItemChanged(nullptr);
    }
}

void PlannerGrid::updateHover(QPointF point)
{
    const PlannerHit hit = hitTest(point);
    const quint64 serial = hit.item ? hit.item->serial() : 0;
    if (serial != FHoverSerial) {
        FHoverSerial = serial;
        // Sent only when the hovered item changes, not on each move. The point is tested again
        // below because a receiver may have removed the item held in the first hit.
        emit hoverItemChanged(itemBySerial(serial));
    }
    updateCursor(hitTest(point));
}

// This cursor replaces the shapes chosen by updateCursor until clearToolCursor is called. After
// that, the next hover update picks a shape again.
void PlannerGrid::setToolCursor(const QCursor &cursor)
{
    FToolCursor = cursor;
    viewport()->setCursor(cursor);
}

void PlannerGrid::clearToolCursor()
{
    FToolCursor.reset();
    viewport()->unsetCursor();
}

void PlannerGrid::updateCursor(const PlannerHit &hit)
{
    if (FToolCursor) {
        viewport()->setCursor(*FToolCursor);
        return;
    }
    const bool horizontal = FOptions.orientation == PlannerOrientation::Horizontal;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (hit.kind == PlannerHit::Kind::Item) {
        if (hit.zone == PlannerItemZone::StartEdge || hit.zone == PlannerItemZone::EndEdge)
            shape = horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
        else if (hit.item->hasFlag(PlannerItem::Movable))
            shape = Qt::SizeAllCursor;
    }
    viewport()->setCursor(shape);
}

// Turns the pointer's place into a new place for the item and applies it if it is allowed. A
// refused step leaves the item where the last accepted one put it, and the next move tries again
// from the place at the press.
void PlannerGrid::dragTo(QPointF point)
{
    PlannerItem *item = itemBySerial(FGesture.serial);
    if (!item) {
        resetGesture();
        return;
    }
    const PlannerGeometry &geo = geometry();
    const int day = FGesture.day;
    // The distance in minutes from the press, so the item does not jump to put its start under the
    // pointer.
    const double delta = geo.tToMinute(geo.tOf(point)) - FGesture.pressMinute;
    const double s0 = FGesture.start.minutesSinceDay(day);
    const double e0 = FGesture.end.minutesSinceDay(day);
    const int g = geo.unitMinutes();
    const int windowStart = geo.windowStartMinute();
    const int windowEnd = geo.windowEndMinute();

    int position = FGesture.position;
    PlannerTime start = FGesture.start;
    PlannerTime end = FGesture.end;
    switch (FGesture.kind) {
    case PlannerGesture::Move: {
        const qint64 length = FGesture.end.totalSeconds() - FGesture.start.totalSeconds();
        // Only the start is snapped, and the end follows at the same length. With units of 30, an
        // item from 09:10 to 09:55 moved by 40 minutes goes to 09:50, snaps to 10:00 and ends at
        // 10:45.
        start = PlannerTime::fromDayTime(day, geo.snapMinute(s0 + delta));
        end = start.addSeconds(length);
        const PlannerTime limit = PlannerTime::fromDayTime(day, windowEnd);
        // Past the window's end the item is pushed back whole: two hours starting at 17:00 in a
        // window ending at 18:00 become 16:00 to 18:00. An item longer than the window is cut to
        // it.
        if (end > limit) {
            end = limit;
            start = std::max(PlannerTime::fromDayTime(day, windowStart), end.addSeconds(-length));
        }
        if (!item->hasFlag(PlannerItem::FixedPosition)) {
            const int under = geo.pToPosition(geo.pOf(point));
            // When the pointer is beside the positions, the item stays on the one it reached last
            // and does not go back to where the drag began.
            position = under >= 0 ? under : item->position();
        }
        break;
    }
    case PlannerGesture::ResizeEnd: {
        int minute = geo.snapMinute(e0 + delta);
        if (minute <= s0) // at least up to the first boundary after the start
            minute = windowStart + (int(std::floor((s0 - windowStart) / g)) + 1) * g;
        if (minute > windowEnd || minute <= s0)
            return;
        end = PlannerTime::fromDayTime(day, minute);
        break;
    }
    case PlannerGesture::ResizeStart: {
        int minute = geo.snapMinute(s0 + delta);
        if (minute >= e0) // at least down to the last boundary before the end
            minute = windowStart + (int(std::ceil((e0 - windowStart) / g)) - 1) * g;
        if (minute < windowStart || minute >= e0)
            return;
        start = PlannerTime::fromDayTime(day, minute);
        break;
    }
    case PlannerGesture::None:
        return;
    }

    // Many pointer moves fall into the same unit. Stopping here keeps the hook and the signals to
    // real changes of place.
    if (position == item->position() && start == item->start() && end == item->end())
        return;
    if (!item->hasFlag(PlannerItem::Overlappable) && overlapsAnother(*item, position, start, end))
        return;
    const bool moving = FGesture.kind == PlannerGesture::Move;
    // The hook is asked last, once the place has passed the overlap test. Without a hook the step
    // is accepted.
    const PlannerPlaceVeto &veto = moving ? FBeforeMove : FBeforeSize;
    const quint64 serial = item->serial();
    if (veto && !veto(item, position, start, end))
        return;
    // The veto may have rebuilt the items.
    item = itemBySerial(serial);
    if (!item) {
        resetGesture();
        return;
    }
    item->setPlace(position, start, end);
    FGesture.stepAccepted = true;
    emitStep(moving, item);
    // The view may have removed the item while handling the step.
    if (!itemBySerial(serial))
        resetGesture();
}

void PlannerGrid::emitStep(bool moving, PlannerItem *item)
{
    if (moving)
        emit itemMoved(item);
    else
        emit itemResized(item);
}

// Puts the item back where it was at the press and reports it. The old place is restored without
// asking the overlap test or the hooks.
void PlannerGrid::cancelGesture()
{
    if (FGesture.kind == PlannerGesture::None) {
        // A press on an item that cannot be dragged has kind None but a serial. Clearing it keeps
        // the coming release from emitting a click.
        resetGesture();
        return;
    }
    const GestureState done = FGesture;
    resetGesture();
    PlannerItem *item = itemBySerial(done.serial);
    if (!item)
        return;
    if (done.stepAccepted) {
        item->setPlace(done.position, done.start, done.end);
        // The way back is announced like any other step, so that receivers following the moves
        // also learn of the original place.
        emitStep(done.kind == PlannerGesture::Move, item);
    }
    // Looked up again because a receiver of the signal above may have removed the item.
    item = itemBySerial(done.serial);
    if (item)
        emit gestureCancelled(item);
}

// Escape during a gesture comes first, then the FKeyDown hook, then deletion, then typed text,
// then Qt's own handling. The first one that takes the key ends the search.
void PlannerGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && FGesture.kind != PlannerGesture::None) {
        cancelGesture();
        event->accept();
        return;
    }
    if (FKeyDown && FKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && FKeyboardDelete && FGesture.kind == PlannerGesture::None) {
        if (PlannerItem *item = activeItem()) {
            const quint64 serial = item->serial();
            // Nothing is deleted unless a hook is set and agrees, yet the key counts as handled
            // once there is an active item. If the hook removed the item itself, the lookup gives
            // null and removeItem ignores it.
            if (FBeforeDelete && FBeforeDelete(item))
                removeItem(itemBySerial(serial)); // unless the hook removed it already
            event->accept();
            return;
        }
    }
    if (!event->text().isEmpty() && FKeyPress && FKeyPress(event->text(), event->modifiers())) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace thrx::widgets

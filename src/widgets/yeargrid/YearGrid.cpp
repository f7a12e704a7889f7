/*
 * Draws date ranges over a grid of months and days and lets the user drag their ends. Painting,
 * hit-testing and resizing each work from a YearGridGeometry built from the layout and a size, so
 * they agree on where a cell or slice lies. A left press on an edge fills FResize, moves go
 * through stepResize, and the release or cancelResize ends the drag. FResize and FPressedItem hold
 * indexes into FItems, so setItems clears both. The delegate's itemRect shapes the slices for
 * hitTest as well as for paintGrid, so that clicks follow the drawn shape.
 */
#include "src/widgets/yeargrid/YearGrid.h"

#include "src/widgets/InfobulleTexte.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace thrx::widgets {

namespace {

const QColor kLineColor(0xD0, 0xD0, 0xD0);
const QColor kHeaderColor(0xF4, 0xF4, 0xF4);
constexpr int kMinHeaderFontSize = 7;

QFont sized(QFont f, int points)
{
    f.setPointSize(points);
    return f;
}

} // namespace

QString YearGridDelegate::headerText(const QDate &month) const
{
    // French month names are lower case in the locale data, hence the capital set below: January
    // 2025 gives "Janvier 2025".
    QString name = QLocale(QLocale::French, QLocale::France).standaloneMonthName(month.month());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return QStringLiteral("%1 %2").arg(name, QString::number(month.year()));
}

YearGrid::YearGrid(QWidget *parent) : QWidget(parent)
{
    // Escape reaches keyPressEvent only while the grid has the focus, which a click gives it.
    // Mouse tracking delivers moves with no button held, which the resize cursor needs. An opaque
    // widget is not erased by Qt before painting, so paintGrid has to fill the whole rectangle
    // itself.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void YearGrid::setMonths(const QDate &firstMonth, int columnCount)
{
    // A running drag is put back while the old months are still in place, so its signals go out
    // before the layout changes.
    cancelResize();
    FLayout.firstMonth = firstMonth;
    FLayout.columnCount = columnCount;
    updateGeometry();
    update();
}

void YearGrid::setInactiveDays(const QSet<int> &days, const QColor &color)
{
    FInactiveDays = days;
    FInactiveColor = color;
    update();
}

void YearGrid::setFontSizes(int header, int dayNumbers)
{
    FHeaderFontSize = header;
    FDayNumberFontSize = dayNumbers;
    updateGeometry();
    update();
}

void YearGrid::setItems(std::vector<YearGridItem> items)
{
    // The drag and the pressed item refer to the old list by index, so they are dropped without
    // any signal; a later release then cannot report a click on an unrelated new item.
    FResize = Resize();
    FPressedItem = -1;
    FItems = std::move(items);
    update();
}

void YearGrid::setItemVisible(int index, bool visible)
{
    // An index out of range is ignored, and an unchanged value causes no repaint.
    if (index >= 0 && index < int(FItems.size()) && FItems[size_t(index)].visible != visible) {
        FItems[size_t(index)].visible = visible;
        update();
    }
}

YearGridGeometry YearGrid::geometry() const
{
    // The stored layout's size is not used: each call takes the widget's present size, so there is
    // no cached geometry to refresh after a resize.
    YearGridLayout l = FLayout;
    l.size = size();
    return YearGridGeometry(l);
}

QFont YearGrid::dayNumberFont() const
{
    return sized(font(), FDayNumberFontSize);
}

QSize YearGrid::minimumSizeHint() const
{
    // The header is measured at its smallest size because paintGrid can shrink it that far, while
    // the day numbers keep their set size. With day-number columns 20 wide, 12 months and a widest
    // title of 44, the width is 2 * 20 + 12 * (44 + 6) = 640.
    const QFontMetricsF days(dayNumberFont(), this);
    const QFontMetricsF titles(sized(font(), kMinHeaderFontSize), this);
    double widest = 0;
    const YearGridGeometry g = geometry();
    for (int c = 0; c < g.columnCount(); ++c) {
        const QDate month = g.monthOfColumn(c);
        widest = std::max(widest, titles.horizontalAdvance(FDelegate ? FDelegate->headerText(month)
                                                                     : YearGridDelegate().headerText(month)));
    }
    // The painting's own margin beside a month's title.
    const double column = widest + 6;
    return QSize(static_cast<int>(std::ceil(2 * FLayout.dayNumberWidth + FLayout.columnCount * column)),
                 static_cast<int>(std::ceil(FLayout.headerHeight + kYearGridRows * days.height())));
}

YearGridHit YearGrid::hitTest(const QPointF &point) const
{
    const YearGridGeometry g = geometry();
    YearGridHit hit;
    hit.area = g.areaAt(point);
    if (hit.area != YearGridArea::Cell)
        return hit;
    // Past the month's length the cell is kept and only the date is invalid, so the caller still
    // learns the column and row.
    hit.cell = g.cellAt(point, true);
    hit.date = g.dateOfCell(hit.cell);
    // The last item drawn is on top.
    for (int i = int(FItems.size()) - 1; i >= 0 && hit.item < 0; --i) {
        const YearGridItem &it = FItems[size_t(i)];
        if (!it.visible)
            continue;
        for (const YearGridSlice &s : g.slices(it.first, it.last)) {
            const QRectF r = FDelegate ? FDelegate->itemRect(s.rect) : s.rect;
            if (!r.contains(point))
                continue;
            hit.item = i;
            // Only the slice that holds the item's real first or last day offers that edge. For an
            // item from 20 January to 10 February, the bottom of the January slice is no handle.
            // On a short slice both edges can be true at once.
            hit.startEdge = s.holdsStart && it.resizableStart && point.y() < r.top() + YearGridGeometry::kResizeZone;
            hit.endEdge = s.holdsEnd && it.resizableEnd && point.y() >= r.bottom() - YearGridGeometry::kResizeZone;
            break;
        }
    }
    return hit;
}

void YearGrid::cancelResize()
{
    if (FResize.item < 0)
        return;
    // The state is copied and cleared before the signals, so a slot that asks resizingItem() gets
    // -1 and a nested cancel does nothing. itemResized goes out as well as resizeCancelled because
    // the dates may have changed back.
    const Resize r = FResize;
    FResize = Resize();
    if (r.item < int(FItems.size())) {
        YearGridItem &it = FItems[size_t(r.item)];
        it.first = r.first;
        it.last = r.last;
        emit itemResized(r.item);
        emit resizeCancelled(r.item);
    }
    update();
}

void YearGrid::stepResize(const QPointF &point)
{
    const YearGridGeometry g = geometry();
    // Past the month's end, the drag holds the month's last day.
    const YearGridCell cell = g.cellAt(point, true);
    // Outside the cells the step is ignored and the item keeps the last range it accepted.
    if (!cell.isValid())
        return;
    QDate day = g.dateOfCell(cell);
    // From the first of the month, one month on and one day back gives its last day: 1 April, 1
    // May, 30 April.
    if (!day.isValid())
        day = g.monthOfColumn(cell.column).addMonths(1).addDays(-1);
    YearGridItem &it = FItems[size_t(FResize.item)];
    QDate first = it.first;
    QDate last = it.last;
    // The dragged end stops at the other one, so the range never inverts: with 5 to 9 March,
    // dragging the end up to 2 March leaves the single day 5 March.
    if (FResize.end)
        last = std::max(day, first);
    else
        first = std::min(day, last);
    // Many moves stay within one day; leaving here keeps the veto and the signal to real changes
    // of range.
    if (first == it.first && last == it.last)
        return;
    // The veto is asked before anything is stored, so a refusal leaves the item at its last
    // accepted range and the drag goes on.
    if (FBeforeResize && !FBeforeResize(FResize.item, first, last))
        return;
    it.first = first;
    it.last = last;
    FResize.moved = true;
    update();
    emit itemResized(FResize.item);
}

void YearGrid::mousePressEvent(QMouseEvent *event)
{
    const YearGridHit hit = hitTest(event->position());
    if (event->button() == Qt::RightButton) {
        // A right click in the middle of a drag puts the item back before the menu is requested.
        cancelResize();
        emit contextMenuRequested(hit, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    FPressedItem = hit.item;
    if (hit.item >= 0 && (hit.startEdge || hit.endEdge)) {
        const YearGridItem &it = FItems[size_t(hit.item)];
        // Where both edges are under the point, the end wins. The dates saved here are what
        // cancelResize restores.
        FResize = {hit.item, hit.endEdge, it.first, it.last, false};
    }
}

void YearGrid::mouseMoveEvent(QMouseEvent *event)
{
    // During a drag the cursor is left alone, so it keeps its resize shape even when the pointer
    // strays off the edge.
    if (FResize.item >= 0 && (event->buttons() & Qt::LeftButton)) {
        stepResize(event->position());
        return;
    }
    const YearGridHit hit = hitTest(event->position());
    setCursor(hit.startEdge || hit.endEdge ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void YearGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (FResize.item >= 0) {
        // FResize is cleared before the signals, so slots see the drag as over. A press on an edge
        // that changed nothing counts as a click if the release is still on the item; once a step
        // was accepted, the drag finishes as a resize even if the dates came back to where they
        // began.
        const Resize r = FResize;
        FResize = Resize();
        if (r.moved)
            emit itemResizeFinished(r.item);
        else if (r.item == hitTest(event->position()).item)
            emit itemClicked(r.item);
        return;
    }
    // A click needs the press and the release on the same item.
    if (FPressedItem >= 0 && FPressedItem == hitTest(event->position()).item)
        emit itemClicked(FPressedItem);
    FPressedItem = -1;
}

void YearGrid::keyPressEvent(QKeyEvent *event)
{
    // Escape is consumed only during a drag; otherwise the base class handles it and it can travel
    // on to the parent.
    if (event->key() == Qt::Key_Escape && FResize.item >= 0) {
        cancelResize();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool YearGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const YearGridHit hit = hitTest(help->pos());
        if (hit.item >= 0 && !FItems[size_t(hit.item)].hint.isEmpty())
            QToolTip::showText(help->globalPos(), infobulleTexteBrut(FItems[size_t(hit.item)].hint), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void YearGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}

void YearGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintGrid(p, geometry());
}

void YearGrid::renderGrid(QPainter &painter, const QSizeF &size) const
{
    // Only the size is replaced: the palette, fonts, items and delegate are still the widget's
    // own.
    YearGridLayout l = FLayout;
    l.size = size;
    paintGrid(painter, YearGridGeometry(l));
}

void YearGrid::paintGrid(QPainter &p, const YearGridGeometry &g) const
{
    // The layers go from back to front: base, headers and day numbers, cells, grid lines, then
    // items, which therefore cover the lines. Later items cover earlier ones, the order that
    // hitTest walks backwards.
    const QRectF all(QPointF(0, 0), g.layout().size);
    p.fillRect(all, palette().base());
    const QRectF cells = g.cellsArea();
    const QColor text = palette().color(QPalette::Text);

    // Headers and day numbers.
    p.fillRect(QRectF(0, 0, all.width(), cells.top()), kHeaderColor);
    // Narrow columns take a smaller header font rather than clipped month names.
    QStringList titles;
    for (int c = 0; c < g.columnCount(); ++c) {
        const QDate month = g.monthOfColumn(c);
        titles << (FDelegate ? FDelegate->headerText(month) : YearGridDelegate().headerText(month));
    }
    int headerSize = FHeaderFontSize;
    // All titles share one size, the first that leaves 6 units spare in the column: a column 50
    // wide needs a widest title of 44 or less. The smallest size is taken without measuring, and a
    // set size already at or below it is used as it is.
    for (; headerSize > kMinHeaderFontSize; --headerSize) {
        const QFontMetricsF metrics(sized(font(), headerSize), p.device());
        double widest = 0;
        for (const QString &t : titles)
            widest = std::max(widest, metrics.horizontalAdvance(t));
        if (widest <= g.columnWidth() - 6)
            break;
    }
    p.setFont(sized(font(), headerSize));
    p.setPen(text);
    for (int c = 0; c < g.columnCount(); ++c)
        p.drawText(g.headerRect(c), Qt::AlignCenter, titles.at(c));
    p.setFont(dayNumberFont());
    for (int r = 0; r < kYearGridRows; ++r)
        for (bool far : {false, true}) {
            const QRectF rect = g.dayNumberRect(r, far);
            p.fillRect(rect, kHeaderColor);
            p.drawText(rect, Qt::AlignCenter, QString::number(r + 1));
        }

    // Cells.
    const QColor outside = palette().color(QPalette::Window).darker(112);
    for (int c = 0; c < g.columnCount(); ++c)
        for (int r = 0; r < kYearGridRows; ++r) {
            YearGridCellPaint cp;
            cp.painter = &p;
            cp.grid = this;
            cp.rect = g.cellRect({c, r});
            cp.date = g.dateOfCell({c, r});
            // Rows past the month's end, such as the 30th of February, are filled here and never
            // reach the delegate.
            if (!cp.date.isValid()) {
                p.fillRect(cp.rect, outside);
                continue;
            }
            cp.inactive = isInactive(cp.date);
            // Saving and restoring around the hooks keeps a pen, font or clip set by the delegate
            // from leaking into the next cell.
            p.save();
            if (!FDelegate || !FDelegate->beforeDrawCell(cp))
                p.fillRect(cp.rect, cp.inactive ? FInactiveColor : palette().color(QPalette::Base));
            if (FDelegate)
                FDelegate->afterDrawCell(cp);
            p.restore();
        }
    // A pen of width 0 is cosmetic: the lines stay one pixel wide whatever the painter's scale.
    p.setPen(QPen(kLineColor, 0));
    for (int c = 0; c <= g.columnCount(); ++c) {
        const double x = cells.left() + c * g.columnWidth();
        p.drawLine(QPointF(x, 0), QPointF(x, cells.bottom()));
    }
    for (int r = 0; r <= kYearGridRows; ++r) {
        const double y = cells.top() + r * g.rowHeight();
        p.drawLine(QPointF(0, y), QPointF(all.width(), y));
    }

    // Items.
    for (int i = 0; i < int(FItems.size()); ++i) {
        const YearGridItem &it = FItems[size_t(i)];
        if (!it.visible)
            continue;
        // The slice is taken by value because its rectangle is reshaped before the delegate sees
        // it. An item that crosses months has its text drawn in each slice.
        for (YearGridSlice s : g.slices(it.first, it.last)) {
            s.rect = FDelegate ? FDelegate->itemRect(s.rect) : s.rect;
            YearGridItemPaint ip{&p, this, &it, i, s};
            p.save();
            p.fillRect(s.rect, it.color);
            p.setPen(QPen(it.strokeColor, 1));
            // A pen of width 1 is centred on its path, so the half-unit inset keeps the stroke
            // inside the slice.
            p.drawRect(s.rect.adjusted(0.5, 0.5, -0.5, -0.5));
            // A true answer replaces the text alone; the fill and the stroke are already drawn.
            if (!FDelegate || !FDelegate->beforeDrawItemText(ip)) {
                p.setFont(sized(font(), it.fontSize));
                p.setPen(it.fontColor);
                p.drawText(s.rect, Qt::AlignCenter | Qt::TextWordWrap, it.text);
            }
            if (FDelegate)
                FDelegate->afterDrawItem(ip);
            p.restore();
        }
    }
}

} // namespace thrx::widgets

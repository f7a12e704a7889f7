#pragma once
// A year grid: one column per month, one row per day, items over date ranges drawn as
// slices (one per month they cross), per-cell and per-item drawing hooks, hit-testing,
// resize of an item's first or last day by drag with a veto at each step (Escape puts
// the item back), and a context-menu request. Qt only: it knows nothing of the model.
#include "src/widgets/yeargrid/YearGridGeometry.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace thrx::widgets {

class YearGrid;

// An item over the days first..last, both included.
struct YearGridItem
{
    QDate first;
    QDate last;
    QString text;
    QString hint;
    int tag = 0;
    QColor color = Qt::white;
    QColor strokeColor = Qt::gray;
    QColor fontColor = Qt::black;
    int fontSize = 9;
    bool resizableStart = false;
    bool resizableEnd = false;
    bool visible = true;
};

struct YearGridCellPaint
{
    QPainter *painter = nullptr;
    const YearGrid *grid = nullptr;
    QRectF rect;
    QDate date;
    bool inactive = false; // a weekday marked inactive
};

struct YearGridItemPaint
{
    QPainter *painter = nullptr;
    const YearGrid *grid = nullptr;
    const YearGridItem *item = nullptr;
    int index = -1;
    YearGridSlice slice; // the slice drawn, its rectangle already shaped by itemRect
};

// How the grid draws. A "before" form answers true when it has drawn the element itself;
// every form only reads.
class YearGridDelegate
{
public:
    virtual ~YearGridDelegate() = default;
    virtual QString headerText(const QDate &month) const;
    virtual bool beforeDrawCell(const YearGridCellPaint &) const { return false; }
    virtual void afterDrawCell(const YearGridCellPaint &) const {}
    virtual QRectF itemRect(const QRectF &rect) const { return rect; }
    virtual bool beforeDrawItemText(const YearGridItemPaint &) const { return false; }
    virtual void afterDrawItem(const YearGridItemPaint &) const {}
};

struct YearGridHit
{
    YearGridArea area = YearGridArea::None;
    YearGridCell cell; // valid on a cell, even past the month's length
    QDate date;        // invalid past the month's length
    int item = -1;     // the item under the point
    bool startEdge = false;
    bool endEdge = false;
};

// Before each resize step: the item and the range it would take; true lets it.
using YearGridResizeVeto = std::function<bool(int item, const QDate &first, const QDate &last)>;

class YearGrid : public QWidget
{
    Q_OBJECT
public:
    explicit YearGrid(QWidget *parent = nullptr);

    // Not owned; without one the grid draws its default look.
    void setDelegate(const YearGridDelegate *delegate)
    {
        FDelegate = delegate;
        updateGeometry();
        update();
    }
    void setBeforeResize(YearGridResizeVeto veto) { FBeforeResize = std::move(veto); }

    void setMonths(const QDate &firstMonth, int columnCount);
    QDate firstMonth() const { return FLayout.firstMonth; }
    int columnCount() const { return FLayout.columnCount; }
    // Days of the week (1 = Monday .. 7) drawn in the inactive colour.
    void setInactiveDays(const QSet<int> &days, const QColor &color);
    bool isInactive(const QDate &date) const { return date.isValid() && FInactiveDays.contains(date.dayOfWeek()); }
    void setFontSizes(int header, int dayNumbers);
    // The font of the day numbers beside the rows.
    QFont dayNumberFont() const;

    void setItems(std::vector<YearGridItem> items);
    const std::vector<YearGridItem> &items() const { return FItems; }
    YearGridItem &item(int index) { return FItems.at(size_t(index)); }
    void setItemVisible(int index, bool visible);
    int resizingItem() const { return FResize.item; }
    void cancelResize();

    YearGridGeometry geometry() const;
    // The least size at which each day's number is whole in its row and each month's title
    // whole in its column (in the smallest header font): below it the grid is not squeezed,
    // what holds it scrolls.
    QSize minimumSizeHint() const override;
    YearGridHit hitTest(const QPointF &point) const;
    // Draws the whole grid into a target of any painter (benchmarks, previews).
    void renderGrid(QPainter &painter, const QSizeF &size) const;

signals:
    // A right click, with what lies under it and the global point.
    void contextMenuRequested(const thrx::widgets::YearGridHit &hit, const QPoint &globalPos);
    void itemClicked(int item);
    // An accepted step, the end of a resize, a resize put back by Escape.
    void itemResized(int item);
    void itemResizeFinished(int item);
    void resizeCancelled(int item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Resize
    {
        int item = -1;
        bool end = false;
        QDate first;
        QDate last;
        bool moved = false;
    };
    void paintGrid(QPainter &p, const YearGridGeometry &g) const;
    void stepResize(const QPointF &point);

    YearGridLayout FLayout;
    const YearGridDelegate *FDelegate = nullptr;
    YearGridResizeVeto FBeforeResize;
    std::vector<YearGridItem> FItems;
    QSet<int> FInactiveDays;
    QColor FInactiveColor = QColor(0xFA, 0xFA, 0xD2);
    int FHeaderFontSize = 11;
    int FDayNumberFontSize = 11;
    Resize FResize;
    int FPressedItem = -1;
};

} // namespace thrx::widgets
Q_DECLARE_METATYPE(thrx::widgets::YearGridHit)

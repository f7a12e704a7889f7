#pragma once
// The planner grid: positions (rows or columns), optional groups of positions, a time
// line in units of g minutes, and items on (position, start, end) that the user moves and
// resizes by drag. One scroll area paints everything itself. A view draws through its
// delegate (PlannerDelegate), reacts to the signals, and answers the grid's questions
// (vetoes, keys) through callables, all optional. It knows nothing of what its items
// stand for: a view tells them apart by their 64-bit tag.
#include "src/widgets/planner/PlannerDelegate.h"
#include "src/widgets/planner/PlannerGeometry.h"
#include "src/widgets/planner/PlannerGroupForms.h"
#include "src/widgets/planner/PlannerItem.h"
#include "src/widgets/planner/PlannerTime.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace thrx::widgets {

struct PlannerPosition
{
    QString text;
    QString hint;
    QColor color; // header background; invalid = the grid's header colour
    qint64 tag = 0;
};

struct PlannerGroup
{
    int first = 0; // first and last position of the group, both included
    int last = -1;
    QString text;
    QString hint;
    qint64 tag = 0;
    // Shorter forms of the text, longest first: the header shows the first form that fits
    // whole in the whole header, whatever part of it is in view (PlannerGroupForms.h). A form
    // may break into lines ("\n"): it fits when its header holds every line. When none fits,
    // or without them, the text is elided.
    QStringList shorterTexts;
    // Groups of the same set (not 0) show the forms of one rank, the text being the first:
    // the first rank at which each of them fits whole in its header, so that they keep one
    // kind of label whatever their texts' lengths. 0: the group chooses alone.
    int formSet = 0;

    // The forms of its text, longest first: the text, then its shorter forms.
    QStringList forms() const { return QStringList{text} + shorterTexts; }
};

struct PlannerColors
{
    QColor cell = QColor(0xff, 0xff, 0xff);
    QColor inactiveCell = QColor(0xe4, 0xe4, 0xe4);
    QColor line = QColor(0xe2, 0xe2, 0xe2);
    QColor hourLine = QColor(0xb8, 0xb8, 0xb8);
    QColor groupLine = QColor(0x50, 0x50, 0x50);
    QColor header = QColor(0xf3, 0xf3, 0xf3);
    QColor headerText = QColor(0x20, 0x20, 0x20);
    QColor headerLine = QColor(0xc0, 0xc0, 0xc0);
    QColor currentTime = QColor(0xe0, 0x20, 0x20);
};

// What lies under a point, tested in this order: group header, position header, item, cell.
struct PlannerHit
{
    enum class Kind { None, Corner, TimeLine, GroupHeader, PositionHeader, Item, Cell };
    Kind kind = Kind::None;
    int group = -1;
    int position = -1;
    PlannerSide side = PlannerSide::Near;
    PlannerItem *item = nullptr;
    PlannerItemZone zone = PlannerItemZone::None;
    PlannerCell cell; // the cell under the point, also when an item covers it
};

struct PlannerMouseEvent
{
    PlannerHit hit;
    QPointF point;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

enum class PlannerGesture { None, Move, ResizeStart, ResizeEnd };

// What the grid asks a view before it acts; a signal cannot answer, so these are callables.
// Vetoes: true lets the grid act. A move or resize step, with the place it would give the item:
using PlannerPlaceVeto = std::function<bool(PlannerItem *item, int position, PlannerTime start, PlannerTime end)>;
// The Delete key on the active item, which the grid would remove:
using PlannerItemVeto = std::function<bool(PlannerItem *item)>;
// Keys: true consumes the key.
using PlannerKeyHandler = std::function<bool(int key, Qt::KeyboardModifiers modifiers)>;
using PlannerTextHandler = std::function<bool(const QString &text, Qt::KeyboardModifiers modifiers)>;
// The text of a tooltip, asked when it is about to show over a header or an item: for
// hints that cost too much to compute for every position at each layout. A null answer
// shows the stored hint.
using PlannerHintQuery = std::function<QString(const PlannerHit &hit)>;

class PlannerGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit PlannerGrid(QWidget *parent = nullptr);
    ~PlannerGrid() override;

    // The delegate is not owned: make it a child of the view (or of the grid). Without
    // one, or once it is destroyed, the grid has its default look and layout.
    void setDelegate(PlannerDelegate *delegate);
    PlannerDelegate *delegate() const { return FDelegate.data(); }

    // Without a veto the grid acts, except on the Delete key, which removes nothing
    // unless beforeDelete allows it. A drag step reaches its veto already snapped to the
    // time unit and checked for overlap.
    void setBeforeMove(PlannerPlaceVeto veto) { FBeforeMove = std::move(veto); }
    void setBeforeSize(PlannerPlaceVeto veto) { FBeforeSize = std::move(veto); }
    void setBeforeDelete(PlannerItemVeto veto) { FBeforeDelete = std::move(veto); }
    // keyDown sees every key, keyPress the typed text.
    void setKeyDownHandler(PlannerKeyHandler handler) { FKeyDown = std::move(handler); }
    void setKeyPressHandler(PlannerTextHandler handler) { FKeyPress = std::move(handler); }
    void setHintQuery(PlannerHintQuery query) { FHintQuery = std::move(query); }

    // Layout. Every change lays the grid out again; items keep their places.
    const PlannerLayoutOptions &layoutOptions() const { return FOptions; }
    void setLayoutOptions(const PlannerLayoutOptions &options);
    PlannerOrientation orientation() const { return FOptions.orientation; }
    void setOrientation(PlannerOrientation orientation);
    int unitMinutes() const { return FOptions.unitMinutes; }
    void setUnitMinutes(int minutes);
    void setDisplayWindow(int firstMinute, int lastMinute);
    void setPositionSize(double size);
    void setUnitSize(double size);
    void setStretch(bool positions, bool time);
    void setPositions(std::vector<PlannerPosition> positions);
    int positionCount() const { return int(FPositions.size()); }
    const PlannerPosition &position(int index) const { return FPositions.at(std::size_t(index)); }
    void setGroups(std::vector<PlannerGroup> groups);
    int groupCount() const { return int(FGroups.size()); }
    const PlannerGroup &group(int index) const { return FGroups.at(std::size_t(index)); }
    // Text angles: 0, 90 or -90 degrees.
    void setPositionTextAngle(int degrees);
    void setGroupTextAngle(int degrees);
    void setItemTextAngle(int degrees);
    int positionTextAngle() const { return FPositionTextAngle; }
    int groupTextAngle() const { return FGroupTextAngle; }
    int itemTextAngle() const { return FItemTextAngle; }
    // A group other than the first begins at this position: its lines take the group colour.
    bool isGroupStart(int position) const;
    void setColors(const PlannerColors &colors);
    const PlannerColors &colors() const { return FColors; }

    // The geometry of the last layout, with stretched sizes and scroll offsets.
    // Positions whose items share them in lanes take a position size per lane of their
    // busiest moment (PlannerGeometry::rowBreadth).
    const PlannerGeometry &plannerGeometry() const { return geometry(); }
    double firstColumnWidth() const { return geometry().firstColumnWidth(); }
    double firstRowHeight() const { return geometry().firstRowHeight(); }
    // Counts the layouts, so that a caller can see a change that needed none.
    quint64 layoutGeneration() const { return FLayoutGeneration; }

    // Items.
    PlannerItem *addItem(int position, PlannerTime start, PlannerTime end, qint64 tag = 0);
    void removeItem(PlannerItem *item);
    void clearItems();
    int itemCount() const { return int(FItems.size()); }
    PlannerItem *item(int index) const { return FItems.at(std::size_t(index)).get(); }
    PlannerItem *itemByTag(qint64 tag) const;
    PlannerItem *itemBySerial(quint64 serial) const;
    PlannerItem *activeItem() const { return itemBySerial(FActiveSerial); }
    void setActiveItem(PlannerItem *item);
    // Batched changes: one repaint (and at most one layout) at the last endUpdate.
    void beginUpdate();
    void endUpdate();
    // Lays the grid out now if a batch holds a layout back, so that its geometry (the
    // stretched sizes) can be read before the batch ends; the repaint still waits.
    void ensureLayout();
    // The rectangle an item is drawn in (its lane of its position, then the delegate's
    // customizeItemRect); null when not shown.
    QRectF itemDrawnRect(const PlannerItem &item) const;

    // Hit-testing, in viewport coordinates.
    PlannerHit hitTest(QPointF point) const;
    PlannerCell cellAt(QPointF point) const { return geometry().cellAt(point); }
    int cellStartMinute(int unit) const { return geometry().cellStartMinute(unit); }
    int cellEndMinute(int unit) const { return geometry().cellEndMinute(unit); }

    // The current-time line, across the given positions (all by default).
    void setCurrentTimeVisible(bool visible);
    void setCurrentMinute(double minuteOfDay);
    void setCurrentTimeOverItems(bool over);
    void setCurrentTimePositions(int first, int last);
    bool currentTimeVisible() const { return FCurrentTimeVisible; }

    // Interaction settings.
    void setKeyboardDeleteEnabled(bool enabled) { FKeyboardDelete = enabled; }
    // A tool cursor shown over the whole grid in place of the grid's own cursors.
    void setToolCursor(const QCursor &cursor);
    void clearToolCursor();
    PlannerGesture gesture() const { return FGesture.kind; }
    void cancelGesture();

    // Paints the whole grid (every position, the whole time window, no scroll bar)
    // into a rectangle of any painter, scaled to fit it: previews and PDF pages.
    // Stretched sizes are fitted into the target first.
    void renderGrid(QPainter &painter, const QRectF &target) const;
    // The size of the whole grid at the sizes shown on screen: renderGrid into a
    // rectangle of this size paints at the screen's scale.
    QSizeF wholeGridSize() const;

    // The font the group headers are painted in: the grid's own, bold.
    QFont groupFont() const;
    // The widest line of the group texts in that font: what a band across the groups needs.
    double widestGroupText() const;
    // The widest of the groups' narrowest forms (PlannerGroup::shorterTexts): what a band
    // across the groups needs at least for each to show whole in one of its forms. With
    // keeps, only the forms it keeps count, for a group that has any.
    double narrowestGroupText(const std::function<bool(const QString &)> &keeps = {}) const;
    // The size of a position at which each group, its positions side by side, holds its
    // narrowest form along them (2 pixels in at each end): what positions need at least where
    // the group texts run along the positions (PlannerLayoutOptions::positionMinSize).
    double narrowestGroupPositionSize() const;

    // Text inside a rectangle, optionally elided and rotated by 90 or -90 degrees.
    static void drawText(QPainter &painter, const QRectF &rect, const QString &text, int angle, Qt::Alignment alignment,
                         const QColor &color, bool elide = true);
    // The same, laid out once for its room and font and kept: for the texts drawn at every
    // repaint. Lines broken by "\n" are stacked, each aligned and elided on its own. The
    // painter's pen is left in the given colour.
    void paintText(QPainter &painter, const QRectF &rect, const QString &text, int angle, Qt::Alignment alignment,
                   const QColor &color, bool elide = true) const;
    // The text each group's header shows on that side of that geometry, in that font: the
    // form of its text that fits its whole header (PlannerGroupForms.h), whatever is in view.
    QStringList groupHeaderTexts(const QFont &font, const PlannerGeometry &geometry, PlannerSide side) const;

signals:
    // The raw press and move, with what lies under the point; after a press the grid
    // tests the point again, so a receiver may rebuild the items.
    void mousePressed(const thrx::widgets::PlannerMouseEvent &event);
    void mouseMoved(const thrx::widgets::PlannerMouseEvent &event);
    // A press and release on an item without any drag step.
    void itemClicked(thrx::widgets::PlannerItem *item);
    void itemDoubleClicked(thrx::widgets::PlannerItem *item);
    void positionDoubleClicked(int position);
    // Null when the pointer leaves the items.
    void hoverItemChanged(thrx::widgets::PlannerItem *item);

    // Drag. Each step is snapped to the time unit, checked for overlap, then offered to
    // beforeMove / beforeSize; an accepted step moves the item and emits itemMoved /
    // itemResized, during which a receiver may rewrite the item and remove or add other
    // items. After the last step, itemMoveFinished / itemResizeFinished once. Escape puts
    // the item back, emits itemMoved / itemResized with the starting place (so that the
    // view can restore its data), then gestureCancelled.
    void itemMoved(thrx::widgets::PlannerItem *item);
    void itemResized(thrx::widgets::PlannerItem *item);
    void itemMoveFinished(thrx::widgets::PlannerItem *item);
    void itemResizeFinished(thrx::widgets::PlannerItem *item);
    void gestureCancelled(thrx::widgets::PlannerItem *item);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class PlannerItem;

    struct GestureState
    {
        PlannerGesture kind = PlannerGesture::None;
        quint64 serial = 0; // pressed item, 0 = none
        QPointF pressPoint;
        double pressMinute = 0.0;
        int day = 0;
        int position = 0;
        PlannerTime start;
        PlannerTime end;
        bool dragged = false;
        bool stepAccepted = false;
    };

    void itemChanged(PlannerItem *item, bool moved);
    void relayout();
    void layoutNow() const;
    void updateScrollBars() const;
    // The geometry of the items as they are: lays the grid out again first when a change of
    // items changed the breadth of a position.
    const PlannerGeometry &geometry() const;
    void applyScroll();
    void requestRepaint();
    PlannerGeometry makeGeometry(QSizeF size) const;
    PlannerGeometry wholeGeometry(QSizeF fitInto) const;
    QRectF drawnRect(const PlannerGeometry &geometry, const PlannerItem &item) const;
    PlannerItem *itemAt(const PlannerGeometry &geometry, QPointF point) const;
    void paintGrid(QPainter &painter, const PlannerGeometry &geometry, const QRectF &dirty) const;
    void paintCells(QPainter &painter, const PlannerGeometry &geometry, const QRectF &area, int p0, int p1, int u0,
                    int u1) const;
    void paintLines(QPainter &painter, const PlannerGeometry &geometry, int p0, int p1, int u0, int u1) const;
    void paintItems(QPainter &painter, const PlannerGeometry &geometry, const QRectF &cells) const;
    void paintCurrentTime(QPainter &painter, const PlannerGeometry &geometry) const;
    void paintTimeLine(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int u0, int u1) const;
    void paintPositionHeaders(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int p0,
                              int p1) const;
    void paintGroupHeaders(QPainter &painter, const PlannerGeometry &geometry, PlannerSide side, int p0, int p1) const;
    void paintCorners(QPainter &painter, const PlannerGeometry &geometry, const QRectF &dirty) const;
    const PlannerDelegate &drawerOf(PlannerDelegate::Element element) const;
    const QStaticText &preparedText(const QPainter &painter, const QString &text, double room, bool elide) const;
    double textWidth(const QFont &font, const QString &text) const;
    // The width of the narrowest of those forms (at least one) in that font.
    double narrowestForm(const QFont &font, const QStringList &forms) const;
    // The group texts measured in that font, through the cache of their widths.
    PlannerTextMeasure groupTextMeasure(const QFont &font) const;
    // The item's text does not show whole, in the grid's font, in the given rectangle.
    bool textCutIn(const PlannerItem &item, const QRectF &rect) const;
    // The position's text does not show whole in its header of that rectangle.
    bool positionTextCut(int position, const QRectF &rect) const;
    void updateHover(QPointF point);
    void updateCursor(const PlannerHit &hit);
    void dragTo(QPointF point);
    void emitStep(bool moving, PlannerItem *item);
    bool overlapsAnother(const PlannerItem &item, int position, PlannerTime start, PlannerTime end) const;
    // Lays out again the lanes of the items that share their position after a change of
    // items, and the grid when a position's breadth changed with them.
    void ensureLanes() const;
    // The lanes and the breadths of the positions; true when a breadth changed.
    bool planLanesNow() const;
    void resetGesture() { FGesture = GestureState{}; }

    QPointer<PlannerDelegate> FDelegate;
    QMetaObject::Connection FDelegateGone;
    PlannerDelegate FDefaultDelegate{PlannerDelegate::Elements()}; // draws what FDelegate does not hook
    PlannerPlaceVeto FBeforeMove;
    PlannerPlaceVeto FBeforeSize;
    PlannerItemVeto FBeforeDelete;
    PlannerKeyHandler FKeyDown;
    PlannerTextHandler FKeyPress;
    PlannerHintQuery FHintQuery;
    PlannerLayoutOptions FOptions;
    PlannerColors FColors;
    std::vector<PlannerPosition> FPositions;
    std::vector<PlannerGroup> FGroups;
    std::vector<char> FGroupStarts; // per position: a group begins there
    // Rebuilt from const accessors when the items' lanes change the breadth of a position.
    mutable PlannerGeometry FGeometry;
    mutable quint64 FLayoutGeneration = 0;
    mutable std::vector<int> FRowBreadths; // per position, as the last lanes gave them
    int FPositionTextAngle = 0;
    int FGroupTextAngle = 0;
    int FItemTextAngle = 0;

    struct CachedText // laid out in this font
    {
        QStaticText text;
        QFont font;
    };
    mutable QHash<QString, CachedText> FTextCache;
    // Widths of the group texts and their shorter forms, by font and text.
    mutable QHash<QString, double> FTextWidths;

    std::vector<std::unique_ptr<PlannerItem>> FItems;
    quint64 FNextSerial = 1;
    quint64 FActiveSerial = 0;
    quint64 FHoverSerial = 0;
    quint64 FTooltipSerial = 0;
    mutable bool FLanesDirty = false;
    int FUpdateDepth = 0;
    bool FPendingLayout = false;
    bool FPendingRepaint = false;

    bool FCurrentTimeVisible = false;
    bool FCurrentTimeOverItems = true;
    double FCurrentMinute = 0.0;
    int FCurrentFirst = -1;
    int FCurrentLast = -1;

    bool FKeyboardDelete = true;
    std::optional<QCursor> FToolCursor;
    GestureState FGesture;
};

} // namespace thrx::widgets

#pragma once
// How a planner grid draws its elements and shapes its items. A view subclasses the
// delegate, overrides what it draws differently and installs it with
// PlannerGrid::setDelegate; the base class draws the grid's default look.
//
// Each element (cell, cell line, header, item) is drawn in three steps: a "before" form
// that returns true when it has drawn the element itself, the "paint" form (the default
// drawing, skipped after such a before form), and an "after" form that draws over it.
// The painter is saved once before the three steps and restored after them: what a
// before form sets up (a font, a pen) holds for the paint and after forms of the same
// element, and nothing leaks to the next one. A delegate whose forms of an element leave
// the painter as they found it says so (setKeepsPainterState): that element is drawn
// without the save and restore, which cost a copy of the painter's state per cell.
//
// The grid calls the forms only of the elements the delegate names (hookedElements):
// a week shows thousands of cells, and a cell nobody hooks costs nothing (inactive
// cells are then filled in runs). The others get the base class's drawing, never an
// override. The layout questions are asked whatever the delegate names.
//
// Every form is const and runs while the grid paints or hit-tests: it only reads.
#include "src/widgets/planner/PlannerGeometry.h"

#include <QColor>
#include <QFlags>
#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QString>

class QPainter;

namespace thrx::widgets {

class PlannerGrid;
class PlannerItem;

// A group header's text is drawn this many pixels in from each side of the header: the grid
// chooses its form for that room.
inline constexpr double kGroupTextInset = 2.0;

// What a drawing hook gets: the painter and the grid it draws for, the element's
// rectangle in the painter's coordinates, and what the element is.
struct PlannerCellPaint
{
    QPainter *painter = nullptr;
    const PlannerGrid *grid = nullptr;
    QRectF rect;
    PlannerCell cell;
    int startMinute = 0;
    int endMinute = 0;
    bool inactive = false;
};

struct PlannerLinePaint
{
    enum class Kind { BetweenUnits, BetweenPositions };
    QPainter *painter = nullptr;
    const PlannerGrid *grid = nullptr;
    QLineF line;
    Kind kind = Kind::BetweenUnits;
    int index = 0;           // the unit or position that begins at the line
    bool groupStart = false; // a position line where a group begins
    QColor color;            // the grid's colour for this line
};

enum class PlannerCorner { GroupNear, PositionNear, PositionFar, GroupFar };

struct PlannerHeaderPaint
{
    // A corner is where a header band meets the time line.
    enum class Kind { Position, Group, Corner };
    QPainter *painter = nullptr;
    const PlannerGrid *grid = nullptr;
    QRectF rect;
    Kind kind = Kind::Position;
    int index = 0;                        // position, group, or PlannerCorner
    PlannerSide side = PlannerSide::Near; // header side; for a corner, the time-line side
    QString text;
    QRectF visibleRect; // the part of rect inside its band: a long group keeps its text in sight
};

struct PlannerItemPaint
{
    QPainter *painter = nullptr;
    const PlannerGrid *grid = nullptr;
    const PlannerItem *item = nullptr;
    QRectF rect; // drawn rectangle (the text rectangle for the text forms)
    bool active = false;
    bool hovered = false;
};

class PlannerDelegate : public QObject
{
    Q_OBJECT

public:
    enum Element {
        Cells = 0x01,
        CellLines = 0x02,
        Headers = 0x04, // position and group headers, corners
        Items = 0x08,   // with their texts
        AllElements = 0x0f,
    };
    Q_DECLARE_FLAGS(Elements, Element)

    // A delegate that only answers the layout questions names no element.
    explicit PlannerDelegate(Elements hooked = AllElements, QObject *parent = nullptr);

    Elements hookedElements() const { return FHooked; }
    Elements keepsPainterState() const { return FKeepsState; }

    // Layout. The rectangle an item is drawn and hit in, from the rectangle of its place
    // (inset it, stretch it over several positions). Inactive cells are painted in the
    // inactive colour.
    virtual QRectF customizeItemRect(const PlannerItem &item, const QRectF &rect) const;
    virtual bool isCellInactive(int position, int startMinute, int endMinute) const;
    // The room a position header gives its text, inside the header's rectangle: a text that
    // does not show whole there shows whole in the header's tooltip.
    virtual QRectF positionTextRect(int position, const QRectF &rect) const;

    // Before each paint of the grid: a delegate that reads the same data for many elements
    // forgets here what it read for the last paint.
    virtual void beginPaint() const;

    // Drawing, element by element (see above).
    virtual bool beforePaintCell(const PlannerCellPaint &info) const;
    virtual void paintCell(const PlannerCellPaint &info) const;
    virtual void afterPaintCell(const PlannerCellPaint &info) const;

    virtual bool beforePaintCellLine(const PlannerLinePaint &info) const;
    virtual void paintCellLine(const PlannerLinePaint &info) const;
    virtual void afterPaintCellLine(const PlannerLinePaint &info) const;

    virtual bool beforePaintHeader(const PlannerHeaderPaint &info) const;
    virtual void paintHeader(const PlannerHeaderPaint &info) const;
    virtual void afterPaintHeader(const PlannerHeaderPaint &info) const;

    // The default paintItem fills and frames the item, then draws its text through
    // beforePaintItemText / paintItemText, given the text rectangle.
    virtual bool beforePaintItem(const PlannerItemPaint &info) const;
    virtual void paintItem(const PlannerItemPaint &info) const;
    virtual void afterPaintItem(const PlannerItemPaint &info) const;
    virtual bool beforePaintItemText(const PlannerItemPaint &info) const;
    virtual void paintItemText(const PlannerItemPaint &info) const;

protected:
    // The hooked elements whose three forms leave the painter's state as they found it.
    void setKeepsPainterState(Elements elements) { FKeepsState = elements; }

private:
    friend class PlannerGrid;

    template <typename Info>
    using Before = bool (PlannerDelegate::*)(const Info &) const;
    template <typename Info>
    using Paint = void (PlannerDelegate::*)(const Info &) const;

    // One element as the grid draws it: its three steps inside one save and restore when
    // the element is hooked, the paint form alone otherwise.
    template <typename Info>
    void draw(Element element, const Info &info, Before<Info> before, Paint<Info> paint, Paint<Info> after) const;
    void drawCell(const PlannerCellPaint &info) const;
    void drawCellLine(const PlannerLinePaint &info) const;
    void drawHeader(const PlannerHeaderPaint &info) const;
    void drawItem(const PlannerItemPaint &info) const;

    Elements FHooked;
    Elements FKeepsState;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PlannerDelegate::Elements)

} // namespace thrx::widgets

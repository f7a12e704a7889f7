#pragma once
// One item of the planner grid: a span of time on a position, with a 64-bit tag that
// tells its owner what it stands for. Items belong to their grid (PlannerGrid::addItem);
// every change goes through a setter so that the grid repaints, and a change that does
// not move the item (text, colours, hint) repaints without any relayout.
#include "src/widgets/planner/PlannerLanes.h"
#include "src/widgets/planner/PlannerTime.h"

#include <QColor>
#include <QFlags>
#include <QString>

namespace thrx::widgets {

class PlannerGrid;

class PlannerItem
{
public:
    enum Flag {
        Selectable = 0x01,    // a click makes it the active item
        Movable = 0x02,       // its body can be dragged
        Sizeable = 0x04,      // its two ends can be dragged
        Overlappable = 0x08,  // may end a drag step over another item of its position
        FixedPosition = 0x10, // a move keeps its position
        // Beside the items of its position that overlap it, each in a lane (PlannerLanes); the
        // position grows a position size per lane of its busiest moment.
        SharesPosition = 0x20,
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    PlannerItem(const PlannerItem &) = delete;
    PlannerItem &operator=(const PlannerItem &) = delete;

    // Stable identity inside its grid, never reused.
    quint64 serial() const { return FSerial; }

    int position() const { return FPosition; }
    PlannerTime start() const { return FStart; }
    PlannerTime end() const { return FEnd; }
    // Position and span in one step (one repaint).
    void setPlace(int position, PlannerTime start, PlannerTime end);
    void setPosition(int position) { setPlace(position, FStart, FEnd); }
    void setSpan(PlannerTime start, PlannerTime end) { setPlace(FPosition, start, end); }

    qint64 tag() const { return FTag; }
    void setTag(qint64 tag) { FTag = tag; }

    const QString &text() const { return FText; }
    void setText(const QString &text);
    const QString &hint() const { return FHint; }
    void setHint(const QString &hint);

    QColor color() const { return FColor; }
    QColor activeColor() const { return FActiveColor; }
    QColor fontColor() const { return FFontColor; }
    QColor activeFontColor() const { return FActiveFontColor; }
    void setColor(const QColor &color);
    void setActiveColor(const QColor &color);
    void setFontColor(const QColor &color);
    void setActiveFontColor(const QColor &color);

    Flags flags() const { return FFlags; }
    void setFlags(Flags flags);
    bool hasFlag(Flag flag) const { return FFlags.testFlag(flag); }

    PlannerGrid *grid() const { return FGrid; }
    // Its lane among the items of its position that share it, as the grid last laid them
    // out (PlannerGrid::itemDrawnRect); one lane of one without SharesPosition.
    PlannerLane lane() const;

private:
    friend class PlannerGrid;
    PlannerItem(PlannerGrid *grid, quint64 serial) : FGrid(grid), FSerial(serial) {}
    void changed(bool moved);

    PlannerGrid *FGrid;
    quint64 FSerial;
    int FPosition = 0;
    PlannerTime FStart;
    PlannerTime FEnd;
    qint64 FTag = 0;
    QString FText;
    QString FHint;
    QColor FColor = QColor(0x9e, 0xc5, 0xe8);
    QColor FActiveColor = QColor(0x5b, 0x8f, 0xc9);
    QColor FFontColor = Qt::black;
    QColor FActiveFontColor = Qt::white;
    Flags FFlags = Flags(Selectable);
    PlannerLane FLane;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PlannerItem::Flags)

} // namespace thrx::widgets

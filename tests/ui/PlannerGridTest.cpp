// The planner grid driven as a user would: synthetic mouse and key events on the real
// widget (offscreen), in both orientations, with vetoes, items rebuilt during a gesture
// and Escape, its signals and its delegate; grabs compared with the geometry and written
// as PNG files to look at.
#include "src/widgets/planner/PlannerGrid.h"
#include "tests/demo/PlannerWeekScene.h"
#include "tests/support/Captures.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/PeintreEnregistreur.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolTip>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

using namespace thrx::widgets;

namespace {

PlannerTime at(int hour, int minute = 0)
{
    return PlannerTime::fromDayTime(0, hour * 60 + minute);
}

// Where the tests write their pictures: beside the test program, in the build tree.
QString pictureFolder()
{
    return dossierCaptures(QStringLiteral("planner-grid-png"));
}

class PlannerGridTest : public testing::TestWithParam<PlannerOrientation>
{
protected:
    // 10 positions of 20 px in two groups, 30-minute units of 40 px from 07:00 to 18:00
    // (22 units): everything fits, no scroll bar. Cells start at T = 150, P = 30.
    void SetUp() override
    {
        FOrientation = GetParam();
        grid = std::make_unique<PlannerGrid>();
        grid->setFrameShape(QFrame::NoFrame);
        std::vector<PlannerPosition> positions;
        for (int i = 0; i < 10; ++i)
            positions.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Position %1").arg(i), QColor(), i});
        grid->setPositions(std::move(positions));
        grid->setGroups({{0, 4, QStringLiteral("Lundi"), QStringLiteral("Premier jour"), 0, {}},
                         {5, 9, QStringLiteral("Mardi"), QString(), 1, {}}});
        PlannerLayoutOptions options;
        options.orientation = FOrientation;
        options.unitMinutes = 30;
        options.firstMinute = 7 * 60;
        options.lastMinute = 18 * 60 - 1;
        options.positionSize = 20;
        options.unitSize = 40;
        options.timeLineSize = 30;
        options.positionHeaderSize = 100;
        options.groupHeaderSize = 50;
        grid->setLayoutOptions(options);
        grid->resize(horizontal() ? QSize(1100, 300) : QSize(300, 1100));
        grid->show();
        QCoreApplication::processEvents();
    }

    bool horizontal() const { return FOrientation == PlannerOrientation::Horizontal; }
    QPointF point(double t, double p) const { return horizontal() ? QPointF(t, p) : QPointF(p, t); }
    double tOf(QPointF pt) const { return horizontal() ? pt.x() : pt.y(); }
    // T of a minute of the day, P of the middle of a position.
    double tMinute(int minute) const { return 150 + (minute - 420) / 30.0 * 40; }
    double pMiddle(int position) const { return 30 + position * 20 + 10; }

    PlannerItem *addBar(int position, PlannerTime start, PlannerTime end, qint64 tag)
    {
        PlannerItem *item = grid->addItem(position, start, end, tag);
        item->setFlags(PlannerItem::Selectable | PlannerItem::Movable | PlannerItem::Sizeable);
        return item;
    }

    void mouse(QEvent::Type type, QPointF pt, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, pt, grid->viewport()->mapToGlobal(pt), button, buttons, modifiers);
        QCoreApplication::sendEvent(grid->viewport(), &event);
    }
    void press(QPointF pt, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pt, button, button);
    }
    void dragTo(QPointF pt) { mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::LeftButton); }
    void hover(QPointF pt) { mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton); }
    void release(QPointF pt, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, pt, button, Qt::NoButton);
    }
    void key(int code, const QString &text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(grid.get(), &event);
    }
    QImage grab() { return grid->viewport()->grab().toImage(); }

    // Every item a signal of the grid carries, in order.
    std::vector<PlannerItem *> &recorded(void (PlannerGrid::*signal)(PlannerItem *))
    {
        std::vector<PlannerItem *> &items = FRecords.emplace_back();
        QObject::connect(grid.get(), signal, grid.get(), [&items](PlannerItem *item) { items.push_back(item); });
        return items;
    }

    PlannerOrientation FOrientation = PlannerOrientation::Horizontal;
    std::deque<std::vector<PlannerItem *>> FRecords; // outlives the grid's connections
    std::unique_ptr<PlannerGrid> grid;
};

// Items inset by a pixel, as the views ask, and optionally a rule of inactive cells;
// draws nothing itself unless told which elements it hooks.
class InsetDelegate : public PlannerDelegate
{
public:
    explicit InsetDelegate(QObject *parent, Elements hooked = Elements()) : PlannerDelegate(hooked, parent) {}
    QRectF customizeItemRect(const PlannerItem &, const QRectF &r) const override { return r.adjusted(1, 1, -1, -1); }
    bool isCellInactive(int position, int start, int) const override { return position == 7 && start >= 12 * 60; }
};

struct Step
{
    int position;
    PlannerTime start;
    PlannerTime end;
    bool operator==(const Step &) const = default;
};

} // namespace

TEST_P(PlannerGridTest, MoveFollowsTheMouseSnapsAndAsksTheVeto)
{
    PlannerItem *bar = addBar(1, at(8), at(9), 42);
    std::vector<Step> asked;
    int moves = 0, afterMoves = 0;
    grid->setBeforeMove([&](PlannerItem *item, int position, PlannerTime start, PlannerTime end) {
        EXPECT_EQ(item, bar);
        asked.push_back({position, start, end});
        return start < at(11); // nothing may start at 11:00 or later
    });
    QObject::connect(grid.get(), &PlannerGrid::itemMoved, [&](PlannerItem *item) {
        ++moves;
        // Live: the item is already where the step put it.
        EXPECT_EQ(item->start(), asked.back().start);
    });
    QObject::connect(grid.get(), &PlannerGrid::itemMoveFinished, [&](PlannerItem *) { ++afterMoves; });
    const std::vector<PlannerItem *> &resized = recorded(&PlannerGrid::itemResized);

    const QPointF grip = point(tMinute(8 * 60 + 30), pMiddle(1));
    press(grip);
    EXPECT_EQ(grid->gesture(), PlannerGesture::Move);
    // 48 minutes later and two positions down: the start snaps to 09:00.
    dragTo(grip + (horizontal() ? QPointF(64, 40) : QPointF(40, 64)));
    EXPECT_EQ((Step{bar->position(), bar->start(), bar->end()}), (Step{3, at(9), at(10)}));
    // Two more hours: refused by the veto, the item stays at its last accepted place.
    dragTo(grip + (horizontal() ? QPointF(224, 40) : QPointF(40, 224)));
    EXPECT_EQ(bar->start(), at(9));
    release(grip);
    EXPECT_EQ(asked, (std::vector<Step>{{3, at(9), at(10)}, {3, at(11), at(12)}}));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(afterMoves, 1);
    EXPECT_TRUE(resized.empty());
    EXPECT_EQ(grid->gesture(), PlannerGesture::None);
    EXPECT_EQ(grid->activeItem(), bar);
}

TEST_P(PlannerGridTest, ResizeZonesAtBothEnds)
{
    PlannerItem *bar = addBar(2, at(8), at(9), 1);
    std::vector<Step> asked;
    grid->setBeforeSize([&](PlannerItem *, int position, PlannerTime start, PlannerTime end) {
        asked.push_back({position, start, end});
        return true;
    });
    const std::vector<PlannerItem *> &sizes = recorded(&PlannerGrid::itemResized);
    const std::vector<PlannerItem *> &afterSizes = recorded(&PlannerGrid::itemResizeFinished);
    const std::vector<PlannerItem *> &moves = recorded(&PlannerGrid::itemMoved);
    grid->setBeforeMove([](PlannerItem *, int, PlannerTime, PlannerTime) -> bool {
        ADD_FAILURE() << "a resize is not a move";
        return false;
    });

    // The end zone: the last 3 pixels; drag 2 units further.
    const QPointF endGrip = point(tMinute(9 * 60) - 1, pMiddle(2));
    press(endGrip);
    EXPECT_EQ(grid->gesture(), PlannerGesture::ResizeEnd);
    dragTo(endGrip + (horizontal() ? QPointF(80, 30) : QPointF(30, 80))); // position change ignored
    release(endGrip);
    EXPECT_EQ((Step{bar->position(), bar->start(), bar->end()}), (Step{2, at(8), at(10)}));

    // The start zone: dragging past the end stops one unit before it.
    const QPointF startGrip = point(tMinute(8 * 60) + 1, pMiddle(2));
    press(startGrip);
    EXPECT_EQ(grid->gesture(), PlannerGesture::ResizeStart);
    dragTo(startGrip + (horizontal() ? QPointF(400, 0) : QPointF(0, 400)));
    release(startGrip);
    EXPECT_EQ(bar->start(), at(9, 30));
    EXPECT_EQ(bar->end(), at(10));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(sizes, (std::vector<PlannerItem *>{bar, bar}));
    EXPECT_EQ(afterSizes, (std::vector<PlannerItem *>{bar, bar}));
    EXPECT_TRUE(moves.empty());
}

TEST_P(PlannerGridTest, NonOverlappableItemsMayTouchButNotOverlap)
{
    PlannerItem *a = addBar(4, at(8), at(9), 1);
    PlannerItem *b = addBar(4, at(10), at(11), 2);
    int vetoes = 0;
    grid->setBeforeSize([&](PlannerItem *, int, PlannerTime, PlannerTime) {
        ++vetoes;
        return true;
    });
    const QPointF endGrip = point(tMinute(9 * 60) - 1, pMiddle(4));
    press(endGrip);
    dragTo(endGrip + (horizontal() ? QPointF(80, 0) : QPointF(0, 80))); // to 10:00: touches b
    EXPECT_EQ(a->end(), at(10));
    dragTo(endGrip + (horizontal() ? QPointF(120, 0) : QPointF(0, 120))); // to 10:30: overlaps
    EXPECT_EQ(a->end(), at(10));
    release(endGrip);
    EXPECT_EQ(vetoes, 1); // the overlapping step never reached the veto

    // An overlappable item may.
    a->setFlags(a->flags() | PlannerItem::Overlappable);
    const QPointF grip = point(tMinute(10 * 60) - 1, pMiddle(4));
    press(grip);
    dragTo(grip + (horizontal() ? QPointF(40, 0) : QPointF(0, 40)));
    release(grip);
    EXPECT_EQ(a->end(), at(10, 30));
    EXPECT_EQ(b->start(), at(10));
}

TEST_P(PlannerGridTest, ItemsRebuiltDuringAGestureDoNotBreakIt)
{
    PlannerItem *bar = addBar(1, at(8), at(9), 7);
    // The view rebuilds a line of summary items and rewrites the dragged item at each step.
    auto rebuild = [&]() {
        while (PlannerItem *old = grid->itemByTag(-4))
            grid->removeItem(old);
        for (int p = 5; p < 10; ++p)
            grid->addItem(p, bar->start(), bar->end(), -4)->setText(QStringLiteral("1"));
    };
    rebuild();
    int steps = 0;
    const QMetaObject::Connection rewrite =
        QObject::connect(grid.get(), &PlannerGrid::itemMoved, [&](PlannerItem *item) {
            ++steps;
            item->setText(QStringLiteral("étape %1").arg(steps));
            rebuild();
        });
    const std::vector<PlannerItem *> &afterMoves = recorded(&PlannerGrid::itemMoveFinished);

    const QPointF grip = point(tMinute(8 * 60 + 30), pMiddle(1));
    press(grip);
    for (int i = 1; i <= 3; ++i)
        dragTo(grip + (horizontal() ? QPointF(40 * i, 0) : QPointF(0, 40 * i)));
    release(grip);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(afterMoves.size(), 1u);
    EXPECT_EQ(bar->start(), at(9, 30));
    EXPECT_EQ(bar->text(), QStringLiteral("étape 3"));
    EXPECT_EQ(grid->itemCount(), 6);
    EXPECT_EQ(grid->itemByTag(-4)->start(), at(9, 30));

    // A view that removes the dragged item itself ends the gesture quietly.
    QObject::disconnect(rewrite);
    QObject::connect(grid.get(), &PlannerGrid::itemMoved, [&](PlannerItem *item) { grid->removeItem(item); });
    press(point(tMinute(10 * 60), pMiddle(1)));
    dragTo(point(tMinute(11 * 60), pMiddle(1)));
    EXPECT_EQ(grid->gesture(), PlannerGesture::None);
    dragTo(point(tMinute(12 * 60), pMiddle(1)));
    release(point(tMinute(12 * 60), pMiddle(1)));
    EXPECT_EQ(afterMoves.size(), 1u);
    EXPECT_EQ(grid->itemByTag(7), nullptr);
}

TEST_P(PlannerGridTest, EscapeCancelsBackToTheStart)
{
    PlannerItem *bar = addBar(1, at(8), at(9), 3);
    std::vector<Step> seenByView;
    QObject::connect(grid.get(), &PlannerGrid::itemMoved, [&](PlannerItem *item) {
        seenByView.push_back({item->position(), item->start(), item->end()});
    });
    const std::vector<PlannerItem *> &afterMoves = recorded(&PlannerGrid::itemMoveFinished);
    const std::vector<PlannerItem *> &cancelled = recorded(&PlannerGrid::gestureCancelled);
    const QPointF grip = point(tMinute(8 * 60 + 30), pMiddle(1));
    press(grip);
    dragTo(grip + (horizontal() ? QPointF(80, 20) : QPointF(20, 80)));
    dragTo(grip + (horizontal() ? QPointF(160, 40) : QPointF(40, 160)));
    EXPECT_EQ(bar->start(), at(10));
    key(Qt::Key_Escape);
    EXPECT_EQ(grid->gesture(), PlannerGesture::None);
    EXPECT_EQ((Step{bar->position(), bar->start(), bar->end()}), (Step{1, at(8), at(9)}));
    // The view was told the starting place, so that its data follow.
    EXPECT_EQ(seenByView.back(), (Step{1, at(8), at(9)}));
    EXPECT_EQ(cancelled, std::vector<PlannerItem *>{bar});
    dragTo(grip + (horizontal() ? QPointF(200, 0) : QPointF(0, 200)));
    release(grip);
    EXPECT_EQ(bar->start(), at(8));
    EXPECT_TRUE(afterMoves.empty());
}

TEST_P(PlannerGridTest, ClicksAndHitTestsInOrder)
{
    PlannerItem *bar = addBar(3, at(8), at(9), 5);
    PlannerItem *fixed = grid->addItem(6, at(8), at(9), -2); // neither selectable nor movable
    fixed->setFlags({});
    std::vector<PlannerHit::Kind> kinds;
    PlannerMouseEvent last;
    QObject::connect(grid.get(), &PlannerGrid::mousePressed, [&](const PlannerMouseEvent &e) {
        kinds.push_back(e.hit.kind);
        last = e;
    });
    const std::vector<PlannerItem *> &clicks = recorded(&PlannerGrid::itemClicked);

    press(point(20, pMiddle(7)), Qt::RightButton); // group header
    EXPECT_EQ(last.hit.group, 1);
    EXPECT_EQ(last.button, Qt::RightButton);
    press(point(100, pMiddle(2)), Qt::RightButton); // position header
    EXPECT_EQ(last.hit.position, 2);
    press(point(tMinute(12 * 60) + 5, pMiddle(4)), Qt::RightButton); // empty cell 12:00-12:30
    EXPECT_EQ(last.hit.cell, (PlannerCell{4, 10}));
    EXPECT_EQ(grid->cellStartMinute(last.hit.cell.unit), 12 * 60);
    EXPECT_EQ(grid->cellEndMinute(last.hit.cell.unit), 12 * 60 + 30);
    const QPointF onBar = point(tMinute(8 * 60 + 15), pMiddle(3));
    press(onBar); // item: the cell under it is reported too
    EXPECT_EQ(last.hit.item, bar);
    EXPECT_EQ(last.hit.cell, (PlannerCell{3, 2}));
    release(onBar);
    const QPointF onFixed = point(tMinute(8 * 60 + 15), pMiddle(6));
    press(onFixed);
    EXPECT_EQ(grid->gesture(), PlannerGesture::None);
    release(onFixed);
    EXPECT_EQ(kinds,
              (std::vector<PlannerHit::Kind>{PlannerHit::Kind::GroupHeader, PlannerHit::Kind::PositionHeader,
                                             PlannerHit::Kind::Cell, PlannerHit::Kind::Item, PlannerHit::Kind::Item}));
    EXPECT_EQ(clicks, (std::vector<PlannerItem *>{bar, fixed}));
    EXPECT_EQ(grid->activeItem(), bar); // the fixed item is not selectable

    int positionDoubleClicks = -1;
    QObject::connect(grid.get(), &PlannerGrid::positionDoubleClicked, [&](int p) { positionDoubleClicks = p; });
    const std::vector<PlannerItem *> &doubleClicked = recorded(&PlannerGrid::itemDoubleClicked);
    mouse(QEvent::MouseButtonDblClick, point(100, pMiddle(8)), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonDblClick, onBar, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(positionDoubleClicks, 8);
    EXPECT_EQ(doubleClicked, std::vector<PlannerItem *>{bar});

    // Hovering reports item changes; an item out of range is never hit.
    const std::vector<PlannerItem *> &hovered = recorded(&PlannerGrid::hoverItemChanged);
    grid->addItem(12, at(8), at(18), 99);
    hover(onBar);
    hover(point(tMinute(13 * 60), pMiddle(3)));
    EXPECT_EQ(hovered, (std::vector<PlannerItem *>{bar, nullptr}));
}

TEST_P(PlannerGridTest, KeysAndTheDeleteQuestion)
{
    PlannerItem *bar = addBar(3, at(8), at(9), 5);
    grid->setActiveItem(bar);
    int asked = 0;
    bool answer = false;
    grid->setBeforeDelete([&](PlannerItem *item) {
        EXPECT_EQ(item, bar);
        ++asked;
        return answer;
    });
    key(Qt::Key_Delete);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid->itemCount(), 1);

    std::vector<std::pair<int, Qt::KeyboardModifiers>> downs;
    std::vector<QString> typed;
    grid->setKeyDownHandler([&](int code, Qt::KeyboardModifiers modifiers) {
        downs.push_back({code, modifiers});
        return code == Qt::Key_Z && modifiers == Qt::ControlModifier;
    });
    grid->setKeyPressHandler([&](const QString &text, Qt::KeyboardModifiers) {
        typed.push_back(text);
        return true;
    });
    key(Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier); // consumed by keyDown
    key(Qt::Key_H, QStringLiteral("h"));
    key(Qt::Key_Right, QString(), Qt::ShiftModifier);
    EXPECT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[2].second, Qt::ShiftModifier);
    EXPECT_EQ(typed, (std::vector<QString>{QStringLiteral("h")}));

    answer = true;
    key(Qt::Key_Delete);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(grid->itemCount(), 0);
    EXPECT_EQ(grid->activeItem(), nullptr);
}

TEST_P(PlannerGridTest, TooltipsFollowTheHint)
{
    PlannerItem *bar = addBar(3, at(8), at(9), 5);
    bar->setHint(QStringLiteral("Première bulle"));
    const QPointF onBar = point(tMinute(8 * 60 + 15), pMiddle(3));
    auto tip = [&](QPointF pt) {
        QHelpEvent event(QEvent::ToolTip, pt.toPoint(), grid->viewport()->mapToGlobal(pt.toPoint()));
        QCoreApplication::sendEvent(grid->viewport(), &event);
        // An ignored event shows no tip (an old one fades out on its own).
        return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(onBar), QStringLiteral("Première bulle"));
    bar->setHint(QStringLiteral("Seconde bulle")); // changed while hovering
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Seconde bulle"));
    // Down the columns of 20 pixels, « P4 » is cut: its tooltip gives it whole first.
    const QString entier = horizontal() ? QString() : QStringLiteral("P4\n");
    EXPECT_EQ(tip(point(100, pMiddle(4))), entier + QStringLiteral("Position 4"));
    EXPECT_EQ(tip(point(20, pMiddle(1))), QStringLiteral("Premier jour"));
    EXPECT_EQ(tip(point(20, pMiddle(6))), QString()); // a group without hint
    QToolTip::hideText();
}

// A hint asked when the tooltip shows wins over the stored one; a null answer keeps it.
TEST_P(PlannerGridTest, HintQueryAnswersWhenTheTooltipShows)
{
    PlannerItem *bar = addBar(3, at(8), at(9), 5);
    bar->setHint(QStringLiteral("Bulle rangée"));
    int asked = 0;
    grid->setHintQuery([&asked](const PlannerHit &hit) {
        ++asked;
        return hit.kind == PlannerHit::Kind::PositionHeader ? QStringLiteral("Demandée %1").arg(hit.position)
                                                            : QString();
    });
    auto tip = [&](QPointF pt) {
        QHelpEvent event(QEvent::ToolTip, pt.toPoint(), grid->viewport()->mapToGlobal(pt.toPoint()));
        QCoreApplication::sendEvent(grid->viewport(), &event);
        return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(point(100, pMiddle(4))),
              (horizontal() ? QString() : QStringLiteral("P4\n")) + QStringLiteral("Demandée 4"));
    EXPECT_EQ(tip(point(tMinute(8 * 60 + 15), pMiddle(3))), QStringLiteral("Bulle rangée"));
    EXPECT_EQ(tip(point(20, pMiddle(1))), QStringLiteral("Premier jour"));
    EXPECT_EQ(asked, 3);
    QToolTip::hideText();
}

// Inside a batch the stretched sizes can be read before its end, which lays out no more.
TEST_P(PlannerGridTest, EnsureLayoutInsideABatch)
{
    grid->beginUpdate();
    grid->setStretch(true, true);
    const quint64 before = grid->layoutGeneration();
    EXPECT_DOUBLE_EQ(grid->plannerGeometry().unitSize(), 40);
    grid->ensureLayout();
    EXPECT_EQ(grid->layoutGeneration(), before + 1);
    EXPECT_GT(grid->plannerGeometry().unitSize(), 40);
    grid->ensureLayout(); // nothing pending
    grid->endUpdate();
    EXPECT_EQ(grid->layoutGeneration(), before + 1);
}

TEST_P(PlannerGridTest, PaintingMatchesTheGeometry)
{
    PlannerColors colors;
    colors.currentTime = QColor(255, 0, 0);
    grid->setColors(colors);
    PlannerItem *bar = addBar(2, at(9), at(10), 1); // no text: its fill is plain
    bar->setColor(QColor(10, 200, 30));
    // Inset by a pixel, as the views ask; the night item runs to 23:59:59 past the window.
    grid->setDelegate(new InsetDelegate(grid.get()));
    PlannerItem *late = grid->addItem(5, at(17), PlannerTime::fromDayTime(0, 1439, 59), -2);
    late->setColor(QColor(20, 20, 160));
    QCoreApplication::processEvents();

    const quint64 layouts = grid->layoutGeneration();
    QImage image = grab();
    const QRectF drawn = grid->itemDrawnRect(*bar);
    EXPECT_EQ(drawn, grid->plannerGeometry().itemRect(2, 540, 600).adjusted(1, 1, -1, -1));
    EXPECT_EQ(QColor(image.pixel(drawn.center().toPoint())), QColor(10, 200, 30));
    EXPECT_NE(QColor(image.pixel(drawn.topLeft().toPoint() - QPoint(1, 1))), QColor(10, 200, 30));
    const QRectF lateRect = grid->itemDrawnRect(*late);
    EXPECT_EQ(tOf(lateRect.bottomRight()), tMinute(18 * 60) - 1); // clipped to the window
    EXPECT_EQ(QColor(image.pixel(lateRect.center().toPoint())), QColor(20, 20, 160));
    const QRectF inactive = grid->plannerGeometry().cellRect({7, 12});
    EXPECT_EQ(QColor(image.pixel(inactive.center().toPoint())), colors.inactiveCell);
    const QRectF active = grid->plannerGeometry().cellRect({7, 9});
    EXPECT_EQ(QColor(image.pixel(active.center().toPoint())), colors.cell);

    // A colour and the current-time line repaint without any new layout.
    bar->setColor(QColor(200, 100, 0));
    grid->setCurrentMinute(13 * 60 + 15);
    grid->setCurrentTimeVisible(true);
    QCoreApplication::processEvents();
    image = grab();
    EXPECT_EQ(grid->layoutGeneration(), layouts);
    EXPECT_EQ(QColor(image.pixel(drawn.center().toPoint())), QColor(200, 100, 0));
    EXPECT_EQ(QColor(image.pixel(point(tMinute(13 * 60 + 15), pMiddle(4)).toPoint())), QColor(255, 0, 0));
    // Drawn under the items when asked.
    grid->setCurrentMinute(9 * 60 + 30);
    grid->setCurrentTimeOverItems(false);
    image = grab();
    EXPECT_EQ(QColor(image.pixel(point(tMinute(9 * 60 + 30), pMiddle(2)).toPoint())), QColor(200, 100, 0));
    EXPECT_EQ(QColor(image.pixel(point(tMinute(9 * 60 + 30), pMiddle(4)).toPoint())), QColor(255, 0, 0));
}

TEST_P(PlannerGridTest, RendersIntoAnyPainterAndRectangle)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    bar->setColor(QColor(10, 200, 30));
    const QRectF drawn = grid->itemDrawnRect(*bar);
    // Nothing is scrolled here: at its whole size the page is the screen (up to the far
    // edges of the grid); at half that size every rectangle is halved.
    const QSizeF size = grid->wholeGridSize();
    EXPECT_EQ(size, horizontal() ? QSizeF(150 + 22 * 40, 30 + 10 * 20) : QSizeF(30 + 10 * 20, 150 + 22 * 40));
    for (double scale : {1.0, 0.5}) {
        QImage page((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        grid->renderGrid(painter, QRectF(QPointF(0, 0), page.size()));
        painter.end();
        EXPECT_EQ(QColor(page.pixel((drawn.center() * scale).toPoint())), QColor(10, 200, 30)) << scale;
        EXPECT_EQ(QColor(page.pixel((point(tMinute(13 * 60) + 5, pMiddle(6)) * scale).toPoint())), grid->colors().cell)
            << scale;
    }
}

TEST_P(PlannerGridTest, CursorsShowWhatADragWouldDo)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    PlannerItem *fixed = grid->addItem(4, at(9), at(10), 2);
    fixed->setFlags(PlannerItem::Selectable);
    const Qt::CursorShape resize = horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    auto shapeAt = [&](QPointF pt) {
        hover(pt);
        return grid->viewport()->cursor().shape();
    };
    EXPECT_EQ(shapeAt(point(tMinute(10 * 60) - 1, pMiddle(2))), resize);
    EXPECT_EQ(shapeAt(point(tMinute(9 * 60), pMiddle(2))), resize);
    EXPECT_EQ(shapeAt(point(tMinute(9 * 60 + 30), pMiddle(2))), Qt::SizeAllCursor);
    EXPECT_EQ(shapeAt(point(tMinute(9 * 60 + 30), pMiddle(4))), Qt::ArrowCursor);
    EXPECT_EQ(shapeAt(point(tMinute(12 * 60), pMiddle(3))), Qt::ArrowCursor);
    grid->setToolCursor(QCursor(Qt::CrossCursor)); // a tool's cursor wins everywhere
    EXPECT_EQ(shapeAt(point(tMinute(9 * 60 + 30), pMiddle(2))), Qt::CrossCursor);
    grid->clearToolCursor();
    EXPECT_EQ(shapeAt(point(tMinute(9 * 60 + 30), pMiddle(2))), Qt::SizeAllCursor);
    EXPECT_NE(bar, nullptr);
}

TEST_P(PlannerGridTest, DrawingHooksReplaceTheDefault)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    bar->setText(QStringLiteral("texte"));
    class Drawing : public PlannerDelegate
    {
    public:
        explicit Drawing(QObject *parent) : PlannerDelegate(AllElements, parent) {}
        bool beforePaintItem(const PlannerItemPaint &p) const override
        {
            p.painter->fillRect(p.rect, QColor(1, 2, 3));
            return true; // the default fill and text are skipped
        }
        bool beforePaintItemText(const PlannerItemPaint &) const override { return ++itemTexts > 0; }
        bool beforePaintCellLine(const PlannerLinePaint &l) const override
        {
            if (l.kind == PlannerLinePaint::Kind::BetweenPositions && l.groupStart) {
                ++positionLines;
                l.painter->setPen(QPen(QColor(0, 0, 255), 3));
                l.painter->drawLine(l.line);
                return true;
            }
            return false;
        }
        void afterPaintHeader(const PlannerHeaderPaint &h) const override
        {
            corners += h.kind == PlannerHeaderPaint::Kind::Corner;
        }
        bool beforePaintHeader(const PlannerHeaderPaint &h) const override
        {
            if (h.kind != PlannerHeaderPaint::Kind::Group)
                return false;
            ++groupHeaders;
            h.painter->fillRect(h.rect, QColor(0, 128, 0));
            return true;
        }
        bool beforePaintCell(const PlannerCellPaint &c) const override
        {
            if (c.cell == PlannerCell{0, 0})
                c.painter->fillRect(c.rect, QColor(250, 0, 250));
            return false;
        }
        mutable int itemTexts = 0, positionLines = 0, corners = 0, groupHeaders = 0;
    };
    auto *drawing = new Drawing(grid.get());
    grid->setDelegate(drawing);
    const QImage image = grab();
    const QRectF drawn = grid->itemDrawnRect(*bar);
    EXPECT_EQ(QColor(image.pixel(drawn.center().toPoint())), QColor(1, 2, 3));
    EXPECT_EQ(drawing->itemTexts, 0);
    EXPECT_EQ(drawing->positionLines, 1); // one group starts after the first
    EXPECT_EQ(QColor(image.pixel(point(400, 30 + 5 * 20).toPoint())), QColor(0, 0, 255));
    EXPECT_EQ(drawing->corners, 2); // time line near side x group and position bands
    EXPECT_EQ(drawing->groupHeaders, 2);
    EXPECT_EQ(QColor(image.pixel(point(25, pMiddle(1)).toPoint())), QColor(0, 128, 0));
    EXPECT_EQ(QColor(image.pixel(point(170, 40).toPoint())), QColor(250, 0, 250));
}

// Hooked elements go through the delegate one by one, the others through the grid's
// fast drawing (inactive cells filled in runs): both must give the same picture, and
// whatever a hook leaves on the painter must stay with its element.
TEST_P(PlannerGridTest, HookedElementsLookTheSameAndLeakNothing)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    bar->setText(QStringLiteral("texte"));
    addBar(7, at(12), at(14), 2)->setText(QStringLiteral("sur des cellules inactives"));
    grid->setActiveItem(bar);
    grid->setCurrentMinute(13 * 60);
    grid->setCurrentTimeVisible(true);
    grid->setDelegate(new InsetDelegate(grid.get()));
    const QImage fast = grab();

    class Leaky : public InsetDelegate
    {
    public:
        explicit Leaky(QObject *parent) : InsetDelegate(parent, AllElements) {}
        // Before forms set up a pen and a brush and let the default draw; after forms
        // leave the painter moved, clipped and in another font.
        static bool setUp(QPainter *p)
        {
            p->setPen(QPen(QColor(255, 0, 255), 5));
            p->setBrush(QColor(255, 255, 0));
            return false;
        }
        static void leave(QPainter *p)
        {
            p->translate(1000, 1000);
            p->setClipRect(QRectF(0, 0, 1, 1));
            p->setFont(QFont(QStringLiteral("Serif"), 40));
        }
        bool beforePaintCell(const PlannerCellPaint &i) const override { return setUp(i.painter); }
        void afterPaintCell(const PlannerCellPaint &i) const override { leave(i.painter); }
        bool beforePaintCellLine(const PlannerLinePaint &i) const override { return setUp(i.painter); }
        void afterPaintCellLine(const PlannerLinePaint &i) const override { leave(i.painter); }
        bool beforePaintHeader(const PlannerHeaderPaint &i) const override { return setUp(i.painter); }
        void afterPaintHeader(const PlannerHeaderPaint &i) const override { leave(i.painter); }
        bool beforePaintItem(const PlannerItemPaint &i) const override { return setUp(i.painter); }
        void afterPaintItem(const PlannerItemPaint &i) const override { leave(i.painter); }
        void paintItem(const PlannerItemPaint &i) const override
        {
            penSeen.push_back(i.painter->pen().color());
            InsetDelegate::paintItem(i);
        }
        mutable std::vector<QColor> penSeen;
    };
    auto *leaky = new Leaky(grid.get());
    grid->setDelegate(leaky);
    EXPECT_EQ(grab(), fast);
    // What the before form set up holds for the paint form of the same element.
    EXPECT_EQ(leaky->penSeen, std::vector<QColor>(2, QColor(255, 0, 255)));
}

TEST_P(PlannerGridTest, OnlyTheNamedElementsAreHookedAndTheDelegateMayGo)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    class ItemsOnly : public InsetDelegate
    {
    public:
        explicit ItemsOnly(QObject *parent) : InsetDelegate(parent, Items) {}
        bool beforePaintItem(const PlannerItemPaint &) const override { return ++items < 0; }
        bool beforePaintCell(const PlannerCellPaint &) const override { return ++others < 0; }
        void afterPaintCellLine(const PlannerLinePaint &) const override { ++others; }
        bool beforePaintHeader(const PlannerHeaderPaint &) const override { return ++others < 0; }
        mutable int items = 0, others = 0;
    };
    auto *delegate = new ItemsOnly(grid.get());
    grid->setDelegate(delegate);
    grab();
    EXPECT_EQ(delegate->items, 1);
    EXPECT_EQ(delegate->others, 0);
    // The layout answers hold for an element the delegate does not draw.
    const QRectF place = grid->plannerGeometry().itemRect(2, 540, 600);
    EXPECT_EQ(grid->itemDrawnRect(*bar), place.adjusted(1, 1, -1, -1));

    delete delegate;
    EXPECT_EQ(grid->delegate(), nullptr);
    EXPECT_EQ(grid->itemDrawnRect(*bar), place);
    const QImage image = grab();
    EXPECT_EQ(image.pixel(place.topLeft().toPoint()), bar->color().darker(150).rgb());
}

TEST_P(PlannerGridTest, StretchedItemsAreHitOverEveryPositionTheyCover)
{
    PlannerItem *night = grid->addItem(5, at(17), at(18), -2);
    night->setFlags({});
    class Stretch : public PlannerDelegate
    {
    public:
        Stretch(QObject *parent, bool horizontal) : PlannerDelegate(Elements(), parent), FHorizontal(horizontal) {}
        QRectF customizeItemRect(const PlannerItem &item, const QRectF &r) const override
        {
            if (item.tag() != -2)
                return r;
            return FHorizontal ? QRectF(r.left(), r.top(), r.width(), r.height() * 3)
                               : QRectF(r.left(), r.top(), r.width() * 3, r.height());
        }
        bool FHorizontal;
    };
    grid->setDelegate(new Stretch(grid.get(), horizontal()));
    EXPECT_EQ(grid->hitTest(point(tMinute(17 * 60 + 30), pMiddle(7))).item, night);
    EXPECT_EQ(grid->hitTest(point(tMinute(17 * 60 + 30), pMiddle(8))).item, nullptr);
}

TEST_P(PlannerGridTest, OrientationSwitchesAtRunTime)
{
    PlannerItem *bar = addBar(2, at(9), at(10), 1);
    const QRectF before = grid->itemDrawnRect(*bar);
    const PlannerOrientation other = horizontal() ? PlannerOrientation::Vertical : PlannerOrientation::Horizontal;
    grid->setOrientation(other);
    grid->resize(grid->height(), grid->width());
    QCoreApplication::processEvents();
    const QRectF after = grid->itemDrawnRect(*bar);
    EXPECT_EQ(after, before.transposed().translated(before.top() - before.left(), before.left() - before.top()));
    EXPECT_EQ(grid->firstColumnWidth(), other == PlannerOrientation::Horizontal ? 40 : 20);
    EXPECT_EQ(grid->firstRowHeight(), other == PlannerOrientation::Horizontal ? 20 : 40);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PlannerGridTest,
                         testing::Values(PlannerOrientation::Horizontal, PlannerOrientation::Vertical),
                         [](const testing::TestParamInfo<PlannerOrientation> &info) {
                             return info.param == PlannerOrientation::Horizontal ? "Horizontal" : "Vertical";
                         });

// A group header shows the first of its forms that fits whole, a form on two lines only
// where the header holds two lines; when none fits, the text elided rather than nothing. A
// group without shorter forms elides its text. Texts run across the band in both
// orientations: the room along them is the band's thickness in the horizontal one and the
// group's length in the vertical one.
TEST_P(PlannerGridTest, GroupHeadersShowTheLongestFormThatFits)
{
    const QStringList forms{QStringLiteral("Mercredi 03/09"), QStringLiteral("Mercredi\n03/09"),
                            QStringLiteral("Me. 03/09"),      QStringLiteral("Me.\n03/09"),
                            QStringLiteral("03/09"),          QStringLiteral("Me.")};
    grid->setGroups({{0, 4, forms.front(), QString(), 0, forms.mid(1)},
                     {5, 9, QStringLiteral("Jeudi 04/09 (sans forme courte)"), QString(), 1, {}}});
    double lineHeight = 0;
    {
        testsupport::TPeintreEnregistreur device;
        QPainter painter(&device);
        painter.setFont(grid->groupFont());
        lineHeight = QFontMetricsF(painter.font()).lineSpacing();
    }
    // The room across holds one line, or two.
    for (const int lines : {1, 2}) {
        const double across = lines * lineHeight + 2;
        int previous = 0;
        bool twoLines = false;
        for (double along : {200.0, 100.0, 70.0, 50.0, 40.0, 30.0, 20.0, 12.0}) {
            PlannerLayoutOptions options = grid->layoutOptions();
            options.groupHeaderSize = (horizontal() ? along : across) + 4;
            options.positionSize = ((horizontal() ? across : along) + 4) / 5;
            grid->setLayoutOptions(options);
            testsupport::TPeintreEnregistreur device(grid->wholeGridSize().toSize());
            QPainter painter(&device);
            grid->renderGrid(painter, QRectF(QPointF(0, 0), grid->wholeGridSize()));
            painter.end();
            // The lines drawn in each group's header, top to bottom; a group ends at its
            // last position.
            const double boundary = 30 + 5 * options.positionSize;
            QStringList first, second;
            for (const testsupport::TTraceDessin &t : device.traces(testsupport::TTraceDessin::texte)) {
                const double p = horizontal() ? t.point.y() : t.point.x();
                const double tAxis = horizontal() ? t.point.x() : t.point.y();
                if (tAxis < options.groupHeaderSize)
                    (p < boundary ? first : second) << t.chaine;
            }
            const QString shown = first.join(QLatin1Char('\n'));
            const std::string context = std::to_string(lines) + " line(s), " + std::to_string(int(along)) + " px";
            ASSERT_FALSE(shown.isEmpty()) << context;
            const int index = shown.endsWith(QChar(0x2026)) ? int(forms.size()) : int(forms.indexOf(shown));
            ASSERT_GE(index, 0) << context << ": " << shown.toStdString();
            // Shorter and shorter as the room narrows; the widest shows it all.
            EXPECT_GE(index, previous) << context;
            previous = index;
            if (along == 200.0)
                EXPECT_EQ(shown, forms.front());
            twoLines = twoLines || first.size() == 2;
            EXPECT_LE(first.size(), lines) << context;
            if (along == 30.0)
                EXPECT_TRUE(second.join(QString()).endsWith(QChar(0x2026))) << second.join(u'|').toStdString();
        }
        EXPECT_EQ(twoLines, lines == 2) << "two lines where the header holds them";
        EXPECT_EQ(previous, int(forms.size())) << "a header too narrow for any form shows its text elided";
    }
}

// Scrolled along the positions, step by step from one end to the other, every group header
// keeps the form it has at the start, in view whole or in part: the form comes from the
// whole header, never from the part in view.
TEST_P(PlannerGridTest, ScrollingChangesNoGroupHeadersForm)
{
    const QStringList jours{QStringLiteral("Lundi"),    QStringLiteral("Mardi"),  QStringLiteral("Mercredi"),
                            QStringLiteral("Jeudi"),    QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
                            QStringLiteral("Dimanche")};
    std::vector<PlannerPosition> positions;
    std::vector<PlannerGroup> groups;
    for (int g = 0; g < 7; ++g) {
        for (int i = 0; i < 3; ++i)
            positions.push_back({QStringLiteral("P%1").arg(3 * g + i), QString(), QColor(), 3 * g + i});
        const QString date = QStringLiteral("%1/09").arg(g + 1, 2, 10, QLatin1Char('0'));
        const QString court = jours[g].left(1) + QLatin1Char('.');
        groups.push_back({3 * g, 3 * g + 2, jours[g] + QLatin1Char(' ') + date, QString(), g,
                          {jours[g] + QLatin1Char('\n') + date, court + QLatin1Char(' ') + date,
                           court + QLatin1Char('\n') + date, court, jours[g].left(1)},
                          1});
    }
    grid->setPositions(std::move(positions));
    grid->setGroups(std::move(groups));
    PlannerLayoutOptions options = grid->layoutOptions();
    options.positionSize = 22;
    options.groupHeaderSize = 40;
    grid->setLayoutOptions(options);
    // 21 positions of 22 px in a view of 200: the positions scroll.
    grid->resize(horizontal() ? QSize(1100, 200) : QSize(200, 1100));
    QCoreApplication::processEvents();
    QScrollBar *barre = horizontal() ? grid->verticalScrollBar() : grid->horizontalScrollBar();
    ASSERT_GT(barre->maximum(), 250);

    class Recorder : public PlannerDelegate
    {
    public:
        explicit Recorder(QObject *parent) : PlannerDelegate(Headers, parent) {}
        bool beforePaintHeader(const PlannerHeaderPaint &h) const override
        {
            if (h.kind == PlannerHeaderPaint::Kind::Group) {
                forms[{h.index, int(h.side)}].insert(h.text);
                partial += h.visibleRect.isValid() && h.visibleRect.size() != h.rect.size() &&
                           !h.visibleRect.isEmpty();
            }
            return false;
        }
        mutable std::map<std::pair<int, int>, std::set<QString>> forms;
        mutable int partial = 0;
    };
    auto *recorder = new Recorder(grid.get());
    grid->setDelegate(recorder);
    for (int value = 0; value <= barre->maximum(); value += 5) {
        barre->setValue(value);
        grab();
    }
    barre->setValue(barre->maximum());
    grab();
    EXPECT_GT(recorder->partial, 20) << "headers partly in view were painted";
    ASSERT_EQ(recorder->forms.size() % 7, 0u);
    for (const auto &[header, texts] : recorder->forms) {
        QStringList shown(texts.cbegin(), texts.cend());
        EXPECT_EQ(texts.size(), 1u) << "group " << header.first << ": " << shown.join(u'|').toStdString();
    }
    // Narrower than the whole text in every header: a shorter form, the same in each.
    EXPECT_NE(*recorder->forms.begin()->second.begin(), grid->group(0).text);
}

// The grid keeps each text laid out for its room; a delegate drawing the same text in
// another font gets it elided for that font, not for the first one.
TEST(PlannerGridText, CachedTextsFollowThePaintersFont)
{
    PlannerGrid grid;
    const QString text = QStringLiteral("Surveillance du réfectoire");
    const QRectF room(10, 5, 150, 50);
    auto inkRight = [&](int pixelSize) {
        QImage image(600, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = grid.font();
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        grid.paintText(painter, room, text, 0, Qt::AlignLeft | Qt::AlignVCenter, Qt::black);
        painter.end();
        int right = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    right = std::max(right, x);
            }
        }
        return right;
    };
    const int small = inkRight(8);
    EXPECT_GT(small, room.left());
    EXPECT_LE(small, room.right());
    EXPECT_LE(inkRight(30), room.right());
    EXPECT_EQ(inkRight(8), small);
}

// A week of 7 groups x 40 positions and 400 items at 1920 x 1080, both orientations:
// the screen grab and the whole week rendered for a page are written as PNG files.
TEST(PlannerGridWeek, PicturesOfAWeek)
{
    for (PlannerOrientation o : {PlannerOrientation::Horizontal, PlannerOrientation::Vertical}) {
        const QString name =
            o == PlannerOrientation::Horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical");
        PlannerGrid grid;
        plannerdemo::fillWeek(grid, o);
        grid.resize(1920, 1080);
        grid.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid.itemCount(), plannerdemo::kItems);
        EXPECT_EQ(grid.positionCount(), plannerdemo::kGroups * plannerdemo::kPositionsPerGroup);
        grid.setActiveItem(grid.item(3));
        grid.setCurrentMinute(10 * 60 + 40);
        grid.setCurrentTimeVisible(true);

        const QImage screen = grid.grab().toImage();
        EXPECT_TRUE(screen.save(pictureFolder() + QStringLiteral("/week-") + name + QStringLiteral("-screen.png")));
        // Every item that is shown on screen is painted in its colour at its centre,
        // unless its text covers that pixel: check a pixel near its start instead.
        int checked = 0;
        const QRectF cells = grid.plannerGeometry().cellsArea();
        for (int i = 0; i < grid.itemCount(); ++i) {
            const PlannerItem &item = *grid.item(i);
            const QRectF r = grid.itemDrawnRect(item);
            if (!cells.contains(r) || &item == grid.activeItem())
                continue;
            const QPoint probe = (o == PlannerOrientation::Horizontal ? QPointF(r.left() + 2, r.bottom() - 2)
                                                                      : QPointF(r.right() - 2, r.top() + 2))
                                     .toPoint();
            EXPECT_EQ(QColor(screen.pixel(grid.viewport()->mapTo(&grid, probe))), item.color()) << i;
            ++checked;
        }
        EXPECT_GT(checked, 20);

        // The whole week on one page as large as its content.
        QImage page(grid.wholeGridSize().toSize(), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            grid.renderGrid(painter, QRectF(QPointF(0, 0), page.size()));
        }
        EXPECT_TRUE(page.save(pictureFolder() + QStringLiteral("/week-") + name + QStringLiteral("-whole.png")));
        // On the page, every one of the 400 items is painted in its colour.
        const PlannerGeometry &screenGeometry = grid.plannerGeometry();
        const QPointF scroll = o == PlannerOrientation::Horizontal
                                   ? QPointF(screenGeometry.scrollT(), screenGeometry.scrollP())
                                   : QPointF(screenGeometry.scrollP(), screenGeometry.scrollT());
        int onPage = 0;
        for (int i = 0; i < grid.itemCount(); ++i) {
            const PlannerItem &item = *grid.item(i);
            if (&item == grid.activeItem())
                continue;
            const QRectF r = grid.itemDrawnRect(item).translated(scroll);
            const QPoint probe = (o == PlannerOrientation::Horizontal ? QPointF(r.left() + 2, r.bottom() - 2)
                                                                      : QPointF(r.right() - 2, r.top() + 2))
                                     .toPoint();
            onPage += QColor(page.pixel(probe)) == item.color();
        }
        EXPECT_EQ(onPage, plannerdemo::kItems - 1);
    }
}

// Every label of the time line shows whole, the last one too, in both layouts, at the
// unit sizes of the settings' zooms (the smallest, the default), at two time units,
// stretched into a window that leaves small units, and scrolled halfway, where the band's
// ends cut the cells: each label's text, measured in the font
// metrics from the point it is drawn at, lies inside the time line's band, and no two
// labels meet. The last unit starts at 12:00, which every step labels.
TEST(PlannerGridTimeLine, EveryLabelShowsWhole)
{
    struct Zoom
    {
        int unitMinutes;
        double unitSize;
        bool stretch;
        int scroll = 0; // pixels scrolled along time in a view half as long as the day
    };
    const Zoom zooms[] = {{15, 20, false}, {15, 30, false},     {5, 20, false},     {30, 30, false},
                          {15, 13, true},  {15, 30, false, 47}, {5, 20, false, 131}};
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (PlannerOrientation o : {PlannerOrientation::Horizontal, PlannerOrientation::Vertical}) {
        const bool horizontal = o == PlannerOrientation::Horizontal;
        for (const Zoom &zoom : zooms)
            testsupport::essaieLigne(
                std::string(horizontal ? "horizontal " : "vertical ") + std::to_string(zoom.unitMinutes) + " min x " +
                    std::to_string(zoom.unitSize),
                [&] {
                    const std::string what = std::string(horizontal ? "horizontal " : "vertical ") +
                                             std::to_string(zoom.unitMinutes) + " min x " +
                                             std::to_string(zoom.unitSize);
                    PlannerGrid grid;
                    grid.setFrameShape(QFrame::NoFrame);
                    grid.setPositions({{QStringLiteral("Cour"), {}, {}, 0}, {QStringLiteral("Portail"), {}, {}, 1}});
                    PlannerLayoutOptions options;
                    options.orientation = o;
                    options.unitMinutes = zoom.unitMinutes;
                    options.firstMinute = 8 * 60;
                    options.lastMinute = 12 * 60;
                    options.unitSize = zoom.unitSize;
                    options.positionSize = 40;
                    options.timeLineSize = horizontal ? 30 : 46;
                    // The far band the last label ran under.
                    options.positionHeaderSides = PlannerSides::NearAndFar;
                    options.positionHeaderSize = horizontal ? 170 : 60;
                    options.groupHeaderSides = PlannerSides::None;
                    options.stretchTime = zoom.stretch;
                    grid.setLayoutOptions(options);
                    const int units = (12 * 60) / zoom.unitMinutes - (8 * 60) / zoom.unitMinutes + 1;
                    const int along =
                        int(2 * options.positionHeaderSize + units * zoom.unitSize / (zoom.scroll > 0 ? 2 : 1));
                    grid.resize(horizontal ? QSize(along, 150) : QSize(200, along));
                    grid.show();
                    QCoreApplication::processEvents();
                    (horizontal ? grid.horizontalScrollBar() : grid.verticalScrollBar())->setValue(zoom.scroll);
                    ASSERT_EQ(grid.plannerGeometry().scrollT(), zoom.scroll) << what;
                    ASSERT_NEAR(grid.plannerGeometry().unitSize(), zoom.unitSize, 0.5) << what;

                    testsupport::TPeintreEnregistreur device(grid.viewport()->size(), grid.logicalDpiY());
                    grid.viewport()->render(&device);
                    QFont bold = grid.font();
                    bold.setBold(true);
                    const QFontMetricsF metrics(bold);
                    const QRectF band = grid.plannerGeometry().timeLineRect(PlannerSide::Near);
                    std::vector<QRectF> labels;
                    for (const testsupport::TTraceDessin &trace : device.traces(testsupport::TTraceDessin::texte)) {
                        if (!time.match(trace.chaine).hasMatch())
                            continue;
                        const QRectF ink(trace.point.x(), trace.point.y() - metrics.ascent(),
                                         metrics.horizontalAdvance(trace.chaine), metrics.ascent() + metrics.descent());
                        EXPECT_TRUE(band.contains(ink)) << what << " " << trace.chaine.toStdString();
                        labels.push_back(ink);
                    }
                    EXPECT_GE(labels.size(), 2u) << what;
                    for (std::size_t i = 1; i < labels.size(); ++i)
                        EXPECT_FALSE(labels[i].intersects(labels[i - 1])) << what << " label " << i;
                });
    }
}

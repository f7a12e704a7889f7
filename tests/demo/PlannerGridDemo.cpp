// Demo of the planner grid, outside the product: a week of 7 groups x 40 positions with
// 400 items. Items move and resize by drag (not to another day: the veto refuses it),
// Escape cancels a drag, the orientation and the time unit change at run time.
#include "src/widgets/planner/PlannerGrid.h"
#include "tests/demo/PlannerWeekScene.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <QWidget>

using namespace thrx::widgets;

// Everything the signal handlers capture by reference lives in this stack frame, which stays alive
// until the event loop returns. The window is declared after the application object, so it is
// destroyed first, as Qt requires of widgets.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Grille de planning - démonstration"));
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new QHBoxLayout;
    auto *orientation = new QPushButton(QStringLiteral("Horizontal / vertical"));
    auto *unit = new QComboBox;
    for (int minutes : {1, 2, 5, 10, 15, 20, 30, 45, 60})
        unit->addItem(QStringLiteral("%1 mn").arg(minutes), minutes);
    // Index 6 is the entry of 30 minutes, the unit fillWeek sets in the grid, so the two agree at
    // start. Reordering the list above breaks that match.
    unit->setCurrentIndex(6);
    auto *now = new QCheckBox(QStringLiteral("Heure courante"));
    auto *status = new QLabel;
    bar->addWidget(orientation);
    bar->addWidget(unit);
    bar->addWidget(now);
    bar->addWidget(status, 1);
    layout->addLayout(bar);
    // Created without a parent: adding it to the window's layout gives it to the window, which
    // deletes it.
    auto *grid = new PlannerGrid;
    layout->addWidget(grid, 1);

    PlannerOrientation current = PlannerOrientation::Horizontal;
    plannerdemo::fillWeek(*grid, current);
    // The end is counted in minutes from the day of the start, not from its own day, so an end at
    // the following midnight would read 24:00 and not 00:00.
    auto describe = [](PlannerItem *item) {
        return QStringLiteral("%1 - %2, position %3")
            .arg(plannerdemo::hhmm(item->start().secondOfDay() / 60),
                 plannerdemo::hhmm(int(item->end().minutesSinceDay(item->start().day()))))
            .arg(item->position());
    };
    // Integer division turns a position into its day: 79 / 40 is 1 and 80 / 40 is 2, so going from
    // 79 to 80 is refused. The proposed times are not looked at.
    auto sameDay = [](PlannerItem *item, int position, PlannerTime, PlannerTime) {
        return position / plannerdemo::kPositionsPerGroup == item->position() / plannerdemo::kPositionsPerGroup;
    };
    grid->setBeforeMove(sameDay);
    grid->setBeforeSize(sameDay);
    grid->setBeforeDelete([](PlannerItem *) { return true; });
    // Rewrites the item's own text during the gesture, so its label keeps up with the times under
    // the drag.
    auto follow = [&](PlannerItem *item) {
        item->setText(plannerdemo::hhmm(item->start().secondOfDay() / 60) + QStringLiteral("-") +
                      plannerdemo::hhmm(int(item->end().minutesSinceDay(item->start().day()))));
        status->setText(QStringLiteral("En cours : ") + describe(item));
    };
    QObject::connect(grid, &PlannerGrid::itemMoved, follow);
    QObject::connect(grid, &PlannerGrid::itemResized, follow);
    QObject::connect(grid, &PlannerGrid::itemMoveFinished,
                     [&](PlannerItem *item) { status->setText(QStringLiteral("Déplacé : ") + describe(item)); });
    QObject::connect(grid, &PlannerGrid::itemResizeFinished,
                     [&](PlannerItem *item) { status->setText(QStringLiteral("Retaillé : ") + describe(item)); });
    QObject::connect(grid, &PlannerGrid::gestureCancelled,
                     [&](PlannerItem *) { status->setText(QStringLiteral("Annulé")); });
    QObject::connect(grid, &PlannerGrid::itemClicked,
                     [&](PlannerItem *item) { status->setText(QStringLiteral("Clic : ") + describe(item)); });

    // Starts from the grid's present options, so a unit picked in the list survives the switch,
    // and the items are not laid again, so earlier drags are kept. The sizes and angles repeat
    // those of fillWeek and must change together with them.
    QObject::connect(orientation, &QPushButton::clicked, [&]() {
        current =
            current == PlannerOrientation::Horizontal ? PlannerOrientation::Vertical : PlannerOrientation::Horizontal;
        PlannerLayoutOptions options = grid->layoutOptions();
        const bool horizontal = current == PlannerOrientation::Horizontal;
        options.orientation = current;
        options.positionSize = horizontal ? 22 : 26;
        options.timeLineSize = horizontal ? 24 : 48;
        options.positionHeaderSize = horizontal ? 110 : 96;
        options.groupHeaderSize = horizontal ? 90 : 28;
        grid->setLayoutOptions(options);
        grid->setPositionTextAngle(horizontal ? 0 : -90);
        grid->setItemTextAngle(horizontal ? 0 : 90);
    });
    QObject::connect(unit, &QComboBox::currentIndexChanged,
                     [&](int index) { grid->setUnitMinutes(unit->itemData(index).toInt()); });
    QObject::connect(now, &QCheckBox::toggled, [&](bool on) {
        const QTime time = QTime::currentTime();
        // The clock is read only when the box is toggled; no timer advances it. Seconds become a
        // fraction of a minute: 14:30:30 gives 870.5.
        grid->setCurrentMinute(time.hour() * 60 + time.minute() + time.second() / 60.0);
        grid->setCurrentTimeVisible(on);
    });

    window.resize(1600, 900);
    window.show();
    return app.exec();
}

/*
 * Fills a planner grid with a reproducible week, in the order positions and groups, layout,
 * delegate, then items, all within one update of the grid. A position's index carries its day:
 * index / kPositionsPerGroup is 0 for Monday and 6 for Sunday. The delegate decodes it to grey out
 * cells, and the item generator builds it the same way. Both also hold the rule that Wednesday
 * stops at noon and Sunday is empty, so a change to one side must be made in the other.
 */
#pragma once
// A week for the planner grid, used by its tests, its demo and its benchmark: 7 groups of
// 40 positions, 400 items that never overlap on their position, an opening window of
// 07:00-19:00 in 30-minute units, inactive cells on Wednesday afternoon and on Sunday.
#include "src/widgets/planner/PlannerGrid.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace plannerdemo {

inline constexpr int kGroups = 7;
inline constexpr int kPositionsPerGroup = 40;
inline constexpr int kItems = 400;
inline constexpr int kFirstMinute = 7 * 60;
// The last minute is included in the window: 1139 is 18:59, and kLastMinute + 1 is the closing
// time, 19:00.
inline constexpr int kLastMinute = 19 * 60 - 1;

// Pads both parts to two digits, so 435 gives 07:15. Hours do not wrap at 24: 1500 gives 25:00.
inline QString hhmm(int minute)
{
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// What the week's views answer: items inset by a pixel, as the planner views draw them,
// and inactive cells. It hooks no element unless asked, so the grid paints at its own speed.
class WeekDelegate : public thrx::widgets::PlannerDelegate
{
public:
    explicit WeekDelegate(QObject *parent, Elements hooked = Elements()) : PlannerDelegate(hooked, parent) {}

    // Taking a pixel off each side leaves a two-pixel gap between items whose rectangles touch.
    QRectF customizeItemRect(const thrx::widgets::PlannerItem &, const QRectF &r) const override
    {
        return r.adjusted(1, 1, -1, -1);
    }
    // Only the start of the cell is tested, so a Wednesday cell that begins at 11:30 and runs past
    // noon stays active.
    bool isCellInactive(int position, int start, int) const override
    {
        const int day = position / kPositionsPerGroup;
        return day == 6 || (day == 2 && start >= 12 * 60);
    }
};

// Lays the week into a grid: positions, groups, layout, its delegate, items.
inline void fillWeek(thrx::widgets::PlannerGrid &grid, thrx::widgets::PlannerOrientation orientation)
{
    using namespace thrx::widgets;
    static const QStringList days = {QStringLiteral("Lundi"),   QStringLiteral("Mardi"),    QStringLiteral("Mercredi"),
                                     QStringLiteral("Jeudi"),   QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
                                     QStringLiteral("Dimanche")};
    // Indexed by position without a bounds check: it must hold at least kPositionsPerGroup names.
    static const QStringList names = {
        QStringLiteral("Arnaud B."),   QStringLiteral("Bérénice C."), QStringLiteral("Camille D."),
        QStringLiteral("David E."),    QStringLiteral("Élodie F."),   QStringLiteral("Fabien G."),
        QStringLiteral("Gaëlle H."),   QStringLiteral("Hugo I."),     QStringLiteral("Inès J."),
        QStringLiteral("Julien K."),   QStringLiteral("Karima L."),   QStringLiteral("Louis M."),
        QStringLiteral("Manon N."),    QStringLiteral("Nicolas O."),  QStringLiteral("Océane P."),
        QStringLiteral("Pierre Q."),   QStringLiteral("Quentin R."),  QStringLiteral("Rachel S."),
        QStringLiteral("Samuel T."),   QStringLiteral("Théo U."),     QStringLiteral("Ulysse V."),
        QStringLiteral("Valérie W."),  QStringLiteral("William X."),  QStringLiteral("Xavier Y."),
        QStringLiteral("Yasmine Z."),  QStringLiteral("Zoé A."),      QStringLiteral("Adrien B."),
        QStringLiteral("Brigitte C."), QStringLiteral("Cédric D."),   QStringLiteral("Diane E."),
        QStringLiteral("Emma F."),     QStringLiteral("Florian G."),  QStringLiteral("Grégoire H."),
        QStringLiteral("Hélène I."),   QStringLiteral("Ibrahim J."),  QStringLiteral("Jeanne K."),
        QStringLiteral("Kevin L."),    QStringLiteral("Laura M."),    QStringLiteral("Mathis N."),
        QStringLiteral("Nadia O.")};
    static const std::array<QColor, 8> palette = {
        QColor(0x8e, 0xc9, 0xe8), QColor(0xa8, 0xdb, 0x9c), QColor(0xf4, 0xc0, 0x7a), QColor(0xd7, 0xa9, 0xe3),
        QColor(0xf2, 0x9e, 0x9e), QColor(0x9f, 0xd8, 0xcf), QColor(0xe8, 0xd9, 0x7a), QColor(0xb6, 0xbc, 0xf2)};
    const bool horizontal = orientation == PlannerOrientation::Horizontal;

    // Must be paired with the endUpdate at the bottom, so a return added in between would have to
    // call it too.
    grid.beginUpdate();
    std::vector<PlannerPosition> positions;
    std::vector<PlannerGroup> groups;
    for (int d = 0; d < kGroups; ++d) {
        for (int i = 0; i < kPositionsPerGroup; ++i)
            positions.push_back({names[i], names[i] + QStringLiteral(" - ") + days[d], QColor(), i + 1});
        // Both bounds are included: Wednesday, d = 2, covers positions 80 to 119.
        groups.push_back({d * kPositionsPerGroup, (d + 1) * kPositionsPerGroup - 1, days[d],
                          QStringLiteral("%1 : %2 positions").arg(days[d]).arg(kPositionsPerGroup), d, {}});
    }
    grid.setPositions(std::move(positions));
    grid.setGroups(std::move(groups));

    // Built from the defaults and not from the grid's present options, so a layout set before the
    // call is replaced.
    PlannerLayoutOptions options;
    options.orientation = orientation;
    options.unitMinutes = 30;
    options.firstMinute = kFirstMinute;
    options.lastMinute = kLastMinute;
    options.positionSize = horizontal ? 22 : 26;
    options.unitSize = 40;
    options.stretchTime = true;
    options.timeLineSize = horizontal ? 24 : 48;
    options.positionHeaderSides = PlannerSides::NearAndFar;
    options.positionHeaderSize = horizontal ? 110 : 96;
    options.groupHeaderSize = horizontal ? 90 : 28;
    grid.setLayoutOptions(options);
    grid.setPositionTextAngle(horizontal ? 0 : -90);
    grid.setItemTextAngle(horizontal ? 0 : 90);

    // A WeekDelegate already in place is kept, so a caller can install one with hooked elements
    // before filling the grid, and a second call does not create another.
    if (!dynamic_cast<WeekDelegate *>(grid.delegate()))
        grid.setDelegate(new WeekDelegate(&grid));

    // Deterministic items, none overlapping another of its position.
    grid.clearItems();
    // The start and end minutes already given out, one list per position.
    std::vector<std::vector<std::pair<int, int>>> taken(kGroups * kPositionsPerGroup);
    std::uint32_t seed = 12345;
    // Unsigned 32-bit arithmetic wraps the same way on every platform, so the fixed seed yields
    // the same week at each run. The low 8 bits are dropped because they repeat with short periods
    // in such a generator. The bound n must be above zero.
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    };
    int made = 0;
    // Rejected draws are retried without counting, so the loop ends only if kItems can fit.
    // Adding, removing or reordering a draw changes all the items that follow.
    while (made < kItems) {
        const int day = next(6); // no item on Sunday
        const int position = day * kPositionsPerGroup + next(kPositionsPerGroup);
        // Starts run from 07:30 to 16:45 in quarter hours: 450 + 15 * 37 is 1005.
        const int start = kFirstMinute + 30 + 15 * next(38);
        const int length = 60 + 15 * next(13);
        // Lengths go from 60 to 240 minutes, cut at 19:00: a start at 16:45 with 240 minutes would
        // end at 20:45 and keeps 135. No item gets shorter than an hour.
        const int end = std::min(start + length, kLastMinute + 1);
        // An item reaching past noon would cover the cells the delegate marks inactive on
        // Wednesday.
        if (day == 2 && end > 12 * 60)
            continue;
        bool free = true;
        for (const auto &[s, e] : taken[std::size_t(position)])
            free = free && !PlannerGeometry::overlaps(start, end, s, e);
        if (!free)
            continue;
        taken[std::size_t(position)].push_back({start, end});
        PlannerItem *item =
            grid.addItem(position, PlannerTime::fromDayTime(day, start), PlannerTime::fromDayTime(day, end), made + 1);
        item->setText(hhmm(start) + QStringLiteral("-") + hhmm(end));
        item->setHint(QStringLiteral("Élément %1 : %2 - %3").arg(made + 1).arg(hhmm(start), hhmm(end)));
        // Cycles through the eight colours in order of creation: the ninth item takes the first
        // one again.
        const QColor color = palette[std::size_t(made) % palette.size()];
        item->setColor(color);
        item->setActiveColor(color.darker(135));
        item->setFlags(PlannerItem::Selectable | PlannerItem::Movable | PlannerItem::Sizeable);
        // Reached only by items really added, so the numbers passed to addItem and shown in the
        // hints run from 1 to 400 without gaps.
        ++made;
    }
    grid.endUpdate();
}

} // namespace plannerdemo

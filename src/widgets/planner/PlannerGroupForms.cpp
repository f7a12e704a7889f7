/*
 * Works in two passes: the first finds for each set the rank its headers can all show whole, the
 * second starts each header at that rank and walks on to shorter forms until one fits. Both
 * measure through formFits, and the result holds one rank per header in the order given, so
 * callers can match them by index.
 */
#include "src/widgets/planner/PlannerGroupForms.h"

#include <QHash>

#include <algorithm>

namespace thrx::widgets {

namespace {

const QString &formAt(const PlannerHeaderForms &header, qsizetype rank)
{
    // With two forms, rank 3 gives index 1; an empty list would give index -1.
    return header.forms[std::min(rank, header.forms.size() - 1)];
}

} // namespace

bool formFits(const PlannerTextMeasure &measure, const QString &text, QSizeF room)
{
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return measure.width(text) <= room.width() && (lines == 1 || double(lines) * measure.lineSpacing <= room.height());
}

std::vector<int> chosenFormRanks(const PlannerTextMeasure &measure, const std::vector<PlannerHeaderForms> &headers)
{
    QHash<int, std::vector<const PlannerHeaderForms *>> sets;
    for (const PlannerHeaderForms &header : headers)
        if (header.set != 0)
            sets[header.set].push_back(&header);
    QHash<int, qsizetype> setRanks;
    for (auto it = sets.cbegin(); it != sets.cend(); ++it) {
        qsizetype count = 0;
        for (const PlannerHeaderForms *header : it.value())
            count = std::max(count, header->forms.size());
        for (qsizetype rank = 0; rank < count; ++rank)
            if (std::all_of(it.value().cbegin(), it.value().cend(), [&](const PlannerHeaderForms *header) {
                    return formFits(measure, formAt(*header, rank), header->room);
                })) {
                // A set without a common rank gets no entry, so the lookup below falls back to 0.
                setRanks.insert(it.key(), rank);
                break;
            }
    }
    std::vector<int> ranks;
    ranks.reserve(headers.size());
    for (const PlannerHeaderForms &header : headers) {
        const qsizetype first = std::min(setRanks.value(header.set, 0), header.forms.size() - 1);
        qsizetype chosen = first;
        // After a common rank was found the first test succeeds at once; otherwise each header
        // walks alone, and headers of one set may end at different ranks.
        for (qsizetype rank = first; rank < header.forms.size(); ++rank)
            if (formFits(measure, header.forms[rank], header.room)) {
                chosen = rank;
                break;
            }
        ranks.push_back(int(chosen));
    }
    return ranks;
}

} // namespace thrx::widgets

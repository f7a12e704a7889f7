#pragma once
// Which form of its text each group header shows (PlannerGroup::shorterTexts and formSet):
// the longest that fits whole in the header, the headers of one set showing the forms of
// one rank. Chosen from the whole headers, never from the part in view: scrolling changes no
// header's form (a header partly scrolled out shows its form elided in the part in view).
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace thrx::widgets {

// How the texts are measured: the width of a text's widest line, and the spacing of lines.
struct PlannerTextMeasure
{
    std::function<double(const QString &)> width;
    double lineSpacing = 0;
};

// A group header as the choice sees it.
struct PlannerHeaderForms
{
    QStringList forms; // longest first; at least one
    int set = 0;       // headers of one set (not 0) show the forms of one rank; 0: it chooses alone
    QSizeF room;       // the whole header's room: width() along the text, height() across it
};

// The text whole in a room of room.width() along it and room.height() across. One line may
// be taller than its room (a thin group still shows its text rather than nothing); more lines
// need the room across.
bool formFits(const PlannerTextMeasure &measure, const QString &text, QSizeF room);

// For each header, the rank of the form it shows (0 being its first form): its set's rank,
// the first at which every header of the set fits whole (a header with fewer forms keeping
// its last one from there on), 0 when there is none or for a header of no set; then, from
// that rank on, its first form that fits; that rank's form when none does (drawn elided).
std::vector<int> chosenFormRanks(const PlannerTextMeasure &measure, const std::vector<PlannerHeaderForms> &headers);

} // namespace thrx::widgets

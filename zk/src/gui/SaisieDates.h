#pragma once
// Dates and times typed as in a desktop date field. In every date, time and date-time field
// of the program, the digits typed overwrite the section they fall in (day, month, year,
// hour, minute, second) and move on to the next once it is full: « 28/08/2026 » and
// « 28082026 » both give 28/08/2026, after a click, Tab or Ctrl+A alike. Typing starts at
// the section under the cursor; with the whole text selected, or the cursor past its end, at
// the first one. Typed on past the last section from a later one (a whole date after a click
// on the year), the keys are read again from the section where they all fit.
//
// Backspace and Delete correct in place: they take away the digit before (after) the cursor,
// or those selected, and typing goes on in that section: « 28/08/202 », then « 6 », gives
// 28/08/2026. A section left empty keeps its digits of before when the field is left.
//
// A field whose special value text is set holds an optional date: its minimum shows as that
// text, typing into it starts at the day with every section empty, and emptying all its
// sections (Ctrl+A, Delete) makes it empty again.
//
// A typed value outside the field's range is kept on screen, not clamped nor dropped: the
// kit then widens the widget's own range and keeps the range the form gave, until the value
// comes back into it; its calendar popup still offers only the form's range. The form asks
// the kit whether the value is in that range (dansSaPlage) and why not (raisonHorsPlage), at
// each change of the field.
//
// One filter on the application serves every field, those created after it too. It handles
// the fields whose display format is made of numeric sections only ("dd/MM/yyyy", "HH:mm");
// any other format is left to Qt as it is.
#include <QDateTime>
#include <QString>

class QDateTimeEdit;

namespace zk {

// Installs the filter on the application once; later calls do nothing.
void installeSaisieDates();

// The range the field's form gave it, whatever the kit did to the widget's own.
struct TPlageSaisie
{
    QDateTime minimum;
    QDateTime maximum;
};
TPlageSaisie plageDuChamp(const QDateTimeEdit &aChamp);

// Whether the field's value lies in that range.
bool dansSaPlage(const QDateTimeEdit &aChamp);

// Why the field's value is refused, in French (« La date doit être comprise entre le
// 01/08/2026 et le 31/07/2027. »); empty when it lies in its range.
QString raisonHorsPlage(const QDateTimeEdit &aChamp);
// That reason, whatever the value: what a form keeps room for under the field.
QString raisonDeLaPlage(const QDateTimeEdit &aChamp);

} // namespace zk

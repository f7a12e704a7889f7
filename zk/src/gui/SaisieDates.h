#pragma once
// Dates and times typed as in a text field whose fixed texts (« / », « : ») cannot be
// typed over, in every date, time and date-time field of the program. The field's text is
// the entry: what it reads is what the field holds.
//
// Digits go where the cursor stands. A section full at the cursor hands the next digit on to
// the following section, whose digits it replaces; « / » moves on to the next section. The
// first digit typed into a field just entered replaces the section under the cursor, or the
// whole text from the cursor past its end; Tab and Ctrl+A select all of it. Backspace and
// Delete take away one digit, or those selected; over a « / » the cursor passes it and nothing
// else goes.
//
// As soon as the text reads a whole date that exists (a year of four digits), that date is
// the field's. When the field is left (Tab, a click elsewhere, Enter), the sections left empty
// take back the value's digits and a year of two digits is read in the century that keeps it
// in the range (« 90 » in a birth date is 1990). A date that does not exist (31/02), or an
// incomplete one, is never changed into another: its text stays, with its reason, and the
// field counts as refused (dansSaPlage) until it is corrected.
//
// A field whose special value text is set holds an optional date: its minimum shows as that
// text, its sections show empty once entered, and left empty or incomplete it is empty again.
//
// A typed value outside the field's range is kept on screen, not clamped nor dropped: the
// kit then widens the widget's own range and keeps the range the form gave, until the value
// comes back into it. The calendar popup offers only the form's range, and draws the days
// outside it as disabled. The form asks the kit whether the value is in that range
// (dansSaPlage) and why not (raisonHorsPlage), at each change of the field; a change of
// reason alone is sent as a change of the field.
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

// Whether the field's value lies in that range, and its text reads it.
bool dansSaPlage(const QDateTimeEdit &aChamp);

// Why the field's value is refused, in French (« La date doit être comprise entre le
// 01/08/2026 et le 31/07/2027. », « Cette date n'existe pas. »); empty when it is not.
QString raisonHorsPlage(const QDateTimeEdit &aChamp);
// That reason, whatever the value: what a form keeps room for under the field.
QString raisonDeLaPlage(const QDateTimeEdit &aChamp);

} // namespace zk

#pragma once
// What the text of a date field reads, as a plain function of the text, the field's range and
// whether the date may stay empty: a date, or why there is none. A date field and its form
// judge a date by this reading alone, at each change of the text and at each confirm.
#include <QDate>
#include <QString>

#include <algorithm>

namespace zk {

struct TLectureDate
{
    QDate date;        // the date read when the text reads a whole date that exists, in range or not
    QString raison;    // why it is refused, in French; empty when it is accepted
    bool vide = false; // an empty text: « Non renseignée » when the date is optional

    bool acceptee() const { return raison.isEmpty(); }
};

// The range a date field takes.
struct TPlageDate
{
    QDate minimum;
    QDate maximum;

    // Every date a field can show: the range of a form that has no calendar to bound it.
    static TPlageDate complete() { return {QDate(1752, 9, 14), QDate(9999, 12, 31)}; }
    bool contient(const QDate &aDate) const { return aDate.isValid() && aDate >= minimum && aDate <= maximum; }
    // aDate when it lies in the range, else the nearer end.
    QDate plusProche(const QDate &aDate) const { return std::clamp(aDate, minimum, maximum); }
};

// aTexte as a date field writes it: day, « / », month, « / », year. Each part of one or two
// digits (four or two for the year) reads as it stands: a year of two digits is read in the
// century that keeps it in the range (« 90 » in a birth date is 1990). Nothing is completed: a
// part left empty, a year of one or three digits, make an incomplete date.
TLectureDate litDate(const QString &aTexte, const TPlageDate &aPlage, bool aFacultatif);

// A whole date written by another program (a paste): « 15/05/2027 », « 15.05.2027 »,
// « 2027-05-15 », « 15/5/27 ». Invalid when aTexte is not such a date or names a day that
// does not exist.
QDate dateCollee(const QString &aTexte, const TPlageDate &aPlage);

// The year a year of two digits stands for in that range.
int anneeSurDeuxChiffres(int aAnnee, const TPlageDate &aPlage);

// « La date doit être comprise entre le 01/08/2026 et le 31/07/2027. »
QString raisonDeLaPlage(const TPlageDate &aPlage);

inline const QString RAISON_DATE_INEXISTANTE = QStringLiteral("Cette date n'existe pas.");
inline const QString RAISON_DATE_INCOMPLETE = QStringLiteral("La date est incomplète.");

} // namespace zk

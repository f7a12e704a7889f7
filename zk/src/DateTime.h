#pragma once
// Date-time values as the data files count them: days since 30/12/1899, the time of
// day as the fraction. Before that day the fraction still counts forwards from
// midnight (-1.25 is 29/12/1899 at 06:00). Conversions to and from Qt's types live
// here and nowhere else.
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace zk {

using TDateTime = double;

inline constexpr qint64 MS_PAR_JOUR = 86400000;

// 30/12/1899, day 0.
QDate epoqueTDateTime();

TDateTime enTDateTime(const QDate &aDate);
TDateTime enTDateTime(const QDate &aDate, const QTime &aHeure);
// Takes the date and the wall-clock time of aDateTime as they read.
TDateTime enTDateTime(const QDateTime &aDateTime);

// Splits a value into its day and its time of day rounded to the millisecond.
// Answers false for a value that names no day between the years 1 and 9999 (NaN too).
bool decomposeTDateTime(TDateTime aValeur, QDate &aDate, QTime &aHeure);
// The same as a Julian day and milliseconds since midnight, with no QDate or QTime.
bool decomposeJourEtMs(TDateTime aValeur, qint64 &aJourJulien, qint64 &aMs);

// An invalid QDate/QTime/QDateTime for a value that names no day.
QDate enQDate(TDateTime aValeur);
QTime enQTime(TDateTime aValeur);
QDateTime enQDateTime(TDateTime aValeur);

// The whole day of a value (its time of day dropped).
TDateTime jourDe(TDateTime aValeur);

} // namespace zk

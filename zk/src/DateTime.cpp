/*
 * Converts between Qt dates and day counts by way of Julian days. Every reading goes through
 * decomposeJourEtMs, which alone checks the range and rounds, so the enQ functions agree on which
 * values name a day.
 */
#include "zk/src/DateTime.h"

#include <cmath>

namespace zk {

namespace {
// Days from 30/12/1899 to 01/01/0001 and to 31/12/9999.
constexpr qint64 JOUR_MIN = -693593;
constexpr qint64 JOUR_MAX = 2958465;
} // namespace

QDate epoqueTDateTime()
{
    return QDate(1899, 12, 30);
}

namespace {
// The Julian day of 30 December 1899, computed once: every date read or written uses it.
const qint64 JOUR_JULIEN_EPOQUE = QDate(1899, 12, 30).toJulianDay();
} // namespace

TDateTime enTDateTime(const QDate &aDate)
{
    // daysTo answers 0 for an invalid date, which therefore reads back as 30/12/1899.
    if (!aDate.isValid())
        return static_cast<double>(epoqueTDateTime().daysTo(aDate));
    return static_cast<double>(aDate.toJulianDay() - JOUR_JULIEN_EPOQUE);
}

TDateTime enTDateTime(const QDate &aDate, const QTime &aHeure)
{
    const double jours = enTDateTime(aDate);
    // An invalid time counts as midnight.
    const double fraction = aHeure.isValid() ? aHeure.msecsSinceStartOfDay() / double(MS_PAR_JOUR) : 0.0;
    // Before the epoch the fraction still counts forwards from midnight.
    return jours >= 0 ? jours + fraction : jours - fraction;
}

TDateTime enTDateTime(const QDateTime &aDateTime)
{
    return enTDateTime(aDateTime.date(), aDateTime.time());
}

bool decomposeJourEtMs(TDateTime aValeur, qint64 &aJours, qint64 &aMs)
{
    // The bounds are a day wider because the fraction moves away from zero: -693593.75 is still
    // 18:00 on the first day. NaN must go before the integer cast.
    if (!std::isfinite(aValeur) || aValeur <= double(JOUR_MIN - 1) || aValeur >= double(JOUR_MAX + 1))
        return false;
    const double jour = std::trunc(aValeur);
    qint64 jours = static_cast<qint64>(jour);
    qint64 ms = std::llround(std::fabs(aValeur - jour) * double(MS_PAR_JOUR));
    // The day goes up before the epoch too: -1.9999999999 becomes day 0 at midnight.
    if (ms >= MS_PAR_JOUR) { // rounded up to the next midnight
        ms -= MS_PAR_JOUR;
        ++jours;
    }
    // Checked again, since rounding may have passed the last day.
    if (jours < JOUR_MIN || jours > JOUR_MAX)
        return false;
    aJours = JOUR_JULIEN_EPOQUE + jours;
    aMs = ms;
    return true;
}

bool decomposeTDateTime(TDateTime aValeur, QDate &aDate, QTime &aHeure)
{
    qint64 jourJulien = 0;
    qint64 ms = 0;
    if (!decomposeJourEtMs(aValeur, jourJulien, ms))
        return false;
    aDate = QDate::fromJulianDay(jourJulien);
    aHeure = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
    return aDate.isValid() && aHeure.isValid();
}

QDate enQDate(TDateTime aValeur)
{
    QDate d;
    QTime t;
    return decomposeTDateTime(aValeur, d, t) ? d : QDate();
}

QTime enQTime(TDateTime aValeur)
{
    QDate d;
    QTime t;
    return decomposeTDateTime(aValeur, d, t) ? t : QTime();
}

QDateTime enQDateTime(TDateTime aValeur)
{
    QDate d;
    QTime t;
    return decomposeTDateTime(aValeur, d, t) ? QDateTime(d, t) : QDateTime();
}

TDateTime jourDe(TDateTime aValeur)
{
    // Truncated, not floored: -1.25 belongs to day -1.
    return std::trunc(aValeur);
}

} // namespace zk

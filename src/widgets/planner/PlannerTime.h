#pragma once
// A point on the planner's time line: a day offset plus a time of day, counted in whole
// seconds. It is never a local date-time, so daylight-saving days shift nothing, and an
// item may end a fraction of a minute before midnight (23:59:59).
#include <QtGlobal>

#include <compare>

namespace thrx::widgets {

class PlannerTime
{
public:
    static constexpr qint64 kSecondsPerDay = 86400;

    constexpr PlannerTime() = default;

    // Day offset and time of day; minutes and seconds may run past their usual range
    // (minute 1440 of day 0 is minute 0 of day 1).
    static constexpr PlannerTime fromDayTime(int day, int minute, int second = 0)
    {
        return PlannerTime(day * kSecondsPerDay + qint64(minute) * 60 + second);
    }
    static constexpr PlannerTime fromSeconds(qint64 seconds) { return PlannerTime(seconds); }

    constexpr qint64 totalSeconds() const { return FSeconds; }
    int day() const;
    int secondOfDay() const;
    // Minutes since midnight of this time's own day (1439.983 for 23:59:59).
    double minuteOfDay() const { return secondOfDay() / 60.0; }
    // Minutes since midnight of the given day; may exceed 1440 or be negative.
    double minutesSinceDay(int day) const { return double(FSeconds - day * kSecondsPerDay) / 60.0; }

    constexpr PlannerTime addSeconds(qint64 seconds) const { return PlannerTime(FSeconds + seconds); }
    constexpr PlannerTime addMinutes(qint64 minutes) const { return PlannerTime(FSeconds + minutes * 60); }

    constexpr auto operator<=>(const PlannerTime &) const = default;

private:
    constexpr explicit PlannerTime(qint64 seconds) : FSeconds(seconds) {}
    qint64 FSeconds = 0;
};

} // namespace thrx::widgets

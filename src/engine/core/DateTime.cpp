/*
 * Converts between ticks and calendar fields by way of a count of whole days from the first day of
 * year 1, and moves times between UTC and the device's zone. The constructor turns checked fields
 * into ticks, and the getters let chrono split the day back into fields. Month arithmetic goes
 * through both directions.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::sys_days DayOf(DateTime time)
{
    // Ticks are never negative, because DateTime clamps them, so the division drops the time of
    // day and always lands on the right day.
    return kFirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

/// How far the device's time zone is ahead of UTC at a moment given in UTC.
TimeSpan ZoneOffsetAt(DateTime utc)
{
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // Whole minutes, which is all that a written offset can carry.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

} // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit)
{
    constexpr double kLimit = 4e18;
    // NaN has to go first, as clamping does not remove it and rounding it has no defined result.
    // The limit lies below the largest 64-bit integer, about 9.2e18, so even infinity rounds
    // without overflow.
    if (std::isnan(count))
        return {};
    return TimeSpan(std::llround(std::clamp(count * static_cast<double>(ticksPerUnit), -kLimit, kLimit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // DaysInMonth gives 0 for a bad month, so month 13 fails the day test whatever the day is.
    if (!within(year, 1, kLastYear) || !within(day, 1, DaysInMonth(year, month)) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        throw std::out_of_range(
            fmt::format("No such time: {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));

    const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
    _ticks = days.count() * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow()
{
    return Clock::UtcNow();
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const
{
    return int(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfYear() const
{
    // The subtraction counts the days already finished, which is 0 on 1 January, hence the 1
    // added.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const
{
    // The cast works because chrono also numbers the days from Sunday as 0; the enumeration must
    // keep that order.
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const
{
    // Counts months from year 0 with January as 0. For 31 January 2025 plus one month the index is
    // 1 + 24300 + 0 = 24301, which splits into year 2025 and month 2, and the day drops to 28. The
    // 64-bit sum cannot overflow.
    const std::int64_t index = std::int64_t{months} + std::int64_t{Year()} * 12 + (Month() - 1);
    if (index / 12 < 1)
        return MinValue().WithKind(_kind);
    if (index / 12 > kLastYear)
        return MaxValue().WithKind(_kind);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    // The time of day is added afterwards because the constructor takes whole seconds and would
    // lose the fraction.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    return (*this + ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the answer; a second look settles it on the days when the clocks change.
    const DateTime estimate = *this - ZoneOffsetAt(*this);
    // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC gives +2 and an
    // estimate of 23:30 the day before; the offset there is +1, so the answer is 00:30.
    return (*this - ZoneOffsetAt(estimate)).WithKind(DateTimeKind::Utc);
}

} // namespace Engine

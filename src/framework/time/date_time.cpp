/*
 * Holds a local date and time as one count of ticks since the start of year 1, and derives the
 * calendar fields from it by division. The factories and the arithmetic pass through FromTicks,
 * which checks the range, while the constructor checks its own fields. The zone's offset comes in
 * only on the way to and from Unix seconds, so differences compare wall-clock readings, not
 * elapsed UTC time.
 */
#include "framework/time/date_time.h"

#include "engine/core/error.h"
#include "engine/core/time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace Zandrel::Orvo {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
// 719162 days, or 62135596800 seconds, lie between the start of year 1 and 1970.
constexpr std::int64_t kSecondsBefore1970 = -kFirstDay.time_since_epoch().count() * kSecondsPerDay;
constexpr std::int64_t kSecondsInRange = (kDayAfterLast - kFirstDay).count() * kSecondsPerDay;

void RequireInRange(bool condition) {
    if (!condition) throw Engine::RangeError("No such date");
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

int SecondOfDay(std::int64_t ticks) {
    return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond);
}

int UtcOffsetAt(std::int64_t unixSeconds) {
    return Engine::WallClock::UtcOffset(static_cast<double>(unixSeconds));
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The plain ranges are checked before the calendar types are built, since those hold only
    // small numbers. `ok` then refuses days such as 30 February.
    RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
    RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
                   second < 60);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    RequireInRange(date.ok());
    ticks = (chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay +
            (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::MaxValue() { return FromTicks(kSecondsInRange * kTicksPerSecond - 1); }

DateTime DateTime::FromTicks(std::int64_t ticks) {
    // The upper bound is the start of year 10000 and is itself excluded.
    RequireInRange(ticks >= 0 && ticks < kSecondsInRange * kTicksPerSecond);
    DateTime time;
    time.ticks = ticks;
    return time;
}

DateTime DateTime::Now() {
    const double now = Engine::WallClock::Now();
    // Rounding down, not towards zero, keeps the fraction from 0 up to 1 even before 1970. The
    // fraction is added as ticks, because FromUnixSeconds takes whole seconds.
    const double whole = std::floor(now);
    return FromTicks(FromUnixSeconds(static_cast<std::int64_t>(whole)).ticks +
                     static_cast<std::int64_t>((now - whole) * kTicksPerSecond));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // This rough bound keeps the multiplication below within 64 bits; FromTicks makes the exact
    // check.
    RequireInRange(seconds > -kSecondsInRange && seconds < kSecondsInRange);
    return FromTicks((kSecondsBefore1970 + seconds + UtcOffsetAt(seconds)) * kTicksPerSecond);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // The offset depends on the very moment sought; a first guess lands close enough to find it.
    const std::int64_t local = ticks / kTicksPerSecond - kSecondsBefore1970;
    // With a fixed offset of 3600, 01:00 on 1 January 1970 has `local` 3600. The inner call moves
    // the guess to 0, and the outer one gives the offset there, so the result is 0.
    return local - UtcOffsetAt(local - UtcOffsetAt(local));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(ticks).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(ticks).day()}); }
int DateTime::Hour() const { return SecondOfDay(ticks) / 3600; }
// 08:05:00 is second 29100 of the day: 485 whole minutes, and 5 after the full hours.
int DateTime::Minute() const { return SecondOfDay(ticks) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks) % 60; }
int DateTime::DayOfYear() const { return DaysSince({Year(), 1, 1}) + 1; }

DayOfWeek DateTime::DayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, so the order of the enumeration must stay as it is.
    return static_cast<Orvo::DayOfWeek>(chrono::weekday(CalendarDay(ticks)).c_encoding());
}

DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN fails this comparison as well, so it throws before `llround` sees it. The bound also
    // keeps the sum of ticks within 64 bits.
    RequireInRange(std::abs(seconds) < static_cast<double>(kSecondsInRange));
    return FromTicks(ticks + std::llround(seconds * 1000) * (kTicksPerSecond / 1000));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Each side is cut to whole days before the subtraction, so 23:59 to 00:01 the next day counts
    // as 1.
    return static_cast<int>(ticks / kTicksPerDay - earlier.ticks / kTicksPerDay);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                       Minute(), Second());
}

} // namespace Zandrel::Orvo

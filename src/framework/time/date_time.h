/// A calendar date and time of day as the device's wall clock shows it, in the years 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Zandrel::Orvo {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// Whatever would leave the range of years, or name a day that does not exist, throws `RangeError`.
class DateTime {
public:
    /// A tick is 100 ns.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The earliest time: the start of 1 January of year 1.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromTicks(std::int64_t ticks);
    /// By the engine's wall clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// To and from seconds since 1970 UTC, with the zone's offset in force at that date.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    std::int64_t ToUnixSeconds() const;

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// From 1.
    int DayOfYear() const;
    Orvo::DayOfWeek DayOfWeek() const;
    /// The start of the day.
    DateTime Date() const;

    /// Rounded to the millisecond.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(DateTime earlier) const;
    /// Whole calendar days, whatever the two times of day.
    int DaysSince(DateTime earlier) const;

    /// "2024-02-10 08:05:00"
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace Zandrel::Orvo

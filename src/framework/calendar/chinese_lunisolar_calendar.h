/// A date in the Chinese lunisolar calendar, with its traditional names.
#pragma once

#include "engine/core/error.h"
#include "framework/time/date_time.h"

#include <exception>

namespace Zandrel::Orvo {

struct ChineseLunisolarCalendarException : Engine::Error {
    explicit ChineseLunisolarCalendarException(const std::string& message,
                                               std::exception_ptr inner = nullptr)
        : Error(message), InnerException(std::move(inner)) {}

    std::exception_ptr InnerException;
};

/// The lunar date of a festival.
struct LunarHoliday {
    const int Month;
    const int Day;
    const std::string Name;
};

class ChineseLunisolarCalendar {
public:
    /// Throws `ChineseLunisolarCalendarException` outside 1888-02-12 to 2111-12-31.
    explicit ChineseLunisolarCalendar(DateTime date);

    static int GetBitInt(int data, int length, int shift);
    /// A day number; two of them differ by the days between their dates.
    static std::int64_t SolarToInt(int y, int m, int d);

    DateTime OriginDateTime() const { return date; }
    /// The Gregorian year in which the lunar year began.
    int Year() const { return year; }
    /// A leap month has the number of the month that it follows.
    int Month() const { return month; }
    int Day() const { return day; }
    bool IsLeapMonth() const { return isLeapMonth; }
    /// Never set, even in a year with a leap month; callers of the facade expect that.
    bool IsChineseLeapYear() const { return false; }

    /// 1 (rat) to 12 (pig). It goes by the Gregorian year, and so changes on 1 January.
    int Animal() const;
    std::string AnimalString() const;

    /// Stem and branch: "甲辰年", "丙寅月", "甲辰日", all three, and "庚午" for the double hour.
    std::string GanZhiYearString() const;
    std::string GanZhiMonthString() const;
    std::string GanZhiDayString() const;
    std::string GanZhiDateString() const;
    std::string HourInChinese() const;

    /// The parts of "农历二零二零年闰四月初一", and the whole.
    std::string YearInChinese() const;
    std::string MonthInChinese() const;
    std::string DayInChinese() const;
    std::string DateInChinese() const;

    /// The solar term that falls on the date, or the empty text.
    std::string ChineseTwentyFourDay() const;

private:
    DateTime date;
    int year = 0;
    int month = 1;
    int day = 0;
    bool isLeapMonth = false;
};

} // namespace Zandrel::Orvo

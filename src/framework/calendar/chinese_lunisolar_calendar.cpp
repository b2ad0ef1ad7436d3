/*
 * Converts a Gregorian date to a lunisolar one and spells its parts in Chinese. The constructor
 * does the conversion once: it finds the table row of the lunar year, counts the days since that
 * row's New Year, and takes off month lengths until the day fits. The naming methods only read the
 * stored fields. Stem and branch names count from a start of the cycle of sixty, while solar terms
 * use minute offsets and no lunar field.
 */
#include "framework/calendar/chinese_lunisolar_calendar.h"

#include "framework/calendar/lunar_years.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

using LunarYears::_lunar_month_days;
using LunarYears::_solar_1_1;

/// A year and a day that are 甲子, the start of the cycle of sixty, and a year of the rat.
constexpr int GanZhiStartYear = 1864;
const DateTime GanZhiStartDay(1899, 12, 22);
constexpr int AnimalStartYear = 1900;

constexpr std::u32string_view HZNum = U"零一二三四五六七八九";
constexpr std::u32string_view kStems = U"甲乙丙丁戊己庚辛壬癸";
constexpr std::u32string_view kBranches = U"子丑寅卯辰巳午未申酉戌亥";
constexpr std::u32string_view kAnimals = U"鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::u32string_view kDayUnits = U"日一二三四五六七八九";
constexpr std::u32string_view kDayTens = U"初十廿卅";
constexpr std::array kWholeTens = {"", "初十", "二十", "三十"};
constexpr std::array kMonthNames = {"出错", "正月", "二月", "三月", "四月",   "五月", "六月",
                                    "七月", "八月", "九月", "十月", "十一月", "腊月"};

constexpr std::array kTermNames = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                   "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                   "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
/// Minutes from the first term to each.
constexpr std::array sTermInfo = {0,      21208,  42467,  63836,  85337,  107014, 128867, 150921,
                                  173149, 195551, 218072, 240693, 263343, 285989, 308563, 331033,
                                  353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};
const DateTime kFirstTermOf1900(1900, 1, 6, 2, 5);
constexpr double kTropicalYearMinutes = 525948.76;

// `%` takes the sign of the dividend, so positions before the start need the second step: -1 in a
// cycle of 12 becomes 11.
int Remainder(int position, int cycle) { return (position % cycle + cycle) % cycle; }

/// The character at `position`, counting round and round.
std::string Sign(std::u32string_view signs, int position) {
    return Text::FromUtf32(signs.substr(Remainder(position, static_cast<int>(signs.size())), 1));
}

std::string StemAndBranch(int stem, int branch) {
    return Sign(kStems, stem) + Sign(kBranches, branch);
}

} // namespace

ChineseLunisolarCalendar::ChineseLunisolarCalendar(DateTime date) : date(date) {
    // Entry 0 is the base year. Entry r holds the New Year of base + r, packed as year, month and
    // day so that plain integers compare in date order.
    const int baseYear = _solar_1_1.front();
    const int packed = date.Year() * 512 + date.Month() * 32 + date.Day();
    int row = date.Year() - baseYear;
    if (packed < _solar_1_1[1] || row >= std::ssize(_solar_1_1)) {
        throw ChineseLunisolarCalendarException("The lunar tables do not cover " + date.ToString());
    }
    // Before New Year the date still belongs to the previous lunar year: 2020-01-10 packs to
    // 1034282, below 1034297 for 2020-01-25, and counts as 2019. The check above keeps the row
    // from reaching 0.
    if (packed < _solar_1_1.at(row)) --row;
    year = baseYear + row;

    const int newYear = _solar_1_1.at(row);
    day = 1 + static_cast<int>(SolarToInt(date.Year(), date.Month(), date.Day()) -
                               SolarToInt(GetBitInt(newYear, 12, 9), GetBitInt(newYear, 4, 5),
                                          GetBitInt(newYear, 5, 0)));

    // Bits 12 down to 0 give running months 1 to 13 a length of 30 days instead of 29. The four
    // bits above them name the month that a leap month follows, or 0.
    const int months = _lunar_month_days.at(row);
    for (; month <= 13; ++month) {
        const int length = 29 + GetBitInt(months, 1, 13 - month);
        if (day <= length) break;
        day -= length;
    }
    // Running months include the leap month. If it follows month 4, running month 5 becomes leap 4
    // and running month 6 becomes plain 5.
    if (const int leapAfter = GetBitInt(months, 4, 13); leapAfter != 0 && month > leapAfter) {
        isLeapMonth = --month == leapAfter;
    }
}

int ChineseLunisolarCalendar::GetBitInt(int data, int length, int shift) {
    return (data >> shift) & ((1 << length) - 1);
}

std::int64_t ChineseLunisolarCalendar::SolarToInt(int y, int m, int d) {
    // Months count from March, so that the leap day ends the year.
    const std::int64_t month = (m + 9) % 12;
    const std::int64_t year = y - month / 10;
    // `(month * 306 + 5) / 10` is the number of days before the month: 0 for March, 31 for April,
    // 61 for May.
    return 365 * year + year / 4 - year / 100 + year / 400 + (month * 306 + 5) / 10 + (d - 1);
}

int ChineseLunisolarCalendar::Animal() const {
    return Remainder(date.Year() - AnimalStartYear, 12) + 1;
}

std::string ChineseLunisolarCalendar::AnimalString() const { return Sign(kAnimals, Animal() - 1); }

// Counts by the lunar `year`, so unlike `Animal` it changes at lunar New Year. 2024 - 1864 = 160
// gives stem 0 and branch 4, 甲辰.
std::string ChineseLunisolarCalendar::GanZhiYearString() const {
    return StemAndBranch(year - GanZhiStartYear, year - GanZhiStartYear) + "年";
}

std::string ChineseLunisolarCalendar::GanZhiMonthString() const {
    // Twelve months move the ten stems on by two a year; a 甲 year opens with 丙寅.
    return StemAndBranch(2 * (year - GanZhiStartYear) + month + 1, month + 1) + "月";
}

std::string ChineseLunisolarCalendar::GanZhiDayString() const {
    const int days = date.DaysSince(GanZhiStartDay);
    return StemAndBranch(days, days) + "日";
}

std::string ChineseLunisolarCalendar::GanZhiDateString() const {
    return GanZhiYearString() + GanZhiMonthString() + GanZhiDayString();
}

// Twelve double hours a day move the ten stems on by two: noon on a 甲 day has branch 6 and stem 6,
// 庚午.
std::string ChineseLunisolarCalendar::HourInChinese() const {
    // A double hour includes the full hour that ends it: 23:00 is still 亥.
    const int branch = (date.Hour() + (date.Minute() != 0 ? 1 : 0)) / 2 % 12;
    return StemAndBranch(2 * date.DaysSince(GanZhiStartDay) + branch, branch);
}

std::string ChineseLunisolarCalendar::YearInChinese() const {
    std::string text;
    for (const char digit : std::to_string(year)) text += Sign(HZNum, digit - '0');
    return text + "年";
}

std::string ChineseLunisolarCalendar::MonthInChinese() const { return kMonthNames.at(month); }

std::string ChineseLunisolarCalendar::DayInChinese() const {
    // The general rule below would spell day 10 as 十日 and day 20 as 廿日, so whole tens have names
    // of their own.
    if (day % 10 == 0) return kWholeTens.at(day / 10);
    return Sign(kDayTens, day / 10) + Sign(kDayUnits, day % 10);
}

std::string ChineseLunisolarCalendar::DateInChinese() const {
    return "农历" + YearInChinese() + (isLeapMonth ? "闰" : "") + MonthInChinese() + DayInChinese();
}

std::string ChineseLunisolarCalendar::ChineseTwentyFourDay() const {
    const double minutesToYear = (date.Year() - kFirstTermOf1900.Year()) * kTropicalYearMinutes;
    for (std::size_t i = 0; i < sTermInfo.size(); ++i) {
        // For 1900, 21208 minutes after 6 January 02:05 is 20 January 19:33, so that date gives
        // 大寒. The last offset is under 351 days, so comparing days of the year is enough.
        const DateTime moment = kFirstTermOf1900.AddMinutes(minutesToYear + sTermInfo[i]);
        if (moment.DayOfYear() == date.DayOfYear()) return kTermNames[i];
    }
    return "";
}

} // namespace Zandrel::Orvo

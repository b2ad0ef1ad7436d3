/*
 * Finds the one holiday that a date counts as. `GetHoliday` converts the date to its lunar form,
 * puts both forms and the weekday into a `Day`, and walks `HolidayRules` from the top until a rule
 * holds. `ComplexMatch` passes the same answer to a callback.
 */
#include "framework/calendar/holiday_util.h"

#include "framework/calendar/chinese_lunisolar_calendar.h"

namespace Zandrel::Orvo {
namespace {

using enum ChineseHoliday;
using MonthAndDay = std::pair<int, int>;

struct Day {
    MonthAndDay solar;
    MonthAndDay lunar; ///< A leap month counts like the month that it follows.
    DayOfWeek weekday;
};

// Both ends count. Pairs compare by month, then day, so a range that runs over the end of the year
// would match nothing.
bool Within(MonthAndDay day, MonthAndDay first, MonthAndDay last) {
    return first <= day && day <= last;
}

struct Rule {
    ChineseHoliday holiday;
    bool (*holds)(const Day&);
};

/// The first that holds wins.
constexpr Rule HolidayRules[] = {
    {寒假_春节,
     [](const Day& day) {
         // The holiday runs from 12/16 over New Year to 1/15, so the rule tests for the rest of
         // the year and negates it.
         return !Within(day.lunar, {1, 16}, {12, 15});
     }},
    {端午节,
     [](const Day& day) {
         return Within(day.lunar, {5, 5}, {5, 7});
     }},
    {中秋节,
     [](const Day& day) {
         // Standing above 国庆节 matters: 1 October 2020 was lunar 8/15 and gives 中秋节.
         return Within(day.lunar, {8, 15}, {8, 17});
     }},
    {元旦,
     [](const Day& day) {
         return Within(day.solar, {1, 1}, {1, 3});
     }},
    {清明节,
     [](const Day& day) {
         return Within(day.solar, {4, 5}, {4, 7});
     }},
    {劳动节,
     [](const Day& day) {
         return Within(day.solar, {5, 1}, {5, 3});
     }},
    {儿童节,
     [](const Day& day) {
         return Within(day.solar, {6, 1}, {6, 3});
     }},
    {暑假,
     [](const Day& day) {
         return Within(day.solar, {6, 29}, {9, 1});
     }},
    {国庆节,
     [](const Day& day) {
         return Within(day.solar, {10, 1}, {10, 7});
     }},
    {周末,
     [](const Day& day) {
         // Last, so that a Saturday in July is 暑假 and not 周末.
         return day.weekday == DayOfWeek::Saturday || day.weekday == DayOfWeek::Sunday;
     }},
};

} // namespace

void Describe(Engine::TypeBuilder<ChineseHoliday>& type) {
    type.Enumerator("无", 无).Enumerator("元旦", 元旦).Enumerator("清明节", 清明节);
    type.Enumerator("劳动节", 劳动节).Enumerator("儿童节", 儿童节).Enumerator("端午节", 端午节);
    type.Enumerator("暑假", 暑假).Enumerator("中秋节", 中秋节).Enumerator("国庆节", 国庆节);
    type.Enumerator("寒假_春节", 寒假_春节).Enumerator("周末", 周末);
}

ChineseHoliday HolidayUtil::GetHoliday(DateTime date) {
    const ChineseLunisolarCalendar lunar(date);
    const Day day{{date.Month(), date.Day()}, {lunar.Month(), lunar.Day()}, date.DayOfWeek()};
    for (const Rule& rule : HolidayRules) {
        if (rule.holds(day)) return rule.holiday;
    }
    return 无;
}

bool HolidayUtil::ComplexMatch(DateTime date,
                               const std::function<void(bool, ChineseHoliday)>& matchResult) {
    // Checked first, so a missing callback is reported even for a date that the calendar would
    // reject.
    if (!matchResult) throw Engine::NullReferenceError("ComplexMatch needs a callback");
    const ChineseHoliday holiday = GetHoliday(date);
    // The callback also runs when nothing was found, with false and 无.
    matchResult(holiday != 无, holiday);
    return holiday != 无;
}

} // namespace Zandrel::Orvo

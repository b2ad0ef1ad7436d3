/*
 * Checks the lunisolar calendar and the holiday lookup. Known dates are compared with their
 * Chinese names, then a walk through the supported range compares each day with the one before,
 * which finds wrong month lengths or misplaced leap months that a few samples would miss. The
 * holiday cases pair a date with the name of the enumerator expected for it.
 */
#include "framework/calendar/chinese_lunisolar_calendar.h"
#include "framework/calendar/holiday_util.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

ChineseLunisolarCalendar On(int year, int month, int day, int hour = 0, int minute = 0) {
    return ChineseLunisolarCalendar({year, month, day, hour, minute});
}

TEST(ChineseLunisolarCalendar, NamesDates) {
    EXPECT_EQ(On(2024, 2, 10).DateInChinese(), "农历二零二四年正月初一");
    // 2020 repeats its fourth month: 22 May is day 30 of the ordinary one, 23 May is day 1 of the
    // leap one, and the fifth month follows only after that.
    EXPECT_EQ(On(2020, 5, 22).DateInChinese(), "农历二零二零年四月三十");
    EXPECT_EQ(On(2020, 5, 23).DateInChinese(), "农历二零二零年闰四月初一");
    EXPECT_EQ(On(2020, 7, 13).DateInChinese(), "农历二零二零年五月廿三");
    EXPECT_EQ(On(2024, 1, 20).DateInChinese(), "农历二零二三年腊月初十");

    EXPECT_EQ(On(2024, 2, 10).GanZhiDateString(), "甲辰年丙寅月甲辰日");
    EXPECT_EQ(On(2024, 1, 20).GanZhiDateString(), "癸卯年乙丑月癸未日");
    EXPECT_EQ(On(1899, 12, 21).GanZhiDayString(), "癸亥日");
    // The animal goes by the Gregorian year 2024, although the lunar year on this day is still 癸卯.
    // Animal() counts from 1, so 12 is the end of the cycle.
    EXPECT_EQ(On(2024, 1, 20).AnimalString(), "龙");
    EXPECT_EQ(On(1899, 6, 1).Animal(), 12);

    EXPECT_EQ(On(2024, 2, 10, 12, 30).HourInChinese(), "庚午");
    EXPECT_EQ(On(2024, 2, 10, 23, 0).HourInChinese(), "乙亥");
    // 23:30 already counts as 子 but takes its stem from the 甲 day that is ending, which gives 甲子.
    // Midnight belongs to the next day and gives 丙子.
    EXPECT_EQ(On(2024, 2, 10, 23, 30).HourInChinese(), "甲子");
    EXPECT_EQ(On(2024, 2, 11).HourInChinese(), "丙子");

    EXPECT_EQ(On(2024, 2, 4).ChineseTwentyFourDay(), "立春");
    EXPECT_EQ(On(2024, 12, 21).ChineseTwentyFourDay(), "冬至");
    EXPECT_EQ(On(2024, 3, 11).ChineseTwentyFourDay(), "");
}

TEST(ChineseLunisolarCalendar, EveryDayOfItsRangeFollowsTheOneBefore) {
    ChineseLunisolarCalendar previous = On(1888, 2, 12);
    int leapMonths = 0;
    while (previous.OriginDateTime() < DateTime(2111, 12, 31)) {
        const ChineseLunisolarCalendar next(previous.OriginDateTime().AddDays(1));
        const bool opensMonth = next.Day() == 1;
        const bool advances = opensMonth && !next.IsLeapMonth();
        ASSERT_TRUE(opensMonth ? previous.Day() >= 29 : next.Day() == previous.Day() + 1);
        // A leap month repeats the number of the month before it, so the number moves on only when
        // an ordinary month opens, with 12 followed by 1.
        ASSERT_EQ(next.Month(), advances ? previous.Month() % 12 + 1 : previous.Month())
            << next.OriginDateTime().ToString();
        leapMonths += opensMonth && next.IsLeapMonth();
        previous = next;
    }
    EXPECT_EQ(leapMonths, 82);
    EXPECT_THROW(On(1888, 2, 11), ChineseLunisolarCalendarException);
    EXPECT_THROW(On(2112, 1, 1), ChineseLunisolarCalendarException);
}

TEST(HolidayUtil, TheFirstRuleThatHoldsWins) {
    // Dates that satisfy two rules pin down the order: 1 October 2020 is 中秋节 as well as the start
    // of 国庆节, and 1 June 2024 is a Saturday, yet 儿童节 beats 周末.
    const std::pair<DateTime, std::string> cases[] = {
        {{2025, 1, 14}, "无"},     {{2025, 1, 15}, "寒假_春节"}, {{2025, 2, 12}, "寒假_春节"},
        {{2025, 2, 13}, "无"},     {{2024, 6, 10}, "端午节"},    {{2024, 9, 17}, "中秋节"},
        {{2020, 10, 1}, "中秋节"}, {{2024, 10, 5}, "国庆节"},    {{2024, 1, 1}, "元旦"},
        {{2024, 4, 6}, "清明节"},  {{2024, 5, 3}, "劳动节"},     {{2024, 6, 1}, "儿童节"},
        {{2024, 6, 29}, "暑假"},   {{2024, 9, 1}, "暑假"},       {{2024, 9, 2}, "无"},
        {{2024, 3, 9}, "周末"},
    };
    for (const auto& [date, name] : cases) {
        EXPECT_EQ(Engine::EnumName(HolidayUtil::GetHoliday(date)), name) << date.ToString();
    }
    EXPECT_THROW(HolidayUtil::ComplexMatch({2024, 3, 9}, {}), Engine::NullReferenceError);
}

} // namespace
} // namespace Zandrel::Orvo

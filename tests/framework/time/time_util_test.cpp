/*
 * Checks time stamps and dates against fixed values, setting TZ so that the machine's own zone
 * plays no part.
 */
#include "framework/time/time_util.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

TEST(TimeUtil, StampsUseTheOffsetInForceAtTheirDate) {
    // Checked with `TZ=... date -d ... +%s`.
    const std::tuple<const char*, DateTime, std::uint32_t> cases[] = {
        {"UTC", {1970, 1, 1, 0, 0, 10}, 10},
        {"UTC", {2106, 2, 7, 6, 28, 15}, 4294967295},
        {"Asia/Shanghai", {1970, 1, 1, 8}, 0},
        {"Europe/Berlin", {2024, 1, 15, 12}, 1705316400},
        {"Europe/Berlin", {2024, 7, 15, 12}, 1721037600},
        {"Europe/Berlin", {2024, 3, 31, 1, 30}, 1711845000},
        {"America/New_York", {2024, 3, 10, 3, 30}, 1710055800},
    };
    // Berlin's noon is 11:00 UTC in January but 10:00 UTC in July, so one fixed offset cannot pass
    // both.
    for (const auto& [zone, date, stamp] : cases) {
        setenv("TZ", zone, 1);
        // The extra 0.7 seconds are cut off, not rounded up.
        EXPECT_EQ(TimeUtil::ToTimeStamp(date.AddSeconds(0.7)), stamp) << date.ToString();
        EXPECT_EQ(TimeUtil::TimeStampFromString(std::to_string(stamp)).ToString(), date.ToString());
    }
    EXPECT_THROW(TimeUtil::TimeStampFromString("-1"), Engine::OverflowError);
}

TEST(DateTime, FollowsTheWallClockAndRefusesDatesThatDoNotExist) {
    setenv("TZ", "Asia/Shanghai", 1);
    // This moment is 17:00 UTC on 28 February; only with Shanghai's eight hours does it become
    // 01:00 on the 29th.
    Engine::WallClock::Set([] { return 1709139600.25; });
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 2, 29, 1).AddSeconds(0.25));
    EXPECT_EQ(DateTime::Today().DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_THROW(DateTime(2023, 2, 29), Engine::RangeError);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), Engine::RangeError);
}

} // namespace
} // namespace Zandrel::Orvo

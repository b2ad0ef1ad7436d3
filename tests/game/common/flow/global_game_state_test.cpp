/*
 * Tests the progress that GlobalGameState keeps in the preferences: flags, and texts of four
 * numbers joined by bars, one for each activity. The tests write through the class and read the
 * raw text, or the other way round, and reload the preferences to prove that values were stored.
 * The last one starts PreLoadingManager, which repairs texts that cannot be read.
 */
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_managers.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

namespace Preferences = Engine::Preferences;
using State = GlobalGameState;

constexpr auto kPlayTimes = "SCENEPLAYTIMEKEY";
constexpr auto kVisits = "SUBSCENEENTERCOUNTKEY";

TEST(GlobalGameState, ProgressSurvivesARestart) {
    EXPECT_FALSE(State::IsHasGuide());
    EXPECT_TRUE(State::IsFirstEnteringMainSceneMicrophone());
    // After these calls the getters answer the opposite of what was passed in.
    State::SetIsHasGuide(false);
    State::SetIsFirstEnteringMainSceneMicrophone(true);
    // An index outside 0 to 3 goes to the nearest slot: -1 counts for the first, and 7 below for
    // the last.
    State::SetSubSceneEnterCount(-1, 3);
    State::SetScenePlayTime(0, 11);
    State::SetScenePlayTime(1, 10);
    // Time is stored as whole rounds, with the rest cut off: 10.009 becomes 10.
    State::SetScenePlayTime(2, 11.47f); // 10.009 rounds of the lab
    State::SetScenePlayTime(7, 2.9f);
    Preferences::Reload();
    EXPECT_TRUE(State::IsHasGuide());
    EXPECT_FALSE(State::IsFirstEnteringMainSceneMicrophone());
    EXPECT_EQ(Preferences::GetString(kPlayTimes), "6|9|10|2");
    EXPECT_EQ(Preferences::GetString(kVisits), "3|0|0|0");
}

TEST(GlobalGameState, RankingPutsUnplayedActivitiesFirst) {
    // This is no plain ascending sort: in the last row the 6 of activity 3 comes before the 4 of
    // activity 0. Among equals the later index goes first, but four zeros keep their order.
    const std::pair<const char*, std::vector<int>> cases[] = {{"0|0|0|0", {0, 1, 2, 3}},
                                                              {"10|0|30|0", {3, 1, 0, 2}},
                                                              {"5|3|0|0", {3, 2, 1, 0}},
                                                              {"1|1|2|0", {3, 1, 0, 2}},
                                                              {"4|-7|9|6", {1, 3, 0, 2}}};
    for (const auto& [times, order] : cases) {
        Preferences::SetString(kPlayTimes, times);
        State::RecalculateSceneRankingBasedOnPlayTime();
        EXPECT_EQ(State::sceneOrderIndex, order) << times;
    }
}

TEST(GlobalGameState, ShortTextsCountAsZeroAndTimeSaturates) {
    Preferences::SetString(kVisits, "4");
    EXPECT_EQ(State::GetSubSceneEnterCount(3), 0);
    State::SetSubSceneEnterCount(2, 1);
    EXPECT_EQ(Preferences::GetString(kVisits), "4|0|1|0");
    Preferences::SetString(kPlayTimes, "2147483640");
    State::SetScenePlayTime(0, 100);
    EXPECT_EQ(Preferences::GetString(kPlayTimes), "2147483647|0|0|0");
}

TEST(GlobalGameState, StartUpMendsPartsThatAreNoNumbers) {
    Preferences::SetString(kPlayTimes, "7|x||99999999999");
    Preferences::SetInt(kVisits, 5);
    // The first part is a good 7, yet reading it throws, because a bad part elsewhere spoils the
    // whole text.
    EXPECT_THROW(State::GetScenePlayTime(0), Engine::FormatError);
    Testing::Spawn<PreLoadingManager>();
    EXPECT_EQ(Preferences::GetString(kPlayTimes), "7|0|0|0");
    EXPECT_EQ(State::GetSubSceneEnterCount(0), 0);
}

} // namespace
} // namespace Vodevez3::Common

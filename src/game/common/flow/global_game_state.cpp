/*
 * Keeps counts and guide marks in the preference store and ranks the four activities by how long
 * each has been played. Play times and visits are each one string of numbers parted by "|", in the
 * order of the activity numbers; reading pads it, and writing one entry stores the whole string
 * again. `ScenePlaytimeCounter` feeds both when its scene is destroyed, and the ranking later
 * works from the play times through the shared `scenePlayTime` array.
 */
#include "game/common/flow/global_game_state.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "framework/text/parse.h"
#include "framework/text/string_extension.h"
#include "game/common/analytics/data_collection.h"

namespace Vodevez3::Common {
namespace {

namespace Preferences = Engine::Preferences;

// For this key and the next, being present is the whole answer and the stored number is never
// looked at. They must not go through `ReadCount`, which creates a missing key and so would change
// the answer by asking.
constexpr auto kTourStarted = "佩洛家喂食引导";
constexpr auto kMicrophoneGuideSeen = "佩洛家麦克风引导";
constexpr auto kHubEntries = "MAINSCENEENTERCOUNT";
constexpr auto kUserGuideComplete = "FIRSTTIMEUSERGUIDECOMPLETE";
constexpr auto kMicrophoneRequests = "MICROPHONEREQUESTENTERCOUNT";
constexpr auto kPlayButtonClicks = "PLAYBUTTONCLICKTIMEKEY";
constexpr auto kBoatClicks = "CLICKONFLOATINGBOATCOUNTKEY";
constexpr auto kPlayTimes = "SCENEPLAYTIMEKEY";
constexpr auto kVisits = "SUBSCENEENTERCOUNTKEY";
// One part for each activity. Another activity would need a part here, an entry in `kRoundLengths`
// and `kPageNames`, and a place in the list that the ranking starts from.
constexpr auto kAllZero = "0|0|0|0";

constexpr int kLastActivity = GlobalGameState::kActivityCount - 1;
/// How long a round of each activity takes, in rounds of the magic lab.
constexpr std::array kRoundLengths = {1.833f, 1.0625f, 1.146f, 1.0f};
constexpr std::array kPageNames = {"涂色页面", "种植页面", "换装页面", "魔法实验室"};

int Clamped(int activity) { return std::clamp(activity, 0, kLastActivity); }

int ReadCount(const char* key) {
    if (!Preferences::Has(key)) Preferences::SetInt(key, 0);
    return Preferences::GetInt(key);
}

/// At least one part for each activity.
std::vector<std::string> ReadParts(const char* key) {
    // The padding is not stored: "5|2" is read as 5, 2, 0, 0 and stays "5|2" until a setter writes
    // it. Parts beyond the fourth are kept. Nothing is parsed here, so damaged text gets through
    // to `RepairStatistics` without an exception.
    auto parts = Zandrel::StringExtension::Split(Preferences::GetString(key, kAllZero), '|');
    while (std::ssize(parts) <= kLastActivity) parts.emplace_back("0");
    return parts;
}

std::string Joined(const auto& parts) { return fmt::format("{}", fmt::join(parts, "|")); }

} // namespace

bool GlobalGameState::IsHasGuide() { return Preferences::Has(kTourStarted); }
void GlobalGameState::SetIsHasGuide(bool) { Preferences::SetInt(kTourStarted, 1); }

bool GlobalGameState::IsFirstEnteringMainSceneMicrophone() {
    return !Preferences::Has(kMicrophoneGuideSeen);
}

void GlobalGameState::SetIsFirstEnteringMainSceneMicrophone(bool) {
    Preferences::SetInt(kMicrophoneGuideSeen, 1);
}

// Unlike the guide marks above, this needs the value, since the first reading stores a 0 under the
// key.
bool GlobalGameState::IsFirstTimeUserGuideComplete() { return ReadCount(kUserGuideComplete) != 0; }

void GlobalGameState::SetFirstTimeUserGuideToComplete() {
    Preferences::SetInt(kUserGuideComplete, 1);
    Preferences::Save();
}

int GlobalGameState::GetMainSceneEnterTime() { return ReadCount(kHubEntries); }
void GlobalGameState::SetMainSceneEnterTime(int count) { Preferences::SetInt(kHubEntries, count); }

int GlobalGameState::GetMicrophoneRequestEnterTime() { return ReadCount(kMicrophoneRequests); }

void GlobalGameState::SetMicrophoneRequestEnterTime(int count) {
    Preferences::SetInt(kMicrophoneRequests, count);
    Preferences::Save();
}

int GlobalGameState::GetPlayButtonClickCount() { return ReadCount(kPlayButtonClicks); }

void GlobalGameState::SetPlayButtonClickCount(int count) {
    Preferences::SetInt(kPlayButtonClicks, count);
}

int GlobalGameState::GetClickOnFloatingBoatCount() { return ReadCount(kBoatClicks); }

void GlobalGameState::SetClickOnFloatingBoatCount(int count) {
    Preferences::SetInt(kBoatClicks, count);
}

int GlobalGameState::GetScenePlayTime(int activity) {
    if (!Preferences::Has(kPlayTimes)) {
        Preferences::SetString(kPlayTimes, kAllZero);
        Preferences::Save();
    }
    const auto parts = ReadParts(kPlayTimes);
    // Every call refills the whole array, whichever activity is asked for, and other methods rely
    // on that. A part that fails to parse throws from the loop and leaves the later entries at 0.
    scenePlayTime = {};
    for (int i = 0; i < kActivityCount; ++i)
        scenePlayTime[i] = std::max(0, Zandrel::Text::ParseInt(parts[i]));
    return scenePlayTime[Clamped(activity)];
}

void GlobalGameState::SetScenePlayTime(int activity, float seconds) {
    using Limits = std::numeric_limits<int>;
    activity = Clamped(activity);
    // 100 seconds of activity 0 count as 100 / 1.833 = 54.55, and of activity 3 as 100. The call
    // to `GetScenePlayTime` also loads the other three times, which are written back with this one
    // below.
    const double sum = double{seconds / kRoundLengths[activity]} + GetScenePlayTime(activity);
    // The fraction is dropped, so 54.55 on top of a stored 10 is kept as 64. The clamp has to come
    // before the cast, because converting a double outside the range of int is undefined.
    scenePlayTime[activity] =
        static_cast<int>(std::clamp<double>(sum, Limits::min(), Limits::max()));
    Preferences::SetString(kPlayTimes, Joined(scenePlayTime));
    Preferences::Save();
}

int GlobalGameState::GetSubSceneEnterCount(int activity) {
    if (!Preferences::Has(kVisits)) Preferences::SetString(kVisits, kAllZero);
    return Zandrel::Text::ParseInt(ReadParts(kVisits)[Clamped(activity)]);
}

void GlobalGameState::SetSubSceneEnterCount(int activity, int count) {
    auto parts = ReadParts(kVisits);
    // Only this part changes; the others go back as the text they were, without being parsed.
    parts[Clamped(activity)] = std::to_string(count);
    Preferences::SetString(kVisits, Joined(parts));
}

void GlobalGameState::RepairStatistics() {
    for (const char* key : {kPlayTimes, kVisits}) {
        auto parts = ReadParts(key);
        for (std::string& part : parts) {
            // A negative number passes as valid and stays; `GetScenePlayTime` reads it as 0.
            if (Zandrel::Text::TryParseInt(part)) continue;
            Engine::Log::Warning(fmt::format("{} held \"{}\" for a number", key, part));
            part = "0";
            // Written only when a part was replaced: "3|x|5|0" becomes "3|0|5|0", while a sound
            // string is not touched.
            Preferences::SetString(key, Joined(parts));
        }
    }
}

void GlobalGameState::RecalculateSceneRankingBasedOnPlayTime() {
    currentPushSceneIndex = 0;
    // `order` is a reference, so the swaps below rearrange `sceneOrderIndex` itself.
    auto& order = sceneOrderIndex = {0, 1, 2, 3};
    // Called for its side effect of filling `scenePlayTime`, which `timeAt` reads; the result is
    // not needed.
    GetScenePlayTime(0);
    const auto timeAt = [&](int rank) { return scenePlayTime[order[rank]]; };

    // An exchange sort, which settles ties differently from a stable one.
    for (int i = 0; i < kLastActivity; ++i) {
        for (int k = i + 1; k <= kLastActivity; ++k) {
            if (timeAt(i) < timeAt(k)) std::swap(order[i], order[k]);
        }
    }
    Engine::Log::Info("PlayTime: " + Joined(scenePlayTime));
    Engine::Log::Info("SceneOrder: " + Joined(order));

    // Brings unplayed activities to the front by swapping from both ends, which can disturb the
    // order of the played ones. Times of 5, 0, 9 and 2 sort to the order 2, 0, 3, 1; swapping the
    // ends then gives 1, 0, 3, 2. The bounds are tested before `timeAt`, as one of the indexes
    // runs off its end when all the times are zero or none is.
    for (int i = 0, j = kLastActivity; i < j; ++i, --j) {
        while (i <= kLastActivity && timeAt(i) == 0) ++i;
        while (j >= 0 && timeAt(j) != 0) --j;
        if (i < j) std::swap(order[i], order[j]);
    }
    Engine::Log::Info("SceneOrder: " + Joined(order));
}

// Sets back the hub entries, microphone requests, play times and play button clicks. Visits, boat
// clicks and the guide marks keep their values.
void GlobalGameState::ClearAllPlayerPrefs() {
    Engine::Log::Info("Clear all player prefs");
    SetMainSceneEnterTime(0);
    SetMicrophoneRequestEnterTime(0);
    Preferences::SetString(kPlayTimes, kAllZero);
    SetPlayButtonClickCount(0);
}

void ScenePlaytimeCounter::Describe(Engine::TypeBuilder<ScenePlaytimeCounter>& type) {
    type.Field("sceneID", &ScenePlaytimeCounter::sceneID)
        .Field("sceneName", &ScenePlaytimeCounter::sceneName);
}

void ScenePlaytimeCounter::NameScene() {
    // A name that is already set stays. A number below 0 or above 3 takes the last page name.
    if (sceneName.empty()) sceneName = kPageNames[sceneID < 0 ? kLastActivity : Clamped(sceneID)];
}

void ScenePlaytimeCounter::OnDestroy() {
    const auto seconds = static_cast<float>(Engine::Time::SinceSceneLoad());
    Engine::Log::Info(fmt::format("time since level load = {}", seconds));
    GlobalGameState::SetScenePlayTime(sceneID, seconds);
    const int visits = GlobalGameState::GetSubSceneEnterCount(sceneID);
    // At the largest int the count stays where it is, since adding 1 would overflow.
    if (visits < std::numeric_limits<int>::max())
        GlobalGameState::SetSubSceneEnterCount(sceneID, visits + 1);
    NameScene();

    using enum DataCollectionType;
    // Goes out in addition to the general event below. The click count is only read here, so this
    // is sent at each closing for as long as the count is exactly 1.
    if (GlobalGameState::GetClickOnFloatingBoatCount() == 1)
        DataCollection::SendEvent(Main_UserClickOnBackButtonInSubScenes_FirstTime);
    DataCollection::SendEvent(Main_UserClickOnBackButtonInSubScenes);
}

} // namespace Vodevez3::Common

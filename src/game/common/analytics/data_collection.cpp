/*
 * Turns what happens in the game into analytics calls, each tagged with the child's age bucket.
 * DataManager looks a scene up in a fixed table and passes the matching page or event to
 * DataCollection, which takes an event's name from its enumerator's description and calls
 * Analytics. Timed scenes go through a begin and an end call that build the same name separately,
 * so both must be given the same scene text. Nothing is remembered between calls: the age is asked
 * for afresh each time, and every send finishes with a debug echo.
 */
#include "game/common/analytics/data_collection.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "framework/platform/basic_entry.h"
#include "game/common/analytics/window_debug.h"
#include "game/common/extensions.h"
#include "product/account/parents.h"
#include "product/analytics/analytics.h"

namespace Vodevez3::Common {
namespace {

using Zandrel::Product::Analytics;
using enum DataCollectionType;

constexpr auto kScenePrefix = "场景时长-";
// Repeats the text of kScenePrefix, so the feeding activity's page is timed as "场景时长-佩洛乐园-涂色页面". A
// change to one prefix does not reach the other.
constexpr auto kRecordPrefix = "场景时长-佩洛乐园-";
constexpr int kOldestBucket = 5;

// Ties a scene to the page name under which its time is measured and to the event that
// SendSecondDataManage sends for it.
struct Activity {
    SceneName scene;
    const char* page;
    DataCollectionType started;
};

// A scene without a row here is skipped by the three DataManager methods that take a scene. A new
// activity needs its row, or it goes unreported without any error.
constexpr Activity kActivities[] = {
    {SceneName::喂食场景, "涂色页面", SecondScene_FinshFeedScene},
    {SceneName::换装场景, "换装页面", SecondScene_FinshDressScene},
    {SceneName::种花场景, "种植页面", SecondScene_FinshPlantScene},
    {SceneName::魔法实验室, "魔法实验室", SecondScene_FinshMagicScene},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null when the
// scene has no row. Callers test for null before they use it.
const Activity* Find(SceneName scene) {
    for (const Activity& activity : kActivities) {
        if (activity.scene == scene) return &activity;
    }
    return nullptr;
}

// Starts the timed event and the page view under one name. EndPage has to receive exactly the same
// name, as the name is all that links the two calls.
void BeginPage(const std::string& name) {
    Analytics::EventBegin(name, DataCollection::GetAgeData(), false);
    Analytics::PageBegin(name);
}

// Reads the age again instead of keeping the one from BeginPage, so the two calls carry different
// tags if the age is changed in between.
void EndPage(const std::string& name) {
    Analytics::EventEnd(name, DataCollection::GetAgeData(), false);
    Analytics::PageEnd(name);
}

} // namespace

void Describe(Engine::TypeBuilder<DataCollectionType>& type) {
// The # operator turns the enumerator into its own name, so each row registers name, value and
// description together. Renaming an enumerator changes the registered name but leaves the
// description, under which the event is sent, as it was.
#define EVENT(member, eventName) type.Enumerator(#member, member, eventName)
    EVENT(Main_ClickPlayButtonFirstTime, "tavrim001");
    EVENT(Main_SecondEnterScene_PresentEnter, "tavrim002");
    EVENT(Main_SecondEnterScene_ClickPresent, "tavrim003");
    EVENT(Main_UserGuideMain_Enter, "tavrim004");
    EVENT(Main_ClickOnPello, "tavrim005");
    EVENT(Main_ClickOnTreasureBox, "tavrim006");
    EVENT(Main_ClickOnMicrohpone, "tavrim007");
    // The numbers do not follow the order of the rows, so a description cannot be worked out from
    // an enumerator's position.
    EVENT(Main_ClickOnBoat_FirstTime, "tavrim012");
    EVENT(Main_ClickOnBoat_SceneName, "tavrim009");
    EVENT(Main_ClickOnBoat_NonMicrophoneMode, "tavrim008");
    EVENT(Main_ClickOnBoat_MicrophoneMode, "tavrim011");
    EVENT(Main_UserClickOnBackButtonInSubScenes_FirstTime, "tavrim013");
    EVENT(Main_UserClickOnBackButtonInSubScenes, "tavrim014");
    EVENT(Feed_Color, "tavrim019");
    EVENT(Feed_FirstTimeExitScene, "tavrim023");
    EVENT(Feed_ThirdTimeExitScene, "tavrim027");
    EVENT(Seed_FirstTimeExitScene, "tavrim022");
    EVENT(Seed_ThirdTimeExitScene, "tavrim026");
    EVENT(Dress_FirstEnter_RabbitDress, "tavrim015");
    EVENT(Dress_FirstEnter_RabbitDress_Bird, "tavrim016");
    EVENT(Dress_FirstEnter_FrogDress, "tavrim017");
    EVENT(Dress_FirstEnter_FrogDress_Frog, "tavrim018");
    EVENT(Dress_FirstTimeExitScene, "tavrim020");
    EVENT(Dress_ThirdTimeExitScene, "tavrim024");
    EVENT(Magic_FirstTimeExitScene, "tavrim021");
    EVENT(Magic_ThirdTimeExitScene, "tavrim025");
    EVENT(Loading, "loading页面");
    EVENT(ScenePlayTime, "场景时长");
    EVENT(SceneMic, "麦克风");
    EVENT(ClickPlayButton, "tavrim030");
    EVENT(Main_ClickEnterFeed, "tavrim031");
    EVENT(Main_ClickEnterDress, "tavrim032");
    EVENT(Main_ClickEnterPlant, "tavrim033");
    EVENT(Main_ClickEnterMagic, "tavrim034");
    EVENT(Main_HasPushedScene, "tavrim035");
    EVENT(Main_ClickCorrectScene, "tavrim036");
    EVENT(SecondScene_FinshAllScenenNum, "tavrim041");
    EVENT(SecondScene_FinshFeedScene, "tavrim037");
    EVENT(SecondScene_FinshDressScene, "tavrim038");
    EVENT(SecondScene_FinshPlantScene, "tavrim039");
    EVENT(SecondScene_FinshMagicScene, "tavrim040");
    EVENT(SecondScene_Feed, "tavrim042");
    EVENT(SecondScene_Dress, "tavrim043");
    EVENT(SecondScene_Plant, "tavrim044");
    EVENT(SecondScene_Magic, "tavrim045");
#undef EVENT
}

void DataCollection::SendEvent(DataCollectionType type) {
    Analytics::Event(Extensions::ToDescription(type), GetAgeData(), false, false);
    PrintDebug(type, "");
}

void DataCollection::SendEvent(DataCollectionType type, const std::string& label) {
    Analytics::Attributes attributes;
    // The age bucket is the attribute's key and the label its value, for example "3-4周岁" = label.
    // The overload without a label passes the bucket by itself.
    attributes[GetAgeData()] = label;
    Analytics::Event(Extensions::ToDescription(type), attributes, false, false);
    PrintDebug(type, label);
}

void DataCollection::SendEventSceneBegin(const std::string& scene) {
    BeginPage(kScenePrefix + scene);
    PrintDebug(ScenePlayTime, scene + "场景进入");
}

void DataCollection::SendEventSceneEnd(const std::string& scene) {
    EndPage(kScenePrefix + scene);
    PrintDebug(ScenePlayTime, scene + "场景离开");
}

void DataCollection::SendEventSceneBeginRecord(const std::string& scene) {
    Engine::Log::Error("123" + scene);
    BeginPage(kRecordPrefix + scene);
    PrintDebug(ScenePlayTime, kRecordPrefix + scene + "开始");
}

void DataCollection::SendEventSceneEndRecord(const std::string& scene) {
    EndPage(kRecordPrefix + scene);
    PrintDebug(ScenePlayTime, kRecordPrefix + scene + "结束");
}

// Gives one bucket a year up to age 5: 3 becomes "3-4周岁" and 5 becomes "5-6周岁", while 6 and above
// share "6+周岁". A negative age becomes "null周岁", so callers always get some text to tag with.
std::string DataCollection::GetAgeData() {
    const int age = Zandrel::Product::ParentCenterData::QuibAge();
    if (age < 0) return "null周岁";
    if (age > kOldestBucket) return "6+周岁";
    return fmt::format("{}-{}周岁", age, age + 1);
}

void DataCollection::PrintDebug(DataCollectionType type, const std::string& data) {
    // Leaves before the line is put together, so other builds neither format it nor create the
    // on-screen window. The analytics call has already been made by then.
    if (!Zandrel::Orvo::BasicEntry::IsDebugBuild()) return;
    const auto line = fmt::format("{} {} {}", Extensions::ToDescription(type), GetAgeData(), data);
    WindowDebug::Instance()->WinDebug(line);
    Engine::Log::Info(line);
}

// Opens the timing that SendDataLoadingSceneEnd closes. Both find the page through the same row,
// which keeps the two names equal.
void DataManager::SendDataLoadingScene(SceneName scene) {
    if (const auto* activity = Find(scene))
        DataCollection::SendEventSceneBeginRecord(activity->page);
}

void DataManager::SendDataLoadingSceneEnd(SceneName scene) {
    if (const auto* activity = Find(scene)) DataCollection::SendEventSceneEndRecord(activity->page);
}

// Sends a single event with no duration. For 种花场景 that is SecondScene_FinshPlantScene, described
// as "tavrim039".
void DataManager::SendSecondDataManage(SceneName scene) {
    if (const auto* activity = Find(scene)) DataCollection::SendEvent(activity->started);
}

void DataManager::SendCustomCollectionPoints(DataCollectionType type) {
    DataCollection::SendEvent(type);
}

void DataManager::SendCompleteOneCircle() {
    DataCollection::SendEvent(SecondScene_FinshAllScenenNum);
}

} // namespace Vodevez3::Common

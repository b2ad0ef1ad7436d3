/*
 * Checks the analytics calls that reach the host, and the debug window that echoes them. The
 * fixture pins the clock and installs the host; each test then sends events or scene changes and
 * takes the calls traced since it last looked.
 */
#include "game/common/analytics/data_collection.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/common/analytics/window_debug.h"
#include "host/host.h"
#include "product/account/parents.h"
#include "support/world.h"

namespace Vodevez3::Common {
namespace {

using enum DataCollectionType;
using Zandrel::Product::ParentCenterData;
using Texts = std::vector<std::string>;

class Reporting : public testing::Test {
protected:
    Reporting() {
        // Ages are computed from the current time, so a fixed clock keeps the birthdays below in
        // the same bucket whenever the tests run.
        Engine::WallClock::Set([] { return 1718452800.0; }); // 2024-06-15
        Host::Install();
    }

    /// The host calls since the last time, less the questions about the child's birthday.
    Texts TakeSent() {
        Texts sent = Testing::Traced(Engine::TraceKind::Host);
        // Drops the calls already taken and remembers the new total: with taken at 3 and 5 traced,
        // 2 remain and taken becomes 5. The birthday questions must be filtered out afterwards,
        // because taken counts unfiltered calls.
        sent.erase(sent.begin(), sent.begin() + std::exchange(taken, sent.size()));
        std::erase_if(sent, [](const auto& call) { return call.starts_with("openProtocol"); });
        return sent;
    }

    std::size_t taken = 0;
};

TEST_F(Reporting, EventsCarryTheAgeBucket) {
    ParentCenterData::SetBirthday("20210110");
    DataCollection::SendEvent(Main_ClickOnPello);
    EXPECT_EQ(TakeSent(), Texts{R"(sendEventUMeng("tavrim005", "3-4周岁", false))"});
    ParentCenterData::SetBirthday("20170110");
    // The extra text changes the host call from sendEventUMeng to sendEventWithMap.
    DataCollection::SendEvent(Main_ClickOnBoat_SceneName, "种植");
    EXPECT_EQ(TakeSent(), Texts{R"(sendEventWithMap("tavrim009", "6+周岁", "种植", false))"});
}

TEST_F(Reporting, ActivityBeginsAndEndsAnEventAndAPageOfOneName) {
    DataManager::SendDataLoadingScene(SceneName::喂食场景);
    DataManager::SendDataLoadingSceneEnd(SceneName::喂食场景);
    // The main scene adds nothing, so the four distinct calls come from the start and end of the
    // activity.
    DataManager::SendDataLoadingScene(SceneName::主场景);
    const Texts sent = TakeSent();
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), 4u);
    for (const auto& call : sent)
        EXPECT_NE(call.find("\"场景时长-佩洛乐园-涂色页面\""), call.npos) << call;
}

TEST_F(Reporting, EachActivityStartsWithAnEventAndAPageOfItsOwn) {
    ParentCenterData::SetBirthday("20210110");
    const std::tuple<SceneName, const char*, const char*> activities[] = {
        {SceneName::喂食场景, "tavrim037", "涂色页面"},
        {SceneName::换装场景, "tavrim038", "换装页面"},
        {SceneName::种花场景, "tavrim039", "种植页面"},
        {SceneName::魔法实验室, "tavrim040", "魔法实验室"},
    };
    for (const auto& [scene, event, page] : activities) {
        DataManager::SendSecondDataManage(scene);
        DataManager::SendDataLoadingScene(scene);
        const Texts sent = TakeSent();
        // Stops here on a wrong count, since the lines below index the first call and slice off
        // the rest.
        ASSERT_EQ(sent.size(), 3u) << page;
        EXPECT_EQ(sent[0], fmt::format(R"(sendEventUMeng("{}", "3-4周岁", false))", event));
        for (const auto& call : std::span(sent).subspan(1))
            EXPECT_NE(call.find(fmt::format("\"场景时长-佩洛乐园-{}\"", page)), call.npos) << call;
    }
    // Neither of these scenes is an activity, so both calls stay silent.
    for (const SceneName scene : {SceneName::主场景, SceneName::None}) {
        DataManager::SendSecondDataManage(scene);
        DataManager::SendDataLoadingScene(scene);
    }
    EXPECT_EQ(TakeSent(), Texts{});
}

TEST_F(Reporting, OnlyADebugBuildEchoesAndKeepsElevenLines) {
    // Outside a debug build, sending must not even create the debug window.
    DataCollection::SendEvent(Feed_Color, "unseen");
    EXPECT_EQ(Engine::SceneObject::FindOfType<WindowDebug>(), nullptr);
    Engine::Application::Facts().isDebugBuild = true;
    // Twelve events overflow the eleven lines kept: "1" is dropped and the text runs from 2 to 12.
    // No birthday is set here, and the lines show the lowest age bucket.
    for (int i = 1; i <= 12; ++i) DataCollection::SendEvent(Feed_Color, std::to_string(i));
    const std::string shown = WindowDebug::Instance()->m_debug;
    EXPECT_TRUE(shown.starts_with("tavrim019 0-1周岁 2\n")) << shown;
    EXPECT_TRUE(shown.ends_with(" 12\n"));
}

} // namespace
} // namespace Vodevez3::Common

/*
 * Drives scene changes through an in-between scene and its loading screen, and checks what stands
 * in the world after each frame. The fixture registers four scenes whose one object bears the
 * scene's own name, so a list of root names tells which scenes are up. LoadScene only starts a
 * change; frames have to run before it shows, which Stages does while it records. The tests cover
 * the normal path, the choice of loading screen, competing calls, work bound to the old scene and
 * an empty target.
 */
#include "framework/scenes/orvo_scene_loader.h"

#include "engine/scene/scene_manager.h"
#include "framework/config/orvo_cfg.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/routines/timer_system.h"
#include "support/fake_java_bridge.h"
#include "support/world.h"

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneChange : public testing::Test {
protected:
    SceneChange() {
        const std::string config = "[app]\ncode_name = pello\n";
        host.Answer("readFromAssets", JavaBytes(config.begin(), config.end()));
        for (const std::string name : {"loading", "curtain", "garden", "kitchen"}) {
            // Captured by value, so the function still works once this loop's name is gone.
            const auto text = [name] { return R"({"objects": [{"name": ")" + name + R"("}]})"; };
            SceneManager::Add(name, {name + ".scene.json", "", text});
        }
    }

    /// The scenes' own objects after each frame, until the change has settled.
    static std::vector<std::string> Stages() {
        // Repeated frames collapse into one entry, so the lists do not depend on how many frames a
        // stage lasts. Two roots in one frame join as "OrvoLoading+curtain"; roots without a scene
        // name are passed over.
        std::vector<std::string> stages;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            std::string roots;
            for (const auto& root : SceneObject::Roots()) {
                if (!root->SceneName().empty()) roots += (roots.empty() ? "" : "+") + root->name;
            }
            if (stages.empty() || stages.back() != roots) stages.push_back(roots);
        }
        return stages;
    }

    FakeJavaBridge host;
};

// Counts once on being started, before the first wait, and then once a frame: 20 frames after the
// start make 21.
Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

TEST_F(SceneChange, GoesThroughTheTransitSceneAndItsLoadingScreen) {
    OrvoSceneLoader::LoadScene("kitchen", "curtain");
    EXPECT_THAT(Stages(), ElementsAre("OrvoLoading", "OrvoLoading+curtain", "kitchen"));

    OrvoSceneLoader::LoadScene("garden");
    EXPECT_TRUE(OrvoSceneLoader::IsLoading());
    EXPECT_THAT(Stages(), ElementsAre("OrvoLoading", "OrvoLoading+loading", "garden"));
    EXPECT_FALSE(OrvoSceneLoader::IsLoading());
    // The loading scene's name is cleared at the end, while the target's name stays.
    EXPECT_EQ(OrvoSceneLoader::LoadingSceneName(), "");
    EXPECT_EQ(OrvoSceneLoader::NextSceneName(), "garden");
}

TEST_F(SceneChange, TheConfiguredLoadingScreenStandsInForAMissingOrEmptyOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "loading"},
        {"loading_scene_name =", "loading"},
        {"loading_scene_name = curtain", "curtain"},
    };
    for (const auto& [line, screen] : cases) {
        const std::string config = fmt::format("[app]\ncode_name = pello\n{}\n", line);
        host.Answer("readFromAssets", JavaBytes(config.begin(), config.end()));
        OrvoCfg::Reload();
        OrvoSceneLoader::LoadScene("garden", "");
        EXPECT_THAT(Stages(),
                    ElementsAre("OrvoLoading", fmt::format("OrvoLoading+{}", screen), "garden"))
            << line;
    }
    // Each change began after the one before had ended.
    EXPECT_THAT(Traced(TraceKind::Error), testing::IsEmpty());
}

TEST_F(SceneChange, SecondCallInOneFrameIsReportedAndWins) {
    OrvoSceneLoader::LoadScene("garden");
    OrvoSceneLoader::LoadScene("kitchen");
    EXPECT_THAT(Traced(TraceKind::Error),
                ElementsAre(HasSubstr("当前正在加载:garden,即将覆盖为:kitchen")));
    // The replaced target never shows up as a stage, not even for one frame.
    EXPECT_THAT(Stages(), ElementsAre("OrvoLoading", "OrvoLoading+loading", "kitchen"));
}

TEST_F(SceneChange, NewestCallWinsHoweverFarTheEarlierOneHasCome) {
    for (int slowFrames = 0; slowFrames < 10; ++slowFrames) {
        for (int head = 1; head < 8; ++head) {
            SCOPED_TRACE(
                fmt::format("slow for {} frames, second call in frame {}", slowFrames, head));
            SceneManager::SlowLoadsFor(slowFrames * kFrame);
            OrvoSceneLoader::LoadScene("garden");
            RunFrames(head - 1);
            // A timeout of 0 fires in the next frame run, so after head - 1 frames the second call
            // falls inside frame number head.
            TimerSystem::Timeout(0, [] { OrvoSceneLoader::LoadScene("kitchen"); });
            // Stages also runs 60 frames, enough to bring each round to its end before the next
            // begins.
            EXPECT_EQ(Stages().back(), "kitchen");
            EXPECT_FALSE(OrvoSceneLoader::IsLoading());
        }
    }
}

TEST_F(SceneChange, EndsWorkBoundToTheOldSceneAndNoOther) {
    int bound = 0;
    int unbound = 0;
    const auto object = SceneObject::Create("Old");
    EasyCoroutine::Ins()->StartCoroutine(object, CountFrames(&bound));
    EasyCoroutine::Ins()->StartCoroutine(CountFrames(&unbound));
    const auto boundTimer = TimerSystem::FrameLoop([] {}, object);
    const auto unboundTimer = TimerSystem::FrameLoop([] {});
    OrvoSceneLoader::LoadScene("garden");
    RunFrames(20);

    // The bound counter has only its count from the start, and the bound timer never fired: both
    // ended before their first frame.
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(unbound, 21);
    EXPECT_EQ(boundTimer->TriggerTimes(), 0);
    EXPECT_EQ(unboundTimer->TriggerTimes(), 20);
}

TEST_F(SceneChange, StaysOnTheLoadingScreenWithoutATarget) {
    OrvoSceneLoader::LoadScene("");
    EXPECT_EQ(Stages().back(), "OrvoLoading+loading");
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("下个场景名为空, 无法加载."));
    // The change is reported once but never ends, so the loader still counts as loading.
    EXPECT_TRUE(OrvoSceneLoader::IsLoading());
}

} // namespace
} // namespace Zandrel::Orvo

/*
 * Calls the UNI functions, which look up their targets by module, type and method name at run
 * time, and checks both the answers and the lines traced on the way. The fixture configures,
 * installs the host and starts up before each test. Probe is registered only by the tests that
 * need its target, so elsewhere that target is absent. A call can end in a result, in a default
 * because the target is absent or has thrown, or in a cast error when the result has the wrong
 * type.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/reflect/registry.h"
#include "facade/uni_framework.h"
#include "facade/uni_product.h"
#include "framework/time/time_util.h"
#include "host/host.h"
#include "product/adverts/banner_ad.h"
#include "product/device.h"

#include <atomic>

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Zandrel::Orvo::DateTime;
using Zandrel::Orvo::UniApi::ReflectInvoke;

// Start of the line logged when a target is not found; the default that was returned follows the
// colon.
constexpr auto kMissing = "终端接口不存在，返回默认值:";

// Its field can hold a view of the very node it belongs to, which gives a value that contains
// itself.
struct Node {
    static void Describe(TypeBuilder<Node>& type) { type.Field("held", &Node::held); }

    Engine::Value held;
};

/// Takes the place of the analytics target that other builds hold.
struct Probe {
    static void Describe(TypeBuilder<Probe>& type) {
        using Text = const std::string&;
        // Callers look for this name, not for Probe.
        type.Named("Zandrel.Product.UmengUniApi");
        // Both overloads of Event share a name and an argument count, and each leaves a different
        // mark in heard to show which one ran. The unary plus turns the captureless lambda into a
        // plain function pointer.
        type.Method(
            "Event", +[](Text, bool) { heard = "flag"; });
        type.Method(
            "Event", +[](Text, Text label) { heard = label; });
        type.Method(
            "Echo", +[](const Engine::Value& value) { return value; });
    }

    static inline std::string heard;
};

struct Facade : Test {
    Facade() {
        Configure("super_app = false\nvolume = 3\nam_display_subtitles = true");
        Host::Install();
        StartUp();
        Application::Facts().isDebugBuild = true;
    }

    // Compares whole lines. Given kMissing alone, it counts just the calls whose default is
    // written as empty text.
    static std::size_t Logged(const std::string& line) {
        return std::ranges::count(Traced(TraceKind::Log), line);
    }

    // Counts once before its first wait, so a routine that is started and stopped at once has
    // counted 1.
    static Routine CountFrames(int* count) {
        for (;; co_await NextFrame()) ++*count;
    }
};

TEST_F(Facade, ReachesEachFrameworkTarget) {
    UNI::AppSettings::Set<int>("k", 7);
    EXPECT_EQ(UNI::AppSettings::GetInt("k"), 7);
    EXPECT_EQ(Logged("正在使用UniApi调用接口：zan-orvo|Zandrel.Orvo.AppSettingsUniApi|GetInt"), 1);
    // Checked before the Get<int> call below, which returns 7 as well and could log the same line.
    EXPECT_EQ(Logged("接口调用成功,返回值:7"), 1);
    EXPECT_EQ(UNI::AppSettings::Get<int>("k"), 7);
    EXPECT_EQ(UNI::AppSettings::Get<int>("absent", 4), 4);
    // Without a default an absent string is an empty optional, not an empty string.
    EXPECT_EQ(UNI::AppSettings::GetString("absent"), std::nullopt);
    EXPECT_EQ(UNI::AppSettings::GetString("absent", "x"), "x");

    EXPECT_EQ(UNI::Cfg::RawContent()->at("volume"), "3");
    EXPECT_EQ(UNI::Cfg::App::GetInt("volume"), 3);
    EXPECT_EQ(UNI::Cfg::App::CodeName(), "morrow");
    EXPECT_EQ(UNI::Cfg::App::LoadingSceneName(), "loading");
    EXPECT_TRUE(UNI::Cfg::App::DisplayAudioSubtitles());
    EXPECT_FALSE(UNI::Cfg::App::ManualInitialize() || UNI::Cfg::App::GoogleBundleEnabled());
    EXPECT_FALSE(UNI::Loading::IsLoading());
    EXPECT_TRUE(UNI::AssetBundle::IsReady());
    // A package that no list mentions counts as present.
    EXPECT_TRUE(UNI::AssetBundle::CheckPackageExists("unlisted, so nothing is lacking"));
    const auto sounds = UNI::AssetBundle::FindAllAssetNames("audio_master/morrow/sound").value();
    EXPECT_TRUE(UNI::AssetBundle::LoadAsset<AudioClip>(sounds.at(0)));

    EXPECT_EQ(UNI::Global::Channel(), UNI::Global::QuibChannel::A005);
    EXPECT_THAT(UNI::Global::FromJson<std::vector<int>>("[1,2]"), ElementsAre(1, 2));
    // The space is lost because the text is parsed and written anew.
    EXPECT_EQ(UNI::Global::ToJson(UNI::Global::FromJson("[1, 2]")), "[1,2]");
    // This day is a Saturday.
    EXPECT_EQ(UNI::Tools::GetHoliday({2024, 3, 16}), Zandrel::Orvo::ChineseHoliday::周末);
    EXPECT_TRUE(UNI::Tools::CreateChineseCalendar({2024, 3, 16}));
    EXPECT_EQ(UNI::Util::BuildPath("a", {"b"}), "a/b");
    UNI::Log::Warning({"one", 2, true});
    EXPECT_THAT(Traced(TraceKind::Warning), Contains(ContainsRegex("one.*2.*True")));
    // Guards the checks above that expect false: a call that never found its target would answer
    // false too.
    EXPECT_THAT(Traced(TraceKind::Log), Each(Not(StartsWith(kMissing))));
}

TEST_F(Facade, TellsOverloadsApartByTheirTypes) {
    const auto wall = Build(R"({"components": [{"type": "BoxCollider", "size": [99, 99, 1]}]})");
    int frames = 0;
    // Stopped before any further frame, so only the count made at the start remains after three
    // frames.
    UNI::Tools::CoroutineStop(UNI::Tools::CoroutineStart(CountFrames(&frames), wall));
    const auto timer = UNI::Tools::TimerFrameLoop([] {}, wall);
    // Removes the timer through its owner, not through the handle, before it has fired once.
    UNI::Tools::TimerRemove(wall);
    RunFrames(3);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(timer->TriggerTimes(), 0);

    // The camera stands 5 units in front of the wall, which is large enough to fill the view.
    Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": ["Camera"]})");
    EXPECT_TRUE(UNI::Util::RayHitByMouseDetail(wall)->A());
    EXPECT_TRUE(UNI::Util::RayHitByMouse(wall->GetComponent<Collider>()));
    EXPECT_FALSE(UNI::Util::RayHitByMouseAll(wall->GetComponent<Collider>(), 1));
    EXPECT_THAT(*UNI::Util::RayCast(), SizeIs(1));
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(UNI::Util::DateTimeFromTimestampMS(1700000000999),
              UNI::Util::DateTimeFromTimestamp(1700000000));

    // Must come before the first Event call, because a target that was once not found is not
    // searched for again.
    Registry::OpenModule("pello").Add<Probe>();
    // In C++ a string literal converts to bool more readily than to std::string, so a careless
    // choice of overload would leave "flag" here.
    UNI::Umeng::Event("name", "label");
    EXPECT_EQ(Probe::heard, "label");
    UNI::Umeng::Event("name", true);
    EXPECT_EQ(Probe::heard, "flag");
}

TEST_F(Facade, MissingTargetsAnswerDefaultsAndAreNotSearchedAgain) {
    // The real value is true, so the false answered below can only be the default.
    Zandrel::Product::BannerAD::IsShown = true;
    const auto source = Spawn<AudioSource>();
    EXPECT_FALSE(UNI::Ads::BannerADIsShown());
    EXPECT_FALSE(UNI::SelfAD::ShowSelfAD() || UNI::Global::KeyChainGet("k"));
    EXPECT_EQ(UNI::SpeechEval::GetEndEvent(), nullptr);
    // The callback fails the test if it runs: without a target there is no data to hand over.
    UNI::GameCenter::FetchGameData<int>([](const int&) { ADD_FAILURE(); }, nullptr);
    UNI::Native::ShowAppStore("id", "key");
    UNI::Global::SetMuteAll(true);
    EXPECT_EQ(Logged(kMissing), 6);
    EXPECT_EQ(source->Volume(), 1);
    // Only with false as second argument does muting reach a plain source; the shorter call above
    // left it at 1.
    UNI::Global::SetMuteAll(true, false);
    EXPECT_EQ(source->Volume(), 0);

    // Outside a debug build an absent target is not logged, so the count stays at 6 below.
    Application::Facts().isDebugBuild = false;
    UNI::Umeng::Event("name", "early");
    Registry::OpenModule("pello").Add<Probe>();
    // The target exists by now, but the earlier failure is remembered and nothing is heard.
    UNI::Umeng::Event("name", "late");
    EXPECT_EQ(Probe::heard, "");
    EXPECT_EQ(Logged(kMissing), 6);
}

TEST_F(Facade, FailingTargetsAreLoggedAndAnswerDefaults) {
    EXPECT_EQ(UNI::Util::DateTimeFromTimestamp("abc"), DateTime());
    // A name that is no channel makes the target throw, and the caller gets A000.
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "nonsense";
    EXPECT_EQ(UNI::Global::Channel(), UNI::Global::QuibChannel::A000);
    EXPECT_EQ(Logged("终端接口调用出现异常，返回默认值:A000"), 1);
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
}

// The target itself succeeds here, so no default steps in. Even an int asked for as a float is
// refused rather than converted.
TEST_F(Facade, AResultOfTheWrongTypeReachesTheCallerAsAnError) {
    Registry::OpenModule("pello").Add<Probe>();
    constexpr UNI::Target kProbe{"pello", "Zandrel.Product.UmengUniApi"};
    EXPECT_THROW(kProbe.Call<int>("Echo", "text"), InvalidCastError);
    EXPECT_THROW(kProbe.Call<float>("Echo", 1), InvalidCastError);
}

TEST_F(Facade, TheDebugLineNeitherLosesAResultNorWalksTheScene) {
    Registry::OpenModule("pello").Add<Probe>();
    const auto echo = [](const Engine::Value& value) {
        return ReflectInvoke("pello", "Zandrel.Product.UmengUniApi", "Echo", {value});
    };
    Node loop;
    // The view refers to the variable itself, so writing out the value would go round without end.
    // The failed log line costs one exception, yet the caller still gets the same node back.
    loop.held = Engine::Value::View(loop);
    EXPECT_EQ(echo(loop.held).TryGet<Node>(), &loop);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    // A node that holds a scene component is logged by its type name alone.
    echo(Node{Spawn<AudioSource>()});
    EXPECT_THAT(Traced(TraceKind::Log).back(), EndsWith("Node"));
}

TEST_F(Facade, ServesWorkerThreads) {
    constexpr int kJobs = 16;
    // Atomic because the jobs add to it from several threads at once. onMain needs no such care,
    // being changed on the main thread only.
    static std::atomic<int> offMain = 0;
    static int onMain = 0;
    const auto job = [](const Engine::Value&) {
        offMain += !UNI::Global::IsInMainThread();
        UNI::Util::RunInMainThread([] { onMain += UNI::Global::IsInMainThread(); });
    };
    for (int i = 0; i < kJobs; ++i) UNI::Util::RunInNewThread(job, {});
    // Each job counts itself in offMain before it posts to the main thread, so once onMain is
    // complete offMain is too.
    EXPECT_TRUE(RunUntil([] { return onMain == kJobs; }));
    EXPECT_EQ(offMain, kJobs);
}

} // namespace

/*
 * Checks both directions of the traffic between game and host. For outgoing calls a ProtocolHost
 * gives canned replies and notes the requests, so a test sets a reply, calls the product code and
 * reads back what was asked and what came of it. Incoming messages are posted by name or sent
 * straight to the receiving object, and frames are run where the effect comes later.
 */
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "framework/time/date_time.h"
#include "host/host.h"
#include "product/account/parents.h"
#include "product/analytics/analytics.h"
#include "product/bridge/host_messages.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/device.h"
#include "product/services/social.h"
#include "product/services/speech_eval.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;
using Zandrel::Orvo::ZanJsonObject;

TEST(OpenProtocol, OnlyAWellFormedSuccessCounts) {
    ProtocolHost host;
    const struct {
        const char* reply;
        bool succeeds;
        const char* data;
    } cases[] = {
        {R"({"Status":1,"Data":"\"false\""})", true, "false"},
        {R"({"status":1,"data":"12"})", true, "12"},
        {R"({"Status":1})", true, nullptr},
        {R"({"Status":1,"Data":"{oops"})", true, nullptr},
        {R"({"Status":2,"Data":"1"})", false, nullptr},
        {R"({"Status":1,"Data":"\uZZ"})", false, nullptr},
        {"[1]", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& [reply, succeeds, text] : cases) {
        host.replies["a/b"] = reply;
        ZanJsonObject data(true);
        EXPECT_EQ(OpenProtocol::Invoke("zandrel://a/b", KeyArgs{"k \""}, data), succeeds) << reply;
        EXPECT_EQ(data ? data.ToString() : "none", text ? text : "none") << reply;
    }
    EXPECT_EQ(host.requests.at(0), R"(a/b?{"key":"k \""})");
    EXPECT_FALSE(QuibAndroid::DeleteKeyChain("refused"));
}

TEST(HostSwitches, AreOnUnlessTheHostSaysZeroOrIsMissing) {
    ProtocolHost host;
    // Each row is the host's answer, then the plain switch, then the welcome state. The plain
    // switch turns 7 into 1 and only 0 stays 0; the welcome state passes 7 through and falls back
    // to 2 when the answer is empty.
    const std::array<const char*, 3> cases[] = {{"", "1", "2"}, {"0", "0", "0"}, {"7", "1", "7"}};
    for (const auto& [answer, plain, welcome] : cases) {
        host.Answer("getStringForKey", answer);
        EXPECT_EQ(NativeEntry::GetStringForKey("banner"), plain);
        EXPECT_EQ(SharedPreferences::GetWelcomReState(), welcome);
    }
    host.Fail("getStringForKey");
    EXPECT_TRUE(SharedPreferences::GetBannerState());
    // A failing call leaves the switch on, but a missing class turns it off, except in the editor,
    // where it is on with the class still missing.
    host.missingClasses.insert("com.zandrel.zanmodule.system.jni.PlatformSystem");
    EXPECT_FALSE(SharedPreferences::GetBannerState());
    Application::Facts().platform = Platform::Editor;
    EXPECT_TRUE(SharedPreferences::GetBannerState());
}

TEST(NativeEntry, ReadsSizesAndPicksTheStartUpAdvert) {
    // Sizes become whole kilobytes: 1.5 GB is 1.5 * 1024 * 1024 = 1572864 and 12兆 is 12 * 1024 =
    // 12288. The size in KB gives 0, and text without a number gives an empty string.
    const std::array<const char*, 2> sizes[] = {
        {"1.5 GB", "1572864"}, {"12兆", "12288"}, {"9 KB", "0"}, {"full", ""}};
    for (const auto& [text, kilobytes] : sizes)
        EXPECT_EQ(NativeEntry::GetSpaceInKb(text), kilobytes);

    ProtocolHost host;
    // The two entries spell their id differently, adID and adId. BOX gets both, while STARTUP must
    // put b first although a leads the reply.
    host.Answer("getADData", R"([{"adID":"a","mediaType":"3"},{"adId":"b","mediaType":"2"}])");
    EXPECT_EQ(NativeEntry::GetAdvertisementData(ADType::BOX).size(), 2u);
    EXPECT_EQ(NativeEntry::GetAdvertisementData(ADType::STARTUP).at(0)->AdID(), "b");
    host.Answer("getADData", "no json");
    EXPECT_THAT(NativeEntry::GetAdvertisementData(ADType::BOX), IsEmpty());
    EXPECT_THAT(TakeExceptions(), SizeIs(1));

    std::optional<std::string> path;
    NativeEntry::IsApkExists("key", path);
    EXPECT_EQ(path, Application::Facts().dataFolder + "/apks/key.apk");

    // Only iOS has a store sheet that ends with a message, so nowhere else may it stop the game.
    bool isFinished = false;
    NativeEntry::ShowAppStore("id42", Unowned([&] { isFinished = true; }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(isFinished);
}

TEST(Analytics, EachFormReachesItsHostMethod) {
    ProtocolHost host;
    Analytics::Event("a");
    Analytics::Event("a", "label");
    Analytics::Event("a", Analytics::Attributes{{"z", "1"}, {"b", "2"}}, true, true);
    Analytics::EventBegin("a", "label");
    Analytics::StartTrackMap("t", "键", "a\"\n");
    EXPECT_THAT(host.CallsTo("startTrackMap").at(0).args.at(1).As<std::string>(),
                R"({"键":"a\"\u000a"})");
    // The track call is the last one and was checked above, so it is dropped. The attributes give
    // one host call each, in the order written: z before b.
    auto calls = host.Trace();
    calls.pop_back();
    EXPECT_THAT(
        calls,
        ElementsAre(R"(sendEventUMeng("a"))", R"(sendEventUMeng("a", "label", false))",
                    R"(sendEventWithMap("0CC175B9C0F1B6A831C399E269772661", "z", "1", true))",
                    R"(sendEventWithMap("0CC175B9C0F1B6A831C399E269772661", "b", "2", true))",
                    R"(onEventBegin("a", "label", "null"))"));
    host.Fail("beginPage");
    Analytics::PageBegin("p");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST(ChildProfile, CountsWholeYearsByTheMonthAndOutlivesTheDataFolder) {
    Host::Install();
    // The clock stands on the 15th of the given month in 2020. Born on 1 August 2015, the child is
    // 5 in August and still 4 in July. The 30 years of the third row are capped to 10, and a
    // birthday in another format or on a day that does not exist, 31 February, counts as 0.
    const std::tuple<const char*, int, int> cases[] = {{"20150801", 8, 5},
                                                       {"20150801", 7, 4},
                                                       {"19900101", 7, 10},
                                                       {"2015-8-1", 7, 0},
                                                       {"20150231", 7, 0}};
    for (const auto& [birthday, month, age] : cases) {
        WallClock::Set([in = month] {
            return static_cast<double>(Zandrel::Orvo::DateTime(2020, in, 15).ToUnixSeconds());
        });
        ParentCenterData::SetBirthday(birthday);
        // The folder goes between writing and reading, so the age cannot come from a file in it.
        std::filesystem::remove_all(Application::Facts().dataFolder);
        EXPECT_EQ(ParentCenterData::QuibAge(), age) << birthday;
    }
    // Relies on the last row, whose impossible birthday is still the one set.
    EXPECT_EQ(Analytics::GetAgeString6(), "未设置");
}

TEST(ParentalGate, OnlyTheAnswerOneLetsTheParentThrough) {
    const ProtocolHost host;
    StartUp();
    std::string outcomes;
    // Show is called anew for each answer, and each time exactly one callback must run; 11 shows
    // that the match is on the whole text.
    for (const char* answer : {"0", "", "yes", "11", "1"}) {
        ParentVerification::Ins()->Show(Unowned([&] { outcomes += "passed "; }),
                                        Unowned([&] { outcomes += "refused "; }));
        Host::PostMessage("VERIFY_CALLBACK", answer);
        RunFrames(3);
        EXPECT_FALSE(ParentVerification::Ins()->IsVerifyShow) << answer;
    }
    EXPECT_EQ(outcomes, "refused refused refused refused passed ");
}

TEST(SpeechEval, WorksOnlyBetweenTheHostsReadyAndDestroy) {
    using namespace SpeechEvaluation;
    ProtocolHost host;
    const auto receiver = Spawn<NativePluginEventHandler>()->Owner();
    host.Reply("soundevaluation/init", "");
    EXPECT_THROW(SpeechEval::Stop(), Error);
    SpeechEval::Initialize();
    // A successful init is not enough: Stop still throws until the ready message has arrived.
    EXPECT_THROW(SpeechEval::Stop(), Error);
    receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONREADY", "");
    SpeechEval::Start(EvalType::ChineseWord, "hi", 100, true, 0.5f, 1, 2, false, false, false, true,
                      "", true, true, "");
    // The switches travel as 0 or 1, except outputPhones, which is a JSON true; the two empty
    // strings are not sent at all.
    EXPECT_EQ(host.requests.back(),
              R"(soundevaluation/start?{"coreType":"cw","refText":"hi","rank":100,"symbol":1,)"
              R"("precision":0.5,"rateScale":1.0,"typeThres":2,"phdet":0,"feedback":0,)"
              R"("syllable":0,"syldet":1,"outputPhones":true})");

    std::vector<std::string> ends;
    SpeechEval::onEnd.Add(Unowned(
        [&](int code, const std::string& text) { ends.push_back(std::to_string(code) + text); }));
    receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONEND", R"({"code":3,"msg":"ok"})");
    EXPECT_TRUE(SpeechEval::IsEvaluating());
    SpeechEval::Destroy();
    // Unreadable text still reaches the listener, as code 999 with a fixed message, even after
    // Destroy.
    receiver->SendMessage("SOUNDEVALUATION_CALLBACK_ONEND", "junk");
    EXPECT_THAT(ends, ElementsAre("3ok", "999应用层返回错误的json信息"));
    EXPECT_THROW(SpeechEval::Stop(), Error);
}

TEST(HostMessages, MalformedAndUnknownOnesAreSurvived) {
    const ProtocolHost host;
    StartUp();
    const auto& handlers = TypeOf<NativePluginEventHandler>().methods;
    // Pins the number of handlers, so adding one means changing this count. With four payloads
    // each, 168 messages are posted.
    ASSERT_THAT(handlers, SizeIs(42));
    for (const MethodInfo& handler : handlers) {
        for (const char* data : {"", "{", R"({"code":"x","msg":[]})", "\xff"})
            Host::PostMessage(std::string(handler.name), data);
    }
    Host::PostMessage("noSuchMessage");
    RunFrames(2);
    // The one warning is about the unknown name; bad payloads to known handlers must give none.
    EXPECT_THAT(Traced(TraceKind::Warning), ElementsAre(EndsWith("noSuchMessage")));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(HostMessages, EverySceneLoadIsLoggedWithItsBuildIndexAddedOnesToo) {
    const ProtocolHost host;
    StartUp();
    for (const char* name : {"below", "above"})
        SceneManager::Add(name, {"empty.scene.json", "", [] { return R"({"objects": []})"; }});
    SceneManager::Load("below");
    SceneManager::Load("above", LoadMode::Additive);
    SceneManager::Load("below");
    RunFrames(3);
    auto loads = Traced(TraceKind::Log);
    std::erase_if(loads,
                  [](const std::string& line) { return !line.starts_with("OnLevelWasLoaded:"); });
    const std::string below = fmt::format("OnLevelWasLoaded:{}", SceneManager::IndexOf("below"));
    const std::string above = fmt::format("OnLevelWasLoaded:{}", SceneManager::IndexOf("above"));
    EXPECT_THAT(loads, ElementsAre(below, above, below));
}

TEST(Social, PairsUpALopsidedLoginAnswer) {
    Social::Message message;
    Social::AndroidAuthListener(Unowned([&](Social::Platform, int, const Social::Message& got) {
        message = got;
    })).Call("onAuth", {24, 200, "a,b,a,c", "1,2,3"});
    // Four names meet three values: c has no partner and is dropped, and the second a overwrites 1
    // with 3.
    EXPECT_THAT(message, ElementsAre(Pair("a", "3"), Pair("b", "2")));
}

} // namespace

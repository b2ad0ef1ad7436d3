/*
 * Plays the cross-promotion offers through many runs of the game, with a loopback server supplying
 * the list, the desktop host reporting installed apps and a mock clock supplying date and play
 * time. Boot starts the first run, Restart ends it and begins another with a new SelfAD, and Offer
 * asks what would be shown, with an accept or reject in between. Failure counts, play times and
 * the module index pass from run to run through the stored record, which Stored reads back. The
 * clock sits in a shared provider, so the fixture has to take it out again at the end.
 */
#include "engine/platform/application.h"
#include "framework/json/zan_json.h"
#include "framework/settings/app_settings.h"
#include "host/host.h"
#include "product/bridge/open_protocol.h"
#include "product/device.h"
#include "product/superapp/self_ad.h"
#include "product/superapp/self_ad_mocks.h"
#include "support/loopback_server.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Orvo;
using namespace Zandrel::Product;
using namespace Zandrel::Product::SuperApp;
using namespace testing;

constexpr auto kTarget = "com.zandrel.town";
constexpr auto kPath = "/v4/version_notifi";
// The number, the nulls and the entry without a logo are there to be skipped. An end time of
// 4000000000 lies beyond a signed 32-bit integer but fits an unsigned one. Of the updates,
// "update" wins: 2.1.0 reads as 210 and 10.0 as 100, while "expired" ended at second 5.
constexpr auto kReply = R"({"status": 1, "data": [7, null,
    {"type": "4", "logo": "install", "audio": [null, {"url": "u", "content": "c"}]},
    {"type": "4", "logo": "second install"}, {"type": "2", "logo": "general", "audio": null},
    {"type": "1", "logo": "ten", "version": "10.0", "endtime": 4000000000},
    {"type": "1", "logo": "update", "version": "2.1.0", "endtime": 4000000000},
    {"type": "1", "logo": "expired", "version": "9.9.9", "endtime": 5}, {"type": "1", "endtime": 4000000000},
    {"type": "3", "logo": "a", "child_code": "a"}, {"type": "3", "logo": "b", "child_code": "b"}]})";

/// The multi-game build on the desktop host, on a plain Monday, with a clock to set by hand.
struct SelfPromotion : Test {
    SelfPromotion() {
        server.On(kPath, ServerReply{.body = kReply});
        Host::TheProfile().metaData["UMENG_CHANNEL"] = "A002";
        Host::Install();
        clock.currentTime = DateTime(2024, 3, 11, 12);
        // The capture is worked out once, so the wall clock stays at this noon even when a test
        // moves clock.currentTime.
        WallClock::Set([noon = clock.currentTime.ToUnixSeconds()] { return double(noon); });
    }

    // The mock clock dies with the fixture, so the provider must let go of it here.
    ~SelfPromotion() override { SelfADServiceProvider::WatchDog = realClock; }

    void Boot(const std::string& lines = "") {
        // Both addresses lead to the loopback server, so the list is fetched there whether the
        // build counts as beta or not.
        Configure(fmt::format("super_app = true\nsuper_app_selfad_target_and = {0}\n"
                              "super_app_selfad_min_version_and = 1.2.10\n"
                              "app_api_url = {1}\napp_api_url_beta = {1}\n{2}",
                              kTarget, server.Url(), lines));
        StartUp();
        ad = SelfAD::Ins();
        // Must be read before the first Restart, which puts the mock clock in its place.
        realClock = SelfADServiceProvider::WatchDog;
    }

    void BootWithoutTimeTest() {
        Application::Facts().isDebugBuild = true;
        Boot("super_app_debug_selfad = 1");
        AwaitServerData(1);
    }

    // Times is a total since the test began, not a number of further loads. The function returns
    // void because ASSERT_TRUE leaves it with a bare return.
    static void AwaitServerData(int times) {
        Time::SetScale(0); // Or the request times out: frames race ahead of real time here.
        ASSERT_TRUE(RunUntil([&] { return Loads() >= times; }));
        Time::SetScale(1);
    }

    static int Loads() {
        return std::ranges::count_if(Traced(TraceKind::Log), [](const std::string& line) {
            return line.starts_with("SelfADServerData Loaded:");
        });
    }

    /// Quits after so many seconds of play, and begins the next run.
    void Restart(float playTime = 0) {
        // The play time has to be in place before Quit, which ends the run with it.
        clock.upTime = playTime;
        clock.Quit();
        SelfADServiceProvider::WatchDog = &clock;
        // Counted before the new SelfAD exists, so that its own load is sure to come on top of
        // this number.
        const int loads = Loads();
        // Emplace destroys the SelfAD of the run before, so any older pointer to it ends here and
        // ad is set anew.
        ad = &run.emplace();
        ad->CheckResetTimeData();
        AwaitServerData(loads + 1);
    }

    std::string Offer() {
        const auto offer = ad->ShowSelfAD();
        return offer ? offer->icon.value() : "none";
    }

    void AcceptAndReturn() {
        ad->AcceptAD();
        RunFrames(2);
        // Reports the return to the game by hand, since an accepted offer is judged when the
        // player comes back.
        clock.Pause(false);
    }

    // Loads afresh from the settings, so it shows what was really saved and not what the running
    // SelfAD holds.
    static SelfADData Stored() { return SelfADDataService().LoadData(); }

    LoopbackServer server;
    MockSelfADWatchDog clock;
    Engine::Ref<ISelfADWatchDog> realClock;
    std::optional<SelfAD> run;
    Engine::Ref<SelfAD> ad;
};

TEST_F(SelfPromotion, DoesNothingInTheShippedGame) {
    // Boot is passed over on purpose: without its super_app lines the object still exists, but it
    // offers, stores and asks the host for nothing.
    StartUp();
    realClock = SelfADServiceProvider::WatchDog;
    RunFrames(3);
    PressBack();
    EXPECT_TRUE(SceneObject::Find("[SuperAppSelfAD]"));
    EXPECT_FALSE(SelfAD::Ins()->ShowSelfAD());
    EXPECT_FALSE(AppSettings::Current().HasKey("super_app_self_ad"));
    EXPECT_FALSE(AppSettings::Current().HasKey("SELF_AD_PLAY_TIME"));
    EXPECT_THAT(HostCalls("child_package_list"), IsEmpty());
}

TEST_F(SelfPromotion, AnAcceptedInstallIsJudgedOnTheHostsReturn) {
    BootWithoutTimeTest();
    EXPECT_EQ(server.Requests().at(0).body, R"({"app_key":"com.zandrel.town","platform":2})");
    // The null in the audio list of the reply is gone, and the one real clip remains.
    EXPECT_EQ(
        ZanJson::Serialize(ad->ShowSelfAD()),
        R"({"adType":1,"icon":"install","audio":[{"content":"c","url":"u"}],"moduleName":null})");
    ad->AcceptAD();
    EXPECT_THAT(HostCalls("startTrackMap"),
                ElementsAre(AllOf(HasSubstr("ZMT014"), HasSubstr(kTarget))));
    EXPECT_THAT(HostCalls("apk/openOtherMarket"), ElementsAre(HasSubstr(kTarget)));
    // Accepting is not yet a failure. Two frames later the target is still not installed, so the
    // attempt counts as failed and nothing more is offered in this run.
    EXPECT_EQ(Stored().installFailTimes, 0);
    RunFrames(2);
    EXPECT_EQ(Stored().installFailTimes, 1);
    EXPECT_EQ(Offer(), "none");
}

TEST_F(SelfPromotion, TheBackKeyStoresThePlayTimeWhateverTheTimeScale) {
    Boot();
    // Game time stands still from here, while the up time must go on counting.
    Time::SetScale(0);
    RunSeconds(3.2f);
    const int upTime = static_cast<int>(SelfADServiceProvider::WatchDog->UpTime());
    PressBack();
    EXPECT_GE(upTime, 3);
    // The stored value is a whole number read at a slightly later moment, hence the tolerance of
    // one second.
    EXPECT_NEAR(AppSettings::Current().GetInt("SELF_AD_PLAY_TIME", 0), upTime, 1);
}

TEST_F(SelfPromotion, WaitsForTheUsualPlayTimeAndForgetsItAtTheWeekend) {
    Boot();
    Restart();
    Restart(400);
    EXPECT_EQ(Offer(), "none");
    Restart(700);
    // The runs of 400 and 700 seconds have a mean of 550. The offer opens at that very second and
    // closes after 1800, both ends included.
    for (const auto& [upTime, offer] :
         {std::pair{549, "none"}, {550, "install"}, {1800, "install"}, {1801, "none"}}) {
        clock.upTime = static_cast<float>(upTime);
        EXPECT_EQ(Offer(), offer) << upTime;
    }
    // A Saturday. The first run that ends on it empties the history, and the 600 seconds just
    // played are not kept either.
    clock.currentTime = DateTime(2024, 3, 16);
    Restart(600);
    EXPECT_THAT(Stored().averagePlayTimes, IsEmpty());
    EXPECT_EQ(Stored().holidayIndex, 99);
    // Still the same Saturday, yet these times pile up, so the history is not emptied again. Of
    // nine runs the last eight stay.
    for (int seconds = 1; seconds <= 9; ++seconds) Restart(static_cast<float>(seconds));
    EXPECT_THAT(Stored().averagePlayTimes, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(SelfPromotion, SteadyPlayClearsTheHistory) {
    SelfADServiceProvider::WatchDog = &clock;
    // Just the last time differs: with 780 the play counts as steady and the list is emptied, with
    // 790 all five stay. The short run of 20 seconds is in both and does not make the first
    // unsteady.
    for (const auto& [last, kept] : {std::pair{780.f, 0}, {790.f, 5}}) {
        SelfADData data{.averagePlayTimes = {20, 600, 650, 700, last}};
        SelfADReset::Calculate(data);
        EXPECT_THAT(data.averagePlayTimes, SizeIs(kept));
    }
}

TEST_F(SelfPromotion, TheLatestUpdateIsTheHighestVersionOpenNowAndTheFirstOfEquals) {
    SelfADServiceProvider::WatchDog = &clock;
    const auto now = static_cast<std::uint32_t>(clock.currentTime.ToUnixSeconds());
    const auto update = [&](const char* logo, const char* version, std::uint32_t start = 0,
                            std::uint32_t end = 4000000000) {
        return SelfADServerData{
            .logo = logo, .starttime = start, .type = "1", .endtime = end, .version = version};
    };
    // Versions compare as their digits without the dots: 2.1.0 is 210 and beats 10.0, which is
    // 100, while 2.1.0, 21.0 and 210 are equal and the first stays. An entry is open from its
    // start to its end inclusive, so one with both set to now still counts. A version of zero or
    // without digits is no update.
    const std::pair<SelfADServerList, const char*> cases[] = {
        {{update("2.1.0", "2.1.0"), update("10.0", "10.0")}, "2.1.0"},
        {{update("first", "2.1.0"), update("second", "21.0"), update("third", "210")}, "first"},
        {{update("old", "1.0"), update("tomorrow", "3.0", now + 1),
          update("past", "3.0", 0, now - 1), update("opens now", "2.0", now, now)},
         "opens now"},
        {{update("zero", "0.0"), update("word", "beta"), {.logo = "install", .type = "4"}}, "none"},
    };
    for (const auto& [entries, latest] : cases) {
        // The result is null when no entry qualifies.
        const SelfADServerData* entry = SelfADUtil::GetLatestVersionUpdateData(entries);
        EXPECT_EQ(entry ? entry->logo.value() : "none", latest);
    }
}

TEST_F(SelfPromotion, ASecondFailureRestsThatChannelForTwoMoreRuns) {
    BootWithoutTimeTest();
    const auto fiveRuns = [this] {
        std::vector<std::string> offers;
        for (int i = 0; i < 5; ++i) {
            Restart();
            offers.push_back(Offer());
            if (i < 2) AcceptAndReturn();
        }
        return offers;
    };
    // Runs one and two fail, three and four rest, and the fifth offers the channel again.
    EXPECT_THAT(fiveRuns(), ElementsAre("install", "install", "none", "none", "install"));
    // One below the update's 210, so the update is due. Its failures are counted apart from those
    // of the install, and while it rests the general offer steps in.
    Host::TheProfile().installedApps[kTarget] = 209;
    EXPECT_THAT(fiveRuns(), ElementsAre("update", "update", "general", "general", "update"));
}

TEST_F(SelfPromotion, OnlyTheSecondRejectionEndsTheRun) {
    Host::TheProfile().installedApps[kTarget] = 210;
    BootWithoutTimeTest();
    // Each run rejects once. The first rejection leaves the general offer standing, the second,
    // one run later, ends that run, and the third counts as a first again.
    for (const char* next : {"general", "none", "general"}) {
        Restart();
        Offer();
        ad->RejectAD();
        EXPECT_EQ(Offer(), next);
    }
}

TEST_F(SelfPromotion, RotatesThroughTheTargetsModulesAcrossRuns) {
    // One short of the configured minimum 1.2.10, which reads as 1210; below it the target's
    // modules are not offered.
    Host::TheProfile().installedApps[kTarget] = 1209;
    BootWithoutTimeTest();
    KeyChainPrefs::SetKeyChain("superapp_selfad_3d_town",
                               R"({"availableModules": [{"name": "a"}, null, {"name": "b"}]})");
    EXPECT_EQ(Offer(), "general");
    Host::TheProfile().installedApps[kTarget] = 1210;
    // One step a run: each module in turn, then the general offer, then the first module again.
    // The null in the list takes no turn.
    for (const char* offer : {"a", "b", "general", "a"}) {
        Restart();
        EXPECT_EQ(Offer(), offer);
    }
    // A stored index past the end or below zero must not be used as it stands; the round begins at
    // the first module.
    for (const std::int16_t index : {5, -1}) {
        SelfADDataService().SaveData({.lastJumpModuleIndex = index});
        Restart();
        for (const char* offer : {"a", "a", "b"}) EXPECT_EQ(Offer(), offer) << index;
    }
    // The last offer was b, so the jump names it. The parameters are JSON inside a JSON string,
    // hence the escaped quotes.
    ad->AcceptAD();
    EXPECT_THAT(Traced(TraceKind::Log),
                Contains(R"(zandrel://super_app/launchAppWithParams?{"appKey":"com.zandrel.town",)"
                         R"("params":"{\"fromAppKey\":\"com.zandrel.pello\",)"
                         R"(\"subPackageName\":\"b\"}"})"));
}

TEST_F(SelfPromotion, KeepsItsOwnModulesAndReadsItsLaunchData) {
    Boot();
    // Adding a name twice leaves one entry.
    for (const char* name : {"feed", "lab", "feed"}) ad->AddModule(name);
    ad->RemoveModule("lab");
    EXPECT_EQ(KeyChainPrefs::GetKeyChain("superapp_selfad_3d_pello"),
              R"({"availableModules":[{"name":"feed"}]})");
    EXPECT_FALSE(ad->GetLaunchData());
    Host::TheProfile().launchParams = R"({"subPackageName": "lab"})";
    EXPECT_EQ(ad->GetLaunchData().value().subPackageName, "lab");
}

TEST_F(SelfPromotion, CatchesUpWhenItBecomesAvailableLater) {
    Host::TheProfile().switches["welcome_re_state"] = "0";
    Boot();
    // Written while the switch holds the feature back, so the rest of 2 has not yet been counted
    // down.
    SelfADDataService().SaveData({.installChannelDisableTimes = 2, .jumpFailTimes = 7});
    Host::TheProfile().switches.clear();
    // Two offers in one run must take just one off the rest, 2 to 1, and leave the other counters
    // alone.
    Offer();
    Offer();
    EXPECT_EQ(Stored().installChannelDisableTimes, 1);
    EXPECT_EQ(Stored().jumpFailTimes, 7);
}

TEST_F(SelfPromotion, SurvivesADamagedRecordAndAReplyWithoutAList) {
    server.On(kPath, ServerReply{.body = R"({"status": 1, "data": "soon"})"});
    BootWithoutTimeTest();
    AppSettings::Current().SetValue("super_app_self_ad", std::string("{damaged"));
    Restart();
    // An offer is still returned, but an empty one.
    EXPECT_TRUE(ad->ShowSelfAD().value().IsDefault());
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(SelfPromotion, RetriesThreeTimesEverLater) {
    server.On(kPath, ServerReply{.status = 500});
    std::size_t sends = 0;
    std::vector<double> failures;
    // Both counters are fed from the trace: sends when a request is logged, failures when its
    // status 500 arrives.
    const Trace::Listener listener([&](TraceKind kind, std::string_view text) {
        // Counted as the request leaves, which a loopback transfer cannot race.
        if (kind == TraceKind::Log && text.starts_with("请求zan服务器：")) ++sends;
        if (text.starts_with("status: 500")) failures.push_back(Time::Now());
    });
    Boot();
    for (std::size_t sent = 1; sent <= 4; ++sent) {
        // Game time stands still while the real transfer finishes, so the wait for the next try is
        // measured from the failure.
        Time::SetScale(0);
        ASSERT_TRUE(RunUntil([&] { return failures.size() == sent; }));
        Time::SetScale(1);
        // The wait grows by a minute each time. After the second failure, sends is still 2 at 119
        // seconds and 3 at 121. The fourth failure is followed by no further try.
        RunSeconds(60.f * static_cast<float>(sent) - 1);
        EXPECT_EQ(sends, sent);
        RunSeconds(2);
        EXPECT_EQ(sends, std::min<std::size_t>(sent + 1, 4)) << "after failure " << sent;
    }
    RunSeconds(600);
    EXPECT_EQ(sends, 4);
    EXPECT_THAT(server.Requests(),
                AllOf(SizeIs(4), Each(Field(&ServerRequest::body, HasSubstr(kTarget)))));
}

} // namespace

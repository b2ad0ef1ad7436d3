/*
 * Follows the product on its host from the start scene and splash through settings, language,
 * welcome page and adverts to crash reports, the back key and the plist reader. The usual path is
 * to configure, install the desktop Host or a ProtocolHost, start up, run frames by hand and
 * compare the recorded host calls or trace lines. Configure comes before Host::Install, and later
 * changes to facts or profile are made on purpose to see them picked up. Recorded calls pile up
 * within a test, so most counts are totals and not the calls of the last step.
 */
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/config/orvo_cfg.h"
#include "framework/platform/basic_entry.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/resources/common.h"
#include "framework/resources/resources_manifest.h"
#include "framework/settings/app_settings.h"
#include "framework/settings/data_storages.h"
#include "host/host.h"
#include "product/adverts/banner_ad.h"
#include "product/adverts/native_adverts.h"
#include "product/analytics/analytics.h"
#include "product/backkey/escape_modules.h"
#include "product/backkey/plist.h"
#include "product/device.h"
#include "product/startup/init_scene.h"
#include "product/startup/voice_bundles.h"
#include "product/startup/welcome.h"

#include <thread>

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Orvo;
using namespace Zandrel::Product;
using namespace testing;

/// Puts an empty scene in the place of the game's first.
std::string StubFirstGameScene() {
    const std::string name = SceneManager::NameAt(1);
    // Added under the same name, so whatever loads the first game scene gets this one and needs
    // none of the game's assets.
    SceneManager::Add(name, {"empty.scene.json", "", [] { return R"({"objects": []})"; }});
    return name;
}

TEST(StartUp, RunsItsStepsInOrderAndWaitsForTheEndOfTheSplash) {
    ProtocolHost host;
    host.configuration = "manual_initialize = true";
    const std::string first = StubFirstGameScene();
    LoadScene("product/start.scene.json");
    // Far longer than the steps need: the start scene has to stay until the host reports the end
    // of the splash.
    RunSeconds(3);
    EXPECT_EQ(SceneManager::ActiveScene(), "start");
    EXPECT_THAT(host.CallsTo("startSplash"), SizeIs(1));
    auto steps = Traced(TraceKind::Log);
    // Keeps one line for each step. Those ending in "ms" carry timings, which differ from run to
    // run.
    std::erase_if(steps, [](const std::string& line) {
        return !line.starts_with("项目初始化Initializer:") || line.ends_with("ms");
    });
    EXPECT_THAT(steps, ElementsAre(HasSubstr("ZanProductIntializerInternal"),
                                   HasSubstr("ThreadHelperInitializer"),
                                   HasSubstr("AudioMasterInitializer"),
                                   HasSubstr("NativeMesasgeHandlerInitializer"),
                                   HasSubstr("PluginGameCenterExtInitializer"),
                                   HasSubstr("SubPackageHandler"), HasSubstr("SelfADInitializer")));

    Host::PostMessage("END_SPLASH");
    // The change of scene takes a few frames after the message.
    RunFrames(4);
    EXPECT_EQ(SceneManager::ActiveScene(), first);
}

TEST(StartUp, OnlyADebugBuildKeepsTheLogOverlay) {
    const ProtocolHost host;
    StubFirstGameScene();
    LoadScene("product/start.scene.json");
    // Must come before the debug flag is set, as an overlay made by the second load would be found
    // here too.
    EXPECT_FALSE(SceneObject::Find("LogOverlay"));
    Application::Facts().isDebugBuild = true;
    LoadScene("product/start.scene.json");
    Host::PostMessage("END_SPLASH");
    ASSERT_TRUE(RunUntil([] { return SceneManager::ActiveScene() != "start"; }));
    // The start scene is gone by now, so the overlay has to outlive the scene it was made in.
    EXPECT_TRUE(SceneObject::Find("LogOverlay"));
}

TEST(StartUp, RemembersAnEndOfTheSplashThatComesEarly) {
    const ProtocolHost host;
    const std::string first = StubFirstGameScene();
    // No frame has run since the spawn, so the end arrives before the scene has begun its steps
    // and has to be remembered.
    Spawn<ZanInitScene>()->EndInitScene();
    EXPECT_TRUE(RunUntil([&] { return SceneManager::ActiveScene() == first; }));
}

TEST(StartUp, InstallsOnlyVoiceBundlesThatStayInTheirFolders) {
    ProtocolHost host;
    const std::string pack = TempFolder() + "/pack/fr";
    WriteFileAtomically(pack + "/voices", "bonjour");
    // One entry climbs out of its folder with backslashes, one has no name and one is no object.
    // Each must be passed over without stopping the last one, which is good.
    WriteFileAtomically(pack + "/config.json",
                        R"([{"name": "voices", "dest": "..\\..\\out"}, {"dest": "x"}, 5,
        {"name": "voices", "dest": "morrow"}])");
    host.Reply("business/getSoundPath", '"' + pack + '"');
    GoogleVoiceDownload::GetVoiceAssetBundle();
    std::vector<std::string> copies;
    // Looks through the whole data folder, so a copy that landed beside its proper place would
    // show up as well.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Application::Facts().dataFolder)) {
        if (entry.is_regular_file()) copies.push_back(entry.path());
    }
    EXPECT_THAT(copies,
                ElementsAre(AssetBundleManager::Common::PATH() + "/audio_master/morrow/voices"));
}

TEST(StartUp, AVoiceBundleThatComesBeforeTheManifestIsStillPreferred) {
    using Manager = AssetBundleManager::AssetBundleManager;
    ProtocolHost host;
    const std::string pack = TempFolder() + "/pack/sound";
    WriteFileAtomically(pack + "/voices", "bonjour");
    WriteFileAtomically(pack + "/config.json", R"([{"name": "voices", "dest": "morrow"}])");
    host.Reply("business/getSoundPath", '"' + pack + '"');
    // The bundle is fetched and given frames to settle before StartUp, so there is no manifest yet
    // in which it could be entered.
    GoogleVoiceDownload::GetVoiceAssetBundle();
    RunFrames(3);
    StartUp();
    RunFrames(2);
    // Not native means that the manifest points to the downloaded bundle and no longer to the one
    // shipped with the game.
    EXPECT_FALSE(
        Manager::Ins()->GetResourcesManifest()->Find("audio_master/morrow/sound")->IsNative);
}

TEST(Settings, LiveInTheHostsFolderAndFallBackOnTheirCopy) {
    Host::Install();
    StartUp();
    const std::string file = Application::Facts().dataFolder + "/files/.appsettings";
    AppSettings::Current().SetValue("visits", 1);
    // The copy is made from the file a save replaces, and the first save replaces none.
    EXPECT_FALSE(ReadFile(file + ".bak"));
    AppSettings::Current().SetValue("visits", 2);
    WriteFileAtomically(file, "damaged");
    // A new storage reading the same file stands for the next start of the game.
    BinaryDataStorage restarted;
    restarted.Load(*AppSettings::PersistProvider);
    // The damaged file held 2, and its copy holds the save before it. The value 1 is therefore
    // right, and one exception tells of the damage.
    EXPECT_EQ(restarted.GetInt("visits"), 1);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));

    // A save writes beside the file first, under this name. With a folder in its way the save must
    // report false and not throw.
    std::filesystem::create_directory(file + ".new"); // Now the file cannot be written.
    EXPECT_FALSE(AppSettings::PersistProvider->Save(".appsettings", {1}, false));
}

TEST(Settings, AMissingFileInTheHostsFolderIsWrittenAgainFromItsCopy) {
    Host::Install();
    StartUp();
    const std::string file = Application::Facts().dataFolder + "/files/.appsettings";
    AppSettings::Current().SetValue("visits", 1);
    AppSettings::Current().SetValue("visits", 2);
    std::filesystem::remove(file);
    BinaryDataStorage restarted;
    restarted.Load(*AppSettings::PersistProvider);
    EXPECT_EQ(restarted.GetInt("visits"), 1);
    // Reading does more than return the copy's values: it also puts the file back, byte for byte.
    EXPECT_EQ(ReadFile(file), ReadFile(file + ".bak"));
    EXPECT_THAT(Traced(TraceKind::Error),
                Contains(EndsWith(".appsettings is missing; reading its last good copy")));
}

TEST(Language, IsTheHostsWhereItIsSupported) {
    // The uneven blanks are part of the test, as the list has to be trimmed.
    Configure("supported_languages = en, zht,id");
    Host::Install();
    StartUp();
    for (const auto& [locale, language] :
         {std::pair{"zh_TW", "zht"}, {"id_ID", "in"}, {"fr", "en"}}) {
        Application::Facts().systemLanguage = locale;
        EXPECT_EQ(BasicEntryInternalExt::GetLanguage(), language);
    }
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "A001";
    // This channel settles the language by itself: the locale is still fr, and zh is not even in
    // the list.
    EXPECT_EQ(BasicEntryInternalExt::GetLanguage(), "zh");
}

TEST(Welcome, ComesAfterTheSplashAndTimesTheNativeAdvertInGameTime) {
    Configure("disable_native_ad_v2 = true");
    Host::TheProfile().appAge = 5;
    Host::Install();
    StartUp();
    auto& control = ZanProductAppControl::Ins();
    // The page is wanted before the welcome scene exists, so the host must not hear of it yet.
    control.Show();
    RunSeconds(1);
    EXPECT_THAT(HostCalls("HomePage"), IsEmpty());
    Spawn<ZanWelcomeScene>();
    RunSeconds(2);
    control.Hide();
    // A second Hide has nothing left to remove, so the host is told once.
    control.Hide();
    EXPECT_THAT(HostCalls("removeWelcomeUI"), SizeIs(1));

    // The advert comes after 240 seconds of play counted from Hide. 239 have passed here, the five
    // in the background do not count, and 1.1 more go past the mark.
    RunSeconds(239);
    Host::SetInBackground(true);
    RunSeconds(5);
    Host::SetInBackground(false);
    EXPECT_THAT(HostCalls("showNative"), IsEmpty());
    RunSeconds(1.1f);
    EXPECT_THAT(HostCalls("showNative"), SizeIs(1));
    control.Show();
    RunSeconds(2);
    // The page is initialised the first time and afterwards gone back to.
    EXPECT_THAT(HostCalls("HomePage"), ElementsAre("initHomePage()", "goBackToHomePage()"));
    // Two seconds on the page must not bring another advert so soon after the timed one.
    EXPECT_THAT(HostCalls("showNative"), SizeIs(1));
}

TEST(Welcome, TellsTheHostEachTimeItsPageMustComeOrGo) {
    Host::Install();
    StartUp();
    auto& control = ZanProductAppControl::Ins();
    const auto show = [&] { control.Show(); };
    const auto hide = [&] { control.Hide(); };
    const std::string intoGame = "intoGame()";
    const std::string removePage = R"(openProtocol("zandrel://business/removeWelcomeUI"))";
    const std::string addPage = R"(openProtocol("zandrel://business/addWelcomeUI"))";
    // The steps share one control and build on each other, so they cannot be reordered. The first
    // page is announced with initHomePage alone, and a later one with goBackToHomePage and
    // addWelcomeUI. A repeated Show or Hide sends nothing.
    const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
        // Ended before the splash has gone: the page was never asked for.
        {show, {}},
        {hide, {intoGame, removePage}},
        {[] { Spawn<ZanWelcomeScene>(); }, {intoGame}},
        {show, {"initHomePage()"}},
        {show, {}},
        {ZanWelcomeCloseSplashScreen::CloseNow, {}},
        {hide, {intoGame, removePage}},
        {hide, {}},
        {show, {"goBackToHomePage()", addPage}},
        {hide, {intoGame, removePage}},
        {show, {"goBackToHomePage()", addPage}},
    };
    std::size_t seen = 0;
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        // Gives calls that are made with a delay the time to arrive before they are compared.
        RunSeconds(1);
        auto calls = Traced(TraceKind::Host);
        // Leaves out the host calls that have nothing to do with the page, so the lists above stay
        // exact.
        std::erase_if(calls, [](const std::string& call) {
            return !call.starts_with("intoGame") && call.find("HomePage") == call.npos &&
                   call.find("WelcomeUI") == call.npos;
        });
        // The trace holds the calls of all steps so far; seen marks where this step's begin.
        EXPECT_THAT(std::vector(calls.begin() + std::ptrdiff_t(seen), calls.end()),
                    ElementsAreArray(steps[step].second))
            << "step " << step;
        seen = calls.size();
    }
}

TEST(Welcome, TheSplashStaysHalfASecondLongerUnlessTheBuildIsInternationalAndOurOwn) {
    Configure("");
    Host::Install();
    StartUp();
    // One frame is the shortest wait, and half a second adds 30 more, which makes 31. Just the
    // first case, channel A005 with no_zandrel false, goes without the addition.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"A005", "false", 1}, {"A005", "true", 31}, {"A001", "false", 31}};
    for (const auto& [channel, noMaker, frames] : cases) {
        Host::TheProfile().metaData["UMENG_CHANNEL"] = channel;
        WriteFileAtomically(Application::Facts().packageFolder + "/orvo.cfg",
                            fmt::format("[app]\ncode_name = morrow\nno_zandrel = {}\n", noMaker));
        // The settings were read at the start, so a rewritten file counts for nothing until it is
        // loaded again.
        OrvoCfg::Reload();
        // Earlier rounds have left their calls in the trace, so the loop waits for one more than
        // there are now. The cap of 60 frames ends it if none comes.
        const std::size_t closed = HostCalls("intoGame").size();
        Spawn<ZanWelcomeScene>();
        int waited = 0;
        while (HostCalls("intoGame").size() == closed && waited < 60) {
            RunFrames(1);
            ++waited;
        }
        EXPECT_EQ(waited, frames) << channel << " " << noMaker;
    }
}

TEST(Adverts, TheTimedOneReachesAFourYearOldAndSkipsOnlyTheFirstWelcomeAfterIt) {
    Configure("disable_native_ad_v2 = true");
    Host::TheProfile().appAge = 4;
    Host::Install();
    StartUp();
    auto& control = ZanProductAppControl::Ins();
    Spawn<ZanWelcomeScene>();
    // A running total, so a welcome without an advert shows as an unchanged number.
    const auto shown = [] { return HostCalls("showNative").size(); };
    const auto welcome = [&] {
        control.Show();
        RunSeconds(2);
        control.Hide();
        return shown();
    };
    // The totals run 0, 1, 2, 2, 3. The first welcome is skipped, the second shows an advert, the
    // timer adds one, the welcome right after it is skipped, and the next shows again.
    EXPECT_EQ(welcome(), 0) << "the first since it was made";
    EXPECT_EQ(welcome(), 1);
    RunSeconds(241);
    EXPECT_EQ(shown(), 2) << "after four minutes of play";
    EXPECT_EQ(welcome(), 2) << "the first since the timed one";
    EXPECT_EQ(welcome(), 3);
}

TEST(Adverts, TheInsertOneSkipsTheWelcomeEntryAndASuppressedBannerComesBack) {
    Configure("has_ad = true");
    Host::Install();
    ShowInsertAD::Instance()->SetIsWelcomeEntry(true);
    // The first call uses up the welcome entry and shows nothing; the second goes through, which
    // makes one host call out of two.
    ShowInsertAD::Instance()->BeginShowInsertAD();
    ShowInsertAD::Instance()->BeginShowInsertAD();
    EXPECT_THAT(HostCalls("showNative"), SizeIs(1));

    BannerAD::SuppressADFromShowing(true);
    // The request is kept while banners are suppressed and carried out when that ends, without a
    // second Show.
    BannerAD::Show(ADPosition::TOP_CENTER);
    EXPECT_THAT(HostCalls("addAd"), IsEmpty());
    BannerAD::SuppressADFromShowing(false);
    EXPECT_THAT(HostCalls("addAd"), ElementsAre("addAd(2)"));
}

TEST(Adverts, ASceneEntryAsksOnceItsObjectIsSeenAndThenGoes) {
    Configure("");
    Host::Install();
    Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": ["Camera"]})");
    // Lies behind the camera, which stands at -5 and looks towards positive z.
    const auto entry = Build(R"({"position": [0, 0, -50], "components": [
        {"type": "SpriteRenderer", "texture": "common/ui/ok.png"},
        {"type": "GameManagerEntery", "delayTime": 1}]})");
    // Twice the delay, to show that the time does not run while the object is out of sight.
    RunSeconds(2);
    entry->SetPosition({0, 0, 0});
    // The second of delay starts now that the object is seen: nothing at 0.9, the advert by 1.4.
    RunSeconds(0.9f);
    EXPECT_THAT(HostCalls("showNative"), IsEmpty());
    RunSeconds(0.5f);
    EXPECT_THAT(HostCalls("showNative"), SizeIs(1));
    // The entry destroys its object after asking, and the reference then tests as false.
    EXPECT_FALSE(entry);
}

TEST(CrashReports, KeepTheNewestElevenAndSendOneASecond) {
    ProtocolHost host;
    StartUp();
    host.requests.clear();
    // Twelve failures for eleven places, so crash 0 is dropped and the reports begin with crash 1.
    for (int i = 0; i < 12; ++i) Guard([i] { throw Error("crash " + std::to_string(i)); });
    TakeExceptions();
    RunSeconds(2);
    EXPECT_THAT(host.requests,
                ElementsAre(StartsWith(R"(analysis/caughtu3dError?{"error":"crash 1\n)"),
                            HasSubstr("crash 2")));
    // Analytics catches this failure itself. It shows among the exceptions but must not join the
    // queued reports, or the total below would be 12.
    host.Fail("beginPage");
    Analytics::PageBegin("a failure that is handled is no crash");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    RunSeconds(20);
    // The two sent before and the nine left make eleven; twenty seconds are more than enough at
    // one a second.
    EXPECT_THAT(host.requests, SizeIs(11));

    // Workers may fail while the main thread sends what came before.
    host.requests.clear();
    constexpr int kWorkers = 4;
    std::atomic<int> running = kWorkers;
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.emplace_back([&running] {
            for (int j = 0; j < 300; ++j) Guard([] { throw Error("worker"); });
            // Counts the worker out as its last act, so the main thread keeps running frames, and
            // with them the sending, for as long as any worker still fails.
            --running;
        });
    }
    while (running > 0) RunFrames(1);
    // The workers use running by reference, so they are joined before it goes out of scope.
    for (std::thread& worker : workers) worker.join();
    RunSeconds(12);
    TakeExceptions();
    // How many reports left during the race depends on the threads, so just the lower bound is
    // fixed: a full queue of eleven is sent afterwards.
    EXPECT_THAT(host.requests, SizeIs(Ge(11)));
    EXPECT_THAT(host.requests.back(), HasSubstr("worker"));
}

struct GameBack : QuibEscapeInternationalModuleBase {
    // Notes the scene's name, which shows in the list when a press got past all the added
    // handlers.
    void OnEscape(const std::string& sceneName) override { calls.push_back(sceneName); }

    std::vector<std::string> calls;
};

TEST(BackKey, HandlersRunNewestFirstAndMayRemoveOthersOrInterrupt) {
    const auto module = Spawn<GameBack>();
    module->InitEscape();
    Object first, removed, last;
    bool interrupts = false;
    const auto note = [module](const char* name) {
        return Unowned([=] { module->calls.push_back(name); });
    };
    module->AddExtraEscape(&first, note("first"));
    module->AddExtraEscape(&removed, note("removed"));
    // A second handler under the same key must not displace the one that notes "first".
    module->AddExtraEscape(&first, [] { throw Error("spilt"); });
    module->AddExtraEscapeWithInterupt(&last, Unowned([&] {
        module->RemoveExtraEscape(&removed);
        // Returns the old value and sets the flag, so the first press is let through and the
        // second is stopped here.
        return std::exchange(interrupts, true);
    }));
    PressBack();
    PressBack();
    // The first press runs the newest handler, which removes "removed" before its turn, then
    // "first", and then OnEscape with the scene's name. The second press adds nothing.
    EXPECT_THAT(module->calls, ElementsAre("first", SceneManager::ActiveScene()));
}

TEST(BackKey, QuitsFromTheFirstSceneOnASecondPressWithinTwoSeconds) {
    Host::Install();
    // Quitting is offered in the first game scene, so that scene has to be the active one.
    SceneManager::Load(StubFirstGameScene());
    RunFrames(1);
    Spawn<GameBack>()->InitEscape();
    PressBack();
    // Past the two seconds, so the next press counts as a first one again and brings a second
    // toast. The third press follows at once and quits.
    RunSeconds(2.5f);
    PressBack();
    EXPECT_THAT(HostCalls("showToast(\"Press back again"), SizeIs(2));
    EXPECT_FALSE(Application::IsQuitting());
    PressBack();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(PList, ReadsWhatItWritesAndRefusesWhatItDoesNotKnow) {
    PList inner, list, read;
    // The key and the text hold characters that XML reserves, so they survive the round trip only
    // if they are escaped on writing and read back.
    inner.entries = {{"a&b", "<c>"}, {"list", PList::Array{1, 0.5f, true}}};
    list.entries = {{"inner", inner}};
    std::istringstream text(list.ToString());
    read.Load(text);
    EXPECT_EQ(read.ToString(), list.ToString());
    EXPECT_EQ(read.GetValue<std::string>("inner/a&b", ""), "<c>");
    // The path goes on below a text, which has no entries, so the default is returned.
    EXPECT_EQ(read.GetValue<int>("inner/a&b/deeper", 7), 7);
    for (const char* body :
         {"<key>a</key>", "<key>a</key><date/>", "<key>a</key><integer>x</integer>"}) {
        std::istringstream bad(fmt::format("<plist><dict>{}</dict></plist>", body));
        EXPECT_ANY_THROW(read.Load(bad)) << body;
    }

    // A declared entity is never fetched, not even from a file on this machine.
    const std::string secret = TempFolder() + "/secret.txt";
    ASSERT_TRUE(WriteFileAtomically(secret, "hidden"));
    std::istringstream entity(
        fmt::format(R"(<!DOCTYPE plist [<!ENTITY leak SYSTEM "file://{}">]>)"
                    "<plist><dict><key>tip</key><string>&leak;</string></dict></plist>",
                    secret));
    // Refusing the document and reading it without the entity are both accepted; what counts is
    // that the file's text does not turn up.
    try {
        read.Load(entity);
    } catch (const std::exception&) {
    }
    EXPECT_THAT(read.GetValue<std::string>("tip", ""), Not(HasSubstr("hidden")));
}

} // namespace

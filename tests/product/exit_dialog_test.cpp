/*
 * Drives the dialog that asks before the game is left, against a local server that recommends an
 * app and serves its picture. The fixture points the configuration at that server before start-up;
 * a test then sets the answer, places the module, which fetches and caches the picture, and
 * presses back to open the dialog. The tests judge by what is drawn, which requests are logged and
 * which host calls are made. Game time is stopped from the constructor on, and tests that need
 * timers start it again.
 */
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/render/frame.h"
#include "engine/ui/text.h"
#include "host/host.h"
#include "product/adverts/banner_ad.h"
#include "product/device.h"
#include "product/startup/welcome.h"
#include "product/superapp/escape_window.h"
#include "product/widgets/widgets.h"
#include "support/loopback_server.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace Zandrel::Product;
using namespace testing;

constexpr auto kPath = "/api.php/v4/getCloseImage";
constexpr Pixel kRed = {255, 0, 0, 255};

struct ExitDialog : Test {
    ExitDialog() {
        Configure("app_api_url = " + server.Url());
        Host::TheProfile().metaData = {{"UMENG_CHANNEL", "A016"}, {"plugin_admanager", "1"}};
        Host::TheProfile().showsExitDialog = false;
        Application::Facts().reachability = Reachability::LocalNetwork;
        Application::Facts().systemLanguage = "zh_CN";
        Host::Install();
        StartUp();
        Time::SetScale(0); // No request times out, and the dialog must work all the same.
        server.On("/red.png", ServerReply{.body = Image(8, 4, kRed).EncodePng()});
        Recommend("town", server.Url("/red.png"));
    }

    // The name goes into oppo_app_key only; later requests are expected to carry it rather than
    // plain.
    void Recommend(const std::string& app, const std::string& image) {
        server.On(
            kPath,
            ServerReply{.body = fmt::format(
                            R"({{"status": 1, "data": [{{"app_key": "plain", "oppo_app_key": "{0}",
                "app_name": "Town", "open_url": "http://page", "image": "{1}"}}]}})",
                            app, image)});
    }

    /// Places the module anew, as the next run would, and waits for a line of the log.
    void Place(const std::string& awaited = "") {
        DestroyNow(module);
        bool isHeard = awaited.empty();
        // Must be in place before Build, or a line logged while the module is built would be
        // missed. An empty awaited text counts as heard at once.
        const Trace::Listener listener(
            [&](TraceKind, std::string_view text) { isHeard |= text.find(awaited) != text.npos; });
        module = Build(R"({"components": [{"type": "SuperAppEscape", "IsActive": true}]})");
        ASSERT_TRUE(RunUntil([&] { return isHeard; })) << awaited;
        RunFrames(2);
    }

    static void Back() {
        PressBack();
        RunSeconds(1.1f);
    }

    /// The open-protocol request that a tap leads to.
    static std::string RequestOf(const std::string& control) {
        TapOn(control);
        RunSeconds(1.1f);
        auto lines = Traced(TraceKind::Log);
        std::erase_if(lines, [](const auto& line) { return !line.starts_with("zandrel://apk/"); });
        // Earlier taps leave their lines in the log, so the newest is taken. An empty result can
        // therefore be expected only before the first request.
        return lines.empty() ? "" : lines.back().substr(std::strlen("zandrel://apk/"));
    }

    static std::string Title() { return SceneObject::Find("Title")->GetComponent<Text>()->text; }

    static Pixel Drawn(const std::string& name) {
        const Vec3 at = SceneObject::Find(name)->Position();
        return CaptureScreen().At(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Declared first and so destroyed last: the module's reference goes while the server still
    // stands.
    LoopbackServer server;
    Engine::Ref<SceneObject> module;
};

TEST_F(ExitDialog, AsksPlainlyAndRestoresWhatItHid) {
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "A000";
    Place();
    // Gives the dialog something to hide: the welcome scene must read as not started while the
    // dialog is open, and as started again after Confirm.
    ZanProductAppControl::Ins().StartWelcomeScene();
    Back();
    EXPECT_EQ(Title(), "确定要退出吗?");
    EXPECT_FALSE(SceneObject::Find("ShowImg") || SceneObject::Find("Close"));
    EXPECT_TRUE(BannerAD::IsSuppressed);
    EXPECT_FALSE(ZanProductAppControl::Ins().WelcomeSceneStarted());
    EXPECT_THAT(HostCalls("3b255564"), ElementsAre(EndsWith(R"("WIFI", "0-0.5s"))")));

    // In the plain dialog Confirm keeps the player in the game and Exit leaves it.
    TapOn("Confirm");
    RunSeconds(0.4f);
    EXPECT_FALSE(SuperAppEscapeWindow::Ins() || BannerAD::IsSuppressed);
    EXPECT_TRUE(ZanProductAppControl::Ins().WelcomeSceneStarted());

    PressBack();
    TapOn("Exit"); // Too early: it is still fading in.
    RunSeconds(0.4f);
    EXPECT_FALSE(Application::IsQuitting());
    TapOn("Exit");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(HostCalls("15b24024"), ElementsAre(HasSubstr("关闭"), HasSubstr("退出")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ExitDialog, ABackPressWhileItFadesChangesNothing) {
    Host::TheProfile().metaData["UMENG_CHANNEL"] = "A000";
    Place();
    PressBack();
    PressBack(); // While it fades in: it stays.
    RunSeconds(1);
    EXPECT_TRUE(SuperAppEscapeWindow::IsOpen());
    PressBack();
    PressBack(); // While it fades out: it goes all the same, and does not count as opened.
    RunSeconds(1);
    EXPECT_FALSE(SuperAppEscapeWindow::Ins());
    // Four presses count as one opening and one closing.
    EXPECT_THAT(HostCalls("3b255564"), SizeIs(1));
    EXPECT_THAT(HostCalls("15b24024"), ElementsAre(HasSubstr("关闭")));
}

TEST_F(ExitDialog, AsksEveryHalfMinuteUntilItHasAPicture) {
    server.On(kPath, ServerReply{.status = 500});
    Place("status: 500");
    Recommend("town", server.Url("/red.png"));
    Time::SetScale(1);
    RunSeconds(30.1f);
    // Time ran only to reach the next attempt; it stops again so that the request cannot time out
    // while the file is awaited.
    Time::SetScale(0);
    ASSERT_TRUE(RunUntil([] { return ReadFile(SuperAppEscape::EscapeImagePath()).has_value(); }));
    Time::SetScale(1);
    RunSeconds(65);
    // The failed ask, the second ask and the picture make three. The 65 seconds before this would
    // hold two more attempts, so the asking has stopped.
    ASSERT_THAT(server.Requests(), SizeIs(3));
    EXPECT_EQ(server.Requests()[1].body,
              R"({"app_key":"com.zandrel.pello","platform":2,"lang":"zh"})");

    Back();
    EXPECT_EQ(Title(), "佩洛猜你喜欢");
    EXPECT_EQ(Drawn("ShowImg"), kRed);
    EXPECT_THAT(Traced(TraceKind::Sound), Contains(HasSubstr("intro")));
    EXPECT_THAT(HostCalls("51689a68"), ElementsAre(HasSubstr("未安装")));
    const auto hint = SceneObject::Find("TapHint")->GetComponent<ImageAnimation>();
    EXPECT_TRUE(hint->IsEndOfCurAnimation());
    RunSeconds(2.8f);
    EXPECT_FALSE(hint->IsEndOfCurAnimation());
    TapOn("Close");
    EXPECT_FALSE(SuperAppEscapeWindow::IsOpen());
}

TEST_F(ExitDialog, TakesTheBestWayToTheApp) {
    Place("File Saved to");
    Back();
    // The ways are checked in turn: no network gives a toast and a sound, Wi-Fi a link with its
    // address, mobile data another market, a market on the device its own page, and an installed
    // app a link without address, even with the market still there.
    Application::Facts().reachability = Reachability::None;
    EXPECT_EQ(RequestOf("Confirm"), "");
    EXPECT_THAT(HostCalls("showToast"), SizeIs(1));
    EXPECT_THAT(Traced(TraceKind::Sound), Contains(HasSubstr("no_network")));
    Application::Facts().reachability = Reachability::LocalNetwork;
    EXPECT_EQ(RequestOf("Confirm"), R"(openLink?{"appKey":"town","url":"http://page"})");
    Application::Facts().reachability = Reachability::Carrier;
    EXPECT_EQ(RequestOf("Confirm"), R"(openOtherMarket?{"appKey":"town"})");
    Host::TheProfile().hasMarket = true;
    EXPECT_EQ(RequestOf("ShowImg"),
              R"(openMarketOrTip?{"appKey":"town","appName":"Town","type":"2","adType":"selfad"})");
    EXPECT_THAT(HostCalls("图标"), SizeIs(1));
    Host::TheProfile().installedApps["town"] = 1;
    EXPECT_EQ(RequestOf("Confirm"), R"(openLink?{"appKey":"town"})");
    Back();
    EXPECT_FALSE(SuperAppEscapeWindow::Ins());
}

TEST_F(ExitDialog, ABadNewPictureLeavesTheOldAppWithItsOwn) {
    Place("File Saved to");
    const std::string local = TempFolder() + "/local.png";
    // A good picture, so that what is refused below is the kind of address, not the content.
    WriteFileAtomically(local, Image(2, 2).EncodePng());
    server.On("/page", ServerReply{.body = "<html>"});
    Recommend("other", server.Url("/page"));
    Place("not a readable picture");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    for (const std::string& image : {server.Url("/absent"), "file://" + local, local}) {
        Recommend("other", image);
        // The newline makes the wait match only an address that ends its line.
        Place(image + "\n");
    }
    // A success whose data is no list must not clear the stored recommendation either.
    server.On(kPath, ServerReply{.body = R"({"status": 1, "data": 0})"});
    Place("请求成功");
    Back();
    // Picture and app must still belong together: red with town.
    EXPECT_EQ(Drawn("ShowImg"), kRed);
    EXPECT_THAT(RequestOf("Confirm"), HasSubstr("town"));
    Back();

    server.On("/new.png", ServerReply{.body = Image(2, 2).EncodePng()});
    Recommend("other", server.Url("/new.png"));
    Place("File Saved to");
    Back();
    EXPECT_THAT(RequestOf("Confirm"), HasSubstr("other"));
}

TEST_F(ExitDialog, ADamagedCachedPictureCountsAsMissing) {
    Place("File Saved to");
    WriteFileAtomically(SuperAppEscape::EscapeImagePath(), "damaged");
    // The server stays silent, so the damaged file cannot be replaced before the dialog opens.
    server.Hang(kPath);
    Place();
    Back();
    EXPECT_EQ(Title(), "确定要退出吗?");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(ExitDialog, TheModuleWithoutOneLeavesOnAQuickSecondPress) {
    Time::SetScale(1);
    Build(R"({"components": [{"type": "SuperAppEscapeNotZh", "IsActive": true}]})");
    // The second press comes 2.5 seconds after the first, too late, and gives a second toast. The
    // third comes 1.5 seconds after that and quits, so the limit lies between the two.
    for (const float pause : {2.5f, 1.5f}) {
        PressBack();
        RunSeconds(pause);
    }
    EXPECT_THAT(HostCalls("showToast"), SizeIs(2));
    EXPECT_FALSE(Application::IsQuitting());
    PressBack();
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace

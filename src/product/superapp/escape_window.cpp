/*
 * Runs the exit dialog from its creation to its destruction. `Open` notes the time, makes the
 * singleton from its template if there is none, and lets `OpenWindow` fade it in; `SetInfo` or
 * `ChangeToNoInfoMode` then chooses what it says and what the confirm button means. Closing goes
 * through `CloseWindow`, whose fade ends in `OnClosed`, where the object is destroyed and the
 * welcome scene and banners get their turn again. `isAnimating` and `isOpen` keep these steps from
 * overlapping.
 */
#include "product/superapp/escape_window.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "framework/audio/game/zan_audio.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/pointer/clickers.h"
#include "framework/routines/easy_coroutine.h"
#include "product/adverts/banner_ad.h"
#include "product/analytics/analytics.h"
#include "product/bridge/native_entry.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"
#include "product/startup/welcome.h"
#include "product/superapp/umeng_string_helper.h"
#include "product/widgets/widgets.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kHintRest = 3;

constexpr auto kOpenedEvent = "3b255564-14c0-4120-a193-36f9dcef0f86";
constexpr auto kRecommendedEvent = "51689a68-e384-48bc-b5c9-32e1169f6e3f";
constexpr auto kChoiceEvent = "15b24024-7956-4025-8e88-6fe23b561cb3";

// Filled by position below, so a new or moved field must be matched in both layouts: {1122, 900}
// is the size, -90 is `titleY` and -158 is `separatorY`.
struct Layout {
    Vec2 size;
    float titleY;
    float separatorY;
    const char* title;
    const char* confirm;
};

const Layout kRecommendation = {{1122, 900}, -90, -158, "佩洛猜你喜欢", "马上玩"};
const Layout kPlainQuestion = {{984, 500}, -140, -246, "确定要退出吗?", "再玩玩"};

// The limits are inclusive and tried in rising order, so the first that fits wins: 0.55 is over
// 0.5 but not over 1 and gives "0.6-1s", exactly 2 gives "1-2s", and 4.2 passes them all and gets
// the last label.
const char* OpeningTimeLabel(double seconds) {
    constexpr std::pair<double, const char*> kBuckets[] = {
        {0.5, "0-0.5s"}, {1, "0.6-1s"}, {2, "1-2s"}, {3, "2-3s"}, {4, "3-4s"}};
    for (const auto& [limit, label] : kBuckets) {
        if (seconds <= limit) return label;
    }
    return "4s以上";
}

void StopVoice() {
    if (const auto voice = ZanAudio::Voice()) voice->StopAll();
}

/// Opens the app, or else takes the best way to it that the device has.
void GoTo(const SuperAppEscapeData& app) {
    const std::string key = app.AppKey();
    const Reachability network = BasicEntry::InternetReachability();
    // The order of the tests matters. An installed app can be opened without a network, so that is
    // asked first; the ways to download come after the test for no connection. `Carrier` leads to
    // another market, and whatever connection remains uses the record's `open_url`.
    if (NativeEntry::IsAppInstalled(key)) {
        ULog::Info("OnConfirm31");
        OpenProtocol::Invoke("apk/openLink", JsonRecord{{"appKey", key}});
    } else if (network == Reachability::None) {
        ULog::Info("OnConfirm35");
        QuibAndroid::ShowToast("不能下载了，请爸爸妈妈帮帮忙哦！");
        ZanAudio::Voice()->Play("SuperAppEscape/no_network");
    } else if (QuibAndroid::CheckDownloadMarket()) {
        ULog::Info("OnConfirm32");
        const JsonRecord request{
            {"appKey", key}, {"appName", app.app_name}, {"type", "2"}, {"adType", AdKind::SELFAD}};
        OpenProtocol::Invoke("apk/openMarketOrTip", request);
    } else if (network == Reachability::Carrier) {
        ULog::Info("OnConfirm33");
        OpenProtocol::Invoke("apk/openOtherMarket", JsonRecord{{"appKey", key}});
    } else {
        ULog::Info("OnConfirm34");
        OpenProtocol::Invoke("apk/openLink", JsonRecord{{"appKey", key}, {"url", app.open_url}});
    }
}

} // namespace

void SuperAppEscapeWindow::Describe(TypeBuilder<SuperAppEscapeWindow>& type) {
    type.Field("selfWin", &SuperAppEscapeWindow::selfWin)
        .Field("titleLabel", &SuperAppEscapeWindow::titleLabel)
        .Field("confirmBtn", &SuperAppEscapeWindow::confirmBtn)
        .Field("exitBtn", &SuperAppEscapeWindow::exitBtn)
        .Field("closeBtn", &SuperAppEscapeWindow::closeBtn)
        .Field("contentImg", &SuperAppEscapeWindow::contentImg)
        .Field("seperator", &SuperAppEscapeWindow::seperator);
}

void SuperAppEscapeWindow::Open() {
    _startTime = Time::Real();
    // `CreateInstance` assigns nothing, so the next line relies on `instance` being set by the
    // time `Instantiate` returns.
    if (!instance) CreateInstance();
    instance->OpenWindow();
}

void SuperAppEscapeWindow::Close() {
    if (instance) instance->CloseWindow();
}

void SuperAppEscapeWindow::CreateInstance() {
    Instantiate(Resources::Load<Template>("SuperAppEscape/SuperAppEscape"));
}

void SuperAppEscapeWindow::OnAwake() {
    Owner()->MakePersistent();
    cg = GetComponent<CanvasGroup>();
    Owner()->SetActive(false);
    for (const auto& control : {confirmBtn, contentImg->Owner()}) {
        control->GetComponent<AntiSpamClicker>()->Click.Add(this, &SuperAppEscapeWindow::OnConfirm);
    }
    exitBtn->GetComponent<AntiSpamClicker>()->Click.Add(this, &SuperAppEscapeWindow::OnExit);
    closeBtn->Click.Add(this, [this](Ref<Component>) { CloseWindow(); });
}

// `CloseWindow` leaves the voice alone, so the intro may go on through the fade and is cut here.
void SuperAppEscapeWindow::OnDestroying() { StopVoice(); }

void SuperAppEscapeWindow::OpenWindow() {
    // A call during the fade-out is dropped, not queued: `isAnimating` is still set, and this
    // object is about to be destroyed.
    if (isAnimating || isOpen) return;
    isOpen = true;
    Owner()->SetActive(true);
    cg->alpha = 0;
    Fade(1, {this, [this] { cg->interactable = true; }});

    // Remembered so that `OnClosed` restarts the welcome scene only if it was running before.
    lastWelcomeSceneState = ZanProductAppControl::Ins().WelcomeSceneStarted();
    if (lastWelcomeSceneState) ZanProductAppControl::Ins().EndWelcomeScene();
    BannerAD::SuppressADFromShowing(true);
    BannerAD::Hide(false);
    // The time runs from `Open` through the creation of the instance up to here. The fade has only
    // been started, so it does not count.
    Analytics::onEvent4Zephro(kOpenedEvent, UmengStringHelper::internetStateValue(),
                              OpeningTimeLabel(Time::Real() - _startTime));
}

void SuperAppEscapeWindow::CloseWindow() {
    if (isAnimating || !isOpen) return;
    // `IsOpen` turns false as the fade begins, not when the dialog is gone.
    isOpen = false;
    Fade(0, {this, &SuperAppEscapeWindow::OnClosed});
    // Counts the close button, the static `Close` and the confirm button of the plain question
    // alike.
    Analytics::onEvent4Zephro(kChoiceEvent, "关闭");
}

void SuperAppEscapeWindow::Fade(float alpha, Action onEnd) {
    isAnimating = true;
    // Input stays off until `onEnd` turns it on again, which only the callback from `OpenWindow`
    // does.
    cg->interactable = false;
    const auto finish = [this, onEnd] {
        // Cleared before `onEnd`, so that a callback which opens or closes the window is not
        // turned away by the guards.
        isAnimating = false;
        onEnd();
    };
    Tweens::Float(Owner(), cg->alpha, alpha, kFadeSeconds,
                  [group = cg](float value) { group->alpha = value; })
        .SetUnscaled()
        .OnComplete({this, finish});
}

void SuperAppEscapeWindow::OnClosed() {
    Destroy(Owner());
    if (lastWelcomeSceneState) ZanProductAppControl::Ins().StartWelcomeScene();
    BannerAD::SuppressADFromShowing(false);
}

// Sets each piece that differs between the modes, so the mode can change on the same window. The
// plain question needs no close button, because its confirm button closes the window.
void SuperAppEscapeWindow::SetMode(Mode mode) {
    currentMode = mode;
    const bool recommends = mode == Mode::Recommendation;
    const Layout& layout = recommends ? kRecommendation : kPlainQuestion;
    selfWin->SetSizeDelta(layout.size);
    titleLabel->GetRectTransform()->SetAnchoredPosition({0, layout.titleY});
    titleLabel->text = layout.title;
    confirmBtn->GetComponentInChildren<Engine::Text>()->text = layout.confirm;
    seperator->SetAnchoredPosition({0, layout.separatorY});
    closeBtn->Owner()->SetActive(recommends);
    contentImg->Owner()->SetActive(recommends);
}

void SuperAppEscapeWindow::SetInfo(std::optional<SuperAppEscapeData> app,
                                   std::shared_ptr<Texture> image) {
    data = std::move(app);
    contentImg->texture = std::move(image);
    SetMode(Mode::Recommendation);
    ZanAudio::Voice()->Play("SuperAppEscape/intro");
    // Without a record the picture and the intro still come, but there is no app to report on, and
    // `OnConfirm` stops at the same test.
    if (!data) return;
    Analytics::onEvent4Zephro(kRecommendedEvent,
                              NativeEntry::IsAppInstalled(data->AppKey()) ? "已安装" : "未安装");
}

// A record from an earlier `SetInfo` stays in `data`; `OnConfirm` looks at the mode first and so
// does not use it.
void SuperAppEscapeWindow::ChangeToNoInfoMode() { SetMode(Mode::PlainQuestion); }

void SuperAppEscapeWindow::OnConfirm(Ref<Component> sender) {
    // Must come before `GoTo`, which may play the no-network line; stopping later would cut that
    // off.
    StopVoice();
    if (currentMode == Mode::PlainQuestion) return CloseWindow();
    ULog::Info("OnConfirm1");
    if (!data) return;
    ULog::Info("OnConfirm2");
    // The picture and the button share this handler. Only the object's name tells them apart, so
    // renaming it in the template would report picture clicks as button clicks.
    const bool isPicture = sender->Owner()->name == "ShowImg";
    Analytics::onEvent4Zephro(kChoiceEvent, isPicture ? "图标" : "马上玩");
    GoTo(*data);
}

void SuperAppEscapeWindow::OnExit(Ref<Component>) {
    Analytics::onEvent4Zephro(kChoiceEvent, "退出");
    OpenProtocol::Invoke("base/exitGameForSuperApp");
}

void SuperAppEscapeClicker::OnEnable() {
    ia = GetComponent<ImageAnimation>();
    EasyCoroutine::Ins()->StartCoroutine(this, KeepTapping());
}

// `KeepTapping` has no exit of its own and ends only by being stopped here.
void SuperAppEscapeClicker::OnDisable() {
    if (const auto runner = EasyCoroutine::Ins()) runner->StopCoroutine(this);
}

Routine SuperAppEscapeClicker::KeepTapping() {
    while (true) {
        ia->Play("click", false, false);
        while (!ia->IsEndOfCurAnimation()) co_await NextFrame();
        // Back to the first frame, so that the hand rests there and not in the last pose of the
        // tap.
        ia->Goto("click", 0);
        co_await RealSeconds(kHintRest);
    }
}

} // namespace Zandrel::Product

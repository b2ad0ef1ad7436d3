/*
 * Runs the birthday costume, with InteractiveIcream on Pello and BirthDressEach in the background,
 * each holding a reference to the other. The balloon comes first, its ride brings the windmill,
 * and hiding the windmill after use sets isBeginInteractive, from which point a tap on Pello
 * brings out the cake. TakesTaps joins the scene's busy time to Pello's own timer, so that props
 * and cake don't overlap. Through HideProp the cake sends away props still on show, and
 * PlayAnimator keeps the background's cake in step with him.
 */
#include "game/dress/costumes/birthday.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/panel/dress_ui_loader.h"

using namespace Engine;
using namespace Vodevez3::DressScene;

namespace {

constexpr float kOpeningTime = 9;
// One second beyond kOpeningTime, so the balloon appears after Pello's opening has run out.
constexpr float kBalloonDelay = 10;
constexpr float kBalloonScale = 1.3f;
constexpr float kRideTime = 13;
constexpr float kRideEndsAt = 11;
constexpr float kWindmillSettleTime = 2;
constexpr float kWindTime = 7;
constexpr float kCakeTime = 15;
constexpr float kEatingTime = 3;

constexpr std::string_view kBringCake = "拿出蛋糕";

} // namespace

namespace Zandrel::Velmar {

void InteractiveIcream::PlayEnterAanimator() {
    creamControl = ReplaceBgControl::Instance()->Background<BirthDressEach>();
    Pello()->Play("生日帽");
    if (creamControl) creamControl->BgAnimator->Play("生日");
    PlaySound("蛋糕落头上", 6);
    PlaySound("DZ04_05佩洛戴生日帽");
    PlayEffect("蛋糕甩开");
    // The opening borrows the cake's timer. hasCake is set only with the first cake, so until then
    // OnFrame just counts down.
    waitTimeToEat = kOpeningTime;
}

void InteractiveIcream::OnPointerClick(const PointerEvent& event) {
    if (GetIsWaiting() || !IsSceneIdle() || !IsPello(event.currentHit)) return;
    if (!creamControl || !creamControl->isBeginInteractive) return;

    waitTimeToEat = kCakeTime;
    hasCake = true;
    PlayAnimator(kBringCake);
    HideProp(kCakeTime - 1);
    Hush(Line::kNiceToy);
    PlaySound("DZ04_08佩洛拿出蛋糕");
    PlaySound("CJ04_23掏出蛋糕");
    CallLater(1.5f, [this] {
        PlayEffect("彩带特效");
        PlaySound("生日快乐-含佩洛哼唱");
    });
}

void InteractiveIcream::OnFrame() {
    if (!GetIsWaiting()) return;
    const bool isOver = RunsOut(waitTimeToEat);
    if (!hasCake) return;

    // With 15 seconds to run, eating starts after about 12, when fewer than 3 remain. The exchange
    // lets it start once per cake, and the flag is cleared at the end for the next one.
    if (waitTimeToEat < kEatingTime && !std::exchange(isEatiCream, true)) {
        PlayAnimator("吃掉蛋糕");
        PlaySound("DZ04_10佩洛吃掉蛋糕", 0.8f);
    }
    if (isOver) {
        isEatiCream = false;
        ReplaceBgControl::Instance()->audioSource->SetEnabled(true);
    }
}

void InteractiveIcream::PlayAnimator(std::string_view trigger) {
    Pello()->SetTrigger(trigger);
    if (creamControl) creamControl->PlayAnimator(trigger);
}

} // namespace Zandrel::Velmar

namespace Vodevez3::DressScene {

using namespace Krell::Tween;
using namespace Zandrel::Velmar;
using Common::EventTriggerListener;

// Any trigger other than kBringCake puts the candle out and removes the cake a second later, well
// within the 3 seconds left for eating, so a new cake can't be hidden by the old delay. The lambda
// copies cakeObject because the reference may not outlive this call.
void ActCake(Component& owner, const Ref<Animator>& cake, const Ref<SceneObject>& cakeObject,
             const Ref<SceneObject>& candleLight, std::string_view trigger) {
    cake->SetTrigger(trigger);
    candleLight->SetActive(trigger == kBringCake);
    if (trigger == kBringCake) {
        Restart(cakeObject);
    } else {
        owner.CallLater(1, [cakeObject] { cakeObject->SetActive(false); });
    }
}

void BirthDressEach::Describe(TypeBuilder<BirthDressEach>& type) {
    using Self = BirthDressEach;
    type.Field("BalloonObj", &Self::BalloonObj)
        .Field("BalloonEffect", &Self::BalloonEffect)
        .Field("BalloonStarEffect", &Self::BalloonStarEffect)
        .Field("BalloonFryEffect", &Self::BalloonFryEffect)
        .Field("balloonAnimator", &Self::balloonAnimator)
        .Field("WindmillClickObject", &Self::WindmillClickObject)
        .Field("WindmillStarEffect", &Self::WindmillStarEffect)
        .Field("WindillEffect", &Self::WindillEffect)
        .Field("windmillAnimator", &Self::windmillAnimator)
        .Field("windmillIdleTweener", &Self::windmillIdleTweener)
        .Field("HintEffect", &Self::HintEffect)
        .Field("DisappearEffect", &Self::DisappearEffect)
        .Field("Shadow", &Self::Shadow)
        .Field("fengcheShadow", &Self::fengcheShadow)
        .Field("cake", &Self::cake)
        .Field("candleLight", &Self::candleLight)
        .Field("cakeObject", &Self::cakeObject)
        .Field("BgAnimator", &Self::BgAnimator);
}

void BirthDressEach::OnCreate() {
    for (const Ref<SceneObject>& part :
         {BalloonObj, BalloonEffect->Owner(), BalloonStarEffect->Owner(),
          WindmillStarEffect->Owner(), balloonAnimator->Owner()})
        part->SetActive(false);
    windmillTweener = windmillAnimator->GetComponent<KrellTweenWorldPosition>();
    StartRoutine(InitBoom());
}

bool BirthDressEach::TakesTaps() const {
    // interactiveIcream is null until InitBoom finds it, and null counts as not waiting.
    return IsSceneIdle() && !(interactiveIcream && interactiveIcream->GetIsWaiting());
}

void BirthDressEach::OnUpObj(Ref<SceneObject> released) {
    if (!TakesTaps()) return;
    // One handler serves balloon and windmill, told apart by object name. A windmill release
    // counts only after OnDown has accepted the press and set isClickWind.
    if (released->name == BalloonObj->name) {
        RideBalloon();
    } else if (isClickWind && !isEachedWindmill) {
        released->SetActive(false);
        BlowWindmill();
    }
}

void BirthDressEach::HidePropSometime(float time) {
    if (isShowBoom) {
        HideBalloon();
        CallLater(time, [this] { DisplayBalloon(); });
    }
    if (isShowWindmill) {
        HideWindmill();
        CallLater(time, [this] { DisplayWindmill(); });
    }
}

void BirthDressEach::PlayAnimator(std::string_view trigger) {
    // RideBalloon switches the cake's object off, so it has to be on again before it gets a
    // trigger.
    cake->Owner()->SetActive(true);
    ActCake(*this, cake, cakeObject, candleLight, trigger);
}

Routine BirthDressEach::InitBoom() {
    co_await Seconds(kBalloonDelay);
    interactiveIcream = ReplaceBgControl::Instance()->pello->GetComponent<InteractiveIcream>();
    if (interactiveIcream) interactiveIcream->HideProp = {this, &BirthDressEach::HidePropSometime};
    BalloonObj->SetLocalScale(Vec3(0));
    BalloonObj->SetActive(true);
    SetBusy(0.5f);
    isShowBoom = true;
    PlaySound(Sfx::kPropAppears);
    co_await OpenBox();

    Tweens::Scale(BalloonObj, kBalloonScale, 0.3f).SetEase(Ease::Linear);
    Raise(BalloonObj, 0.3f);
    co_await Seconds(1.2f);
    BalloonObj->GetComponent<KrellTweenPosition>()->PlayFromStart();
    OnDisplayToyFirst();
    // Bound last, so a touch can't start the ride before the balloon has risen.
    EventTriggerListener::Get(BalloonObj)->onUp = {this, &BirthDressEach::OnUpObj};
}

void BirthDressEach::RideBalloon() {
    OnClickProp();
    // Holds off taps until DropWindMill starts at 13 seconds; the effect at 11 falls within the
    // last two.
    SetBusy(kRideTime);
    balloonAnimator->Owner()->SetActive(true);
    balloonAnimator->SetTrigger("begin");
    PlaySound("04005佩洛与气球");
    cake->Owner()->SetActive(false);
    PelloController::Ins()->PlayBalloonEach();
    BalloonFryEffect->Owner()->SetActive(false);
    HideBalloon();
    ReportUse(isEachedBalloon, kRideTime);
    CallLater(kRideEndsAt, [this] { ActivateAndPlay(BalloonFryEffect); });
    CallLater(kRideTime, [this] { StartRoutine(DropWindMill()); });
}

void BirthDressEach::ShowBalloon(bool isShown) {
    isShowBoom = isShown;
    BalloonStarEffect->Owner()->SetActive(isShown);
    PlaySound(isShown ? Sfx::kPropAppears : Sfx::kPropVanishes);
    Tweens::Scale(BalloonObj, isShown ? kBalloonScale : 0, 0.3f).SetDelay(0.1f);
    Restart(BalloonEffect->Owner());
}

Routine BirthDressEach::DropWindMill() {
    Shadow->SetActive(false);
    fengcheShadow->SetActive(true);
    co_await OpenBox();

    Tweens::Scale(WindmillClickObject, 0.65f, 0.3f).SetEase(Ease::Linear);
    Raise(WindmillClickObject, 0.17f);
    co_await Seconds(0.3f);
    WindmillClickObject->GetComponent<Animator>()->SetEnabled(true);
    co_await Seconds(0.9f);
    OfferWindmill(WindmillClickObject);
    co_await Seconds(kWindmillSettleTime);
    // The wait matches the busy time set in OfferWindmill, so the hint shows only once taps count,
    // and not if the windmill was pressed first.
    if (!isClickWind) HintEffect->SetActive(true);
}

void BirthDressEach::InitWindmill() {
    OfferWindmill(windmillAnimator->Owner());
    DisplayWindmill();
}

// The handle is what the child touches, while the tweener moves windmillAnimator's object, keeping
// x and z and taking the height from the layout controller.
void BirthDressEach::OfferWindmill(const Ref<SceneObject>& handle) {
    const Ref<EventTriggerListener> touch = EventTriggerListener::Get(handle);
    touch->onDown = {this, &BirthDressEach::OnDown};
    touch->onUp = {this, &BirthDressEach::OnUpObj};

    const Vec3 from = windmillAnimator->Owner()->Position();
    const float height = ObjUIPosController::Instance()->GetWindmillWordPos().y;
    windmillTweener->Init(from, {from.x, height, from.z}, 1, 0, false);
    SetBusy(kWindmillSettleTime);
}

void BirthDressEach::OnDown(Ref<SceneObject> pressed) {
    const Ref<SceneObject> windmill = windmillAnimator->Owner();
    // The comparison is by name, so a press on WindmillClickObject is taken only if it is named
    // like windmillAnimator's object.
    if (!TakesTaps() || pressed->name != windmill->name || isEachedWindmill) return;

    HintEffect->SetActive(false);
    PlaySound(Sfx::kSmoke);
    DisappearEffect->SetActive(true);
    isClickWind = true;
    OnClickProp();
    DisplayWindmill();
    // Only the renderers go off, shortly after the effect begins. The object stays active to
    // receive the release, and OnUpObj deactivates it then.
    CallLater(0.2f, [this] {
        const Ref<SceneObject> look = WindmillClickObject->Child(0);
        for (const auto& mesh : look->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            mesh->SetEnabled(false);
    });
    WindmillStarEffect->Owner()->SetActive(false);
    // DisplayWindmill has just started this tweener; removing it ends the idle motion for good,
    // which is why DisplayWindmill tests for it.
    Destroy(windmillIdleTweener);
    windmill->SetLocalScale(Vec3(1.6f));
}

void BirthDressEach::DisplayWindmill() {
    // A return scheduled by HidePropSometime may fire after the windmill was used, and must not
    // bring it back.
    if (isEachedWindmill) return;
    isShowWindmill = true;
    WindmillStarEffect->Owner()->SetActive(true);
    PlaySound("04021风车出现");
    windmillTweener->PlayFromStart();
    if (windmillIdleTweener) windmillIdleTweener->PlayFromStart();
}

void BirthDressEach::BlowWindmill() {
    SetBusy(kWindTime);
    windmillAnimator->SetTrigger("begin");
    PelloController::Ins()->PlayWindmillEach();
    WindillEffect->Play();
    ReportUse(isEachedWindmill, kWindTime);
    StartRoutine(HideWindmillOnEach());
}

Routine BirthDressEach::HideWindmillOnEach() {
    co_await Seconds(kWindTime);
    HideWindmill();
}

// With isShowWindmill cleared, a cake brought out later finds no windmill to hide. Setting
// isBeginInteractive is what lets InteractiveIcream::OnPointerClick accept a tap.
void BirthDressEach::HideWindmill() {
    WindmillStarEffect->Owner()->SetActive(false);
    isShowWindmill = false;
    windmillTweener->PlayReverseFromEnd();
    ShowPanel();
    isBeginInteractive = true;
}

} // namespace Vodevez3::DressScene

/*
 * Plays the rabbit costume's scene as timed coroutines that hand over to one another through
 * shared flags. BringBird starts at creation and waits until a tap sets isHasClickBird;
 * PlayMoveInto then starts FootballEnter, which binds the football's touch handlers, and an
 * accepted release runs FootballEach up to the closing panel. InteractivePello plays the opening
 * and later works with the RabbitControl it fetched from the current background. Many delays are
 * matched to one another, so changing one constant can upset the steps around it.
 */
#include "game/dress/costumes/rabbit.h"

#include "engine/platform/preferences.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/input/event_trigger_listener.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/dress/character/pello_controller.h"
#include "game/dress/flow/game_manager.h"

using namespace Engine;

namespace Zandrel::Velmar {

using namespace Krell::Tween;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;

namespace {

constexpr float kOpeningTime = 12.5f;
// A quarter of a second longer than kOpeningTime, which leaves a small gap between the opening and
// the box's drop when both counts start together.
constexpr float kBirdDelay = 12.75f;
constexpr float kBirdFlyInTime = 3.16f;
constexpr float kBirdPerchTime = 4.28f;
constexpr float kBirdDuetTime = 3.2f;
// Has to cover the whole of FootballEach: 0.3 seconds of shrinking plus 10.3 of clip make 10.6,
// which leaves 0.4 to spare.
constexpr float kFootballTime = 11;
constexpr float kFootballClipTime = 10.3f;
constexpr float kPopTime = 0.3f;
constexpr float kCarrotTime = 7.3f;

// In the space of the football's parent.
constexpr float kFootballScale = 1.387f;
constexpr float kFootballAboveBox = -2.293f;
constexpr Vec3 footballObjFromPos{-0.0003625747f, 0.0002014732f, 0.0005776978f};

// One name for both ends of the sound: BringBird starts it and the tap on the bird stops it.
constexpr std::string_view kChirping = "01002小鸟";
// Holds a count, read and written as an integer, although the key reads like a yes or no.
constexpr const char* kBirdHintsLeft = "isShowedBirdHintEffect";

} // namespace

// No method here assigns these references, and OnCreate uses FootballObj and Bird at once, so they
// have to be filled in before it runs.
void RabbitControl::Describe(TypeBuilder<RabbitControl>& type) {
    type.Field("RabbitAnimator", &RabbitControl::RabbitAnimator)
        .Field("ripe", &RabbitControl::ripe)
        .Field("carrot", &RabbitControl::carrot)
        .Field("carrot1", &RabbitControl::carrot1)
        .Field("Bird", &RabbitControl::Bird)
        .Field("BirdAnimator", &RabbitControl::BirdAnimator)
        .Field("FootballObj", &RabbitControl::FootballObj)
        .Field("FootballAnimator", &RabbitControl::FootballAnimator)
        .Field("PropEffect", &RabbitControl::PropEffect)
        .Field("HintEffect", &RabbitControl::HintEffect)
        .Field("HintEffectTarget", &RabbitControl::HintEffectTarget)
        .Field("DisappearEffect", &RabbitControl::DisappearEffect);
}

void RabbitControl::OnCreate() {
    footballScale = FootballObj->LocalScale();
    Bird->SetActive(false);
    StartRoutine(BringBird());
}

void RabbitControl::OnFrame() {
    // Runs from the start of the bird's flight until four seconds into FootballEnter, so the
    // effect keeps up with a target that moves.
    if (hintEffectFlow)
        HintEffect->Owner()->SetPosition(HintEffectTarget->Position() + kForward + 0.05f * kUp);
    if (RunsOut(waiTimePlayIdle)) {
        ReplaceBgControl::Instance()->pello->GetComponent<Animator>()->SetTrigger(
            randomId != 0 ? "随机待机1" : "随机待机0");
    }
}

// The second flag picks the object: (false, false) shows carrot1, (true, false) hides it again,
// and (false, true) shows carrot.
void RabbitControl::HideSpecialCarrot(bool isHide, bool isFirstCarrot) {
    (isFirstCarrot ? carrot : carrot1)->SetActive(!isHide);
}

Routine RabbitControl::BringBird() {
    co_await Seconds(kBirdDelay);
    co_await DropBox();
    co_await Seconds(0.9f);
    SoundMaster::Ins()->PlaySound(kChirping, 0, true);
    co_await JumpFromBox(Bird, 0.2f);
    co_await Seconds(1.2f);

    isCanClickBird = true;
    beginInteractive = true;
    GameManager::SendEventOnce(EventKey::FirstInRabbit,
                               DataCollectionType::Dress_FirstEnter_RabbitDress);
    const int hintsLeft = Preferences::GetInt(kBirdHintsLeft, 1);
    CallLater(5, [this] { GuideClickBird(); });
    // The routine rests here for as long as it takes; OnPointerClick sets the flag.
    co_await Until([this] { return isHasClickBird; });

    BirdAnimator->SetTrigger("flyIn");
    hintEffectFlow = true;
    PelloController::Ins()->PlayBirdFlyIn();
    SetBusy(kBirdFlyInTime);
    co_await Seconds(kBirdFlyInTime + kBirdPerchTime);
    // With nothing stored the count reads 1, so this writes 0; a later run reads 0 and writes
    // nothing. It comes before PlayMoveInto, which hands isEachedBird on to ReportUse.
    if (!isEachedBird && hintsLeft > 0) Preferences::SetInt(kBirdHintsLeft, hintsLeft - 1);
    PlayMoveInto();
}

void RabbitControl::GuideClickBird() {
    // The call comes five seconds after the bird is ready, whether or not it has been tapped, so
    // the flag keeps the hint from appearing late.
    if (!isHasClickBird) ActivateAndPlay(HintEffect);
}

void RabbitControl::OnPointerClick(const PointerEvent& event) {
    if (!beginInteractive || !IsNamed(event.currentHit, "bird")) return;
    // Once BringBird has set isCanClickBird, a tap counts even while the scene is busy.
    if (!IsSceneIdle() && !isCanClickBird) return;

    HintEffect->Owner()->SetActive(false);
    DisappearEffect->SetActive(true);
    PlaySound(Sfx::kSmoke);
    StopSound(kChirping);
    ShrinkAway(Bird);
    OnClickProp();
    isHasClickBird = true;
}

void RabbitControl::PlayMoveInto() {
    SetBusy(kBirdDuetTime);
    ReportUse(isEachedBird, kBirdDuetTime);
    HintEffect->Stop();
    waiTimePlayIdle = 4;
    // Turns the starting 0 into 1, so OnFrame fires 随机待机1 when the four seconds set above have run
    // out.
    randomId = (randomId + 1) % 2;
    PlayBirdFlyAnim();
    GameManager::SendEventOnce(EventKey::FirstClickBird,
                               DataCollectionType::Dress_FirstEnter_RabbitDress_Bird);
    StartRoutine(FootballEnter());
}

void RabbitControl::PlayBirdFlyAnim() {
    PelloController::Ins()->PlayBirdFly();
    BirdAnimator->SetBool("fly", true);
}

Routine RabbitControl::FootballEnter() {
    // Shuts out the props until the football has landed. ArePropsOver reads the same flag, so
    // Pello's carrot jump is shut out as well.
    beginInteractive = false;
    co_await Seconds(4);
    hintEffectFlow = false;
    co_await OpenBox();

    Tweens::Scale(FootballObj, kFootballScale, kPopTime).SetEase(Ease::Linear);
    Tweens::MoveLocal(FootballObj, Axis::Y, kFootballAboveBox, kPopTime);
    co_await Seconds(2.2f); // The box has gone from under it.

    // Set before the touch handlers are bound, because a release that is turned down restores this
    // scale.
    footballScale = Vec3(kFootballScale);
    const auto footballPosTweener = FootballObj->GetComponent<KrellTweenPosition>();
    footballPosTweener->PlayFromStart();
    FootballObj->GetComponent<KrellTweenRotation>()->PlayFromStart();
    const Ref<EventTriggerListener> touch = EventTriggerListener::Get(FootballObj);
    touch->onDown = {this, &RabbitControl::OnDownFootball};
    touch->onUp = {this, &RabbitControl::OnUpFootball};
    // Waits for the length of the position tween, so the ball counts as usable only once it has
    // come to rest.
    co_await Seconds(footballPosTweener->duration);

    beginInteractive = true;
    isShowFootball = true;
    // Beside the football and not under it, so shrinking the ball to nothing does not shrink the
    // effect with it.
    PropEffect->Owner()->SetParent(FootballObj->Parent());
    // Asked before SetBusy(0), so that the answer reflects the state the scene was in when the
    // ball landed.
    if (IsSceneIdle()) OnDisplayToyFirst();
    SetBusy(0);
    // Repeats the pulse every four seconds until the football has been used. A ball hidden by
    // ShowFootball is passed over, as the pulse would scale it back into view.
    while (!isEachedFootball) {
        if (isShowFootball) FootballPulse()->PlayFromStart();
        co_await Seconds(4);
    }
}

Ref<KrellTweenScale> RabbitControl::FootballPulse() const {
    return FootballObj->GetComponent<KrellTweenScale>();
}

void RabbitControl::OnDownFootball(Ref<SceneObject>) {
    OnClickProp();
    // The pulse drives the same scale and would overwrite the pressed size.
    FootballPulse()->PauseTweener();
    FootballObj->SetLocalScale(Vec3(1.6f));
}

void RabbitControl::OnUpFootball(Ref<SceneObject>) {
    // Undoes the 1.6 of the press when the release may not start the scene.
    if (!beginInteractive || !IsSceneIdle()) return FootballObj->SetLocalScale(footballScale);
    ReportUse(isEachedFootball, 8);
    StartRoutine(FootballEach());
}

Routine RabbitControl::FootballEach() {
    SetBusy(kFootballTime);
    PlaySound(Sfx::kPropVanishes);
    ActivateAndPlay(PropEffect);
    Tweens::Scale(FootballObj, 0, kPopTime);
    co_await Seconds(kPopTime);

    // Moved while its scale is zero, so the jump to the clip's starting place is not seen. The
    // scale returns a second later, when the clip is already running.
    FootballObj->SetLocalRotation(kNoRotation);
    FootballObj->SetLocalPosition(footballObjFromPos);
    CallLater(1, [this] { FootballObj->SetLocalScale(footballScale); });
    PlayFootballAnim();
    co_await Seconds(kFootballClipTime);

    ShowPanel();
    // The last of the three conditions in ArePropsOver; from here on a tap on Pello can start the
    // carrot jump.
    CanBeginInteractive = true;
    FootballObj->SetActive(false);
}

void RabbitControl::PlayFootballAnim() {
    FootballAnimator->SetTrigger("begin");
    PelloController::Ins()->PlayFootBallEach();
}

void RabbitControl::HideFootballSomeTimes(float time) {
    // Only a ball that is out and still unused is hidden; otherwise the delayed call would bring
    // back one that should stay away.
    if (isEachedFootball || !isShowFootball) return;
    ShowFootball(false);
    CallLater(time, [this] { ShowFootball(true); });
}

void RabbitControl::ShowFootball(bool isShown) {
    // Changed ahead of the tween, so the pulse loop in FootballEnter sees the new state at once.
    isShowFootball = isShown;
    PlaySound(isShown ? Sfx::kPropAppears : Sfx::kPropVanishes);
    Restart(PropEffect->Owner());
    Tweens::Scale(FootballObj, isShown ? footballScale : Vec3(0), kPopTime);
}

void InteractivePello::PlayEnterAnimator() {
    Pello()->Play("兔子帽");
    PlaySound("DZ04_06佩洛穿兔子装");
    PlaySound("萝卜掉下一堆", 3.6f);
    SetBusy(kOpeningTime);

    rabbitControl = ReplaceBgControl::Instance()->Background<RabbitControl>();
    // Pello's own part has already begun by now, so without a rabbit background only the rabbit
    // and the carrots are left out.
    if (!rabbitControl) return;
    rabbitControl->HideSpecialCarrot(false, false);
    rabbitControl->RabbitAnimator->Play("兔子帽");
    // The heap goes 1.5 seconds before the 12.5 of the opening are over.
    CallLater(11, [this] { rabbitControl->HideSpecialCarrot(true, false); });
}

void InteractivePello::OnPointerClick(const PointerEvent& event) {
    if (!IsPello(event.pressHit) || !IsSceneIdle()) return;
    if (!rabbitControl || !rabbitControl->ArePropsOver()) return;

    PlaySound("CJ04_21萝卜掉落音效");
    PlaySound("DZ04_14佩洛想吃萝卜");
    Hush(Line::kNiceToy);
    rabbitControl->HideSpecialCarrot(false, true);
    // Must come before SetBusy: PlayAnimator leaves the ripe carrot alone when the scene is not
    // idle. It also follows the showing of carrot, which contains the ripe one.
    PlayAnimator("look");
    SetBusy(kCarrotTime);
    rabbitControl->HideFootballSomeTimes(kCarrotTime);
}

void InteractivePello::PlayAnimator(std::string_view trigger) {
    Pello()->SetTrigger(trigger);
    if (!IsSceneIdle()) return;
    const Ref<SceneObject> ripe = rabbitControl->ripe;
    // On the first jump switching the carrot on is enough; on later ones it is still active, so a
    // trigger makes it start over.
    if (ripe->IsActiveSelf()) {
        ripe->GetComponent<Animator>()->SetTrigger("重新吃");
    } else {
        ripe->SetActive(true);
    }
}

} // namespace Zandrel::Velmar

void RabbitIdleControl::Describe(TypeBuilder<RabbitIdleControl>& type) {
    type.Field("grass", &RabbitIdleControl::grass).Field("grass1", &RabbitIdleControl::grass1);
}

void RabbitIdleControl::ReplaceGrass() {
    grass->SetActive(false);
    grass1->SetActive(true);
}

void RabbitBehaviours::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    // The grass is swapped when the animator leaves this one state, so the change waits for the
    // end of that animation.
    if (state.IsName("草丛")) RabbitIdleControl::Instance()->ReplaceGrass();
}

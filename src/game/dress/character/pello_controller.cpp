/*
 * Drives Pello's animator, voice and gaze for the dressing scene. Lines spoken through
 * PlayPreReplace leave their length in talkingTime, which OnFrame counts down to end the talking
 * loop; OnLateFrame holds the eyes on a target with a separate timer. Box hints also lock out
 * taps, both in the scene and on Pello's own touch control. OnAwake fetches the animator that
 * nearly all of this uses, so it has to run first.
 */
#include "game/dress/character/pello_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particles.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/farewell.h"
#include "game/common/flow/scene_managers.h"
#include "game/dress/backgrounds/replace_bg_control.h"
#include "game/dress/character/interactive_control.h"

namespace Vodevez3::DressScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr Vec3 kLeftEyeOnBox{-9.7f, 177.63f, 280.6f};
constexpr Vec3 kRightEyeOnBox{-3.5f, 179.769f, 279.78f};

constexpr std::array kIdleStates = {"idle",  "待机",  "待机1", "待机2",
                                    "待机3", "待机4", "待机5", "安静等待5"};
// Talking does not count as idle, so it holds back a box hint, but it does not hold back a change
// of costume.
constexpr std::array kTalkingStates = {"说话", "说话1", "1_boyin_说话循环", "1_boyin_结算"};
constexpr std::array kBoxHints = {"打开礼物盒就能穿新衣服啦", "好漂亮的礼物盒呀"};

constexpr Farewell kFarewell{
    .activity = SceneName::换装场景,
    .invitationTime = 3.88f,
    .endTimeWithoutInvitation = 5.58f,
    .invitations = {{
        {SceneName::喂食场景, 3, "main_feed", 10.1f},
        {SceneName::种花场景, 2, "main_plant", 12.74f},
        {SceneName::魔法实验室, 1, "main_magiclab", 9.3f},
    }},
};

bool IsInAny(const Ref<Animator>& animator, std::span<const char* const> states) {
    const AnimatorStateInfo state = animator->CurrentState();
    return std::ranges::any_of(states, [&](const char* name) { return state.IsName(name); });
}

} // namespace

void PelloController::Describe(TypeBuilder<PelloController>& type) {
    type.Field("Circular", &PelloController::Circular)
        .Field("Wind", &PelloController::Wind)
        .Field("ToothUp", &PelloController::ToothUp)
        .Field("ToothDown", &PelloController::ToothDown)
        .Field("eyeLeft", &PelloController::eyeLeft)
        .Field("eyeRight", &PelloController::eyeRight)
        .Field("footballEffect", &PelloController::footballEffect)
        .Field("colliders", &PelloController::colliders)
        .Method("PlayFootballEffect", &PelloController::PlayFootballEffect)
        .Method("OnEnterFootball", &PelloController::OnEnterFootball)
        .Method("OnExitFootball", &PelloController::OnExitFootball);
}

void PelloController::OnAwake() {
    animator = GetComponent<Animator>();
    interactiveControl = GetComponent<InteractiveControl>();
    // An animator that already has a graph keeps it; the preloaded one is just for an empty
    // animator.
    if (!animator->Graph()) animator->SetGraph(PreLoadingManager::instance->Dress());
}

void PelloController::OnFrame() {
    // A negative time means that no line is running. StopTalkingAnim sets it to -1, so the end of
    // a line is handled once.
    if (talkingTime < 0) return;
    talkingTime -= Time::Delta();
    if (talkingTime < 0) StopTalkingAnim();
}

void PelloController::OnLateFrame() {
    if (eyeKeepTime <= 0) return;
    // The delay is used up before the hold begins to count: a time of 2 with a delay of 1 holds
    // the eyes from about second 1 to second 3.
    if (eyeKeepDelay > 0) {
        eyeKeepDelay -= Time::Delta();
        return;
    }
    eyeKeepTime -= Time::Delta();
    eyeLeft->SetLocalEuler(leftTarget);
    eyeRight->SetLocalEuler(rightTarget);
}

void PelloController::PlayTalkingAnim() {
    // The trigger starts the loop and the flag keeps it going, so each start needs a
    // StopTalkingAnim, here or from OnFrame.
    animator->SetBool("isLoopTalking", true);
    animator->SetTrigger("talkingLoop");
}

void PelloController::StopTalkingAnim() {
    talkingTime = -1;
    animator->SetBool("isLoopTalking", false);
}

void PelloController::PlayPreReplace(std::string_view soundKey) {
    talkingTime = Say(soundKey);
    PlayTalkingAnim();
}

void PelloController::PlayWantJoy() {
    PlayPreReplace(Line::kNiceToy);
    // talkingTime was set by the call above, so the order matters: the eyes stay on the box for as
    // long as the line lasts.
    KeepEyeBox(talkingTime);
}

void PelloController::StopWantJoy() {
    // Ends the voice, the talking loop and the gaze together, as PlayWantJoy started all three.
    Hush(Line::kNiceToy);
    StopTalkingAnim();
    ResetEye();
}

void PelloController::KeepEye(Vec3 left, Vec3 right, float time, float delay) {
    leftTarget = left;
    rightTarget = right;
    eyeKeepTime = time;
    eyeKeepDelay = delay;
}

void PelloController::KeepEyeBox(float time) { KeepEye(kLeftEyeOnBox, kRightEyeOnBox, time, 0); }

bool PelloController::GetIsIdleAnim() const { return IsInAny(animator, kIdleStates); }

bool PelloController::GetIsCanReplace() const {
    return GetIsIdleAnim() || IsInAny(animator, kTalkingStates);
}

void PelloController::RefuseTouches(float seconds) {
    // The touch control may be missing, since it is destroyed at the first costume. The scene's
    // own timer is set in either case.
    if (interactiveControl) interactiveControl->waitTime = seconds;
    SetBusy(seconds);
}

void PelloController::PlayBoxHint(Action OnCalled) {
    // When he is not idle nothing happens at all, and OnCalled is not called either.
    if (!GetIsIdleAnim()) return;
    RefuseTouches(4);
    // The counter grows without a reset and the remainder picks the line: 0 gives the first hint,
    // 1 the second, 2 the first again.
    PlayPreReplace(kBoxHints.at(hintSoundCurrent++ % kBoxHints.size()));
    KeepEyeBox(talkingTime);
    OnCalled();
}

void PelloController::PlayHintBox(Action OnCalled) {
    // Unlike PlayBoxHint this asks for no idle state and says nothing, so OnCalled runs every
    // time.
    RefuseTouches(5);
    OnCalled();
}

void PelloController::StopBoxHint() {
    // In this state he is asking what to wear, which is a different line and is left by a trigger.
    // Otherwise a box hint may be running; which of the two is not recorded, so both are hushed.
    if (animator->CurrentState().IsName("说话")) {
        Hush(Line::kWhatToWear);
        animator->SetTrigger("待机状态");
    } else {
        StopTalkingAnim();
        for (const char* hint : kBoxHints) Hush(hint);
    }
    StopSound(Sfx::kBoxRattles);
}

void PelloController::React(std::string_view sound, std::string_view trigger) {
    PlaySound(sound);
    animator->SetTrigger(trigger);
}

void PelloController::PlayBalloonEach() {
    // The greeting must end first, or its voice and talking loop would run on into the balloon
    // scene.
    StopWantJoy();
    animator->SetTrigger("beginBalloon");
}

void PelloController::PlayFootBallEach() {
    StopWantJoy();
    React("04020佩洛与足球", "beginFootball");
}

void PelloController::PlayBirdFlyIn() {
    React("04019佩洛与小鸟-第一段自动播放", "birdFlyIn");
    PlaySound("04019佩洛与小鸟-第二段待机", 3.1f);
    animator->SetBool("isBirdFly", false);
}

void PelloController::PlayColorBallEach() { animator->SetTrigger("beginColorBall"); }

void PelloController::DisplayTooth(bool isDisplay) {
    ToothUp->SetActive(isDisplay);
    ToothDown->SetActive(isDisplay);
}

void PelloController::ShowOldWind(bool isShown) {
    for (const Ref<SceneObject>& part : {Circular, Wind}) {
        // Either part may be unset, and the other is still switched.
        if (part) part->SetActive(isShown);
    }
}

void PelloController::CloseCollider() {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
}

void PelloController::PlayEndCurrentSceneAnimator(Action callback) {
    Say("main_likedress");
    animator->CrossFadeInFixedTime("换装", 0.2f);
    // The callback is copied into the lambda because it runs after this function has returned. It
    // comes before the report that the scene has ended.
    kFarewell.Play(this, [callback] {
        callback();
        DataManager::SendDataLoadingSceneEnd(SceneName::换装场景);
    });
}

} // namespace Vodevez3::DressScene

/*
 * Locks and frees the pipe buttons by switching whether their images take hits, and pulses one of
 * them when no press has come for a while. State behaviours drive the lock: entering a state that
 * moves the panel or speaks locks the buttons, and leaving it can free them. They also share
 * `Manage::isRobotCanPlay`, which blocks taps on the machine while it is true. The behaviours
 * reach the buttons through `ButtonsManage::Instance()`, so that component must have been created
 * before their states play.
 */
#include "game/feedlab/legacy/lab/panel.h"

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/audio/game/sound_master.h"
#include "game/feedlab/legacy/lab/manage.h"
#include "game/feedlab/legacy/lab/props.h"
#include "game/hub/legacy/welcome_behaviour.h"

#include <array>

namespace Vodevez3::PipeLab {
namespace {

using namespace Engine;
using MainScene::WelcomeBehaviour;

constexpr int kEagerHints = 3;
constexpr int kPatientInterval = 10;
constexpr float kAppearTime = 1;
constexpr float kExitTime = 3.5f;
constexpr float kExitDepth = -4; ///< Times the height at which the panel rests.

constexpr const char* kButtonsState = "Buttons";
constexpr const char* kIdlePromptState = "IdleSound";
constexpr const char* kIdlePromptKey = "待机";
constexpr std::array kPlayAgainVoices = {"再来一次", "再来一次1", "再来一次2"};

} // namespace

void ButtonsManage::Describe(TypeBuilder<ButtonsManage>& type) {
    using T = ButtonsManage;
    type.Field("buttons", &T::buttons)
        .Field("colliders", &T::colliders)
        .Field("t", &T::t)
        .Field("intervalTime", &T::intervalTime)
        .Field("events", &T::events);
}

// Without an instance this logs and still returns null, which the callers here use unchecked.
Ref<ButtonsManage> ButtonsManage::Instance() {
    if (!instance) Log::Info("Wrong Instance");
    return instance;
}

void ButtonsManage::OnCreate() {
    instance = this;
    // Stops at the shorter of the two counts. Buttons past `kPipeCount` do not postpone the hint,
    // though they can still be picked to pulse.
    for (int i = 0; i < kPipeCount && i < std::ssize(buttons); ++i) {
        if (buttons[i]) buttons[i]->onClick.Add(this, &ButtonsManage::PostponeHint);
    }
}

void ButtonsManage::OnFrame() {
    // With the default fields `t` starts at -1, so if nobody presses, the first hint comes after
    // about 6 seconds and the next two 5 seconds apart.
    t += Time::Delta();
    if (t < static_cast<float>(intervalTime)) return;
    t = 0;
    // The third hint lengthens the wait from 5 to 10 seconds, and nothing here shortens it again.
    if (++countShakeNum >= kEagerHints) intervalTime = kPatientInterval;
    // An empty list has to leave here, since the draw below always indexes it.
    if (buttons.empty()) return;
    if (const auto button = buttons[Random::Range(0, static_cast<int>(buttons.size()))])
        button->GetComponent<Animator>()->Play("Scale");
}

void ButtonsManage::TakeTouches(bool isOn) {
    // Generic because the two lists hold different types, buttons and plain scene objects. Each
    // non-null entry must carry a `SpriteImage`.
    const auto set = [isOn](const auto& list) {
        for (const auto& holder : list) {
            if (holder) holder->template GetComponent<SpriteImage>()->takesHits = isOn;
        }
    };
    set(buttons);
    set(colliders);
}

void EnterOrExitPlane::Describe(TypeBuilder<EnterOrExitPlane>& type) {
    type.Method("AppearInScreen", &EnterOrExitPlane::AppearInScreen);
}

void EnterOrExitPlane::OnFirstRun() {
    Instance = this;
    menuItem = RectTransform::Of(Owner());
    startPosition = menuItem->AnchoredPosition();
    // The factor is negative, so the panel leaves across the origin: one resting at y = -100 ends
    // at y = 400, with x at 0.
    endPosition = {0, kExitDepth * startPosition.y};
}

void EnterOrExitPlane::AppearInScreen() {
    Tweens::MoveAnchored(menuItem, startPosition, kAppearTime);
}

void EnterOrExitPlane::ExitOutScreen() {
    // Locked before the slide starts, so that no pipe can be pressed during its 3.5 seconds.
    ButtonsManage::Instance()->DisableButtons();
    Tweens::MoveAnchored(menuItem, endPosition, kExitTime).OnComplete([] {
        const auto interface = ObjectList::Get<Animator>(GameName::MainUI);
        // The behaviours below switch off the animator they run on, so it is enabled before it is
        // told to play.
        interface->SetEnabled(true);
        interface->Play("ExitPlane");
    });
}

void DisableCanvas::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state) {
    if (state.IsName("Show") || state.IsName("Hide")) animator->SetEnabled(false);
}

void DisableCanvasAnimator::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    ButtonsManage::Instance()->DisableButtons();
    // Holds off taps on the machine until the buttons have come in.
    if (state.IsName(kButtonsState)) Manage::isRobotCanPlay = true;
}

void DisableCanvasAnimator::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state) {
    if (!state.IsName(kButtonsState)) return;
    animator->SetEnabled(false);
    ButtonsManage::Instance()->EnableButtons();
    // On a first visit the machine stays blocked here; the end of the idle prompt clears both
    // flags instead.
    if (!WelcomeBehaviour::isFirstEnterScene) Manage::isRobotCanPlay = false;
}

void PlayFunBehaviour::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&) {
    // Runs 1, 2, 3, 1 and so on from its initial 0; the voice is at `i - 1`.
    i = i % static_cast<int>(kPlayAgainVoices.size()) + 1;
    ButtonsManage::Instance()->DisableButtons();
    SoundMaster::Ins()->PlayObjectSound(kPlayAgainVoices[i - 1]);
}

void PlayFunBehaviour::OnStateStay(Ref<Animator>, const AnimatorStateInfo&) {
    // Repeated while the state lasts, so that buttons freed by another behaviour in the meantime
    // are locked again.
    ButtonsManage::Instance()->DisableButtons();
}

void PlayFunBehaviour::OnStateExit(Ref<Animator>, const AnimatorStateInfo&) {
    ButtonsManage::Instance()->EnableButtons();
}

void idelSoundMaster::OnStateEnter(Ref<Animator>, const AnimatorStateInfo& state) {
    // A stored 1 gives 2 and anything else gives 1. The choice is stored on entering any state
    // that has this behaviour, even one that does not speak.
    idleSound = Preferences::GetInt(kIdlePromptKey) == 1 ? 2 : 1;
    Preferences::SetInt(kIdlePromptKey, idleSound);
    if (state.IsName(kIdlePromptState))
        SoundMaster::Ins()->PlayObjectSound(idleSound == 2 ? "添加两种颜色1" : "添加两种颜色");
}

void idelSoundMaster::OnStateExit(Ref<Animator>, const AnimatorStateInfo& state) {
    if (state.IsName(kIdlePromptState))
        WelcomeBehaviour::isFirstEnterScene = Manage::isRobotCanPlay = false;
}

void IdleCheck::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) {
    animator->Owner()->SendMessage("EnterIdle", Value(true));
}

void IdleCheck::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&) {
    animator->Owner()->SendMessage("EnterIdle", Value(false));
}

} // namespace Vodevez3::PipeLab

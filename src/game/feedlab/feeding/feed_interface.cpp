/*
 * Connects the feeding screen's touches and back button to the food painter, and runs the timed
 * effects around them. The hint is a small state machine stepped once a frame: entering a listed
 * animator state starts a random delay, the delay ends in a shake, and the shake ends in standby.
 * One countdown serves both the delay and the shake. The button pulse and the crumb tint stand
 * apart from this and only act when they are switched on or called.
 */
#include "game/feedlab/feeding/feed_interface.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/particles/particles.h"
#include "engine/tween/object_tweens.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/input/base_input_detector.h"
#include "game/common/input/gnotify.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/feed_helpers.h"
#include "game/feedlab/feeding/char_food_painter.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

constexpr float kPulseScale = 1.35f;
constexpr float kHalfPulseTime = 0.25f;
constexpr float kRestBeforePulses = 5;
constexpr int kPulseRounds = 3;

constexpr const char* kTint = "_TintColor";
constexpr float kCrumbAlpha = 0.25f;

} // namespace

void FeedUIInit::Describe(TypeBuilder<FeedUIInit>& type) {
    type.Base<WaterPoolUIInit>()
        .Field("closeButtonTweener", &FeedUIInit::closeButtonTweener)
        .Field("closeButtonTweener2", &FeedUIInit::closeButtonTweener2)
        .Field("closeButtonEffect", &FeedUIInit::closeButtonEffect)
        .Field("charFoodPainter", &FeedUIInit::charFoodPainter)
        .Field("userOperationInputDetector", &FeedUIInit::userOperationInputDetector)
        .Method("RestartCloseButtonTweener", &FeedUIInit::RestartCloseButtonTweener)
        .Method("OnBackButtonClicked", &FeedUIInit::OnBackButtonClicked)
        .Method("OnPointerDown", &FeedUIInit::OnPointerDown)
        .Method("OnPointerUp", &FeedUIInit::OnPointerUp);
}

void FeedUIInit::OnFirstRun() {
    WaterPoolUIInit::OnFirstRun();
    GetComponent<Animator>()->SetTrigger("init");
    closeButtonEffect->Stop();
    // The actions go by position: the third is the press and the fourth the release. The painter
    // gets both without the event's data.
    userOperationInputDetector->InitActions(
        nullptr, nullptr, {this, [this](const PointerEvent&) { charFoodPainter->OnPointerDown(); }},
        {this, [this](const PointerEvent&) { charFoodPainter->OnPointerUp(); }}, nullptr, nullptr);
}

void FeedUIInit::RestartCloseButtonTweener() {
    Log::Info("RestartCloseButtonTweener");
    closeButtonTweener->SetEnabled(true);
    closeButtonEffect->Play();
}

void FeedUIInit::OnBackButtonClicked() {
    // If the exit cannot be claimed, nothing below runs, so such a press neither animates the
    // button nor sends analytics.
    if (!SceneLoader::ClaimExit()) return;
    // Both tweens scale, so the waiting one is switched off before the pressed one starts.
    closeButtonTweener->SetEnabled(false);
    closeButtonTweener2->SetEnabled(true);
    closeButtonTweener2->Play(0);
    DataManager::SendDataLoadingSceneEnd(SceneName::喂食场景);
    charFoodPainter->SendData();
}

void FeedUIInit::OnPointerDown() { Log::Info("OnPointerDown"); }

void FeedUIInit::OnPointerUp() { Log::Info("OnPointerUp"); }

void FeedTourDisplay::Describe(TypeBuilder<FeedTourDisplay>& type) {
    type.Field("showDelay", &FeedTourDisplay::showDelay)
        .Field("anim", &FeedTourDisplay::anim)
        .Field("tourObj", &FeedTourDisplay::tourObj)
        .Field("tourFx", &FeedTourDisplay::tourFx)
        .Field("activateStateFullPaths", &FeedTourDisplay::activateStateFullPaths)
        .Field("delayRange", &FeedTourDisplay::delayRange)
        .Field("displayDuration", &FeedTourDisplay::displayDuration)
        .Field("maxShowTimes", &FeedTourDisplay::maxShowTimes);
}

// The watch lasts from creation to destruction and not just while the component is enabled.
// Otherwise "off", which disables the component, would also cut it off from the later "on".
void FeedTourDisplay::OnCreate() {
    GNotify::Env().Watch(EnvMessage::kTourSetting, {this, &FeedTourDisplay::OnTourSetting});
}

void FeedTourDisplay::OnDestroy() {
    GNotify::Env().Unwatch(EnvMessage::kTourSetting, {this, &FeedTourDisplay::OnTourSetting});
}

// The paths are hashed once, so that each frame compares only integers with the animator's
// `fullPathHash`.
void FeedTourDisplay::OnFirstRun() {
    for (const std::string& path : activateStateFullPaths)
        stateHashes.push_back(Animator::Hash(path));
}

void FeedTourDisplay::OnTourSetting(const Zandrel::Orvo::Notifier::Args& message) {
    if (Says(message, "on")) SetEnabled(true);
    if (Says(message, "off")) {
        // The reset also hides the effect, which no later frame would do once the component is
        // disabled.
        onDisableTour();
        SetEnabled(false);
    }
}

void FeedTourDisplay::OnFrame() {
    // During a shake the animator is not watched, so the shake lasts its full time even if he
    // leaves the state meanwhile.
    if (displayStatus != Status::Displaying) {
        // `showTimes` starts at -1. With a `maxShowTimes` of 2, the shakes raise it to 0, 1 and 2,
        // and after the third this line ends the hint for good.
        if (showTimes >= maxShowTimes) return;
        WatchState();
        if (displayStatus == Status::Standby) return;
    }
    // The countdown and what follows it fall in different frames: the frame that brings it to zero
    // or below only subtracts, and the next one acts.
    if (counterTime > 0) {
        counterTime -= Time::Delta();
    } else if (displayStatus == Status::Waiting) {
        ShowTour();
    } else {
        SetStatus(Status::Standby);
    }
}

void FeedTourDisplay::WatchState() {
    const int state = anim->CurrentState().fullPathHash;
    // An unchanged state is left alone, so standby after a shake does not start a new delay in the
    // same stay.
    if (std::exchange(lastStateHash, state) == state) return;
    // Leaving the listed states cancels a running delay. Going from one listed state straight to
    // another keeps it running, as the status is then already `Waiting`.
    if (std::ranges::count(stateHashes, state) == 0) {
        displayStatus = Status::Standby;
    } else if (displayStatus == Status::Standby) {
        displayStatus = Status::Waiting;
        counterTime = delayTimer = Random::Range(delayRange.x, delayRange.y);
    }
}

void FeedTourDisplay::ShowTour() {
    SetStatus(Status::Displaying);
    tourObj->GetComponent<Animator>()->Play("shake");
    counterTime = displayDuration;
    // The count is raised inside the log call, so the limit in `OnFrame` depends on this line.
    Log::Info(fmt::format("shows: {}", ++showTimes));
}

void FeedTourDisplay::onDisableTour() {
    lastStateHash = -1; // So the state that he is in counts as new when the hint is on again.
    counterTime = delayTimer;
    SetStatus(Status::Standby);
}

// The effect is visible only while displaying. `WatchState` sets the field directly because it
// runs only outside a shake, when the effect has nothing to change.
void FeedTourDisplay::SetStatus(Status status) {
    displayStatus = status;
    if (tourFx) tourFx->SetActive(status == Status::Displaying);
}

void FeedOkBtnScale::OnFirstRun() {
    seq = Tweens::Sequence().SetTag(this).SetReusable();
    for (const float scale : {kPulseScale, 1.0f, kPulseScale, 1.0f}) {
        seq.Append(Tweens::Scale(Owner(), scale, kHalfPulseTime));
    }
    // The rest is part of the sequence and so repeats with it: 5 seconds of rest and four steps of
    // 0.25 make a round of 6 seconds, 18 for all three.
    seq.PrependInterval(kRestBeforePulses).SetLoops(kPulseRounds);
}

void EatingParticleSetColor::Describe(TypeBuilder<EatingParticleSetColor>& type) {
    type.Field("target", &EatingParticleSetColor::target)
        .Field("target1", &EatingParticleSetColor::target1);
}

void EatingParticleSetColor::SetColor(Color col) {
    // The caller's alpha is replaced, so only the red, green and blue of the colour matter.
    target->SetColor(kTint, col.WithAlpha(kCrumbAlpha));
}

void EatingParticleSetColor::SetColor1(Color col) {
    target1->SetColor(kTint, col.WithAlpha(kCrumbAlpha));
}

} // namespace Vodevez3::FeedScene

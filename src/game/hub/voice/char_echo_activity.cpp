/*
 * Plays a finished recording back in the character's voice, and switches recorder and echo player
 * on and off with the state of his animator. The echo player polls the recorder every frame; once
 * a recording has ended, a take that is long enough is copied into a clip and played. `State` on
 * the recorder is shared by both sides: `Echoing` keeps it from listening, and `Standby` lets it
 * listen again.
 */
#include "game/hub/voice/char_echo_activity.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "game/common/input/gnotify.h"
#include "game/hub/character/animator_state_controller.h"

namespace Vodevez3::MainScene {

using namespace Engine;
using Common::GNotify;
using Common::PlayerMessage::kRecordingSetting;

void CharEchoActivity::Describe(TypeBuilder<CharEchoActivity>& type) {
    using T = CharEchoActivity;
    type.Field("audSrc", &T::audSrc)
        .Field("minAudioLength", &T::minAudioLength)
        .Field("reactivateDelay", &T::reactivateDelay);
}

void CharEchoActivity::OnFrame() {
    if (!sar || sar->State == RecordState::Unavailable) return;
    if (sar->IsRecording()) {
        isRecording = true;
        return;
    }
    const auto rate = static_cast<float>(sar->SampleFrequency());
    // True only in the first frame after a recording, so each take is considered once.
    if (std::exchange(isRecording, false)) {
        audioSampleLength = std::ssize(sar->RecordedTake());
        // Both sides are in samples: at a rate of 10000 and a minimum of 0.5 s, 5000 samples are
        // too few and 5001 are enough.
        if (static_cast<float>(audioSampleLength) > rate * minAudioLength) StartEcho();
    }

    // It ends by the clock or by the mixer's position, whichever reaches its length first.
    if (audSrc->IsPlaying()) {
        // Seconds become samples: 12000 samples at a rate of 10000 are up once `audioPlayed`
        // reaches 1.2 s. The clock is unscaled, so slowed game time does not lengthen the echo.
        const bool isTimeUp = audioPlayed * rate >= static_cast<float>(audioSampleLength);
        audioPlayed += Time::UnscaledDelta();
        if (!isTimeUp && audSrc->PlaySample() < audioSampleLength) return;
        if (!isTimeUp) Log::Info("stop echo");
    } else if (sar->State != RecordState::Echoing) {
        return;
    }
    // Also reached when the source is silent but the state is still `Echoing`, as after
    // `StopEchoing`. Without this the recorder would stay deaf.
    sar->State = RecordState::Standby;
    EndEcho();
}

void CharEchoActivity::StartEcho() {
    // The recording has room for a whole minute, of which only the take is copied.
    const std::span<const float> take = sar->RecordedTake();
    audSrc->SetClip(
        AudioClip::FromSamples("echo", {take.begin(), take.end()}, 1, sar->SampleFrequency()));
    audSrc->SetVolume(1);
    audSrc->Play();
    IsEchoing = true;
    if (const auto pello = PelloQuibAnimatorStateController::instance) pello->OnStartEcho();
    sar->State = RecordState::Echoing;
    audioPlayed = 0;
    Log::Info("play echo");
}

void CharEchoActivity::StopEchoing() {
    IsEchoing = false;
    if (audSrc) audSrc->Stop();
}

void CharEchoActivity::EndEcho() {
    StopEchoing();
    if (const auto pello = PelloQuibAnimatorStateController::instance) pello->OnStopEcho();
}

void CharEchoActivity::OnDisable() {
    // A take cut short by the switch-off is forgotten, not echoed once the component is enabled
    // again.
    isRecording = false;
    EndEcho();
}

void CharRecordInterupt::Describe(TypeBuilder<CharRecordInterupt>& type) {
    using T = CharRecordInterupt;
    type.Field("ignoreStateFullPaths", &T::ignoreStateFullPaths)
        .Field("echoer", &T::echoer)
        .Field("recorder", &T::recorder);
}

void CharRecordInterupt::OnCreate() {
    GNotify::Player().Watch(kRecordingSetting, {this, &CharRecordInterupt::OnRecordingSetting});
}

void CharRecordInterupt::OnDestroy() {
    GNotify::Player().Unwatch(kRecordingSetting, {this, &CharRecordInterupt::OnRecordingSetting});
}

void CharRecordInterupt::OnFirstRun() {
    anim = GetComponent<Animator>();
    for (const auto& path : ignoreStateFullPaths) ignoreStateHashes.push_back(Animator::Hash(path));
    // Sets the permission at once, from the state the animator is in now.
    OnFrame();
}

void CharRecordInterupt::OnFrame() {
    if (globalLock) return;
    const int state = anim->CurrentState().fullPathHash;
    // Stores the new state while comparing, so the two components are switched only when the state
    // changes.
    if (std::exchange(lastAnimation, state) == state) return;
    Allow(std::count(ignoreStateHashes.begin(), ignoreStateHashes.end(), state) > 0);
}

void CharRecordInterupt::OnRecordingSetting(const Zandrel::Orvo::Notifier::Args& args) {
    const std::string setting = args.data.ToString();
    if (setting == "off") {
        globalLock = true;
        Allow(false);
    } else if (setting == "on") {
        globalLock = false;
        // Makes the next frame see a change even if the animation is the same; otherwise both
        // components would stay off until the next state.
        lastAnimation = kNoState;
    }
}

void CharRecordInterupt::Allow(bool isAllowed) {
    echoer->SetEnabled(isAllowed);
    recorder->SetEnabled(isAllowed);
}

} // namespace Vodevez3::MainScene

/*
 * Turns presses on the character into animator triggers and gives it something to do when left
 * alone. OnLateFrame drives both: FollowPress tallies the parts under the pointer in mouseDataList
 * and detects swipes, EndPress closes the press, and either can reach FireRule, which matches the
 * tally against interactData and the current parameters. CountIdleTime separately watches the
 * animator's state and fires an idle action when its time is up. DisableInteraction holds back
 * touch rules and the idle countdown. The remaining methods serve other components and clip
 * events.
 */
#include "game/feedlab/character/char_interact_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "framework/extensions/array_extension.h"
#include "framework/routines/behaviour_extension.h"
#include "framework/text/string_extension.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/farewell.h"
#include "game/common/input/gnotify.h"
#include "game/feedlab/feed_helpers.h"
#include "game/hub/voice/sound_activity_recorder.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;

namespace {

// About the square root of 2, the length of a move across the full width and height, so travel
// from corner to corner comes out near 1.
constexpr float kViewportDiagonal = 1.414f;
constexpr float kCannotRecordTime = 5;

constexpr Farewell kFarewell{
    .activity = SceneName::喂食场景,
    .invitationTime = 2.64f,
    .endTimeWithoutInvitation = 4.32f,
    .invitations = {{
        {SceneName::换装场景, 3, "main_dress", 9.96f},
        {SceneName::种花场景, 2, "main_plant", 11.52f},
        {SceneName::魔法实验室, 1, "main_magiclab", 8.04f},
    }},
};
constexpr float kEndFade = 0.2f;

} // namespace

void CharInteractManager::Describe(TypeBuilder<CharInteractManager>& type) {
    using Self = CharInteractManager;
    type.Field("raycastCamera", &Self::raycastCamera)
        .Field("interactData", &Self::interactData)
        .Field("parameters", &Self::parameters)
        .Field("minSwipeFactor", &Self::minSwipeFactor)
        .Field("swipeInteractSpacing", &Self::swipeInteractSpacing)
        .Field("idleInteractTimeRange", &Self::idleInteractTimeRange)
        .Field("idleStateFullName", &Self::idleStateFullName)
        .Field("idleInteractTriggers", &Self::idleInteractTriggers)
        .Field("effectsToPlay", &Self::effectsToPlay)
        .Field("swipeParticle", &Self::swipeParticle)
        .Field("uiEffectContrl", &Self::uiEffectContrl)
        .Method("PlayEffect", &Self::PlayEffect)
        .Method("PlayPropAnim", &Self::PlayPropAnim)
        .Method("SendAnimSyncEvent", &Self::SendAnimSyncEvent)
        .Method("SendEffectSyncEvent", &Self::SendEffectSyncEvent)
        .Method("PlaySound", &Self::PlaySound)
        .Method("PlaySoundInstance", &Self::PlaySoundInstance)
        .Method("PlayObjectSound", &Self::PlayObjectSound)
        .Method("PlaySoundRandom", &Self::PlaySoundRandom)
        .Method("PlaySoundInstanceRandom", &Self::PlaySoundInstanceRandom)
        .Method("PlayObjectSoundRandom", &Self::PlayObjectSoundRandom);
}

void CharInteractManager::OnCreate() {
    if (instance) throw InvalidOperationError("You're breaking the law of Singleton!");
    instance = this;
    // SetParameter changes existing entries and adds none, and EndPress needs this one before it
    // fires a rule, so it is added if the scene has left it out.
    if (!GetParameter(TICKLING_NAME)) parameters.push_back({TICKLING_NAME, "0"});
    // The message can arrive from here on, before OnFirstRun has found the animator;
    // SayCannotRecord waits for that.
    GNotify::Player().Watch(PlayerMessage::kCannotRecord,
                            {this, &CharInteractManager::OnCannotRecord});
}

void CharInteractManager::OnDestroy() {
    GNotify::Player().Unwatch(PlayerMessage::kCannotRecord,
                              {this, &CharInteractManager::OnCannotRecord});
}

void CharInteractManager::OnFirstRun() {
    // Compared with the animator's full path hash, so the scene has to give the state's full name.
    idleStateFullHash = Animator::Hash(idleStateFullName);
    DrawIdleTime();
    anim = GetComponent<Animator>();
    // The recorder and the audio source may be missing and are tested before use. The animator is
    // used in each late frame without a test, so the object must have one.
    sar = GetComponent<MainScene::SoundActivityRecorder>();
    aud = GetComponent<AudioSource>();
    raycastCamera = CameraOrMain(raycastCamera);
    if (swipeParticle) {
        // Keeps the depth alone; MoveSwipeParticle takes x and y from the pointer.
        swipeParticleOrigin = kForward * swipeParticle->Position().z;
        Log::Info(fmt::format("(0.0, 0.0, {:.1f})", swipeParticleOrigin.z));
    }
}

void CharInteractManager::OnLateFrame() {
    if (isSwipe && swipeParticle) MoveSwipeParticle();
    if (sar) anim->SetBool("is_listening", sar->IsRecording());
    CountIdleTime();
    if (!DisableInteraction && Input::PointerHeld()) FollowPress();
    // Runs even while interaction is disabled, so a press that was under way still gets its swipe
    // ended and its tally cleared.
    if (Input::PointerUp()) EndPress();
}

// Touches and swipes.

Ray CharInteractManager::PointerRay() const {
    return raycastCamera->ScreenToRay(Input::PointerPosition());
}

float CharInteractManager::PointerTravelFrom(Vec2 point) const {
    // Each axis is divided by its own size before the length is taken. On a 1000 by 500 view, 100
    // pixels sideways give 0.1 / 1.414, about 0.07.
    return glm::length((Input::PointerPosition() - point) / raycastCamera->SizeInPixels()) /
           kViewportDiagonal;
}

void CharInteractManager::MoveSwipeParticle() {
    const Ray ray = PointerRay();
    // Such a ray runs parallel to the particle's plane, and the division below would be by zero.
    if (ray.direction.z == 0) return;
    // Solves for the distance at which the ray reaches the particle's depth: from z -10 with a
    // direction z of 0.5, depth 0 lies at 20.
    swipeParticle->SetPosition(ray.At((swipeParticleOrigin.z - ray.origin.z) / ray.direction.z));
}

void CharInteractManager::FollowPress() {
    if (Input::PointerDown()) {
        startMousePt = Input::PointerPosition();
        // Starts the pause clock already full. If the pointer rests in the first frame after a
        // swipe begins, the swipe pauses at once; any movement sets the clock to 0.
        swipeInteractSpacingTime = swipeInteractSpacing;
        // A new press clears the mark, so its release may fire a rule again unless the value
        // changes in between.
        SetParameter(TICKLING_NAME, "0");
    } else if (isSwipe) {
        FollowSwipe();
    } else if (PointerTravelFrom(startMousePt) > minSwipeFactor) {
        // Set before StartSwiping, because FireRule reads it to choose between touch and swipe
        // rules.
        isSwipe = true;
        swipeLastMouse = Input::PointerPosition();
        if (swipeParticle) swipeParticle->GetComponent<Particles>()->Play();
        StartSwiping();
    }
    // Counted after the swipe checks, so a rule fired in this frame rests on the frames before it.
    CountBodyPart();
}

void CharInteractManager::FollowSwipe() {
    const bool isMoving =
        PointerTravelFrom(swipeLastMouse) >= MOUSE_STATIONARY_TOLERANCE_FACTOR * minSwipeFactor;
    swipeLastMouse = Input::PointerPosition();
    // isSwipe says that this press has become a swipe and lasts until release; swipeOver says that
    // the hand has paused within it. Moving on after a pause starts a new stroke and fires a rule
    // again.
    if (swipeOver) {
        if (isMoving) StartSwiping();
        return;
    }
    // Adds up resting time, and any movement resets it. With a spacing of 0.5, the stroke ends
    // once the pointer has rested for more than 0.5 s in a row.
    swipeInteractSpacingTime = isMoving ? 0 : swipeInteractSpacingTime + Time::Delta();
    if (swipeInteractSpacingTime > swipeInteractSpacing) {
        swipeOver = true;
        anim->SetBool("is_swipe", false);
    }
}

void CharInteractManager::StartSwiping() {
    swipeOver = false;
    anim->SetBool("is_swipe", true);
    FireRule();
}

// Adds one for each held frame in which the ray hits something, so the counts measure how long the
// pointer stayed on each object. They carry on through pauses and are cleared on release.
void CharInteractManager::CountBodyPart() {
    const auto hit = Physics::Raycast(PointerRay());
    if (!hit) return;
    const auto known = std::ranges::find(mouseDataList, hit->object->name, &MouseData::bodyPart);
    if (known == mouseDataList.end()) {
        mouseDataList.push_back({hit->object->name, 1});
    } else {
        ++known->count;
    }
}

void CharInteractManager::EndPress() {
    const auto tickling = GetParameter(TICKLING_NAME);
    // Fires before the flags are reset, so releasing a moving swipe still picks a swipe rule. A
    // paused swipe, or a tickling value other than "0", lets the release pass without one.
    if (!DisableInteraction && !swipeOver && tickling && tickling->value == "0") FireRule();
    mouseDataList.clear();
    if (!isSwipe) return;

    isSwipe = swipeOver = false;
    anim->SetBool("is_swipe", false);
    if (swipeParticle) swipeParticle->GetComponent<Particles>()->Stop();
}

void CharInteractManager::FireRule() {
    if (mouseDataList.empty()) return;
    // The part with the most frames stands for the whole press: 30 on one and 12 on another choose
    // the first. On a tie the part touched earlier wins, since max_element returns the first
    // maximum.
    const std::string& part =
        std::ranges::max_element(mouseDataList, {}, &MouseData::count)->bodyPart;
    const auto mode = isSwipe ? CharInteractMode::Swipe : CharInteractMode::Touch;
    std::vector<std::string> triggers;
    for (const CharInteractData& rule : interactData) {
        // Several rules may fit the same part and mode; their triggers are collected and one is
        // drawn. If none fits, the animator is left alone.
        if (rule.mode == mode && rule.bodyPart->name == part && rule.ConditionsHold(parameters)) {
            triggers.push_back(rule.triggerName);
        }
    }
    if (!triggers.empty()) anim->SetTrigger(Zandrel::ArrayExtension::GetRandom(triggers));
}

// Returns a copy, so changing the result does not change the stored parameter; SetParameter does
// that.
std::optional<CharInteractParam> CharInteractManager::GetParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &CharInteractParam::name);
    return found == parameters.end() ? std::nullopt : std::optional(*found);
}

void CharInteractManager::SetParameter(std::string_view name, const std::string& value) {
    // An unknown name changes nothing, and entries that share a name all get the value.
    for (CharInteractParam& each : parameters) {
        if (each.name == name) each.value = value;
    }
}

// Left alone.

void CharInteractManager::DrawIdleTime() {
    idleInteractTimeLeft = Random::Range(idleInteractTimeRange.x, idleInteractTimeRange.y);
}

void CharInteractManager::CountIdleTime() {
    const int state = anim->CurrentState().fullPathHash;
    // Any change of state draws a new waiting time, so the countdown starts afresh each time the
    // character comes back to idle.
    if (std::exchange(lastStateFullHash, state) != state) DrawIdleTime();
    if (state != idleStateFullHash) {
        // Leaving the idle state is what ends an idle action and allows another one.
        isIdleInteracting = false;
        return;
    }
    if (isIdleInteracting || idleInteractTriggers.empty()) return;
    if (idleInteractTimeLeft <= 0) {
        FireIdleInteraction();
    } else if (!DisableInteraction) {
        // While interaction is disabled the countdown stands still and keeps what is left.
        idleInteractTimeLeft -= Time::Delta();
    }
}

void CharInteractManager::FireIdleInteraction() {
    // Takes the triggers in turn, so three of them run 0, 1, 2 and then 0 again. CountIdleTime has
    // already ruled out an empty list, for which the remainder would be undefined.
    const std::string& trigger = idleInteractTriggers[idleIndex++ % idleInteractTriggers.size()];
    // This name starts a spoken line with its own animator flag instead of setting a trigger.
    if (trigger == "talk_to_me") {
        StartRoutine(TalkToMe());
    } else {
        anim->SetTrigger(trigger);
    }
    isIdleInteracting = true;
    if (uiEffectContrl) uiEffectContrl->Shake();
}

Routine CharInteractManager::TalkToMe() {
    // Drawn once and kept, so the length awaited below belongs to the line that is playing.
    const std::string line = RandomTake("talk_to_me", 1, 3);
    PlayObjectSound(line);
    Log::Info("和我说话");
    anim->SetBool("is_playing_talk_to_me", true);
    co_await Seconds(SoundMaster::Ins()->GetObjectSoundLength(line));
    anim->SetBool("is_playing_talk_to_me", false);
}

void CharInteractManager::OnCannotRecord() { StartRoutine(SayCannotRecord()); }

// Waits, frame by frame, until the animator exists and is idle, so the notice does not cut into
// another animation. Interaction is disabled after that wait and returns after a fixed time,
// whatever the sound's length.
Routine CharInteractManager::SayCannotRecord() {
    while (!anim || anim->CurrentState().fullPathHash != idleStateFullHash) co_await NextFrame();
    DisableInteraction = true;
    SetEchoStatus(true);
    anim->Play("start talking");
    PlayObjectSound("cannot_record");
    co_await Seconds(kCannotRecordTime);
    SetEchoStatus(false);
    DisableInteraction = false;
}

// For other components, and for the clips' events.

void CharInteractManager::PlayEndSceneAnimator(Action callBack) {
    PlayObjectSound("main_eatfull");
    anim->CrossFade("喂食结束动画", kEndFade);
    // The callback is captured by value, since the parameter ends with this call. It runs before
    // the scene's end is reported.
    kFarewell.Play(this, [callBack] {
        callBack();
        DataManager::SendDataLoadingSceneEnd(SceneName::喂食场景);
    });
}

void CharInteractManager::PlayEffect(const std::string& name) {
    RestartEffect(FindEffect(effectsToPlay, name));
}

void CharInteractManager::PlayPropAnim(const std::string& propAnimName) {
    // While interaction is disabled, neither the animation nor its sync message goes out.
    if (DisableInteraction) return;
    anim->SetTrigger(propAnimName);
    SendAnimSyncEvent(propAnimName);
}

void CharInteractManager::SendAnimSyncEvent(const std::string& arg) {
    GNotify::Player().Send(PlayerMessage::kPropAnimSync, this, arg);
}

void CharInteractManager::SendEffectSyncEvent(const std::string& arg) {
    GNotify::Player().Send(PlayerMessage::kEffectSync, this, arg);
}

void CharInteractManager::PlayAnimDelay(const std::string& stateFullName, float delay) {
    // Drops an earlier delayed animation first, so a new request replaces it and the two do not
    // both play.
    RemovePlayAnimDelay();
    // The state's name is copied into the lambda, because the reference may no longer be valid
    // when the delay is over.
    playAnimDelayCocoutine = Zandrel::BehaviourExtension::InvokeWaitForSeconds(
        this, [this, stateFullName] { anim->Play(stateFullName); }, delay);
}

// The flag is stored in the animator and nowhere else here, so this and IsPlayingEchoAnim need
// OnFirstRun to have found it.
void CharInteractManager::SetEchoStatus(bool isPlaying) {
    anim->SetBool("playing_echo", isPlaying);
}

bool CharInteractManager::IsPlayingEchoAnim() const { return anim->GetBool("playing_echo"); }

void CharInteractManager::PlaySound(const std::string& key) {
    // Plays through this object's own audio source and stays silent without one; PlaySoundInstance
    // and PlayObjectSound need no source here.
    if (aud) SoundMaster::Ins()->PlaySoundTo(key, aud);
}

void CharInteractManager::PlaySoundInstance(const std::string& key) {
    SoundMaster::Ins()->PlaySound(key);
}

void CharInteractManager::PlayObjectSound(const std::string& key) {
    SoundMaster::Ins()->PlayObjectSound(key);
}

void CharInteractManager::PlaySoundRandom(const std::string& keys) {
    if (const auto key = RandomKey(keys)) PlaySound(*key);
}

void CharInteractManager::PlaySoundInstanceRandom(const std::string& keys) {
    if (const auto key = RandomKey(keys)) PlaySoundInstance(*key);
}

void CharInteractManager::PlayObjectSoundRandom(const std::string& keys) {
    if (const auto key = RandomKey(keys)) PlayObjectSound(*key);
}

std::optional<std::string> CharInteractManager::RandomKey(const std::string& keys) {
    std::vector<std::string> choices = Zandrel::StringExtension::Split(keys, ',');
    // Empty pieces are removed so that a stray comma cannot be drawn as a key: "a,,b" leaves "a"
    // and "b", while "," leaves nothing and the callers play no sound.
    std::erase(choices, "");
    if (choices.empty()) return std::nullopt;
    return Zandrel::ArrayExtension::GetRandom(choices);
}

} // namespace Vodevez3::FeedScene

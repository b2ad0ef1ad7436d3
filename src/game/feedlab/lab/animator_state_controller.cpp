/*
 * Turns touches into animator triggers, and the animator's state changes into sounds, scripts and
 * new beakers. A touch or a potion only sets a trigger; the rest happens when the enter and exit
 * callbacks report the state that the animator reached. Entering a state starts its script, if it
 * has one, and leaving it stops the script. The last state entered, together with the controller's
 * playing flag, decides whether the next touch is answered.
 */
#include "game/feedlab/lab/animator_state_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type_builder.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/input/base_input_detector.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/pello_quib_controller.h"

#include <algorithm>

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using State = MagicScenePelloAnimationState;
using Controller = PelloQuibAnimatorStateController;

constexpr const char* kSliding = "is_sliding";
constexpr int kIdlesBeforePrompt = 3;
constexpr int kReminderTakes = 2;

/// Taps take these in turn, wherever they land.
constexpr std::array kTapCycle = {State::HitHead, State::HitBody1, State::HitBody2};
constexpr std::array kPets = {State::PetHead, State::PetBody};
constexpr std::array kWatching = {State::LookAtContainerStdBy, State::LookAtContainerStdBy2};
// `StartInteractionAnimation` puts the drinking before these, and leaving one of them counts as
// the beaker being gone.
constexpr std::array kDrunk = {State::ChangeColor, State::Sing, State::Flower, State::Transform};
/// Of the potions that are not drunk, all but the one that explodes.
constexpr std::array kSparingTheBeaker = {State::Lightning, State::WhiteSmoke, State::Tornado,
                                          State::Fireworks};

bool IsAmong(State state, const auto& states) { return std::ranges::count(states, state) > 0; }

/// A touch's sound is named like its trigger.
std::string_view SoundOf(State touch) { return MagicSceneGameConfig::GetTriggerString(touch); }

} // namespace

void Controller::Describe(TypeBuilder<Controller>& type) {
    type.Field("pelloQuibController", &Controller::pelloQuibController)
        .Field("monkeyAnimator", &Controller::monkeyAnimator)
        .Field("duckAnimator", &Controller::duckAnimator)
        .Field("squirrelAnimator", &Controller::squirrelAnimator)
        .Field("flowerAnimator", &Controller::flowerAnimator)
        .Field("headInputDetector", &Controller::headInputDetector)
        .Field("bodyInputDetector", &Controller::bodyInputDetector);
}

void Controller::OnCreate() {
    // An instance that fails to claim the place sets up nothing: no voice source and no touch
    // handlers.
    if (!ClaimInstance(this)) return;
    for (const Figure& figure : {monkeyAnimator, duckAnimator, squirrelAnimator, flowerAnimator})
        Show(figure, false);
    voiceAudioSource = Owner()->AddComponent<AudioSource>();
    headInputDetector->InitActions(nullptr, nullptr, nullptr, {this, &Controller::OnPointerUp},
                                   {this, &Controller::HeadOnPointerSlide}, nullptr);
    bodyInputDetector->InitActions(nullptr, nullptr, nullptr, {this, &Controller::OnPointerUp},
                                   {this, &Controller::BodyOnPointerSlide}, nullptr);
}

void Controller::OnFirstRun() {
    // `SetTrigger` and `SetBool` use this animator, so they must not be called before the first
    // run.
    animator = pelloQuibController->animator;
    SetTrigger(State::Welcome);
}

// By scale, so that a hidden figure's animator runs on.
void Controller::Show(const Figure& figure, bool isShown) {
    figure->Owner()->SetLocalScale(Vec3(isShown ? 1 : 0));
}

void Controller::SetTrigger(State state) {
    animator->SetTrigger(MagicSceneGameConfig::GetTriggerString(state));
}

void Controller::PlayVoice(std::shared_ptr<AudioClip> clip) {
    voiceAudioSource->SetClip(std::move(clip));
    voiceAudioSource->Play();
}

void Controller::StartInteractionAnimation(State state) {
    if (!IsAmong(state, kDrunk)) return SetTrigger(state);
    // The reaction is parked here while he drinks. For `Sing`, the trigger `Drink` goes out now,
    // and leaving the drinking state sets off `Sing`.
    animatoinStateAfterDrinking = state;
    SetTrigger(State::Drink);
    BeakerController::instance->PlayDrinkAnimation();
    SoundMaster::Ins()->PlaySound("drink");
}

void Controller::OnPelloQuibAnimationStateEnter(State state) {
    currentAnimationState = state;
    CountIdle(state);
    // A script left from an earlier entry of the same state is stopped before `StartTracker` can
    // put a new one in its place.
    StopTracker(state);

    const Ref<SoundMaster> sounds = SoundMaster::Ins();
    if (const Tracker tracker = StartTracker(state)) {
        // `StopTracker` looks for the state's enum name, so the tracker's `StateName` has to be
        // the same text.
        animationStateControllerDic[tracker->StateName()] = tracker;
    } else if (IsAmong(state, kTapCycle) || IsAmong(state, kPets)) {
        sounds->PlaySound(SoundOf(state));
    } else if (IsAmong(state, kWatching)) {
        // Leaving a petting state does not stop its sound, unlike a tap's; it ends here, when he
        // is back to watching.
        for (const State pet : kPets) sounds->StopSound(SoundOf(pet));
    } else if (state == State::SpeakPlayAgain) {
        sounds->PlayObjectSound("mixTwoColor0");
    } else if (state == State::AddAnotherColor) {
        // The reminders alternate: "anotherColor0", "anotherColor1", then "anotherColor0" again.
        sounds->PlayObjectSound("anotherColor" + std::to_string(anotherColorCount));
        anotherColorCount = (anotherColorCount + 1) % kReminderTakes;
    }
}

void Controller::OnPelloQuibAnimationStateExit(State state) {
    StopTracker(state);

    // After a drunk potion or the explosion the containers are loaded with true, after the other
    // reactions with false. Either way the playing flag is cleared first, as `CanUserOperation`
    // refuses touches while it is set.
    const bool isBeakerGone = IsAmong(state, kDrunk) || state == State::Explode;
    if (isBeakerGone || IsAmong(state, kSparingTheBeaker)) {
        pelloQuibController->isPlayingAnimation = false;
        GameManager::instance->LoadTwoContainers(isBeakerGone);
    } else if (state == State::Intro) {
        GameManager::instance->LoadTwoContainers(true);
    } else if (state == State::Drink && animatoinStateAfterDrinking != State::Unknown) {
        // The exchange empties the parked state, so one drink sets off one reaction.
        SetTrigger(std::exchange(animatoinStateAfterDrinking, State::Unknown));
    } else if (state == State::StdBy) {
        SoundMaster::Ins()->StopSound("standby");
    } else if (IsAmong(state, kTapCycle)) {
        SoundMaster::Ins()->StopSound(SoundOf(state));
    }
}

void Controller::CountIdle(State entered) {
    // The first two entries into `Idle` only count; the third prompts him and starts again from 0.
    // States not named in this method leave the count as it is, so the idles need not follow
    // directly on each other.
    if (entered == State::Idle && ++idleCount >= kIdlesBeforePrompt) {
        SetTrigger(State::SpeakPlayAgain);
        idleCount = 0;
    } else if (entered == State::Welcome || IsAmong(entered, kWatching) ||
               IsAmong(entered, kTapCycle) || IsAmong(entered, kPets)) {
        idleCount = 0;
    }
}

void Controller::StopTracker(State state) {
    // Extracting takes the entry out of the map, so a second call for the same state finds nothing
    // and does nothing. That is why both enter and exit can call this.
    if (const auto entry = animationStateControllerDic.extract(std::string(EnumName(state))))
        Common::AnimationStateController::StopTracking(entry.mapped());
}

bool Controller::CanUserOperation() const {
    // Of the two watching states, only `LookAtContainerStdBy2` takes touches.
    return !pelloQuibController->isPlayingAnimation && IsWaitingForChild();
}

void Controller::Pet(State state) {
    if (!CanUserOperation()) return;
    // Stays true until the pointer is lifted, so the animator can tell a continuing stroke from a
    // finished one.
    SetBool(kSliding, true);
    SetTrigger(state);
}

void Controller::OnPointerUp(const PointerEvent&) {
    // Cleared before the check, since the release often comes when touches are refused, and the
    // flag would then stay set. In a petting state the check fails, so the release that ends a
    // stroke is not taken for a tap as well.
    SetBool(kSliding, false);
    if (!CanUserOperation()) return;
    // Counts before it picks, so the first tap gives `HitBody1`, then come `HitBody2` and
    // `HitHead`.
    pointerUpCount = (pointerUpCount + 1) % static_cast<int>(kTapCycle.size());
    SetTrigger(kTapCycle[pointerUpCount]);
}

} // namespace Vodevez3::MagicLabScene

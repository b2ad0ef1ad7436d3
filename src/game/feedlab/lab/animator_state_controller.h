/// Follows Pello's animator through the lab: answers touches, and gives each state its sounds,
/// effects and consequences. The states' timed scripts are in reactions.cpp.
#pragma once

#include "game/common/input/animation_state_controller.h"
#include "game/feedlab/lab/pello_states.h"
#include "game/feedlab/lab/sole_instance.h"

#include <map>

namespace Engine {
class AudioClip;
class AudioSource;
struct PointerEvent;
} // namespace Engine

namespace Vodevez3::Common {
class BaseInputDetector;
}

namespace Vodevez3::MagicLabScene {

class PelloQuibController;

class PelloQuibAnimatorStateController : public SoleInstance<PelloQuibAnimatorStateController> {
public:
    using State = MagicScenePelloAnimationState;

    static void Describe(Engine::TypeBuilder<PelloQuibAnimatorStateController>& type);

    void SetTrigger(State state);
    void SetBool(const std::string& key, bool value) { animator->SetBool(key, value); }
    /// Starts a reaction; some potions he must drink first.
    void StartInteractionAnimation(State state);
    void OnPelloQuibAnimationStateEnter(State state);
    void OnPelloQuibAnimationStateExit(State state);

    bool IsWaitingForChild() const {
        return currentAnimationState == State::Idle ||
               currentAnimationState == State::LookAtContainerStdBy2;
    }
    bool CanUserOperation() const;
    void HeadOnPointerSlide(const Engine::PointerEvent&) { Pet(State::PetHead); }
    void BodyOnPointerSlide(const Engine::PointerEvent&) { Pet(State::PetBody); }

    void PlayVoice(std::shared_ptr<Engine::AudioClip> clip);
    void OnBeakerAnimationFinished(State /*state*/) {}

    /// The one entered last, by his own animator or by an animal's.
    State currentAnimationState = State::Unknown;

private:
    using Tracker = Engine::Ref<Common::AnimationStateController>;
    using Figure = Engine::Ref<Engine::Animator>;
    using Script = std::vector<Common::AnimationStateAction>;

    static void Show(const Figure& figure, bool isShown);

    void OnCreate() override;
    void OnFirstRun() override;
    void OnPointerUp(const Engine::PointerEvent& event);
    void Pet(State state);
    void CountIdle(State entered);
    void StopTracker(State state);

    /// Null for a state that has no script.
    Tracker StartTracker(State state);
    Tracker Track(State state, Script script) { return Track(state, animator, std::move(script)); }
    Tracker Track(State state, const Figure& tracked, Script script);
    /// The animal makes its noise and turns into `next`, which `playNext` sets going.
    Tracker TrackAnimal(State state, Figure animal, const char* sound, Figure next,
                        Engine::Action playNext);

    // Steps for scripts.
    Engine::Action Reveal(Figure figure, bool isShown);
    Engine::Action Dye(Engine::Color from, Engine::Color to, float seconds);
    Engine::Action Soot(Engine::Color from, Engine::Color to, float seconds);

    Tracker StandbyState();
    Tracker LightningState();
    Tracker ChangeColorState();
    Tracker WhiteSmokeState();
    Tracker SingState();
    Tracker FlowerState();
    Tracker TornadoState();
    Tracker FireworksState();
    Tracker ExplodeState();
    Tracker TransformationState();
    Tracker MonkeyTransformationState();
    Tracker DuckTransformationState();
    Tracker SquirrelTransformationState();
    Tracker TransformationBackState();
    Tracker PlayAgainState();
    Tracker WelcomeState();
    Tracker IntroState();

    Engine::Ref<PelloQuibController> pelloQuibController;
    Figure monkeyAnimator, duckAnimator, squirrelAnimator, flowerAnimator;
    Engine::Ref<Common::BaseInputDetector> headInputDetector, bodyInputDetector;

    Figure animator;
    Engine::Ref<Engine::AudioSource> voiceAudioSource;
    std::map<std::string, Tracker> animationStateControllerDic;
    Engine::Color pelloTransformationColor;
    State animatoinStateAfterDrinking = State::Unknown;
    int playAgainCount = 0;
    int pointerUpCount = 0;
    int idleCount = 0;
    int anotherColorCount = 0;
};

} // namespace Vodevez3::MagicLabScene

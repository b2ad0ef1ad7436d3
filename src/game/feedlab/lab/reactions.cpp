/// What happens, and when, in each of Pello's states. The numbers before the actions are shares of
/// the state's length; a state that is cut short skips the rest.
#include "engine/core/random.h"
#include "engine/render/particles/particles.h"
#include "framework/audio/game/sound_master.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/lab/animator_state_controller.h"
#include "game/feedlab/lab/beaker_controller.h"
#include "game/feedlab/lab/game_manager.h"
#include "game/feedlab/lab/pello_quib_controller.h"
#include "game/feedlab/lab/stage.h"

namespace Vodevez3::MagicLabScene {
namespace {

using namespace Engine;
using Controller = PelloQuibAnimatorStateController;
using Krell::Tween::KrellTweenShader;

// Starts are given as shares of a state but these are plain seconds, so a fade takes equally long
// in a short state and in a long one.
constexpr float kStrikeTime = 0.1f;  ///< Seconds in which a colour comes,
constexpr float kRecoverTime = 0.5f; ///< and goes.
// Soot moves between this and kBlack, so the tween changes the colour channels and the alpha
// together.
constexpr Color kNoSoot{1, 1, 1, 0};
constexpr int kPlayAgainTakes = 3;

// Dereferences `instance` at once. The state methods call this while they build their scripts, so
// EffectsManager must have claimed its place before a state that uses an effect begins.
EffectsManager& Effects() { return *EffectsManager::instance; }

// The lambda keeps the bare pointer and not the text, so a key has to outlive its script, as
// string literals do.
Action Sound(const char* key) {
    return Unowned([key] { SoundMaster::Ins()->PlaySound(key); });
}

Action Voice(const char* key) {
    return Unowned([key] { SoundMaster::Ins()->PlayObjectSound(key); });
}

// The reference is captured by value: which effect plays is settled when the script is built, not
// when its share of the state is reached.
Action Play(Ref<Particles> effect) {
    return Unowned([effect] { effect->Play(); });
}

Action Stop(Ref<Particles> effect) {
    return Unowned([effect] { effect->Stop(); });
}

// The flower and the animals are all started by the same trigger name, so the animator of a new
// figure needs a "play" trigger as well.
Action Perform(Ref<Animator> figure) {
    return Unowned([figure] { figure->SetTrigger("play"); });
}

/// The cloud in which one figure turns into the next.
void Poof() {
    Effects().transformation->Play();
    SoundMaster::Ins()->PlaySound("transform_boom");
}

} // namespace

// Builds a fresh script each time a state begins. A state without a case, such as Idle or Drink,
// yields null, so a new state that needs actions must be added here besides getting its own
// method.
Controller::Tracker Controller::StartTracker(State state) {
    switch (state) {
    case State::StdBy: return StandbyState();
    case State::Lightning: return LightningState();
    case State::ChangeColor: return ChangeColorState();
    case State::WhiteSmoke: return WhiteSmokeState();
    case State::Sing: return SingState();
    case State::Flower: return FlowerState();
    case State::Tornado: return TornadoState();
    case State::Fireworks: return FireworksState();
    case State::Explode: return ExplodeState();
    case State::Transform: return TransformationState();
    case State::Monkey: return MonkeyTransformationState();
    case State::Duck: return DuckTransformationState();
    case State::Squirrel: return SquirrelTransformationState();
    case State::TransformBack: return TransformationBackState();
    case State::PlayAgain: return PlayAgainState();
    case State::Welcome: return WelcomeState();
    case State::Intro: return IntroState();
    default: return nullptr;
    }
}

// Each call adds another AnimationStateController to the owner and sets it up for one state on one
// figure. The state is passed on by the enumerator's own name, so renaming an enumerator changes
// the name that is tracked.
Controller::Tracker Controller::Track(State state, const Figure& tracked, Script script) {
    return Owner()->AddComponent<Common::AnimationStateController>()->Reset(
        std::string(EnumName(state)), tracked, std::move(script), 0);
}

// The figure is copied into the action, and Show runs only once the share is reached; building a
// script changes nothing on the stage.
Action Controller::Reveal(Figure figure, bool isShown) {
    return {this, [figure, isShown] { Show(figure, isShown); }};
}

// Head and body are separate objects, so each gets its own tweener with the same colours and time;
// dyeing one alone would leave Pello in two colours. The tweeners remove themselves when done, so
// repeated dyes do not pile up.
Action Controller::Dye(Color from, Color to, float seconds) {
    return {this, [=, this] {
                for (const auto& fur : {pelloQuibController->headObj, pelloQuibController->bodyObj})
                    fur->AddComponent<KrellTweenShader>()->InitColor(
                        from, to, "_Color", seconds, 0, true, {}, /*destroyComponent*/ true);
            }};
}

// Works on the head alone and on "_DecalColor", where Dye works on "_Color", so soot can come and
// go without disturbing the colour of the fur.
Action Controller::Soot(Color from, Color to, float seconds) {
    return {this, [=, this] {
                pelloQuibController->headObj->AddComponent<KrellTweenShader>()->InitColor(
                    from, to, "_DecalColor", seconds, 0, true);
            }};
}

// Talk.

Controller::Tracker Controller::WelcomeState() {
    return Track(State::Welcome, {{0, Voice("welcome")}});
}

Controller::Tracker Controller::IntroState() {
    return Track(State::Intro, {{0, Voice("mixTwoColor0")}});
}

Controller::Tracker Controller::StandbyState() {
    return Track(State::StdBy, {{0, Sound("standby")}});
}

Controller::Tracker Controller::PlayAgainState() {
    const auto ask = [this] {
        // Read when the action runs. Once the visit's turns are used up the state passes without a
        // voice, and the take counter stays where it was.
        if (GameManager::instance->containerLoadCount >= GameManager::kTurnsPerVisit) return;
        // The counter goes up after its use and wraps by the number of takes: successive calls ask
        // for playAgain0, playAgain1, playAgain2 and then playAgain0 again. Raising
        // kPlayAgainTakes needs a sound for each new number.
        SoundMaster::Ins()->PlayObjectSound("playAgain" +
                                            std::to_string(playAgainCount++ % kPlayAgainTakes));
    };
    return Track(State::PlayAgain, {{0, {this, ask}}});
}

// Potions that act from the beaker.

Controller::Tracker Controller::LightningState() {
    // In a state of 4 seconds the bolt and the blackening start at 1.6 s, the fur is black at 1.7
    // s, the bolt gives way to the hit at 2 s, and the whitening starts at 3.6 s. That last fade
    // needs until 4.1 s, a little past the end of the state.
    return Track(State::Lightning, {
                                       {0, Play(Effects().thunderCloud)},
                                       {0, Sound("lightning")},
                                       {0.4f, Play(Effects().lightning)},
                                       {0.4f, Dye(kWhite, kBlack, kStrikeTime)},
                                       {0.5f, Stop(Effects().lightning)},
                                       {0.5f, Play(pelloQuibController->lightningHit)},
                                       {0.9f, Dye(kBlack, kWhite, kRecoverTime)},
                                   });
}

Controller::Tracker Controller::WhiteSmokeState() {
    return Track(State::WhiteSmoke, {
                                        {0, Play(Effects().rabbitSmokeEffect)},
                                        {0, Sound("white_smoke")},
                                        {0, Sound("flinch")},
                                        {0.9f, Stop(Effects().rabbitSmokeEffect)},
                                    });
}

// The tornado is a scene object that is switched on and off, not a particle effect, so Play and
// Stop do not fit it. These lambdas look up the manager when they run.
Controller::Tracker Controller::TornadoState() {
    return Track(State::Tornado, {
                                     {0, [] { Effects().tornado->SetActive(true); }},
                                     {0, Sound("tornado")},
                                     {0.75f, [] { Effects().tornado->SetActive(false); }},
                                 });
}

Controller::Tracker Controller::FireworksState() {
    return Track(State::Fireworks, {{0, Play(Effects().fireworks)}, {0, Sound("fireworks")}});
}

// The smoke comes out and the beaker switches at the same share, and the soot follows slightly
// later, when the smoke is already there. In a state of 2 seconds that is 0.6 s for the smoke and
// 0.7 s for the soot, which is full at 0.8 s.
Controller::Tracker Controller::ExplodeState() {
    return Track(State::Explode,
                 {
                     {0, Sound("explode")},
                     {0.3f, Play(Effects().blackSmoke)},
                     {0.3f, [] { BeakerController::instance->SwitchModelTransform(false); }},
                     {0.35f, Soot(kNoSoot, kBlack, kStrikeTime)},
                     {0.75f, Play(pelloQuibController->tongueSmoke)},
                     {0.9f, Soot(kBlack, kNoSoot, kRecoverTime)},
                 });
}

// Potions that he drinks.

Controller::Tracker Controller::ChangeColorState() {
    // The colour is drawn before the script is built because Dye copies its colours. Both dyes
    // below must get the same one, or the fade back to white would start with a jump.
    pelloTransformationColor =
        ColorConfig::GetPelloQuibRandomColor(Random::Range(0, ColorConfig::kPelloColorCount));
    return Track(State::ChangeColor,
                 {
                     {0, Play(Effects().transformation)},
                     {0, Dye(kWhite, pelloTransformationColor, kStrikeTime)},
                     {0, Sound("change_color")},
                     {0.95f, Dye(pelloTransformationColor, kWhite, kRecoverTime)},
                 });
}

Controller::Tracker Controller::SingState() {
    return Track(State::Sing, {
                                  {0, Sound("sing")},
                                  {0.1f, Play(pelloQuibController->speakRandomCharacters)},
                                  {0.9f, Stop(pelloQuibController->speakRandomCharacters)},
                              });
}

// The flower has an animator of its own, but Track is given no figure here, so the flower's
// animation does not set these times. It has to fit within the first 0.95 of this state to be seen
// whole.
Controller::Tracker Controller::FlowerState() {
    return Track(State::Flower, {
                                    {0, Reveal(flowerAnimator, true)},
                                    {0, Perform(flowerAnimator)},
                                    {0, Sound("flower")},
                                    {0.95f, Reveal(flowerAnimator, false)},
                                });
}

// The chain of animals. It runs on their own animators, while the next turn already begins.

Controller::Tracker Controller::TransformationState() {
    // Pello is swapped for the monkey in one moment, under the cloud. He stays hidden through the
    // whole chain, until the squirrel's script reveals him again.
    return Track(State::Transform, {
                                       {0, Sound("transform")},
                                       {0.95f, [] { Poof(); }},
                                       {0.95f, Reveal(animator, false)},
                                       {0.95f, Reveal(monkeyAnimator, true)},
                                       {0.95f, Perform(monkeyAnimator)},
                                   });
}

// One link of the chain, timed on the animal's own animator. In a state of 2 seconds the animal
// vanishes at 1.8 s while the next figure is started, and that figure is shown at 1.9 s, with only
// the cloud between them. The tracking has to outlast the hiding of the animal, or the last step
// would never come. `playNext` is passed in because the last link starts its successor
// differently.
Controller::Tracker Controller::TrackAnimal(State state, Figure animal, const char* sound,
                                            Figure next, Action playNext) {
    return Track(state, animal,
                 {
                     {0, Sound(sound)},
                     {0.9f, [] { Poof(); }},
                     {0.9f, Reveal(animal, false)},
                     {0.9f, std::move(playNext)},
                     {0.95f, Reveal(next, true)},
                 });
}

Controller::Tracker Controller::MonkeyTransformationState() {
    return TrackAnimal(State::Monkey, monkeyAnimator, "monkey", duckAnimator,
                       Perform(duckAnimator));
}

Controller::Tracker Controller::DuckTransformationState() {
    return TrackAnimal(State::Duck, duckAnimator, "duck", squirrelAnimator,
                       Perform(squirrelAnimator));
}

// The last link leads back to Pello, whose animator is sent to a particular state by SetTrigger
// instead of the "play" trigger that the animals share.
Controller::Tracker Controller::SquirrelTransformationState() {
    return TrackAnimal(State::Squirrel, squirrelAnimator, "squirrel", animator,
                       {this, [this] { SetTrigger(State::TransformBack); }});
}

// The empty script has no actions, yet it still gives a tracker for the state, unlike the null of
// StartTracker's default case.
Controller::Tracker Controller::TransformationBackState() {
    return Track(State::TransformBack, {});
}

} // namespace Vodevez3::MagicLabScene
